#include "CultureScreenFixture.h"

#include "notes/screens/NotesEditorContract.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

using namespace mb;
using namespace mb::culture;
using namespace mb::test;

namespace {

using Set = CultureSetScreen;
constexpr CultureScreen CG = CultureScreen::Grades;

struct GradesScreen : CultureScreenTest {
    QWidget* page(Set& set) { return &set.page(CG); }

    // A heading click chooses a class; a grade row click chooses a grade.
    void chooseClass(Set& set, int heading) { click(page(set), QStringLiteral("PARM%1").arg(heading)); }
    // Rows count from 0 while the headings count from 1: for Soil pH, row 0 is Acid and row 1 is
    // Neutral, but the first class is PARM1.
    void chooseGrade(Set& set, int row) { clickLineOf(page(set), "PRFSindx", row); }
};

// The genus starts with one Acid row that all its plants follow. Making 101 and 103 Neutral breaks
// that row up: both get a plant row with n, while 102 and species 1 get rows of their own with the
// a they had from the genus. One undo must remove all four rows and bring the genus row back.
TEST_F(GradesScreen, AGradeAppliedToPlantsIsUndoneAsOneAction)
{
    fx.gradeRow("S", "G:A=a");
    openSet("CG", 101, "ZK641S01", [&](Set& set) {
        QWidget* cg = page(set);
        chooseClass(set, 1);
        chooseGrade(set, 1); // Neutral
        EXPECT_EQ(widget<QLineEdit>(cg, "queryText")->text(), "Soil:- Neutral Soil pH");
        // Lines by name: 104, 101, 102, 103; two plants of two species.
        clickLineOf(cg, "DLINSindx", 1);
        // The Control key adds the line to the selection, so 101 and 103 are written together as a
        // single action.
        clickLineOf(cg, "DLINSindx", 3, Qt::ControlModifier);
        EXPECT_EQ(widget<QLineEdit>(cg, "linestatmsg")->text(), "GENUS Culture definitions apply");
        click(cg, "ApplyPL");
        EXPECT_EQ(fx.gradeRows(), "P101:A=n P102:A=a P103:A=n S1:A=a");
        EXPECT_TRUE(widget<QPushButton>(cg, "UNDO")->isVisible());
        EXPECT_EQ(widget<QLineEdit>(cg, "Undomsg")->text(), "You may undo 1 operations");
        EXPECT_EQ(set.grades().gradeLines()[1].cells[0], "Neut");
        EXPECT_EQ(set.grades().gradeLines()[2].cells[0], "Acid");

        prompter.answer(Answer::No, "Do you wish to undo your last action?");
        prompter.expectMessage("Undo operation aborted");
        click(cg, "UNDO");
        // An undo answered with No must leave the action in the log, or the second attempt would
        // have nothing to take back.
        EXPECT_EQ(set.set().gradeLog.changeno(), 1);
        prompter.answer(Answer::Yes, "Do you wish to undo your last action?");
        click(cg, "UNDO");
        EXPECT_EQ(fx.gradeRows(), "G:A=a");
        EXPECT_FALSE(widget<QPushButton>(cg, "UNDO")->isVisible());
        EXPECT_EQ(widget<QLineEdit>(cg, "Undomsg")->text(), "You may undo 0 operations");
        click(cg, "Quit");
    });
}

// Each step meets a different obstacle: no grade chosen, a removal answered with No, a group
// without classes, and a grade that is already in force. None of them may add to the log.
TEST_F(GradesScreen, ButtonsRefuseWhatCannotBeWrittenAndRemovalsAskFirst)
{
    fx.group("E", "Empty", 3);
    fx.gradeRow("S", "G:A=a");
    openSet("CG", 101, "ZK641S01", [&](Set& set) {
        QWidget* cg = page(set);
        // No grade chosen yet.
        auto* grades = widget<QListWidget>(cg, "PRFSindx");
        // The page opens with a grade already chosen, so the choice has to be cleared by hand to
        // reach this refusal.
        grades->setCurrentRow(-1);
        prompter.expectMessage("Invalid selection.");
        click(cg, "ApplyG");
        // Removing asks, and No writes nothing.
        chooseGrade(set, 0);
        prompter.answer(Answer::No, "Do you wish to delete all of the GENUS with:-\n\nSoil:- Soil pH");
        click(cg, "DelG");
        EXPECT_EQ(fx.gradeRows(), "G:A=a");
        EXPECT_EQ(set.set().gradeLog.changeno(), 0);
        // A group without classes: the configuration line for classes.
        clickLineOf(cg, "GCNDSindx", 2);
        EXPECT_EQ(widget<QLineEdit>(cg, "PARM1")->text(), "None");
        prompter.expectMessage("Use program ZK003 to define Classification parameters");
        click(cg, "ApplyG");
        // Applying the grade the genus row holds writes nothing, says nothing.
        clickLineOf(cg, "GCNDSindx", 0);
        // Plant 101 already has Acid through the genus row, so writing Acid for its species would
        // change nothing. No action is logged, and so no UNDO button appears.
        chooseGrade(set, 0);
        clickLineOf(cg, "DLINSindx", 1);
        click(cg, "ApplySP");
        EXPECT_EQ(set.set().gradeLog.changeno(), 0);
        EXPECT_FALSE(widget<QPushButton>(cg, "UNDO")->isVisible());
        click(cg, "Quit");
    });
}

// An action is logged with its group. When another group is showing, UNDO first switches the page
// to the group of the action and asks with a different text, so that the user sees what would be
// undone.
TEST_F(GradesScreen, UndoSwitchesToTheGroupOfTheAction)
{
    openSet("CG", 101, "ZK641S01", [&](Set& set) {
        QWidget* cg = page(set);
        // Nothing is chosen beforehand: the page opens on the first group, class and grade, and
        // the button uses those.
        click(cg, "ApplyG");             // Soil pH: Acid for the genus
        clickLineOf(cg, "GCNDSindx", 1); // Light
        EXPECT_EQ(set.grades().condcd(), "L");
        prompter.answer(Answer::No, "Culture setting changed to coincide with a recent Action");
        prompter.expectMessage("Undo operation aborted");
        click(cg, "UNDO");
        // The switch is not taken back by the answer No. Group and action now agree, so the next
        // UNDO asks its usual question.
        EXPECT_EQ(set.grades().condcd(), "S"); // stays on the action's group
        prompter.answer(Answer::Yes, "Do you wish to undo your last action?");
        click(cg, "UNDO");
        EXPECT_EQ(fx.gradeRows(), "");
        click(cg, "Quit");
    });
}

// Seven headings fit on the page. Going on from C1 to C7 shows the last full seven, C4 to C10, and
// not a page with only C8 to C10.
TEST_F(GradesScreen, TenClassesPageFromOneToSevenThenFourToTen)
{
    // Position 0 puts the group ahead of Soil, so the set opens on it.
    fx.group("M", "Many", 0);
    for (int i = 0; i < 10; ++i)
        fx.cls("M", QString::number(i), QStringLiteral("C%1").arg(i + 1),
               QStringLiteral("Class %1").arg(i + 1), i + 1);
    openSet("CG", 101, "ZK641S01", [&](Set& set) {
        QWidget* cg = page(set);
        EXPECT_EQ(set.grades().condcd(), "M");
        EXPECT_TRUE(widget<QPushButton>(cg, "NXTparms")->isVisible());
        EXPECT_FALSE(widget<QPushButton>(cg, "LSTparms")->isEnabled());
        click(cg, "NXTparms");
        EXPECT_EQ(widget<QLineEdit>(cg, "PARM1")->text(), "C4");
        EXPECT_EQ(widget<QLineEdit>(cg, "PARM7")->text(), "C10");
        // Class codes run from 0 while the headings run from C1, so code 3 belongs to C4. Paging
        // has made the first heading in view the chosen class.
        EXPECT_EQ(set.grades().coclcd(), "3");
        EXPECT_FALSE(widget<QPushButton>(cg, "NXTparms")->isEnabled());
        click(cg, "LSTparms");
        EXPECT_EQ(widget<QLineEdit>(cg, "PARM1")->text(), "C1");
        chooseClass(set, 3);
        EXPECT_EQ(widget<QLineEdit>(cg, "wwPARMful")->text(), "Class 3");
        // The end of the group list.
        prompter.expectNotice("Top has been reached");
        // The two buttons work against their names: cmdDOWNgcnds goes towards the top of the list,
        // where Many already is, and gives the notice. cmdUPgcnds then moves on to Soil.
        click(cg, "cmdDOWNgcnds");
        click(cg, "cmdUPgcnds");
        EXPECT_EQ(set.grades().condcd(), "S");
        click(cg, "Quit");
    });
}

TEST_F(GradesScreen, GroupNotesKeepOneRowAndHiddenGroupsLeaveTheList)
{
    opener.standIn(QString::fromLatin1(NotesEditorContract::name), [this](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args.value("mode").toString(), "Genus");
        EXPECT_EQ(args.value("datamode").toString(), "Cultural Requirements/Plant Property Notes for:- Soil");
        EXPECT_EQ(args.value("genus").toString(), "Acer");
        EXPECT_EQ(args.value("hybridg").toString(), "+") << "the set's genus mark";
        return ChildResult{1, {{"acceptchg", true}, {"info", QStringLiteral("Likes acid soil")}}, false};
    });
    // Written before the set opens, so that the mark passed to the editor can come from the set's
    // own data.
    fx.db().exec("UPDATE gendata SET hybridg = '+' WHERE genuscd = 10");
    openSet("CG", 101, "ZK641S01", [&](Set& set) {
        QWidget* cg = page(set);
        const QVariant inHand = s().plant("genus");
        click(cg, "EdCULTNots");
        EXPECT_EQ(s().plant("genus"), inHand) << "the genus goes over in the Args, not the session";
        EXPECT_EQ(
            fx.db().scalar("SELECT cultnotes FROM conddata WHERE condcd = 'S' AND genuscd = 10").toString(),
            "Likes acid soil");

        // A right click on the groups hides one through ZK100S29.
        opener.onOpen([](Screen& child) {
            // The hook is called for whichever child opens, so other screens are let through
            // untouched.
            if (child.objectName() != HideGroupsScreen::kName)
                return;
            // The clicks are queued and run once the child has its event loop. With the child as
            // context, the timer is dropped if the child is destroyed first.
            QTimer::singleShot(0, &child, [&child] {
                clickLineOf(&child, "CNDindx", 0);
                click(&child, "HIDEcnds");
                EXPECT_EQ(texts(widget<QListWidget>(&child, "CNDindx")).first(), "HIDE** Soil");
                click(&child, "UseHIDE");
            });
        });
        click(cg, "GCNDSindx", Qt::RightButton);
        // The hook is cleared so that a child opened later is not operated by it.
        opener.onOpen({});
        EXPECT_EQ(texts(widget<QListWidget>(cg, "GCNDSindx")), QStringList{"Light"});
        // Soil was the current group, so hiding it leaves Light as the current one.
        EXPECT_EQ(set.grades().condcd(), "L");
        EXPECT_TRUE(set.set().usehide);
        click(cg, "Quit");
    });
}

