#pragma once

#include <QDate>
#include <QString>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}

// A new cultivar raised from a specimen: a copy of the specimen's plant with
// the new cultivar name and no species, placed in a garden area with the
// specimen's quantity, and the specimen itself moved to it as its specimen 1
// with its accession number, its events and its history.
namespace mb::specimens {

inline constexpr int kCultivarWidth = 40;
inline constexpr char kCultivarPositionsKey[] = "ZK100S4801";

// The name box's text as typing leaves it: no leading blanks, no leading
// apostrophe (with the blanks after it), and at most one trailing blank while
// the cursor stands after the trailing blanks. `cursor` follows the text.
QString cultivarTyping(const QString& text, int& cursor);

struct NewCultivar {
    qint64 plantRecno = 0;
    qint64 specimenRecno = 0;
    QString name;
    qint64 grno = 0;
    qint64 gnareacd = 0;
    QDate eventDate;
    QString plainName;  // the plant's name when the screen opened
    QString dateFormat; // for the note in the specimen's remarks
};

struct CultivarResult {
    enum Refusal { None, EmptyName, NameTaken, Missing } refused = None;
    QString genus;      // for the NameTaken message
    qint64 plantno = 0; // the new plant
};

// "Add and Overwrite". The name is cut to the field's width before it is
// tested. In one transaction: the new plant (its number counts deleted
// plants), its garden row, the specimen re-attached with its events, history
// rows and photo links, copies of its parent's events that are not container
// stays, and a deleted stand-in that keeps the specimen's old number used in
// the old plant, so no later specimen there inherits what stays under it
// (its to-do items stay with their task's plant).
CultivarResult makeNewCultivar(const Session& s, const NewCultivar& c);

// The name checks of "Add and Overwrite" alone, writing nothing: the name
// cut to the field's width, then empty or taken in the plant's genus.
CultivarResult checkCultivarName(const db::Database& db, qint64 plantRecno, const QString& typed);

// The screen's gardener and area positions, kept for the plant-to-area link
// screen; nothing on a read-only database.
void saveCultivarPositions(const Session& s, int grRow, int areaRow);

} // namespace mb::specimens
