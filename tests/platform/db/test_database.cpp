/*
 * Drives Database through real SQLite files in temporary folders: opening and converting layouts,
 * transactions, busy locks, read-only files, attached masters and reads in parts. Most tests build
 * a small registry from kLayout, write rows and open the file again; many change it in between
 * through a bare sqlite3 connection, as another program would, and then compare rows, schema
 * objects or raw bytes. The step hook is the shared lever for failures: it is called before a
 * statement runs, so a test can throw there or let a second connection in at a chosen step.
 */
#include "platform/db/BusyTimeout.h"
#include "platform/db/Database.h"
#include "platform/db/RawQuery.h"
#include "platform/db/TextRules.h"
#include "support/CommitBetweenParts.h"
#include "support/EndedProcess.h"
#include "support/LockedFolder.h"
#include "support/TempFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace mb::db;
using mb::test::CommitBetweenParts;
using mb::test::LockedFolder;
using mb::test::TempFolder;

namespace {

// Fields are given as name, type and size: C 10 takes ten characters, N 6 2 takes 999.99 but not
// 1000, and M takes the 5000 characters of the width test. The index on upper(genus) is kept as a
// column of its own, upper_genus, under the index plants_genus; the other index is plants_plantno.
// recno and deleted are not listed here and are added when the table is made. ssptypes is optional
// and messages belongs to the program file, so a user file can be checked for both.
const char* kLayout = R"(
table plants user
  plantno N 8 0
  genus   C 10
  height  N 6 2
  notes   M
  agm     L
  added   D
  index plantno plantno
  index genus upper(genus)
table ssptypes user optional
  sspcode C 1
table messages program
  code C 30
)";

SchemaRegistry layout(const char* extra = "")
{
    // Parses into a new registry on each call. The raw text ends in a line break, so the extra
    // text starts on a line of its own and can add whole tables, as the gardens tests do.
    SchemaRegistry r;
    r.parse(QString::fromUtf8(kLayout) + QString::fromUtf8(extra), "test.schema");
    return r;
}

QByteArray readAll(const QString& file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The statements `run` starts on the connection, as they were written.
QStringList statementsRan(const Database& db, const std::function<void()>& run)
{
    QStringList ran;
    // With this mask the third callback argument is the statement that starts to run. sqlite3_sql
    // gives its text with the question marks still in place, so a caller that wants to explain it
    // has to bind values again.
    sqlite3_trace_v2(
        db.handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* ctx, void* p, void*) {
            static_cast<QStringList*>(ctx)->append(
                QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(p))));
            return 0;
        },
        &ran);
    run();
    // The callback holds the address of a local list, so tracing is switched off before that list
    // is handed back.
    sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr);
    return ran;
}

} // namespace

TEST(Database, NewDatabaseHasEveryTableOfItsLocationWithIndexes)
{
    TempFolder tmp;
    const auto reg = layout();
    auto db = Database::open(tmp.file("user.sqlite"), Location::User, reg, {.create = true});
    EXPECT_TRUE(db->isNew());
    EXPECT_TRUE(db->tableExists("plants"));
    EXPECT_TRUE(db->tableExists("ssptypes")); // optional tables are made in a new database
    EXPECT_FALSE(db->tableExists("messages"));
    EXPECT_TRUE(db->hasIndex("plants", "genus"));
    EXPECT_TRUE(db->hasField("plants", "recno"));
    EXPECT_TRUE(db->hasField("plants", "deleted"));
}

TEST(Database, MissingFolderFileAndForeignFilesAreRefusedWithoutWriting)
{
    TempFolder tmp;
    const auto reg = layout();
    // A missing folder, a missing file and a file that is not SQLite are told apart by their
    // messages. Each is opened without the create option, and the bytes are compared afterwards,
    // so a refusal may not leave a changed file behind.
    const struct {
        QString file;
        const char* expect;
    } cases[] = {
        {tmp.file("nofolder/user.sqlite"), "does not exist"},
        {tmp.file("user.sqlite"), "There is no Marrowby database"},
        {tmp.write("junk.sqlite", QByteArray(4096, 'z')), "damaged or is not a Marrowby database"},
    };
    for (const auto& c : cases) {
        const QByteArray before = readAll(c.file);
        try {
            Database::open(c.file, Location::User, reg, {});
            ADD_FAILURE() << "opened " << c.file.toStdString();
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(c.expect)) << e.message().toStdString();
        }
        EXPECT_EQ(readAll(c.file), before);
    }

    // Another program's SQLite file is not ours: left exactly as it was.
    const QString other = tmp.file("other.sqlite");
    sqlite3* h = nullptr;
    // A sound SQLite file made without the program: it has a table but was given no
    // application_id, and must be refused without a byte changed.
    sqlite3_open(other.toUtf8().constData(), &h);
    sqlite3_exec(h, "CREATE TABLE t(x); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr);
    sqlite3_close(h);
    const QByteArray before = readAll(other);
    EXPECT_THROW(Database::open(other, Location::User, reg, {}), DbError);
    EXPECT_EQ(readAll(other), before);
}

TEST(Database, OlderLayoutGrowsKeepsItsRowsAndIsCopiedFirst)
{
    TempFolder tmp;
    const QString file = tmp.file("user.sqlite");
    SchemaRegistry old;
    old.parse("table plants user\n plantno N 8 0\n genus C 10\n", "old.schema");
    {
        auto db = Database::open(file, Location::User, old, {.create = true});
        db->insert("plants", {{"plantno", 1}, {"genus", "Acer"}});
    }
    const auto reg = layout();
    auto db = Database::open(file, Location::User, reg, {});
    EXPECT_FALSE(db->isNew());
    EXPECT_TRUE(db->hasField("plants", "height"));
    EXPECT_TRUE(db->hasIndex("plants", "genus"));
    EXPECT_FALSE(db->tableExists("ssptypes")) << "an older generation opens without its optional tables";
    EXPECT_EQ(db->scalar("SELECT genus FROM plants WHERE plantno = 1").toString(), "Acer");
    EXPECT_EQ(db->scalar("SELECT height FROM plants").toDouble(), 0.0);
    ASSERT_FALSE(db->backupFile().isEmpty());
    // Opened with the old registry and read-only, since an ordinary open with today's registry
    // would bring the copy itself up to date and hide what it held.
    auto copy = Database::open(db->backupFile(), Location::User, old, {.readOnly = true});
    EXPECT_FALSE(copy->hasField("plants", "height"));
    EXPECT_EQ(copy->scalar("SELECT count(*) FROM plants").toInt(), 1);

    // A current layout is not copied again.
    db.reset();
    auto again = Database::open(file, Location::User, reg, {});
    EXPECT_TRUE(again->backupFile().isEmpty());
}

namespace {

// The copies taken beside `file` before its layout changed, by name.
QStringList copiesBeside(const QString& file)
{
    const QFileInfo fi(file);
    return fi.dir().entryList({fi.fileName() + QStringLiteral(".before-upgrade-*")}, QDir::Files, QDir::Name);
}

struct NoBusyWait {
    // The second open runs inside the step hook of the first, on the same thread. A lock held by
    // the first cannot be released until the second returns, so waiting would just use up the time
    // limit; with 0 it fails busy at once. The destructor puts 5000 back for the tests that
    // follow.
    NoBusyWait() { setDefaultBusyTimeout(0); }
    ~NoBusyWait() { setDefaultBusyTimeout(5000); }
};

} // namespace

// Both programs may open one file of an older layout at once. The other
// program's whole open runs at each step of this one's in turn, as two
// processes may interleave; where this one holds the write lock, the other
// waits (here: fails busy and opens again after). Either way the layout
// changes once, copied first to a name no file had, and no file is removed.
TEST(Database, TwoProgramsOpeningOneOlderLayoutChangeItOnce)
{
    SchemaRegistry old;
    old.parse("table plants user\n plantno N 8 0\n genus C 10\n", "old.schema");
    const auto reg = layout("table gardens user\n gardenno N 4 0\n");
    NoBusyWait noWait;
    int at = 1;
    // Each round puts the other open at one later step of this one. The rounds end when this open
    // finishes in fewer steps than at, so the last round is a plain open with no other program,
    // checked by the same lines.
    for (;; ++at) {
        SCOPED_TRACE(at);
        TempFolder tmp;
        const QString file = tmp.file("u.sqlite");
        Database::open(file, Location::User, old, {.create = true})->insert("plants", {{"plantno", 1}});
        // Copies left by other opens, named for this second and the next few.
        const QDateTime now = QDateTime::currentDateTime();
        QStringList planted;
        // A copy is named after the second it is taken in. Files under the names of the second
        // before, this one and the next three take those names away, so the copy must find a free
        // one and leave the others as they are.
        for (int s = -1; s <= 3; ++s)
            planted << QFileInfo(tmp.write(QStringLiteral("u.sqlite.before-upgrade-") +
                                               now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss")),
                                           "another copy"))
                           .fileName();

        std::unique_ptr<Database> other;
        bool otherWaited = false;
        QString otherFailed;
        int step = 0;
        std::unique_ptr<Database> db;
        try {
            // Counts the steps and runs the other open whole just before step number at. A failure
            // of the other is noted and not rethrown, because an exception out of the hook would
            // stop this open too.
            db = Database::open(file, Location::User, reg, {.stepHook = [&](const QString&) {
                                    if (++step != at)
                                        return;
                                    try {
                                        other = Database::open(file, Location::User, reg, {});
                                    } catch (const DbError& e) {
                                        otherWaited = e.code() == code::Busy;
                                        otherFailed = e.message();
                                    }
                                }});
        } catch (const DbError& e) {
            FAIL() << e.message().toStdString();
        }
        // The hook holds references to locals of this round, so it is taken off before the
        // connection is used further. step then tells whether the other open was reached.
        db->setStepHook({});
        const bool interleaved = step >= at;
        // A busy open is repeated now that this one has finished, as a user would try again.
        // Failures of another kind left a message, which must be empty here.
        if (otherWaited)
            other = Database::open(file, Location::User, reg, {});
        else
            EXPECT_EQ(otherFailed.toStdString(), "");
        ASSERT_EQ(bool(other), interleaved);

        EXPECT_TRUE(db->hasField("plants", "height"));
        EXPECT_TRUE(db->tableExists("gardens"));
        EXPECT_EQ(db->scalar("SELECT count(*) FROM plants").toInt(), 1);
        EXPECT_EQ(db->scalar("PRAGMA integrity_check").toString(), "ok");
        QStringList copies = copiesBeside(file);
        for (const QString& p : std::as_const(planted)) {
            EXPECT_TRUE(copies.removeOne(p)) << p.toStdString() << " was removed";
            EXPECT_EQ(readAll(tmp.file(p)).toStdString(), "another copy");
        }
        ASSERT_EQ(copies.size(), 1) << copies.join(", ").toStdString();
        // Both connections are asked for their backup file; the one that found the layout already
        // changed has none. The single name left must be the one copy on disk.
        QStringList taken;
        for (const Database* d : {db.get(), other.get()})
            if (d && !d->backupFile().isEmpty())
                taken << QFileInfo(d->backupFile()).fileName();
        EXPECT_EQ(taken, copies) << "one of the two changed the layout";
        auto copy = Database::open(tmp.file(copies.first()), Location::User, old, {.readOnly = true});
        EXPECT_FALSE(copy->hasField("plants", "height"));
        EXPECT_EQ(copy->scalar("SELECT count(*) FROM plants").toInt(), 1);
        if (!interleaved)
            break;
    }
    EXPECT_GT(at, 10) << "the other open ran at every step of this one";
}

