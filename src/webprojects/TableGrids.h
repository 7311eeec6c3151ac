#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace mb::db {
class Database;
}

// The developer's plain grids over the web-project tables: every field of a
// stored table over its live rows, and the write of one edited cell, its
// text read as the field's type.
namespace mb::webprojects {

struct TableGrid {
    QString table;
    QStringList columns; // "recno", then the fields in layout order
    QVector<QVariantList> rows;
};

// The live rows of `table` in record order. A picture field reads "Gen" when
// it holds a picture and "gen" when it is empty.
TableGrid readTableGrid(const db::Database& db, const QString& table);

// Writes the text typed into cell `column` of grid row `row`. The record
// number and a picture field are not changed (false); a text that is not a
// number, a date or a yes/no where the field takes one is refused with a
// DbError, as are the table layer's own refusals (too long, read only).
bool writeTableCell(const db::Database& db, const TableGrid& grid, int row, int column, const QString& text);

} // namespace mb::webprojects
