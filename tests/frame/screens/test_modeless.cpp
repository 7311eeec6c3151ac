/*
 * Opens chains of modeless screens and checks who stays open, who is told of a closing and what is
 * left alive afterwards. The main window opens a caller, whose buttons open further children, and
 * each closing is noted in `heard` or `mainHeard` by the callback given at opening. Screens are
 * held in QPointers, which turn null when the screen is deleted, so "gone" can be tested directly.
 * Deletion and callbacks come through the event loop, so tests run processEvents() before looking.
 * The list of open forms is checked as well, and it is brought up to date when a screen gets the
 * focus.
 */
#include "ProbeScreen.h"

#include "frame/Session.h"
#include "notes/screens/KnowledgeReportContract.h"
#include "profile/screens/ProfilePrintContract.h"
#include "support/screen/OpenByName.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QWheelEvent>

using namespace mb;
using namespace mb::test;

namespace {

// A screen whose two buttons each open a modeless child; what it hears of
// them goes to `heard`, which outlives it.
class Caller : public ProbeScreen {
public:
    Caller(ScreenContext& c, const QString& name, QStringList& heard, QWidget* parent = nullptr)
        : ProbeScreen(c, name, parent)
    {
        auto* print = new QPushButton(QStringLiteral("Print"), this);
        print->setObjectName(QStringLiteral("cmdPrint"));
        auto* report = new QPushButton(QStringLiteral("Report"), this);
        report->setObjectName(QStringLiteral("cmdReport"));
        layout()->addWidget(print);
        layout()->addWidget(report);
        // The callbacks capture this pointer and not the Caller, so they use nothing of the screen
        // when they run. The list belongs to the fixture.
        QStringList* out = &heard;
        connect(print, &QPushButton::clicked, this, [this, out] {
            // The first argument is kept as the caller's offdoing(), the name it acts on when it
            // gets the focus back.
            openModeless<ProfilePrintContract>(QStringLiteral("XXXX"), {}, [out](const NoResult& r) {
                *out << QStringLiteral("ZK100S41 %1").arg(r.code);
            });
        });
        connect(report, &QPushButton::clicked, this, [this, out] {
            openModeless<KnowledgeReportContract>(
                QStringLiteral("PRINT"), {formName()},
                [out](const NoResult& r) { *out << QStringLiteral("ZK100S18 %1").arg(r.code); });
        });
        init();
    }
};

// A probe that, while `keep` is set, refuses to close as the user keeping it would.
class Keeper : public ProbeScreen {
public:
    Keeper(ScreenContext& c, const QString& name, const bool& keep, QWidget* parent)
        : ProbeScreen(c, name, parent), keep_(keep)
    {
        init();
    }

protected:
    // Refusing takes both steps: ignoring the event keeps this screen open, and cancelling the
    // chain keeps the screens further up from closing after it.
    void closeEvent(QCloseEvent* e) override
    {
        if (keep_) {
            cancelQuitChain();
            e->ignore();
            return;
        }
        ProbeScreen::closeEvent(e);
    }

private:
    // A reference, so a test can change its mind while the screen is open. The flag must outlive
    // the Keeper.
    const bool& keep_;
};

class ModelessTest : public ProtocolTest {
protected:
    ModelessTest()
    {
        main.setMainWindow(true);
        main.init();
        main.show();
        processEvents();
        // runReal makes the opener build an actual screen for the name. ZK100S36 and ZK100S18 are
        // Callers, so each can open children of its own; ZK100S41 is a plain probe that ends the
        // chain.
        opener.runReal(QStringLiteral("ZK100S36"),
                       [this](ScreenContext& c, const QVariantMap&, QWidget* parent) {
                           return std::make_unique<Caller>(c, QStringLiteral("ZK100S36"), heard, parent);
                       });
        opener.runReal(QStringLiteral("ZK100S41"), probe(QStringLiteral("ZK100S41")));
        opener.runReal(QStringLiteral("ZK100S18"),
                       [this](ScreenContext& c, const QVariantMap&, QWidget* parent) {
                           return std::make_unique<Caller>(c, QStringLiteral("ZK100S18"), heard, parent);
                       });
    }
    // Members are destroyed in reverse order, so both lists go before `main`. Closing the window
    // here ends its children while the lists their callbacks write to still exist.
    ~ModelessTest() override { main.close(); }

