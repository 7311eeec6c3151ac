#include "platform/db/DbError.h"

namespace mb::db {

DbError::DbError(int code, QString message, QString procedure, QString statement)
    : std::runtime_error(message.toStdString()), code_(code), message_(std::move(message)),
      procedure_(std::move(procedure)), statement_(std::move(statement))
{
}

} // namespace mb::db
