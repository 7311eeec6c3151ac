/*
 * Exercises two prompters: the scripted one that other tests use in place of a user, and the Qt
 * one that shows real windows. The scripted tests queue answers, run prompts and read back the
 * record and the failures. The Qt tests either arm a timer that acts on a modal box from inside
 * its event loop, or look for windows that do not block, with a manual clock in place of waiting.
 * The later tests hold a database transaction open around prompts to check that a held write lock
 * is reported.
 */
#include "platform/db/Database.h"
#include "platform/prompter/QtPrompter.h"
#include "support/ManualClock.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <future>
#include <thread>

using mb::Answer;
using mb::Buttons;
using mb::Icon;
using mb::ScriptedPrompter;
using ::testing::HasSubstr;

namespace {

QApplication& app()
{
    // QApplication keeps references to argc and argv, so they must live as long as it does. The
    // object is made on the first call and shared after that, since a process may have only one;
    // tests that touch widgets or printers call this first.
    static int argc = 1;
    static char name[] = "test_prompter";
    static char* argv[] = {name, nullptr};
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

// A prompter whose failures land in a list the test reads.
struct Recorded {
    ScriptedPrompter p;
    QStringList failures;
    Recorded()
    {
        // The handler holds this object's address, so a Recorded has to stay where it was made.
        p.setFailureHandler([this](const QString& f) { failures << f; });
    }
};

} // namespace

TEST(ScriptedPrompter, RecordsMessagesAndAnswersQuestionsInOrder)
{
    Recorded r;
    // Answers are queued and used in this order. "Delete" is matched as part of the question's
    // text, so "Delete this plant?" takes the first Yes, and the second No, with no text given,
    // fits whatever question comes next.
    r.p.answer(Answer::Yes, "Delete").answer(Answer::No).answerInput(QString("Alpines"));
    r.p.warn("Plant has been added");
    EXPECT_TRUE(r.p.askYesNo("Delete this plant?"));
    r.p.notice("Saved", "Information", Icon::Information, 1000);
    EXPECT_FALSE(r.p.askYesNo("Discard changes?", "Question", Icon::Exclamation));
    EXPECT_EQ(r.p.inputText("New area", "Name of the area", {}), QString("Alpines"));

    EXPECT_TRUE(r.failures.isEmpty()) << r.failures.join('\n').toStdString();
    // Nothing pending means that all three scripted answers were used.
    EXPECT_EQ(r.p.pending(), 0);
    ASSERT_EQ(r.p.shown().size(), 5);
    const auto& first = r.p.shown()[0];
    EXPECT_EQ(first.kind, ScriptedPrompter::Kind::Message);
    EXPECT_EQ(first.icon, Icon::Exclamation);
    EXPECT_EQ(first.title, "Warning");
    const auto& q = r.p.shown()[1];
    EXPECT_EQ(q.buttons, Buttons::YesNo);
    EXPECT_EQ(q.defaultAnswer, Answer::No) << "Yes/No questions default to No";
    EXPECT_EQ(r.p.shown()[2].ms, 1000);
    // Only the two messages are listed here, though shown() holds five entries with the questions
    // and the input.
    EXPECT_EQ(r.p.messageTexts(), (QStringList{"Plant has been added", "Saved"}));
}

TEST(ScriptedPrompter, ReportsWhatTheScriptDidNotExpect)
{
    // script prepares the prompter, act then prompts it, and failure is a part of the one failure
    // text expected.
    struct Case {
        const char* name;
        std::function<void(ScriptedPrompter&)> script;
        std::function<void(ScriptedPrompter&)> act;
        const char* failure; // empty: no failure
    };
    const Case cases[] = {
        {"question with nothing scripted answers No", [](ScriptedPrompter&) {},
         [](ScriptedPrompter& p) { EXPECT_FALSE(p.askYesNo("Delete?")); }, "unexpected question"},
        {"Yes/No/Cancel with nothing scripted answers Cancel", [](ScriptedPrompter&) {},
         [](ScriptedPrompter& p) {
             // The default passed is Yes, yet the unscripted answer is Cancel: the prompter falls
             // back to the answer that does least, not to the dialog's default.
             EXPECT_EQ(p.ask("Save?", "Warning", Icon::Question, Buttons::YesNoCancel, Answer::Yes),
                       Answer::Cancel);
         },
         "unexpected question"},
        {"message while messages are not allowed", [](ScriptedPrompter& p) { p.setMessagesAllowed(false); },
         [](ScriptedPrompter& p) { p.warn("Oops"); }, "unexpected message \"Warning\": Oops"},
        {"scripted message is allowed although messages are not",
         [](ScriptedPrompter& p) {
             // An expected message passes even with messages turned off, so a test can forbid all
             // but the ones it names.
             p.setMessagesAllowed(false);
             p.expectMessage("READ ONLY");
         },
         [](ScriptedPrompter& p) { p.warn("This database is READ ONLY"); }, ""},
        {"message text differs from the script", [](ScriptedPrompter& p) { p.expectMessage("READ ONLY"); },
         [](ScriptedPrompter& p) { p.warn("Saved"); }, "expected a message containing \"READ ONLY\""},
        {"a dialog where the script has a question", [](ScriptedPrompter& p) { p.answer(Answer::Yes); },
         [](ScriptedPrompter& p) {
             // The file dialog meets a scripted question, so it gives nothing and reports a
             // failure without using up the answer. The question after it still gets its Yes, and
             // verifyDone() adds no second failure.
             EXPECT_EQ(p.openFile("Choose a photo", "/tmp", "*.jpg"), std::nullopt);
             EXPECT_TRUE(p.askYesNo("Go on?")) << "the answer stays for its question";
             p.verifyDone();
         },
         "the script expects a question next"},
        {"a scripted answer never asked for", [](ScriptedPrompter& p) { p.answer(Answer::Yes, "Delete"); },
         [](ScriptedPrompter& p) { EXPECT_FALSE(p.verifyDone()); },
         "scripted question containing \"Delete\" was never shown"},
        {"a cancelled file dialog gives nothing", [](ScriptedPrompter& p) { p.answerOpenFile(std::nullopt); },
         [](ScriptedPrompter& p) { EXPECT_EQ(p.openFile("Choose", {}, {}), std::nullopt); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorded r;
        c.script(r.p);
        c.act(r.p);
        if (*c.failure) {
            // This must stop the case when it fails, as the next line reads the first entry.
            // Exactly one is wanted, so a prompt that reports the same trouble twice fails too.
            ASSERT_EQ(r.failures.size(), 1) << r.failures.join('\n').toStdString();
            EXPECT_THAT(r.failures[0].toStdString(), HasSubstr(c.failure));
        } else {
            EXPECT_TRUE(r.failures.isEmpty()) << r.failures.join('\n').toStdString();
        }
    }
}

// The harness hooks the prompter to ADD_FAILURE; an unexpected question must
// then fail the running test. Checked inside a fake reporter, so this test passes.
TEST(ScriptedPrompter, UnexpectedQuestionFailsTheRunningTest)
{
    ScriptedPrompter p;
    p.setFailureHandler([](const QString& f) { ADD_FAILURE() << f.toStdString(); });
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // Failures go to results only while the reporter lives and only from this thread, which is
        // where the handler runs. The question adds one and the allowed message none, so one
        // result is expected.
        p.askYesNo("Delete this plant?");
        p.warn("allowed: messages are on by default");
    }
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results.GetTestPartResult(0).nonfatally_failed());
    EXPECT_THAT(results.GetTestPartResult(0).message(), HasSubstr("Delete this plant?"));
}

TEST(ScriptedPrompter, AcceptedPrintDialogCanSendThePrinterToAFile)
{
    app();
    Recorded r;
    // Two print dialogs are scripted: the first is accepted and sends the output to a file, the
    // second is refused.
    r.p.answerPrint(true, "/tmp/out.pdf").answerPrint(false);
    QPrinter printer;
    EXPECT_TRUE(r.p.choosePrinter(printer, "Culture report"));
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), "/tmp/out.pdf");
    EXPECT_FALSE(r.p.choosePrinter(printer, "Culture report"));
    EXPECT_TRUE(r.failures.isEmpty());
}

