/*
 * Runs a program's start from option parsing to an opened database, with real files in a temporary
 * folder and a scripted prompter in the user's place. Two tests first let startProgram make the
 * demo, end that session, alter the files and start again without makeDemo. The last test also
 * listens to the schema progress reports through a global hook, with a clock moved by hand in
 * place of real waiting.
 */
#include "common/StartWindow.h"
#include "common/Startup.h"
#include "common/UpgradeProgress.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/db/SchemaProgress.h"
#include "support/ManualClock.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressBar>

#include <gtest/gtest.h>

using namespace mb;

namespace {

// The 34 is what the tests meet again at the end of the caption and in the progname "ZK604/34".
const ProgramInfo kZK604{QStringLiteral("ZK604"), QStringLiteral("Plants and Gardens"), 6, 34, true};

StartOptions optionsFor(const test::TempFolder& tmp, bool demo)
{
    StartOptions o;
    // Fixed names under tmp: two starts with the same tmp meet the same files, which the tests
    // that start twice rely on.
    o.programFolder = tmp.file("program");
    o.databaseFolder = tmp.file("demo");
    o.makeDemo = demo;
    return o;
}

// The progress window as the gardener sees it: "done/total", or "-" when none shows.
QString shownProgress()
{
    // Searches the application's windows by object name rather than asking the progress window, so
    // the answer is what is visible at that moment.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != QLatin1String("UpgradeProgress") || !w->isVisible())
            continue;
        const auto* bar = w->findChild<QProgressBar*>(QStringLiteral("pbUpgrade"));
        return bar ? QStringLiteral("%1/%2").arg(bar->value()).arg(bar->maximum()) : QStringLiteral("no bar");
    }
    return QStringLiteral("-");
}

// Hands an open's reports to the window, moving the clock on by `waitMs` once
// the work has begun, and notes what showed after each report.
struct WatchedProgress : db::SchemaProgress {
    UpgradeProgress& window;
    // Must be the clock the window was built with, or advancing it would not bring the window up.
    test::ManualClock& clock;
    int waitMs = 0;
    QStringList seen; // a view that stayed the same through a long step is noted once

    WatchedProgress(UpgradeProgress& w, test::ManualClock& c, int wait) : window(w), clock(c), waitMs(wait) {}
    void note()
    {
        const QString now = shownProgress();
        if (seen.isEmpty() || seen.last() != now)
            seen << now;
    }
    void begin(int total) override
    {
        window.begin(total);
        // Comes after window.begin, since the wait is measured from there: with kShowAfterMs the
        // note below already sees 0/3, with one millisecond less it sees "-".
        clock.advance(waitMs);
        note();
    }
    void step(int done) override
    {
        window.step(done);
        note();
    }
    void end() override
    {
        window.end();
        note();
    }
};

} // namespace

TEST(Startup, OptionsAndTheirErrors)
{
    StartOptions o;
    QString error;
    EXPECT_TRUE(parseStartOptions(
        {"ZK604", "--database", "/tmp/a", "--program-folder", "/tmp/p", "--user", "3"}, o, error));
    EXPECT_EQ(o.databaseFolder, "/tmp/a");
    EXPECT_EQ(o.programFolder, "/tmp/p");
    EXPECT_EQ(o.user, 3);
    const struct {
        QStringList args;
        const char* expect;
    } bad[] = {
        {{"ZK604", "--database"}, "needs a value"},
        {{"ZK604", "--user", "none"}, "is not valid"},
        {{"ZK604", "--colour"}, "Unknown option --colour"},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(parseStartOptions(c.args, o, error));
        EXPECT_TRUE(error.contains(c.expect)) << error.toStdString();
    }
}

TEST(Startup, FirstRunMakesTheDemoAndOpensIt)
{
    // QApplication keeps a reference to argc, so argc is declared first and outlives it.
    int argc = 0;
    QApplication app(argc, nullptr);
    test::TempFolder tmp;
    ScriptedPrompter prompter;
    Session s;
    StartResult caption;
    ASSERT_TRUE(startProgram(s, prompter, optionsFor(tmp, true), kZK604, caption));
    EXPECT_FALSE(s.VQreadonly);
    EXPECT_TRUE(caption.caption.startsWith("Plants and Gardens"));
    const QString summary = StartWindow::summary(s);
    EXPECT_TRUE(summary.contains("Plants: ")) << summary.toStdString();
    EXPECT_GE(s.data().scalar("SELECT count(*) FROM plants").toInt(), 200);

    // The second start opens the same database without making it again.
    s.closeDatabases();
    Session again;
    ASSERT_TRUE(startProgram(again, prompter, optionsFor(tmp, true), kZK604, caption));
    EXPECT_EQ(StartWindow::summary(again), summary);
}

