/*
 * Plants the write-ahead log of an unrelated SQLite database beside one of ours and checks that
 * opening is refused with a message naming the file and its log, leaving the bytes as they were.
 * The order matters throughout: the log is put in place, a Beside snapshot is taken, the programs
 * try to open, and the comparison comes after they have closed. The cases cover the gardener's
 * database in both programs, a file that is not a Marrowby database to begin with, and the master
 * database.
 */
#include "faults/Faults.h"
#include "faults/Programs.h"

#include "plantdata/Masters.h"
#include "plantdata/OpenDatabase.h"
#include "platform/db/ForeignLog.h"

#include <sqlite3.h>

namespace mb::test {
namespace {

// The log of another database, as a backup, a restore or a sync program
// leaves it beside `file`: with its index, or the log alone.
void putForeignLog(const QString& file, bool withIndex)
{
    // Removed when the function returns, so the log has to be copied out before then.
    TempFolder other;
    const QString theirs = other.file("notes.sqlite");
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(theirs.toUtf8().constData(), &h), SQLITE_OK);
    // WAL mode sends the commits to the -wal file, and switching off the automatic checkpoint
    // keeps them there instead of moving them into notes.sqlite.
    ASSERT_EQ(sqlite3_exec(h,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE notes(t);"
                           "INSERT INTO notes VALUES ('theirs');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The copy is taken while `h` is still open, because closing the last connection checkpoints
    // the log and deletes both side files. QFile::copy does not overwrite, so `file` must have no
    // log of its own yet.
    ASSERT_TRUE(QFile::copy(theirs + "-wal", file + "-wal"));
    if (withIndex) {
        ASSERT_TRUE(QFile::copy(theirs + "-shm", file + "-shm"));
    }
    sqlite3_close(h);
}

// The bytes of a file and of its log, and whether the log's index is there
// (what a reader keeps in the index is no one's data).
struct Beside {
    explicit Beside(const QString& f) : file(f), bytes(read()) {}
    // Gives three entries in a fixed order: database, log, index. A missing file reads "absent",
    // which no hex text can spell, so it differs from an empty file, which reads "".
    QStringList read() const
    {
        QStringList out;
        for (const char* suffix : {"", "-wal"})
            out << (QFileInfo::exists(file + suffix) ? QString::fromLatin1(fileBytes(file + suffix).toHex())
                                                     : QStringLiteral("absent"));
        out << (QFileInfo::exists(file + "-shm") ? QStringLiteral("index") : QStringLiteral("no index"));
        return out;
    }
    void expectUnchanged() const
    {
        const QStringList now = read();
        // Compared inside EXPECT_TRUE so that a failure names the file instead of printing two
        // whole databases in hex.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(now[i] == bytes[i])
                << (file + QStringList{"", "-wal", "-shm"}[i]).toStdString() << " was changed";
    }
    // Must stay declared before `bytes`: members are initialised in this order, and read() already
    // uses the path.
    QString file;
    QStringList bytes;
};

void expectForeignLogTold(const QString& text, const QString& file)
{
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(file))) << text.toStdString();
    EXPECT_TRUE(text.contains("belongs to another database")) << text.toStdString();
    EXPECT_TRUE(text.contains("move " + QDir::toNativeSeparators(file + "-wal"))) << text.toStdString();
}

} // namespace

class ForeignLog : public ScreenTest {};

