/*
 * Lists the live plants of a genus or species as ready display lines. Each row read is turned into
 * a PlantOrderRow with its names and sort values, and the lines are built from what PlantOrder
 * returns, not in the order of the query.
 */
#include "photolink/TaxonPlants.h"

#include "frame/Session.h"
#include "plantdata/PlantLists.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

namespace mb::photolink {

QVector<TaxonPlant> plantsOfTaxon(const Session& s, qint64 genuscd, qint64 speciescd, bool wholeGenus)
{
    using namespace plantdata;
    const db::Database& db = s.data();
    const NamePreferences prefs = NamePreferences::from(s);
    const SubspeciesTypes types = SubspeciesTypes::load(db);
    NameSwitches sw;
    sw.full = sw.division = sw.pbr = sw.awards = sw.symbols = true;
    db::Statement st = db.prepare(QStringLiteral("SELECT ") + plantNameColumns(db) +
                                  QStringLiteral(" FROM plants p WHERE p.deleted = 0 AND p.genuscd = ?") +
                                  (wholeGenus ? QString() : QStringLiteral(" AND p.speciescd = ?")) +
                                  QStringLiteral(" ORDER BY p.genuscd, p.speciescd, p.recno"));
    st.bind(1, genuscd);
    // The second placeholder exists only when the species is part of the query, so this test must
    // match the one that builds the SQL.
    if (!wholeGenus)
        st.bind(2, speciescd);
    PlantOrder order(PlantOrderLayout::Plain);
    while (st.next()) {
        const PlantNameParts plant = plantNamePartsAt(st);
        PlantOrderRow r;
        r.plname = getPlname(plant, sw, prefs, types);
        r.plantno = plant.plantno;
        r.plixname = getPlxname(plant, prefs, types);
        r.abrcollect = plant.collector.left(PlantOrderWidths::abrcollect);
        const QString colour = plant.colour.trimmed();
        // An empty colour adds nothing, not even brackets; the group below is treated alike.
        r.colour = colour.isEmpty() ? QString() : QStringLiteral(" ( ") + colour + QStringLiteral(" )");
        const QString group = plant.group.trimmed();
        r.plgroup = group.isEmpty() ? QString() : QStringLiteral(" [") + group + QLatin1Char(']');
        order.append(r);
    }
    QVector<TaxonPlant> out;
    // Only trailing blanks are cut from colour and group, as their leading blank separates the
    // parts: "Rosa alba", " ( white )" and " [shrub]" give "Rosa alba ( white ) [shrub]".
    for (const PlantOrderRow& r : order.rows())
        out << TaxonPlant{r.plname.trimmed() + text::rtrim(r.colour) + text::rtrim(r.plgroup), r.plantno};
    return out;
}

} // namespace mb::photolink
