/*
 * Errors that leave a button's slot are followed here to the error handler, which logs them,
 * explains them and ends the program, or for milder ones warns and lets it go on. The fixture
 * hooks its handler into the application and replaces the final quit with a counter, so a test can
 * watch a whole shutdown and still return. Tests that expect a shutdown must arrange the click on
 * EXIT before causing the error, because the shutdown screen is modal and holds the call until it
 * closes. The last test looks at the shutdown screen by itself.
 */
#include "frame/ErrorHandler.h"
#include "frame/screens/Application.h"
#include "frame/screens/ShutdownScreen.h"
#include "platform/db/Database.h"
#include "platform/links/Links.h"
#include "support/screen/ScreenTest.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

using namespace mb;

namespace {

// A window whose buttons fail the way a screen's event handlers can.
class FailingWindow : public QWidget {
public:
    explicit FailingWindow(Session& session, ErrorHandler& handler)
    {
        setObjectName("ZK999S01");
        auto* layout = new QVBoxLayout(this);
        // The object name is what test::click finds a button by, so it is set as well as the
        // caption.
        auto add = [&](const char* name, std::function<void()> slot) {
            auto* b = new QPushButton(QString::fromLatin1(name), this);
            b->setObjectName(QString::fromLatin1(name));
            layout->addWidget(b);
            connect(b, &QPushButton::clicked, this, std::move(slot));
        };
        add("cmdSave", [&session] {
            session.data().exec("INSERT INTO nosuchtable VALUES (1)"); // escapes as DbError
        });
        // This error code is treated as a warning: no log row and no shutdown, unlike the two
        // kinds of error around it.
        add("cmdPrint", [] { throw AppError(errcode::PrinterNotReady, "Printer is not ready"); });
        // A standard exception, not one of the program's own error types; it must still be logged
        // and end the program.
        add("cmdFault", [] { throw std::out_of_range("row 12 of 3"); });
        add("cmdPhotos", [this, &handler] {
            // tryFolder deals with the failure itself and returns false, so the slot carries on to
            // the next statement instead of being left by an exception.
            if (!handler.tryFolder(kAllowGoBack, [] { requireFolder("/no/such/photo/folder"); }))
                fellBack = true; // the statement after the folder change runs
        });
        auto* guardedButton = new QPushButton("cmdGuarded", this);
        guardedButton->setObjectName("cmdGuarded");
        layout->addWidget(guardedButton);
        // guarded catches inside the slot, so this exception reaches the handler without passing
        // through Qt. The third argument of the error names where it arose and is what the log
        // keeps in progproc.
        connect(guardedButton, &QPushButton::clicked, this, guarded([] {
                    throw db::DbError(db::code::Sql, "disk I/O error", "ZK999S01.cmdGuarded.Click");
                }));
    }
    bool fellBack = false;
};

// An exception that escapes a slot unwinds through Qt's own frames, which are
// built without exception cleanups, so what they hold (a guard pointer, the
// event's point data) is never freed: the reason the program's slots are
// guarded. These tests take that path on purpose, so the leak check looks
// away from what they allocate; the other checks of the sanitizer build stay.
struct UnwindsThroughQt {
#ifdef __SANITIZE_ADDRESS__
    UnwindsThroughQt()
    {
        // Disabling and enabling must balance; tying them to construction and destruction holds
        // that even when a test stops early at a failed assertion.
        __lsan_disable();
    }
    ~UnwindsThroughQt()
    {
        __lsan_enable();
    }
#endif
};

class ErrorScreensTest : public test::SessionTest {
protected:
    ErrorScreensTest() : handler(session, prompter, "ZK604/34")
    {
        steps = Application::shutdownSteps();
        // Replaced before the steps are handed over, while the other steps stay the program's real
        // ones.
        steps.quit = [this] { ++quits; }; // a real exit would end every later test's event loops
        handler.setShutdown(steps);
        Application::instance()->setErrorHandler(&handler);
        window = std::make_unique<FailingWindow>(session, handler);
        window->show();
    }
    // The application object outlives the fixture, so it must not be left pointing at a handler
    // that is about to be destroyed.
    ~ErrorScreensTest() override { Application::instance()->setErrorHandler(nullptr); }

    int logRows() const { return session.system().scalar("SELECT COUNT(*) FROM errfile").toInt(); }

    // Clicks EXIT on the shutdown screen once it is up; notes what it showed.
    void exitWhenShutdownScreenShows()
    {
        // Everything is noted while the screen is up, because it is gone by the time the test gets
        // control back.
        test::whenModal<ShutdownScreen>([this](ShutdownScreen* s) {
            shutdownCaption = s->windowTitle();
            for (const char* label : {"Label1", "Label2", "Label3"})
                if (auto* l = test::widget<QLabel>(s, label))
                    shutdownLabels << l->text();
            windowOpenUnderShutdown = window->isVisible();
            test::click(s, "cmdExit");
        });
    }