namespace {

// Runs `act` on the message box once it is up; gives up after a while so a
// box that never appears fails instead of hanging.
void onBox(std::function<void(QMessageBox*)> act, bool* seen)
{
    // Call this before the prompt, because the prompt blocks until its box closes. The timer then
    // fires inside the box's own event loop. seen and whatever act refers to must outlive the
    // wait.
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, seen, tries] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // The timer is stopped before act runs, since act may process events and would
            // otherwise be entered again by the next tick. Deletion is deferred because this code
            // runs from the timer's own signal.
            timer->deleteLater();
            timer->stop();
            *seen = true;
            act(box);
        } else if (++*tries > 500) {
            // Ticks come every 10 ms and the 501st without a box gives up, after about five
            // seconds. seen then stays false, which the tests check.
            timer->deleteLater();
            timer->stop();
        }
    });
    timer->start(10);
}

} // namespace

TEST(QtPrompter, QuestionShowsTheSystemIconAndDefaultsToNo)
{
    app();
    mb::QtPrompter p;
    bool seen = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title, text;
    onBox(
        [&](QMessageBox* box) {
            icon = box->icon();
            title = box->windowTitle();
            text = box->text();
            // The click closes the box and lets ask() return, so everything to be checked is
            // copied out of the box before it.
            box->defaultButton()->click();
        },
        &seen);
    const Answer a = p.ask("Delete this plant?\rIt has 3 specimens", "Warning", Icon::Exclamation,
                           Buttons::YesNo, Answer::No);
    ASSERT_TRUE(seen);
    EXPECT_EQ(a, Answer::No);
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(title, "Warning");
    EXPECT_EQ(text, "Delete this plant?\nIt has 3 specimens") << "carriage returns break lines";
}

