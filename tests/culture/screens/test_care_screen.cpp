#include "CultureScreenFixture.h"

#include "notes/screens/NotesEditorContract.h"
#include "profile/screens/PlantProfileContract.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <string>

using namespace mb;
using namespace mb::culture;
using namespace mb::test;

namespace {

using Set = CultureSetScreen;
// The page as the enum value used by page() and plantsOf(); openSet takes the same page as the
// text "PC".
constexpr CultureScreen PC = CultureScreen::Care;

struct CareScreen : CultureScreenTest {
    QWidget* page(Set& set) { return &set.page(PC); }
    // Months are chosen by clicking them (a click toggles one).
    void chooseMonths(Set& set, std::initializer_list<int> months)
    {
        // Months count from 1 and rows from 0, so March is row 2. Since a click toggles, naming a
        // month that is already chosen would clear it.
        for (int m : months)
            clickLineOf(page(set), "MTHSindx", m - 1);
    }
};

TEST_F(CareScreen, MonthsAppliedKeepingOrOverwritingAndTakenBack)
{
    fx.careRow("P101:F6");
    fx.careRow("G:F9");
    openSet("PC", 101, "ZK641S01", [&](Set& set) {
        QWidget* pc = page(set);
        // Activities by description: Feed, Prune.
        EXPECT_EQ(texts(widget<QListWidget>(pc, "CNDSindx")), (QStringList{"Feed", "Prune"}));
        // The plant has a row of its own, June, so the line shows that and not the genus's
        // September.
        EXPECT_TRUE(set.care().careLines()[1].text.startsWith("(P) June"));
        chooseMonths(set, {3, 4});
        EXPECT_EQ(widget<QLineEdit>(pc, "NewParm1")->text(), "Feed:-  March April");
        click(pc, "APPforGENUS");
        // Applying to the genus replaces its months, so September goes, but in this mode the
        // plant's own June stays.
        EXPECT_EQ(fx.careRows(), "G:F3 G:F4 P101:F6");
        EXPECT_EQ(widget<QLineEdit>(pc, "Undomsg")->text(), "You may undo 1 operations");
        widget<QRadioButton>(pc, "modeovr")->click();
        click(pc, "APPforGENUS");
        EXPECT_EQ(fx.careRows(), "G:F3 G:F4");
        EXPECT_TRUE(set.care().careLines()[1].text.startsWith("(G) March April"));

        prompter.answer(Answer::Yes, "Do you wish to undo your last action?");
        click(pc, "UNDO");
        // Undo goes back one step at a time. The first brings back only what the overwrite
        // removed.
        EXPECT_EQ(fx.careRows(), "G:F3 G:F4 P101:F6");
        prompter.answer(Answer::Yes, "Do you wish to undo your last action?");
        click(pc, "UNDO");
        // The second undo removes March and April and brings September back. Removed rows stay in
        // the table, so the genus's three months and the plant's June make the four rows counted
        // below.
        EXPECT_EQ(fx.careRows(), "G:F9 P101:F6");
        EXPECT_FALSE(widget<QPushButton>(pc, "UNDO")->isVisible());
        // No key has two rows, whatever was brought back.
        EXPECT_EQ(fx.db().scalar("SELECT count(*) FROM careplan").toInt(), 4);
        // The set must be closed before the lambda ends; openSet reports one left open as a
        // failure.
        click(pc, "QUIT");
    });
}

TEST_F(CareScreen, RemovalsAskFirstAndTellWhatNowAppliesAfterTheWriting)
{
    fx.careRow("P101:F6");
    fx.careRow("G:F9");
    openSet("PC", 101, "ZK641S01", [&](Set& set) {
        QWidget* pc = page(set);
        // The question comes up during the click, so its answer is set first. After No the rows
        // must be as before.
        prompter.answer(Answer::No, "Do you wish to remove definitions for this plant?");
        prompter.expectMessage("Remove operation cancelled");
        click(pc, "DELforPLANT");
        EXPECT_EQ(fx.careRows(), "G:F9 P101:F6");

        prompter.answer(Answer::Yes, "Do you wish to remove definitions for this plant?");
        // The message fits because the genus's September row is still there to take over once the
        // plant's June is gone.
        prompter.expectMessage("Genus definitions DO exist and will now apply for this Plant");
        click(pc, "DELforPLANT");
        EXPECT_EQ(fx.careRows(), "G:F9");
        EXPECT_TRUE(set.care().careLines()[1].text.startsWith("(G) September"));
        EXPECT_EQ(widget<QLineEdit>(pc, "linestatmsg")->text(), "GENUS Culture definitions apply");

        // The watch notice came after the row was gone.
        const auto& shown = prompter.shown();
        // last() may not be called on an empty list, so this check has to stop the lambda first.
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.last().title, "Info...");
        click(pc, "QUIT");
    });
}