// The choice outlives the set: it is made in one opening and checked in the next. Water is marked
// as hidden in the database from the start, but the mark has an effect only while usehide is on.
TEST_F(GradesScreen, TheHidingChoiceHoldsOverLaterOpeningsUntilUseAll)
{
    fx.group("W", "Water", 3, true);
    // The hide-groups screen left by its close box, or by Use Hide or Use ALL.
    auto closeHideGroupsWith = [this](QWidget* cg, const char* button) {
        opener.onOpen([button](Screen& child) {
            if (child.objectName() != HideGroupsScreen::kName)
                return;
            QTimer::singleShot(0, &child, [&child, button] {
                if (button)
                    click(&child, button);
                else
                    child.close();
            });
        });
        click(cg, "GCNDSindx", Qt::RightButton);
        opener.onOpen({});
    };
    const QStringList all{"Soil", "Light", "Water"};
    const QStringList shown{"Soil", "Light"};
    // The rows depend on their order, as each one opens with the list the row before left behind.
    // UseHIDE takes Water out, the close box then keeps it out, UseALL brings it back, and a last
    // closing changes nothing.
    const struct {
        const char* button; // null: the close box
        QStringList atOpening;
        QStringList afterwards;
        bool usehide;
    } steps[] = {{nullptr, all, all, false},
                 {"UseHIDE", all, shown, true},
                 {nullptr, shown, shown, true},
                 {"UseALL", shown, all, false},
                 {nullptr, all, all, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button ? step.button : "close box");
        openSet("CG", 101, "ZK641S01", [&](Set& set) {
            QWidget* cg = page(set);
            EXPECT_EQ(texts(widget<QListWidget>(cg, "GCNDSindx")), step.atOpening);
            closeHideGroupsWith(cg, step.button);
            EXPECT_EQ(texts(widget<QListWidget>(cg, "GCNDSindx")), step.afterwards);
            EXPECT_EQ(set.set().usehide, step.usehide);
            click(cg, "Quit");
        });
    }
}

TEST_F(GradesScreen, AReadOnlyDatabaseIsRefusedBeforeAnything)
{
    s().VQreadonly = true;
    openSet("CG", 101, "ZK641S01", [&](Set& set) {
        QWidget* cg = page(set);
        for (const char* b : {"ApplyG", "DelPL", "EDPlantNote", "EdCULTNots"}) {
            prompter.expectMessage("This database is READ ONLY");
            click(cg, b);
        }
        EXPECT_EQ(fx.gradeRows(), "");
        click(cg, "Quit");
    });
}

} // namespace
