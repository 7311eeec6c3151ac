/*
 * Selects plants by a substring test on their joined name parts and turns the kept rows into list
 * lines. The test runs as a callback of listPlants, so the line order is the one listPlants gives.
 * A request that can match nothing returns the list from emptyPlantsList before any plant is read.
 */
#include "mainwindow/SearchWithin.h"

#include "plantdata/PlantLists.h"

#include <QStringList>

namespace mb::mainwindow {

QString withinText(const plantdata::PlantNameParts& p)
{
    QStringList parts;
    for (const QString* v : {&p.genus, &p.species, &p.subspecies, &p.cultivar, &p.collector}) {
        const QString t = v->trimmed();
        if (!t.isEmpty())
            parts << t;
    }
    // Joining the parts lets a text span two of them: "SA CAN" finds genus Rosa with species
    // canina.
    return parts.join(QLatin1Char(' ')).toUpper();
}

PlantsList findWithin(const Session& s, const WithinQuery& q)
{
    PlantsList out = emptyPlantsList(s);
    out.showing.clear();
    const QString text = q.text.trimmed().toUpper();
    // An empty text has to stop here, since contains() is true for it and would keep every plant.
    if (text.isEmpty() || (q.genusOnly && q.genuscd <= 0))
        return out;

    plantdata::PlantListQuery query;
    query.kind = plantdata::PlantListQuery::Kind::All;
    query.switches = q.switches;
    query.photoKinds = q.photoInfo;
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(s.data());
    out.plorder =
        plantdata::listPlants(s.data(), query, prefs, types, [&](const plantdata::PlantNameParts& p) {
            if (q.genusOnly && p.genuscd != q.genuscd)
                return false;
            return withinText(p).contains(text);
        });
    if (out.plorder.isEmpty())
        return out;
    // Drops the lines emptyPlantsList put in, now that there are real ones.
    out.lines.clear();
    for (const plantdata::PlantOrderRow& row : out.plorder.rows()) {
        ListLine line;
        line.text = row.plname.trimmed();
        if (q.photoInfo)
            line.text += photoNote(row.lhaslpics, row.lhaswpics);
        line.plantno = row.plantno;
        out.lines.append(line);
    }
    out.listed = int(out.lines.size());
    return out;
}

} // namespace mb::mainwindow
