/*
 * Reads the sizes of a genus' plants and species in two queries, joins them in memory by species
 * code, and marks each plant's value as its own or its species'. The table in dimensionFields
 * drives the column list, and sizesAt reads the columns back by position, so the two must keep the
 * same order. The levels found by sizeLevel are the letters sizeLineStatus later turns into a
 * message.
 */
#include "culture/SizeLines.h"

#include "plantdata/Sizes.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QStringBuilder>

namespace mb::culture {

const DimensionFields& dimensionFields(Dimension d)
{
    // The enum value is the index, so the rows must stay in Dimension order: Flower is 2 and finds
    // flowersiz1. Being static, the table outlives the call and the returned reference stays
    // valid.
    static const std::array<DimensionFields, 3> fields{{
        {QStringLiteral("height1"), QStringLiteral("height2"), QStringLiteral("heightuom"),
         QStringLiteral("heighttxt"), 999999, QStringLiteral("Height")},
        {QStringLiteral("spread1"), QStringLiteral("spread2"), QStringLiteral("spreaduom"),
         QStringLiteral("spreadtxt"), 99999, QStringLiteral("Spread")},
        {QStringLiteral("flowersiz1"), QStringLiteral("flowersiz2"), QStringLiteral("flsizeuom"),
         QStringLiteral("flowertxt"), 999, QStringLiteral("Flowersize")},
    }};
    return fields[size_t(d)];
}

QString sizeColumns(const QString& alias)
{
    // An alias "p" gives "p.height1, p.height2, ..."; without one the names stand bare.
    const QString a = alias.isEmpty() ? QString() : alias % QLatin1Char('.');
    QStringList cols;
    for (Dimension d : kDimensions) {
        const DimensionFields& f = dimensionFields(d);
        cols << a + f.size1 << a + f.size2 << a + f.uom << a + f.text;
    }
    return cols.join(QStringLiteral(", "));
}

RowSizes sizesAt(const db::Statement& st, int first)
{
    RowSizes out;
    for (int i = 0; i < 3; ++i) {
        // Four columns to a dimension: with `first` 1, the flower size (i = 2) is read from
        // columns 9 to 12.
        const int c = first + i * 4;
        out[size_t(i)] = {st.integer(c), st.integer(c + 1), st.text(c + 2), st.text(c + 3)};
    }
    return out;
}

char sizeLevel(const SizeValue& plant, const SizeValue& species, char speciesLevelLetter)
{
    const QString text = plant.text.trimmed();
    // A plant's text outranks its numbers, which are then not compared at all. Case and outer
    // blanks do not count: "To 2 M" matches "to 2 m".
    if (!text.isEmpty())
        return text.compare(species.text.trimmed(), Qt::CaseInsensitive) == 0 ? speciesLevelLetter : kPlant;
    // The unit code decides whether there is a range; numbers without one count as no value.
    if (plant.uom.trimmed().isEmpty())
        return 0;
    // Nothing is converted: equal numbers under different unit codes make it a plant value. Unlike
    // the texts, the codes are compared with case.
    const bool same = plant.size1 == species.size1 && plant.size2 == species.size2 &&
                      plant.uom.trimmed() == species.uom.trimmed();
    return same ? speciesLevelLetter : kPlant;
}

QVector<SizeLine> sizeLines(const db::Database& db, qint64 genuscd, const QVector<const WorkRow*>& plants,
                            bool genusHasDivisions, const QString& uomsystem)
{
    QHash<qint64, RowSizes> plantSizes;
    QHash<qint64, RowSizes> speciesSizes;
    // Rows come in recno order and the first is kept, so a repeated plantno takes the lowest
    // recno. Column 0 holds the key, so the sizes start at 1; the species query below works the
    // same way.
    db::Statement pl = db.prepare(
        QStringLiteral("SELECT plantno, %1 FROM plants WHERE genuscd = ? AND deleted = 0 ORDER BY recno")
            .arg(sizeColumns()));
    pl.bind(1, genuscd);
    while (pl.next())
        if (!plantSizes.contains(pl.integer(0)))
            plantSizes.insert(pl.integer(0), sizesAt(pl, 1));
    db::Statement sp = db.prepare(
        QStringLiteral("SELECT speciescd, %1 FROM specdata WHERE genuscd = ? AND deleted = 0 ORDER BY recno")
            .arg(sizeColumns()));
    sp.bind(1, genuscd);
    while (sp.next())
        if (!speciesSizes.contains(sp.integer(0)))
            speciesSizes.insert(sp.integer(0), sizesAt(sp, 1));

    QVector<SizeLine> out;
    out.reserve(plants.size());
    for (const WorkRow* r : plants) {
        const auto it = plantSizes.constFind(r->plantno);
        // A plant deleted since the list was made gets no line.
        if (it == plantSizes.constEnd())
            continue;
        SizeLine line;
        line.name = r->plname;
        line.plant = r->codes();
        // A species without a specdata row yields empty sizes, so whatever value the plant has
        // comes out at plant level.
        const RowSizes species = speciesSizes.value(r->speciescd);
        const char letter = speciesLetter(genusHasDivisions, line.plant);
        for (size_t i = 0; i < 3; ++i) {
            const SizeValue& v = (*it)[i];
            const QString text = v.text.trimmed();
            // Text before range, the same precedence as in sizeLevel, so the level describes the
            // value that is shown. For a range `texts` stays empty.
            if (!text.isEmpty()) {
                line.shown[i] = text;
                line.texts[i] = text;
            } else if (!v.uom.trimmed().isEmpty()) {
                line.shown[i] = plantdata::sizeRangeText(double(v.size1), double(v.size2), v.uom, uomsystem);
            }
            line.levels[i] = sizeLevel(v, species[i], letter);
        }
        out.append(line);
    }
    // Tested after the loop because the listed plants may all have lost their rows; an empty list
    // ends here too.
    if (out.isEmpty()) {
        SizeLine none;
        none.name = QStringLiteral("None");
        none.placeholder = true;
        out.append(none);
    }
    return out;
}

QString sizeLineStatus(char level, Dimension d)
{
    QString who;
    switch (level) {
    case kPlant:
        who = QStringLiteral("PLANT ");
        break;
    case kSpecies:
        who = QStringLiteral("SPECIES ");
        break;
    case kDivision:
        who = QStringLiteral("DIVISION ");
        break;
    default:
        // Level 0, a cell without a value, has no message.
        return {};
    }
    return who % dimensionFields(d).mode % QLatin1String(" definitions apply");
}

} // namespace mb::culture