TEST_F(ForeignLog, BothProgramsRefuseTheDatabaseAndLeaveItAndTheLogAsTheyWere)
{
    for (const bool withIndex : {false, true}) {
        SCOPED_TRACE(withIndex ? "log and its index" : "log alone");
        TempFolder tmp;
        Demo::made().copyTo(tmp.path());
        const QString file = tmp.file("demo/marrowby.sqlite");
        putForeignLog(file, withIndex);
        // Taken after the log is planted, so the foreign log itself is part of what must survive.
        const Beside before(file);
        // No log is planted here; a refused start must not touch the register's database either.
        const Beside system(tmp.file("program/system.sqlite"));
        {
            // The inner block ends the program before the comparison, so anything it wrote while
            // closing would show too.
            StartedZK604 run(tmp.path());
            EXPECT_FALSE(run.window.window);
            // Stops the test here on a wrong count, since the next line reads the first message.
            ASSERT_EQ(run.boxes.messageTexts().size(), 1);
            expectForeignLogTold(run.boxes.messageTexts()[0], file);
        }
        before.expectUnchanged();
        {
            ScriptedPrompter prompter;
            Session s;
            EXPECT_FALSE(startZK629(s, prompter, tmp.file("program"), tmp.file("demo")));
            ASSERT_EQ(prompter.messageTexts().size(), 1);
            expectForeignLogTold(prompter.messageTexts()[0], file);
        }
        before.expectUnchanged();
        system.expectUnchanged();

        // As the message says: with the log moved aside the database opens as last saved.
        ASSERT_TRUE(QFile::rename(file + "-wal", tmp.file("notes.sqlite-wal")));
        // In the second round the foreign index is still beside the database, as the log alone was
        // moved; the start has to manage with it there.
        StartedZK604 run(tmp.path());
        EXPECT_TRUE(run.window.window);
        EXPECT_EQ(integrityOf(file), "ok");
    }
}

TEST(ForeignLogOfAFile, AFileNotOursEitherKeepsItsMessageAndIsNotWritten)
{
    TempFolder tmp;
    const QString file = tmp.file("marrowby.sqlite");
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, "CREATE TABLE plants(name); INSERT INTO plants VALUES ('a');", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    // Closed before the foreign log arrives, so the table is wholly in the main file and the
    // snapshot is not disturbed by our own connection.
    sqlite3_close(h);
    putForeignLog(file, false);
    const Beside before(file);
    try {
        db::Database::open(file, db::Location::User, {});
        ADD_FAILURE() << "opened";
    } catch (const db::DbError& e) {
        // ForeignLogError is caught as a DbError too, so the cast tells them apart: null means the
        // plainer error was thrown, and the foreign log did not hide that the file is not ours.
        EXPECT_EQ(dynamic_cast<const db::ForeignLogError*>(&e), nullptr);
        EXPECT_TRUE(e.message().contains("not a Marrowby database")) << e.message().toStdString();
    }
    before.expectUnchanged();
}

TEST(ForeignLogOfAFile, AWritableMasterIsRefusedWithTheMessage)
{
    TempFolder tmp;
    Demo::made().copyTo(tmp.path());
    const QString master = tmp.file("master/marrowby.sqlite");
    putForeignLog(master, false);
    const Beside before(master);

    Session s;
    plantdata::openDatabaseFolder(s, tmp.file("demo"), tmp.file("program"));
    // The copy's register names the copy's master (drive C is "/").
    QString folder = tmp.file("master").replace('/', '\\') + '\\';
    // For a copy in /tmp/ab the folder becomes \tmp\ab\master\, with the closing backslash.
    s.system().exec("UPDATE dblist SET folderpath = ? WHERE masterdb <> 0", {folder});
    const volumes::DriveTable drives = fixedDrives();
    ScriptedPrompter boxes;
    plantdata::MasterInUse inUse;
    plantdata::MasterRequest asked;
    asked.writable = true;
    const plantdata::MasterOutcome out = plantdata::openMaster(s, inUse, drives, asked, &boxes);
    EXPECT_FALSE(out.opened);
    EXPECT_FALSE(plantdata::masterAttached(s.data()));
    ASSERT_EQ(boxes.messageTexts().size(), 1);
    expectForeignLogTold(boxes.messageTexts()[0], master);
    // Closed first, so that writes made on closing are caught by the comparison.
    s.closeDatabases();
    before.expectUnchanged();

    // Read for reference only, the master is not written either.
    plantdata::openDatabaseFolder(s, tmp.file("demo"), tmp.file("program"));
    // The outcome is not checked: whether or not the master opens for reference, its bytes must
    // stay the same.
    plantdata::openMaster(s, inUse, drives, {}, nullptr);
    s.closeDatabases();
    // The snapshot holds hex, so it is turned back into raw bytes. The index is left out here,
    // because a reader may create one.
    EXPECT_EQ(fileBytes(master), QByteArray::fromHex(before.bytes[0].toLatin1()));
    EXPECT_EQ(fileBytes(master + "-wal"), QByteArray::fromHex(before.bytes[1].toLatin1()));
}

} // namespace mb::test
