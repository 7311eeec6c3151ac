/*
 * Runs the plant chooser and the list of excluded specimens as real screens and checks what they
 * show and what they hand back. The first fixture opens a screen from a bare host window: a
 * callback queued at opening works the controls inside the screen's own event loop, and the call
 * returns the result once the screen closes. The second fixture reaches the chooser through the
 * main window's Gardens page, to check that the plant picked there is the one stored.
 */
#include "commands/screens/ExcludedSpecimensScreen.h"
#include "commands/screens/SpeciesPlants.h"
#include "frame/Session.h"
#include "frame/screens/ScreenOpener.h"
#include "mainwindow/ExcludedSpecimens.h"
#include "mainwindow/screens/GardensPage.h"
#include "mainwindow/screens/MainWindowFixture.h"
#include "platform/db/Database.h"
#include "support/screen/OpenByName.h"
#include "support/screen/ScreenTest.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>

// Readable failures: gtest finds this by the argument's namespace.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace mb;
using namespace mb::commands;
using namespace mb::test;

namespace {

// A host window that opens the screen under test through the opener, as the
// main window does, and drives it once it is up.
struct SmallScreenTest : SessionTest {
    // Members are built in the order they are declared: the context needs the opener, and the host
    // window needs the context.
    ScriptedOpener opener;
    ScreenContext ctx{session, prompter, opener};
    Screen host{ctx, QStringLiteral("ZK604S01")};

    SmallScreenTest()
    {
        prompter.setMessagesAllowed(false);
        opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        // These two names open the real screens instead of scripted answers.
        opener.runReal(SpeciesPlants::kName, SpeciesPlants::factory());
        opener.runReal(ExcludedSpecimensScreen::kName, ExcludedSpecimensScreen::factory());
        // The host is large and really shown, because one test clicks on a part of it that the
        // opened screen leaves uncovered and needs its native window for that.
        host.resize(1000, 800);
        host.show();
        processEvents();
    }

    // Opens `name` with `args`; `act` runs inside the screen's event loop.
    // A screen that `act` leaves open is closed, and that is a failure.
    ChildResult open(const QString& name, const QVariantMap& args, std::function<void(Screen&)> act)
    {
        opener.onOpen([act](Screen& child) {
            // The zero timer lets the screen enter its event loop before act runs. With the child
            // as context, the callback is dropped if the child is destroyed first.
            QTimer::singleShot(0, &child, [&child, act] {
                act(child);
                if (child.isVisible()) {
                    ADD_FAILURE() << "the screen stayed open";
                    // Without this the event loop would go on and the test would hang instead of
                    // failing.
                    child.reject();
                }
            });
        });
        return OpenByName::child(host, name, QStringLiteral("XXXX"), args);
    }
};

// The caller's candidates, numbered from 1 in this order; their display
// order is by sort name, then collector, then colour.
QVariantList candidates()
{
    auto row = [](const char* plname, const char* plixname, const char* collector, const char* colour,
                  int plantno) {
        return QVariantMap{{"plname", plname},        {"plixname", plixname}, {"abrcollect", collector},
                           {"colour", colour},        {"plgroup", ""},        {"plantno", plantno},
                           {"recnum", plantno + 1000}};
    };
    // The chooser answers with a position in this list, counted from 1, and not with plantno or
    // recnum. Sorting puts Jones (3) first, Smith (2) second and Sango-kaku (1) last, so a display
    // row mistaken for a position shows up as a wrong number. The padded name also checks that the
    // shown text is trimmed.
    return {row("Acer palmatum 'Sango-kaku'", "ACER PALMATUM SANGO-KAKU", "", "", 104),
            row("  Acer palmatum  ", "ACER PALMATUM", "Smith", " (Red)", 102),
            row("Acer palmatum", "ACER PALMATUM", "Jones", "", 101)};
}

QVariantMap plantArgs(const char* mode)
{
    return {{"mode", mode}, {"plorder", candidates()}};
}

} // namespace