TEST_F(CareScreen, ADivisionPlantsLineSaysDivisionAndWritesTheDivisionsRows)
{
    fx.division(10, 7, 0, "Japanese maples", "Jap", 1);
    // The species row and the plant's species code use the division's number 7, and the plant
    // names the division in divcd as well.
    fx.species(10, 7, "Jap");
    fx.plant(105, 10, 7, "Acer", "", "Beni", {{"divcd", 7}});
    openSet("PC", 105, "ZK641S01", [&](Set& set) {
        QWidget* pc = page(set);
        EXPECT_EQ(widget<QPushButton>(pc, "appforspecies")->text(), "Division");
        EXPECT_FALSE(widget<QPushButton>(pc, "EDSpecNote")->isVisible());
        EXPECT_TRUE(widget<QPushButton>(pc, "EdDIVnotes")->isVisible());
        EXPECT_EQ(widget<QComboBox>(pc, "DIVSx")->currentText(), "Japanese maples");
        chooseMonths(set, {5});
        click(pc, "appforspecies");
        // The division's month is stored as a species row with code 7; only the label and the
        // status line say division.
        EXPECT_EQ(fx.careRows(), "S7:F5");
        EXPECT_EQ(widget<QLineEdit>(pc, "linestatmsg")->text(), "DIVISION Culture definitions apply");
        // Another plant: back to species.
        clickLineOf(pc, "LINSindx", 2);
        EXPECT_EQ(widget<QPushButton>(pc, "appforspecies")->text(), "Species");
        click(pc, "QUIT");
    });
}

TEST_F(CareScreen, TheProfileClearsTheUndoLogsOnlyWhenAPlantOfTheSetMoved)
{
    struct Case {
        const char* what;
        const char* edit;
        bool cleared;
    };
    for (const Case c :
         {Case{"spread edited", "UPDATE plants SET spread1 = 5 WHERE plantno = 101", false},
          Case{"plant to another species", "UPDATE plants SET speciescd = 3 WHERE plantno = 102", true}}) {
        SCOPED_TRACE(c.what);
        // A copy taken before the set opens, to compare with while the profile is up.
        const QVariantMap inHand = s().flow().plantFields;
        opener.standIn(QString::fromLatin1(PlantProfileContract::name),
                       [&](const QVariantMap& args, Screen&) {
                           EXPECT_EQ(args.value("caller").toString(), "ZK100S30");
                           EXPECT_EQ(args.value("plantno").toLongLong(), 101);
                           EXPECT_EQ(s().flow().plantFields, inHand) << "the plant goes over in the Args";
                           fx.db().exec(c.edit);
                           return ChildResult{};
                       });
        openSet("PC", 101, "ZK641S01", [&](Set& set) {
            QWidget* pc = page(set);
            // One care change and one size change are applied first, so that each log stands at 1
            // and a clearing can be seen in both.
            chooseMonths(set, {2});
            click(pc, "APPforPlant");
            click(pc, "Command1"); // sizes
            auto* sizes = &set.page(CultureScreen::Dimensions);
            typeSize(sizes, "Size1", "30");
            click(sizes, "ApplyPL");
            ASSERT_EQ(set.set().dimensionLog.changeno(), 1);
            click(sizes, "Command5"); // care
            click(pc, "profile");
            // A new spread moves no plant and both logs stay at 1. Plant 102 going to species 3
            // clears both, although the set was opened on plant 101.
            EXPECT_EQ(set.set().careLog.changeno(), c.cleared ? 0 : 1);
            EXPECT_EQ(set.set().dimensionLog.changeno(), c.cleared ? 0 : 1);
            EXPECT_EQ(widget<QPushButton>(pc, "UNDO")->isVisible(), !c.cleared);
            click(pc, "QUIT");
        });
        // Both cases use one database, so the edited columns and the care rows are put back for
        // the next one.
        fx.db().exec("UPDATE plants SET spread1 = 0, speciescd = 2 WHERE plantno IN (101, 102)");
        fx.db().exec("DELETE FROM careplan");
    }
}