TEST(QtPrompter, EscapeOnAYesNoQuestionAnswersNo)
{
    app();
    mb::QtPrompter p;
    bool seen = false;
    // The question's default is Yes, so an answer of No can only come from the escape button.
    onBox([](QMessageBox* box) { box->escapeButton()->click(); }, &seen);
    EXPECT_EQ(p.ask("Go on?", "Question", Icon::Question, Buttons::YesNo, Answer::Yes), Answer::No);
    EXPECT_TRUE(seen);
}

TEST(QtPrompter, TimedNoticeClosesItself)
{
    app();
    mb::test::ManualClock clock;
    // The notice takes its time from this clock, so the test moves time by hand and does not
    // depend on the machine's speed.
    mb::QtPrompter p(nullptr, clock);
    // Nobody touches the box: notice() comes back on its own once its time is up.
    bool seen = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    onBox(
        [&](QMessageBox* box) {
            icon = box->icon();
            // The notice is given 1500 ms: after 1499 it must still be up, and one more must close
            // it.
            clock.advance(1499);
            EXPECT_TRUE(box->isVisible()) << "up for the time given";
            clock.advance(1);
            if (box->isVisible()) {
                ADD_FAILURE() << "the notice outstayed its time";
                // notice() would otherwise go on waiting, as nothing moves the clock again;
                // closing the box here turns a hang into a failure.
                box->done(QMessageBox::Ok);
            }
        },
        &seen);
    p.notice("Email was not sent. Cancelled", "Information", Icon::Question, 1500);
    EXPECT_TRUE(seen);
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(QtPrompter, ANoticeTakesTheEnterAndClickMeantForIt)
{
    app();
    QListWidget list;
    list.addItems({"Acer palmatum", "Betula pendula", "Cornus alba"});
    list.setCurrentRow(0);
    list.show();
    int picked = 0;
    // Counts activations, so an Enter that slips through to the list shows up as a number other
    // than 0.
    QObject::connect(&list, &QListWidget::itemActivated, [&picked] { ++picked; });
    mb::QtPrompter p;

    // Enter, aimed at the list while the notice shows, closes the notice;
    // its release comes after the notice has gone.
    // A notice the input missed is closed, so the test fails instead of waiting.
    auto stillUp = [](QMessageBox* box) {
        if (box->isVisible()) {
            ADD_FAILURE() << "the notice did not take the input";
            box->done(QMessageBox::Ok);
        }
    };
    bool seen = false;
    onBox(
        [&](QMessageBox* box) {
            // The press is sent straight to the list, not to the box, so the notice has to catch
            // it on the way. stillUp looks right after it, so the box must close on the press and
            // not on the release.
            QTest::keyPress(&list, Qt::Key_Return);
            stillUp(box);
        },
        &seen);
    p.notice("Plant not found", "Information", Icon::Information, 0);
    ASSERT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the Enter closed the notice";
    // A release that arrives once the box has gone belongs to the press the notice took, and must
    // not activate the current line.
    QTest::keyRelease(&list, Qt::Key_Return);
    EXPECT_EQ(picked, 0) << "the list never saw the Enter";

    // A click on another line does not select it.
    const QPoint third = list.visualItemRect(list.item(2)).center();
    // The flag is still true from the first notice; without the reset the check below would pass
    // even if the second box never came up.
    seen = false;
    onBox(
        [&](QMessageBox* box) {
            // The point is the centre of the third line in viewport coordinates, so the mouse
            // events go to the viewport and not to the list itself.
            QTest::mousePress(list.viewport(), Qt::LeftButton, {}, third);
            stillUp(box);
        },
        &seen);
    p.notice("Saved", "Information", Icon::Information, 0);
    ASSERT_TRUE(seen);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, third);
    EXPECT_EQ(list.currentRow(), 0) << "the click was the notice's";

    // Once the notice and its presses are done, the list hears the user again.
    QTest::keyClick(&list, Qt::Key_Down);
    // Down moves from row 0 to row 1, which also shows that the click taken by the notice had not
    // moved the selection to row 2.
    EXPECT_EQ(list.currentRow(), 1);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(picked, 1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, third);
    EXPECT_EQ(list.currentRow(), 2);
}