TEST(Startup, ANewProgramFolderGetsTheShippedRows)
{
    test::TempFolder tmp;
    ScriptedPrompter prompter;
    StartResult started;
    {
        Session s;
        ASSERT_TRUE(startProgram(s, prompter, optionsFor(tmp, true), kZK604, started));
    }
    // The data folder stays, so the next start finds a database but no program folder. The session
    // above ends with its own block, before its files are removed.
    QDir(tmp.file("program")).removeRecursively();
    prompter.setMessagesAllowed(false); // no out-of-date warning: the versions came with the new folder
    Session s;
    // makeDemo is off, so the messages counted below come from the start itself and not from
    // making the demo.
    ASSERT_TRUE(startProgram(s, prompter, optionsFor(tmp, false), kZK604, started));
    EXPECT_TRUE(started.caption.endsWith("34")) << started.caption.toStdString();
    EXPECT_EQ(started.progname, "ZK604/34");
    EXPECT_GT(s.system().scalar("SELECT count(*) FROM messages").toInt(), 0);
    EXPECT_TRUE(prompter.failures().isEmpty()) << prompter.failures().join("; ").toStdString();
}

TEST(Startup, BadDatabaseFoldersGiveAMessageAndWriteNothing)
{
    test::TempFolder tmp;
    // A file with the database's name but no database inside; its bytes are compared again after
    // the refusal.
    const QString junk = tmp.write("damaged/marrowby.sqlite", QByteArray(8192, '\x5a'));
    const struct {
        QString folder;
        const char* expect;
    } cases[] = {
        {tmp.file("missing"), "does not exist"},
        {tmp.mkdir("empty"), "There is no Marrowby database"},
        {tmp.file("damaged"), "damaged"},
    };
    for (const auto& c : cases) {
        // New for each folder, so the count of exactly one message belongs to this case.
        ScriptedPrompter prompter;
        Session s;
        StartOptions o = optionsFor(tmp, false);
        o.databaseFolder = c.folder;
        StartResult caption;
        EXPECT_FALSE(startProgram(s, prompter, o, kZK604, caption));
        ASSERT_EQ(prompter.messageTexts().size(), 1) << c.folder.toStdString();
        EXPECT_TRUE(prompter.messageTexts()[0].contains(c.expect))
            << prompter.messageTexts()[0].toStdString();
    }
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(8192, '\x5a'));
}

TEST(Startup, BringingAnOlderDatabaseUpToDateShowsItsProgressOnlyWhenItTakesLonger)
{
    int argc = 0;
    QApplication app(argc, nullptr);
    test::TempFolder tmp;
    ScriptedPrompter prompter;
    StartResult started;
    {
        Session s;
        ASSERT_TRUE(startProgram(s, prompter, optionsFor(tmp, true), kZK604, started));
    }
    const QString dataFile = QDir(tmp.file("demo")).filePath(QString::fromLatin1(kDataFileName));
    test::ManualClock clock;
    UpgradeProgress window(clock);
    const struct {
        int waitMs;
        const char* seen;
    } cases[] = {
        // Two index tags of a later version to make and the commit: the bar moves with each.
        {UpgradeProgress::kShowAfterMs, "0/3 1/3 2/3 3/3 -"},
        // Work that is over sooner shows nothing.
        {UpgradeProgress::kShowAfterMs - 1, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waitMs);
        {
            // Dropping two indexes makes the database look older. It is done again for each case
            // because a start restores them, and the block closes this connection before
            // startProgram opens the file.
            auto db = db::Database::open(dataFile, db::Location::User, {});
            db->exec(QStringLiteral("DROP INDEX plants_genuslist"));
            db->exec(QStringLiteral("DROP INDEX plants_cultivarname"));
        }
        WatchedProgress watched(window, clock, c.waitMs);
        db::setSchemaProgress(&watched);
        Session s;
        const bool ok = startProgram(s, prompter, optionsFor(tmp, false), kZK604, started);
        // Unhooked before the ASSERT: a failed one returns at once, and the hook would be left
        // pointing at the destroyed watched.
        db::setSchemaProgress(nullptr);
        ASSERT_TRUE(ok);
        // Begin, two indexes and the commit give 0/3 to 3/3, and end gives "-". In the shorter
        // case each report sees "-", which note keeps once.
        EXPECT_EQ(watched.seen.join(' ').toStdString(), c.seen);
        EXPECT_EQ(shownProgress(), "-");
        EXPECT_TRUE(s.data().hasIndex("plants", "genuslist"));
    }

    // An up-to-date database says nothing.
    WatchedProgress watched(window, clock, UpgradeProgress::kShowAfterMs);
    db::setSchemaProgress(&watched);
    Session s;
    EXPECT_TRUE(startProgram(s, prompter, optionsFor(tmp, false), kZK604, started));
    db::setSchemaProgress(nullptr);
    // Empty means that begin was not even reported; a begin that showed no window would have left
    // "-".
    EXPECT_TRUE(watched.seen.isEmpty()) << watched.seen.join(", ").toStdString();
    EXPECT_TRUE(prompter.failures().isEmpty()) << prompter.failures().join("; ").toStdString();
}
