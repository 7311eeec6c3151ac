#pragma once

#include "platform/db/Database.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace mb::test {

// Makes the `step`th row written (inserted or updated, 1-based) to any of
// `tables` fail, as a full disk would; the triggers go with the object.
class FailingWrite {
public:
    FailingWrite(const db::Database& db, const QStringList& tables, int step) : db_(db), tables_(tables)
    {
        db_.exec("CREATE TEMP TABLE IF NOT EXISTS mb_steps(n INTEGER)");
        db_.exec("DELETE FROM mb_steps");
        db_.exec("INSERT INTO mb_steps VALUES (0)");
        for (const QString& t : tables_)
            for (const char* op : {"INSERT", "UPDATE"})
                db_.exec(
                    QStringLiteral("CREATE TEMP TRIGGER mb_fail_%1_%2 BEFORE %2 ON main.%1 BEGIN "
                                   "UPDATE mb_steps SET n = n + 1; "
                                   "SELECT RAISE(ABORT, 'disk full') WHERE (SELECT n FROM mb_steps) >= %3; "
                                   "END")
                        .arg(t, QLatin1String(op))
                        .arg(step));
    }
    ~FailingWrite()
    {
        for (const QString& t : tables_)
            for (const char* op : {"INSERT", "UPDATE"})
                db_.exec(QStringLiteral("DROP TRIGGER IF EXISTS mb_fail_%1_%2").arg(t, QLatin1String(op)));
    }
    FailingWrite(const FailingWrite&) = delete;
    FailingWrite& operator=(const FailingWrite&) = delete;

private:
    const db::Database& db_;
    QStringList tables_;
};

// Every row of `tables`, removed ones too, for all-or-nothing checks.
inline QString tableSnapshot(const db::Database& db, const QStringList& tables)
{
    QStringList out;
    for (const QString& t : tables) {
        db::Statement st = db.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY recno").arg(t));
        while (st.next()) {
            QStringList row{t};
            for (int c = 0; c < st.columnCount(); ++c)
                row << st.text(c);
            out << row.join('|');
        }
    }
    return out.join('\n');
}

// Runs `action` failing at each row it writes to `failing` in turn until it
// goes through: after each failure every table of `watched` is as it was,
// the database is sound and `unchanged` (the caller's in-memory state) still
// holds. Gives the number of rows the action wrote.
inline int failAtEachStep(const db::Database& db, const QStringList& failing, const QStringList& watched,
                          const std::function<void()>& action, const std::function<void()>& unchanged)
{
    const QString before = tableSnapshot(db, watched);
    for (int step = 1; step < 10000; ++step) {
        bool failed = false;
        {
            FailingWrite fail(db, failing, step);
            try {
                action();
            } catch (const db::DbError& e) {
                failed = true;
                EXPECT_TRUE(e.message().contains("disk full") || QString(e.what()).contains("disk full"))
                    << e.message().toStdString();
            }
        }
        if (!failed)
            return step - 1;
        SCOPED_TRACE(step);
        EXPECT_EQ(tableSnapshot(db, watched), before);
        EXPECT_EQ(db.scalar("PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(db.transactionDepth(), 0);
        unchanged();
    }
    ADD_FAILURE() << "the action never went through";
    return 0;
}

// The same, watching the tables that fail.
inline int failAtEachStep(const db::Database& db, const QStringList& tables,
                          const std::function<void()>& action)
{
    return failAtEachStep(db, tables, tables, action, [] {});
}

} // namespace mb::test
