/*
 * Drives the tutorial window against a system database seeded with a three-step tutorial. A test
 * sets the session, opens the window on behalf of a calling screen, clicks widgets by name and
 * then checks the boxes, session.stepno and the tutorial rows. The session is the shared state:
 * the window takes its current step from it and writes moves back to it. An expected message or
 * answer must be queued on the prompter before the action that raises it.
 */
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/TutorialScreen.h"

#include "platform/db/Database.h"
#include "support/screen/ScreenTest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace mb;
using mb::test::click;
using mb::test::widget;

namespace {

// Steps 1 and 2 of tutorial 2 share a screen code and step 3 has another, which the tests of the
// next-screen box and of opening from another screen depend on. The row of tutorial 3 is there to
// show up if a query forgets to filter by tutorno.
class TutorialWindow : public test::SessionTest {
protected:
    TutorialWindow()
    {
        session.tutison = true;
        session.tutorno = 2;
        session.tutorde = QStringLiteral("Adding a plant");
        session.stepno = 1;
        // The language name ends in a blank on purpose; the language test expects it trimmed. The
        // step rows carry the same altlangno, 3.
        sys().insert("language",
                     {{"altlangno", 3}, {"olangname", "Francais "}, {"pendingmsg", "A traduire"}});
        step(2, 1, "ZK604S01", "Click the Add button", "Cliquez sur Ajouter");
        step(2, 2, "ZK604S01", "Choose Full entry", "Choisissez");
        step(2, 3, "ZK100S23", "Type the genus", "Tapez le genre");
        step(3, 1, "ZK604S01", "Another tutorial", "Un autre");
        // Comes last, after the tutorial number is set and its rows are in.
        tutorial::prime(session);
    }
    const db::Database& sys() const { return session.system(); }
    void step(int tutorno, int stepno, const char* formcd, const char* en, const char* other)
    {
        sys().insert("tutorial", {{"tutorno", tutorno},
                                  {"stepno", stepno},
                                  {"formcd", formcd},
                                  {"tutortext", en},
                                  {"otutortext", other},
                                  {"altlangno", 3}});
    }
    // Events are processed before returning, so the test sees the window settled. A message raised
    // on opening must be expected before this call.
    std::unique_ptr<TutorialScreen> open(const QString& caller)
    {
        auto s = std::make_unique<TutorialScreen>(context, caller);
        s->show();
        test::processEvents();
        return s;
    }
    // Looks for a single-line box first, then a multi-line one. A missing box records a failure of
    // its own, so a test that expects empty text cannot pass by mistake.
    static QString box(QWidget* root, const QString& name)
    {
        if (auto* e = root->findChild<QLineEdit*>(name))
            return e->text();
        if (auto* t = root->findChild<QPlainTextEdit*>(name))
            return t->toPlainText();
        ADD_FAILURE() << "no box " << name.toStdString();
        return {};
    }
    // The null check lets a missing list give an empty result instead of a crash.
    static QStringList lines(QWidget* root)
    {
        QStringList out;
        auto* l = widget<QListWidget>(root, "DUNindx");
        for (int i = 0; l && i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    // Declared before context, because members are initialised in order of declaration and context
    // is built from it.
    ScriptedOpener opener;
    ScreenContext context{session, prompter, opener};
};

} // namespace

TEST_F(TutorialWindow, StepsForwardAndBack)
{
    auto w = open("ZK604S01");
    EXPECT_EQ(w->windowTitle(), "ZKT01S01 - MarrowbyTutorials");
    EXPECT_EQ(box(w.get(), "tutname"), "Tutorial Adding a plant");
    EXPECT_EQ(box(w.get(), "tutortext"), "Click the Add button");
    EXPECT_EQ(box(w.get(), "stepno"), "1");
    // Step 2 is on the same screen as step 1, so the box says Same. From step 2 it shows step 3's
    // code, and from the last step None.
    EXPECT_EQ(box(w.get(), "NXTformcd"), "Same");
    for (const char* shown : {"tutname", "stepno", "formcd", "NXTformcd"}) {
        auto* b = widget<QLineEdit>(w.get(), shown);
        EXPECT_TRUE(b->isReadOnly()) << shown;
        EXPECT_EQ(b->focusPolicy(), Qt::StrongFocus) << shown << ": its value can be copied";
    }
    EXPECT_EQ(widget<QLineEdit>(w.get(), "tutname")->cursorPosition(), 0) << "shown from its start";
    // The list holds the steps before the current one: None at step 1, steps 1 and 2 at step 3.
    EXPECT_EQ(lines(w.get()), QStringList{"None"});
    // An ordinary user sees none of the editing buttons and cannot change the text.
    for (const char* dev : {"add", "change", "clickdone", "INSaSTEP", "DELaSTEP"})
        EXPECT_FALSE(widget(w.get(), dev)->isVisible()) << dev;
    EXPECT_FALSE(widget(w.get(), "tutortext")->isEnabled());

    click(w.get(), "Next");
    EXPECT_EQ(box(w.get(), "tutortext"), "Choose Full entry");
    EXPECT_EQ(box(w.get(), "NXTformcd"), "ZK100S23");
    EXPECT_EQ(session.stepno, 2);
    click(w.get(), "Next");
    EXPECT_EQ(box(w.get(), "tutortext"), "Type the genus");
    EXPECT_EQ(box(w.get(), "NXTformcd"), "None");
    EXPECT_EQ(lines(w.get()), (QStringList{"  1 Click the Add button", "  2 Choose Full entry"}));
    prompter.expectMessage("No more steps");
    click(w.get(), "Next");
    EXPECT_EQ(session.stepno, 3) << "past the last step the current step stays";

    click(w.get(), "Prev");
    click(w.get(), "Prev");
    EXPECT_EQ(box(w.get(), "tutortext"), "Click the Add button");
    EXPECT_EQ(session.stepno, 1);
    prompter.expectMessage("No more previous steps.");
    click(w.get(), "Prev");
    EXPECT_EQ(session.stepno, 1);
    click(w.get(), "quit");
    EXPECT_FALSE(w->isVisible());
    for (const OpenForm& f : session.pfrms)
        EXPECT_NE(f.name, "ZKT01S01") << "the tutorial window stays out of the open-forms list";
}

TEST_F(TutorialWindow, DoneThisAndOpeningFromTheNextScreenMoveOn)
{
    session.stepno = 2;
    {
        // Step 2 is current and the caller is step 3's screen, so opening the window counts step 2
        // as done and moves on to step 3.
        auto w = open("ZK100S23"); // the user has gone on to step 3's screen
        EXPECT_EQ(box(w.get(), "tutortext"), "Type the genus");
        EXPECT_EQ(session.stepno, 3);
        w->close();
    }
    EXPECT_TRUE(sys().scalar("SELECT donethis FROM tutorial WHERE tutorno = 2 AND stepno = 2").toBool());

    // Clears the mark left by the first half, so the last check sees what the DONETHIS click
    // writes.
    sys().exec("UPDATE tutorial SET donethis = 0"); // primed again
    session.stepno = 1;
    // Now step 1 is current, and neither it nor step 2 belongs to the calling screen. The window
    // warns and stays on step 1.
    prompter.expectMessage("You have lost your way. Go Back to previous screen");
    auto lost = open("ZK100S23");
    EXPECT_EQ(box(lost.get(), "tutortext"), "Click the Add button");
    click(lost.get(), "DONETHIS");
    EXPECT_EQ(box(lost.get(), "tutortext"), "Choose Full entry");
    // The box now stands for step 2, which is not done yet, so it has to be clear again after the
    // move.
    EXPECT_FALSE(widget<QCheckBox>(lost.get(), "DONETHIS")->isChecked());
    EXPECT_TRUE(sys().scalar("SELECT donethis FROM tutorial WHERE tutorno = 2 AND stepno = 1").toBool());
    lost->close();
}

TEST_F(TutorialWindow, ItsLanguageOptionIsWhatChangesTheSessionLanguage)
{
    auto w = open("ZK604S01");
    auto* other = widget<QRadioButton>(w.get(), "Olanguage");
    EXPECT_EQ(other->text(), "Francais");
    EXPECT_TRUE(widget<QRadioButton>(w.get(), "Elanguage")->isChecked());
    // Switching changes the text of the current step in place. The choice then holds for later
    // moves and for the list, until the other option is clicked.
    click(w.get(), "Olanguage");
    EXPECT_TRUE(session.PA_altlang);
    EXPECT_EQ(box(w.get(), "tutortext"), "Cliquez sur Ajouter");
    click(w.get(), "Next");
    EXPECT_EQ(box(w.get(), "tutortext"), "Choisissez");
    EXPECT_EQ(lines(w.get()), QStringList{"  1 Cliquez sur Ajouter"});
    click(w.get(), "Elanguage");
    EXPECT_FALSE(session.PA_altlang);
    EXPECT_EQ(box(w.get(), "tutortext"), "Choose Full entry");
    w->close();
}

TEST_F(TutorialWindow, AStepPastTheEndShowsEmptyBoxes)
{
    // Tutorial 2 has no step 9, so opening sets the session to 0, which means no current step.
    session.stepno = 9;
    auto w = open("ZK604S01");
    EXPECT_EQ(session.stepno, 0);
    EXPECT_EQ(box(w.get(), "tutortext"), "");
    click(w.get(), "Next"); // no current step: nothing happens
    prompter.expectMessage("TUTORIALS record no is 0");
    click(w.get(), "DONETHIS");
    // The refused click must not leave its tick behind.
    EXPECT_FALSE(widget<QCheckBox>(w.get(), "DONETHIS")->isChecked());
    w->close();
}

TEST_F(TutorialWindow, ADeveloperInsertsAndDeletesSteps)
{
    // This flag turns on developer mode, provided the system database can be written; the
    // read-only test below covers the other case.
    session.hollisfernguy = true;
    session.stepno = 2;
    auto w = open("ZK604S01");
    // Asserted, since the steps below use controls that an ordinary user does not get.
    ASSERT_TRUE(w->developer());
    EXPECT_FALSE(widget<QLineEdit>(w.get(), "formcd")->isReadOnly()) << "a developer retargets a step";
    EXPECT_TRUE(widget<QLineEdit>(w.get(), "stepno")->isReadOnly());
    EXPECT_TRUE(widget(w.get(), "INSaSTEP")->isVisible());
    EXPECT_TRUE(widget(w.get(), "tutortext")->isEnabled());
    prompter.expectMessage("Tutorial step inserted");
    // The new step goes in after the current one: with step 2 current it becomes 3, and the old
    // step 3 moves to 4. The window closes afterwards.
    click(w.get(), "INSaSTEP");
    EXPECT_FALSE(w->isVisible());
    // Queries afresh on every call, leaving out rows marked deleted, so it can be compared before
    // and after a change.
    const auto steps = [&] {
        QStringList out;
        for (const auto& r :
             sys().rows("SELECT stepno, tutortext FROM tutorial WHERE deleted = 0 AND tutorno = 2 "
                        "ORDER BY stepno"))
            out << QStringLiteral("%1 %2").arg(r[0].toInt()).arg(r[1].toString());
        return out;
    };
    EXPECT_EQ(steps(),
              (QStringList{"1 Click the Add button", "2 Choose Full entry", "3 New", "4 Type the genus"}));

    // Points at the step just inserted. Deleting it closes the gap, so step 4 becomes 3 again and
    // the session, still at 3, is on "Type the genus".
    session.stepno = 3;
    auto again = open("ZK604S01");
    EXPECT_EQ(box(again.get(), "tutortext"), "New");
    prompter.expectMessage("Tutorial step deleted");
    click(again.get(), "DELaSTEP");
    EXPECT_EQ(steps(), (QStringList{"1 Click the Add button", "2 Choose Full entry", "3 Type the genus"}));
    EXPECT_EQ(session.stepno, 3);
}

TEST_F(TutorialWindow, EditingNeedsAWritableProgramFolder)
{
    session.hollisfernguy = true;
    // The path is read first, because the session gives up the database on the next line before
    // the same file is opened again read-only.
    const QString file = sys().file();
    session.setSystem(nullptr);
    session.setSystem(db::Database::open(file, db::Location::Program, {.readOnly = true}));
    auto w = open("ZK604S01");
    // The developer flag is set, but it is not enough without a writable database. Moving between
    // steps still works.
    EXPECT_FALSE(w->developer());
    EXPECT_FALSE(widget(w.get(), "add")->isVisible());
    click(w.get(), "Next");
    EXPECT_EQ(box(w.get(), "tutortext"), "Choose Full entry");
    w->close();
}

TEST_F(TutorialWindow, ADeveloperAddsAStepAfterTheLastAndIsAskedBeforeLosingEdits)
{
    session.hollisfernguy = true;
    session.stepno = 3;
    auto w = open("ZK100S23");
    // An ordinary user is stopped at the last step; a developer is moved to a blank step 4
    // instead.
    prompter.expectMessage("No more steps. You are now adding a new step");
    click(w.get(), "Next");
    EXPECT_EQ(box(w.get(), "stepno"), "4");
    EXPECT_EQ(box(w.get(), "formcd"), "ZK100S23");
    // Step 4 has no row yet, so it can be added but not changed.
    EXPECT_TRUE(widget(w.get(), "add")->isEnabled());
    EXPECT_FALSE(widget(w.get(), "change")->isEnabled());
    test::typeText(w.get(), "tutortext", "Save the plant");

    // An unsaved edit is not thrown away without asking.
    prompter.answer(Answer::No, "Changes have not been saved");
    click(w.get(), "Prev");
    EXPECT_EQ(box(w.get(), "tutortext"), "Save the plant");

    click(w.get(), "add");
    const auto row = sys().rows("SELECT formcd, tutortext, otutortext, altlangno FROM tutorial "
                                "WHERE deleted = 0 AND tutorno = 2 AND stepno = 4");
    ASSERT_EQ(row.size(), 1);
    // The untranslated text is filled with the pendingmsg of language 3, which marks it as waiting
    // for translation.
    EXPECT_EQ(row[0], (QVariantList{"ZK100S23", "Save the plant", "A traduire", 3}));
    EXPECT_EQ(session.stepno, 4);
    // Once the row is saved there is nothing left to add, and the next move asks nothing.
    EXPECT_FALSE(widget(w.get(), "add")->isEnabled());
    click(w.get(), "Prev"); // saved: no question
    EXPECT_EQ(box(w.get(), "tutortext"), "Type the genus");
    w->close();
}
