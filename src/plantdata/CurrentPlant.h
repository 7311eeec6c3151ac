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

// Keeps the program's plant in hand true to a record just written: when
// plant `plantno` is the plant in hand, each of `written` (by field name)
// goes into its variables; any other plant in hand, or none, is left as it
// is. Which plant is in hand never changes, so a plantno among `written` is
// passed over.
void keepPlantInHandTrue(Session& s, qint64 plantno, const QVariantMap& written);

} // namespace mb::plantdata
