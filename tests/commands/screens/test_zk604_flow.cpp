/*
 * Runs the toolbar flows on a live main window and checks which screens open, in what order, and
 * what state and rows are left. A test first queues one scripted step for each real child it
 * expects, then starts it all with a click on a list line. Each child that opens takes the step at
 * the front of the queue from the event loop, and that step must end with the child closed. The
 * test body waits for the last expected opening, lets the window settle and only then checks the
 * outcome.
 */
#include "commands/screens/CommandsFixture.h"

#include "commands/screens/ExcludedSpecimensScreen.h"
#include "commands/screens/PlantToolbar.h"
#include "commands/screens/SpeciesPlants.h"
#include "commands/screens/SpecimenToolbar.h"
#include "commands/screens/SpreeSpecimens.h"
#include "commands/screens/SpreesScreen.h"
#include "commands/screens/TargetDatabase.h"
#include "commands/screens/VenuesScreen.h"
#include "frame/screens/MemoEditorText.h"
#include "mainwindow/screens/PlantsPage.h"
#include "platform/db/DbError.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QWindow>

#include <deque>
#include <functional>

namespace mb::test {
namespace {

// ZK604S01 end to end: its commands and every screen of theirs run for real,
// the screens of later subsystems stand in. Bob's Greenhouse holds Acer
// palmatum (specimen B1) and Rosa (specimen R1, bought on the spree at Alpha
// Nursery on 1 May 2023); a second maple, Acer campestre, is in no garden.
class ZK604FlowTest : public CommandsTest {
protected:
    // The rows go in here because each test starts the window itself, after this constructor, and
    // the lists are to show them from the start.
    ZK604FlowTest()
    {
        genus(201, "Acer");
        // Shares genus 201 but gets no garden row, so a list that shows it was filled by genus and
        // not by garden.
        add("plants", {{"plantno", 105},
                       {"genus", "Acer"},
                       {"species", "campestre"},
                       {"genuscd", 201},
                       {"speciescd", 2}});
        // Left without a spree, which is what makes the toolbar offer cmdAddToSpree for it later.
        // The value kept is the record number, not the plant number 101.
        b1 = specimen(101, "B1", 22, 2);
        add("sprevens", {{"spreevno", 1}, {"venue", "Alpha Nursery"}});
        add("sprees", {{"spreeno", 10},
                       {"spreevno", 1},
                       {"spreedtfr", QDate(2023, 5, 1)},
                       {"spreedtto", QDate(2023, 5, 1)},
                       {"totalspent", 12}});
        r1 = specimen(102, "R1", 22, 2);
        // The link to spree 10 is written afterwards and for R1 alone, so the spree starts with
        // one specimen and an added B1 makes two.
        data().update("specimen", r1, {{"spreeno", 10}, {"cost", 4}, {"costqty", 1}});

        // The lambda keeps its own copy of drives and reads through it at each call; with none
        // set, the answer is an empty table.
        const auto drivesNow = [d = drives] { return d ? *d : volumes::DriveTable{}; };
        opener.runReal(PlantToolbar::kName, PlantToolbar::factory());
        opener.runReal(SpecimenToolbar::kName, SpecimenToolbar::factory(&links));
        opener.runReal(commands::VenuesScreen::kName, commands::VenuesScreen::factory());
        opener.runReal(commands::SpreesScreen::kName, commands::SpreesScreen::factory());
        opener.runReal(commands::SpreeSpecimens::kName, commands::SpreeSpecimens::factory());
        opener.runReal(commands::SpeciesPlants::kName, commands::SpeciesPlants::factory());
        opener.runReal(commands::ExcludedSpecimensScreen::kName,
                       commands::ExcludedSpecimensScreen::factory());
        opener.runReal(commands::TargetDatabase::kName, commands::TargetDatabase::factory(drivesNow, &links));
        // Runs for a child as it opens, so drive must not act at once; it only sets a timer.
        opener.onOpen([this](Screen& child) { drive(child); });
    }

    void TearDown() override
    {
        // A flow that stops short would otherwise pass unnoticed, since the checks inside an
        // unused step never run. The steps are named but not called: they may refer to locals of
        // the test body, which are gone by now.
        for (const Step& s : steps_)
            ADD_FAILURE() << s.screen.toStdString() << " was scripted but never opened";
        steps_.clear();
        CommandsTest::TearDown();
    }

