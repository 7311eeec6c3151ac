/*
 * Reads a plant back after its profile was edited and finds the list row to select again,
 * searching the lines already in memory and not the database.
 */
#include "commands/ProfileRefresh.h"

#include <algorithm>

namespace mb::commands {

std::optional<PlantRecord> plantByRecno(const db::Database& db, qint64 recno)
{
    if (recno <= 0)
        return std::nullopt;
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral(
            "SELECT recno, plantno, genuscd, genus, comname, webaddr, deleted FROM plants WHERE recno = ?"),
        {recno});
    if (rows.isEmpty())
        return std::nullopt;
    const QVariantList& r = rows.first();
    return PlantRecord{
        r[0].toLongLong(),         r[1].toLongLong(),         r[2].toLongLong(), r[3].toString().trimmed(),
        r[4].toString().trimmed(), r[5].toString().trimmed(), r[6].toBool()};
}

int rowOfSpecimen(const mainwindow::LinesView& lines, qint64 recno, qint64 initno, int from)
{
    // A placeholder line may carry initno as its ref, so that number is never searched for as a
    // record.
    if (recno <= 0 || recno == initno)
        return -1;
    // A streamed list holds specimen lines only among its inserted ones.
    int end = int(lines.size());
    if (const mainwindow::PlantLines* p = lines.plantLines()) {
        // The search is narrowed to the rows from first up to, but not including, last; a larger
        // `from` still wins.
        const auto [first, last] = p->rowsBesidePlants();
        from = std::max(from, first);
        end = last;
    }
    // A count line carries a plant number in column 3: only specimen lines count.
    for (int i = std::max(0, from); i < end; ++i) {
        const mainwindow::ListLine l = lines.at(i);
        if (l.ref == recno && mainwindow::kindOf(l, initno) == mainwindow::LineKind::Specimen)
            return i;
    }
    return -1;
}

int followRow(const mainwindow::LinesView& lines, qint64 plantno, bool stillThere, int keptRow, qint64 initno)
{
    if (lines.isEmpty())
        return -1;
    if (stillThere)
        if (const int row = mainwindow::rowOfPlant(lines, plantno, initno); row >= 0)
            return row;
    // With 5 lines a kept row of 7 becomes 4. The empty list has to return earlier, since the
    // upper bound would be -1 here.
    return std::clamp(keptRow, 0, int(lines.size()) - 1);
}

} // namespace mb::commands
