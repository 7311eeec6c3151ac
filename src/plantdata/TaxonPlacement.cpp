#include "plantdata/TaxonPlacement.h"

#include "platform/db/Database.h"

#include <algorithm>

namespace mb::plantdata {

namespace {

// A specdata row that is a division's notes row rather than a species.
const QString kNotDivisionRow = QStringLiteral("NOT (divcd <> 0 AND speciescd = divcd)");

QString text(const RowMap& r, const QString& field)
{
    return r.value(field).toString().trimmed();
}

qint64 number(const RowMap& r, const QString& field)
{
    return r.value(field).toLongLong();
}

} // namespace

QString familyCode(const QString& ucode, qint64 famno)
{
    return ucode.trimmed() + QString::number(famno).rightJustified(3, QLatin1Char(' '));
}

QString placeFamily(const db::Database& db, const QString& name, bool* added)
{
    if (name.isEmpty())
        return {};
    if (const auto f = firstRow(db,
                                QStringLiteral("SELECT ucode, famno FROM families WHERE deleted = 0 AND "
                                               "mupper(family) = mupper(?) ORDER BY recno LIMIT 1"),
                                {name}))
        return familyCode(text(*f, QStringLiteral("ucode")), number(*f, QStringLiteral("famno")));
    const qint64 famno = db.nextKey(QStringLiteral("families"), QStringLiteral("famno"));
    db.insert(QStringLiteral("families"), {{QStringLiteral("family"), name},
                                           {QStringLiteral("famno"), famno},
                                           {QStringLiteral("ucode"), QStringLiteral("I")}});
    if (added)
        *added = true;
    return familyCode(QStringLiteral("I"), famno);
}

qint64 newGenusCode(const db::Database& db)
{
    return std::max(db.nextKey(QStringLiteral("plants"), QStringLiteral("genuscd")),
                    db.nextKey(QStringLiteral("gendata"), QStringLiteral("genuscd")));
}

std::optional<TaxonName> genusOfPlants(const db::Database& db, const QString& name)
{
    const auto p = firstRow(db,
                            QStringLiteral("SELECT genuscd, genus FROM plants WHERE deleted = 0 AND "
                                           "mupper(genus) = mupper(?) ORDER BY recno LIMIT 1"),
                            {name});
    if (!p)
        return std::nullopt;
    return TaxonName{number(*p, QStringLiteral("genuscd")), text(*p, QStringLiteral("genus"))};
}

SpeciesPlace placeSpecies(const db::Database& db, qint64 genuscd, const QString& name, RowMap row)
{
    SpeciesPlace sp;
    sp.name = name;
    bool check = true; // whether the genus may hold a row of the code already
    if (name.isEmpty()) {
        sp.code = 1;
    } else if (const auto own =
                   firstRow(db,
                            QStringLiteral("SELECT speciescd, species FROM specdata WHERE deleted = 0 AND "
                                           "genuscd = ? AND mupper(species) = mupper(?) AND %1 "
                                           "ORDER BY recno LIMIT 1")
                                .arg(kNotDivisionRow),
                            {genuscd, name})) {
        sp.code = number(*own, QStringLiteral("speciescd"));
        sp.name = text(*own, QStringLiteral("species"));
        return sp;
    } else if (const auto plant =
                   firstRow(db,
                            QStringLiteral("SELECT speciescd, species FROM plants WHERE deleted = 0 AND "
                                           "genuscd = ? AND mupper(species) = mupper(?) "
                                           "ORDER BY recno LIMIT 1"),
                            {genuscd, name})) {
        sp.code = number(*plant, QStringLiteral("speciescd"));
        sp.name = text(*plant, QStringLiteral("species"));
    } else {
        // Species codes share their numbers with the genus' divisions.
        const QString where = QStringLiteral("genuscd = ?");
        sp.code = std::max<qint64>(
            {2, db.nextKey(QStringLiteral("specdata"), QStringLiteral("speciescd"), true, where, {genuscd}),
             db.nextKey(QStringLiteral("plants"), QStringLiteral("speciescd"), true, where, {genuscd}),
             db.tableExists(QStringLiteral("genstru"))
                 ? db.nextKey(QStringLiteral("genstru"), QStringLiteral("soncd"), true, where, {genuscd})
                 : 0});
        check = false; // above every code, deleted rows' too
    }
    if (check && firstRow(db,
                          QStringLiteral("SELECT recno FROM specdata WHERE deleted = 0 AND genuscd = ? AND "
                                         "speciescd = ? LIMIT 1"),
                          {genuscd, sp.code}))
        return sp;
    row.insert(QStringLiteral("genuscd"), genuscd);
    row.insert(QStringLiteral("speciescd"), sp.code);
    row.insert(QStringLiteral("species"), sp.name);
    row.insert(QStringLiteral("divcd"), 0);
    db.insert(QStringLiteral("specdata"), row);
    sp.added = true;
    return sp;
}

} // namespace mb::plantdata
