/*
 * Tests what happens when another connection holds the write lock on the user's database, both at
 * a save in the open main window and at a start that has to write. OtherProgram takes the lock
 * through plain SQLite, a busy timeout of 0 brings the busy question at once, and a
 * ScriptedPrompter answers it. In the window, Cancel must keep the typed text and Retry must save
 * it; at a start, Cancel must lead to a read-only session. The lock is taken only after the window
 * or the demo copy is ready, since the preparation itself needs the database.
 */
#include "common/StartWindow.h"
#include "common/Startup.h"
#include "faults/Faults.h"
#include "faults/Programs.h"
#include "frame/ErrorHandler.h"
#include "frame/screens/Application.h"
#include "mainwindow/screens/MainWindowFixture.h"
#include "platform/db/BusyTimeout.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <sqlite3.h>

namespace mb::test {
namespace {

// Another program with the database open, holding its write lock.
class OtherProgram {
public:
    // BEGIN IMMEDIATE takes the write lock straight away, where a plain BEGIN would wait for the
    // first write. Readers are not shut out, so the tests can still query the file meanwhile.
    // Without the create flag a wrong path gives an error instead of a new empty database.
    explicit OtherProgram(const QString& file)
    {
        sqlite3_open_v2(file.toUtf8().constData(), &h_, SQLITE_OPEN_READWRITE, nullptr);
        EXPECT_EQ(sqlite3_exec(h_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // After an earlier release() the second COMMIT finds no transaction and merely returns an
    // error, which is ignored.
    ~OtherProgram()
    {
        release();
        sqlite3_close(h_);
    }
    void release() { sqlite3_exec(h_, "COMMIT", nullptr, nullptr, nullptr); }

private:
    sqlite3* h_ = nullptr;
};

// The window of ZK604 on the fixture's garden, with the program's error
// handler and its busy question; the other program never lets go in time.
class BusyDatabase : public MainWindowTest {
protected:
    // The quit step only sets a flag, so a shutdown can be checked without ending the test
    // program.
    BusyDatabase() : handler(session, prompter, QStringLiteral("ZK604"))
    {
        ErrorHandler::Shutdown steps;
        steps.quit = [this] { shutDown = true; };
        handler.setShutdown(steps);
        Application::instance()->setErrorHandler(&handler);
    }
    // The application holds a plain pointer to `handler`, which is destroyed right after this
    // body, so the pointer is cleared first.
    ~BusyDatabase() override { Application::instance()->setErrorHandler(nullptr); }

    // Opens the window first and only then sets the timeout to 0 and installs the question.
    // `onRetry` runs after a Retry answer but before the prompt returns true, that is, before the
    // database tries again; a Cancel skips it.
    MainWindow& startBusy(const std::function<void()>& onRetry = {})
    {
        MainWindow& w = startAndOpen();
        session.data().setBusyTimeout(0);
        // `ask` and `onRetry` are captured by value because the prompt stays with the database
        // after this method has returned.
        session.data().setBusyPrompt([ask = busyPrompt(prompter), onRetry](const db::Database& d) {
            const bool retry = ask(d);
            if (retry && onRetry)
                onRetry();
            return retry;
        });
        return w;
    }
    // Appends to the notes without saving: with the cursor at the end, "Shelter from wind" becomes
    // "Shelter from wind; mulch in May". storedNotes() reads the database, so the two differ until
    // cmdChange succeeds.
    void typeNotes(MainWindow& w)
    {
        clickPlant("GPLTSx", "Acer palmatum");
        auto* notes = widget<QPlainTextEdit>(&w, "pknowledg");
        notes->moveCursor(QTextCursor::End);
        typeText(&w, "pknowledg", "; mulch in May");
    }
    QString storedNotes() const { return field("plants", "pknowledg", "plantno = 101").toString(); }

    ErrorHandler handler;
    bool shutDown = false;
};

} // namespace

// The question comes twice for one click: Retry meets the lock again, then Cancel gives up. After
// that the stored notes are the old ones, the typed ones are still on the screen, and the button
// is still there for another attempt.
TEST_F(BusyDatabase, CancelLeavesEverythingAsItWasAndTheProgramGoesOn)
{
    MainWindow& w = startBusy();
    typeNotes(w);
    // Counted before the click, so the comparison at the end shows that neither the cancelled nor
    // the successful save added a log row.
    const int logged = system().scalar("SELECT count(*) FROM errfile").toInt();
    OtherProgram other(session.data().file());

    // Retry while the other still holds it, then Cancel.
    prompter.answer(Answer::Retry, QStringLiteral("The database is in use by another program"));
    prompter.answer(Answer::Cancel, QStringLiteral("The database is in use by another program"));
    click(&w, "cmdChange");
    EXPECT_TRUE(prompter.verifyDone());
    const auto* asked = prompter.last();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->buttons, Buttons::RetryCancel);
    EXPECT_TRUE(asked->text.contains(session.data().file())) << asked->text.toStdString();

    EXPECT_EQ(storedNotes(), "Shelter from wind");
    EXPECT_EQ(widget<QPlainTextEdit>(&w, "pknowledg")->toPlainText(), "Shelter from wind; mulch in May")
        << "what the user typed is kept";
    EXPECT_TRUE(widget<QPushButton>(&w, "cmdChange")->isVisible());
    EXPECT_FALSE(shutDown);
    EXPECT_FALSE(handler.shuttingDown());
    EXPECT_TRUE(w.isVisible());
    // The cancelled save may leave no transaction open, or the later save would not start from a
    // clean state.
    EXPECT_EQ(session.data().transactionDepth(), 0);

    // Once the other program is done the same button saves.
    other.release();
    click(&w, "cmdChange");
    EXPECT_EQ(storedNotes(), "Shelter from wind; mulch in May");
    EXPECT_FALSE(widget<QPushButton>(&w, "cmdChange")->isVisible());
    EXPECT_EQ(system().scalar("SELECT count(*) FROM errfile").toInt(), logged) << "nothing to log";
}

TEST_F(BusyDatabase, RetryAfterTheOtherProgramLetsGoSavesTheChange)
{
    // Declared empty because the callback needs it now, while the lock may be taken only after the
    // notes are typed. The callback holds it by reference and reads it at the Retry answer, when
    // it is set.
    std::unique_ptr<OtherProgram> other;
    MainWindow& w = startBusy([&] { other->release(); });
    typeNotes(w);
    other = std::make_unique<OtherProgram>(session.data().file());
    // One answer is enough: the lock is released inside the prompt, so the next attempt goes
    // through.
    prompter.answer(Answer::Retry, QStringLiteral("The database is in use by another program"));
    click(&w, "cmdChange");
    EXPECT_TRUE(prompter.verifyDone());
    EXPECT_EQ(storedNotes(), "Shelter from wind; mulch in May");
    EXPECT_FALSE(shutDown);
}

} // namespace mb::test

namespace mb::test {
namespace {

// A start that must write while another program holds the database: the
// questions are answered at once, the other program never lets go.
class BusyStart : public ::testing::Test {
protected:
    BusyStart()
    {
        Demo::made().copyTo(tmp.path());
        db::setDefaultBusyTimeout(0);
        // A plant changed by a program that does not make the name keys.
        sqlite3* h = nullptr;
        sqlite3_open(tmp.file("demo/marrowby.sqlite").toUtf8().constData(), &h);
        // Only `genus` is changed, so the row's `upper_genus` no longer fits it and the next start
        // has something to write. The tests rely on this being a single row.
        EXPECT_EQ(sqlite3_exec(
                      h,
                      "UPDATE plants SET genus = 'Zzyzx' WHERE plantno = (SELECT min(plantno) FROM plants)",
                      nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(h);
    }
    // Both defaults are static and would reach later tests. The prompt is also tied to a test's
    // prompter, which no longer exists by then.
    ~BusyStart() override
    {
        db::setDefaultBusyTimeout(5000);
        db::Database::setDefaultBusyPrompt({});
    }
    // Has to run before the database is opened, as the default prompt is taken up at the opening;
    // StartedZK604 therefore calls it as its script, ahead of the start.
    static void cancelTheWait(ScriptedPrompter& p)
    {
        db::Database::setDefaultBusyPrompt(busyPrompt(p));
        p.answer(Answer::Cancel, db::kBusyMessage);
        p.expectMessage(QStringLiteral("READ ONLY for this session"));
        p.setMessagesAllowed(false);
    }
    // The changed plant as a list by its name key finds it.
    static qint64 listedUnderZ(const db::Database& d)
    {
        // The half-open range takes the keys beginning with ZZYZX: 'ZZYZX' is in, 'ZZYZY' is out.
        // It reads `upper_genus` and not `genus`, so a row with a stale key is not counted.
        return d.scalar("SELECT count(*) FROM plants WHERE upper_genus >= 'ZZYZX' AND upper_genus < 'ZZYZY'")
            .toLongLong();
    }

    TempFolder tmp;
};

} // namespace

TEST_F(BusyStart, CancelOpensTheDatabaseReadOnlyForTheSessionWithOneNotice)
{
    const QString file = tmp.file("demo/marrowby.sqlite");
    OtherProgram other(file);
    {
        StartedZK604 run(tmp.path(), cancelTheWait);
        EXPECT_TRUE(run.boxes.verifyDone()) << run.boxes.messageTexts().join(" | ").toStdString();
        ASSERT_TRUE(run.window.window) << run.boxes.messageTexts().join(" | ").toStdString();
        EXPECT_TRUE(run.shutdown.isEmpty());
        EXPECT_TRUE(run.session.data().isReadOnly());
        EXPECT_TRUE(run.session.VQreadonly);
        // The other program still holds the write lock, so this key cannot come from a write to
        // the file; the read-only opening has to supply it.
        EXPECT_EQ(listedUnderZ(run.session.data()), 1);
    }
    {
        ScriptedPrompter prompter;
        cancelTheWait(prompter);
        Session s;
        EXPECT_TRUE(startZK629(s, prompter, tmp.file("program"), tmp.file("demo")));
        EXPECT_TRUE(prompter.verifyDone());
        EXPECT_TRUE(s.data().isReadOnly());
        EXPECT_TRUE(StartWindow::summary(s).contains("READ ONLY"));
    }
    // Must come before the opening below, which has to write and, with a timeout of 0, would not
    // wait for the lock.
    other.release();
    // Once it is free the next start fills the keys in the file itself.
    auto writable = db::Database::open(file, db::Location::User, {});
    EXPECT_FALSE(writable->isReadOnly());
    EXPECT_EQ(writable->scalar("SELECT count(*) FROM plants WHERE upper_genus IS NULL").toInt(), 0);
    EXPECT_EQ(listedUnderZ(*writable), 1);
}

// No lock is involved here: asking for read-only is enough to have the keys put right for the
// reader. The last two counts show that no plant is left without a key.
TEST_F(BusyStart, ARowWithAStaleKeyIsListedInItsPlaceOnAnyReadOnlyOpening)
{
    auto reading =
        db::Database::open(tmp.file("demo/marrowby.sqlite"), db::Location::User, {.readOnly = true});
    EXPECT_EQ(listedUnderZ(*reading), 1);
    EXPECT_EQ(reading->scalar("SELECT genus FROM plants WHERE upper_genus = 'ZZYZX'").toString(), "Zzyzx");
    const qint64 all = reading->scalar("SELECT count(*) FROM plants").toLongLong();
    EXPECT_EQ(reading->scalar("SELECT count(*) FROM plants WHERE upper_genus IS NOT NULL").toLongLong(), all);
}

} // namespace mb::test
