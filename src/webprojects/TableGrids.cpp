/*
 * Reads a whole table into a grid of plain values and writes single edited cells back. Both
 * directions take their fields from the built-in schema: reading builds its SELECT from them, and
 * writing uses the field's type to turn the typed text into a value. The grid's first column is
 * the record number, which the write uses to find its row.
 */
#include "webprojects/TableGrids.h"

#include "platform/db/Database.h"
#include "platform/db/Schema.h"

#include <QDate>
#include <QDateTime>

namespace mb::webprojects {

namespace {

// An unknown table name throws instead of reaching the SQL, so only tables of the schema are ever
// read or written here.
const db::TableDef& layoutOf(const QString& table)
{
    const db::TableDef* t = db::SchemaRegistry::builtin().table(table);
    if (!t)
        throw db::DbError(db::code::Sql, QStringLiteral("No table %1").arg(table),
                          QStringLiteral("readTableGrid"));
    return *t;
}

QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

db::DbError refused(const QString& text, const QString& table, const QString& field, const QString& what)
{
    return db::DbError(db::code::Sql,
                       QStringLiteral("\"%1\" is not %2 for %3.%4").arg(text, what, table, field),
                       QStringLiteral("writeTableCell"));
}

} // namespace

TableGrid readTableGrid(const db::Database& db, const QString& table)
{
    const db::TableDef& t = layoutOf(table);
    TableGrid grid;
    grid.table = t.name;
    grid.columns << QStringLiteral("recno");
    QStringList select{QStringLiteral("recno")};
    // Columns and select terms are added in step, so that column n of the grid is value n of each
    // row. For a picture that is NULL, length gives NULL, the test fails and the cell reads 'gen'.
    for (const db::FieldDef& f : t.fields) {
        grid.columns << f.name;
        // A picture is not read whole: the grid only tells whether there is one.
        select
            << (f.type == db::FieldType::General
                    ? QStringLiteral("CASE WHEN length(%1) > 0 THEN 'Gen' ELSE 'gen' END").arg(quoted(f.name))
                    : quoted(f.name));
    }
    grid.rows = db.rows(QStringLiteral("SELECT %1 FROM %2 WHERE deleted = 0 ORDER BY recno")
                            .arg(select.join(QStringLiteral(", ")), quoted(t.name)));
    return grid;
}

// The grid passed in is not changed, so its cell keeps the old value until the table is read
// again.
bool writeTableCell(const db::Database& db, const TableGrid& grid, int row, int column, const QString& text)
{
    // Column 0 is the record number, hence the lower limit of 1.
    if (row < 0 || row >= grid.rows.size() || column < 1 || column >= grid.columns.size())
        return false;
    const db::TableDef& t = layoutOf(grid.table);
    const db::FieldDef* f = t.field(grid.columns[column]);
    if (!f || f->type == db::FieldType::General)
        return false;
    const QString typed = text.trimmed();
    // Text fields keep the blanks around what was typed; only the typed conversions below use the
    // trimmed form.
    QVariant value = text;
    switch (f->type) {
    case db::FieldType::Logical: {
        const QString v = typed.toLower();
        if (v.isEmpty() || v == QLatin1String("0") || v == QLatin1String("f") || v == QLatin1String(".f.") ||
            v == QLatin1String("false") || v == QLatin1String("n") || v == QLatin1String("no"))
            value = false;
        else if (v == QLatin1String("1") || v == QLatin1String("t") || v == QLatin1String(".t.") ||
                 v == QLatin1String("true") || v == QLatin1String("y") || v == QLatin1String("yes"))
            value = true;
        else
            throw refused(text, t.name, f->name, QStringLiteral("true or false"));
        break;
    }
    case db::FieldType::Integer: {
        // An empty cell counts as valid and is written as 0, while "12a" is refused.
        bool ok = typed.isEmpty();
        const qint64 n = ok ? 0 : typed.toLongLong(&ok);
        if (!ok)
            throw refused(text, t.name, f->name, QStringLiteral("a whole number"));
        value = n;
        break;
    }
    case db::FieldType::Date: {
        // An empty cell is let through as an invalid QDate, that is, no date; only text that fails
        // to parse is refused.
        const QDate d = QDate::fromString(typed, Qt::ISODate);
        if (!typed.isEmpty() && !d.isValid())
            throw refused(text, t.name, f->name, QStringLiteral("a date (yyyy-mm-dd)"));
        value = d;
        break;
    }
    case db::FieldType::DateTime: {
        const QDateTime d = QDateTime::fromString(typed, Qt::ISODate);
        if (!typed.isEmpty() && !d.isValid())
            throw refused(text, t.name, f->name, QStringLiteral("a date and time (yyyy-mm-ddThh:mm:ss)"));
        value = d;
        break;
    }
    case db::FieldType::Currency: {
        bool ok = typed.isEmpty();
        const double d = ok ? 0 : typed.toDouble(&ok);
        if (!ok)
            throw refused(text, t.name, f->name, QStringLiteral("a number"));
        value = d;
        break;
    }
    default:
        break; // texts as typed; numbers are checked by the table layer
    }
    // Value 0 of the row is its record number, because readTableGrid selects recno first.
    db.update(t.name, grid.rows[row].value(0).toLongLong(), {{f->name, value}});
    return true;
}

} // namespace mb::webprojects
