#pragma once

#include "frame/Session.h"

#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Prompter;
}
namespace mb::db {
class Database;
}

// Who holds a plant in a garden and who sells it: the lines of the growers
// and suppliers screen, the details of a line, and the editing of a
// supplier's offer (a reviews row flagged P or S).
namespace mb::gardens {

enum class GrowerView { Gardeners, Plants, Seed, Both };

// The view a screen opens on: "P", "S", "B"; any other letter the gardeners.
GrowerView growerViewOf(const QString& letter);

// One line: the text shown, the record number of its profile and of its
// source row (initno when there is none), and its type: "G" a placement,
// "R" an offer, "C" a catalogue item, "S" a specimen, empty for the header.
struct OwnerLine {
    QString text;
    qint64 profileRecno = 0;
    qint64 sourceRecno = 0;
    QString type;
};

// Every placement of the plant, in gardener order; "Nobody has this plant"
// when there is none.
QVector<OwnerLine> gardenersOf(const db::Database& db, qint64 plantno, qint64 initno);

// The header of a supplier view that has no line.
QString emptyViewHeader(GrowerView view);

// The plant's sellers of the view's kind from offers, catalogue items and
// the specimens bought, sorted by their text; a source whose supplier has
// gone is told once (once per supplier and kind for specimens) and left out.
QVector<OwnerLine> suppliersOf(const db::Database& db, Prompter& prompter, qint64 plantno, GrowerView view,
                               qint64 initno);

// Whether a catalogue unit marks seed: "Packet" exactly, outer blanks aside.
bool isSeedUnit(const QString& uom);

// The web site of a line's profile, trimmed; empty when it has none or has gone.
QString profileWebAddress(const db::Database& db, qint64 profileRecno);

// The web site of the live profile `grno`, trimmed; nothing when it has gone.
std::optional<QString> webAddressOf(const db::Database& db, qint64 grno);

// What a click on an offer or catalogue line shows.
struct SourceDetails {
    QString notes;
    QString webpage;
    QString webpic;
};
// Nothing for a line whose row has gone or that is not an offer or an item.
std::optional<SourceDetails> sourceDetails(const db::Database& db, const OwnerLine& line);

// The notes shown for a specimen line.
QString specimenLineNotes();

// The supplier pick list of the offer editor: every supplier (B, P) as
// "name surname, town, country", sorted; key grno, more {record number};
// "None Defined" keyed initno when there is none.
PickList offerSuppliers(const db::Database& db, qint64 initno);

// One offer as the edit panel shows it.
struct Offer {
    qint64 recno = 0;
    qint64 revuer = 0;
    QString notes;
    QString webpage;
    QString webpic;
    QString flag; // P or S
};
std::optional<Offer> readOffer(const db::Database& db, qint64 recno);

// Save Changes of the edit panel: the checks in the screen's order, then the
// offer takes the supplier of row `supplierRow` of `suppliers`, the kind of
// supply ("P" or "S"; empty: none chosen), the notes and both addresses.
bool saveOffer(Session& s, Prompter& prompter, qint64 recno, const PickList& suppliers, int supplierRow,
               const QString& flag, const QString& notes, const QString& webpage, const QString& webpic);

// A web address in free notes: from "http://" or "https://" up to the first
// blank or line break after it, or the end.
struct FoundAddress {
    int start = -1; // -1: none
    int length = 0;
    QString address;
};
FoundAddress firstWebAddress(const QString& notes);
FoundAddress lastWebAddress(const QString& notes);

} // namespace mb::gardens
