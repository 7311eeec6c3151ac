#pragma once

#include "mainwindow/ListLines.h"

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

// Venues (sprevens), the buying trips at them (sprees) and the link of a
// specimen to the trip it was bought on (specimen.spreeno). Reads see live
// rows only; new numbers count deleted rows too, so a freed number is never
// handed out again. Deleting a venue or a trip clears the links and never
// deletes a specimen.
namespace mb::commands {

struct Venue {
    qint64 recno = 0;
    qint64 spreeVno = 0;
    QString venue;
};

struct Spree {
    qint64 recno = 0;
    qint64 spreeno = 0;
    qint64 spreeVno = 0;
    QDate from; // invalid: no date
    QDate to;
    double totalspent = 0;
};

// Live rows by record number or by number.
std::optional<Venue> venueAt(const db::Database& db, qint64 recno);
std::optional<Venue> venueByNumber(const db::Database& db, qint64 spreeVno);
std::optional<Spree> spreeAt(const db::Database& db, qint64 recno);

// Venue names are compared whole: case folded, trailing blanks ignored,
// leading blanks counting.
bool sameVenueName(const QString& a, const QString& b);
// The live venue with that name, other than `exceptRecno`; 0 when none.
qint64 venueNamed(const db::Database& db, const QString& name, qint64 exceptRecno = 0);

// What hangs on a venue: its live sprees and the record numbers of the live
// specimens bought on them.
struct VenueUsage {
    int sprees = 0;
    QVector<qint64> specimens;
};
VenueUsage venueUsage(const db::Database& db, qint64 spreeVno);
// Record numbers of the live specimens bought on the spree.
QVector<qint64> spreeSpecimens(const db::Database& db, qint64 spreeno);

// Every write below throws the system's read-only error before it touches a
// table when the session's database is not writable (frame/ReadOnly).

enum class VenueRefusal {
    None,
    Blank,     // "Venue cannot be blank"
    Duplicate, // another live venue has the name
};

struct VenueAdded {
    VenueRefusal refused = VenueRefusal::None;
    qint64 venueRecno = 0;
    qint64 spreeVno = 0;
    qint64 spreeRecno = 0; // the venue's default spree
    qint64 spreeno = 0;
};

// Adds a venue and its default spree (today to today, nothing spent) in one
// transaction; the name checks run inside it too.
VenueAdded addVenue(const Session& s, const QString& name);
// Renames a venue. A name equal to the old one apart from case and trailing
// blanks is not looked up.
VenueRefusal renameVenue(const Session& s, qint64 recno, const QString& oldName, const QString& newName);
// Marks the venue and all its sprees (deleted ones included) deleted and
// clears spreeno on the live specimens of its live sprees, in one transaction.
void deleteVenue(const Session& s, qint64 recno);

// A new spree at the venue with the next spree number; gives its record number.
qint64 addSpree(const Session& s, qint64 spreeVno, const QDate& from, const QDate& to, double totalspent);
// Writes the dates and the amount; the venue and the number never change.
void changeSpree(const Session& s, qint64 recno, const QDate& from, const QDate& to, double totalspent);
// Clears spreeno on the spree's live specimens and marks it deleted, in one transaction.
void deleteSpree(const Session& s, qint64 recno);

// The lines of the existing-specimens pick list of one plant: text, plant
// number, specimen record number (ref) and specimenno. Sorted by quantity as
// a number, then by text. A plant without live specimens gives the one
// placeholder line with `initno` in its number columns.
inline const QString kNoSpecimensLine = QStringLiteral("This plant does not have specimens ");
mainwindow::ListLines existingSpecimenLines(const db::Database& db, qint64 plantno, qint64 chosenGrno,
                                            qint64 initno);

} // namespace mb::commands