// Both modes offer the same list and differ here only in the button's text. The first row is
// already selected, so pressing the button at once is a valid choice.
TEST_F(SmallScreenTest, PlantChooserListsTheCandidatesInDisplayOrderWithTheFirstChosen)
{
    struct Case {
        const char* mode;
        const char* button;
    };
    for (const Case c : {Case{"GARDEN", "Add to Garden"}, Case{"SPREE", "Add to Spree"}}) {
        SCOPED_TRACE(c.mode);
        const ChildResult r = open(SpeciesPlants::kName, plantArgs(c.mode), [&](Screen& s) {
            EXPECT_EQ(s.windowTitle(), SpeciesPlants::kCaption);
            EXPECT_TRUE(s.windowFlags().testFlag(Qt::FramelessWindowHint));
            EXPECT_TRUE(s.isModal());
            EXPECT_EQ(widget<QLabel>(&s, "lb_Select")->text(), "Select ONE plant from this list");
            auto* list = widget<QListWidget>(&s, "PLTSx");
            EXPECT_EQ(texts(list),
                      QStringList({"Acer palmatum", "Acer palmatum", "Acer palmatum 'Sango-kaku'"}));
            // Row 0 is the Jones plant, third among the candidates, which is why the result below
            // is 3.
            EXPECT_EQ(list->currentRow(), 0);
            EXPECT_EQ(widget<QPushButton>(&s, "cmdUseThis")->text(), c.button);
            click(&s, "cmdUseThis");
        });
        EXPECT_EQ(r.code, QDialog::Accepted);
        EXPECT_EQ(r.values.value("selRecno").toInt(), 3) << "Jones sorts before Smith";
        EXPECT_EQ(r.values.value("cancelled"), QVariant(false));
    }
}

// Checks the way back from display row to candidate. Row 2 shows Sango-kaku, the first candidate,
// so the result is 1. Leaving by Cancel or Escape gives 0, even when a row was clicked before.
TEST_F(SmallScreenTest, PlantChooserHandsBackTheClickedRowOrNothing)
{
    struct Case {
        const char* what;
        const char* mode;
        std::function<void(Screen&)> act;
        int code;
        int selRecno;
    };
    const Case cases[] = {
        {"another row chosen", "GARDEN",
         [](Screen& s) {
             clickRow(widget<QListWidget>(&s, "PLTSx"), 2);
             click(&s, "cmdUseThis");
         },
         QDialog::Accepted, 1},
        {"Cancel", "SPREE", [](Screen& s) { click(&s, "cmdCancel"); }, QDialog::Rejected, 0},
        {"Escape", "GARDEN", [](Screen& s) { QTest::keyClick(widget(&s, "PLTSx"), Qt::Key_Escape); },
         QDialog::Rejected, 0},
        {"Cancel after choosing a row", "GARDEN",
         [](Screen& s) {
             clickRow(widget<QListWidget>(&s, "PLTSx"), 1);
             click(&s, "cmdCancel");
         },
         QDialog::Rejected, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChildResult r = open(SpeciesPlants::kName, plantArgs(c.mode), c.act);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.values.value("selRecno").toInt(), c.selRecno);
        // This value is false after Cancel too, so a caller has to tell a refusal by the return
        // code or by a selRecno of 0.
        EXPECT_EQ(r.values.value("cancelled"), QVariant(false));
    }
}

// The button must not close the chooser while no row is selected, whether the user cleared the
// selection or the list was empty from the start.
TEST_F(SmallScreenTest, PlantChooserWithoutAChosenRowWarnsAndStaysOpen)
{
    struct Case {
        const char* what;
        QVariantList plorder;
    };
    for (const Case& c : {Case{"row unchosen", candidates()}, Case{"nothing offered", {}}}) {
        SCOPED_TRACE(c.what);
        // The prompter is shared by both cases. After the reset the last message can only come
        // from this case, and the message setting is made again.
        prompter.reset();
        prompter.setMessagesAllowed(false);
        prompter.expectMessage("Invalid selection");
        const ChildResult r =
            open(SpeciesPlants::kName, {{"mode", "GARDEN"}, {"plorder", c.plorder}}, [](Screen& s) {
                auto* list = widget<QListWidget>(&s, "PLTSx");
                // The first row is selected when the screen opens, so a click with Control held
                // takes the selection away. An empty list has nothing to clear.
                if (list->count() > 0)
                    clickRow(list, 0, Qt::LeftButton, Qt::ControlModifier);
                click(&s, "cmdUseThis");
                EXPECT_TRUE(s.isVisible());
                click(&s, "cmdCancel");
            });
        // Stops here if no message came, as the next lines read through the pointer.
        ASSERT_NE(prompter.last(), nullptr);
        EXPECT_EQ(prompter.last()->title, "Warning");
        EXPECT_EQ(prompter.last()->icon, Icon::Question);
        EXPECT_EQ(r.values.value("selRecno").toInt(), 0);
    }
}