    // ---- What the user does on each real child, in the order they open.
    struct Step {
        // Compared with the child's formName() before act may run.
        QString screen;
        std::function<void(Screen&)> act;
    };
    // Queues a step for the next plant toolbar. The cast relies on drive, which runs a step only
    // when the child's form name equals the one stored with it. Steps run in the order queued, so
    // two openings of the same screen need two calls.
    void onPlantToolbar(std::function<void(PlantToolbar&)> act)
    {
        steps_.push_back({PlantToolbar::kName, [act](Screen& s) { act(static_cast<PlantToolbar&>(s)); }});
    }
    void onSpecimenToolbar(std::function<void(SpecimenToolbar&)> act)
    {
        steps_.push_back(
            {SpecimenToolbar::kName, [act](Screen& s) { act(static_cast<SpecimenToolbar&>(s)); }});
    }
    // Acts once the child is up and waiting, as a user would; a child that
    // is left open, or that nothing was scripted for, fails and is closed.
    void drive(Screen& child)
    {
        // A delay of zero puts the step on the next turn of the event loop, after the opening has
        // finished. With the child as context object, Qt drops the call if the child is destroyed
        // first.
        QTimer::singleShot(0, &child, [this, &child] {
            // A step for another screen is not taken off the queue here, so one wrong opening is
            // reported twice: now, and by TearDown as a step that never ran.
            if (steps_.empty() || steps_.front().screen != child.formName()) {
                ADD_FAILURE() << "nothing scripted for " << child.formName().toStdString();
                child.close();
                return;
            }
            // Moved out and popped before it runs, because act may itself open the next child,
            // whose timer can fire while this step is still at work and must find its own step at
            // the front.
            const std::function<void(Screen&)> act = std::move(steps_.front().act);
            steps_.pop_front();
            act(child);
            // The child is read again after its step, so closing it may hide it but must not
            // destroy it before this point.
            if (child.isVisible()) {
                ADD_FAILURE() << child.formName().toStdString() << " is still open";
                child.close();
            }
        });
    }