TEST_F(CareScreen, PrintShowsTheReportOfTheLinesPlantBesideTheSet)
{
    opener.standIn("ZK100S18", ChildResult{});
    const QVariantMap inHand = s().flow().plantFields;
    openSet("PC", 102, "ZK641S01", [&](Set& set) {
        click(page(set), "cmdPRINT");
        ASSERT_FALSE(opener.calls().isEmpty());
        EXPECT_EQ(opener.calls().last().name, "ZK100S18");
        // The report is told the set's plain name as its caller, while the opener records the name
        // with the page's PC added.
        EXPECT_EQ(opener.calls().last().args.value("caller").toString(), "ZK100S30");
        EXPECT_EQ(opener.calls().last().caller, "ZK100S30PC");
        EXPECT_EQ(opener.calls().last().args.value("plantno").toLongLong(), 102);
        EXPECT_EQ(s().flow().plantFields, inHand) << "the plant goes over in the Args";
        // A filter that leaves nothing: nothing to report on.
        typeText(page(set), "abrcult", "zz");
        click(page(set), "FilterCULT");
        // With no line left there is no plant to report on, so the button is answered with this
        // message.
        prompter.expectMessage("Plant record is invalid");
        click(page(set), "cmdPRINT");
        click(page(set), "QUIT");
    });
}

