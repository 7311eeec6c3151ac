#pragma once

#include <QString>

#include <optional>

namespace mb::db {
class Database;
}

// What the rename screen reads of a plant when it opens: the stored name, its
// genus, family, species and division, and how far a change of it reaches.
namespace mb::taxonomy {

struct RenamePlant {
    qint64 recno = 0;
    qint64 plantno = 0;
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    qint64 divcd = 0;
    QString genus;
    QString species;
    QString subspecies;
    QString cultivar;
    QString comname;
    QString colour;
    QString group;
    QString oddname;
    QString collector;
    QString coauflag;
    QString sspcode;
    QString pknowledg;

    bool hasGenusRow = false;
    QString familycd; // four blanks when the genus row is missing
    QString family;   // "ERROR in GENDATA", "Invalid Family", or the name
    QString hybridG;  // the genus row's mark
    QString hybridSP; // the species row's mark

    bool hasdivs = false;
    QString divDesc;           // the division line shown on the left
    bool divisionGone = false; // divcd names no division: cleared at opening

    int plantcount = 0;    // live plants of the genus
    bool oneOldGC = false; // no other plant has the genus code
    bool oneOldSC = false; // no other plant of the genus has the species code
};

// Reads the live plant `plantno`; none when it is not there.
std::optional<RenamePlant> readRenamePlant(const db::Database& db, qint64 plantno);

// The division reset of the opening: a division code that names no division
// of the genus is cleared at once (never on a read-only database).
void clearGoneDivision(const db::Database& db, const RenamePlant& plant);

} // namespace mb::taxonomy