namespace {

// The passing notice showing now, if any.
QWidget* passingBox()
{
    // The visibility check matters because a window that has been taken down can stay in the list
    // until it is deleted.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "passingNotice" && w->isVisible())
            return w;
    return nullptr;
}

QString passingText()
{
    // No notice and a notice without its label both give an empty text, so callers that need to
    // know whether one is up use passingBox().
    QWidget* box = passingBox();
    auto* label = box ? box->findChild<QLabel*>("passingText") : nullptr;
    return label ? label->text() : QString();
}

} // namespace

TEST(QtPrompter, APassingNoticeShowsWhileItsWorkRunsAndLeavesTheWindowItsInput)
{
    app();
    mb::test::ManualClock clock;
    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    mb::QtPrompter p(&edit, clock);

    {
        // The notice lives as long as the returned handle, so the inner block stands for the work
        // and its end takes the notice down.
        const auto wait = p.showWhile("Please wait... time depends on the size of your photo", "Information",
                                      Icon::Information);
        EXPECT_EQ(passingText(), "Please wait... time depends on the size of your photo");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "never modal";
        EXPECT_EQ(passingBox()->findChild<QPushButton*>(), nullptr) << "nothing to click away";
        // A minute passes on the clock the prompter was given, to show that no time limit applies
        // while the handle is held.
        clock.advance(60000);
        EXPECT_NE(passingBox(), nullptr) << "it stays as long as the work holds it";
    }
    EXPECT_EQ(passingBox(), nullptr) << "gone with its work";

    // A key press takes it down and still reaches the box it was typed into.
    const auto searching = p.showWhile("Searching for VIDEO on drive= f:", "Please wait", Icon::Information);
    QTest::keyClick(&edit, Qt::Key_A);
    // The searching handle is still held at this point, so the notice can go before its work is
    // done.
    EXPECT_EQ(passingBox(), nullptr);
    EXPECT_EQ(edit.text(), "a");
}

TEST(QtPrompter, APassingNoticeNoWorkHoldsGoesByItselfOrAtAClick)
{
    app();
    mb::test::ManualClock clock;
    QLineEdit edit;
    edit.show();
    mb::QtPrompter p(&edit, clock);

    p.passing("Cannot shuffle up any further", {}, Icon::None, 2000);
    EXPECT_EQ(passingText(), "Cannot shuffle up any further");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the caller went on at once";
    // The notice is given 2000 ms, so it is still up at 1999 and gone one millisecond later.
    clock.advance(1999);
    EXPECT_NE(passingBox(), nullptr);
    clock.advance(1);
    EXPECT_EQ(passingBox(), nullptr) << "closed on the clock";

    // A newer notice replaces the one showing; a click anywhere ends it.
    p.passing("Cannot shuffle up any further", {}, Icon::None, 2000);
    p.passing("Cannot nudge down any further", {}, Icon::None, 2000);
    EXPECT_EQ(passingText(), "Cannot nudge down any further");
    // passingBox() stops at the first match and could not tell one notice from two, so the visible
    // ones are counted here.
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        shown += w->objectName() == "passingNotice" && w->isVisible();
    EXPECT_EQ(shown, 1);
    QTest::mouseClick(&edit, Qt::LeftButton);
    EXPECT_EQ(passingBox(), nullptr);
    clock.advance(5000); // its timer went with it
}

