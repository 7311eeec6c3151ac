#pragma once

#include "support/FailingWrite.h"

#include <QStringList>

#include <functional>

namespace mb::test {

// Every table of the user's file, for a snapshot of all of them.
inline QStringList allTables(const db::Database& db)
{
    QStringList out;
    for (const QVariantList& r : db.rows(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = "
                                                        "'table' AND name NOT LIKE 'sqlite%' ORDER BY name")))
        out << r[0].toString();
    return out;
}

// Stops `write` before each SQLite step in turn (the table layer's step
// hook), as a kill there would, until it goes through: after each stop every
// table is as it was, no transaction is left open and the file is sound.
// Gives the number of steps the write took; the write must change something.
inline int stopAtEachStep(const db::Database& db, const std::function<void()>& write)
{
    const QStringList tables = allTables(db);
    const QString before = tableSnapshot(db, tables);
    for (int stop = 1; stop < 20000; ++stop) {
        int step = 0;
        db.setStepHook([&](const QString&) {
            if (++step == stop)
                throw db::DbError(db::code::Sql, QStringLiteral("stopped"));
        });
        try {
            write();
        } catch (const db::DbError&) {
        }
        db.setStepHook({});
        if (step < stop) {
            EXPECT_NE(tableSnapshot(db, tables), before) << "the write went through without a change";
            return stop - 1;
        }
        SCOPED_TRACE(stop);
        EXPECT_EQ(db.transactionDepth(), 0);
        EXPECT_EQ(db.scalar("PRAGMA integrity_check").toString(), "ok");
        if (tableSnapshot(db, tables) != before) {
            ADD_FAILURE() << "half a change was left when stopped before step " << stop;
            return 0;
        }
    }
    ADD_FAILURE() << "the write never went through";
    return 0;
}

} // namespace mb::test
