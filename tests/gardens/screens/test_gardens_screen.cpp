/*
 * Drives the areas screen ZK100S10 through its widgets and checks what it shows, stores and hands
 * back. The fixture seeds three gardeners and five areas, and a test passes a script of clicks
 * that runs while the screen is open. Editors the screen opens in turn (ZK100S11 for gardeners,
 * ZK100S12 for areas, ZK100S13 for divisions) get their own scripts through whenOpen, registered
 * before the click that needs them. Expected prompts are likewise queued on prompter just before
 * the click that raises them. Checks on the stored rows and on the result follow once the screen
 * has closed.
 */
#include "GardensScreenFixture.h"
#include "frame/PickKeys.h"
#include "gardens/GardenAreas.h"
#include "gardens/screens/AreaEditorContract.h"
#include "gardens/screens/DivisionEditorContract.h"
#include "gardens/screens/GardensAreasContract.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace mb::test {
namespace {

using gardens::headingText;

// Ann (20) keeps Front (a heading), Lawn, Pond, Roses and Shed.
struct GardensScreen : GardensScreenTest {
    // Area codes start out equal to list positions, so a later mismatch between the two shows that
    // a line was moved and not recoded. Gardeners 21 and 3 get no areas, which gives the tests an
    // empty list to open or switch to.
    GardensScreen()
    {
        gardener(20, "Ann", "G", {{"surname", "Lee"}});
        gardener(21, "Bob", "G", {{"surname", "Ray"}});
        // The sysitem flag is what the tests for a refused edit rely on.
        gardener(3, "Plants to Buy", "G", {{"sysitem", true}});
        area(20, 1, headingText("Front"), 1, true);
        area(20, 2, "Lawn", 2);
        area(20, 3, "Pond", 3);
        area(20, 4, "Roses", 4);
        area(20, 5, "Shed", 5);
        pick(20);
    }
    static QListWidget* lines(Screen& s) { return widget<QListWidget>(&s, "AreaIndx"); }
    // Passes grno alone, so the gardeners offered are not narrowed by the caller; the test that
    // narrows them builds its arguments from the contract instead.
    ChildResult openGardens(std::function<void(Screen&)> act)
    {
        return open("ZK100S10", {{"grno", 20}}, act);
    }
};

// Both ends of the list refuse a move, and only the nudge in between changes the order. Row 2
// (Pond, code 3) swaps with row 1 (Lawn, code 2), so the positions become Pond 2 and Lawn 3 while
// the codes stay.
TEST_F(GardensScreen, ItListsTheGardenersAreasAndNudgesALine)
{
    const ChildResult r = openGardens([&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "zk100S10");
        EXPECT_EQ(widget<QComboBox>(&s, "GrIndx")->currentText(), "Ann Lee");
        EXPECT_EQ(texts(lines(s)), (QStringList{headingText("Front"), "Lawn", "Pond", "Roses", "Shed"}));
        // The screen opens on the top line, which is why the first Shufleup meets the upper limit
        // without a row being clicked.
        EXPECT_EQ(lines(s)->currentRow(), 0);
        prompter.expectPassing("Cannot shuffle up any further");
        click(&s, "Shufleup");
        clickRow(lines(s), 2);
        click(&s, "Shufleup");
        EXPECT_EQ(texts(lines(s))[1], "Pond");
        EXPECT_EQ(lines(s)->currentRow(), 1) << "the selection moves with the line";
        clickRow(lines(s), 4);
        prompter.expectPassing("Cannot nudge down any further");
        click(&s, "Shufledown");
        click(&s, "cmdClose");
    });
    // Each entry reads code:text@position, in list order; 3:Pond@2 is the area with code 3, now
    // second.
    EXPECT_EQ(areas(20), "1:" + headingText("Front") + "@1 3:Pond@2 2:Lawn@3 4:Roses@4 5:Shed@5");
    const GardensAreasContract::Result shown = resultOf<GardensAreasContract>(r, session);
    EXPECT_EQ(shown.grno, 20);
    EXPECT_EQ(shown.gnareacd, 5) << "the line chosen last";
}

