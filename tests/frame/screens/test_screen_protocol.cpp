/*
 * Drives screens through their whole life: registering in the session's list, opening children,
 * passing results back, and closing one screen or a whole chain. A child opened by name runs until
 * it closes, so the tests queue timers that act on it from inside and then check what the caller
 * was told. The caller's code word waits in offdoing() until its focus step acts on it, and a quit
 * chain is handed upwards through the results. The ContractFields tests need no screen; they check
 * how typed arguments and results turn into variant maps and back.
 */
#include "ProbeScreen.h"

#include "frame/Session.h"
#include "notes/screens/NotesEditorContract.h"
#include "specimens/screens/SpecimenProfileContract.h"
#include "support/screen/OpenByName.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <optional>

using namespace mb;
using namespace mb::test;

namespace {

// A struct of a core, carried in a contract by naming its members.
struct CoreRow {
    QString name;
    int count = 0;
    // Sample compares its vectors of rows in its own defaulted equality, so each row type needs
    // one too.
    bool operator==(const CoreRow&) const = default;
};

// Travels as its number, so the order is part of the format: deep is stored as 2, and a value put
// in before it would change that.
enum class Shade { none, light, deep };

// Every kind of field a contract declares.
struct Sample {
    struct Row {
        MB_FIELD(QString, text, {});
        MB_FIELD(qint64, plantno, 0);
        MB_FIELDS(Row);
        bool operator==(const Row&) const = default;
    };
    // Its members are spread into the owner's map: grno and gnareacd sit beside page and mode, not
    // under a key "place". Their keys therefore must not clash with those of Sample.
    struct Place {
        MB_FIELD(qint64, grno, 0);
        MB_FIELD(qint64, gnareacd, 0);
        MB_FIELDS(Place);
        bool operator==(const Place&) const = default;
    };
    // Declaration order matters here. Sample{6, 5} fills page and plantno by position, and named
    // initialisers must follow the same order.
    MB_FIELD(int, page, 1);
    MB_FIELD(qint64, plantno, 0);
    MB_FIELD(bool, adding, true);
    MB_FIELD(QString, mode, QStringLiteral("FREE"));
    MB_FIELD(QStringList, files, {});
    MB_FIELD(QVariantList, values, {});
    MB_FIELD(QList<qint64>, plants, {});
    MB_FIELD(QDate, date, {});
    MB_FIELD(Shade, shade, Shade::light);
    // Has three states: an empty optional writes no key, while a set false is written as false.
    MB_FIELD(std::optional<bool>, usehide, {});
    MB_FIELD(QVector<Row>, rows, {});
    MB_FIELD(QVector<CoreRow>, cores, {});
    // Written only when it differs from its default: 7 gives a key, an untouched 0 gives none.
    MB_FIELD_WHEN_SET(qint64, recno, 0);
    // Trimmed on the way in only: toMap() keeps " PROFIL " as given, and fromMap() turns it into
    // "PROFIL".
    MB_FIELD_TRIMMED(std::optional<QString>, code, {});
    // The key differs from the member's name in its first letter, and map keys are case sensitive.
    MB_FIELD_KEYED(bool, itsUsed, "ItsUsed", false);
    MB_FIELD_SPREAD(Place, place, {});

    MB_FIELDS(Sample);
    bool operator==(const Sample&) const = default;
};

} // namespace

template <>
inline constexpr auto mb::fields::record<CoreRow> = std::make_tuple(MB_MEMBER(CoreRow, name),
                                                                    MB_MEMBER(CoreRow, count));