TEST(Database, RecordNumbersAreNeverReusedAndKeysCountDeletedRows)
{
    TempFolder tmp;
    const auto reg = layout();
    auto db = Database::open(tmp.file("u.sqlite"), Location::User, reg, {.create = true});
    Transaction tx(*db);
    // Plants 1 and 2. With plant 2 deleted the next key is still 3, because deleted rows count by
    // default; passing false leaves them out and gives 2.
    const qint64 a = db->insert("plants", {{"plantno", db->nextKey("plants", "plantno")}});
    const qint64 b = db->insert("plants", {{"plantno", db->nextKey("plants", "plantno")}});
    db->markDeleted("plants", b);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM plants WHERE deleted = 0").toInt(), 1);
    EXPECT_EQ(db->nextKey("plants", "plantno"), 3) << "a freed code is never handed out again";
    EXPECT_EQ(db->nextKey("plants", "plantno", false), 2);
    EXPECT_EQ(db->liveRows("plants"), 1);
    db->recall("plants", b);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM plants WHERE deleted = 0").toInt(), 2);
    EXPECT_EQ(db->liveRows("plants"), 2);
    db->markDeleted("plants", b);
    // pack removes the deleted row for good. The row added next must get a record number above b
    // all the same, which a plain SQLite row number would not promise once the highest row is
    // gone.
    EXPECT_EQ(db->pack("plants"), 1);
    const qint64 c = db->insert("plants", {{"plantno", 9}});
    tx.commit();
    EXPECT_GT(c, b);
    EXPECT_EQ(db->scalar("SELECT recno FROM plants WHERE plantno = 1").toLongLong(), a);
}

TEST(Database, WritesTrimTextAndEnforceWidths)
{
    TempFolder tmp;
    const auto reg = layout();
    auto db = Database::open(tmp.file("u.sqlite"), Location::User, reg, {.create = true});
    // Values are brought into stored form on the way in: trailing blanks cut, 12.345 rounded to
    // two decimals as 12.35, true as 1, a date as year-month-day text.
    const qint64 r = db->insert(
        "plants", {{"genus", "Acer   "}, {"height", 12.345}, {"agm", true}, {"added", QDate(2024, 5, 1)}});
    EXPECT_EQ(db->scalar("SELECT genus FROM plants WHERE recno = ?", {r}).toString(), "Acer");
    EXPECT_DOUBLE_EQ(db->scalar("SELECT height FROM plants WHERE recno = ?", {r}).toDouble(), 12.35);
    EXPECT_EQ(db->scalar("SELECT agm FROM plants WHERE recno = ?", {r}).toInt(), 1);
    EXPECT_EQ(db->scalar("SELECT added FROM plants WHERE recno = ?", {r}).toString(), "2024-05-01");

    // Values on both sides of the limits: eight digits fit plantno and nine do not, ten characters
    // fit genus and eleven do not. Blanks at the end are trimmed before the width is measured. The
    // same row is updated throughout.
    const struct {
        const char* field;
        QVariant value;
        bool fits;
    } cases[] = {
        {"genus", "Abcdefghij", true},
        {"genus", "Abcdefghijk", false},
        {"genus", "Abcdefghij     ", true}, // padding blanks do not count
        {"height", 999.99, true},
        {"height", 1000.0, false},
        {"height", -999.99, true},
        {"plantno", 99999999, true},
        {"plantno", 100000000, false},
        {"plantno", "abc", false},
        {"notes", QString(5000, 'n'), true},
    };
    for (const auto& c : cases) {
        bool ok = true;
        try {
            db->update("plants", r, {{c.field, c.value}});
        } catch (const DbError& e) {
            ok = false;
            EXPECT_FALSE(e.message().isEmpty());
        }
        EXPECT_EQ(ok, c.fits) << c.field << " = " << c.value.toString().toStdString();
    }
    EXPECT_THROW(db->insert("plants", {{"nosuchfield", 1}}), DbError);
}

TEST(Database, TransactionsAreAllOrNothing)
{
    TempFolder tmp;
    const auto reg = layout();
    auto db = Database::open(tmp.file("u.sqlite"), Location::User, reg, {.create = true});
    // The inner commit is not final: its row 2 goes with the outer transaction when the overlong
    // genus throws and tx is destroyed without a commit. The depth must be back at 0 so that later
    // work does not count as nested.
    try {
        Transaction tx(*db);
        db->insert("plants", {{"plantno", 1}});
        {
            Transaction inner(*db);
            db->insert("plants", {{"plantno", 2}});
            inner.commit();
        }
        db->insert("plants", {{"genus", "far too long a genus"}}); // throws
        tx.commit();
    } catch (const DbError&) {
    }
    EXPECT_EQ(db->scalar("SELECT count(*) FROM plants").toInt(), 0);
    EXPECT_EQ(db->transactionDepth(), 0);

    {
        Transaction tx(*db);
        db->insert("plants", {{"plantno", 1}});
        {
            Transaction inner(*db);
            db->insert("plants", {{"plantno", 2}});
        } // inner rolled back alone
        tx.commit();
    }
    EXPECT_EQ(db->scalar("SELECT group_concat(plantno) FROM plants").toString(), "1");

    // Rolled back before its end: nothing of it stays, and going out of scope does no more.
    {
        Transaction tx(*db);
        db->insert("plants", {{"plantno", 4}});
        // rollback ends the transaction at once, so plant 5 is written outside it and stands by
        // itself. The destructor of tx must then leave plant 5 alone, which gives 1,5.
        tx.rollback();
        EXPECT_EQ(db->transactionDepth(), 0);
        db->insert("plants", {{"plantno", 5}});
    }
    EXPECT_EQ(db->scalar("SELECT group_concat(plantno) FROM plants").toString(), "1,5");
}

TEST(Database, ReadOnlyDatabaseRefusesEveryWriteAndKeepsItsRows)
{
    TempFolder tmp;
    const auto reg = layout();
    const QString file = tmp.file("u.sqlite");
    {
        auto db = Database::open(file, Location::User, reg, {.create = true});
        db->insert("plants", {{"plantno", 1}, {"genus", "Acer"}});
    }
    auto db = Database::open(file, Location::User, reg, {.readOnly = true});
    EXPECT_TRUE(db->isReadOnly());
    auto refused = [&](auto&& write) {
        try {
            write();
            return false;
        } catch (const DbError& e) {
            return e.code() == code::ReadOnly && e.message() == "This database is READ ONLY";
        }
    };
    EXPECT_TRUE(refused([&] { db->insert("plants", {{"plantno", 2}}); }));
    EXPECT_TRUE(refused([&] { db->update("plants", 1, {{"genus", "Betula"}}); }));
    EXPECT_TRUE(refused([&] { db->markDeleted("plants", 1); }));
    EXPECT_TRUE(refused([&] { db->exec("UPDATE plants SET genus = 'x'"); }));
    EXPECT_TRUE(refused([&] { db->exec("DELETE FROM plants"); }));
    EXPECT_TRUE(refused([&] { Transaction tx(*db); }));
    EXPECT_EQ(db->scalar("SELECT genus FROM plants").toString(), "Acer");
}