TEST(ScriptedPrompter, RecordsAPassingNoticeAsLongAsItsWorkHoldsIt)
{
    Recorded r;
    // The script is one queue for notices and questions alike, so the passing notice has to come
    // before the question.
    r.p.expectPassing("Please wait").answer(Answer::Yes);
    auto wait = r.p.showWhile("Please wait", "Information", Icon::Information);
    EXPECT_EQ(r.p.passingUp(), QStringList{"Please wait"});
    EXPECT_TRUE(r.p.askYesNo("Print it?"));
    // Dropping the handle is what ends the notice in the scripted prompter's record, as it takes
    // the window down in the real one.
    wait.reset();
    EXPECT_TRUE(r.p.passingUp().isEmpty());
    r.p.passing("Cannot shuffle up any further", {}, Icon::None);

    EXPECT_TRUE(r.failures.isEmpty()) << r.failures.join('\n').toStdString();
    ASSERT_EQ(r.p.shown().size(), 3);
    EXPECT_EQ(r.p.shown()[0].kind, ScriptedPrompter::Kind::Passing);
    // The question was asked between showWhile() and the reset, and the record keeps that, so a
    // test can tell which prompts came over a waiting notice.
    EXPECT_TRUE(r.p.shown()[1].overPassing) << "the question came while the wait showed";
    // No time was passed in the call, so the default is recorded.
    EXPECT_EQ(r.p.shown()[2].ms, mb::kPassingMs);
    EXPECT_TRUE(r.p.passingUp().isEmpty()) << "a passing notice no work holds is not held";
    EXPECT_EQ(r.p.messageTexts(), (QStringList{"Please wait", "Cannot shuffle up any further"}));
}

TEST(QtPrompter, AProgressWindowShowsAtOnceWithoutHoldingTheWindowAndTellsItsWorkOfACancel)
{
    app();
    QLineEdit edit;
    edit.show();
    mb::QtPrompter p(&edit);
    // Gives a visible progress window or null. Hidden ones are skipped, because a closed window
    // may not have been deleted yet.
    const auto shown = [] {
        QProgressDialog* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible())
                found = d;
        return found;
    };
    {
        const auto progress = p.showProgress("Finding the dates your photos were taken", {});
        QProgressDialog* d = shown();
        ASSERT_NE(d, nullptr) << "shown before the first step";
        EXPECT_EQ(d->labelText(), "Finding the dates your photos were taken");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "never modal";
        // step() takes the steps done and the total, here 3 of 10, and returns true while the work
        // should go on.
        EXPECT_TRUE(progress->step(3, 10));
        EXPECT_EQ(d->maximum(), 10);
        EXPECT_EQ(d->value(), 3);
        // The click only marks the window as cancelled; the work learns of it from the false that
        // the next step() returns.
        QTest::mouseClick(d->findChild<QPushButton*>(), Qt::LeftButton);
        EXPECT_FALSE(progress->step(4, 10)) << "the work hears the cancel at its next step";
    }
    // No event loop runs in this test, so windows marked for later deletion would linger unless
    // those events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shown(), nullptr) << "gone with its work";
}