// Registration happens with show(), not init(), which the two formlogged() checks separate. Two
// more screens are then left open on top, and giving focus to the lowest one must hide both and
// cut the list back to itself.
TEST_F(ProtocolTest, ScreensRegisterAsTheyShowAndACallerUnwindsWhatFollowsIt)
{
    ProbeScreen main(context, "ZK604S01");
    main.setMainWindow(true);
    main.init();
    EXPECT_FALSE(main.formlogged());
    main.show();
    processEvents();
    EXPECT_TRUE(main.formlogged());
    EXPECT_EQ(listed(), (QStringList{"MAINFORM", "ZK604S01"}));

    // Two screens left behind by an abandoned chain.
    auto* profile = new ProbeScreen(context, "ZK100S36", &main);
    // Closing must not delete this screen: the test looks at it after the unwinding, and deleting
    // it would take its child, the notes screen, along.
    profile->setAttribute(Qt::WA_DeleteOnClose, false);
    profile->init();
    profile->show();
    processEvents();
    auto* notes = new ProbeScreen(context, "ZK100S09", profile);
    notes->init();
    notes->show();
    processEvents();
    EXPECT_EQ(listed(), (QStringList{"MAINFORM", "ZK604S01", "ZK100S36", "ZK100S09"}));
    // Index 2 because MAINFORM is entry 0 and the main screen entry 1.
    EXPECT_EQ(session.pfrms[2].screen, profile);

    main.gotFocus();
    EXPECT_FALSE(notes->isVisible());
    EXPECT_FALSE(profile->isVisible());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(listed(), (QStringList{"MAINFORM", "ZK604S01"}));
    EXPECT_EQ(session.objThisform, &main);
    main.close();
}

// Follows one child from opening to return: the shade covers the caller while the child is up, the
// values come back, and the code word "RFSH" is acted on exactly once.
TEST_F(ProtocolTest, AChildRunsUnderTheShadeAndItsReturnIsActedOnOnce)
{
    session.windowshade = true;
    ProbeScreen main(context, "ZK604S01");
    main.setMainWindow(true);
    main.init();
    main.show();
    processEvents();

    bool shadeWasUp = false;
    QStringList listedWhileOpen;
    opener.runReal("ZK100S36", probe("ZK100S36"));
    opener.onOpen([&](Screen& child) {
        // child() below does not return until the child has ended, so the child has to be worked
        // from a timer inside its event loop. The pointer is copied into the lambda because the
        // callback's parameter is gone by the time the timer fires.
        QTimer::singleShot(0, &child, [&, c = &child] {
            auto* shade = main.findChild<QWidget*>("lbImage");
            // The shade has to be found, visible and as large as the caller's whole area; a shade
            // of the wrong size counts as not up.
            shadeWasUp = shade && shade->isVisible() && shade->geometry() == main.rect();
            listedWhileOpen = listed();
            c->setResult("plantno", 42);
            c->accept();
        });
    });
    const ChildResult r = OpenByName::child(main, "ZK100S36", "RFSH", {{"mode", "EDIT"}});
    EXPECT_EQ(r.code, QDialog::Accepted);
    EXPECT_EQ(r.values.value("plantno").toInt(), 42);
    EXPECT_FALSE(r.quitting);
    EXPECT_EQ(opener.calls().value(0).args.value("mode").toString(), "EDIT");
    EXPECT_TRUE(shadeWasUp);
    EXPECT_EQ(listedWhileOpen, (QStringList{"MAINFORM", "ZK604S01", "ZK100S36"}));

    // The caller reads its results before its focus step acts on the code.
    EXPECT_EQ(main.offdoing(), "RFSH");
    EXPECT_TRUE(main.acted.isEmpty());
    // Lets the pending focus step run. Until then the code is still in offdoing() and nothing has
    // been acted on, which gives the caller time to use the values.
    processEvents();
    EXPECT_EQ(main.acted, QStringList{"RFSH"});
    EXPECT_EQ(main.offdoing(), "");
    EXPECT_FALSE(main.shadeUp());
    EXPECT_EQ(listed(), (QStringList{"MAINFORM", "ZK604S01"}));

    main.gotFocus();
    EXPECT_EQ(main.acted, QStringList{"RFSH"}) << "a later focus has nothing to act on";
    main.close();
}