// The window's count line: the specimens of a plant left out of its lines,
// gathered as the pages do, for a user in the southern hemisphere.
TEST_F(SmallScreenTest, ExcludedSpecimensAreShownByGroupThenAccessionNumber)
{
    session.today = QDate(2024, 8, 15);
    // The hemisphere decides which two-year label a planting date gets. For the south, 10 March
    // 2020 falls in 19/20 and 10 August 2020 in 20/21, as the expected lines show.
    session.hemisphere = QStringLiteral("S");
    const db::Database& db = session.data();
    db.insert("gardener", {{"grno", 20}, {"firstname", "Ann"}, {"profilecd", "G"}});
    db.insert("gardener", {{"grno", 21}, {"firstname", "Bob"}, {"surname", "Hay"}, {"profilecd", "G"}});
    db.insert("gnareas", {{"grno", 20}, {"gnareacd", 1}, {"areadesc", "Border"}, {"seq", 1}});
    db.insert("gnareas", {{"grno", 21}, {"gnareacd", 1}, {"areadesc", "Pond"}, {"seq", 1}});
    db.insert("plants", {{"plantno", 7}, {"genus", "Rosa"}, {"species", "canina"}});
    int specimenno = 1;
    auto specimen = [&](const char* gardref, QVariantMap v) {
        v.insert("plantno", 7);
        v.insert("gardref", gardref);
        v.insert("specimenno", specimenno++);
        v.insert("smnsqty", 1);
        db.insert("specimen", v);
    };
    // Stored out of order on purpose: R1 comes last here but must be listed before R9 in its
    // group. R1 has no planting date, which gives the text for missing dates.
    specimen("R9", {{"grno", 20}, {"gnareacd", 1}, {"planteddt", QDate(2020, 3, 10)}});
    specimen("R2", {{"grno", 21}, {"gnareacd", 1}, {"planteddt", QDate(2020, 8, 10)}});
    specimen("R1", {{"grno", 20}, {"gnareacd", 1}});
    // The view is garden 20, area 1, so R1 and R9 count as the same area and R2, in garden 21, as
    // another garden. Only R2's line names the gardener.
    const QVector<mainwindow::ExclusionRow> rows =
        mainwindow::describeExcludedSpecimens(session, 7, {}, mainwindow::GardenChoice{20, 1});
    // The flags travel beside the lines as a list of their own, in the order of the rows.
    QVariantList flags;
    for (const mainwindow::ExclusionRow& r : rows)
        flags << QString(r.flag);
    const QVariantMap args{
        {"plantno", 7}, {"lines", mainwindow::excludedScreenLines(rows)}, {"flags", flags}};

    // Each group heading stands between two of these rules of 50 dashes.
    const QString dashes(50, '-');
    open(ExcludedSpecimensScreen::kName, args, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), ExcludedSpecimensScreen::kCaption);
        EXPECT_EQ(s.windowType(), Qt::Popup) << "no title bar, no maximise or minimise";
        EXPECT_EQ(widget<QLabel>(&s, "lb_ShowMsg1")->text(), "Excluded specimens");
        EXPECT_EQ(texts(widget<QListWidget>(&s, "XSMNSx")),
                  QStringList({dashes, "Same Garden Area", dashes, "R1 x 1: No Date Info: Border",
                               "R9 x 1: Plntd:19/20: Border", dashes, "In ANOTHER Garden", dashes,
                               "R2 x 1: Plntd:20/21: Bob Hay:Pond"}));
        click(&s, "cmdClose");
    });
    EXPECT_TRUE(host.isVisible());
}

// With no lines to show, the list still gets one row with empty text, so a count of rows cannot
// tell that nothing was excluded.
TEST_F(SmallScreenTest, ExcludedSpecimensWithEveryOneShownHoldOneEmptyRow)
{
    open(ExcludedSpecimensScreen::kName,
         {{"plantno", 7}, {"lines", QStringList{}}, {"flags", QVariantList{"1"}}}, [](Screen& s) {
             EXPECT_EQ(texts(widget<QListWidget>(&s, "XSMNSx")), QStringList{QString()});
             click(&s, "cmdClose");
         });
}

