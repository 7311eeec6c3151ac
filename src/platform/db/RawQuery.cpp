/*
 * Prepares, binds and steps one query on the Database's connection, handing each engine error to
 * Database::fail() together with the SQL text.
 */
#include "platform/db/RawQuery.h"

#include "platform/db/Database.h"

namespace mb::db {

RawQuery::RawQuery(const Database& db, const QString& sql) : db_(db), sql_(sql)
{
    const QByteArray utf8 = sql.toUtf8();
    // When prepare fails `st_` stays null, so nothing leaks although the destructor does not run
    // after a throwing constructor.
    if (const int rc = sqlite3_prepare_v2(db.handle(), utf8.constData(), int(utf8.size()), &st_, nullptr);
        rc != SQLITE_OK)
        fail(rc);
}

RawQuery::~RawQuery()
{
    sqlite3_finalize(st_);
}

void RawQuery::fail(int rc) const
{
    db_.fail(rc, sql_);
}

void RawQuery::bindAll(const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        int rc = SQLITE_OK;
        if (v.typeId() == QMetaType::QString) {
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(st_, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        } else {
            // A null variant ends up here and binds as 0, not as NULL.
            rc = sqlite3_bind_int64(st_, i + 1, v.toLongLong());
        }
        if (rc != SQLITE_OK)
            fail(rc);
    }
}

bool RawQuery::next()
{
    db_.beforeStep(st_);
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Resets before throwing, so the failed query does not stay active on the shared connection.
    // Unlike Statement::next(), a busy database is not retried.
    sqlite3_reset(st_);
    fail(rc);
}

} // namespace mb::db