// Three screens are opened on top of each other from a main window, and the deepest one is closed
// by wheel or right-click. Both gestures close the screens in between; they differ in whether the
// main window stays.
TEST_F(ProtocolTest, TheQuitChainStopsAtTheMainWindowOrClosesIt)
{
    struct Case {
        const char* what;
        bool wheel; // wheel over Close (back home) or right-click (the program)
        bool mainStays;
    };
    const Case cases[] = {{"wheel: back to the main window", true, true},
                          {"right-click: the program closes", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with only the base entry, so that a screen left in the list by the case
        // before cannot upset the expected order.
        session.pfrms = {{"MAINFORM", false, nullptr}};
        // An opener for each case keeps its record of opened names to this case's three screens.
        ScriptedOpener chain;
        ScreenContext ctx{session, prompter, chain};
        ProbeScreen main(ctx, "ZK604S01");
        main.setMainWindow(true);
        main.init();
        main.show();
        processEvents();

        QMap<QString, bool> quitting;
        QStringList deepest;
        // Says which screen each one opens. ZK100S10 has no entry, which makes it the deepest and
        // the one that gets the gesture.
        const QMap<QString, QString> next{{"ZK100S36", "ZK100S09"}, {"ZK100S09", "ZK100S10"}};
        for (const QString n : {"ZK100S36", "ZK100S09", "ZK100S10"})
            chain.runReal(n, probe(n));
        chain.onOpen([&](Screen& child) {
            // Runs once for each screen that opens. The first two block in their own child() call,
            // so the three timers are nested, and the flags are filled from the deepest caller
            // outwards: ZK100S09 first, then ZK100S36.
            QTimer::singleShot(0, &child, [&, s = &child] {
                const QString name = s->formName();
                if (next.contains(name)) {
                    quitting[name] = OpenByName::child(*s, next[name], "XXXX").quitting;
                    return;
                }
                // Taken before the gesture, while the whole chain is still registered.
                deepest = listed();
                auto* close = widget(s, "cmdClose");
                if (c.wheel)
                    wheelOver(close);
                else
                    click(s, "cmdClose", Qt::RightButton);
            });
        });
        const ChildResult r = OpenByName::child(main, "ZK100S36", "XXXX");
        EXPECT_EQ(deepest, (QStringList{"MAINFORM", "ZK604S01", "ZK100S36", "ZK100S09", "ZK100S10"}));
        EXPECT_TRUE(quitting.value("ZK100S09"));
        EXPECT_TRUE(quitting.value("ZK100S36"));
        EXPECT_EQ(chain.openedNames(), (QStringList{"ZK100S36", "ZK100S09", "ZK100S10"}));
        // The main window is told it is quitting only when it has to close too. How the chain
        // ended is reported separately in r.chain, which says home even though the main window
        // stays.
        EXPECT_EQ(r.quitting, !c.mainStays);
        EXPECT_EQ(r.chain, c.wheel ? QuitChain::home : QuitChain::program)
            << "the main window's child ended so";
        EXPECT_EQ(main.isVisible(), c.mainStays);
        EXPECT_EQ(main.quitting(), c.mainStays ? QuitChain::none : QuitChain::program)
            << "the main window ends the chain back home";
        processEvents();
        if (c.mainStays) {
            EXPECT_EQ(listed(), (QStringList{"MAINFORM", "ZK604S01"}));
        }
        main.close();
    }
}

// Here A is an ordinary screen, not a main window, so a chain passes through it. With child() a
// link closes by itself when the chain reaches it; with plain() B stays open and must ask
// quitsWithProgram().
TEST_F(ProtocolTest, AChainOfThreeClosesAsFarAsItsLastScreenSays)
{
    // A opens B, B opens C; how C closes and how B opened it decide who stays.
    enum Gesture { Click, Wheel, RightClick };
    struct Case {
        const char* what;
        Gesture c;   // how C closes
        bool plainC; // B opens C plain and follows the main windows' rule itself
        bool stays;  // B and A stay open
        QuitChain aEnds;
    };
    // The fifth case is the subtle one: a wheel in a plainly opened C is a trip home, but B sees
    // no program quit, stays open, and A gets QuitChain::none. A right-click on the same path
    // still closes B and A.
    const Case cases[] = {
        {"C closes only itself", Click, false, true, QuitChain::none},
        {"C goes back home: B and A close", Wheel, false, false, QuitChain::home},
        {"C quits the program: B and A close", RightClick, false, false, QuitChain::program},
        {"C opened plain closes only itself", Click, true, true, QuitChain::none},
        {"C opened plain goes back home: the chain ends at B", Wheel, true, true, QuitChain::none},
        {"C opened plain quits the program: B and A close", RightClick, true, false, QuitChain::program},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session.pfrms = {{"MAINFORM", false, nullptr}};
        ScriptedOpener chain;
        ScreenContext ctx{session, prompter, chain};
        ProbeScreen a(ctx, "ZK100S10");
        a.init();
        a.show();
        processEvents();

        bool bClosedAsLink = false;
        bool bOpenAfter = false;
        bool cClosed = false;
        chain.runReal("ZK100S36", probe("ZK100S36"));
        chain.runReal("ZK100S09", probe("ZK100S09"));
        chain.onOpen([&](Screen& child) {
            QTimer::singleShot(0, &child, [&, s = &child] {
                if (s->formName() == "ZK100S36") {
                    if (c.plainC) {
                        // The result is not used, since a plain child leaves the decision to its
                        // caller. Asking quitsWithProgram() afterwards is what closes B when the
                        // program is quitting.
                        OpenByName::plain(*s, "ZK100S09");
                        bClosedAsLink = s->quitsWithProgram();
                    } else {
                        bClosedAsLink = OpenByName::child(*s, "ZK100S09", "XXXX").quitting;
                    }
                    // Read before the close below, which would otherwise hide whether B had stayed
                    // open.
                    bOpenAfter = s->isVisible();
                    // A B that stayed open has to be closed here, or the child() call that opened
                    // it would go on waiting.
                    if (bOpenAfter)
                        s->close();
                    return;
                }
                if (c.c == Wheel)
                    wheelOver(widget(s, "cmdClose"));
                else
                    click(s, "cmdClose", c.c == RightClick ? Qt::RightButton : Qt::LeftButton);
                // C is checked straight after its gesture, in the same timer call, so closing must
                // not depend on another turn of the event loop.
                cClosed = !s->isVisible();
            });
        });
        const ChildResult r = OpenByName::child(a, "ZK100S36", "XXXX");
        EXPECT_TRUE(cClosed);
        EXPECT_EQ(chain.openedNames(), (QStringList{"ZK100S36", "ZK100S09"}));
        EXPECT_EQ(bClosedAsLink, !c.stays);
        EXPECT_EQ(bOpenAfter, c.stays);
        EXPECT_EQ(r.quitting, !c.stays) << "A is told it closed as a link of the chain";
        EXPECT_EQ(a.isVisible(), c.stays);
        EXPECT_EQ(a.quitting(), c.aEnds);
        a.cancelQuitChain();
        a.close();
    }
}

// The same plain child is returned to two screens. ZK629S03 closes on a program quit and drops a
// home chain; ZK100S36 stays open in both cases and keeps the chain it was left with.
TEST_F(ProtocolTest, SomeScreensCloseAtTheirFocusWhenTheProgramIsQuitting)
{
    // A child opened plain left its chain with the screen; the focus step acts on it.
    struct Case {
        const char* name;
        QuitChain chain;
        bool closes;
        QuitChain after;
    };
    const Case cases[] = {
        {"ZK629S03", QuitChain::program, true, QuitChain::program},
        {"ZK629S03", QuitChain::home, false, QuitChain::none},
        {"ZK100S36", QuitChain::program, false, QuitChain::program},
        {"ZK100S36", QuitChain::home, false, QuitChain::home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " chain " << int(c.chain));
        ProbeScreen s(context, c.name);
        s.init();
        s.show();
        processEvents();
        opener.standIn("ZK100S09", ChildResult{QDialog::Rejected, {}, false, c.chain});
        EXPECT_FALSE(OpenByName::plain(s, "ZK100S09").quitting);
        EXPECT_TRUE(s.isVisible()) << "a plain child leaves the caller to act";
        // Gives the focus step something to act on. An empty acted list afterwards then means that
        // closing came first, not that there was nothing to do.
        s.setOffdoing("XXXX");
        s.gotFocus();
        EXPECT_EQ(s.isVisible(), !c.closes);
        EXPECT_EQ(s.acted.isEmpty(), c.closes);
        EXPECT_EQ(s.quitting(), c.after);
        s.cancelQuitChain();
        s.close();
    }
}

TEST_F(ProtocolTest, ClosingCopiesTheBalloonsBoxAndAScreenNotThereYetIsSaidSo)
{
    ProbeScreen s(context, "ZK100S36");
    s.init();
    s.show();
    processEvents();
    // Session and box are set to opposite values, so the false found after closing can only have
    // been copied from the box.
    session.pShowBalloons = true;
    widget<QCheckBox>(&s, "chkBalloons")->setChecked(false);
    click(&s, "cmdClose");
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(session.pShowBalloons);

    // A registry with nothing in it makes the name unknown. The caller then gets a rejected result
    // as well as the message, and is not told to quit.
    ScreenRegistry registry;
    ScreenContext ctx{session, prompter, registry};
    ProbeScreen caller(ctx, "ZK604S01");
    caller.init();
    caller.show();
    // Announced before the call, because the message comes up while child() is running.
    prompter.expectMessage("The screen ZK100S99 is not available yet.");
    const ChildResult r = OpenByName::child(caller, "ZK100S99", "XXXX");
    EXPECT_EQ(r.code, QDialog::Rejected);
    EXPECT_FALSE(r.quitting);
    caller.close();
}

TEST_F(ProtocolTest, AContractCarriesItsArgumentsAndReadsItsTypedResult)
{
    ProbeScreen caller(context, "ZK100S36");
    caller.init();
    caller.show();
    processEvents();

    opener.standIn(NotesEditorContract::name, [this](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args,
                  (QVariantMap{{"mode", "Cultivar"}, {"datamode", "Plant data"}, {"info", "old notes"}}));
        return ChildResult{QDialog::Accepted, {{"info", "new notes"}, {"acceptchg", true}}, false};
    });
    const NotesEditorContract::Result notes = caller.openChild<NotesEditorContract>(
        "XXXX", {.mode = "Cultivar", .datamode = "Plant data", .info = "old notes"});
    EXPECT_TRUE(notes.accepted());
    EXPECT_FALSE(notes.quitting);
    EXPECT_TRUE(notes.acceptchg);
    EXPECT_EQ(notes.info, "new notes");
    processEvents();

    // Values and the quit chain: the home gesture in the child closes this caller too.
    opener.standIn(SpecimenProfileContract::name, [this](const QVariantMap& args, Screen&) {
        // The caller sets only page and specimen; the other three keys are defaults that go over
        // all the same.
        EXPECT_EQ(args, (QVariantMap{
                            {"adding", false}, {"grno", 0}, {"gnareacd", 0}, {"page", 6}, {"specimen", 7}}));
        return ChildResult{QDialog::Accepted, {{"smnRecno", 7}, {"wasEdited", true}}, false, QuitChain::home};
    });
    const SpecimenProfileContract::Result specimen =
        caller.openChild<SpecimenProfileContract>("XXXX", {.page = 6, .specimen = 7});
    EXPECT_TRUE(specimen.quitting);
    EXPECT_EQ(specimen.smnRecno, 7);
    EXPECT_TRUE(specimen.wasEdited);
    EXPECT_FALSE(specimen.changedNothing());
    EXPECT_FALSE(caller.isVisible());
    EXPECT_EQ(caller.quitting(), QuitChain::home);
}

