#pragma once

#include <QVariantMap>
#include <QtGlobal>

#include <optional>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}

namespace mb::plantdata {

// Every field of the live plant `plantno` (its first record) by field name in
// lower case, without recno and deleted; nothing when the plant is not
// there. `recno` receives the record's number.
std::optional<QVariantMap> plantRecord(const db::Database& db, qint64 plantno, qint64* recno = nullptr);

// Loads every field of the live plant `plantno` (its first record) into the
// session's current plant variables and gives that record's number; 0,
// changing nothing, when the plant is not there.
qint64 makePlantCurrent(Session& s, qint64 plantno);

} // namespace mb::plantdata
