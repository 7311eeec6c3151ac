/*
 * Drives the profile editor ZK100S11 the way a calling screen does, through ProfileEditorContract,
 * with a mode, a profile code and a gardener number. The script passed to openProfile works the
 * editor's widgets, and the returned result tells whether a profile was added and under which
 * number. The profile code decides the caption, the labels and which fields are visible. Changes
 * to a profile also reach other rows, such as the main garden flag, areas and placements, so the
 * tests check those as well.
 */
#include "GardensScreenFixture.h"
#include "gardens/screens/ProfileEditorContract.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace mb::test {
namespace {

struct ProfileScreen : GardensScreenTest {
    // The script is registered before openChild, which runs it and returns once the editor has
    // closed. The tests pass 0 as grno when adding, since the new number comes back in the result.
    ProfileEditorContract::Result openProfile(bool adding, const QString& code, qint64 grno,
                                              std::function<void(Screen&)> act)
    {
        whenOpen("ZK100S11", std::move(act));
        return host->openChild<ProfileEditorContract>("XXXX", {adding, code, grno});
    }
};

// Dates are entered day first, so 01/09/2024 is stored as 2024-09-01, and the other seasons follow
// at steps of three months. The new gardener gets number 21, one above the existing 20.
TEST_F(ProfileScreen, AGardenerIsAddedWithTheSeasonsOfItsSpringDate)
{
    gardener(20, "Ann", "G", {{"maingr", true}});
    const auto r = openProfile(true, "G", 0, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "Work with Gardeners Profiles - ZK100S11");
        EXPECT_EQ(widget<QLabel>(&s, "txtFirstname")->text(), "First Name(s)");
        EXPECT_TRUE(widget<QCheckBox>(&s, "maingr")->isVisible());
        EXPECT_FALSE(widget<QPushButton>(&s, "DELETE")->isEnabled());
        typeText(&s, "Firstname", "   Bob");
        typeText(&s, "Surname", "Ray"); // leaving the first name drops its leading blanks
        EXPECT_EQ(widget<QLineEdit>(&s, "Firstname")->text(), "Bob");
        // A spring date that is no date is refused before anything is written.
        typeOver(&s, "pickerdate", "31/09/2024");
        prompter.expectMessage("Please enter a valid date");
        click(&s, "ADD");
        EXPECT_EQ(get("SELECT count(*) FROM gardener").toInt(), 1);
        typeOver(&s, "pickerdate", "01/09/2024");
        EXPECT_EQ(
            widget<QPlainTextEdit>(&s, "seasonText")->toPlainText(),
            "1st September =Start of Spring\n1st December =Start of Summer\n1st March =Start of Autumn\n"
            "1st June =Start of Winter");
        // Space ticks the focused check box. Gardener 20 holds the main garden flag until then,
        // and the query at the end finds it on 21 alone, so saving must also take it from the old
        // holder.
        pressKey(&s, "maingr", Qt::Key_Space);
        click(&s, "ADD");
    });
    EXPECT_TRUE(r.added(session));
    EXPECT_EQ(r.newgr, 21);
    EXPECT_EQ(get("SELECT firstname || ' ' || surname || ' ' || springdate FROM gardener WHERE grno = 21")
                  .toString(),
              "Bob Ray 2024-09-01");
    EXPECT_EQ(get("SELECT group_concat(grno) FROM gardener WHERE maingr <> 0").toString(), "21");
}

// The refused ADD leaves the editor open and writes no row, so closing it counts as a cancel.
TEST_F(ProfileScreen, ACancelledAddLeavesNewgrAsTheCallerSetIt)
{
    const auto r = openProfile(true, "P", 0, [&](Screen& s) {
        EXPECT_FALSE(widget<QLineEdit>(&s, "Surname")->isVisible());
        prompter.expectMessage("Name cannot be blank");
        click(&s, "ADD");
        click(&s, "cmdClose");
    });
    EXPECT_FALSE(r.added(session));
    EXPECT_EQ(count("gardener"), 0);
}

TEST_F(ProfileScreen, RenamingASupplierTakesItsBuyListAlong)
{
    gardener(30, "Hilltop", "P", {{"webaddr", "https://hilltop.example"}});
    // Gardener 3 has an area named after the supplier, and it is found by that name: renaming the
    // supplier must change its text while code 1 and position 1 stay.
    area(3, 1, "Hilltop", 1);
    openProfile(false, "P", 30, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "Work with Supplier Profiles - ZK100S11");
        EXPECT_EQ(widget<QLabel>(&s, "txtFirstname")->text(), "Suppliers name");
        EXPECT_EQ(widget<QLineEdit>(&s, "modemsg")->text(), "Changing an EXISTING record");
        EXPECT_EQ(widget<QLineEdit>(&s, "webaddr")->text(), "https://hilltop.example");
        EXPECT_TRUE(widget<QPlainTextEdit>(&s, "seasonText")->toPlainText().isEmpty());
        setText(widget<QLineEdit>(&s, "Firstname"), "Hilltop Plants");
        click(&s, "CHANGE");
    });
    EXPECT_EQ(areas(3), "1:Hilltop Plants@1");
}

// Presses DELETE three times: refused while the surname differs from the stored one, declined with
// No, then confirmed with Yes. Only the last removes the gardener, together with the area and the
// placement seeded above.
TEST_F(ProfileScreen, DeleteIsRefusedAfterTheNameWasChangedAndAskedOtherwise)
{
    gardener(20, "Ann", "G", {{"surname", "Lee"}});
    area(20, 1, "Lawn", 1);
    place(20, 1, 100);
    openProfile(false, "G", 20, [&](Screen& s) {
        typeText(&s, "Surname", "s");
        prompter.expectMessage("Do not tamper with a name before");
        click(&s, "DELETE");
        setText(widget<QLineEdit>(&s, "Surname"), "Lee");
        prompter.answer(Answer::No, "All Garden Area details etc will also be deleted")
            .expectNotice("Record was not deleted");
        click(&s, "DELETE");
        prompter.answer(Answer::Yes);
        click(&s, "DELETE");
    });
    EXPECT_EQ(count("gardener"), 0);
    // Counts cannot be negative, so a sum of zero means that both tables are empty.
    EXPECT_EQ(count("gnareas") + count("gardens"), 0);
}

TEST_F(ProfileScreen, EachCodeHasItsLabels)
{
    // Expected labels and visible fields for codes S, O and B; the tests above cover G and P.
    const struct {
        const char* code;
        const char* caption;
        const char* first;
        bool surname;
        bool main;
    } cases[] = {
        {"S", "ZK100S11", "Suppliers name:- SEED", true, false},
        {"O", "Work with OTHER Profiles - ZK100S11", "Reviewers Name", false, false},
        {"B", "ZK100S11", "", true, true},
    };
    for (const auto& c : cases)
        openProfile(true, c.code, 0, [&](Screen& s) {
            // Capturing c by reference works because the script has run by the time openProfile
            // returns, within the same turn of the loop.
            EXPECT_EQ(s.windowTitle(), c.caption);
            EXPECT_EQ(widget<QLabel>(&s, "txtFirstname")->text(), c.first);
            EXPECT_EQ(widget<QLineEdit>(&s, "Surname")->isVisible(), c.surname) << c.code;
            EXPECT_EQ(widget<QCheckBox>(&s, "maingr")->isVisible(), c.main) << c.code;
            EXPECT_FALSE(widget<QLineEdit>(&s, "GrCodeName")->isVisible());
            click(&s, "cmdClose");
        });
}

} // namespace
} // namespace mb::test