    // Declared first, so it is built before the handler and the window and destroyed after them,
    // and the leak check is off for the whole of their lives.
    UnwindsThroughQt unwinds;
    ErrorHandler handler;
    ErrorHandler::Shutdown steps;
    std::unique_ptr<FailingWindow> window;
    int quits = 0;
    QString shutdownCaption;
    QStringList shutdownLabels;
    // Starts true so that the test fails if the shutdown screen never came and nothing was noted.
    bool windowOpenUnderShutdown = true;
};

} // namespace

TEST_F(ErrorScreensTest, AnEscapingErrorIsLoggedOnceExplainedAndEndsTheProgram)
{
    // The constructor gave "ZK604/34"; the logged row must carry the name set here.
    handler.setProgram("ZK604");
    // From here a message that was not announced counts as a failure.
    prompter.setMessagesAllowed(false);
    prompter.expectMessage("SYSTEM ERROR. See Error File for details");
    exitWhenShutdownScreenShows();
    test::click(window.get(), "cmdSave");

    EXPECT_EQ(logRows(), 1);
    // value(0) on an empty result gives an empty row, so a missing log entry shows as failed
    // expectations, not as a crash.
    const QVariantList row =
        session.system().rows("SELECT program, errnum, ermesage, progcode FROM errfile").value(0);
    EXPECT_EQ(row.value(0).toString(), "ZK604");
    EXPECT_NE(row.value(1).toInt(), 0);
    EXPECT_TRUE(row.value(2).toString().contains("nosuchtable")) << row.value(2).toString().toStdString();
    EXPECT_TRUE(row.value(3).toString().startsWith("INSERT INTO nosuchtable"));

    EXPECT_EQ(shutdownCaption, "System shutdown screen  -  ZK000S00");
    EXPECT_EQ(shutdownLabels,
              (QStringList{"Please click the EXIT button", "(Data files are safe)", "and start again"}));
    EXPECT_FALSE(windowOpenUnderShutdown) << "every screen is closed before the shutdown screen";
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(session.pfrms.size(), 1);
}

TEST_F(ErrorScreensTest, AFaultOfTheProgramItselfEndsItTheSameWay)
{
    exitWhenShutdownScreenShows();
    test::click(window.get(), "cmdFault");
    EXPECT_EQ(logRows(), 1);
    EXPECT_EQ(session.system().scalar("SELECT ermesage FROM errfile").toString(), "row 12 of 3");
    // Messages are allowed in this test, so the text is checked afterwards from what was shown.
    EXPECT_EQ(prompter.messageTexts(), QStringList{"SYSTEM ERROR. See Error File for details"});
    EXPECT_EQ(quits, 1);
}

TEST_F(ErrorScreensTest, AGuardedSlotGoesToTheSameHandler)
{
    exitWhenShutdownScreenShows();
    test::click(window.get(), "cmdGuarded");
    EXPECT_EQ(logRows(), 1);
    EXPECT_EQ(session.system().scalar("SELECT progproc FROM errfile").toString(),
              "ZK999S01.cmdGuarded.Click");
    EXPECT_EQ(quits, 1);
}

TEST_F(ErrorScreensTest, PrinterNotReadyAndTheFolderProtocolPassWithTheirWarning)
{
    prompter.setMessagesAllowed(false);
    // The two warnings are expected in the order of the clicks below.
    prompter.expectMessage("Printer is not ready")
        .expectMessage("Most recently used photos folder not found\n\nDrive may not be connected");
    test::click(window.get(), "cmdPrint");
    test::click(window.get(), "cmdPhotos");
    // Proves that the slot went on after the folder failure.
    EXPECT_TRUE(window->fellBack);
    EXPECT_TRUE(session.callcode.trimmed().isEmpty());
    EXPECT_EQ(logRows(), 0);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(window->isVisible()) << "the program goes on";
    EXPECT_TRUE(session.hasData());
}

TEST_F(ErrorScreensTest, ShutdownScreenShowsTheTextWithItsLinksAndClosesOnExit)
{
    RecordingLinkOpener links;
    ShutdownScreen s("See https://www.example.org/help for what to do", &links);
    auto* box = test::widget<QTextBrowser>(&s, "mesage");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isReadOnly());
    // The address is plain text in the message; the screen turns it into a link.
    EXPECT_TRUE(box->toHtml().contains("href=\"https://www.example.org/help\""));
    EXPECT_FALSE(s.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(s.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    emit box->anchorClicked(QUrl("https://www.example.org/help"));
    // The signal is sent directly with an address that the text does not contain; it must not
    // reach the opener, whose list stays at one entry.
    emit box->anchorClicked(QUrl("file:///etc/passwd"));
    EXPECT_EQ(links.opened, QList<QUrl>{QUrl("https://www.example.org/help")})
        << "only web and mail addresses";

    // Arranged before exec(), which does not return until the dialog is closed.
    test::whenModal<ShutdownScreen>([](ShutdownScreen* d) { test::click(d, "cmdExit"); });
    EXPECT_EQ(s.exec(), QDialog::Accepted);

    ShutdownScreen empty;
    EXPECT_TRUE(test::widget<QTextBrowser>(&empty, "mesage")->toPlainText().isEmpty());
}
