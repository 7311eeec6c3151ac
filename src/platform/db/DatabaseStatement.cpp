/*
 * Wraps one prepared SQLite statement: values are bound by position, next() steps it, and the
 * column readers look at the row it stopped on. Errors from binding and stepping go to the
 * Database, which also decides on busy retries, fills pending keys and keeps the last change
 * count. A statement that has been stepped needs reset() before new values are bound, or SQLite
 * refuses the bind.
 */
#include "platform/db/Database.h"

#include <QDate>
#include <QDateTime>

#include <sqlite3.h>

namespace mb::db {

Statement::Statement(const Database* db, sqlite3_stmt* stmt, bool cached, QString sql)
    : db_(db), stmt_(stmt), cached_(cached), sql_(std::move(sql))
{
}

Statement::Statement(Statement&& o) noexcept
    : db_(o.db_), stmt_(o.stmt_), cached_(o.cached_), gaveRow_(o.gaveRow_), sql_(std::move(o.sql_))
{
    // Leaves the source without a handle, so its destructor does not release the same statement a
    // second time.
    o.stmt_ = nullptr;
}

Statement::~Statement()
{
    if (stmt_)
        db_->releaseStatement(stmt_, cached_);
}

Statement& Statement::bind(int i, const QVariant& v)
{
    int rc = SQLITE_OK;
    // An invalid or null variant becomes SQL NULL. In Qt 6 a variant holding a null QString is not
    // itself null, so it goes on to the default case and is bound as empty text.
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(stmt_, i);
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(stmt_, i, v.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::Short:
            rc = sqlite3_bind_int64(stmt_, i, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt_, i, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes during the call; the local array is
            // gone before the statement is stepped. The text binds below rely on the same.
            rc = sqlite3_bind_blob(stmt_, i, b.constData(), b.size(), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDate: {
            const QByteArray s = v.toDate().toString(Qt::ISODate).toUtf8();
            rc = sqlite3_bind_text(stmt_, i, s.constData(), s.size(), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDateTime: {
            // Whole seconds are kept: 14:05:07.250 is bound as 14:05:07.
            const QByteArray s = v.toDateTime().toString(Qt::ISODate).toUtf8();
            rc = sqlite3_bind_text(stmt_, i, s.constData(), s.size(), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray s = v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt_, i, s.constData(), s.size(), SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK)
        db_->fail(rc, sql_);
    return *this;
}

Statement& Statement::bindAll(const QVariantList& values)
{
    // SQLite numbers parameters from 1, so values[0] goes to parameter 1. A list that is too short
    // leaves the later parameters as they were; one that is too long fails with a range error.
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values[i]);
    return *this;
}

void Statement::clearBindings()
{
    // Resetting a statement keeps its bound values; this call is what sets them back to NULL.
    sqlite3_clear_bindings(stmt_);
}

bool Statement::next()
{
    // Both calls stand outside the loop, so a busy retry does not repeat them.
    db_->beforeStep(stmt_);
    if (db_->stepHook_)
        db_->stepHook_(sql_);
    for (;;) {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) {
            gaveRow_ = true;
            return true;
        }
        if (rc == SQLITE_DONE) {
            // Read before fillPendingKeys() and stored after it, so nothing done in there can
            // alter the count that run() returns.
            const int changes = sqlite3_changes(db_->db_);
            db_->fillPendingKeys();
            db_->lastChanges_ = changes;
            return false;
        }
        // After a reset the next step starts again from the first row. That is why retryWhenBusy()
        // is told whether a row was already given: a caller would see it twice.
        sqlite3_reset(stmt_);
        db_->pendingKeys_.clear(); // the failed statement's rows are as they were
        if (!db_->retryWhenBusy(rc, gaveRow_, sql_))
            db_->fail(rc, sql_);
    }
}

int Statement::run()
{
    // Rows are passed over, but the stepping has to reach the end because the change count is
    // stored there. SQLite's count covers INSERT, UPDATE and DELETE; after a SELECT it still tells
    // of an earlier change.
    while (next()) {
    }
    return db_->lastChanges_;
}

void Statement::reset()
{
    sqlite3_reset(stmt_);
    gaveRow_ = false;
}

int Statement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int col) const
{
    return QString::fromUtf8(sqlite3_column_name(stmt_, col));
}

int Statement::column(const QString& name) const
{
    const int n = columnCount();
    // Case is ignored and the first match wins when two columns share a name. Each call scans the
    // names anew, so a long read is better served by looking the index up once.
    for (int i = 0; i < n; ++i)
        if (columnName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Statement::value(int col) const
{
    // The type of the stored value decides, not the column's declaration: a bool bound as true
    // comes back as the integer 1, a date as text.
    switch (sqlite3_column_type(stmt_, col)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt_, col)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, col));
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, col));
        return QVariant(QByteArray(p, sqlite3_column_bytes(stmt_, col)));
    }
    case SQLITE_NULL:
        return QVariant();
    default:
        return QVariant(text(col));
    }
}

QVariant Statement::value(const QString& name) const
{
    const int c = column(name);
    // An unknown name gives the same invalid QVariant as a NULL field, so a misspelt column raises
    // no error.
    return c < 0 ? QVariant() : value(c);
}

QString Statement::text(int col) const
{
    // The text is fetched before its length, since fetching may convert the value to UTF-8 and
    // change the byte count.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(stmt_, col)) : QString();
}

qint64 Statement::integer(int col) const
{
    // NULL reads as 0 here and as 0.0 in real(); isNull() tells the difference.
    return sqlite3_column_int64(stmt_, col);
}

double Statement::real(int col) const
{
    return sqlite3_column_double(stmt_, col);
}

bool Statement::isNull(int col) const
{
    return sqlite3_column_type(stmt_, col) == SQLITE_NULL;
}

} // namespace mb::db