TEST(Database, UnwritableFolderOpensReadOnly)
{
    TempFolder tmp;
    const auto reg = layout();
    const QString folder = tmp.mkdir("cd");
    {
        auto db = Database::open(folder + "/u.sqlite", Location::User, reg, {.create = true});
        db->insert("plants", {{"plantno", 1}});
        // Folds the log into the main file and empties it, so the two side files can be removed
        // and the main file holds everything by itself. Without them the later byte comparison
        // covers the whole database.
        db->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    QFile::remove(folder + "/u.sqlite-wal");
    QFile::remove(folder + "/u.sqlite-shm");
    const QByteArray before = readAll(folder + "/u.sqlite");
    mb::test::LockedFolder lock(folder);
    if (!lock.locked())
        GTEST_SKIP() << "this file system cannot make a folder unwritable";
    // No read-only option is given: the open has to find out that the folder takes no writes and
    // fall back by itself.
    auto db = Database::open(folder + "/u.sqlite", Location::User, reg, {});
    EXPECT_TRUE(db->isReadOnly());
    EXPECT_EQ(db->scalar("SELECT count(*) FROM plants").toInt(), 1);
    EXPECT_THROW(db->insert("plants", {{"plantno", 2}}), DbError);
    db.reset();
    EXPECT_EQ(readAll(folder + "/u.sqlite"), before);
}

TEST(Database, ReadOnlyOlderLayoutStillAnswersReadsOfMissingTables)
{
    TempFolder tmp;
    const QString file = tmp.file("u.sqlite");
    SchemaRegistry old;
    old.parse("table plants user\n plantno N 8 0\n", "old.schema");
    Database::open(file, Location::User, old, {.create = true});
    // Today's layout adds gardens, which a read-only open cannot create in the file. Queries on it
    // are still answered as an empty table, so callers need no special case, while tableExists
    // goes by what the file really holds.
    const auto reg = layout("table gardens user\n plantno N 8 0\n");
    auto db = Database::open(file, Location::User, reg, {.readOnly = true});
    EXPECT_EQ(db->scalar("SELECT count(*) FROM gardens").toInt(), 0);
    EXPECT_FALSE(db->tableExists("gardens"));
}

TEST(Database, MasterIsAttachedReadOnly)
{
    TempFolder tmp;
    const auto reg = layout();
    {
        auto master = Database::open(tmp.file("m.sqlite"), Location::User, reg, {.create = true});
        master->insert("plants", {{"plantno", 7}, {"genus", "Quercus"}});
    }
    auto db = Database::open(tmp.file("u.sqlite"), Location::User, reg, {.create = true});
    // Attaching is for reading unless the third argument is false, as the upkeep tests pass it.
    // Rows are reached under the master prefix; a name without it means the file itself.
    db->attach("master", tmp.file("m.sqlite"));
    EXPECT_EQ(db->scalar("SELECT genus FROM master.plants").toString(), "Quercus");
    EXPECT_THROW(db->exec("DELETE FROM master.plants"), DbError);
    db->detach("master");
    // By itself SQLite may make a new empty file on attaching a missing one; here that has to
    // fail.
    EXPECT_THROW(db->attach("master", tmp.file("none.sqlite")), DbError);
}

// The live rows are counted as every list counts them (deleted = 0), also
// after another program deleted one, and without reading the table: an
// existing file gets the index of deleted rows when it is opened.
TEST(Database, LiveRowsAreCountedThroughTheIndexOfDeletedRows)
{
    TempFolder tmp;
    const auto reg = layout();
    const QString file = tmp.file("u.sqlite");
    {
        auto db = Database::open(file, Location::User, reg, {.create = true});
        for (int i = 1; i <= 5; ++i)
            db->insert("plants", {{"plantno", i}});
        // Row 2 is deleted through the program and, further down, plant 3 through a bare
        // connection, so 1, 4 and 5 stay live and the count must be 3. The index is dropped so
        // that the next open has to build it again.
        db->markDeleted("plants", 2);
        db->exec("DROP INDEX plants_deletedrows");
    }
    {
        sqlite3* h = nullptr;
        sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(h, "UPDATE plants SET deleted = 1 WHERE plantno = 3", nullptr, nullptr, nullptr);
        sqlite3_close(h);
    }
    auto db = Database::open(file, Location::User, reg, {});
    // A tag that holds `deleted` among others, which SQLite would scan instead.
    db->exec("CREATE INDEX plants_wide ON plants (genus, deleted)");
    EXPECT_EQ(db->liveRows("plants"),
              db->scalar("SELECT count(*) FROM plants WHERE deleted = 0").toLongLong());
    // The count is judged by the statements really run. The one that looks for deleted IS NOT 0
    // finds the deleted rows, and its plan must use the index made for them even though
    // plants_wide could answer as well.
    const QStringList ran = statementsRan(*db, [&] { EXPECT_EQ(db->liveRows("plants"), 3); });
    const auto counting = std::find_if(ran.cbegin(), ran.cend(),
                                       [](const QString& sql) { return sql.contains("deleted IS NOT 0"); });
    ASSERT_NE(counting, ran.cend()) << ran.join('\n').toStdString();
    const auto plan = db->rows("EXPLAIN QUERY PLAN " + *counting);
    EXPECT_TRUE(plan.last().last().toString().contains("plants_deletedrows"))
        << plan.last().last().toString().toStdString();
    const auto live = db->rows("EXPLAIN QUERY PLAN SELECT plantno FROM plants WHERE deleted = 0");
    EXPECT_FALSE(live.last().last().toString().contains("deletedrows")) << "live reads never take it";
}

// The live rows of one key are counted as the lists count them, whoever
// deleted a row, along the key's index and the index of deleted rows: no
// table row is read.
TEST(Database, LiveRowsOfAKeyAreCountedAlongItsIndex)
{
    TempFolder tmp;
    const auto reg = layout();
    const QString file = tmp.file("u.sqlite");
    auto db = Database::open(file, Location::User, reg, {.create = true});
    // Record numbers run from 1 to 7 in this order. After the raw update rows 3, 4 and 7 are live:
    // plant 1 has two, plant 2 has one, plants 3 and 9 have none, and plant 1 with genus Acer has
    // one. An empty map counts the three live rows of the table.
    const struct {
        int plantno;
        const char* genus;
        bool deleted;
    } rows[] = {{1, "Acer", false}, {1, "Acer", true}, {1, "Rosa", false}, {2, "Acer", false},
                {2, "Acer", true},  {3, "Rosa", true}, {1, "Acer", false}};
    for (const auto& r : rows) {
        const qint64 recno = db->insert("plants", {{"plantno", r.plantno}, {"genus", r.genus}});
        if (r.deleted)
            db->markDeleted("plants", recno);
    }
    db->exec("UPDATE plants SET deleted = 1 WHERE recno = 1"); // as another program deletes
    db->exec("CREATE INDEX plants_wide ON plants (genus, deleted)");
    const struct {
        QVariantMap equal;
        const char* where;
    } cases[] = {{{{"plantno", 1}}, "plantno = 1"},
                 {{{"plantno", 2}}, "plantno = 2"},
                 {{{"plantno", 3}}, "plantno = 3"},
                 {{{"plantno", 9}}, "plantno = 9"},
                 {{{"plantno", 1}, {"genus", "Acer"}}, "plantno = 1 AND genus = 'Acer'"},
                 {{}, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(db->liveRows("plants", c.equal),
                  db->scalar(QStringLiteral("SELECT count(*) FROM plants WHERE deleted = 0 AND %1")
                                 .arg(QLatin1String(c.where)))
                      .toLongLong());
    }

    // Looks at the schema are dropped from the list, leaving a single counting statement. It has
    // two placeholders, so the key value is bound twice when its plan is asked for.
    QStringList ran = statementsRan(*db, [&] { db->liveRows("plants", {{"plantno", 1}}); });
    ran.removeIf([](const QString& sql) { return sql.contains("sqlite_master"); });
    ASSERT_EQ(ran.size(), 1) << ran.join('\n').toStdString();
    QStringList plan;
    for (const QVariantList& row : db->rows("EXPLAIN QUERY PLAN " + ran[0], {1, 1}))
        plan << row.last().toString();
    const QString all = plan.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains("COVERING INDEX plants_plantno")) << all.toStdString();
    EXPECT_TRUE(all.contains("plants_deletedrows")) << all.toStdString();
}

TEST(Database, CaseFoldedIndexServesPrefixScans)
{
    TempFolder tmp;
    const auto reg = layout();
    auto db = Database::open(tmp.file("u.sqlite"), Location::User, reg, {.create = true});
    // A character past U+FFFF right after the prefix is still inside its range.
    for (const char* g : {"acer", "Acer", "Äbies", "Betula", "ACTINIDIA", "Ac\U0001F335"})
        db->insert("plants", {{"genus", QString::fromUtf8(g)}});
    // The key is folded to capitals, so the range starts at AC and stops short of the upper bound.
    // It takes in acer, Acer, ACTINIDIA and the name with the character past U+FFFF, four in all;
    // the word with the umlaut sorts outside and is found by its own range.
    const QString lo = mb::text::foldKey("ac");
    const QString sql = "SELECT count(*) FROM plants WHERE upper_genus >= ? AND upper_genus < ?";
    EXPECT_EQ(db->scalar(sql, {lo, mb::text::prefixUpperBound(lo)}).toInt(), 4);
    EXPECT_EQ(
        db->scalar(sql, {QString::fromUtf8("Ä"), mb::text::prefixUpperBound(QString::fromUtf8("Ä"))}).toInt(),
        1);
    const auto plan = db->rows("EXPLAIN QUERY PLAN " + sql, {lo, lo});
    EXPECT_TRUE(plan.last().last().toString().contains("plants_genus"))
        << plan.last().last().toString().toStdString();
}

namespace {

// A second program's connection to the same file, holding its write lock.
class OtherWriter {
public:
    explicit OtherWriter(const QString& file)
    {
        sqlite3_open_v2(file.toUtf8().constData(), &h_, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~OtherWriter() { sqlite3_close(h_); }
    // BEGIN IMMEDIATE takes the write lock at once without changing a row, and the COMMIT in
    // release gives it back with nothing written.
    void lock() { sqlite3_exec(h_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); }
    void release() { sqlite3_exec(h_, "COMMIT", nullptr, nullptr, nullptr); }

private:
    sqlite3* h_ = nullptr;
};

} // namespace

TEST(Database, ABusyDatabaseAsksWhetherToTryAgain)
{
    TempFolder tmp;
    const auto reg = layout();
    auto db = Database::open(tmp.file("u.sqlite"), Location::User, reg, {.create = true});
    db->insert("plants", {{"plantno", 1}});
    db->setBusyTimeout(0); // the other program never lets go in time
    OtherWriter other(db->file());
    other.lock();
    EXPECT_EQ(db->scalar("SELECT count(*) FROM plants").toInt(), 1) << "reading is never held up";

    auto busyOf = [](const std::function<void()>& write) -> std::optional<DbError> {
        try {
            write();
        } catch (const DbError& e) {
            return e;
        }
        return std::nullopt;
    };
    // Three ways to a write: the typed insert, raw SQL, and a transaction, where the lock is
    // already wanted at its start. They must behave alike towards a held lock.
    const std::function<void()> writes[] = {
        [&] {
            db->insert("plants", {{"plantno", 2}});
        },
        [&] { db->exec("UPDATE plants SET genus = 'Acer'"); },
        [&] {
            Transaction tx(*db);
            db->insert("plants", {{"plantno", 3}});
            tx.commit();
        },
    };
    for (const auto& write : writes) {
        // No one to ask: the write fails as busy.
        db->setBusyPrompt({});
        std::optional<DbError> e = busyOf(write);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->code(), code::Busy);
        EXPECT_TRUE(e->message().startsWith(kBusyMessage)) << e->message().toStdString();
        EXPECT_FALSE(e->answered());

        // Retry while the other still holds it, then Cancel: asked twice, nothing written.
        int asked = 0;
        // True means try again. The first call counts to 1 and gives true, the second counts to 2
        // and gives false, so the prompt comes twice and the write then fails with answered set,
        // which tells the caller that the user has already been asked.
        db->setBusyPrompt([&](const Database& d) {
            EXPECT_EQ(&d, db.get());
            return ++asked < 2;
        });
        e = busyOf(write);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->code(), code::Busy);
        EXPECT_TRUE(e->answered());
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(db->transactionDepth(), 0);
        EXPECT_EQ(db->scalar("SELECT count(*) || genus FROM plants").toString(), "1");
    }

    // Retry once the other has let go: the write goes through whole.
    int asked = 0;
    // The prompt itself lets the lock go before answering true. From then on the transaction holds
    // the write lock, so neither its two inserts nor its commit asks again.
    db->setBusyPrompt([&](const Database&) {
        ++asked;
        other.release();
        return true;
    });
    {
        Transaction tx(*db);
        db->insert("plants", {{"plantno", 2}});
        db->insert("plants", {{"plantno", 3}});
        tx.commit();
    }
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(db->scalar("SELECT group_concat(plantno) FROM plants").toString(), "1,2,3");
}

TEST(Database, EveryStepPassesTheHookAndAStopThereUndoesTheWholeChange)
{
    TempFolder tmp;
    const auto reg = layout();
    auto db = Database::open(tmp.file("u.sqlite"), Location::User, reg, {.create = true});
    auto write = [&] {
        Transaction tx(*db);
        db->insert("plants", {{"plantno", 1}});
        db->insert("plants", {{"plantno", 2}});
        tx.commit();
    };
    QStringList steps;
    db->setStepHook([&](const QString& sql) { steps << sql.section(' ', 0, 1); });
    write();
    db->setStepHook({});
    EXPECT_EQ(steps, (QStringList{"BEGIN IMMEDIATE", "INSERT INTO", "INSERT INTO", "COMMIT"}));
    db->exec("DELETE FROM plants");

    // The stops run from the start of the transaction to the COMMIT, four in all. The hook throws
    // before its statement runs, so a stop at the COMMIT must undo both inserts as well. The table
    // was emptied above, which makes 0 the count before each try.
    for (int stop = 1; stop <= steps.size(); ++stop) {
        int step = 0;
        db->setStepHook([&](const QString&) {
            if (++step == stop)
                throw DbError(code::Sql, "stopped");
        });
        EXPECT_THROW(write(), DbError) << stop;
        db->setStepHook({});
        EXPECT_EQ(db->transactionDepth(), 0);
        EXPECT_EQ(db->scalar("SELECT count(*) FROM plants").toInt(), 0) << stop;
        EXPECT_EQ(db->scalar("PRAGMA integrity_check").toString(), "ok");
    }
}

TEST(Database, CommitsWaitForTheDiskAndNetworkSharesKeepTheRollbackJournal)
{
    TempFolder tmp;
    const auto reg = layout();
    const QString local = tmp.mkdir("local");
    const QString share = tmp.mkdir("share");
    // A fake mount table: the share folder is mounted from a server.
    const QString root = tmp.mkdir("root");
    // In the form of the kernel's mount list: the root on ext4 and the share folder on cifs.
    // systemRoot makes the open read this file in place of the real one. The canonical path is
    // used because the temporary folder may itself be reached through a link.
    tmp.write("root/proc/self/mountinfo", QStringLiteral("22 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
                                                         "40 22 0:50 / %1 rw - cifs //nas/garden rw\n")
                                              .arg(QFileInfo(share).canonicalFilePath())
                                              .toUtf8());
    // SQLite's write-ahead log needs memory shared between its users, which a network file system
    // cannot give, so the share must stay on the rollback journal and its delete mode.
    const struct {
        QString folder;
        bool wal;
        const char* mode;
    } cases[] = {{local, true, "wal"}, {share, false, "delete"}};
    for (const auto& c : cases) {
        const QString file = c.folder + "/u.sqlite";
        {
            auto db = Database::open(file, Location::User, reg, {.create = true, .systemRoot = root});
            EXPECT_EQ(db->usesWal(), c.wal);
            EXPECT_EQ(db->scalar("PRAGMA journal_mode").toString(), c.mode);
            EXPECT_EQ(db->scalar("PRAGMA synchronous").toInt(), 2) << "FULL";
            db->insert("plants", {{"plantno", 1}});
            EXPECT_EQ(QFileInfo::exists(file + "-wal"), c.wal);
        }
        EXPECT_FALSE(QFileInfo::exists(file + "-journal"));
    }
    // A file that came to the share in WAL mode leaves it when it is opened there.
    QFile::copy(local + "/u.sqlite", share + "/moved.sqlite");
    // The WAL mode is recorded in the file and came along with the copy, so this open has to
    // switch it; the row must survive the change.
    auto db = Database::open(share + "/moved.sqlite", Location::User, reg, {.systemRoot = root});
    EXPECT_FALSE(db->usesWal());
    EXPECT_EQ(db->scalar("PRAGMA journal_mode").toString(), "delete");
    EXPECT_EQ(db->scalar("SELECT count(*) FROM plants").toInt(), 1);
}

TEST(Database, ADamagedPageNamesTheFileAndHowToCheckIt)
{
    TempFolder tmp;
    const auto reg = layout();
    const QString file = tmp.file("u.sqlite");
    qint64 root = 0;
    int pageSize = 0;
    {
        auto db = Database::open(file, Location::User, reg, {.create = true});
        Transaction tx(*db);
        for (int i = 0; i < 2000; ++i)
            db->insert("plants", {{"plantno", i}, {"genus", "Acer"}});
        tx.commit();
        // The pages must lie in the main file before it is damaged by hand: a page still in the
        // log would be read from there and hide the damage.
        db->exec("PRAGMA wal_checkpoint(TRUNCATE)");
        root = db->scalar("SELECT rootpage FROM sqlite_master WHERE name = 'plants'").toLongLong();
        pageSize = db->scalar("PRAGMA page_size").toInt();
    }
    // The table's root page is overwritten: the file opens, its rows cannot be read.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // SQLite numbers pages from 1, so page n begins n minus 1 page sizes into the file.
    f.seek((root - 1) * pageSize);
    f.write(QByteArray(pageSize, '\x5a'));
    f.close();
    auto db = Database::open(file, Location::User, reg, {});
    try {
        // height is in no index, so the sum has to read the table's own pages and meets the
        // overwritten one.
        db->scalar("SELECT sum(height) FROM plants");
        ADD_FAILURE() << "read a damaged table";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), code::NotATable);
        EXPECT_TRUE(e.message().contains(file)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("PRAGMA integrity_check")) << e.message().toStdString();
    }
}

