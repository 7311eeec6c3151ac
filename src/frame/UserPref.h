#pragma once

#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace mb {

namespace db {
class Database;
}

// The user's row of the program folder's userpref table: the first live row
// of `usercd` in record order, not simply the table's first row. The map holds
// "recno" and each of `fields`; nothing when the user has no row.
std::optional<QVariantMap> userprefRow(const db::Database& system, int usercd,
                                       const QStringList& fields = {});

} // namespace mb
