#pragma once

#include <QString>
#include <QVariantList>
#include <QVector>

#include <optional>

namespace mb::db {
class Database;
}

// The single rows the container screens show beside their lists: a plant's
// common name, a specimen's row, a fill's description and the container list
// for the developer's grid. Each is one statement with bound keys.
namespace mb::containers {

// The plant's common name, trimmed; empty when the plant has no live row.
QString plantComname(const db::Database& db, qint64 plantno);

// The first live row of a plant's specimen number.
struct SpecimenRow {
    qint64 recno = 0;
    int smnsqty = 0;
    QString batchref, gardref, specimende;
};
std::optional<SpecimenRow> specimenRow(const db::Database& db, qint64 plantno, qint64 specimenno);

// The fill's description (fillde) as stored; empty when the fill or its table is missing.
QString fillDescription(const db::Database& db, qint64 potcd, qint64 potno, qint64 fillno);

// The live container list: recno, plantno, specimenno, isused, clistqty,
// smnsqty, contitem, by record number.
QVector<QVariantList> contlistRows(const db::Database& db);

} // namespace mb::containers