// The new area takes the place of the chosen line and pushes the rest down: with row 2 (Pond)
// chosen, Bog gets position 3 and Pond, Roses and Shed go to 4, 5 and 6. Its code is 6, one above
// the highest in use.
TEST_F(GardensScreen, AnAreaIsAddedAtTheChosenLine)
{
    QString handedBack;
    whenOpen("ZK100S12", [&](Screen& e) {
        EXPECT_EQ(widget<QLineEdit>(&e, "modemsg")->text(), "Adding a Garden Area");
        EXPECT_EQ(widget<QLineEdit>(&e, "grname")->text(), "Ann Lee");
        EXPECT_FALSE(widget<QPushButton>(&e, "CHANGE")->isEnabled());
        // A blank description is refused and the editor stays open, so the same script can fill in
        // the fields and press ADD again.
        prompter.expectMessage("Description cannot be blank");
        click(&e, "ADD");
        typeText(&e, "areadesc", "Bog");
        typeText(&e, "areanotes", "wet");
        click(&e, "ADD");
        // The result is read inside the script, while the editor still exists, and copied to a
        // variable that outlives it.
        handedBack = resultOf<AreaEditorContract>(ChildResult{e.result(), e.results()}, session).areadesc;
    });
    openGardens([&](Screen& s) {
        clickRow(lines(s), 2);
        click(&s, "AddArea");
        EXPECT_EQ(texts(lines(s))[2], "Bog");
        EXPECT_EQ(lines(s)->currentRow(), 2);
        click(&s, "cmdClose");
    });
    EXPECT_EQ(areas(20), "1:" + headingText("Front") + "@1 2:Lawn@2 6:Bog@3 3:Pond@4 4:Roses@5 5:Shed@6");
    EXPECT_EQ(get("SELECT areanotes FROM gnareas WHERE gnareacd = 6").toString(), "wet");
    EXPECT_EQ(handedBack, "Bog");
}

