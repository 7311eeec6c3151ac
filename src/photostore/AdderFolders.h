#pragma once

#include <QtGlobal>

namespace mb {
class Prompter;
class Session;
namespace db {
class Database;
}
} // namespace mb

// The photo adder's folder marks: how many links a folder's photos carry,
// and the one main folder. Widget-free.
namespace mb::photostore {

// The plant and garden-area links of every photo of the folder.
qint64 folderLinkCount(const db::Database& db, qint64 pathcd);

// Marks the folder main and every other live folder not; refused (and
// told) on a read-only database.
enum class MainSet { Done, Refused, NotFound };
MainSet setMainFolder(const Session& s, Prompter& prompter, qint64 pathcd);

} // namespace mb::photostore
