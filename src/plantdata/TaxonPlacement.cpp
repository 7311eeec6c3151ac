/*
 * Turns family and species names from elsewhere into codes of this database, adding a row when it
 * has none that fits. Each placement looks for an existing row first, so repeating a name finds
 * what the first call wrote. A new code is worked out from the rows present and then inserted, so
 * no other writer may come between the two steps. The genus functions only read.
 */
#include "plantdata/TaxonPlacement.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

namespace mb::plantdata {

namespace {

QString text(const RowMap& r, const QString& field)
{
    return r.value(field).toString().trimmed();
}

qint64 number(const RowMap& r, const QString& field)
{
    return r.value(field).toLongLong();
}

} // namespace

QString placeFamily(const db::Database& db, const QString& name, bool* added)
{
    if (name.isEmpty())
        return {};
    // An existing family keeps its own ucode, which need not be the "I" that new ones get.
    if (const auto f = familyByName(db, {}, name))
        return familyCode(f->ucode, f->famno);
    const auto famno = newFamilyNo(db);
    if (!famno)
        throw db::DbError(db::code::Sql, familyNumbersUsedUpMessage(), QStringLiteral("placeFamily"));
    db.insert(QStringLiteral("families"), {{QStringLiteral("family"), name},
                                           {QStringLiteral("famno"), *famno},
                                           {QStringLiteral("ucode"), QStringLiteral("I")}});
    // The flag is only ever raised here, so the caller must set it to false beforehand; one flag
    // can then gather the result of several calls.
    if (added)
        *added = true;
    return familyCode(QStringLiteral("I"), *famno);
}

std::optional<TaxonName> genusOfPlants(const db::Database& db, const QString& name)
{
    const auto p = firstRow(db,
                            QStringLiteral("SELECT genuscd, genus FROM plants WHERE deleted = 0 AND "
                                           "upper_genus = mupper(?) ORDER BY recno LIMIT 1"),
                            {name});
    if (!p)
        return std::nullopt;
    return TaxonName{number(*p, QStringLiteral("genuscd")), text(*p, QStringLiteral("genus"))};
}

// The first source that knows the name decides the code, and the row is written only if the genus
// has none of that code. `row` is a copy, so the fields set below do not reach the caller's map.
SpeciesPlace placeSpecies(const db::Database& db, qint64 genuscd, const QString& name, RowMap row)
{
    SpeciesPlace sp;
    sp.name = name;
    bool check = true; // whether the genus may hold a row of the code already
    if (name.isEmpty()) {
        sp.code = 1;
    } else if (const auto own = speciesByName(db, {}, genuscd, name)) {
        sp.code = own->speciescd;
        sp.name = own->species;
        return sp;
    } else if (const auto plant =
                   firstRow(db,
                            QStringLiteral("SELECT speciescd, species FROM plants WHERE deleted = 0 AND "
                                           "genuscd = ? AND upper_species = mupper(?) "
                                           "ORDER BY recno LIMIT 1"),
                            {genuscd, name})) {
        // The code comes from a plant and may already belong to a species row under another
        // spelling. The check below then finds that row and nothing is inserted.
        sp.code = number(*plant, QStringLiteral("speciescd"));
        sp.name = text(*plant, QStringLiteral("species"));
    } else {
        sp.code = newSpeciesCode(db, genuscd);
        check = false; // above every code, deleted rows' too
    }
    if (check && speciesByCode(db, {}, genuscd, sp.code))
        return sp;
    // These four replace whatever the source row held for them, so the other database's codes do
    // not come along.
    row.insert(QStringLiteral("genuscd"), genuscd);
    row.insert(QStringLiteral("speciescd"), sp.code);
    row.insert(QStringLiteral("species"), sp.name);
    row.insert(QStringLiteral("divcd"), 0);
    db.insert(QStringLiteral("specdata"), row);
    sp.added = true;
    return sp;
}

bool genusHasDivisions(const db::Database& db, qint64 genuscd)
{
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM genstru WHERE genuscd = ? AND deleted = 0)"),
                {genuscd})
        .toBool();
}

} // namespace mb::plantdata