    // The caller, opened modeless from the main window; what the window hears of it goes to `mainHeard`.
    QPointer<Screen> openCaller()
    {
        QPointer<Screen> c = OpenByName::modeless(
            main, QStringLiteral("ZK100S36"), QStringLiteral("doZK100S36"), {}, [this](const ChildResult& r) {
                // Notes the result code and then the quitting flag: "0 0" is an ordinary close, "0
                // 1" one that quits the program.
                mainHeard << QStringLiteral("%1 %2").arg(r.code).arg(r.quitting);
            });
        processEvents();
        return c;
    }
    // The caller opens ZK100S18 by a click, which opens ZK100S41 by a click.
    struct Chain {
        QPointer<Screen> caller, report, print;
    };
    // Stops at the first screen that did not open and leaves the later pointers null, so a test
    // must assert all three before using them.
    Chain openChain()
    {
        Chain c;
        c.caller = openCaller();
        if (!c.caller)
            return c;
        click(c.caller, QStringLiteral("cmdReport"));
        processEvents();
        // value(0) gives a null pointer when there is no child, where indexing an empty list would
        // not be allowed.
        c.report = c.caller->modelessChildren().value(0);
        if (!c.report)
            return c;
        click(c.report, QStringLiteral("cmdPrint"));
        processEvents();
        c.print = c.report->modelessChildren().value(0);
        return c;
    }
    // Every screen still alive under the application, the main window apart.
    int screensAlive() const
    {
        int n = 0;
        // Takes in hidden widgets too, so a screen that was closed but not deleted is still
        // counted.
        for (QWidget* w : QApplication::allWidgets())
            if (qobject_cast<Screen*>(w) && w != &main)
                ++n;
        return n;
    }
    // Every row of the open-forms list points at a screen that is alive, or at none.
    bool pfrmsPointsAtLiveScreens() const
    {
        const QWidgetList alive = QApplication::allWidgets();
        for (const OpenForm& f : session.pfrms)
            if (f.screen && !alive.contains(qobject_cast<QWidget*>(f.screen)))
                return false;
        return true;
    }

    ProbeScreen main{context, QStringLiteral("ZK604S01")};
    QStringList heard;
    QStringList mainHeard;
};

} // namespace

// ZK100S36 opens ZK100S18 modeless, which opens ZK100S41 modeless; then the
// user clicks ZK100S36's Close.
TEST_F(ModelessTest, TwoChildrenStayUpWhileTheirCallersGoOnAndNothingIsLeftWhenTheFirstCloses)
{
    // The bindings are copies of the QPointers, and a copy also turns null when its screen is
    // deleted.
    const auto [caller, report, print] = openChain();
    ASSERT_TRUE(caller && report && print);

    EXPECT_TRUE(caller->isVisible() && report->isVisible() && print->isVisible());
    EXPECT_FALSE(report->isModal());
    EXPECT_EQ(caller->offdoing(), QStringLiteral("PRINT"));
    EXPECT_EQ(listed(), (QStringList{"MAINFORM", "ZK604S01", "ZK100S36", "ZK100S18", "ZK100S41"}));
    ASSERT_EQ(opener.calls().size(), 3);
    // Call 0 is the main window opening the caller, call 1 the caller opening the report, and call
    // 2 the report opening the print screen.
    EXPECT_TRUE(opener.calls()[1].modeless);
    EXPECT_EQ(opener.calls()[1].caller, QStringLiteral("ZK100S36"));
    EXPECT_EQ(opener.calls()[1].args, (QVariantMap{{"caller", "ZK100S36"}}));

    click(caller, QStringLiteral("cmdClose"));
    // The closing reaches two levels of children, so the event loop is given a second turn for
    // what the first one queued.
    processEvents();
    processEvents();
    EXPECT_FALSE(caller) << "the caller is gone";
    EXPECT_FALSE(report) << "its children with it";
    EXPECT_FALSE(print);
    EXPECT_EQ(mainHeard, QStringList{"0 0"}) << "the window hears its child once";
    EXPECT_EQ(screensAlive(), 0);
    EXPECT_TRUE(pfrmsPointsAtLiveScreens());

    // The list is compared only after the window has the focus, which drops the rows of the closed
    // screens. It also runs the action named at opening, once: "doZK100S36".
    main.gotFocus();
    EXPECT_EQ(listed(), (QStringList{"MAINFORM", "ZK604S01"}));
    EXPECT_EQ(main.acted, QStringList{"doZK100S36"});
    EXPECT_TRUE(pfrmsPointsAtLiveScreens());
}

