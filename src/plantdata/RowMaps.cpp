/*
 * Turns statement rows into maps keyed by lower-case column name, and trims such maps to the
 * fields a table's layout knows.
 */
#include "plantdata/RowMaps.h"

#include "platform/db/Database.h"

namespace mb::plantdata {

RowMap rowOf(const db::Statement& st)
{
    RowMap r;
    // insert() replaces, so when two result columns share a name, the later one wins.
    for (int c = 0; c < st.columnCount(); ++c)
        r.insert(st.columnName(c).toLower(), st.value(c));
    return r;
}

std::optional<RowMap> firstRow(const db::Database& db, const QString& sql, const QVariantList& params)
{
    auto st = db.prepare(sql);
    st.bindAll(params);
    if (!st.next())
        return std::nullopt;
    return rowOf(st);
}

RowMap fieldsOf(const db::Database& db, const QString& table, const RowMap& values)
{
    // A table missing from the schema gives an empty map.
    RowMap out;
    if (const db::TableDef* t = db.schema().table(table))
        for (const db::FieldDef& f : t->fields)
            if (values.contains(f.name))
                out.insert(f.name, values.value(f.name));
    return out;
}

} // namespace mb::plantdata
