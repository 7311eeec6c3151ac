#include "faults/Faults.h"
#include "faults/Programs.h"

#include "plantdata/DemoDatabase.h"
#include "platform/db/DbError.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>

#include <sqlite3.h>

namespace mb::test {
namespace {

struct Stopped {};

qint64 count(const QString& file, db::Location where, const char* sql)
{
    auto d = db::Database::open(file, where, {.readOnly = true});
    return d->scalar(QString::fromLatin1(sql)).toLongLong();
}

// What a whole demo holds, read from the fixture once.
struct Whole {
    qint64 messages = 0;
    qint64 plants = 0;
    qint64 masterPlants = 0;
    int photos = 0;
};

const Whole& whole()
{
    static const Whole w = [] {
        const Demo& d = Demo::made();
        Whole out;
        out.messages = count(d.programFolder() + "/system.sqlite", db::Location::Program,
                             "SELECT count(*) FROM messages");
        out.plants =
            count(d.databaseFolder() + "/marrowby.sqlite", db::Location::User, "SELECT count(*) FROM plants");
        out.masterPlants =
            count(d.masterFolder() + "/marrowby.sqlite", db::Location::User, "SELECT count(*) FROM plants");
        out.photos = QDir(d.databaseFolder() + "/Photos").entryList(QDir::Files).size();
        return out;
    }();
    return w;
}

// Every folder of `root` the program looks at is whole or not there; `all`
// asks that all three are there.
void expectWholeOrMissing(const QString& root, bool all)
{
    const QString system = root + "/program/system.sqlite";
    const QString master = root + "/master/marrowby.sqlite";
    const QString data = root + "/demo/marrowby.sqlite";
    if (all) {
        for (const QString& f : {system, master, data})
            EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
    }
    if (QFileInfo::exists(system)) {
        EXPECT_EQ(integrityOf(system), "ok");
        EXPECT_EQ(count(system, db::Location::Program, "SELECT count(*) FROM messages"), whole().messages);
    }
    if (QFileInfo::exists(master)) {
        EXPECT_EQ(integrityOf(master), "ok");
        EXPECT_EQ(count(master, db::Location::User, "SELECT count(*) FROM plants"), whole().masterPlants);
    }
    if (QFileInfo::exists(data)) {
        EXPECT_EQ(integrityOf(data), "ok");
        EXPECT_EQ(count(data, db::Location::User, "SELECT count(*) FROM plants"), whole().plants);
        ASSERT_TRUE(QFileInfo::exists(system)) << "the demo is in place before its register";
        EXPECT_EQ(count(system, db::Location::Program, "SELECT count(*) FROM dblist WHERE deleted = 0"), 2);
        const QStringList photos = QDir(root + "/demo/Photos").entryList(QDir::Files);
        EXPECT_EQ(photos.size(), whole().photos);
        for (const QString& p : photos)
            EXPECT_FALSE(QImage(root + "/demo/Photos/" + p).isNull()) << p.toStdString();
    }
}

// What a kill leaves is the files as they stand; a making lock of a dead
// program is as good as none.
void copyAsAKillLeavesIt(const QString& from, const QString& to)
{
    copyFolder(from, to);
    QDirIterator it(to, {"*.lock"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::remove(it.next());
}

} // namespace

TEST(FirstStart, AMakingStoppedAtAnyStepIsMadeWholeByTheNextStart)
{
    const volumes::DriveTable drives = fixedDrives();
    const QStringList steps{"master made",     "master in place", "demo filled",  "demo photos drawn",
                            "system in place", "registered",      "demo in place"};
    for (const QString& at : steps) {
        SCOPED_TRACE(at.toStdString());
        TempFolder live;
        TempFolder left;
        plantdata::DemoOptions o;
        o.drives = &drives;
        o.masterFolder = live.file("master");
        bool reached = false;
        o.step = [&](const QString& step) {
            if (step != at)
                return;
            reached = true;
            copyAsAKillLeavesIt(live.path(), left.path());
            throw Stopped{};
        };
        EXPECT_THROW(plantdata::makeDemoDatabase(live.file("program"), live.file("demo"), o), Stopped);
        ASSERT_TRUE(reached);
        // The folder as the kill left it, where it was.
        ASSERT_TRUE(QDir(live.path()).removeRecursively());
        copyFolder(left.path(), live.path());
        expectWholeOrMissing(live.path(), false);

        // The next start makes the demo when it is not there.
        o.step = {};
        if (!QFileInfo::exists(live.file("demo/marrowby.sqlite")))
            plantdata::makeDemoDatabase(live.file("program"), live.file("demo"), o);
        expectWholeOrMissing(live.path(), true);
        EXPECT_EQ(QDir(live.path())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                      .filter(".part-"),
                  QStringList())
            << "what the stopped making left is gone";
    }
}

TEST(FirstStart, AFolderAnOlderRunLeftHalfMadeIsKeptAndTheNextEmptyOneIsMade)
{
    const volumes::DriveTable drives = fixedDrives();
    TempFolder tmp;
    // An empty program folder and a demo folder with a photo cut short, as the
    // start of an earlier version left them when it was killed: what is in it
    // cannot be told from the gardener's own files, so it stays as it is.
    tmp.mkdir("program");
    tmp.mkdir("demo/Photos");
    const QString photo = QDir(Demo::made().databaseFolder() + "/Photos").entryList(QDir::Files).value(0);
    ASSERT_FALSE(photo.isEmpty());
    const QByteArray cut = fileBytes(Demo::made().databaseFolder() + "/Photos/" + photo).left(100);
    tmp.write("demo/Photos/" + photo, cut);
    plantdata::DemoOptions o;
    o.drives = &drives;
    o.masterFolder = tmp.file("master");
    EXPECT_THROW(plantdata::makeDemoDatabase(tmp.file("program"), tmp.file("demo"), o), db::DbError);
    EXPECT_EQ(fileBytes(tmp.file("demo/Photos/") + photo), cut);
    EXPECT_EQ(QDir(tmp.file("demo")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Photos"});

    // Emptied, it is made whole.
    ASSERT_TRUE(QDir(tmp.file("demo/Photos")).removeRecursively());
    plantdata::makeDemoDatabase(tmp.file("program"), tmp.file("demo"), o);
    expectWholeOrMissing(tmp.path(), true);
}

namespace {

// The files beside the demo's database whose names hold `part`.
QStringList besideDemo(const QString& root, const char* part)
{
    return QDir(root + "/demo")
        .entryList(QDir::Files | QDir::Hidden | QDir::System)
        .filter(QString::fromLatin1(part));
}

} // namespace

class FirstStartOfAChange : public ScreenTest {};

// A view another hand put in the file, with a trigger of each kind, and a
// table's trigger: the start removes them (a layout change, copied first).
// A kill anywhere in that copy leaves no file under a copy's name, only a
// temporary of ours, which the next start removes; that start takes its
// own whole copy, and both programs open the file.
TEST_F(FirstStartOfAChange, ACopyStoppedAtAnyWriteLeavesNoHalfCopyAndBothProgramsOpen)
{
    TempFolder made;
    Demo::made().copyTo(made.path());
    {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(made.file("demo/marrowby.sqlite").toUtf8().constData(), &h), SQLITE_OK);
        EXPECT_EQ(
            sqlite3_exec(h,
                         "CREATE VIEW zz_v AS SELECT 1 AS a;"
                         "CREATE TRIGGER zz_ti INSTEAD OF INSERT ON zz_v BEGIN SELECT 1; END;"
                         "CREATE TRIGGER zz_tu INSTEAD OF UPDATE ON zz_v BEGIN SELECT 1; END;"
                         "CREATE TRIGGER zz_t INSTEAD OF DELETE ON zz_v BEGIN SELECT 1; END;"
                         "CREATE TRIGGER zz_wipe AFTER UPDATE ON plants BEGIN DELETE FROM gardens; END;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(h);
    }
    const auto aCopy = [](const QString& file) {
        return file.contains(".before-upgrade-") || file.contains(".mb-");
    };
    const auto openData = [](const QString& root) {
        db::Database::open(root + "/demo/marrowby.sqlite", db::Location::User, {});
    };
    int writes = 0;
    {
        TempFolder whole;
        copyFolder(made.path(), whole.path());
        StopAtWrite count(aCopy, std::numeric_limits<int>::max(), {});
        openData(whole.path());
        writes = count.writes();
    }
    ASSERT_GT(writes, 2);
    for (const int at : {1, writes / 2, writes}) {
        SCOPED_TRACE(at);
        TempFolder live;
        TempFolder left;
        copyFolder(made.path(), live.path());
        {
            StopAtWrite stop(aCopy, at, [&] { copyAsAKillLeavesIt(live.path(), left.path()); });
            EXPECT_THROW(openData(live.path()), db::DbError);
            ASSERT_TRUE(stop.stopped());
        }
        EXPECT_EQ(besideDemo(left.path(), ".before-upgrade-"), QStringList())
            << "no copy has its name before it is whole";
        EXPECT_FALSE(besideDemo(left.path(), ".mb-").isEmpty()) << "the copy was written under a temporary";

        {
            StartedZK604 run(left.path());
            EXPECT_TRUE(run.window.window) << run.boxes.messageTexts().join(" | ").toStdString();
            const QString told = run.boxes.messageTexts().join(" | ");
            for (const char* name : {"zz_v", "zz_ti", "zz_tu", "zz_t", "zz_wipe"})
                EXPECT_TRUE(told.contains(QStringLiteral("\"%1\"").arg(name)))
                    << name << ": " << told.toStdString();
        }
        EXPECT_EQ(besideDemo(left.path(), ".mb-"), QStringList()) << "what the stopped copy left is gone";
        const QStringList copies = besideDemo(left.path(), ".before-upgrade-");
        ASSERT_EQ(copies.size(), 1) << copies.join(", ").toStdString();
        const QString copy = left.file("demo/" + copies[0]);
        EXPECT_EQ(integrityOf(copy), "ok");
        EXPECT_EQ(count(copy, db::Location::User, "SELECT count(*) FROM plants"), whole().plants);
        EXPECT_EQ(
            count(copy, db::Location::User, "SELECT count(*) FROM sqlite_master WHERE name LIKE 'zz_%'"), 5)
            << "the copy still holds them";

        ScriptedPrompter boxes;
        Session s;
        EXPECT_TRUE(startZK629(s, boxes, left.file("program"), left.file("demo")))
            << boxes.messageTexts().join(" | ").toStdString();
        EXPECT_EQ(besideDemo(left.path(), ".before-upgrade-"), copies)
            << "a file as it is now is not copied again";
    }
}

} // namespace mb::test
