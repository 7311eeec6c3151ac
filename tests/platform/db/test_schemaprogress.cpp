/*
 * Checks what a progress reporter hears while opening a database file brings it to a newer layout.
 * Files are made with an old or a current layout, a Recorder is set as the reporter and the file
 * is opened; the calls are written down as text and compared with one complete run of begin, steps
 * and end. An open that finds nothing to change, is read-only or happens on another thread must
 * leave the record blank. When the change fails, a report that had begun still ends, and the file
 * keeps its old layout with no copies beside it.
 */
#include "platform/db/BusyTimeout.h"
#include "platform/db/Database.h"
#include "platform/db/SchemaProgress.h"
#include "support/TempFolder.h"

#include <QDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <thread>

using namespace mb::db;
using mb::test::TempFolder;

namespace {

// kNew adds two fields and two indexes to kOld, so a file made with kOld has work waiting when it
// is opened with kNew.
const char* kOld = "table plants user\n plantno N 8 0\n genus C 10\n";
const char* kNew = "table plants user\n plantno N 8 0\n genus C 10\n height N 6 2\n notes M\n"
                   " index plantno plantno\n index genus upper(genus)\n";

SchemaRegistry layoutOf(const char* text)
{
    SchemaRegistry r;
    r.parse(QString::fromUtf8(text), "test.schema");
    return r;
}

void makeFile(const QString& file, const char* layout)
{
    // reg is declared before db and so outlives it, and both are gone on return, when the test
    // opens the file anew.
    const auto reg = layoutOf(layout);
    auto db = Database::open(file, Location::User, reg, {.create = true});
    db->insert("plants", {{"plantno", 1}, {"genus", "Acer"}});
}

void sqlOf(const QString& file, const char* sql)
{
    sqlite3* h = nullptr;
    sqlite3_open(file.toUtf8().constData(), &h);
    // ASSERT needs a function returning void, and on failure it leaves this helper, not the test
    // that called it.
    ASSERT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    sqlite3_close(h);
}

QStringList copiesBeside(const QString& file)
{
    // Copies lie in the file's own folder under its full name plus a suffix: for u.sqlite the
    // pattern is u.sqlite.before-upgrade-*.
    const QFileInfo fi(file);
    return fi.dir().entryList({fi.fileName() + QStringLiteral(".before-upgrade-*")}, QDir::Files);
}

// What the reporter was told: a step said again while it runs is written once.
struct Recorder : SchemaProgress {
    QString file;
    QStringList said;
    QStringList copiesAtFirstStep;
    int total = 0;
    int last = 0;
    bool inOrder = true; // no count went back or past the total

    void begin(int t) override
    {
        said << QStringLiteral("begin %1").arg(t);
        total = t;
        last = 0;
    }
    void step(int done) override
    {
        // Once false it stays false. The check comes before the return below, so a repeated count
        // is tested as well.
        inOrder = inOrder && done >= last && done <= total;
        // begin sets last to 0, so a step(0) right after it is dropped like a repeat.
        if (done == last)
            return;
        said << QStringLiteral("step %1").arg(done);
        // Looked up in the middle of the work, to show that the copy is there by the time the
        // first step is told.
        if (done == 1)
            copiesAtFirstStep = copiesBeside(file);
        last = done;
    }
    void end() override { said << QStringLiteral("end"); }
};

std::string told(const QStringList& said)
{
    return said.join(QStringLiteral(", ")).toStdString();
}

// begin, every step to the total in turn, end.
std::string wholeWork(int total)
{
    // For a total of 2 this gives "begin 2, step 1, step 2, end", the form told() gives to a
    // Recorder's list.
    QStringList out{QStringLiteral("begin %1").arg(total)};
    for (int i = 1; i <= total; ++i)
        out << QStringLiteral("step %1").arg(i);
    out << QStringLiteral("end");
    return told(out);
}

// Takes the reporter away again when its scope ends, also through an exception or a failed ASSERT,
// so no pointer to a destroyed Recorder is left behind. It has to be declared after the Recorder
// for that.
struct Reporting {
    explicit Reporting(SchemaProgress* p) { setSchemaProgress(p); }
    ~Reporting() { setSchemaProgress(nullptr); }
};

} // namespace

