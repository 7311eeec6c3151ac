/*
 * Answers small questions about a plant, its offers and its place in lists and garden areas, and
 * places a plant in an area. The queries read rows with deleted = 0, so a deleted row counts as
 * gone. No state is kept between calls; placeInArea alone writes, and it does so through
 * addPlantToArea after its own checks.
 */
#include "commands/PlantAdding.h"

#include "frame/ReadOnly.h"
#include "mainwindow/AreaPlants.h"
#include "mainwindow/PlantsList.h"
#include "platform/db/Database.h"

#include <algorithm>

namespace mb::commands {

QString sellersPage(const db::Database& db, qint64 plantno)
{
    const QVector<QVariantList> kinds =
        db.rows(QStringLiteral("SELECT DISTINCT sorpflag FROM reviews WHERE plantno = ? AND deleted = 0 "
                               "AND sorpflag IN ('S', 'P')"),
                {plantno});
    // DISTINCT leaves zero, one or two rows. Three seed offers and no plant offer make one row, S,
    // and that flag is itself the page letter.
    if (kinds.size() != 1)
        return QStringLiteral("B");
    return kinds.first().value(0).toString();
}

qint64 plantnoOfRecord(const db::Database& db, qint64 recno)
{
    if (recno <= 0)
        return 0;
    return db.scalar(QStringLiteral("SELECT plantno FROM plants WHERE recno = ? AND deleted = 0"), {recno})
        .toLongLong();
}

QString letterOfPlantNo(const db::Database& db, qint64 plantno)
{
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral(
            "SELECT genus, comname FROM plants WHERE plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
        {plantno});
    if (rows.isEmpty())
        return {};
    return mainwindow::letterOfPlant(rows[0].value(0).toString(), rows[0].value(1).toString());
}

bool listsPlants(const mainwindow::LinesView& lines, qint64 initno)
{
    return std::any_of(lines.begin(), lines.end(), [initno](const mainwindow::ListLine& l) {
        // One line that passes both tests ends the scan; an empty list gives false.
        return l.plantno > 0 && mainwindow::isPlantLine(l, initno);
    });
}

bool areaHoldsPlant(const db::Database& db, const mainwindow::GardenChoice& area, qint64 plantno)
{
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM gardens WHERE grno = ? AND gnareacd = ? "
                               "AND plantno = ? AND deleted = 0)"),
                {area.grno, area.gnareacd, plantno})
        .toBool();
}

Placement placeInArea(const Session& s, const mainwindow::GardenChoice& area, qint64 plantno)
{
    // Tested first, so a read-only database is reported as ReadOnly even when the area or the
    // plant number is also unusable.
    if (!writable(s))
        return Placement::ReadOnly;
    // NoArea also covers a plant number of 0 or less.
    if (!area.chosen() || plantno <= 0)
        return Placement::NoArea;
    return mainwindow::addPlantToArea(s, area.grno, area.gnareacd, plantno) == mainwindow::AreaAdd::Added
               ? Placement::Added
               : Placement::AlreadyThere;
}

} // namespace mb::commands
