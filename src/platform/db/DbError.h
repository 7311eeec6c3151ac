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

    // The user has already been told of this failure and chose to give up
    // (Cancel on a busy database): nothing more needs saying.
    bool answered() const { return answered_; }
    DbError& markAnswered()
    {
        answered_ = true;
        return *this;
    }

private:
    int code_;
    QString message_;
    QString procedure_;
    QString statement_;
    bool answered_ = false;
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
inline const QString kBusyMessage = QStringLiteral("The database is in use by another program");

// What a user reads of a damaged file: its name, and how a copy can be checked.
QString damagedMessage(const QString& file, const QString& detail = {});
// The same for a file that may be damaged or may be another program's, refused
// before anything was written.
QString unreadableMessage(const QString& file);
// What a screen tells before any change on a read-only database.
inline const QString kReadOnlyRefusal =
    kReadOnlyMessage + QStringLiteral("\n\nYou can NOT: Add, Change or Delete anything on this database");

} // namespace mb::db
