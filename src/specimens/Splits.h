#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}

// Splitting part of a specimen's quantity off into a new specimen of the
// same plant: within a batch, with a split event and a place of its own; or
// outside one, as a copy of the specimen. Each is one transaction with the
// new specimen number taken, and the new accession number tested, inside it.
namespace mb::specimens {

enum class SplitRefusal {
    None,
    BlankAccession,  // "Reference cannot be blank"
    AccessionInUse,  // the profile's duplicate message
    NameInUse,       // "This Specimen Name already exists"
    QuantityOutside, // the source cannot give that many
    SourceMissing,   // the specimen is no longer there
};
QString splitRefusalText(SplitRefusal r);

// The split screen's event list: every event code by its to-do text, shown
// by its done text.
struct EventCode {
    QString text;
    QString code;
};
QVector<EventCode> splitEvents(const db::Database& db);

// The batch split's own suggestion: style 1 for the event's year, whatever
// the database's style; empty without a date.
QString batchSplitAccession(const db::Database& db, const QDate& eventDate, qint64 plantno);

struct BatchSplit {
    qint64 sourceRecno = 0;
    qint64 toGrno = 0;
    qint64 toArea = 0;
    int qty = 1; // 1 to the source's quantity - 1
    QString gardref;
    QString name;
    QDate eventDate;
    QString culturecd;
    QString batchref; // the batch worked on, written into the source
};
struct BatchSplitResult {
    SplitRefusal refused = SplitRefusal::None;
    qint64 newRecno = 0;
    bool sourceRowMissing = false; // the source area had no garden row: it was not reduced
};
// The new specimen keeps the source's batch, dates, costs, origin, source and
// notes, gets parentno = the source's number and a done split event; when it
// goes elsewhere, the new area's quantity is raised to its specimens and the
// source area's goes down by the quantity split, never below the specimens
// still there.
BatchSplitResult splitBatch(const Session& s, const BatchSplit& split);

// The question of the specimen split, with its warning when the split
// quantity reaches the specimen's own.
QString specimenSplitQuestion(const QString& gardref, int qty, int splitQty, const QString& newGardref);
struct SpecimenSplitResult {
    SplitRefusal refused = SplitRefusal::None;
    qint64 newRecno = 0;
};
// A copy of the specimen with the new number, the quantity split off and the
// next specimen number; the specimen keeps the rest, at least 1. When the two
// then hold more than the specimen did, the area's garden quantity is raised
// to its specimens.
SpecimenSplitResult splitSpecimen(const Session& s, qint64 sourceRecno, int splitQty,
                                  const QString& newGardref);

} // namespace mb::specimens
