#include "commands/screens/CommandsFixture.h"
#include "frame/PickKeys.h"

#include "frame/screens/MemoEditorContract.h"
#include "mainwindow/screens/PlantsPage.h"

#include <QComboBox>
#include <QTabWidget>

namespace mb::test {
namespace {

using WindowCommandsTest = CommandsTest;

TEST_F(WindowCommandsTest, WindowHasSpreesTabAndDispatcher)
{
    MainWindow& w = startWithCommands();
    EXPECT_NE(commands::commandsOf(w), nullptr);
    ASSERT_NE(w.spreesPage(), nullptr);
    EXPECT_EQ(w.pageFrame()->tabText(MainWindow::PGSpre), QStringLiteral("Sprees"));
}

// The fixture's garden with toolbars: Bob's Greenhouse holds Acer palmatum
// (specimen B1) and Rosa; a second maple of the same genus is not placed.
class ToolbarTest : public CommandsTest {
protected:
    // Runs before a test body starts the window, so the window finds these rows when it loads.
    // Plant 105 shares genus 201 with plant 101 and is there to show up in genus lists only.
    ToolbarTest()
    {
        genus(201, "Acer");
        add("plants", {{"plantno", 105},
                       {"genus", "Acer"},
                       {"species", "campestre"},
                       {"genuscd", 201},
                       {"speciescd", 2}});
        b1 = specimen(101, "B1", 22, 2);
    }
    // Record number of the specimen, compared with what the toolbar and the profile receive.
    qint64 b1 = 0;

