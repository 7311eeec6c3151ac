/*
 * Reads chosen columns of one user's userpref row into a map keyed by column name, with recno
 * added so that a caller can update that same row.
 */
#include "frame/UserPref.h"

#include "platform/db/Database.h"

namespace mb {

std::optional<QVariantMap> userprefRow(const db::Database& system, int usercd, const QStringList& fields)
{
    // The field names are the callers' own, never the user's.
    QStringList columns{QStringLiteral("recno")};
    columns << fields;
    // Column names cannot be bound as parameters, so they are joined into the SQL.
    db::Statement st = system.prepare(
        QStringLiteral("SELECT %1 FROM userpref WHERE deleted = 0 AND usercd = ? ORDER BY recno LIMIT 1")
            .arg(columns.join(QStringLiteral(", "))));
    st.bind(1, usercd);
    if (!st.next())
        return std::nullopt;
    QVariantMap row;
    for (int c = 0; c < st.columnCount(); ++c)
        row.insert(st.columnName(c), st.value(c));
    return row;
}

} // namespace mb
