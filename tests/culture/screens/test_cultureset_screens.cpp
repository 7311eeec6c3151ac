/*
 * Opens the culture set as a modal child and drives its Grades, Care and Dimensions pages through
 * their controls, checking what the pages share: the plant in hand, the filter, the sort order,
 * the stored window position and the way out. The scripts run as callbacks of openSet, which gets
 * a screen code, a plant number and the name of the calling screen, and a script ends by closing
 * the set. Buttons on one page bring another forward, and the checks then read that page. The last
 * test builds its own registry and caller window instead of using openSet.
 */
#include "CultureScreenFixture.h"
#include "plantdata/CurrentPlant.h"

#include "frame/WindowMemory.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace mb;
using namespace mb::culture;
using namespace mb::test;

namespace {

using Set = CultureSetScreen;
// The constants are spelled like the codes that openSet takes, so a case line can pair the string
// "CG" with the page CG.
constexpr CultureScreen CG = CultureScreen::Grades;
constexpr CultureScreen PC = CultureScreen::Care;
constexpr CultureScreen PD = CultureScreen::Dimensions;

struct CultureSetScreens : CultureScreenTest {
    // Read from the session's list of open forms and not from the widgets, so a check inside a
    // script sees which screens the program counts as open at that moment.
    QStringList formNames()
    {
        QStringList out;
        for (const OpenForm& f : fx.s().pfrms)
            out << f.name;
        return out;
    }
};

// Opened with PD, the path is Dimensions, Command4 to Grades, Command5 to Care; opened with CG or
// PC, it is Command1 to Dimensions, then Command5 to Care. The plant must still be 103 at each
// stop, and a round ends with QUIT on Care whatever page came first.
TEST_F(CultureSetScreens, EachCodeOpensItsScreenOnTheCallersPlantAndTheOthersFollow)
{
    struct Case {
        const char* code;
        CultureScreen first;
        const char* title;
    };
    for (const Case c :
         {Case{"CG", CG, "ZK100S30CG - Culture Grades"}, Case{"PC", PC, "ZK100S30PC - Plant Care"},
          Case{"PD", PD, "ZK100S30PD - Plant Dimensions"}}) {
        SCOPED_TRACE(c.code);
        openSet(c.code, 103, "ZK641S01", [&](Set& set) {
            EXPECT_EQ(set.shown(), c.first);
            EXPECT_EQ(set.windowTitle(), c.title);
            EXPECT_TRUE(set.page(c.first).isVisible());
            EXPECT_EQ(currentPlant(set, c.first), 103);
            // The box is found by its object name, which is lower case on Dimensions and upper
            // case on the other two pages.
            EXPECT_EQ(widget<QLineEdit>(&set.page(c.first), c.first == PD ? "genus" : "GENUS")->text(),
                      "Acer");
            // The other screens come forward on the same plant, one at a time.
            const CultureScreen next = c.first == PD ? CG : PD;
            click(&set.page(c.first), c.first == PD ? "Command4" : "Command1"); // Culture, else Sizes
            EXPECT_EQ(set.shown(), next);
            EXPECT_FALSE(set.page(c.first).isVisible());
            EXPECT_EQ(currentPlant(set, next), 103);
            click(&set.page(next), "Command5"); // Care
            EXPECT_EQ(set.shown(), PC);
            EXPECT_EQ(currentPlant(set, PC), 103);
            // The open forms are listed under the set's name plus the page code, such as
            // ZK100S30PD, never under the bare ZK100S30. The window position works the other way
            // round and is stored under the bare name.
            EXPECT_TRUE(formNames().contains("ZK100S30" + cultureScreenCode(c.first)));
            EXPECT_TRUE(formNames().contains("ZK100S30PC"));
            EXPECT_FALSE(formNames().contains("ZK100S30"));
            click(&set.page(PC), "QUIT");
        });
        // A set that did not close would still be the active modal widget here and would get in
        // the way of the next round.
        EXPECT_FALSE(QApplication::activeModalWidget());
    }
    // Done kept the one position of the set.
    EXPECT_TRUE(findFormposn(fx.s().system(), fx.s().puUsercd, "ZK100S30"));
    EXPECT_FALSE(findFormposn(fx.s().system(), fx.s().puUsercd, "ZK100S30PC"));
}

// Plant 105 is put in a division so that the two sort orders place it differently: second by name,
// last by division. The filter is set on Care and lifted on Dimensions, which shows that both
// pages work on one filter.
TEST_F(CultureSetScreens, AFilterOnOneScreenHoldsOnTheOthersAndTheOrderKeepsThePlant)
{
    fx.division(10, 7, 0, "Japanese maples", "Jap", 1);
    fx.species(10, 7, "Jap");
    fx.plant(105, 10, 7, "Acer", "", "Beni", {{"divcd", 7}});
    openSet("PC", 101, "ZK641S01", [&](Set& set) {
        QWidget* care = &set.page(PC);
        typeText(care, "abrcult", "pal");
        click(care, "FilterSPEC");
        EXPECT_EQ(plantsOf(set, PC), (std::vector<qint64>{101, 102}));
        click(care, "Command1");
        EXPECT_EQ(plantsOf(set, PD), (std::vector<qint64>{101, 102}));
        // Its own box keeps its own text.
        EXPECT_TRUE(widget<QLineEdit>(&set.page(PD), "abrcult")->text().isEmpty());
        click(&set.page(PD), "ClearFilt");
        EXPECT_EQ(plantsOf(set, PD).size(), 5u);

        // By division: the plant without a division's line moves, the plant stays current.
        clickLineOf(&set.page(PD), "xLINSindx", 3); // by name: 104, 105, 101, 102, 103
        // Row 3, counted from 0, is plant 102. The plant number is remembered and not the row,
        // because 105 moving from second place to the end shifts the rows between.
        const qint64 current = currentPlant(set, PD);
        click(&set.page(PD), "DispByDivision");
        EXPECT_EQ(currentPlant(set, PD), current);
        EXPECT_EQ(plantsOf(set, PD).back(), 105); // in a division: after those without
        // Grades is not in front at this point, yet its sort button must already show the order
        // chosen on Dimensions.
        EXPECT_TRUE(widget<QRadioButton>(&set.page(CG), "DispByDivision")->isChecked());
        click(&set.page(PD), "Command4");
        EXPECT_EQ(plantsOf(set, CG).back(), 105);
        EXPECT_EQ(currentPlant(set, CG), current);
        click(&set.page(CG), "Quit");
    });
}

// What follows ZK022S02 in the caller's name picks the line. In these cases L gives row 1 on
// Grades and P gives row 1 on Care, while *, X or no suffix leave the list on row 0.
TEST_F(CultureSetScreens, TheNotesScreenPicksTheGroupOrActivityByItsCode)
{
    struct Case {
        const char* screen;
        const char* caller;
        const char* list;
        int row;
    };
    const Case cases[] = {
        {"CG", "ZK022S02L", "GCNDSindx", 1}, {"CG", "ZK022S02*", "GCNDSindx", 0},
        {"CG", "ZK022S02X", "GCNDSindx", 0}, {"PC", "ZK022S02P", "CNDSindx", 1},
        {"PC", "ZK022S02", "CNDSindx", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        openSet(c.screen, 101, c.caller, [&](Set& set) {
            // Grades and Care name their lists differently, so the list is looked up on whichever
            // page the set opened with.
            auto* list = widget<QListWidget>(&set.page(set.shown()), c.list);
            EXPECT_EQ(list->currentRow(), c.row);
            set.closeSet();
        });
    }
}

TEST_F(CultureSetScreens, EveryHelpCodeNamesAControlOfItsScreen)
{
    openSet("CG", 101, "ZK641S01", [&](Set& set) {
        struct Case {
            CultureScreen screen;
            const char* control;
            const char* code;
        };
        const Case cases[] = {
            {CG, "DelSP", "ZK100S3008"},   {CG, "PARM5", "ZK100S3003"}, {PC, "DELforSPECIES", "ZK004S3040"},
            {PC, "modeovr", "ZK100S3036"}, {PD, "TQ2", "ZK100S3070"},   {PD, "Size1", ""},
            {PD, "Command4", ""},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.control);
            HelpDrop* drop = set.page(c.screen).helpDrop();
            // The lines below go through this pointer, so a page without a help drop has to end
            // the script here.
            ASSERT_TRUE(drop);
            EXPECT_TRUE(drop->missing().isEmpty()) << drop->missing().join(' ').toStdString();
            EXPECT_EQ(drop->codeAt(widget(&set.page(c.screen), c.control)), c.code);
        }
        auto* lines = widget<QAbstractItemView>(&set.page(PD), "xLINSindx");
        // An item view gets its mouse and drop events on its viewport, a child widget. The lookup
        // therefore has to answer for the viewport with the code of the list itself.
        EXPECT_EQ(set.page(PD).helpDrop()->codeAt(lines->viewport()), "ZK100S3071");
        set.closeSet();
    });
}

// The right button on Quit sends the quit on through the caller to the whole program. The caller
// closes too and no position is stored, whereas the plain QUIT of the first test stores one.
TEST_F(CultureSetScreens, TheQuitChainClosesTheSetWithoutKeepingItsPlace)
{
    openSet("CG", 101, "ZK641S01", [&](Set& set) { click(&set.page(CG), "Quit", Qt::RightButton); });
    EXPECT_EQ(caller.quitting(), QuitChain::program);
    EXPECT_FALSE(caller.isVisible()) << "the main window closes with the program";
    EXPECT_FALSE(findFormposn(fx.s().system(), fx.s().puUsercd, "ZK100S30"));
}

TEST_F(CultureSetScreens, ChildrenOfOtherSubsystemsAreSaidToBeNotAvailableYet)
{
    // The program's own registry: the notes editor has not landed.
    ScreenRegistry registry;
    // The set is the sole entry, so the child that EdGenusNote asks for cannot be found and a
    // message has to appear in place of a screen.
    registry.add(Set::kName, Set::factory());
    ScreenContext program{fx.s(), prompter, registry};
    Screen window{program, QStringLiteral("ZK604S01")};
    window.setMainWindow(true);
    window.show();
    prompter.expectMessage("not available yet");
    // openChild blocks until the set is closed, so the script is queued before the call and runs
    // in the event loop of the open set. The closeSet at its end is what lets openChild return.
    QTimer::singleShot(0, [&] {
        auto* set = qobject_cast<Set*>(QApplication::activeModalWidget());
        ASSERT_TRUE(set);
        click(&set->page(CG), "EdGenusNote");
        set->closeSet();
    });
    window.openChild<CultureSetContract>(
        QStringLiteral("XXXX"),
        {QStringLiteral("CG"), QStringLiteral("ZK641S01"), CultureFixture::kGenus, 101});
}

} // namespace