    PlantsPage* plants() const { return window->plantsPage(); }
    // The Plants list's line selected, as column 2 and 3.
    ListPick plantsLine() const { return window->selectedLine(MainWindow::PgP); }
    // Runs the plant toolbar's `code` for the plant of record `recno` as its tick does.
    void runPlantCode(const QString& code, qint64 recno)
    {
        // Begins with an empty channel so that nothing from an earlier toolbar takes part, then
        // sets plant and code before arming the timer, because the timer's handler reads them. The
        // delay of 0 still needs the event loop, which settle() runs.
        window->state().setToolbarChannel(Wf604{});
        window->state().setToolbarPlant(recno);
        window->state().setPlantOption(code);
        window->armTimer(QStringLiteral("BACKS70PLT"), 0);
        settle();
    }
};

TEST_F(ToolbarTest, ALineClickOpensItsToolbarAndClickTwiceWaitsForTheSecondClick)
{
    MainWindow& w = startWithToolbars();
    session.puClickTwice = true;
    // No answers are listed, so both toolbars close without a code and only their opening is
    // observed.
    toolbarAnswers(QStringLiteral("ZK100S70"), QStringLiteral("PLToption"), {});
    toolbarAnswers(QStringLiteral("ZK100S69"), QStringLiteral("SMNoption"), {});

    clickPlant("GPLTSx", "Rosa");
    settle();
    EXPECT_EQ(openedCount("ZK100S70"), 0) << "the first click only shows the plant";
    EXPECT_EQ(w.state().editrecno(), recnoOf(102));
    clickPlant("GPLTSx", "Rosa");
    // The steps of 149 and 1 pin the delay exactly: nothing may open at 149 ms, and the toolbar
    // must be there at 150.
    clock.advance(149);
    EXPECT_EQ(openedCount("ZK100S70"), 0) << "the plant toolbar comes 150 ms after the click";
    clock.advance(1);
    ASSERT_EQ(openedCount("ZK100S70"), 1);
    QVariantMap a = lastArgs("ZK100S70");
    EXPECT_EQ(a.value("recno").toLongLong(), recnoOf(102));
    // Docked just below the garden-area box, 10 pixels inside the page frame's right edge.
    QWidget* pf = w.pageFrame();
    QWidget* area = widget(&w, "Areaindx");
    const int areaBottom = area->mapToGlobal(QPoint(0, area->height())).y();
    // The x position is exact, while the top is only held to a band of 20 pixels under the box,
    // leaving room for spacing.
    EXPECT_EQ(a.value("dockLeft").toInt(), pf->mapToGlobal(QPoint(pf->width() - 10, 0)).x());
    EXPECT_GE(a.value("dockTop").toInt(), areaBottom);
    EXPECT_LE(a.value("dockTop").toInt(), areaBottom + 20);

    // A specimen line opens its toolbar at the first click, for its specimen.
    clickPlant("GPLTSx", "Acer palmatum");
    // The click on the plant's line before this one counts as its first, so with puClickTwice on
    // it opens no plant toolbar; the list of opened names below has ZK100S70 just once.
    clickPlant("GPLTSx", "B1 x");
    clock.advance(49);
    EXPECT_EQ(openedCount("ZK100S69"), 0) << "the specimen toolbar comes 50 ms after the click";
    clock.advance(1);
    ASSERT_EQ(openedCount("ZK100S69"), 1);
    a = lastArgs("ZK100S69");
    EXPECT_EQ(a.value("recno").toLongLong(), b1);
    EXPECT_EQ(a.value("page").toInt(), 2);
    EXPECT_EQ(a.value("grno").toLongLong(), 22);
    EXPECT_EQ(a.value("gnareacd").toLongLong(), 2);
    settle();
    EXPECT_EQ(opener.openedNames(), (QStringList{"ZK100S70", "ZK100S69"}))
        << "closed without a code: nothing runs";

    // On the Plants page the toolbar docks below the letter index.
    session.puClickTwice = false;
    // With puClickTwice off again, choosing a letter is enough to bring up the toolbar without a
    // click on a line; it is the second plant toolbar of this test.
    click(plants()->letterIndex(), "A");
    ASSERT_TRUE(waitForOpened("ZK100S70", 2));
    QWidget* index = plants()->letterIndex();
    const int indexBottom = index->mapToGlobal(QPoint(0, index->height())).y();
    EXPECT_GE(lastArgs("ZK100S70").value("dockTop").toInt(), indexBottom);
    EXPECT_LE(lastArgs("ZK100S70").value("dockTop").toInt(), indexBottom + 20);
}

TEST_F(ToolbarTest, ClosingAToolbarRunsNothingAlsoAfterACommandReopenedIt)
{
    MainWindow& w = startWithToolbars();
    // Answers are used up in order, one for each opening: the first toolbar asks for the photos,
    // and the reopened one runs no command.
    toolbarAnswers(QStringLiteral("ZK100S70"), QStringLiteral("PLToption"), {"SELPIC", ""});
    opener.standIn(QStringLiteral("ZK604S22"), ChildResult{});
    clickPlant("GPLTSx", "Rosa");
    ASSERT_TRUE(waitForOpened("ZK100S70", 2));
    settle();
    EXPECT_EQ(opener.openedNames(), (QStringList{"ZK100S70", "ZK604S22", "ZK100S70"}));
    EXPECT_EQ(lastArgs("ZK100S70").value("recno").toLongLong(), recnoOf(102))
        << "reopened for the same plant";
    EXPECT_TRUE(w.state().wf604().PLToption.isEmpty()) << "a code is acted upon once";
    // No timer may be left armed and no timer code pending, or the command could run a second time
    // later.
    EXPECT_FALSE(w.pictimer()->isActive());
    EXPECT_TRUE(w.timercode().isEmpty());
}

TEST_F(ToolbarTest, EachSpecimenToolbarChoiceOpensTheProfileOnItsPage)
{
    startWithToolbars();
    // The plant's line is clicked on the way to its specimen, so the plant toolbar needs an answer
    // ready as well.
    toolbarAnswers(QStringLiteral("ZK100S70"), QStringLiteral("PLToption"), {});
    opener.standIn(QStringLiteral("ZK100S23"), ChildResult{});
    const struct {
        const char* code;
        int page; // 0: the profile does not open
    } cases[] = {{"PROFIL", 1}, {"EVENTS", 6}, {"NOTES", 5}, {"PRINTE", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        toolbarAnswers(QStringLiteral("ZK100S69"), QStringLiteral("SMNoption"),
                       {QString::fromLatin1(c.code)});
        // The opener keeps counting across the rounds, so each round compares with the totals at
        // its start.
        const int toolbars = openedCount("ZK100S69");
        const int profiles = openedCount("ZK100S23");
        clickPlant("GPLTSx", "Acer palmatum");
        clickPlant("GPLTSx", "B1 x");
        ASSERT_TRUE(waitForOpened("ZK100S69", toolbars + 1));
        settle();
        if (c.page == 0) {
            // Printing opens no profile, so the total must stand still here.
            EXPECT_EQ(openedCount("ZK100S23"), profiles);
            continue;
        }
        ASSERT_EQ(openedCount("ZK100S23"), profiles + 1);
        const QVariantMap a = lastArgs("ZK100S23");
        EXPECT_EQ(a.value("page").toInt(), c.page);
        EXPECT_FALSE(a.value("adding").toBool());
        EXPECT_EQ(a.value("specimen").toLongLong(), b1);
        // The profile gets the key of the gardener currently selected in the session; the fallback
        // of -1 makes a missing key fail the comparison.
        EXPECT_EQ(a.value("grno").toLongLong(), keyAt(session.gr, session.grindx).value_or(-1));
        EXPECT_TRUE(window->state().wf604().SMNoption.isEmpty());
    }
}

TEST_F(ToolbarTest, PlantsInThisGenusFromTheGardensPageFollowsThePlantFromThePlantsPageNot)
{
    MainWindow& w = startWithToolbars();
    // From the Gardens page: the Plants page lists the genus with the plant clicked.
    toolbarAnswers(QStringLiteral("ZK100S70"), QStringLiteral("PLToption"), {"GENUS"});
    clickPlant("GPLTSx", "Acer palmatum");
    // Two openings: the first toolbar returns GENUS, and the click that the command makes on the
    // plant in the new list brings up the second, which has no answer left.
    ASSERT_TRUE(waitForOpened("ZK100S70", 2)) << "the click of the plant reopens the toolbar";
    settle();
    EXPECT_EQ(w.activePage(), MainWindow::PgP);
    EXPECT_EQ(w.state().nowshowing(), QStringLiteral("*GEN"));
    EXPECT_EQ(w.state().lstgenuscd(), 201);
    EXPECT_EQ(w.state().lstStarGenuscd(), 201);
    // Plant 105 stands in no garden, so its presence shows that the list covers the whole genus
    // and not only placed plants.
    EXPECT_GE(rowOf("mypltsx", "Acer campestre"), 0);
    EXPECT_EQ(plantsLine().plantno, 101);
    EXPECT_GE(rowOf("mypltsx", "B1 x"), 0) << "the plant's line was clicked: its specimens show";

    // From the Plants page: the genus is listed with its first line chosen, nothing clicked.
    toolbarAnswers(QStringLiteral("ZK100S70"), QStringLiteral("PLToption"), {"", "GENUS"});
    click(plants()->letterIndex(), "A");
    // Totals run on from the first half: the letter click makes the third opening and the click on
    // Bloodgood the fourth, and only that one answers GENUS.
    ASSERT_TRUE(waitForOpened("ZK100S70", 3));
    clickPlant("mypltsx", "Bloodgood");
    ASSERT_TRUE(waitForOpened("ZK100S70", 4));
    settle();
    EXPECT_EQ(w.state().nowshowing(), QStringLiteral("*GEN"));
    EXPECT_EQ(plants()->selectedRow(), 0);
    // The selected line is now plant 105, the first of the genus, while the plant being edited is
    // still 101. Selection and editing part here because the command selects without clicking.
    EXPECT_EQ(plantsLine().plantno, 105);
    EXPECT_EQ(w.state().editrecno(), recnoOf(101)) << "nothing clicked";
    EXPECT_EQ(rowOf("mypltsx", "B1 x"), -1);
    EXPECT_EQ(openedCount("ZK100S70"), 4) << "no toolbar again";
}

TEST_F(ToolbarTest, PhotosOfTheSelectionShowTheActiveListAndKeepTheWindowsPhoto)
{
    MainWindow& w = startWithToolbars();
    toolbarAnswers(QStringLiteral("ZK100S70"), QStringLiteral("PLToption"), {});
    opener.standIn(QStringLiteral("ZK604S22"), ChildResult{});
    const struct {
        MainWindow::Page page;
        const char* list;
    } cases[] = {{MainWindow::PgG, "G"}, {MainWindow::PgP, "P"}, {MainWindow::PGSpre, "S"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        w.showPage(c.page);
        settle();
        // An arbitrary marker that must survive the command, since the photos screen may not
        // change the photo the window itself is showing.
        session.flow().picno = 17;
        const int toolbars = openedCount("ZK100S70");
        runPlantCode(QStringLiteral("SELPIC"), recnoOf(101));
        EXPECT_EQ(lastArgs("ZK604S22").value("list").toString(), QString::fromLatin1(c.list));
        // The list's own lines go with it, a text and a plant each.
        const auto plantnos = lastArgs("ZK604S22").value("plantnos").value<QList<qint64>>();
        // The two lists run in parallel, entry by entry, so they must have equal length on every
        // page; only the Plants page is also checked for a particular plant.
        EXPECT_EQ(plantnos.size(), lastArgs("ZK604S22").value("texts").toStringList().size());
        if (c.page == MainWindow::PgP) {
            EXPECT_TRUE(plantnos.contains(101));
        }
        EXPECT_EQ(session.flow().picno, 17);
        EXPECT_TRUE(waitForOpened("ZK100S70", toolbars + 1)) << "the toolbar comes back";
    }
}

TEST_F(ToolbarTest, TheFavouriteWebPageOpensOnlyWebAddressesAndIsEditedInTheMemoEditor)
{
    startWithToolbars();
    toolbarAnswers(QStringLiteral("ZK100S70"), QStringLiteral("PLToption"), {});
    const struct {
        int plantno;
        const char* opened; // empty: nothing opens
        bool refused;
    } cases[] = {
        {103, "http://www.example.org/lavender", false},
        {102, "", true},  // javascript: is no web page
        {101, "", false}, // no address
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plantno);
        // Emptied in each round, or an address opened for the plant before would count for this
        // one.
        links.opened.clear();
        // A message is expected only for the refused address. A plant with no address opens
        // nothing and says nothing, which sets it apart from a refusal.
        if (c.refused)
            prompter.expectMessage();
        runPlantCode(QStringLiteral("GOWEB"), recnoOf(c.plantno));
        if (*c.opened) {
            ASSERT_EQ(links.opened.size(), 1);
            EXPECT_EQ(links.opened[0].toString(), QString::fromLatin1(c.opened));
        } else {
            EXPECT_TRUE(links.opened.isEmpty());
        }
        EXPECT_TRUE(prompter.verifyDone());
    }

    // Plays the memo editor: it checks what the command hands over, then returns 1 with a new
    // address wrapped in blanks. The stored value read below has none, so the command trims before
    // saving.
    opener.standIn(QStringLiteral("ZK100S54"), [](const QVariantMap& args, Screen&) {
        EXPECT_EQ(MemoEditorContract::Args::fromMap(args).text, QStringLiteral("www.example.org/lavender"));
        EXPECT_EQ(MemoEditorContract::Args::fromMap(args).plantno, 103) << "Google searches for this plant";
        return ChildResult{
            1, MemoEditorContract::Result{{}, QStringLiteral("  https://example.org/lavandula ")}.toMap()};
    });
    runPlantCode(QStringLiteral("ADDWEB"), recnoOf(103));
    EXPECT_EQ(lastArgs("ZK100S54").value("label").toString(),
              QStringLiteral("Favourite Web Address for this plant"));
    EXPECT_EQ(field("plants", "webaddr", "plantno = 103").toString(),
              QStringLiteral("https://example.org/lavandula"));

    // Longer than the field holds: told, and back in the editor as typed; closed, nothing kept.
    const QString tooLong = QStringLiteral("https://example.org/") + QString(240, QLatin1Char('x'));
    QStringList given;
    opener.standIn(QStringLiteral("ZK100S54"), [&](const QVariantMap& args, Screen&) {
        given << MemoEditorContract::Args::fromMap(args).text;
        MemoEditorContract::Result r;
        // Only the first call returns a text. The second returns none, with a result of 0, as an
        // editor closed without saving would; otherwise the command would keep asking.
        if (given.size() == 1)
            r.text = tooLong;
        return ChildResult{r.text ? 1 : 0, r.toMap()};
    });
    prompter.expectMessage(
        QStringLiteral("A web address can have at most 254 characters; this one has 260."));
    runPlantCode(QStringLiteral("ADDWEB"), recnoOf(103));
    // The first call receives the stored address, the second the rejected text itself, so the
    // user's typing is not lost.
    EXPECT_EQ(given, (QStringList{QStringLiteral("https://example.org/lavandula"), tooLong}));
    EXPECT_EQ(field("plants", "webaddr", "plantno = 103").toString(),
              QStringLiteral("https://example.org/lavandula"));
    EXPECT_TRUE(prompter.verifyDone());
}

// ------------------------------------------------------- the last garden view

TEST_F(WindowCommandsTest, TheLastGardenViewFallsBackWhenItsGardenerOrAreaIsGone)
{
    // An area number that no longer exists (99) keeps gardener 22 and takes the first area,
    // whereas a saved area of 0 drops the gardener too and falls back to gardener 21.
    const struct {
        const char* what;
        int grno;
        int gnareacd;
        qint64 expectGrno;
        const char* expectArea;
    } cases[] = {
        {"both there", 22, 2, 22, "Greenhouse"},
        {"gardener gone: the main gardener", 99, 2, 21, "Front Border"},
        {"area gone: the gardener's first area", 22, 99, 22, "Allotment"},
        {"no area saved: the main gardener", 22, 0, 21, "Front Border"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before the window starts, since the saved view is applied at start; settingn1
        // holds the gardener and settingn2 the area.
        data().exec(
            QStringLiteral("UPDATE settings SET settingn1 = ?, settingn2 = ? WHERE settingcd = 'ZK604S0101'"),
            {c.grno, c.gnareacd});
        MainWindow& w = startWithCommands();
        // grindx counts from 1, so the entry in the vector is one lower.
        EXPECT_EQ(session.gr[session.grindx - 1].key.toLongLong(), c.expectGrno);
        EXPECT_EQ(widget<QComboBox>(&w, "Areaindx")->currentText(), QString::fromLatin1(c.expectArea));
        w.hide();
        // The window is destroyed so that the next round starts a new one against the changed
        // setting; `w` must not be used after this.
        window.reset();
    }
}

} // namespace
} // namespace mb::test
