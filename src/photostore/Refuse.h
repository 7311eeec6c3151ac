#pragma once

namespace mb {
class Prompter;
}
namespace mb::db {
class Database;
}

namespace mb::photostore {

// Tells "This database is READ ONLY" and gives true when the database cannot
// be written; asked before any other check of a change.
bool refuseReadOnly(const db::Database& db, Prompter& prompter);

} // namespace mb::photostore
