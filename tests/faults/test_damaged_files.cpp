/*
 * Tests that a start on a damaged or foreign user's database ends without a window, with a single
 * message naming the file, and without changing a byte of it. Each case spoils its own copy of the
 * demo, notes the bytes, runs StartedZK604 and compares the bytes after closing. Damage may be met
 * before the window is built or during it; only the second way goes through the recorded shutdown
 * steps and the error log.
 */
#include "faults/Faults.h"
#include "faults/Programs.h"

#include "support/screen/ScreenTest.h"

#include <QRandomGenerator>

#include <sqlite3.h>

namespace mb::test {

class DamagedFiles : public ScreenTest {};

// The cases differ in how far a reader gets. Cut to 100 bytes, the file keeps SQLite's header and
// nothing else; "the layout" spares those 100 bytes and spoils the next 3996, up to offset 4096.
TEST_F(DamagedFiles, EachGivesAMessageNamingTheFileAndIsLeftAsItWas)
{
    const struct {
        const char* what;
        Damage damage;
    } cases[] = {
        {"truncated", [](const QString& f) { QFile::resize(f, QFileInfo(f).size() / 2); }},
        {"truncated to its header", [](const QString& f) { QFile::resize(f, 100); }},
        {"bad pages: plants", pagesOf("plants")},
        {"bad pages: gardens", pagesOf("gardens")},
        {"bad pages: gardeners", pagesOf("gardener")},
        {"bad pages: specimens", pagesOf("specimen")},
        {"bad pages: every seventh",
         [](const QString& f) {
             // Spoils blocks of 4096 bytes at offsets 4096, 32768, 61440 and so on, the 2nd, 9th
             // and 16th block. The first block stays whole, so the file still looks like a
             // database when opened.
             for (qint64 at = 4096; at < QFileInfo(f).size(); at += 7 * 4096)
                 overwrite(f, at, QByteArray(4096, '\x5a'));
         }},
        {"bad pages: the layout", [](const QString& f) { overwrite(f, 100, QByteArray(3996, '\x5a')); }},
        {"random bytes",
         [](const QString& f) {
             QByteArray junk(int(QFileInfo(f).size()), '\0');
             // A fixed seed gives the same junk on each run, so a failure can be repeated.
             QRandomGenerator rng(22);
             for (char& c : junk)
                 c = char(rng.bounded(256));
             overwrite(f, 0, junk);
         }},
        {"foreign",
         [](const QString& f) {
             // Removed first, as SQLite would otherwise open the demo's database. The result is a
             // sound SQLite file whose `plants` table has other columns, so it is foreign but not
             // damaged.
             QFile::remove(f);
             sqlite3* h = nullptr;
             sqlite3_open(f.toUtf8().constData(), &h);
             sqlite3_exec(h, "CREATE TABLE plants(name); INSERT INTO plants VALUES ('a');", nullptr, nullptr,
                          nullptr);
             sqlite3_close(h);
         }},
        {"empty", [](const QString& f) { QFile::resize(f, 0); }},
        {"a text file",
         [](const QString& f) {
             QFile::remove(f);
             QFile t(f);
             ASSERT_TRUE(t.open(QIODevice::WriteOnly));
             t.write("genus,species\nAcer,palmatum\n");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        Demo::made().copyTo(tmp.path());
        const QString file = tmp.file("demo/marrowby.sqlite");
        c.damage(file);
        const QByteArray before = fileBytes(file);

        StartedZK604 run(tmp.path());
        const ScriptedPrompter& boxes = run.boxes;
        const Session& session = run.session;
        const QStringList& shutdown = run.shutdown;
        EXPECT_FALSE(run.window.window) << "no window on a damaged database";
        // Stops the test if there is no message, which also guards the [0] below.
        ASSERT_EQ(boxes.messageTexts().size(), 1) << boxes.messageTexts().join(" | ").toStdString();
        const QString text = boxes.messageTexts()[0];
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(file))) << text.toStdString();
        EXPECT_TRUE(text.contains("damaged") || text.contains("not a Marrowby database"))
            << text.toStdString();
        // The advice to run the check belongs to damage only; a file that is no Marrowby database
        // gets the other wording.
        if (text.contains("damaged")) {
            EXPECT_TRUE(text.contains("PRAGMA integrity_check")) << text.toStdString();
        }
        // Found while the window was built: logged, and the usual shutdown.
        if (!shutdown.isEmpty()) {
            EXPECT_EQ(shutdown, (QStringList{"close", "ZK000S00", "quit"}));
            ASSERT_TRUE(session.hasSystem());
            // The count can be exact because each case has a fresh copy of the demo.
            EXPECT_EQ(session.system().scalar("SELECT count(*) FROM errfile WHERE errnum = 15").toInt(), 1);
        }
        // Closed before the comparison, because SQLite may still write to a file when its last
        // connection closes. `session` stays valid, as `run` itself lives on.
        run.close();
        EXPECT_EQ(fileBytes(file), before) << "the damaged file was written";
    }
}

} // namespace mb::test