TEST_F(CareScreen, NotesNameTheLinesPlantOrTheSetsGenusWhateverPlantIsInHand)
{
    fx.db().exec("UPDATE plants SET comname = 'Japanese Maple', colour = 'Red' WHERE plantno = 101");
    fx.db().exec("UPDATE plants SET comname = 'Red Maple', colour = 'Scarlet' WHERE plantno = 103");
    // A genus of a plant known only by its common name.
    fx.genus(20, "");
    fx.species(20, 1, "");
    fx.plant(201, 20, 1, "", "", "", {{"comname", "Sweet Pea"}});
    QVariantMap handed;
    opener.standIn(QString::fromLatin1(NotesEditorContract::name),
                   [&handed](const QVariantMap& args, Screen&) {
                       handed = args;
                       return ChildResult{};
                   });
    struct Case {
        const char* button;
        qint64 opened, line; // the plant the set opens on, the line's plant
        const char* mode;
        qint64 plantno;
        const char* genus;
        const char* species;
        const char* comname;
        const char* colour;
    };
    // Plant and species notes follow the clicked line, 103. Genus and culture notes go by the
    // plant the set was opened on, 101, even with another line current, and both ask for mode
    // "Genus". The last case has empty genus and species names, so only the common name can tell
    // which plant is meant.
    const Case cases[] = {
        {"EDPlantNote", 101, 103, "Cultivar", 103, "Acer", "rubrum", "Red Maple", "Scarlet"},
        {"EDSpecNote", 101, 103, "Species", 103, "Acer", "rubrum", "Red Maple", "Scarlet"},
        {"EdGenusNote", 101, 103, "Genus", 101, "Acer", "palmatum", "Japanese Maple", "Red"},
        {"EdCultNote", 101, 103, "Genus", 101, "Acer", "palmatum", "Japanese Maple", "Red"},
        {"EdGenusNote", 201, 201, "Genus", 201, "", "", "Sweet Pea", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.opened));
        // Another screen left plant 102 in hand.
        ASSERT_TRUE(plantdata::makePlantCurrent(s(), 102));
        const QVariantMap inHand = s().flow().plantFields;
        // Emptied for each case; otherwise a button that opened nothing would pass on the
        // arguments of the case before.
        handed.clear();
        openSet("PC", c.opened, "ZK641S01", [&](Set& set) {
            QWidget* pc = page(set);
            // The row is looked up by plant number, so the test does not depend on the order of
            // the lines.
            const auto lines = plantsOf(set, PC);
            const auto at = std::find(lines.begin(), lines.end(), c.line);
            // Stops before a row that does not exist is clicked. This leaves only the lambda;
            // openSet then reports the open set and closes it.
            ASSERT_NE(at, lines.end());
            clickLineOf(pc, "LINSindx", int(at - lines.begin()));
            click(pc, c.button);
            click(pc, "QUIT");
        });
        EXPECT_EQ(handed.value("mode").toString(), QString::fromUtf8(c.mode));
        EXPECT_EQ(handed.value("plantno").toLongLong(), c.plantno);
        EXPECT_EQ(handed.value("genus").toString().trimmed(), QString::fromUtf8(c.genus));
        EXPECT_EQ(handed.value("species").toString().trimmed(), QString::fromUtf8(c.species));
        EXPECT_EQ(handed.value("comname").toString().trimmed(), QString::fromUtf8(c.comname));
        EXPECT_EQ(handed.value("colour").toString().trimmed(), QString::fromUtf8(c.colour));
        EXPECT_EQ(s().flow().plantFields, inHand) << "the plant in hand stays the caller's";
    }
}

// Opened by any other caller, its Profile button opens the profile on the
// caller's place, not on the rows the program has chosen.
TEST_F(CareScreen, ItsProfileStartsOnTheCallersPlace)
{
    // The chosen rows carry 6 and 5, which differ from both places expected below, so a profile
    // opened on them would be noticed.
    s().gr = {{"Bob Hay", 6, {}}};
    s().grindx = 1;
    s().area = {{"Pond", 5, {}}};
    s().areaindx = 1;
    QVector<QVariantMap> opened;
    opener.standIn(QString::fromLatin1(PlantProfileContract::name), [&](const QVariantMap& args, Screen&) {
        opened << args;
        return ChildResult{};
    });
    // First place 20 with area 3, then 0 with 0. A caller without a place must hand on zeros and
    // not the chosen 6 and 5.
    for (const qint64 grno : {20, 0}) {
        SCOPED_TRACE(grno);
        openSet(
            "PC", 101, "ZK641S01",
            [&](Set& set) {
                click(page(set), "profile");
                click(page(set), "QUIT");
            },
            grno, grno ? 3 : 0);
        ASSERT_FALSE(opened.isEmpty());
        EXPECT_EQ((QList<qint64>{opened.last().value("grno").toLongLong(),
                                 opened.last().value("gnareacd").toLongLong()}),
                  (QList<qint64>{grno, grno ? 3 : 0}));
    }
    // One opening per round. Without this, a second round that opened nothing would be judged on
    // the first round's arguments.
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(CareScreen, OpenedFromTheProfileItsProfileButtonClosesTheSet)
{
    // There is no QUIT here: the profile button itself has to close the set, or openSet reports it
    // as left open. The caller named is ZK100S36 instead of the ZK641S01 used in the other tests.
    openSet("PC", 101, "ZK100S36", [&](Set& set) { click(page(set), "profile"); });
    // The set gives way to the profile it came from, so no second one may be opened.
    EXPECT_TRUE(opener.openedNames().filter(QString::fromLatin1(PlantProfileContract::name)).isEmpty());
}

} // namespace