    // A click the window system delivers to the main window, on a caption
    // that does nothing when clicked.
    void clickOnTheWindow()
    {
        // A failed ASSERT leaves only this helper; the calling step goes on, and its own check on
        // the toolbar then fails too.
        auto* caption = widget<QLabel>(window.get(), "lblThisArea");
        ASSERT_TRUE(caption);
        const QPoint at = caption->mapTo(window.get(), caption->rect().center());
        // Makes sure that the topmost widget at that point is the caption; a click landing on some
        // other control could start a command of its own.
        ASSERT_EQ(window->childAt(at), caption) << "the caption is covered";
        // Sent to the native window handle and not to the label, so that Qt finds the receiver
        // itself, as it does for a real press.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    }
    void clickPendingBox()
    {
        auto* box = widget<QPlainTextEdit>(&sprees(), "SpreAddMsg");
        ASSERT_TRUE(box && box->isVisible());
        // A text edit takes its mouse events on the viewport, so the click goes there, just inside
        // the top left corner.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    }
    // Nothing is left to run after the flow.
    void expectIdle()
    {
        // Called last in each test, after settle, so that an option, a timer code or a running
        // timer found here is a leftover and not a step still on its way.
        EXPECT_TRUE(window->state().wf604().PLToption.isEmpty());
        EXPECT_TRUE(window->state().wf604().SMNoption.isEmpty());
        EXPECT_TRUE(window->timercode().isEmpty()) << window->timercode().toStdString();
        EXPECT_FALSE(window->pictimer()->isActive());
    }
    QString selectedText(const char* list)
    {
        auto* view = widget<QAbstractItemView>(window.get(), list);
        // A missing list and a list with no current line both give an empty text, so the caller's
        // comparison fails without a crash.
        return view ? view->currentIndex().data().toString() : QString();
    }
    qint64 spreenoOf(qint64 specimenRecno) const
    {
        // Gives 0 for a specimen on no spree, as an empty value converts to 0.
        return field("specimen", "spreeno", "recno = ?", {specimenRecno}).toLongLong();
    }

    // The front is the next child expected; filled before the first click and emptied by drive.
    std::deque<Step> steps_;
    qint64 b1 = 0;
    qint64 r1 = 0;
};

TEST_F(ZK604FlowTest, GoogleFromThePlantToolbarSearchesThePlantAndTheToolbarComesBack)
{
    MainWindow& w = startWithToolbars();
    const qint64 rosa = recnoOf(102);
    opener.standIn("ZK100S33", [&](const QVariantMap& a, Screen&) {
        EXPECT_EQ(a.value("mode").toString(), "MY");
        EXPECT_EQ(session.plant("plantno").toLongLong(), 102) << "the search is for the plant clicked";
        EXPECT_EQ(w.state().editrecno(), rosa);
        return ChildResult{};
    });
    onPlantToolbar([&](PlantToolbar& t) {
        EXPECT_EQ(t.plantRecno(), rosa);
        click(&t, "lblGOOGLE");
    });
    // The second opening has to be closed with cmdClose; another click on lblGOOGLE would start
    // the same round again.
    onPlantToolbar([&](PlantToolbar& t) {
        EXPECT_EQ(t.plantRecno(), rosa) << "again for the same plant";
        click(&t, "cmdClose");
    });
    clickPlant("GPLTSx", "Rosa");
    // Waits for the second opening, since the first one happens before the search and proves
    // nothing about the return.
    ASSERT_TRUE(waitForOpened("ZK100S70", 2));
    settle();
    EXPECT_EQ(opener.openedNames(), (QStringList{"ZK100S70", "ZK100S33", "ZK100S70"}));
    expectIdle();
}

TEST_F(ZK604FlowTest, EventsFromTheSpecimenToolbarOpenTheSpecimenOnItsEventsPage)
{
    MainWindow& w = startWithToolbars();
    opener.standIn("ZK100S23", ChildResult{});
    // The plant's toolbar pops up; a click on the specimen line that it
    // uncovered closes it and opens the specimen's.
    onPlantToolbar([&](PlantToolbar& t) {
        EXPECT_EQ(t.plantRecno(), recnoOf(101));
        // The click goes to the list while this step is still running, and the toolbar must be
        // gone by the time it returns.
        clickPlant("GPLTSx", "B1 x");
        EXPECT_FALSE(t.isVisible());
    });
    onSpecimenToolbar([&](SpecimenToolbar& t) {
        EXPECT_EQ(t.specimenRecno(), b1);
        EXPECT_TRUE(t.detailsBox()->toPlainText().startsWith("Accession No:- B1"));
        click(&t, "cmdEvents");
    });
    clickPlant("GPLTSx", "Acer palmatum");
    ASSERT_TRUE(waitForOpened("ZK100S23"));
    settle();
    EXPECT_EQ(opener.openedNames(), (QStringList{"ZK100S70", "ZK100S69", "ZK100S23"}));
    const QVariantMap a = lastArgs("ZK100S23");
    EXPECT_EQ(a.value("page").toInt(), 6);
    EXPECT_EQ(a.value("specimen").toLongLong(), b1);
    EXPECT_FALSE(a.value("adding").toBool());
    // Back on the page's gardener and area, the specimen toolbar not again.
    EXPECT_EQ(w.activePage(), MainWindow::PgG);
    EXPECT_EQ(widget<QComboBox>(&w, "Areaindx")->currentText(), "Greenhouse");
    // grindx counts from 1, so one is taken off to reach the entry.
    EXPECT_EQ(session.gr.value(session.grindx - 1).key.toLongLong(), 22);
    expectIdle();
}

TEST_F(ZK604FlowTest, PlantsInThisGenusListTheGenusOnThePlantsPageWithThePlantChosen)
{
    MainWindow& w = startWithToolbars();
    // Only the genus is asked for here; the flow then changes page, fills the list and clicks the
    // plant's line itself, which is why a second plant toolbar has to be scripted.
    onPlantToolbar([](PlantToolbar& t) { click(&t, "lblGENUS"); });
    onPlantToolbar([&](PlantToolbar& t) {
        EXPECT_EQ(t.plantRecno(), recnoOf(101)) << "the plant clicked on the Plants page";
        click(&t, "cmdClose");
    });
    clickPlant("GPLTSx", "Acer palmatum");
    ASSERT_TRUE(waitForOpened("ZK100S70", 2));
    settle();
    EXPECT_EQ(w.pageFrame()->currentIndex(), int(MainWindow::PgP));
    EXPECT_EQ(w.activePage(), MainWindow::PgP);
    // rowOf gives -1 for a line that is not there, so any row from 0 up will do.
    EXPECT_GE(rowOf("mypltsx", "Acer campestre"), 0) << "the genus, garden or not";
    EXPECT_EQ(rowOf("mypltsx", "Rosa"), -1);
    EXPECT_EQ(rowOf("mypltsx", "Lavender"), -1);
    EXPECT_TRUE(selectedText("mypltsx").startsWith("Acer palmatum")) << selectedText("mypltsx").toStdString();
    EXPECT_EQ(w.state().editrecno(), recnoOf(101));
    EXPECT_GE(rowOf("mypltsx", "B1 x"), 0) << "its line was clicked: its specimens show";
    EXPECT_EQ(opener.openedNames(), (QStringList{"ZK100S70", "ZK100S70"}));
    expectIdle();
}

TEST_F(ZK604FlowTest, AddToSpreeShowsTheSpecimenPendingAndTheSpreesPageLinksIt)
{
    MainWindow& w = startWithToolbars();
    // The pending specimen goes to the selected spree, so the test makes no sense unless spree 10
    // is selected from the start.
    ASSERT_EQ(w.state().spreeno(), 10);
    auto* box = widget<QPlainTextEdit>(&sprees(), "SpreAddMsg");
    onPlantToolbar([&](PlantToolbar&) { clickPlant("GPLTSx", "B1 x"); });
    onSpecimenToolbar([&](SpecimenToolbar& t) {
        EXPECT_FALSE(widget(&t, "cmdAddToSpree")->isHidden()) << "B1 was bought on no spree";
        // Announced before the click, because the message comes up while the click is being
        // handled.
        prompter.expectMessage("Specimen has been shown in the PENDING window in Sprees page");
        click(&t, "cmdAddToSpree");
    });
    // The Sprees page clicks the spree's rose: its toolbar pops up. The
    // click on the pending box closes it and offers the add.
    onPlantToolbar([&](PlantToolbar& t) {
        EXPECT_EQ(t.plantRecno(), recnoOf(102));
        EXPECT_EQ(w.activePage(), MainWindow::PGSpre);
        ASSERT_TRUE(box->isVisible());
        EXPECT_TRUE(box->toPlainText().contains("Accession No:- B1")) << box->toPlainText().toStdString();
        EXPECT_EQ(sprees().pendingSpecimen(), b1);
        // The menu choice and the notice are both set up before the click on the box, which brings
        // them about.
        menu.choose("Add this specimen to the selected spree");
        prompter.expectNotice("This specimen has been added to this spree");
        clickPendingBox();
        EXPECT_FALSE(t.isVisible());
    });
    // The list filled again clicks its first line once more.
    onPlantToolbar([](PlantToolbar& t) { click(&t, "cmdClose"); });
    clickPlant("GPLTSx", "Acer palmatum");
    // Three plant toolbars open in all: for the maple clicked in the garden, for the first line of
    // the spree's list, and for that list's first line once it is filled again.
    ASSERT_TRUE(waitForOpened("ZK100S70", 3));
    settle();
    EXPECT_EQ(spreenoOf(b1), 10);
    EXPECT_EQ(spreenoOf(r1), 10);
    EXPECT_FALSE(box->isVisible());
    // Were this still set, the specimen would count as waiting to be added after it has been
    // linked.
    EXPECT_TRUE(w.state().wf604().addtospree.isEmpty());
    EXPECT_GE(rowOf("SPREx", "Acer palmatum"), 0);
    EXPECT_GE(rowOf("SPREx", "Rosa"), 0);
    EXPECT_EQ(widget<QLineEdit>(&sprees(), "itemcount")->text(), "2");
    EXPECT_TRUE(menu.verifyDone());
    EXPECT_TRUE(prompter.verifyDone());
    expectIdle();
}

TEST_F(ZK604FlowTest, AClickOnTheWindowClosesTheToolbarAndRunsNothing)
{
    MainWindow& w = startWithToolbars();
    onPlantToolbar([&](PlantToolbar& t) {
        clickOnTheWindow();
        EXPECT_FALSE(t.isVisible());
    });
    clickPlant("GPLTSx", "Rosa");
    ASSERT_TRUE(waitForOpened("ZK100S70"));
    settle();
    EXPECT_EQ(opener.openedNames(), QStringList{"ZK100S70"});
    EXPECT_EQ(w.activePage(), MainWindow::PgG);
    // Closing the toolbar drops the command but keeps the plant that was clicked.
    EXPECT_EQ(w.state().editrecno(), recnoOf(102));
    expectIdle();
}

TEST_F(ZK604FlowTest, AReadOnlyDatabaseRefusesTheFavouriteWebPage)
{
    // Set, with its expected message, before the window starts, since the start is what compares
    // versions and turns the database read-only.
    version(5);
    prompter.expectMessage("This program is out of date and incompatible");
    startWithToolbars();
    ASSERT_TRUE(session.data().isReadOnly());
    // The step never closes the toolbar itself; the click on lblADDWEB has to, or drive reports it
    // as still open.
    onPlantToolbar([&](PlantToolbar& t) {
        prompter.expectMessage("This database is READ ONLY");
        click(&t, "lblADDWEB");
    });
    // The read-only start shows the main gardener's Front Border.
    clickPlant("GPLTSx", "Lavender");
    ASSERT_TRUE(waitForOpened("ZK100S70"));
    settle();
    EXPECT_TRUE(prompter.verifyDone());
    // Must be an ASSERT, as the next line reads through the result.
    ASSERT_TRUE(prompter.last());
    EXPECT_EQ(prompter.last()->text, db::kReadOnlyRefusal);
    EXPECT_EQ(opener.openedNames(), QStringList{"ZK100S70"}) << "no memo editor";
    // The address already stored is untouched, so the refusal came before any write.
    EXPECT_EQ(field("plants", "webaddr", "plantno = 103").toString(), "www.example.org/lavender");
    expectIdle();
}

} // namespace
} // namespace mb::test
