#pragma once

#include <QString>
#include <stdexcept>

namespace mb::db {

// A failure of the table layer. Carries what the error log needs: the system's
// error code, a message for the user, the procedure and the failing statement.
class DbError : public std::runtime_error {
public:
    DbError(int code, QString message, QString procedure = {}, QString statement = {});

    int code() const { return code_; }
    const QString& message() const { return message_; }
    const QString& procedure() const { return procedure_; }
    const QString& statement() const { return statement_; }

private:
    int code_;
    QString message_;
    QString procedure_;
    QString statement_;
};

// Error codes of the old table engine that callers test for.
namespace code {
inline constexpr int FileNotFound = 1;
inline constexpr int FileInUse = 3;
inline constexpr int NotATable = 15;      // file is not a database of ours, or is damaged
inline constexpr int FieldTooLong = 1581; // value does not fit the field's width
inline constexpr int ReadOnly = 111;      // cannot update the table: read only
inline constexpr int NoSuchTable = 1;
inline constexpr int Sql = 1526;  // any other engine failure
inline constexpr int Busy = 1502; // record or table in use by another
} // namespace code

inline const QString kReadOnlyMessage = QStringLiteral("This database is READ ONLY");

} // namespace mb::db
