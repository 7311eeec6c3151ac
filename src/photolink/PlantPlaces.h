#pragma once

#include <QStringList>

namespace mb::db {
class Database;
}

namespace mb::photolink {

// Where a plant grows: one line per live garden row of the plant, in
// gardener order: the gardener, " - in - " and the garden area, each name
// padded to its field as the lists show them. "Nobody has this plant" when
// there is none.
QStringList placesOf(const db::Database& db, qint64 plantno);

} // namespace mb::photolink
