#include "faults/Faults.h"

#include "commands/SpreeRecords.h"
#include "common/Startup.h"
#include "gardens/GardenAreas.h"
#include "support/FailingWrite.h"
#include "support/ScriptedPrompter.h"

#include <functional>

namespace mb::test {
namespace {

const ProgramInfo kZK629{QStringLiteral("ZK629"), QStringLiteral("Working with Specimens"), 6, 34, false};

// A copy of the demo, opened as a start opens it.
struct Opened {
    TempFolder tmp;
    ScriptedPrompter prompter;
    Session s;
    Opened()
    {
        Demo::made().copyTo(tmp.path());
        StartOptions o;
        o.programFolder = tmp.file("program");
        o.databaseFolder = tmp.file("demo");
        StartResult started;
        if (!startProgram(s, prompter, o, kZK629, started))
            ADD_FAILURE() << prompter.messageTexts().join(" | ").toStdString();
    }
    const db::Database& db() const { return s.data(); }
};

QStringList tablesOf(const db::Database& db)
{
    QStringList out;
    for (const QVariantList& r : db.rows(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = "
                                                        "'table' AND name NOT LIKE 'sqlite%' ORDER BY name")))
        out << r[0].toString();
    return out;
}

// Stops `write` before each SQLite step in turn, as a kill there would,
// until it goes through: after each stop every table is as it was and the
// file is sound. Gives the number of steps the write took.
int stopBeforeEachStep(const db::Database& db, const std::function<void()>& write)
{
    const QStringList tables = tablesOf(db);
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
            EXPECT_NE(tableSnapshot(db, tables), before) << "the write went through";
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

} // namespace

TEST(StopBeforeEachStep, MultiTableWritesAreAllOrNothing)
{
    struct Case {
        const char* what;
        std::function<void(Opened&)> write;
    };
    const Case cases[] = {
        {"adding a venue", [](Opened& o) { commands::addVenue(o.s, QStringLiteral("Riverside Nursery")); }},
        {"deleting the venue with the most sprees",
         [](Opened& o) {
             const qint64 recno =
                 o.db()
                     .scalar("SELECT v.recno FROM sprevens v WHERE v.deleted = 0 ORDER BY (SELECT count(*) "
                             "FROM sprees p WHERE p.spreevno = v.spreevno) DESC, v.recno LIMIT 1")
                     .toLongLong();
             commands::deleteVenue(o.s, recno);
         }},
        {"deleting the spree with the most specimens",
         [](Opened& o) {
             const qint64 recno =
                 o.db()
                     .scalar("SELECT p.recno FROM sprees p WHERE p.deleted = 0 ORDER BY (SELECT count(*) "
                             "FROM specimen s WHERE s.spreeno = p.spreeno) DESC, p.recno LIMIT 1")
                     .toLongLong();
             commands::deleteSpree(o.s, recno);
         }},
        {"adding a garden area",
         [](Opened& o) {
             gardens::addArea(o.s, o.prompter, 20, QStringLiteral("New Bed"), QStringLiteral(""));
         }},
    };
    Opened o;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_GT(stopBeforeEachStep(o.db(), [&] { c.write(o); }), 2);
    }
}

} // namespace mb::test