TEST(SchemaProgress, OnlyWorkDoneIsReportedStepByStepToItsTotal)
{
    const auto current = layoutOf(kNew);
    const struct {
        const char* name;
        std::function<void(const QString&)> prepare;
        Database::Options options;
        bool otherThread;
        int minSteps;   // 0: nothing is reported
        bool copyFirst; // the copy before the change is the first step
    } cases[] = {
        {"older layout", [](const QString& f) { makeFile(f, kOld); }, {}, false, 5, true},
        {"up to date", [](const QString& f) { makeFile(f, kNew); }, {}, false, 0, false},
        {"keys another program left stale",
         [](const QString& f) {
             makeFile(f, kNew);
             // The row is changed through SQLite directly, past the Database class, so whatever
             // that class keeps up to date on a write is not.
             sqlOf(f, "UPDATE plants SET genus = 'Betula'");
         },
         {},
         false,
         2,
         false},
        {"older layout opened read-only",
         [](const QString& f) { makeFile(f, kOld); },
         {.readOnly = true},
         false,
         0,
         false},
        {"older layout opened on another thread",
         [](const QString& f) { makeFile(f, kOld); },
         {},
         true,
         0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        const QString file = tmp.file("u.sqlite");
        c.prepare(file);
        Recorder heard;
        heard.file = file;
        // Set from the test's own thread. The case with another thread relies on this: its open
        // runs elsewhere and must not reach heard.
        Reporting reporting(&heard);
        auto open = [&] {
            auto db = Database::open(file, Location::User, current, c.options);
            // Read-only, the file is read through a view that gives the field its default.
            EXPECT_TRUE(db->hasField("plants", "height"));
            // Asking for the schema main looks past the view at the table stored in the file, so a
            // read-only open finds 0 here though hasField above is true.
            EXPECT_EQ(
                db->scalar("SELECT count(*) FROM pragma_table_info('plants', 'main') WHERE name = 'height'")
                    .toInt(),
                c.options.readOnly ? 0 : 1);
            // The layout change's small cache and sort threads are gone: the lists read as before.
            EXPECT_EQ(db->scalar("PRAGMA cache_size").toInt(), -65536);
            EXPECT_EQ(db->scalar("PRAGMA threads").toInt(), 0);
        };
        // Joined at once, so the references the lambda captured stay valid and heard is read after
        // the open is over.
        if (c.otherThread)
            std::thread(open).join();
        else
            open();
        EXPECT_TRUE(heard.inOrder);
        if (c.minSteps == 0) {
            EXPECT_EQ(told(heard.said), "");
            continue;
        }
        ASSERT_FALSE(heard.said.isEmpty());
        // minSteps is a lower bound; the exact total comes from begin, and the record must then
        // run up to it without gaps.
        EXPECT_GE(heard.total, c.minSteps);
        EXPECT_EQ(told(heard.said), wholeWork(heard.total));
        EXPECT_EQ(heard.copiesAtFirstStep.size(), c.copyFirst ? 1 : 0);
    }
}

TEST(SchemaProgress, AChangeThatFailsEndsItsReportAndChangesNothing)
{
    const auto current = layoutOf(kNew);
    const struct {
        const char* name;
        bool otherHolds; // another program holds the file for writing and never lets go in time
        bool copied;     // the copy is made, then the change stops and the copy goes
    } cases[] = {
        {"another program holds the file", true, false},
        {"a step of the change fails", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        const QString file = tmp.file("u.sqlite");
        makeFile(file, kOld);
        sqlite3* other = nullptr;
        sqlite3_open(file.toUtf8().constData(), &other);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write.
        if (c.otherHolds)
            sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // With no waiting time the open gives up on the held lock immediately. The default
        // outlasts this test, so it is set to 5000 again below.
        setDefaultBusyTimeout(0);
        Recorder heard;
        heard.file = file;
        {
            Reporting reporting(&heard);
            // The hook sees the SQL of a step and throws at the first ALTER, when the copy has
            // been made. Where the lock is held, the open fails before that.
            EXPECT_THROW(Database::open(file, Location::User, current,
                                        {.stepHook =
                                             [](const QString& sql) {
                                                 if (sql.startsWith(QLatin1String("ALTER")))
                                                     throw DbError(code::Sql, "stopped");
                                             }}),
                         DbError);
        }
        // The lock goes before the file is opened again to look at it.
        if (c.otherHolds)
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        setDefaultBusyTimeout(5000);

        if (c.copied) {
            EXPECT_GE(heard.total, 2);
            EXPECT_EQ(told(heard.said),
                      QStringLiteral("begin %1, step 1, end").arg(heard.total).toStdString());
        } else {
            EXPECT_EQ(told(heard.said), "") << "the change is worked out under the lock it never had";
        }
        EXPECT_EQ(copiesBeside(file).size(), 0) << "the file is as it was: no copy of it is kept";
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).filter(".mb-"), QStringList());
        // Opened with the old layout, so that hasField answers for the file itself and not for a
        // view that fills in height.
        const auto old = layoutOf(kOld);
        auto db = Database::open(file, Location::User, old, {.readOnly = true});
        EXPECT_FALSE(db->hasField("plants", "height"));
    }
}