// Closed from outside (the quit chain, a release from above), a screen
// closes its modeless children itself; it hears nothing of them.
TEST_F(ModelessTest, AScreenClosedFromOutsideClosesItsModelessChildren)
{
    const auto [caller, report, print] = openChain();
    ASSERT_TRUE(caller && report && print);

    caller->close();
    // Checked before any events run: the children are hidden within close() itself, and only their
    // deletion waits for the event loop.
    EXPECT_FALSE(report->isVisible());
    EXPECT_FALSE(print->isVisible());
    processEvents();
    processEvents();
    EXPECT_FALSE(caller);
    EXPECT_FALSE(report);
    EXPECT_FALSE(print);
    EXPECT_TRUE(heard.isEmpty()) << "a caller that has closed hears nothing of its children";
    EXPECT_EQ(screensAlive(), 0);
    EXPECT_TRUE(pfrmsPointsAtLiveScreens());
    main.gotFocus();
    EXPECT_EQ(listed(), (QStringList{"MAINFORM", "ZK604S01"}));
}

TEST_F(ModelessTest, TheCallersFocusReleasesItsChildrenAndHearsEachOnce)
{
    const auto [caller, report, print] = openChain();
    ASSERT_TRUE(caller && report && print);

    // The user closes the last one, then comes back to the first.
    click(print, QStringLiteral("cmdClose"));
    processEvents();
    processEvents();
    EXPECT_FALSE(print);
    // This entry comes from the report, which opened the print screen; the caller is told only of
    // its own child, further down.
    EXPECT_EQ(heard, QStringList{"ZK100S41 0"});
    EXPECT_TRUE(report->modelessChildren().isEmpty());

    // Getting the focus closes the child that is still open and delivers its result, so the second
    // entry follows the first.
    caller->gotFocus();
    processEvents();
    processEvents();
    EXPECT_FALSE(report) << "released by the caller's focus";
    EXPECT_EQ(heard, (QStringList{"ZK100S41 0", "ZK100S18 0"}));
    EXPECT_EQ(listed(), (QStringList{"MAINFORM", "ZK604S01", "ZK100S36"}));
    EXPECT_TRUE(caller->isVisible());
    EXPECT_TRUE(caller->modelessChildren().isEmpty());
    EXPECT_TRUE(pfrmsPointsAtLiveScreens());
    caller->close();
    processEvents();
}

TEST_F(ModelessTest, TheHomeGestureInAChildClosesItsCallerAndStopsAtTheMainWindow)
{
    const QPointer<Screen> caller = openCaller();
    click(caller, QStringLiteral("cmdPrint"));
    processEvents();
    const QPointer<Screen> print = caller->modelessChildren().value(0);
    ASSERT_TRUE(print);
    EXPECT_EQ(listed(), (QStringList{"MAINFORM", "ZK604S01", "ZK100S36", "ZK100S41"}));

    // Turning the wheel over the Close button is the gesture for going home. It starts in the
    // child, so it has to pass through the caller to reach the main window.
    wheelOver(widget(print, QStringLiteral("cmdClose")));
    processEvents();
    processEvents();
    processEvents();
    EXPECT_FALSE(print);
    EXPECT_FALSE(caller) << "the chain back home closes the caller";
    // The caller hears of its child before it closes itself, in contrast to a caller closed from
    // outside, which hears nothing.
    EXPECT_EQ(heard, QStringList{"ZK100S41 0"});
    EXPECT_EQ(mainHeard, QStringList{"0 0"}) << "the main window ends the chain";
    // The chain must be cleared where it ends, or the main window would go on closing.
    EXPECT_EQ(main.quitting(), QuitChain::none);
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(screensAlive(), 0);
}