namespace {

// A connection of SQLite's own, as the stock shell or a browser makes one: no
// function of ours is registered on it.
class StockTool {
public:
    explicit StockTool(const QString& file) { sqlite3_open(file.toUtf8().constData(), &h_); }
    ~StockTool() { sqlite3_close(h_); }
    // Every row of the first column, joined by "|"; the error text when it fails.
    QString run(const char* sql)
    {
        // Errors come back as text and not as exceptions. A statement without rows gives the empty
        // string when it succeeds, so comparing with an empty string checks that an update or a
        // CREATE went through; a failure in the middle adds its text after the rows.
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h_, sql, -1, &st, nullptr) != SQLITE_OK)
            return QString::fromUtf8(sqlite3_errmsg(h_));
        QStringList out;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        if (rc != SQLITE_DONE)
            out << QString::fromUtf8(sqlite3_errmsg(h_));
        sqlite3_finalize(st);
        return out.join('|');
    }
    // As an earlier version of ours: knows a function of the program's by name.
    void knowOurFunction()
    {
        // Gives its argument back unchanged. That is enough for SQLite to accept statements that
        // name mupper; the keys made through it are not folded.
        sqlite3_create_function_v2(
            h_, "mupper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
            [](sqlite3_context* c, int, sqlite3_value** v) { sqlite3_result_value(c, v[0]); }, nullptr,
            nullptr, nullptr);
    }
    // A script of several statements; the error text when one fails.
    QString script(const char* sql)
    {
        char* err = nullptr;
        // The error text is copied into out before sqlite3_free releases SQLite's own buffer; when
        // there was no error err is null, which sqlite3_free accepts.
        const QString out =
            sqlite3_exec(h_, sql, nullptr, nullptr, &err) == SQLITE_OK ? QString() : QString::fromUtf8(err);
        sqlite3_free(err);
        return out;
    }

private:
    sqlite3* h_ = nullptr;
};

} // namespace

TEST(Database, KeysFollowEveryWriteOfThisConnection)
{
    TempFolder tmp;
    const auto reg = layout();
    auto db = Database::open(tmp.file("u.sqlite"), Location::User, reg, {.create = true});
    // The inner query fixes the order by record number, which group_concat by itself does not
    // promise. group_concat leaves out NULL, so a missing key would shorten the list.
    auto keys = [&] {
        return db
            ->scalar("SELECT group_concat(upper_genus, ',') FROM (SELECT upper_genus "
                     "FROM plants ORDER BY recno)")
            .toString();
    };
    db->insert("plants", {{"plantno", 1}, {"genus", QString::fromUtf8("äbies")}});
    db->insert("plants", {{"plantno", 2}});
    // A plant without a genus has an empty key and not a NULL one, hence the comma with nothing
    // after it.
    EXPECT_EQ(keys(), QString::fromUtf8("ÄBIES,"));
    db->exec("INSERT INTO plants (plantno, genus) VALUES (3, 'acer  ')"); // raw, with trailing blanks
    db->update("plants", 2, {{"genus", "betula"}});
    EXPECT_EQ(keys(), QString::fromUtf8("ÄBIES,BETULA,ACER"));
    {
        Transaction tx(*db);
        // The 2 counts the rows of the update itself and not the filling of their keys. Blanks
        // inside the value stay: acer with two blanks and an x gives ACER, two blanks, X.
        EXPECT_EQ(db->exec("UPDATE plants SET genus = genus || 'x' WHERE plantno >= 2"), 2);
        // Read back inside the same transaction, as a look-up before a write does.
        EXPECT_EQ(db->scalar("SELECT count(*) FROM plants WHERE upper_genus = 'BETULAX'").toInt(), 1);
        tx.commit();
    }
    EXPECT_EQ(keys(), QString::fromUtf8("ÄBIES,BETULAX,ACER  X"));
    {
        Transaction tx(*db);
        db->exec("UPDATE plants SET genus = 'Quercus' WHERE plantno = 1");
    } // rolled back with its key
    EXPECT_EQ(keys(), QString::fromUtf8("ÄBIES,BETULAX,ACER  X"));
    EXPECT_EQ(db->scalar("SELECT count(*) FROM plants WHERE upper_genus IS NULL").toInt(), 0);

    // A write of many rows has their keys filled in one statement; a change
    // of letter case alone keeps them.
    QStringList steps;
    // Two steps are expected, the update and one statement filling the keys of both rows. SQLite's
    // own upper changes ASCII letters only, so the umlaut of plant 1 stays small in genus while
    // the key, folded by the program, has the capital.
    db->setStepHook([&](const QString& sql) { steps << sql; });
    EXPECT_EQ(db->exec("UPDATE plants SET genus = upper(genus) WHERE plantno <> 2"), 2);
    db->setStepHook({});
    EXPECT_EQ(steps.size(), 2) << steps.join('\n').toStdString();
    EXPECT_EQ(keys(), QString::fromUtf8("ÄBIES,BETULAX,ACER  X"));
    EXPECT_EQ(db->scalar("SELECT group_concat(genus, ',') FROM plants").toString(),
              QString::fromUtf8("äBIES,betulax,ACER  X"));
}

