/*
 * Looks up single values and rows for display and changes nothing. The queries skip deleted rows,
 * and a missing row comes back as an empty string, nullopt or an empty list.
 */
#include "containers/ContainerRows.h"

#include "platform/db/Database.h"

namespace mb::containers {

QString plantComname(const db::Database& db, qint64 plantno)
{
    return db
        .scalar(QStringLiteral("SELECT comname FROM plants WHERE deleted = 0 AND plantno = ? LIMIT 1"),
                {plantno})
        .toString()
        .trimmed();
}

std::optional<SpecimenRow> specimenRow(const db::Database& db, qint64 plantno, qint64 specimenno)
{
    // Where live rows share a specimen number the lowest recno wins, the same choice emptyFilling
    // and emptyPots make.
    const QVector<QVariantList> sp = db.rows(
        QStringLiteral(
            "SELECT recno, smnsqty, batchref, gardref, specimende FROM specimen WHERE deleted = 0 AND "
            "plantno = ? AND specimenno = ? ORDER BY recno LIMIT 1"),
        {plantno, specimenno});
    if (sp.isEmpty())
        return std::nullopt;
    const QVariantList& r = sp.first();
    return SpecimenRow{r[0].toLongLong(), r[1].toInt(), r[2].toString(), r[3].toString(), r[4].toString()};
}

QString fillDescription(const db::Database& db, qint64 potcd, qint64 potno, qint64 fillno)
{
    // A SELECT on a missing table is an SQL error and not an empty result, so the table is looked
    // for first.
    if (!db.tableExists(QStringLiteral("potfills")))
        return {};
    return db
        .scalar(QStringLiteral("SELECT fillde FROM potfills WHERE deleted = 0 AND potcd = ? AND potno = ? "
                               "AND fillno = ? ORDER BY recno LIMIT 1"),
                {potcd, potno, fillno})
        .toString();
}

QVector<QVariantList> contlistRows(const db::Database& db)
{
    // Rows all placed are included here, with isused set; waitingList leaves them out.
    return db.rows(
        QStringLiteral("SELECT recno, plantno, specimenno, isused, clistqty, smnsqty, contitem FROM "
                       "contlist WHERE deleted = 0 ORDER BY recno"));
}

} // namespace mb::containers