// The question depends on the chosen line. Before Roses it previews the new name between its
// neighbours Pond and Roses; on the last line it says the division goes to the end. Answering No
// leaves the list as it was, so a single division is added here.
TEST_F(GardensScreen, ADividerInTheMiddleAsksWhereItGoes)
{
    whenOpen("ZK100S13", [&](Screen& e) {
        EXPECT_EQ(widget<QLineEdit>(&e, "modemsg")->text(), "Adding a Garden Division");
        // The blanks around the name are there to be dropped: the list later shows the heading
        // made from Back alone.
        typeText(&e, "areadesc", "  Back  ");
        click(&e, "ADD");
    });
    openGardens([&](Screen& s) {
        clickRow(lines(s), 3);
        prompter.answer(Answer::No, "Pond\n------New Division name will go here-----\nRoses");
        click(&s, "ADDSECT");
        prompter.answer(Answer::Yes, "The new Section will be placed as follows:-");
        click(&s, "ADDSECT");
        EXPECT_EQ(texts(lines(s))[3], headingText("Back"));
        // The accepted division made the list six lines long, so row 5 is now the last one.
        clickRow(lines(s), 5);
        prompter.answer(Answer::No, "The new Division will be placed at the end of the list");
        click(&s, "ADDSECT");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(get("SELECT sectioner FROM gnareas WHERE gnareacd = 6").toInt(), 1);
}

// With one area present the divider goes in without a prompt, and it lands after that area, at
// position 2. No answer is queued because none should be needed.
TEST_F(GardensScreen, AShortListAddsItsFirstDividerWithoutAQuestion)
{
    whenOpen("ZK100S13", [&](Screen& e) {
        typeText(&e, "areadesc", "Front");
        click(&e, "ADD");
    });
    whenOpen("ZK100S12", [&](Screen& e) {
        typeText(&e, "areadesc", "First bed");
        click(&e, "ADD");
    });
    open("ZK100S10", {{"grno", 21}}, [&](Screen& s) {
        // None is a placeholder and not a stored area, so the first real area still gets code 1
        // and position 1.
        EXPECT_EQ(texts(lines(s)), QStringList{"None"});
        doubleClickRow(lines(s), 0); // nothing to edit
        click(&s, "AddArea");
        click(&s, "ADDSECT");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(areas(21), "1:First bed@1 2:" + headingText("Front") + "@2");
}

// One script serves two openings of the area editor and tells them apart by the name it finds:
// Pond is renamed, anything else is deleted. The double clicks therefore come in that order, Pond
// at row 2 first and then Lawn at row 1.
TEST_F(GardensScreen, ADoubleClickEditsALineAndADeletionRenumbersTheList)
{
    whenOpen("ZK100S12", [&](Screen& e) {
        auto* name = widget<QLineEdit>(&e, "areadesc");
        if (name->text() == "Pond") {
            EXPECT_EQ(widget<QLineEdit>(&e, "modemsg")->text(), "Changing a Garden Area");
            EXPECT_FALSE(widget<QPushButton>(&e, "ADD")->isEnabled());
            setText(name, "Lily pond");
            click(&e, "CHANGE");
            return;
        }
        prompter.answer(Answer::Yes, "Any Plant associations with this area will also be deleted");
        click(&e, "DELETE");
    });
    // Puts a plant in Lawn so that deleting the area has a placement to take along; the count of
    // gardens at the end proves it went.
    place(20, 2, 100);
    openGardens([&](Screen& s) {
        doubleClickRow(lines(s), 2);
        EXPECT_EQ(texts(lines(s))[2], "Lily pond");
        EXPECT_EQ(lines(s)->currentRow(), 2);
        doubleClickRow(lines(s), 1);
        EXPECT_EQ(texts(lines(s)).size(), 4);
        EXPECT_EQ(lines(s)->currentRow(), 0);
        click(&s, "cmdClose");
    });
    // The gap left by Lawn is closed: Lily pond, Roses and Shed move from 3, 4 and 5 to 2, 3 and 4
    // but keep their codes.
    EXPECT_EQ(areas(20), "1:" + headingText("Front") + "@1 3:Lily pond@2 4:Roses@3 5:Shed@4");
    EXPECT_EQ(count("gardens"), 0);
}

TEST_F(GardensScreen, AHeadingOpensInTheDivisionEditorWithoutItsDashes)
{
    QString handedBack;
    whenOpen("ZK100S13", [&](Screen& e) {
        EXPECT_EQ(widget<QLineEdit>(&e, "areadesc")->text(), "Front");
        EXPECT_EQ(widget<QLineEdit>(&e, "grname")->text(), "Ann Lee");
        // Any change to the name blocks DELETE, so one typed letter is enough to provoke the
        // refusal.
        typeText(&e, "areadesc", "x");
        prompter.expectMessage("Do not tamper with a name before");
        click(&e, "DELETE");
        widget<QPlainTextEdit>(&e, "areanotes")->setPlainText("the front garden");
        // Replaces the whole field, which also removes the letter typed above.
        setText(widget<QLineEdit>(&e, "areadesc"), "Front yard");
        click(&e, "CHANGE");
        handedBack = resultOf<DivisionEditorContract>(ChildResult{e.result(), e.results()}, session).areadesc;
    });
    openGardens([&](Screen& s) {
        doubleClickRow(lines(s), 0);
        EXPECT_EQ(texts(lines(s))[0], headingText("Front yard"));
        click(&s, "cmdClose");
    });
    // The editor shows the plain name but hands back the heading form, the same text that the list
    // displays.
    EXPECT_EQ(handedBack, headingText("Front yard"));
}

// The profile script runs twice, once to look at an existing gardener and once to add one, and
// branches on the mode message. The click on the system row must not reach it, as the refusal
// comes before the editor opens.
TEST_F(GardensScreen, TheGardenerIsEditedOrAddedButASystemRowIsNot)
{
    whenOpen("ZK100S11", [&](Screen& p) {
        if (widget<QLineEdit>(&p, "modemsg")->text() == "Adding a NEW record") {
            typeText(&p, "Firstname", "Cara");
            typeText(&p, "Surname", "Moss");
            click(&p, "ADD");
            return;
        }
        EXPECT_EQ(widget<QLineEdit>(&p, "Firstname")->text(), "Ann");
        click(&p, "cmdClose");
    });
    const ChildResult r = openGardens([&](Screen& s) {
        click(&s, "EditGr");
        auto* gr = widget<QComboBox>(&s, "GrIndx");
        // The row is looked up by its text, so the test does not depend on how the gardeners are
        // sorted.
        choose(gr, int(texts(gr).indexOf("Plants to Buy")));
        EXPECT_EQ(texts(lines(s)), QStringList{"None"});
        prompter.expectMessage("This record is required by the system. Edit/Delete not permitted");
        click(&s, "EditGr");
        click(&s, "NewGr");
        EXPECT_EQ(gr->currentText(), "Cara Moss");
        EXPECT_EQ(texts(lines(s)), QStringList{"None"});
        click(&s, "cmdClose");
    });
    // The new gardener's number is not written into the test; it is taken from the result and
    // traced back to a name through the session's list.
    const qint64 shown = resultOf<GardensAreasContract>(r, session).grno;
    EXPECT_EQ(textAt(session.gr, rowOf(session.gr, shown)), "Cara Moss")
        << "the gardener shown last comes back, and gr is filled again with it";
}

// A caller that lists only some gardeners has them listed here, the
// session's list untouched, until a gardener is added: then every one.
TEST_F(GardensScreen, ItListsTheGardenersItsCallerListsUntilOneIsAdded)
{
    whenOpen("ZK100S11", [&](Screen& p) {
        typeText(&p, "Firstname", "Cara");
        typeText(&p, "Surname", "Moss");
        click(&p, "ADD");
    });
    const int rows = int(session.gr.size());
    // The first argument is the gardener to open on, the second the gardeners to list. Gardener 20
    // is left out, so her appearance after NewGr shows that the full list has replaced the
    // narrowed one.
    open("ZK100S10", GardensAreasContract::Args{21, {21, 3}}.toMap(), [&](Screen& s) {
        auto* gr = widget<QComboBox>(&s, "GrIndx");
        EXPECT_EQ(texts(gr), (QStringList{"Bob Ray", "Plants to Buy"}));
        EXPECT_EQ(gr->currentText(), "Bob Ray");
        choose(gr, 1);
        prompter.expectMessage("This record is required by the system. Edit/Delete not permitted");
        click(&s, "EditGr");
        EXPECT_EQ(int(session.gr.size()), rows);
        click(&s, "NewGr");
        EXPECT_EQ(texts(gr), (QStringList{"Ann Lee", "Bob Ray", "Cara Moss", "Plants to Buy"}));
        EXPECT_EQ(gr->currentText(), "Cara Moss");
        click(&s, "cmdClose");
    });
}

// Row 2 could move up in a writable database, so the refusal can only come from the read-only
// state and not from the limit at the top. The screen still opens and lists the areas; just the
// write is turned down.
TEST_F(GardensScreen, AReadOnlyDatabaseRefusesANudge)
{
    reopenReadOnly();
    pick(20);
    openGardens([&](Screen& s) {
        clickRow(lines(s), 2);
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "Shufleup");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(areas(20), "1:" + headingText("Front") + "@1 2:Lawn@2 3:Pond@3 4:Roses@4 5:Shed@5");
}

} // namespace
} // namespace mb::test
