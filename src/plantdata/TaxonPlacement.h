#pragma once

#include "plantdata/PlantIdentity.h"
#include "plantdata/RowMaps.h"

#include <QString>

#include <optional>

// Placing a family, genus or species that comes from another database (a
// master, or the database a plant is copied from) among a database's own, by
// name, ignoring case; new codes follow the "highest + 1" rule over deleted
// rows too. Call inside the writing transaction.
namespace mb::plantdata {

// The code of the family `name`; a family of that name is added (origin "I",
// a new number) when there is none, and `added` tells so. Empty for no name.
// Throws DbError when the family numbers are used up (familyNumbersUsedUpMessage).
QString placeFamily(const db::Database& db, const QString& name, bool* added = nullptr);

struct TaxonName {
    qint64 code = 0;
    QString name; // the database's own spelling
};

// The genus code and spelling of the first plant of genus `name`: plants may
// use a genus that has no genus row.
std::optional<TaxonName> genusOfPlants(const db::Database& db, const QString& name);

struct SpeciesPlace {
    qint64 code = 0;
    QString name;       // the database's own spelling
    bool added = false; // `row` was written
};

// Places species `name` in genus `genuscd`: the blank species (code 1) for no
// name, else the genus' species row of that name (a division's notes row is
// no species), else the code and spelling plants of that name use, else a
// new code above every species, plant and division code of the genus. When
// the genus has no species row of the code, `row` is written as it, with the
// genus, the code, the name and no division.
SpeciesPlace placeSpecies(const db::Database& db, qint64 genuscd, const QString& name, RowMap row);

// True when the genus has divisions (a live genstru row).
bool genusHasDivisions(const db::Database& db, qint64 genuscd);

} // namespace mb::plantdata