TEST(ScriptedPrompter, AProgressWindowShowsWhileItsWorkHoldsItAndIsCancelledAsScripted)
{
    const struct {
        const char* what;
        // 0 is a real script, meaning cancelled at the first step, so the absence of one needs a
        // value of its own.
        int goOnSteps; // -1: nothing scripted
        // The number of answers is also the number of steps taken. With 2 steps allowed and four
        // answers, steps 0 and 1 give true and steps 2 and 3 give false: once cancelled, it stays
        // cancelled.
        QVector<bool> answers;
    } cases[] = {
        {"nothing scripted: never cancelled", -1, {true, true, true, true}},
        {"cancelled at once", 0, {false, false}},
        {"two steps, then cancelled", 2, {true, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Recorded r;
        if (c.goOnSteps >= 0)
            r.p.cancelProgressAfter(c.goOnSteps, "Finding the dates");
        {
            auto progress = r.p.showProgress("Finding the dates your photos were taken", {});
            EXPECT_EQ(r.p.progressUp(), "Finding the dates your photos were taken");
            QVector<bool> answers;
            for (int i = 0; i < c.answers.size(); ++i)
                answers << progress->step(i, int(c.answers.size()));
            EXPECT_EQ(answers, c.answers);
        }
        EXPECT_TRUE(r.p.progressUp().isEmpty()) << "gone with its work";
        // The scripted cancel has to count as used, even in the case where it lets no step
        // through.
        EXPECT_TRUE(r.p.verifyDone());
        EXPECT_TRUE(r.failures.isEmpty()) << r.failures.join('\n').toStdString();
        EXPECT_EQ(r.p.texts(ScriptedPrompter::Kind::Progress),
                  QStringList{"Finding the dates your photos were taken"});
    }
}

TEST(QtPrompter, ASaveDialogStartsInTheDocumentsFolderAndThenWhereTheLastFileWent)
{
    app();
    QTemporaryDir home;
    // The environment belongs to the whole process, so the old values are kept and put back at the
    // end for the tests that follow.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // On Linux Qt finds the home folder through HOME and the documents folder through the user's
    // configuration, so both must point into the temporary folder or the real user's settings
    // would decide the result.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    const QString docs = home.path() + "/Documents";
    const QString other = home.path() + "/Reports";

    // Without a documents folder the home folder; a name with a folder of its own stays.
    EXPECT_EQ(mb::saveStart("Notes.pdf", {}), home.path() + "/Notes.pdf");
    QDir().mkpath(docs);
    QDir().mkpath(other);
    EXPECT_EQ(mb::saveStart("Notes.pdf", {}), docs + "/Notes.pdf");
    EXPECT_EQ(mb::saveStart("Notes.pdf", other), other + "/Notes.pdf");
    // The folder of the last save no longer exists here, so the start falls back to the documents
    // folder.
    EXPECT_EQ(mb::saveStart("Notes.pdf", home.path() + "/gone"), docs + "/Notes.pdf");
    // A name that already holds a folder wins over the remembered one, which is docs in this call.
    EXPECT_EQ(mb::saveStart(other + "/Mine.pdf", docs), other + "/Mine.pdf");

    // The prompter remembers the folder the user saved in.
    mb::QtPrompter p;
    QStringList started;
    // Arms a timer that fills in and accepts the next file dialog. It has to be called before
    // saveFile(), which blocks until the dialog closes, and once for each dialog, since the timer
    // stops at the first one it finds.
    auto answer = [&](const QString& file) {
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, file, &started] {
            // The cast needs Qt's own dialog; a native one would not appear as a QFileDialog with
            // a child edit to type into.
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                timer->deleteLater();
                timer->stop();
                // The folder is read before the name is typed and accepted, so it is the one the
                // dialog opened in.
                started << d->directory().absolutePath();
                // Typed into the file name box, as a user would.
                if (auto* name = d->findChild<QLineEdit*>("fileNameEdit"))
                    name->setText(file);
                // accept() is protected in QFileDialog, so it is called by name through the
                // meta-object.
                QMetaObject::invokeMethod(d, "accept");
            }
        });
        timer->start(10);
    };
    answer(other + "/First.pdf");
    EXPECT_EQ(p.saveFile("Save the report as a PDF file", "Notes.pdf", "PDF files (*.pdf)")
                  .value_or("")
                  .toStdString(),
              (other + "/First.pdf").toStdString());
    answer(other + "/Second.pdf");
    EXPECT_EQ(p.saveFile("Save the report as a PDF file", "Notes.pdf", "PDF files (*.pdf)")
                  .value_or("")
                  .toStdString(),
              (other + "/Second.pdf").toStdString());
    // The first dialog opened in Documents; First.pdf was then saved in Reports, so the second
    // opened there.
    EXPECT_EQ(started.join(" ").toStdString(), (docs + " " + other).toStdString());

    qputenv("HOME", oldHome);
    // qgetenv() gives an empty value for a variable that was not set, so an empty one is removed
    // again and not set to nothing.
    if (oldConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

namespace {

// A database of one table, for the prompts shown while its write lock is held.
std::unique_ptr<mb::db::Database> openPlants(const QString& file)
{
    // The layout is parsed once, on the first call, and being static it outlives the databases the
    // tests open with it. C++ makes this first initialisation safe between threads, which matters
    // because one test opens its database from a second thread.
    static const mb::db::SchemaRegistry layout = [] {
        mb::db::SchemaRegistry r;
        r.parse("table plants user\n  plantno N 8 0\n", "test.schema");
        return r;
    }();
    return mb::db::Database::open(file, mb::db::Location::User, layout, {.create = true});
}

} // namespace

// The other program waits for the write lock as long as a box is up: every
// kind of prompt then fails the test, and none does once the lock is let go.
TEST(ScriptedPrompter, APromptWhileAWriteLockIsHeldIsReported)
{
    app();
    mb::test::TempFolder tmp;
    const auto db = openPlants(tmp.file("u.sqlite"));
    // Each entry that needs an answer scripts it just before prompting, so no unexpected prompt is
    // reported and a failure can only come from the lock. The passing notice's handle is dropped
    // at once.
    const std::function<void(ScriptedPrompter&)> prompts[] = {
        [](ScriptedPrompter& p) { p.warn("This area is already linked to this photo"); },
        [](ScriptedPrompter& p) { p.notice("Saved", "Information", Icon::Information, 1000); },
        [](ScriptedPrompter& p) { p.passing("Cannot shuffle up any further", {}, Icon::None); },
        [](ScriptedPrompter& p) { (void)p.showWhile("Please wait", "Information", Icon::Information); },
        [](ScriptedPrompter& p) { p.answer(Answer::Yes).askYesNo("Delete this plant?"); },
        [](ScriptedPrompter& p) { p.answerOpenFile({}).openFile("Choose a photo", {}, {}); },
        [](ScriptedPrompter& p) { p.answerOpenFiles({}).openFiles("Choose photos", {}, {}); },
        [](ScriptedPrompter& p) { p.answerSaveFile({}).saveFile("Save the report", {}, {}); },
        [](ScriptedPrompter& p) { p.answerFolder({}).chooseFolder("Choose a folder", {}); },
        [](ScriptedPrompter& p) { p.answerInput({}).inputText("New area", "Name of the area", {}); },
        [](ScriptedPrompter& p) {
            QPrinter printer;
            p.answerPrint(false).choosePrinter(printer, "Culture report");
        },
    };
    // Each case brings the database into one state and runs the given prompt at the point that
    // matters; reported tells whether the prompt should then fail.
    const struct {
        const char* name;
        std::function<void(const std::function<void()>&)> around; // runs the prompt
        bool reported;
    } cases[] = {
        {"no transaction", [](const std::function<void()>& prompt) { prompt(); }, false},
        {"a transaction open",
         [&](const std::function<void()>& prompt) {
             mb::db::Transaction tx(*db);
             db->insert("plants", {{"plantno", 1}});
             prompt();
         },
         true},
        {"a savepoint inside it",
         [&](const std::function<void()>& prompt) {
             // Nothing is written here, so an open transaction is enough to count as holding the
             // lock. Committing the inner one must not end that, because the outer one is still
             // open while the prompt runs.
             mb::db::Transaction tx(*db);
             mb::db::Transaction inner(*db);
             inner.commit();
             prompt();
             tx.commit();
         },
         true},
        {"after the commit",
         [&](const std::function<void()>& prompt) {
             {
                 // The block ends the transaction object as well, so the prompt comes after both
                 // the commit and its cleanup.
                 mb::db::Transaction tx(*db);
                 db->insert("plants", {{"plantno", 2}});
                 tx.commit();
             }
             prompt();
         },
         false},
        {"rolled back before the prompt",
         [&](const std::function<void()>& prompt) {
             mb::db::Transaction tx(*db);
             db->insert("plants", {{"plantno", 3}});
             // The prompt runs while tx still exists but is already rolled back, so what counts is
             // the lock and not the life of the object.
             tx.rollback();
             prompt();
         },
         false},
    };
    for (const auto& c : cases) {
        // Eleven prompts in five states make 55 runs. Each gets a new Recorded, so failures and
        // leftover answers cannot carry over from one to the next.
        for (size_t i = 0; i < std::size(prompts); ++i) {
            SCOPED_TRACE(testing::Message() << c.name << ", prompt " << i);
            Recorded r;
            c.around([&] { prompts[i](r.p); });
            if (c.reported) {
                ASSERT_EQ(r.failures.size(), 1) << r.failures.join('\n').toStdString();
                EXPECT_THAT(r.failures[0].toStdString(), HasSubstr("while the write lock of"));
                // The report names the database file, which tells the reader which connection held
                // the lock.
                EXPECT_THAT(r.failures[0].toStdString(), HasSubstr(db->file().toStdString()));
            } else {
                EXPECT_TRUE(r.failures.isEmpty()) << r.failures.join('\n').toStdString();
            }
            // Even a reported prompt must use up its scripted answer: the lock adds a failure but
            // does not stop the prompt.
            EXPECT_EQ(r.p.pending(), 0) << "answered as scripted";
        }
    }
}

// Only this thread's connections count: the prompt cannot hold up another
// thread's write, and that connection is not this thread's to ask.
TEST(ScriptedPrompter, AWriteLockOfAnotherThreadIsNotReported)
{
    mb::test::TempFolder tmp;
    // Two signals put the threads in order: holding tells that the transaction is open, and asked
    // lets the writer finish. The prompt therefore falls surely within the time the other thread
    // holds its lock.
    std::promise<void> holding;
    std::promise<void> asked;
    std::thread writer([&] {
        // The database is opened inside the thread, so the connection belongs to the writer and
        // not to the thread that prompts.
        const auto db = openPlants(tmp.file("other.sqlite"));
        mb::db::Transaction tx(*db);
        holding.set_value();
        asked.get_future().wait();
    });
    holding.get_future().wait();
    Recorded r;
    r.p.warn("Saved");
    // This must come before join(), because the writer waits for it and the join would never
    // return.
    asked.set_value();
    writer.join();
    EXPECT_TRUE(r.failures.isEmpty()) << r.failures.join('\n').toStdString();
}

// The program's prompter still shows the box, and tells who logs it.
TEST(QtPrompter, ABoxShownWhileAWriteLockIsHeldIsReportedAndStillShows)
{
    app();
    mb::test::ManualClock clock;
    mb::test::TempFolder tmp;
    const auto db = openPlants(tmp.file("u.sqlite"));
    QLineEdit edit;
    edit.show();
    mb::QtPrompter p(&edit, clock);
    QStringList reported;
    // The report carries the file and the prompt's text; the two are joined here so that one
    // comparison covers both and their order.
    p.setLockReport([&](const QString& file, const QString& prompt) { reported << file + " | " + prompt; });

    {
        // The block bounds the lock: both notices inside it are reported, while the one after it
        // finds no transaction open and adds nothing, which leaves two entries.
        mb::db::Transaction tx(*db);
        p.passing("Cannot shuffle up any further", {}, Icon::None, 2000);
        EXPECT_EQ(passingText(), "Cannot shuffle up any further") << "the box still shows";
        const auto wait = p.showWhile("Please wait", "Information", Icon::Information);
    }
    p.passing("Cannot nudge down any further", {}, Icon::None, 2000);
    EXPECT_EQ(reported,
              (QStringList{db->file() + " | Cannot shuffle up any further", db->file() + " | Please wait"}));
    // Runs out the last notice's 2000 ms, so no window is left up for the next test to find.
    clock.advance(2000);
}

// A question shows its whole text, a long line wrapped within the display.
TEST(QtPrompter, AMessageBoxShowsItsWholeTextWrapped)
{
    app();
    const QRect display = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"a question of two lines",
         "Changes have not been saved\r\rDo you wish to continue (Changes will NOT be saved"},
        {"a long line",
         QString("Cannot find Catalog record for Clematis armandii 'Apple Blossom' ").repeated(8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mb::QtPrompter p;
        bool seen = false;
        // Problems are collected here and checked once ask() has returned, so the box is closed
        // whatever was found.
        QStringList cut;
        onBox(
            [&](QMessageBox* box) {
                // Pending layout and resize events have to run before measuring, or the label
                // could still have its first size. onBox() has already stopped its timer, so this
                // does not start the check again.
                QApplication::processEvents();
                auto* label = box->findChild<QLabel*>("qt_msgbox_label");
                if (!label) {
                    cut << "no label";
                } else {
                    // A wrapped label can take whatever width it is given, so only the height at
                    // its present width is compared. One that does not wrap needs its full minimum
                    // size in both directions.
                    const QSize needs(label->wordWrap() ? 0 : label->minimumSizeHint().width(),
                                      label->wordWrap() ? label->heightForWidth(label->width())
                                                        : label->minimumSizeHint().height());
                    if (needs.width() > label->width() || needs.height() > label->height())
                        cut << QStringLiteral("needs %1x%2, has %3x%4")
                                   .arg(needs.width())
                                   .arg(needs.height())
                                   .arg(label->width())
                                   .arg(label->height());
                    // The label's corner is mapped into the box's coordinates, since a label large
                    // enough for its text could still stick out and be cut off.
                    if (!box->rect().contains(QRect(label->mapTo(box, QPoint(0, 0)), label->size())))
                        cut << "the label is outside its box";
                }
                // The frame geometry includes the title bar and borders and is in screen
                // coordinates, as the display's area is.
                if (!display.contains(box->frameGeometry()))
                    cut << "the box is off the display";
                box->defaultButton()->click();
            },
            &seen);
        p.ask(c.text, "WARNING", Icon::Question, Buttons::YesNo, Answer::No);
        EXPECT_TRUE(seen);
        EXPECT_EQ(cut.join('\n').toStdString(), "");
    }
}
