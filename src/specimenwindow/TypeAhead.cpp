/*
 * Builds the plant lines for a picked genus and species, or for one picked plant, from the rows of
 * plants that are not deleted. Each function runs a single query, turns the rows into name parts
 * and then into lines through plantLine, and ends in counted, which adds the plant count. The
 * species list is sorted here in memory, because its keys are made from name parts and preferences
 * that the query does not order by.
 */
#include "specimenwindow/TypeAhead.h"

#include "plantdata/PlantLists.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QStringBuilder>

#include <algorithm>

namespace mb::specimenwindow {

namespace {

plantdata::NameSwitches colourAndType()
{
    plantdata::NameSwitches sw;
    sw.colour = true;
    sw.group = true;
    return sw;
}

SpecimenLine plantLine(const QString& text, qint64 plantno)
{
    SpecimenLine l;
    l.text = text;
    l.kind = LineKind::Plant;
    l.plantno = plantno;
    l.plname = text;
    return l;
}

ViewLines counted(QVector<SpecimenLine> lines)
{
    // The count is taken before the move and before the placeholder goes in, so an empty result
    // has one line but a plantCount of 0.
    ViewLines v;
    v.plantCount = int(lines.size());
    v.lines = std::move(lines);
    if (v.lines.isEmpty())
        v.lines << placeholder();
    return v;
}

} // namespace

ViewLines speciesPlantLines(const Session& s, qint64 genuscd, qint64 speciescd)
{
    const db::Database& db = s.data();
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    // Loaded once before the loop, since every name and sort key below needs them.
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    db::Statement st = db.prepare(QStringLiteral("SELECT %1 FROM plants p WHERE p.genuscd = ? AND "
                                                 "p.speciescd = ? AND p.deleted = 0 ORDER BY p.recno")
                                      .arg(plantdata::plantNameColumns(db)));
    st.bind(1, genuscd).bind(2, speciescd);
    struct Row {
        QString key;
        SpecimenLine line;
    };
    QVector<Row> rows;
    while (st.next()) {
        const plantdata::PlantNameParts p = plantdata::plantNamePartsAt(st);
        // Without a genus name the folded common name is the key, so these plants sort in among
        // the named ones.
        if (p.genus.trimmed().isEmpty()) {
            const QString name = p.comname.trimmed();
            rows.append(Row{text::foldKey(name), plantLine(name, p.plantno)});
            continue;
        }
        const QString name = plantdata::getPlname(p, colourAndType(), prefs, types).trimmed();
        // Sort name, collector and colour, as the plant lists order them.
        const QString key = plantdata::getPlxname(p, prefs, types) %
                            p.collector.left(plantdata::PlantOrderWidths::abrcollect) % p.colour;
        rows.append(Row{key, plantLine(name, p.plantno)});
    }
    // Stable, so plants with equal keys keep the recno order of the query.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    QVector<SpecimenLine> lines;
    lines.reserve(rows.size());
    for (Row& r : rows)
        lines << std::move(r.line);
    return counted(std::move(lines));
}

ViewLines onePlantLine(const Session& s, qint64 plantno)
{
    const db::Database& db = s.data();
    db::Statement st = db.prepare(
        QStringLiteral(
            "SELECT %1 FROM plants p WHERE p.plantno = ? AND p.deleted = 0 ORDER BY p.recno LIMIT 1")
            .arg(plantdata::plantNameColumns(db)));
    st.bind(1, plantno);
    QVector<SpecimenLine> lines;
    // A plant number without a live row leaves the list empty, and counted then gives the
    // placeholder.
    if (st.next()) {
        const plantdata::PlantNameParts p = plantdata::plantNamePartsAt(st);
        lines << plantLine(plantdata::getPlname(p, colourAndType(), plantdata::NamePreferences::from(s),
                                                plantdata::SubspeciesTypes::load(db))
                               .trimmed(),
                           plantno);
    }
    return counted(std::move(lines));
}

} // namespace mb::specimenwindow
