#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace mb::db {
class Database;
class Statement;
} // namespace mb::db

// Rows read as maps of their lower-case column names, for code that carries
// a row from one database or table into another.
namespace mb::plantdata {

using RowMap = QVariantMap;

// The statement's current row.
RowMap rowOf(const db::Statement& st);

// The first row of `sql` with `params` bound; none when there is no row.
std::optional<RowMap> firstRow(const db::Database& db, const QString& sql, const QVariantList& params);

// Only the fields of `table`'s layout, without the table layer's own columns.
RowMap fieldsOf(const db::Database& db, const QString& table, const RowMap& values);

} // namespace mb::plantdata