TEST_F(ModelessTest, AChildClosedWithItsCallerInTheChainMayStopTheChain)
{
    // The caller quits the program; its modeless child closes with it in that
    // chain. The main window closes last, so the kept case comes first.
    struct Case {
        const char* what;
        bool keep; // the child's user keeps it
        bool mainStays;
    };
    const Case cases[] = {
        {"the child is kept: the chain stops and the main window stays", true, true},
        {"the child goes: the program closes", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, since the Keeper holds a reference to it and the test changes it halfway through
        // the round.
        bool keep = c.keep;
        // Registered again in each round, because the factory refers to that round's own `keep`.
        // The screens are gone before the variable is.
        opener.runReal(QStringLiteral("ZK100S41"),
                       [&keep](ScreenContext& ctx, const QVariantMap&, QWidget* parent) {
                           return std::make_unique<Keeper>(ctx, QStringLiteral("ZK100S41"), keep, parent);
                       });
        main.show();
        processEvents();
        const QPointer<Screen> caller = openCaller();
        ASSERT_TRUE(caller);
        click(caller, QStringLiteral("cmdPrint"));
        processEvents();
        const QPointer<Screen> print = caller->modelessChildren().value(0);
        ASSERT_TRUE(print);

        // A right click on Close quits the whole program, where a left click closes only the one
        // screen.
        click(caller, QStringLiteral("cmdClose"), Qt::RightButton);
        // Checked at once, before events run. The kept child is still visible and has set its
        // chain back to none; the other is hidden and carries the program chain.
        EXPECT_EQ(print->isVisible(), c.keep);
        EXPECT_EQ(print->quitting(), c.keep ? QuitChain::none : QuitChain::program);
        // From here on the child agrees to close, so it can go along with its caller, which closes
        // in both rounds.
        keep = false;
        processEvents();
        processEvents();
        processEvents();
        EXPECT_FALSE(caller);
        EXPECT_EQ(mainHeard.value(0), c.mainStays ? "0 0" : "0 1");
        EXPECT_EQ(main.isVisible(), c.mainStays);
        EXPECT_EQ(main.quitting(), c.mainStays ? QuitChain::none : QuitChain::program);
        // After the second round the window still carries the program chain; it is cleared, with
        // both lists, so that nothing of a round is carried over.
        main.cancelQuitChain();
        mainHeard.clear();
        heard.clear();
    }
}

TEST_F(ModelessTest, AStandInOrAMissingScreenIsHeardFromTheEventLoop)
{
    opener.standIn(QStringLiteral("ZK100S18"), ChildResult{QDialog::Accepted, {}, false});
    int code = -1;
    EXPECT_EQ(main.openModeless<KnowledgeReportContract>(QStringLiteral("XXXX"), {QStringLiteral("ZK604S01")},
                                                         [&code](const NoResult& r) { code = r.code; }),
              nullptr);
    EXPECT_EQ(code, -1) << "the caller goes on first";
    processEvents();
    processEvents();
    EXPECT_EQ(code, int(QDialog::Accepted));
    EXPECT_TRUE(opener.calls().last().modeless);

    // Nothing is registered here, so opening any name takes the path for a screen that is not
    // available: the message, a null pointer, and later a Rejected result.
    ScreenRegistry registry;
    ScreenContext ctx{session, prompter, registry};
    ProbeScreen caller(ctx, QStringLiteral("ZK100S36"));
    caller.init();
    caller.show();
    processEvents();
    prompter.expectMessage("The screen ZK100S99 is not available yet.");
    // A local flag that hides the fixture's list of the same name. It becomes true only if the
    // callback runs with the Rejected code.
    bool heard = false;
    EXPECT_EQ(OpenByName::modeless(caller, QStringLiteral("ZK100S99"), QStringLiteral("XXXX"), {},
                                   [&heard](const ChildResult& r) { heard = r.code == QDialog::Rejected; }),
              nullptr);
    processEvents();
    processEvents();
    EXPECT_TRUE(heard);
    caller.close();
}