// A click outside the popup must close it as a refusal and leave the main window open, without
// being taken for a wish to quit.
TEST_F(SmallScreenTest, ClickingTheMainWindowClosesTheExcludedSpecimens)
{
    const ChildResult r = open(
        ExcludedSpecimensScreen::kName, {{"lines", QStringList{"R1 x 1: No Date Info"}}}, [this](Screen& s) {
            ASSERT_TRUE(s.isVisible());
            // A point of the window that the screen does not cover.
            const QRect over(host.mapFromGlobal(s.frameGeometry().topLeft()), s.frameGeometry().size());
            // Tries a point near the top left corner and falls back to the opposite one, (995,
            // 795) at the host's size of 1000 by 800. The assertion below stops the test if the
            // screen covers that as well.
            QPoint at(5, 5);
            if (over.contains(at))
                at = QPoint(host.width() - 5, host.height() - 5);
            ASSERT_FALSE(over.contains(at));
            // Sent to the native window and not to a widget, so that Qt routes it as it would a
            // real click and the open popup gets to see it.
            QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, at);
            processEvents();
        });
    EXPECT_EQ(r.code, QDialog::Rejected);
    EXPECT_FALSE(r.quitting);
    EXPECT_TRUE(host.isVisible());
}

namespace {

// The window's own garden with a second Acer palmatum, for the look-up that
// opens the chooser.
struct ChooserFromGardensTest : MainWindowTest {
    // Plant 104 gets the same genus and species as the Acer palmatum already there, plant 101, so
    // the look-up finds two candidates and has to ask. The real chooser is registered so that the
    // click in it counts.
    ChooserFromGardensTest()
    {
        session.today = QDate(2024, 8, 15);
        add("gendata", {{"genuscd", 201}, {"genus", "Acer"}});
        add("specdata", {{"genuscd", 201}, {"speciescd", 1}, {"species", "palmatum"}});
        add("plants", {{"plantno", 104},
                       {"genus", "Acer"},
                       {"species", "palmatum"},
                       {"cultivar", "Osakazuki"},
                       {"genuscd", 201},
                       {"speciescd", 1}});
        opener.runReal(SpeciesPlants::kName, SpeciesPlants::factory());
    }
    // Counts live rows: 1 means the plant was added to that area once, 0 that it is not there.
    int gardensRows(int grno, int area, int plantno) const
    {
        return field("gardens", "count(*)", "grno = ? AND gnareacd = ? AND plantno = ? AND deleted = 0",
                     {grno, area, plantno})
            .toInt();
    }
};

} // namespace

// Follows the choice from the typed look-up through the chooser to the stored row in garden 22,
// area 1.
TEST_F(ChooserFromGardensTest, ThePlantChosenIsTheOneAddedToTheArea)
{
    startAndOpen();
    GardensPage* page = window->gardensPage();
    auto* areas = widget<QComboBox>(page, "Areaindx");
    areas->setFocus();
    // Moves the area box up one entry, to the area that the final checks read.
    QTest::keyClick(areas, Qt::Key_Up);
    processEvents();
    QStringList shown;
    // Registered before any typing, because the chooser opens while the typed keys are being
    // handled and has to be answered from inside its own event loop.
    opener.onOpen([&shown](Screen& child) {
        QTimer::singleShot(0, &child, [&child, &shown] {
            auto* list = widget<QListWidget>(&child, "PLTSx");
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
            // Takes the second row. The first is selected from the start, so picking it would not
            // show that the click had any effect.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(1)).center());
            click(&child, "cmdUseThis");
        });
    });
    typeText(page, "TS", QStringLiteral("pa"));
    processEvents();
    typeText(page, "TS", QStringLiteral(" "));
    processEvents();
    ASSERT_EQ(opener.openedNames(), QStringList{SpeciesPlants::kName});
    // Guards the index used on the next line.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].contains("Osakazuki")) << shown.join('|').toStdString();
    EXPECT_EQ(gardensRows(22, 1, 104), 1);
    // Plant 101 was offered too but not picked, so it must have no row in this area.
    EXPECT_EQ(gardensRows(22, 1, 101), 0);
}