// Escape, wherever the keyboard is on the screen, does what the screen's
// Close does: a Close that asks before dropping changes asks on Escape too,
// and without a Close in sight the screen closes as its close box does.
TEST_F(ProtocolTest, EscapeDoesWhatTheScreensCloseDoes)
{
    const QString question = QStringLiteral("Changes have not been saved");
    struct Case {
        const char* what;
        bool ownClose;                // a Close of its own that asks first
        bool closeHidden;             // no Close in sight
        std::optional<Answer> answer; // to the Close's question
        bool closes;
    };
    const Case cases[] = {
        {"the protocol's Close", false, false, std::nullopt, true},
        {"a Close that asks, kept", true, false, Answer::No, false},
        {"a Close that asks, left", true, false, Answer::Yes, true},
        {"no Close in sight", false, true, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProbeScreen s(context, "ZK100S36");
        // The box only gives the keyboard a place to be, so that Escape is pressed inside an input
        // and not on the screen itself.
        auto* box = new QLineEdit(&s);
        box->setObjectName("Cultivar");
        s.layout()->addWidget(box);
        if (c.ownClose) {
            auto* done = new QPushButton(QStringLiteral("Done"), &s);
            done->setObjectName("DONE");
            s.layout()->addWidget(done);
            QObject::connect(done, &QPushButton::clicked, &s, [&] {
                if (prompter.ask(question, "WARNING", Icon::Question, Buttons::YesNo, Answer::No) ==
                    Answer::Yes)
                    s.close();
            });
            // Names the button whose action Escape takes over. Without it, the cases fall back to
            // the protocol's own Close.
            s.setEscapeButton(done);
        }
        s.init();
        s.show();
        // Only the protocol's Close is hidden, and only in the last case, where Escape still has
        // to close the screen.
        widget(&s, "cmdClose")->setVisible(!c.closeHidden);
        processEvents();
        // The answer is queued before the key press because the question is asked while the key is
        // being handled. Cases without an answer expect no question.
        if (c.answer)
            prompter.answer(*c.answer, question);
        typeText(&s, "Cultivar", "Albertine");
        pressKey(&s, "Cultivar", Qt::Key_Escape);
        processEvents();
        EXPECT_EQ(s.isVisible(), !c.closes);
        // A queued answer is used up by its question, so one left over means Escape went past the
        // button.
        EXPECT_EQ(prompter.pending(), 0) << "the question was not asked";
        s.close();
    }
}

// A screen destroyed while it shows hides as it goes, which takes the focus
// from its box: the box's last signals must not reach the screen's own
// handlers, whose parts are gone by then.
TEST_F(ProtocolTest, AScreenDestroyedWhileItShowsHearsNoMoreOfItsBoxes)
{
    // Declared before the screen because its handler and its destructor write to these, and must
    // find them alive while it is being destroyed.
    bool gone = false;
    int heard = 0;
    int heardAfterGone = 0;
    struct BoxScreen : ProbeScreen {
        bool& gone_;
        BoxScreen(ScreenContext& c, bool& gone, int& heard, int& heardAfterGone)
            : ProbeScreen(c, "ZK100S36"), gone_(gone)
        {
            auto* box = new QLineEdit(this);
            box->setObjectName("Comname");
            layout()->addWidget(box);
            // Counts each signal, and separately those that arrive once the destructor has run.
            // The captured names are reference parameters, so the counts land in the test's own
            // variables.
            connect(box, &QLineEdit::editingFinished, this, [&] {
                ++heard;
                if (gone)
                    ++heardAfterGone;
            });
        }
        // Runs before the base classes are torn down, so anything the box sends during that
        // teardown is counted as too late.
        ~BoxScreen() override { gone_ = true; }
    };
    auto s = std::make_unique<BoxScreen>(context, gone, heard, heardAfterGone);
    s->init();
    s->show();
    s->activateWindow();
    processEvents();
    typeText(s.get(), "Comname", "Albertine");
    ASSERT_TRUE(widget(s.get(), "Comname")->hasFocus());
    // Taking the focus away ends the editing and must fire the handler once. Without this proof, a
    // count of zero at the end could also mean that nothing was connected.
    widget(s.get(), "chkBalloons")->setFocus();
    ASSERT_EQ(heard, 1) << "the box's handler is wired";
    // Puts focus and unfinished text back into the box, so that destroying the screen has an
    // editing end to report.
    typeText(s.get(), "Comname", " rose");
    s.reset();
    EXPECT_EQ(heardAfterGone, 0);
}

// Each row sets one field, checks the key it lands under and its value, then rebuilds the struct
// from the map. Comparing the whole struct also catches a field that disturbs another.
TEST(ContractFields, EachFieldGoesToItsKeyAndBack)
{
    // An invalid QVariant in the last member means the key must be absent, as with an empty
    // optional or a recno of 0.
    const struct {
        const char* what;
        std::function<void(Sample&)> set;
        const char* key;
        QVariant stored; // invalid: no key
    } cases[] = {
        {"int", [](Sample& a) { a.page = 6; }, "page", 6},
        {"qint64", [](Sample& a) { a.plantno = 99999999999LL; }, "plantno", QVariant(99999999999LL)},
        {"bool", [](Sample& a) { a.adding = false; }, "adding", false},
        {"text", [](Sample& a) { a.mode = "ALL"; }, "mode", "ALL"},
        {"texts",
         [](Sample& a) {
             a.files = {"a.jpg", "b.jpg"};
         },
         "files", QStringList{"a.jpg", "b.jpg"}},
        {"values",
         [](Sample& a) {
             a.values = {1, "x"};
         },
         "values", QVariantList{1, "x"}},
        {"numbers",
         [](Sample& a) {
             a.plants = {12, 40};
         },
         "plants", QVariant::fromValue(QList<qint64>{12, 40})},
        {"date", [](Sample& a) { a.date = QDate(2024, 5, 1); }, "date", QDate(2024, 5, 1)},
        {"enum, as its number", [](Sample& a) { a.shade = Shade::deep; }, "shade", 2},
        {"optional, set", [](Sample& a) { a.usehide = false; }, "usehide", false},
        {"optional, empty", [](Sample&) {}, "usehide", {}},
        {"rows of fields",
         [](Sample& a) {
             a.rows = {{"Acer", 5}};
         },
         "rows", QVariantList{QVariantMap{{"text", "Acer"}, {"plantno", 5LL}}}},
        {"rows of a core's struct",
         [](Sample& a) {
             a.cores = {{"Buxus", 2}};
         },
         "cores", QVariantList{QVariantMap{{"name", "Buxus"}, {"count", 2}}}},
        {"when set, set", [](Sample& a) { a.recno = 7; }, "recno", 7LL},
        {"when set, not set", [](Sample&) {}, "recno", {}},
        {"trimmed, as given", [](Sample& a) { a.code = " PROFIL "; }, "code", " PROFIL "},
        {"under its own key", [](Sample& a) { a.itsUsed = true; }, "ItsUsed", true},
        {"spread: its keys beside the others",
         [](Sample& a) {
             // Sets grno to 3 and gnareacd to 7. The second is looked up at the top level of the
             // map, which shows that the struct was spread and not nested.
             a.place = {3, 7};
         },
         "gnareacd", 7LL},
    };
    for (const auto& c : cases) {
        Sample a;
        c.set(a);
        const QVariantMap m = a.toMap();
        EXPECT_EQ(m.contains(c.key), c.stored.isValid()) << c.what;
        if (c.stored.isValid()) {
            EXPECT_EQ(m.value(c.key), c.stored) << c.what;
        }
        Sample back = Sample::fromMap(m);
        // The map carries the blanks, but reading it back trims them, so the original is trimmed
        // before comparing: " PROFIL " has to equal "PROFIL".
        if (a.code)
            a.code = a.code->trimmed();
        EXPECT_TRUE(back == a) << c.what;
    }
}

// Missing keys leave defaults, and present ones are converted: an int 5 fills a qint64, and a list
// of mixed number types becomes a list of qint64.
TEST(ContractFields, AKeyTheMapLacksLeavesItsFieldAtItsDefault)
{
    EXPECT_TRUE(Sample::fromMap({}) == Sample{});
    const Sample a = Sample::fromMap(
        {{"plantno", 5}, {"recno", 3}, {"code", "  "}, {"grno", 3}, {"plants", QVariantList{12, 40LL}}});
    EXPECT_EQ(a.plantno, 5);
    EXPECT_EQ(a.recno, 3);
    // Two blanks trim to an empty string, but the optional still holds it; an optional without a
    // value would not equal QString().
    EXPECT_EQ(a.code, QString());
    EXPECT_EQ(a.page, 1);
    EXPECT_TRUE(a.adding);
    EXPECT_EQ(a.mode, "FREE");
    EXPECT_EQ(a.shade, Shade::light);
    // Tests that the optional is empty, not that its value is false.
    EXPECT_FALSE(a.usehide);
    EXPECT_EQ(a.place.grno, 3);
    EXPECT_EQ(a.place.gnareacd, 0);
    EXPECT_EQ(a.plants, (QList<qint64>{12, 40})) << "numbers handed over as a list of values";
    // A caller names only what it sets, by name or in order.
    EXPECT_TRUE((Sample{.plantno = 5, .mode = "A"}) == Sample::fromMap({{"plantno", 5}, {"mode", "A"}}));
    EXPECT_TRUE((Sample{6, 5}) == Sample::fromMap({{"page", 6}, {"plantno", 5}}));
    // The defaults a caller leaves go over as they are, so the screen opens alike.
    EXPECT_EQ(Sample{}.toMap().value("mode"), "FREE");
    EXPECT_FALSE(Sample{}.toMap().contains("recno"));
}
