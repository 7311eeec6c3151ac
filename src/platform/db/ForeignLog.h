#pragma once

#include "platform/db/DbError.h"

namespace mb::db {

// A file refused because the log beside it belongs to another database: a
// connection that could write would fold that database's pages into the file.
class ForeignLogError : public DbError {
public:
    using DbError::DbError;
};

// What the user reads of it: the file, its log `log`, and how to open the
// database as it was last saved.
QString foreignLogMessage(const QString& file, const QString& log);

} // namespace mb::db
