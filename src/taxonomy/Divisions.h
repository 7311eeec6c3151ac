#pragma once

#include <QString>
#include <QVector>

#include <optional>

namespace mb::db {
class Database;
}
namespace mb::plantdata {
struct NamePreferences;
class SubspeciesTypes;
} // namespace mb::plantdata

// The divisions of a genus as a tree of up to three levels, the plants in
// and out of them, and placing plants in divisions.
namespace mb::taxonomy {

// One line of the divisions screen's lists.
struct DivisionLine {
    QString text;
    qint64 divRecno = 0; // the genstru row of the line's division; initno for "None"
    qint64 divcd = 0;    // the division's code
    qint64 plantno = 0;  // 0 on a division line
    int level = 0;       // 1 to 3
    QString sortKey;
    QString colour;
};

// Naming of the listed plants.
struct DivisionNaming {
    const plantdata::NamePreferences& prefs;
    const plantdata::SubspeciesTypes& types;
};

// The plants of the genus named `genus` (by name, as the screen lists them),
// read and named once for all the lists that show them.
struct GenusPlant {
    qint64 plantno = 0;
    qint64 divcd = 0;
    bool hasDivision = false; // the division is one of the plant's genus
    QString text;             // "    " and the name with its colour
    QString key;              // the sort key
    QString colour;
};
using GenusPlants = QVector<GenusPlant>;
GenusPlants readGenusPlants(const db::Database& db, const QString& genus, const DivisionNaming& naming);

// The tree of genus `genuscd` (named `genus`): divisions by name under each
// parent, depth first; given the plants, each division's plants come right
// after it. Empty gives the one line "None".
QVector<DivisionLine> divisionTree(const db::Database& db, qint64 genuscd, const QString& genus,
                                   const GenusPlants* withPlants, qint64 initno);

// The plants of the genus in no division; a plant whose division is gone is
// listed too, marked " **BadLink".
QVector<DivisionLine> plantsOutsideDivisions(const GenusPlants& plants, const QString& genus, qint64 initno);
// The plants of one division.
QVector<DivisionLine> plantsOfDivision(const GenusPlants& plants, const QString& genus, qint64 divcd,
                                       qint64 initno);

// The genus as the screen shows it: its hybrid mark, then its name.
QString genusWithMark(const db::Database& db, const QString& genus);

// The division of a genstru row; none when it is gone.
struct Division {
    qint64 recno = 0;
    qint64 soncd = 0;
    QString divdesc;
};
std::optional<Division> divisionAt(const db::Database& db, qint64 recno);

enum class MoveScope { WholeSpecies, ThisPlantOnly };
enum class MoveResult { Moved, ReadOnly, NoPlant };

// Takes a plant (and, for a whole species, its species) out of its division.
// A plant without a species leaves alone and goes back to the blank species.
MoveResult takeOutOfDivision(const db::Database& db, qint64 plantno, MoveScope scope);
// Puts a plant (or its whole species) into division `divcd`; a plant without
// a species alone takes the division's code as its species code.
MoveResult putInDivision(const db::Database& db, qint64 plantno, qint64 divcd, MoveScope scope);

} // namespace mb::taxonomy
