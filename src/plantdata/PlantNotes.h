#pragma once

#include "frame/Session.h"

#include <QString>

namespace mb {
class Prompter;
}
namespace mb::db {
class Database;
}

// Notes of a genus and a species for the plant profile, whether a plant grows
// in a garden area, and adding a garden area at the place the user chose.
namespace mb::plantdata {

// Where the missing pest-and-disease notes field sends the user, unless the
// caller's settings name another address.
using mb::kSupportWebAddress;

// The notes of the genus in the plant field genuscd as one text: a block per
// note that is not empty, "GENUS NOTES", "CULTIVATION NOTES", "PROPAGATION
// NOTES", "PEST & DISEASES NOTES", each its heading, two carriage returns and
// the notes trimmed, with `separator` (the profile's line) between blocks. A
// database whose gendata has no pestdiseas field ends with the separator and a
// block telling the user so. No genus row gives empty text.
QString readGenusNotes(const Session& s, const QString& separator,
                       const QString& supportAddress = QLatin1String(kSupportWebAddress)); // getgendata
// The same for the genus `genuscd`, whatever plant is in hand.
QString readGenusNotes(const db::Database& db, qint64 genuscd, const QString& separator,
                       const QString& supportAddress = QLatin1String(kSupportWebAddress));

// The knowledge notes of the species (or division) speciescd of genus genuscd
// (plant fields); empty when there is no row.
QString readSpeciesNotes(const Session& s); // getspecdata
// The same for species (or division) `speciescd` of genus `genuscd`.
QString readSpeciesNotes(const db::Database& db, qint64 genuscd, qint64 speciescd);

// Whether the plant grows in the area, and how many of it.
struct PlantInArea {
    bool in = false; // in1
    double qty = 0;
};
// Whether the plant grows in the area of row `areaindx` of `area` of the
// gardener in row `grindx` of `gr` (rows from 1). With both rows above 0 grno
// and gnareacd become that gardener and area; with either row 0 it is not
// there, and grno and gnareacd stay. Throws std::out_of_range for a row beyond
// its list.
PlantInArea checkPlantInArea(Session& s, int grindx, int areaindx, qint64 plantno); // testin

// Where a new garden area goes: the gardener and the new area's code, the
// gardener's list as the pick list `area` is built, and the row of it (from
// 1) the new area goes before; 0 or the last row puts it after the last area.
struct AreaPlace {
    qint64 grno = 0;
    qint64 gnareacd = 0;
    PickList lines;
    int row = 0;
};

// Adds the garden area (or division heading) `areadesc` at `place` and numbers
// the gardener's areas 1 to n in list order. One transaction. A row of the
// list that is no longer there is told ("ERROR. Press a key") and left
// unnumbered.
void addAreaAndRenumber(const Session& s, Prompter& prompter, const AreaPlace& place, const QString& areadesc,
                        bool sectioner, const QString& notes); // addandsetseq

} // namespace mb::plantdata

// ---------------------------------------------- genus notes on one topic

namespace mb::plantdata {

// A genus' notes on one culture requirement (conddata, by condcd) or on one
// care activity (cultdata, by culturecd).
enum class GenusTopic { Requirement, Care };

// The notes of the genus' live row of the topic; empty when there is none.
QString genusTopicNotes(const db::Database& db, GenusTopic topic, qint64 genuscd, const QString& code);

// The one-row rule every writer keeps: the live row of the genus and topic
// takes the new notes, or is deleted when they are empty; without a row one is
// added only for notes that are not empty. A deleted row is never reused.
void saveGenusTopicNotes(const db::Database& db, GenusTopic topic, qint64 genuscd, const QString& code,
                         const QString& notes);

} // namespace mb::plantdata