TEST(Database, SqlitesOwnToolsCheckAndWriteTheFileAndStaleKeysAreFilledOnOpen)
{
    TempFolder tmp;
    const QString file = tmp.file("marrowby.sqlite");
    {
        // Every table of the system, with a few rows.
        auto db = Database::open(file, Location::User, {.create = true});
        db->insert("plants", {{"plantno", 1}, {"genus", "Acer"}, {"cultivar", "Bloodgood"}});
        db->insert("gendata", {{"genuscd", 1}, {"genus", "Acer"}});
    }
    {
        StockTool shell(file);
        EXPECT_EQ(shell.run("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(shell.run("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%mupper%'"), "0");
        // Another program edits a name and adds a row: the keys it cannot make are marked stale.
        EXPECT_EQ(shell.run("UPDATE plants SET genus = 'Betula' WHERE plantno = 1"), "");
        EXPECT_EQ(shell.run("INSERT INTO plants (plantno, genus) VALUES (2, 'ilex')"), "");
        // The two are the genus key of plant 1, set to NULL when its name changed, and that of the
        // new row. The cultivar was not touched, so its key stands: keys are marked stale field by
        // field.
        EXPECT_EQ(shell.run("SELECT count(*) FROM plants WHERE upper_genus IS NULL"), "2");
        EXPECT_EQ(shell.run("SELECT upper_cultivar FROM plants WHERE plantno = 1"), "BLOODGOOD");
        EXPECT_EQ(shell.run("PRAGMA integrity_check"), "ok");
    }
    auto db = Database::open(file, Location::User, {});
    // Opening for writing fills the NULL keys again, without a copy, since a copy is taken when
    // the layout changes.
    EXPECT_EQ(db->scalar("SELECT group_concat(upper_genus) FROM plants").toString(), "BETULA,ILEX");
    EXPECT_TRUE(db->backupFile().isEmpty()) << "filling keys changes no layout";
    db.reset();
    // The stock shell, where it is installed, says the same.
    QProcess shell;
    // waitForFinished gives false when the program could not be started, which is how a missing
    // shell ends in a skip. The database was closed first, so the shell reads a file this test no
    // longer holds open.
    shell.start(QStringLiteral("sqlite3"), {file, QStringLiteral("PRAGMA integrity_check")});
    if (!shell.waitForFinished())
        GTEST_SKIP() << "the sqlite3 shell is not installed";
    EXPECT_EQ(shell.readAllStandardOutput().trimmed(), "ok") << shell.readAllStandardError().toStdString();
}

namespace {

// A file as the earliest version of ours made it: an index over a function, no key column.
void makeEarliestLayout(const QString& file)
{
    sqlite3* h = nullptr;
    sqlite3_open(file.toUtf8().constData(), &h);
    // mupper must be registered before the schema is made, because the index calls it for each row
    // inserted. This one returns the text unchanged, so the folded keys found after the conversion
    // must come from the program.
    sqlite3_create_function_v2(
        h, "mupper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
        [](sqlite3_context* c, int, sqlite3_value** v) {
            sqlite3_result_text(c, reinterpret_cast<const char*>(sqlite3_value_text(v[0])), -1,
                                SQLITE_TRANSIENT);
        },
        nullptr, nullptr, nullptr);
    // application_id is SQLite's place for marking whose file it is, and it is set so that the
    // open takes this one as the program's. recno and deleted are there, but no upper_genus
    // column.
    sqlite3_exec(h,
                 "PRAGMA application_id = 1297241922;"
                 "CREATE TABLE plants (recno INTEGER PRIMARY KEY AUTOINCREMENT, deleted INTEGER NOT NULL "
                 "DEFAULT 0, plantno INTEGER DEFAULT 0, genus TEXT DEFAULT '', height REAL DEFAULT 0, notes "
                 "TEXT DEFAULT '', agm INTEGER DEFAULT 0, added TEXT DEFAULT '');"
                 "CREATE INDEX plants_plantno ON plants (plantno);"
                 "CREATE INDEX plants_genus ON plants (mupper(genus));"
                 "INSERT INTO plants (plantno, genus) VALUES (1, 'ägle'), (2, 'Acer');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(h);
}

} // namespace

TEST(Database, AFileKeyedByAFunctionOfOursIsConvertedWithACopyFirst)
{
    TempFolder tmp;
    const QString file = tmp.file("u.sqlite");
    makeEarliestLayout(file);
    EXPECT_NE(StockTool(file).run("PRAGMA integrity_check"), "ok") << "the old file needs our function";
    const auto reg = layout();
    {
        // An ordinary open converts the file: upper_genus becomes a column of its own filled with
        // folded keys, plants_genus is built over it, and mupper is gone from the schema, which
        // lets SQLite's own tools check the file afterwards.
        auto db = Database::open(file, Location::User, reg, {});
        ASSERT_FALSE(db->backupFile().isEmpty());
        EXPECT_EQ(
            db->scalar("SELECT group_concat(k) FROM (SELECT upper_genus AS k FROM plants ORDER BY recno)")
                .toString(),
            QString::fromUtf8("ÄGLE,ACER"));
        const auto plan = db->rows("EXPLAIN QUERY PLAN SELECT recno FROM plants WHERE upper_genus >= 'A'");
        EXPECT_TRUE(plan.last().last().toString().contains("plants_genus"));
        EXPECT_TRUE(QFileInfo::exists(db->backupFile()));
    }
    EXPECT_EQ(StockTool(file).run("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(StockTool(file).run("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%mupper%'"), "0");

    // Such a file read-only, and as a master.
    makeEarliestLayout(tmp.file("old.sqlite"));
    makeEarliestLayout(tmp.file("m.sqlite"));
    // Read-only, the file cannot be given the column, yet a query by upper_genus must be answered
    // as if it had been converted.
    auto old = Database::open(tmp.file("old.sqlite"), Location::User, reg, {.readOnly = true});
    EXPECT_EQ(old->scalar("SELECT upper_genus FROM plants WHERE plantno = 2").toString(), "ACER");
    auto mine = Database::open(tmp.file("mine.sqlite"), Location::User, reg, {.create = true});
    mine->attach("master", tmp.file("m.sqlite"));
    EXPECT_EQ(mine->scalar("SELECT upper_genus FROM master.plants WHERE plantno = 2").toString(), "ACER");
    EXPECT_EQ(mine->scalar("SELECT count(*) FROM plants").toInt(), 0) << "the file itself reads on";
}

namespace {

// The indexes, triggers and views of a file, each as "type name", in name order.
QStringList objectsOf(StockTool& tool)
{
    // An empty result has to give an empty list and not one empty name, hence SkipEmptyParts. The
    // query names no order, so the list is sorted here and two files can be compared directly.
    QStringList out =
        tool.run("SELECT type || ' ' || name FROM sqlite_master WHERE type IN ('index', 'trigger', 'view')")
            .split('|', Qt::SkipEmptyParts);
    out.sort();
    return out;
}

// What another hand may put in a file, and what becomes of it.
struct Planted {
    const char* name;
    const char* sql;
    bool told; // named to the user; else rebuilt or kept without a word
    // told and kept are separate questions: a changed index of the program's own is rebuilt
    // silently, and an index on a table the layout does not know stays without a word.
    bool kept;
};
// The order matters: the scripts run from top to bottom, so zz_v stands before the triggers made
// on it. Most of the triggers delete from gardens, which makes the number of gardens the sign that
// one of them ran. Two entries take over names of the program's own, plants_keys_genus and
// plants_plantno, with another body behind them, so a matching name must not be enough for an
// object to stay.
const Planted kPlanted[] = {
    {"zz_wipe", "CREATE TRIGGER zz_wipe AFTER UPDATE ON plants BEGIN DELETE FROM gardens; END", true, false},
    {"plants_keys_genus",
     "DROP TRIGGER plants_keys_genus; CREATE TRIGGER plants_keys_genus AFTER UPDATE OF genus ON plants "
     "BEGIN DELETE FROM gardens; END",
     true, false},
    {"zz_older", "CREATE TRIGGER zz_older AFTER DELETE ON catplts BEGIN DELETE FROM gardens; END", true,
     false},
    {"zz_view", "CREATE VIEW zz_view AS SELECT * FROM plants", true, false},
    // A view's triggers go with it: each is removed before it, named as it goes.
    {"zz_v", "CREATE VIEW zz_v AS SELECT 1 AS a", true, false},
    {"zz_t_insert", "CREATE TRIGGER zz_t_insert INSTEAD OF INSERT ON zz_v BEGIN DELETE FROM gardens; END",
     true, false},
    {"zz_t_update", "CREATE TRIGGER zz_t_update INSTEAD OF UPDATE ON zz_v BEGIN DELETE FROM gardens; END",
     true, false},
    {"zz_t_delete", "CREATE TRIGGER zz_t_delete INSTEAD OF DELETE ON zz_v BEGIN SELECT 1; END", true, false},
    {"zz_index", "CREATE UNIQUE INDEX zz_index ON plants (genus)", true, false},
    {"zz_calls", "CREATE INDEX zz_calls ON catplts (mupper(item))", true, false},
    {"plants_plantno", "DROP INDEX plants_plantno; CREATE INDEX plants_plantno ON plants (genus)", false,
     false},
    {"catplts_item", "CREATE INDEX catplts_item ON catplts (item)", false, true},
};

const SchemaRegistry& withGardens()
{
    static const SchemaRegistry reg = layout("table gardens user\n gardenno N 4 0\n");
    return reg;
}

// A file of three gardens, a plant whose key another program left stale
// (its filling fires every trigger on plants), an older table the program
// writes, and every planted object; gives the objects the program would
// leave in it.
QString fileWithPlantedObjects(const TempFolder& tmp, QStringList& left)
{
    const QString file = tmp.file("u.sqlite");
    {
        auto db = Database::open(file, Location::User, withGardens(), {.create = true});
        for (int i = 1; i <= 3; ++i)
            db->insert("gardens", {{"gardenno", i}});
        db->insert("plants", {{"plantno", 1}, {"genus", "Acer"}});
        db->exec("CREATE TABLE catplts (plantno INTEGER, item TEXT)");
        db->exec("INSERT INTO catplts VALUES (1, 'a')");
    }
    StockTool tool(file);
    // Taken before anything is planted, this list is what the program's own layout needs. The
    // genus is updated before the triggers exist, so none of them fires during set-up and the
    // stale key is left for the next open. The function is registered because zz_calls can be
    // created only where mupper is known.
    left = objectsOf(tool);
    tool.knowOurFunction();
    EXPECT_EQ(tool.run("UPDATE plants SET genus = 'Betula'"), "");
    for (const auto& p : kPlanted) {
        EXPECT_EQ(tool.script(p.sql), "") << p.name;
        if (p.kept)
            left << objectsOf(tool).filter(QRegularExpression(QStringLiteral(" %1$").arg(p.name)));
    }
    left.sort();
    return file;
}

} // namespace

// A file from another hand may hold triggers that would run as the program
// writes (the keys left stale are filled at the open): the file's objects
// become the program's own, after the copy, and the user is told.
TEST(Database, ObjectsOfAnotherHandAreRemovedAfterTheCopyAndNothingOfThemRuns)
{
    TempFolder tmp;
    const auto& reg = withGardens();
    QStringList expected;
    const QString file = fileWithPlantedObjects(tmp, expected);

    auto db = Database::open(file, Location::User, reg, {});
    // zz_wipe fires on an update of plants and would have emptied gardens while the stale key was
    // being filled, so 3 shows that it was removed before the filling.
    EXPECT_EQ(db->scalar("SELECT count(*) FROM gardens").toInt(), 3);
    EXPECT_EQ(db->scalar("SELECT upper_genus FROM plants").toString(), "BETULA");
    ASSERT_FALSE(db->backupFile().isEmpty()) << "removing them changes the layout";
    {
        StockTool tool(file);
        EXPECT_EQ(objectsOf(tool).join(", ").toStdString(), expected.join(", ").toStdString());
        EXPECT_EQ(tool.run("SELECT sql FROM sqlite_master WHERE name = 'plants_plantno'"),
                  "CREATE INDEX \"plants_plantno\" ON \"plants\" (\"plantno\")");
    }
    {
        StockTool copy(db->backupFile());
        QStringList before;
        for (const QString& o : objectsOf(copy))
            before << o.section(' ', 1);
        for (const auto& p : kPlanted)
            EXPECT_TRUE(before.contains(p.name)) << p.name << " is kept in the copy";
    }
    for (const auto& p : kPlanted)
        EXPECT_EQ(db->notice().contains(QStringLiteral("\"%1\"").arg(p.name)), p.told)
            << p.name << ": " << db->notice().toStdString();
    EXPECT_TRUE(db->notice().contains(db->backupFile())) << db->notice().toStdString();

    // The program's own writes set off nothing of them.
    db->update("plants", 1, {{"genus", "Ilex"}});
    db->exec("DELETE FROM catplts");
    EXPECT_EQ(db->scalar("SELECT count(*) FROM gardens").toInt(), 3);

    // A master opened for its upkeep is made the program's own the same way.
    {
        StockTool tool(file);
        EXPECT_EQ(tool.run("CREATE TRIGGER zz_wipe AFTER UPDATE ON plants BEGIN DELETE FROM gardens; END"),
                  "");
    }
    db.reset();
    auto mine = Database::open(tmp.file("mine.sqlite"), Location::User, reg, {.create = true});
    // false opens the master for writing, and with that its foreign objects go before the update
    // below can fire them.
    mine->attach("master", file, false);
    mine->exec("UPDATE master.plants SET genus = 'Rosa'");
    EXPECT_EQ(mine->scalar("SELECT count(*) FROM master.gardens").toInt(), 3);
    EXPECT_EQ(mine->scalar("SELECT count(*) FROM master.sqlite_master WHERE name = 'zz_wipe'").toInt(), 0);
}

// The open's change of such a file, stopped before each of its steps in turn
// as a kill there would stop it: the file is as it was, whole, until the
// change goes through.
TEST(Database, TheRemovalStoppedAtEachStepLeavesTheFileAsItWas)
{
    TempFolder tmp;
    QStringList left;
    const QString file = fileWithPlantedObjects(tmp, left);
    // Four readings stand for the whole state: soundness, the gardens a trigger would have
    // deleted, the keys still stale, and the list of objects. Joined into one text, a difference
    // shows in a single comparison.
    auto state = [&] {
        StockTool tool(file);
        return QStringList{tool.run("PRAGMA integrity_check"), tool.run("SELECT count(*) FROM gardens"),
                           tool.run("SELECT count(*) FROM plants WHERE upper_genus IS NULL"),
                           objectsOf(tool).join(", ")}
            .join('\n')
            .toStdString();
    };
    const std::string before = state();
    int stop = 1;
    QString copy;
    for (;; ++stop) {
        int step = 0;
        std::unique_ptr<Database> db;
        try {
            // The hook throws before step number stop, so the steps ahead of it have run when the
            // open fails. The loop goes on until an open has fewer steps than that and succeeds;
            // that last run leaves the one copy checked at the end.
            db = Database::open(file, Location::User, withGardens(), {.stepHook = [&](const QString&) {
                                    if (++step == stop)
                                        throw DbError(code::Sql, "stopped");
                                }});
        } catch (const DbError& e) {
            ASSERT_EQ(e.message(), "stopped");
        }
        if (db) {
            copy = QFileInfo(db->backupFile()).fileName();
            break;
        }
        ASSERT_EQ(state(), before) << "stopped before step " << stop;
        ASSERT_EQ(copiesBeside(file), QStringList()) << "a change that did not go through leaves no copy";
    }
    EXPECT_GT(stop, int(std::size(kPlanted))) << "every removal is a step";
    EXPECT_EQ(copiesBeside(file), QStringList{copy});
    StockTool tool(file);
    EXPECT_EQ(tool.run("SELECT count(*) FROM gardens"), "3");
    EXPECT_EQ(objectsOf(tool), left);
}

// Nothing stored in a file calls a function of the program's: where nothing is
// removed (a file opened read-only), such a view cannot be read.
TEST(Database, AStoredViewCannotCallAFunctionOfOurs)
{
    TempFolder tmp;
    const auto reg = layout();
    const QString file = tmp.file("u.sqlite");
    Database::open(file, Location::User, reg, {.create = true})->insert("plants", {{"genus", "acer"}});
    {
        StockTool tool(file);
        // SQLite takes the view without knowing mupper, since a function in a view is looked up
        // when the view is read.
        EXPECT_EQ(tool.run("CREATE VIEW zz_calls AS SELECT mupper(genus) FROM plants"), "");
        EXPECT_EQ(tool.run("UPDATE plants SET genus = 'betula'"), ""); // its key left stale
    }
    auto db = Database::open(file, Location::User, reg, {.readOnly = true});
    // The program's own functions are barred from use by stored objects, so reading the view
    // fails. The stale key is still made afresh for the program's own query on plants.
    EXPECT_THROW(db->scalar("SELECT * FROM zz_calls"), DbError);
    EXPECT_EQ(db->scalar("SELECT upper_genus FROM plants").toString(), "BETULA") << "ours still make keys";
}

// A file whose layout no version of the program made, though it is marked
// as ours, is refused in words of its own, whether opened, opened read-only
// or attached, and nothing is written to it.
TEST(Database, AFileOfALayoutNotOursIsRefusedSayingWhyAndKeptAsItWas)
{
    const auto& reg = withGardens();
    // Each script changes a finished file, so the program's mark is in place and the refusal must
    // come from the layout itself. SQLite keeps tables, views and indexes under one set of names,
    // which is why an object of another kind can sit where a table is expected.
    const struct {
        const char* name;
        const char* sql;
        const char* what;
    } cases[] = {
        {"a view named like a table",
         "DROP TABLE gardens; CREATE VIEW gardens AS SELECT recno, deleted, plantno AS gardenno FROM plants",
         "\"gardens\" is a view, where Marrowby keeps a table of that name"},
        {"an index named like a table", "DROP TABLE gardens; CREATE INDEX gardens ON plants (plantno)",
         "\"gardens\" is an index, where Marrowby keeps a table of that name"},
        {"a table named like an index", "DROP INDEX plants_genus; CREATE TABLE plants_genus (x)",
         "\"plants_genus\" is a table, where Marrowby keeps an index of that name"},
        {"a computed field of ours",
         "DROP TABLE gardens; CREATE TABLE gardens (recno INTEGER PRIMARY KEY AUTOINCREMENT, deleted INTEGER "
         "NOT NULL DEFAULT 0, gardenno INTEGER GENERATED ALWAYS AS (recno * 10))",
         "the field \"gardenno\" of \"gardens\" is worked out by a formula stored in the file"},
        {"a computed field added",
         "ALTER TABLE plants ADD COLUMN colour TEXT GENERATED ALWAYS AS (upper(genus)) VIRTUAL",
         "the field \"colour\" of \"plants\" is worked out"},
        {"a virtual table", "DROP TABLE gardens; CREATE VIRTUAL TABLE gardens USING fts5(gardenno)",
         "\"gardens\" is a virtual table"},
        {"a table without record numbers", "DROP TABLE gardens; CREATE TABLE gardens (gardenno INTEGER)",
         "the table \"gardens\" has no field \"recno\""},
    };
    const struct {
        const char* name;
        std::function<void(const TempFolder&, const QString&)> use;
    } uses[] = {
        {"opened", [&](const TempFolder&, const QString& f) { Database::open(f, Location::User, reg, {}); }},
        {"opened read-only",
         [&](const TempFolder&, const QString& f) {
             Database::open(f, Location::User, reg, {.readOnly = true});
         }},
        {"attached for reading",
         [&](const TempFolder& tmp, const QString& f) {
             auto mine = Database::open(tmp.file("mine.sqlite"), Location::User, reg, {.create = true});
             mine->attach("master", f);
         }},
        {"attached for its upkeep",
         [&](const TempFolder& tmp, const QString& f) {
             auto mine = Database::open(tmp.file("mine.sqlite"), Location::User, reg, {.create = true});
             mine->attach("master", f, false);
         }},
    };
    for (const auto& c : cases) {
        for (const auto& u : uses) {
            SCOPED_TRACE(std::string(c.name) + ", " + u.name);
            TempFolder tmp;
            // The file has a folder of its own, apart from mine.sqlite, so that the list of files
            // in it shows a copy or a side file left by the refused open.
            const QString folder = tmp.mkdir("data");
            const QString file = folder + "/u.sqlite";
            {
                auto db = Database::open(file, Location::User, reg, {.create = true});
                db->insert("plants", {{"plantno", 1}, {"genus", "Acer"}});
                db->insert("gardens", {{"gardenno", 1}});
            }
            ASSERT_EQ(StockTool(file).script(c.sql), "");
            const QByteArray before = readAll(file);
            const QStringList beside = QDir(folder).entryList(QDir::Files);
            try {
                u.use(tmp, file);
                ADD_FAILURE() << "not refused";
            } catch (const DbError& e) {
                EXPECT_EQ(e.code(), code::NotATable);
                EXPECT_TRUE(e.message().startsWith("The layout of the database " +
                                                   QDir::toNativeSeparators(file) +
                                                   " is not one Marrowby made: "))
                    << e.message().toStdString();
                EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.what))) << e.message().toStdString();
            }
            EXPECT_EQ(readAll(file), before);
            EXPECT_EQ(QDir(folder).entryList(QDir::Files), beside);
        }
    }
}

TEST(Database, ReadOnlyFilesWithoutKeyColumnsAreReadWithTheirKeys)
{
    TempFolder tmp;
    SchemaRegistry old;
    old.parse("table plants user\n plantno N 8 0\n genus C 10\n", "old.schema");
    for (const char* f : {"u.sqlite", "m.sqlite"}) {
        auto db = Database::open(tmp.file(f), Location::User, old, {.create = true});
        db->insert("plants", {{"plantno", 1}, {"genus", QString::fromUtf8("äbies")}});
    }
    const auto reg = layout();
    // The file has no upper_genus column. The key is worked out for the query, with äbies giving
    // ÄBIES, and the look at the table in main shows that the file was not given the newer
    // columns.
    auto db = Database::open(tmp.file("u.sqlite"), Location::User, reg, {.readOnly = true});
    EXPECT_EQ(db->scalar("SELECT upper_genus FROM plants").toString(), QString::fromUtf8("ÄBIES"));
    EXPECT_EQ(
        db->scalar("SELECT count(*) FROM pragma_table_info('plants', 'main') WHERE name = 'height'").toInt(),
        0)
        << "nothing was written";
}

// A read-only file that lacks fields of today's layout reads as the same
// file brought up to date would: each missing field gives its default, each
// missing key is made, and nothing is written.
TEST(Database, ReadOnlyOlderLayoutReadsMissingFieldsAsTheConvertedFileWould)
{
    const auto reg = layout();
    // Each file is made by an older layout, except the last, which has today's layout and lacks
    // just fresh keys. The then statement is run by a bare connection after the program closed the
    // file, so it leaves NULL keys. The second layout has no genus at all, hence the look at the
    // registry before the row is filled in.
    const struct {
        const char* name;
        const char* layout;
        const char* then; // what another program did to the file after
    } cases[] = {
        {"fields and keys missing", "table plants user\n plantno N 8 0\n genus C 10\n", ""},
        {"a keyed field missing", "table plants user\n plantno N 8 0\n height N 6 2\n", ""},
        {"fields missing, keys left stale",
         "table plants user\n plantno N 8 0\n genus C 10\n index genus upper(genus)\n",
         "UPDATE plants SET genus = 'Betula' WHERE plantno = 1"},
        {"only keys left stale", kLayout, "UPDATE plants SET genus = 'ilex' WHERE plantno = 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        const QString file = tmp.file("u.sqlite");
        {
            SchemaRegistry old;
            old.parse(QString::fromUtf8(c.layout), "old.schema");
            auto db = Database::open(file, Location::User, old, {.create = true});
            for (int no : {1, 2}) {
                QVariantMap row{{"plantno", no}};
                if (old.table("plants")->field("genus"))
                    row["genus"] = no == 1 ? QString::fromUtf8("äbies") : QString("Acer");
                db->insert("plants", row);
            }
            db->markDeleted("plants", 2);
        }
        if (*c.then) {
            EXPECT_EQ(StockTool(file).run(c.then), "");
        }
        // The same bytes are opened twice: this copy for writing, which brings it up to date, and
        // the original read-only. The converted file is the measure for the other, so no expected
        // values are written out.
        ASSERT_TRUE(QFile::copy(file, tmp.file("converted.sqlite")));
        const QByteArray before = readAll(file);

        // Every column of today's layout, as the file brought up to date holds it.
        auto rowsOf = [&](const Database& db) {
            QStringList columns{"recno", "deleted", "upper_genus"};
            for (const auto& f : reg.table("plants")->fields)
                columns << f.name;
            // quote keeps NULL, an empty text and 0 apart, which plain text would blur. The alias
            // p makes the fields be read through a renamed table, as joined queries do.
            QStringList quotedColumns;
            for (const QString& col : columns)
                quotedColumns << QStringLiteral("quote(p.%1)").arg(col);
            QStringList out;
            for (const auto& row : db.rows(QStringLiteral("SELECT %1 FROM plants p ORDER BY p.recno")
                                               .arg(quotedColumns.join(", "))))
                for (int i = 0; i < row.size(); ++i)
                    out << columns[i] + "=" + row[i].toString();
            return out.join(' ').toStdString();
        };
        auto converted = Database::open(tmp.file("converted.sqlite"), Location::User, reg, {});
        ASSERT_TRUE(converted->hasField("plants", "height"));
        {
            auto db = Database::open(file, Location::User, reg, {.readOnly = true});
            EXPECT_EQ(rowsOf(*db), rowsOf(*converted));
            EXPECT_EQ(
                db->scalar("SELECT count(*) FROM plants WHERE upper_genus >= 'B' AND height = 0").toInt(),
                converted->scalar("SELECT count(*) FROM plants WHERE upper_genus >= 'B' AND height = 0")
                    .toInt());
            EXPECT_EQ(db->liveRows("plants"), converted->liveRows("plants"));
            EXPECT_EQ(db->liveRows("plants", {{"plantno", 2}}),
                      converted->liveRows("plants", {{"plantno", 2}}));
        }
        EXPECT_EQ(readAll(file), before);
    }
}

// A master attached for reading is read in the layout of today, whatever
// layout its file has, and its file stays byte for byte: an older one is read
// through a private copy brought up to date.
TEST(Database, AMasterAttachedForReadingIsNeverWritten)
{
    const auto reg = layout();
    // Gives a maker for a file of the given layout with the same two plants makeEarliestLayout
    // writes. The closure keeps the bare pointer, so the text must outlive it; the literals and
    // kLayout passed here last for the whole run.
    auto made = [](const char* text) {
        return [text](const QString& file) {
            SchemaRegistry old;
            old.parse(QString::fromUtf8(text), "old.schema");
            auto db = Database::open(file, Location::User, old, {.create = true});
            db->insert("plants", {{"plantno", 1}, {"genus", QString::fromUtf8("ägle")}});
            db->insert("plants", {{"plantno", 2}, {"genus", "Acer"}});
        };
    };
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
        // False when the file already has today's layout: it is then attached directly and no
        // private copy is made.
        bool copied = true;
    } cases[] = {
        {"without key columns", made("table plants user\n plantno N 8 0\n genus C 10\n")},
        {"keyed by a function of ours", makeEarliestLayout},
        {"without some fields",
         made("table plants user\n plantno N 8 0\n genus C 10\n index genus upper(genus)\n")},
        {"of today's layout", made(kLayout), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        const QString folder = tmp.mkdir("master");
        const QString file = folder + "/m.sqlite";
        c.make(file);
        const QByteArray before = readAll(file);
        const QStringList beside = QDir(folder).entryList(QDir::Files);
        // The private copy a killed run left behind.
        const QString temp = tmp.mkdir("temp");
        const QByteArray wasTemp = qgetenv("TMPDIR");
        // Private copies are made under the temporary folder, which Qt takes from TMPDIR; pointing
        // it at a folder of the test's own lets the copies be counted. The old value is put back
        // at the end of the round.
        qputenv("TMPDIR", temp.toUtf8());
        // The number in the name is that of a process that has ended, which is how a leftover is
        // told from the copy of a program still running. It is cleared away when a new copy is
        // made, so in the case without a copy it stays.
        const QString killed = QStringLiteral("marrowby-master-%1-AbC123").arg(mb::test::endedProcess());
        tmp.write("temp/" + killed + "/m.sqlite", "a copy");
        {
            auto mine = Database::open(tmp.file("mine.sqlite"), Location::User, reg, {.create = true});
            mine->attach("master", file);
            const QStringList copies = QDir(temp).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            if (c.copied) {
                ASSERT_EQ(copies.size(), 1) << "the killed run's copy went as this one was made";
                EXPECT_TRUE(copies[0].startsWith(QStringLiteral("marrowby-master-%1-").arg(::getpid())));
            } else {
                EXPECT_EQ(copies, QStringList{killed});
            }
            EXPECT_EQ(mine->rows("SELECT upper_genus, height, notes FROM master.plants ORDER BY plantno"),
                      (QVector<QVariantList>{{QString::fromUtf8("ÄGLE"), 0.0, ""}, {"ACER", 0.0, ""}}));
            const auto plan =
                mine->rows("EXPLAIN QUERY PLAN SELECT recno FROM master.plants WHERE upper_genus >= 'A'");
            EXPECT_TRUE(plan.last().last().toString().contains("plants_genus"));
            EXPECT_THROW(mine->exec("UPDATE master.plants SET genus = 'x'"), DbError);
            EXPECT_EQ(mine->scalar("SELECT count(*) FROM plants").toInt(), 0) << "the file itself reads on";
            EXPECT_EQ(readAll(file), before);
            mine->detach("master");
            mine->attach("master", file);
            EXPECT_EQ(mine->scalar("SELECT count(*) FROM master.plants").toInt(), 2);
        }
        EXPECT_EQ(readAll(file), before);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), beside);
        // With the connection closed its private copy is gone too. Where none was made, the
        // leftover of the ended process is still the one folder there.
        EXPECT_EQ(QDir(temp).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  c.copied ? QStringList() : QStringList{killed});
        qputenv("TMPDIR", wasTemp);
    }
}

namespace {

// A folder as a writer killed before its log was folded in leaves it: the
// file with one row, its log with `logged` more committed rows, and the
// log's index file when `withIndex`. The writer's own folder is `live`.
void leaveLog(const TempFolder& tmp, const QString& folder, int logged, bool withIndex)
{
    const auto reg = layout();
    auto db = Database::open(tmp.file("live/u.sqlite"), Location::User, reg, {.create = true});
    db->insert("plants", {{"plantno", 1}, {"genus", "Acer"}});
    // Puts the first row into the main file. The rows after it stay in the log, so the main file
    // alone gives one row, and file and log together give 1 plus logged.
    db->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    for (int i = 0; i < logged; ++i)
        db->insert("plants", {{"plantno", 2 + i}, {"genus", QString::fromUtf8("ägle")}});
    QStringList files{"u.sqlite", "u.sqlite-wal"};
    if (withIndex)
        files << "u.sqlite-shm";
    // Copied while db is still open: closing the last connection would fold the log into the file
    // and delete it.
    for (const QString& f : files)
        ASSERT_TRUE(QFile::copy(tmp.file("live/") + f, folder + "/" + f)) << f.toStdString();
}

} // namespace

TEST(Database, ALogLeftOnReadOnlyMediaIsRead)
{
    for (const bool withIndex : {true, false}) {
        SCOPED_TRACE(withIndex ? "with the log's index" : "with the log alone");
        TempFolder tmp;
        tmp.mkdir("live");
        const QString cd = tmp.mkdir("cd");
        leaveLog(tmp, cd, 114, withIndex);
        QMap<QString, QByteArray> before;
        for (const QString& f : QDir(cd).entryList(QDir::Files))
            before.insert(f, readAll(cd + "/" + f));
        // The folder's lock is added last, which is why the check looks at the back of the list.
        // The locks are declared after tmp and so are released before the temporary folder is
        // removed.
        std::vector<std::unique_ptr<LockedFolder>> locks;
        for (const QString& f : before.keys())
            locks.push_back(std::make_unique<LockedFolder>(cd + "/" + f));
        locks.push_back(std::make_unique<LockedFolder>(cd));
        if (!locks.back()->locked())
            GTEST_SKIP() << "this file system cannot make a folder unwritable";

        const auto reg = layout();
        auto db = Database::open(cd + "/u.sqlite", Location::User, reg, {});
        EXPECT_TRUE(db->isReadOnly());
        // One row in the file and 114 in the log make 115, with the log's index file or without
        // it.
        EXPECT_EQ(db->scalar("SELECT count(*) FROM plants").toInt(), 115) << "every committed row";
        EXPECT_EQ(db->scalar("SELECT count(*) FROM plants WHERE upper_genus = ?", {QString::fromUtf8("ÄGLE")})
                      .toInt(),
                  114);
        EXPECT_TRUE(db->notice().isEmpty()) << db->notice().toStdString();
        EXPECT_THROW(db->insert("plants", {{"plantno", 900}}), DbError);
        EXPECT_EQ(db->file(), QFileInfo(cd + "/u.sqlite").absoluteFilePath());

        // A master on such media is read the same way.
        auto mine = Database::open(tmp.file("live/mine.sqlite"), Location::User, reg, {.create = true});
        mine->attach("master", cd + "/u.sqlite");
        EXPECT_EQ(mine->scalar("SELECT count(*) FROM master.plants").toInt(), 115);
        mine->detach("master");
        db.reset();
        for (auto it = before.begin(); it != before.end(); ++it)
            EXPECT_EQ(readAll(cd + "/" + it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(QDir(cd).entryList(QDir::Files), QStringList(before.keys()));
    }
}

TEST(Database, WhereALeftLogCannotBeReadTheUserIsToldWhy)
{
    TempFolder tmp;
    tmp.mkdir("live");
    const QString cd = tmp.mkdir("cd");
    leaveLog(tmp, cd, 3, false);
    // The log is locked as well as the folder, and the copy folder named below does not exist, so
    // the log can be read neither in place nor through a copy. What is left is the main file with
    // its one row, and the notice has to say so.
    LockedFolder lockFile(cd + "/u.sqlite-wal");
    LockedFolder lock(cd);
    if (!lock.locked())
        GTEST_SKIP() << "this file system cannot make a folder unwritable";
    const auto reg = layout();
    auto db =
        Database::open(cd + "/u.sqlite", Location::User, reg, {.copyFolder = tmp.file("no/such/folder")});
    EXPECT_TRUE(db->isReadOnly());
    EXPECT_EQ(db->scalar("SELECT count(*) FROM plants").toInt(), 1) << "as it was before the logged changes";
    EXPECT_TRUE(db->notice().startsWith("Recent changes to")) << db->notice().toStdString();
    EXPECT_TRUE(db->notice().contains("cannot be written")) << db->notice().toStdString();
    EXPECT_TRUE(db->notice().contains("u.sqlite-wal")) << db->notice().toStdString();
}

TEST(Database, WriteWatchesRunBeforeEachWritingStatementOnly)
{
    TempFolder tmp;
    const auto reg = layout();
    auto db = Database::open(tmp.file("user.sqlite"), Location::User, reg, {.create = true});
    QStringList seen;
    int plantsBefore = -1;
    // A watch runs before the write and may query the same connection; its count of 0 after the
    // insert shows that it ran while the row was not yet there.
    const int first = db->addWriteWatch([&] {
        seen << "first";
        // A watch reads the data as it stands before the write.
        plantsBefore = db->scalar("SELECT count(*) FROM plants").toInt();
    });
    int second = 0;
    // The number is assigned when addWriteWatch returns, and the callback reads it by reference at
    // its first call, which comes later. It removes itself while the watches are being called, so
    // the database has to bear a change to them at that moment.
    second = db->addWriteWatch([&] {
        seen << "second";
        db->removeWriteWatch(second);
    });

    db->scalar("SELECT count(*) FROM plants");
    RawQuery read(*db, "SELECT genus FROM plants");
    while (read.next()) {
    }
    EXPECT_TRUE(seen.isEmpty()) << "reads are not watched";

    db->insert("plants", {{"plantno", 1}, {"genus", "Acer"}});
    EXPECT_EQ(plantsBefore, 0);
    EXPECT_EQ(seen.count("second"), 1);
    const qsizetype firstCalls = seen.count("first");
    // The number of calls is left open, since one call on the database may run more than one
    // writing statement, as when it fills keys.
    EXPECT_GE(firstCalls, 1);
    db->exec("UPDATE plants SET genus = 'Abies'");
    const qsizetype afterUpdate = seen.count("first");
    EXPECT_GT(afterUpdate, firstCalls);
    EXPECT_EQ(seen.count("second"), 1) << "a watch that removed itself is not called again";
    {
        // This RawQuery runs a single statement, so exactly one further call is expected.
        RawQuery write(*db, "DELETE FROM plants");
        write.next();
    }
    EXPECT_EQ(seen.count("first"), afterUpdate + 1) << "a raw write is watched too";
    db->removeWriteWatch(first);
    db->exec("DELETE FROM plants");
    EXPECT_EQ(seen.count("first"), afterUpdate + 1);

    auto other = Database::open(tmp.file("other.sqlite"), Location::User, reg, {.create = true});
    EXPECT_NE(other->serial(), db->serial());
}

namespace {

// The plant numbers of rows 1..3000 read in parts of 400 through `sql`
// (bound with the part's first and last plant number), with the connection
// each part last ran on.
struct PartsRead {
    std::vector<qint64> plantnos; // every part's rows, in part order
    int parts = 0;
    bool offThisConnection = false; // some part ended on a reader
};

PartsRead readInParts(const Database& db, const QString& sql)
{
    // One slot for each possible part, made beforehand: parts may run at the same time on
    // different threads, and each writes to its own slot, so no lock is needed and the outer
    // vectors are not resized meanwhile.
    std::vector<std::vector<qint64>> got(Database::kMostParts);
    std::vector<const Database*> ranOn(Database::kMostParts, nullptr);
    PartsRead r;
    r.parts = db.readInParts(3000, 400, [&](const Database& conn, int part, size_t begin, size_t end) {
        std::vector<qint64>& out = got[size_t(part)];
        // A part may run twice, on a reader that fails and then here, or once more after a commit;
        // what an earlier run left is dropped first.
        out.clear();
        ranOn[size_t(part)] = &conn;
        Statement st = conn.prepare(sql);
        // begin and end count rows from 0 and end is not included, while plant numbers start at 1:
        // begin 400 and end 800 bind 401 and 800.
        st.bind(1, qint64(begin + 1)).bind(2, qint64(end));
        while (st.next())
            out.push_back(st.integer(0));
    });
    for (int part = 0; part < r.parts; ++part) {
        r.plantnos.insert(r.plantnos.end(), got[size_t(part)].begin(), got[size_t(part)].end());
        r.offThisConnection = r.offThisConnection || ranOn[size_t(part)] != &db;
    }
    return r;
}

// A new file of plants 1..3000, a row each.
std::unique_ptr<Database> threeThousandPlants(const TempFolder& tmp, const SchemaRegistry& reg)
{
    auto db = Database::open(tmp.file("user.sqlite"), Location::User, reg, {.create = true});
    // One statement makes the 3000 rows, numbered without gaps, so plant numbers can stand for row
    // positions when the parts are cut.
    db->exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                            "INSERT INTO plants (plantno, genus) SELECT i, 'G' || i FROM n"));
    return db;
}

// BETWEEN takes in both ends, so neighbouring parts meet without overlap. Ordering by plantno and
// then recno inside a part makes the joined parts equal to one read, also where a plant number
// occurs twice.
const QString kByPlant =
    QStringLiteral("SELECT plantno FROM plants WHERE plantno BETWEEN ? AND ? ORDER BY plantno, recno");

std::vector<qint64> plantnosOf(const Database& db)
{
    std::vector<qint64> out;
    Statement st = db.prepare(QStringLiteral("SELECT plantno FROM plants ORDER BY plantno, recno"));
    while (st.next())
        out.push_back(st.integer(0));
    return out;
}

} // namespace

// Parts read on connections of their own give the rows one read gives, and
// only where those connections see what this one sees: never inside a
// transaction (its rows not yet committed), never on a read-only file, and
// a part its reader cannot run runs here.
TEST(Database, ReadsInPartsSeeWhatTheConnectionSees)
{
    TempFolder tmp;
    const auto reg = layout();
    auto db = threeThousandPlants(tmp, reg);

    PartsRead r = readInParts(*db, kByPlant);
    EXPECT_EQ(r.plantnos, plantnosOf(*db));
    EXPECT_GT(r.parts, 1);
    // With a single core the reads need not leave this connection, so readers are demanded only
    // where threads can run side by side.
    if (QThread::idealThreadCount() > 1) {
        EXPECT_TRUE(r.offThisConnection);
    }

    // A commit after the readers opened is seen by them.
    db->exec(QStringLiteral("INSERT INTO plants (plantno, genus) VALUES (2999, 'Later')"));
    db->exec(QStringLiteral("DELETE FROM plants WHERE plantno = 1500"));
    // Plant 2999 now occurs twice and 1500 is gone; readers that kept an old view of the file
    // would miss both changes.
    EXPECT_EQ(readInParts(*db, kByPlant).plantnos, plantnosOf(*db));

    {
        // Uncommitted rows, seen only here.
        Transaction tx(*db);
        db->exec(QStringLiteral("INSERT INTO plants (plantno, genus) VALUES (2998, 'Uncommitted')"));
        db->exec(QStringLiteral("DELETE FROM plants WHERE plantno = 2997"));
        r = readInParts(*db, kByPlant);
        // Plant 2998 twice and 2997 missing is a state that lives in this transaction alone; a
        // reader would give the committed rows, so the parts have to run here.
        EXPECT_EQ(r.plantnos, plantnosOf(*db));
        EXPECT_FALSE(r.offThisConnection);
    }

    // A table of this connection alone: the readers fail, their parts run here, each once.
    db->exec(QStringLiteral("CREATE TEMP TABLE leftout (plantno INTEGER)"));
    db->exec(QStringLiteral("INSERT INTO temp.leftout VALUES (7), (2500)"));
    // A temporary table belongs to the connection that made it, so the statement fails on the
    // readers. Their parts are run again here, and a part whose rows were kept twice would show as
    // doubled plants.
    r = readInParts(*db, QStringLiteral("SELECT plantno FROM plants WHERE plantno BETWEEN ? AND ? "
                                        "AND plantno NOT IN (SELECT plantno FROM temp.leftout) "
                                        "ORDER BY plantno, recno"));
    std::vector<qint64> expected = plantnosOf(*db);
    std::erase_if(expected, [](qint64 p) { return p == 7 || p == 2500; });
    EXPECT_EQ(r.plantnos, expected);
    EXPECT_FALSE(r.offThisConnection);
    // The readers open again for the next read.
    r = readInParts(*db, kByPlant);
    EXPECT_EQ(r.plantnos, plantnosOf(*db));
    if (QThread::idealThreadCount() > 1) {
        EXPECT_TRUE(r.offThisConnection);
    }

    auto reading = Database::open(tmp.file("user.sqlite"), Location::User, reg, {.readOnly = true});
    r = readInParts(*reading, kByPlant);
    EXPECT_EQ(r.plantnos, plantnosOf(*db));
    EXPECT_FALSE(r.offThisConnection);
}

// Readers opened ahead are the ones the parts then read on, and they see
// what was committed after they opened; a database closed while they are
// still opening waits for them.
TEST(Database, ReadersOpenedAheadSeeWhatIsCommittedAfter)
{
    TempFolder tmp;
    const auto reg = layout();
    auto db = threeThousandPlants(tmp, reg);
    // The readers may still be opening while the two statements below commit. The parts must show
    // both changes, so a reader may not hold on to the state it opened in.
    db->openReadersAhead();
    db->exec(QStringLiteral("INSERT INTO plants (plantno, genus) VALUES (2999, 'Later')"));
    db->exec(QStringLiteral("DELETE FROM plants WHERE plantno = 1500"));
    PartsRead r = readInParts(*db, kByPlant);
    EXPECT_EQ(r.plantnos, plantnosOf(*db));
    if (QThread::idealThreadCount() > 1) {
        EXPECT_TRUE(r.offThisConnection);
    }
    {
        // Inside a transaction nothing opens ahead and the parts run here.
        Transaction tx(*db);
        db->exec(QStringLiteral("INSERT INTO plants (plantno, genus) VALUES (2998, 'Uncommitted')"));
        db->openReadersAhead();
        r = readInParts(*db, kByPlant);
        EXPECT_EQ(r.plantnos, plantnosOf(*db));
        EXPECT_FALSE(r.offThisConnection);
    }
    auto other = Database::open(tmp.file("user.sqlite"), Location::User, reg, {});
    other->openReadersAhead();
    // Closed straight after the call, while readers may still be on their way; the destructor must
    // wait for them, as they work for the object being destroyed.
    other.reset();
}

// Another program commits between two parts of a read: the first part has
// read the rows as they stood, the others see the commit. The read notices
// and reads again, so it gives what one read in one transaction gives; a
// writer that commits in every read makes it read once inside one
// transaction. Each commit changes a row of the first part and one of the
// last together.
TEST(Database, AReadInPartsThatACommitCrossesIsReadAgain)
{
    struct Case {
        const char* what;
        QString sql;
    };
    // The move swaps 10 with 3010 and 2990 with 3020. At first the high numbers are unused, so one
    // commit takes both plants out of 1 to 3000 and the next brings them back. A read with 2990
    // but without 10, or the other way round, mixes two states. The delete finds new rows each
    // time: 20 and 2980, then 21 and 2979.
    const Case cases[] = {
        {"a move of two rows together",
         "UPDATE plants SET plantno = CASE plantno WHEN 10 THEN 3010 WHEN 3010 "
         "THEN 10 WHEN 2990 THEN 3020 WHEN 3020 THEN 2990 END "
         "WHERE plantno IN (10, 3010, 2990, 3020)"},
        {"an insert", "INSERT INTO plants (plantno, genus) VALUES (5, 'New'), (2995, 'New')"},
        {"a delete", "DELETE FROM plants WHERE plantno IN ((SELECT min(plantno) FROM plants WHERE plantno "
                     ">= 20), (SELECT max(plantno) FROM plants WHERE plantno <= 2980))"},
    };
    for (const Case& c : cases)
        for (const bool everyRead : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (everyRead ? ", in every read" : ", once"));
            TempFolder tmp;
            const auto reg = layout();
            auto db = threeThousandPlants(tmp, reg);
            auto writer = Database::open(tmp.file("user.sqlite"), Location::User, reg, {});
            // What one read of the plants 1..3000 gives in every state a commit
            // left, the first one too.
            const auto rowsOf = [](const Database& d) {
                std::vector<qint64> out;
                Statement st = d.prepare(kByPlant);
                st.bind(1, 1).bind(2, 3000);
                while (st.next())
                    out.push_back(st.integer(0));
                return out;
            };
            // The first state is taken before any commit and one more is added after each, so a
            // right answer is one of these lists.
            std::vector<std::vector<qint64>> states{rowsOf(*writer)};
            PartsRead r;
            {
                // Commits while this object lives, between parts of the read: once, or in every
                // read when everyRead is set. It is destroyed before the results are compared.
                const CommitBetweenParts commits(
                    *db,
                    [&] {
                        Transaction tx(*writer);
                        writer->exec(c.sql);
                        tx.commit();
                        states.push_back(rowsOf(*writer));
                    },
                    everyRead);
                r = readInParts(*db, kByPlant);
                ASSERT_GE(commits.commits(), 1);
                if (everyRead) {
                    // One commit falls into each try in parts, kReadsInParts of them, and one more
                    // into the last read, which runs inside a transaction and so is not disturbed
                    // by it.
                    EXPECT_EQ(commits.commits(), Database::kReadsInParts + 1) << "then one transaction";
                }
            }
            EXPECT_NE(states[0], states[1]);
            // With a commit in every read the answer may be the state at the start of the last
            // read, before that commit; with a single commit the repeated read must show the
            // newest state.
            if (everyRead)
                EXPECT_NE(std::find(states.begin(), states.end(), r.plantnos), states.end());
            else
                EXPECT_EQ(r.plantnos, states.back());
        }
}
