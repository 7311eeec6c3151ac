/*
 * Drives the window's filter page with clicks and keys and compares three views of the same
 * choice: the boxes on the page, the filter state held by the window, and the plant numbers left
 * in the plants and gardens lists. One live and one perished specimen, added on top of the base
 * fixture, decide which plants pass. A choice changes the boxes and the state at once, but a list
 * follows at its next fill, which the tests ask for with Refresh. Saved switches go through the
 * user's row in userpref, so the test of saving starts the program again to read them back.
 */
#include "frame/screens/HelpContract.h"
#include "mainwindow/ListPreferences.h"
#include "mainwindow/screens/FilterPage.h"
#include "mainwindow/screens/MainWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

using namespace mb;
using namespace mb::test;

namespace {

// Clicks a tick box or option button on its indicator, where a click toggles
// it whatever width the layout gives the button.
void tick(QWidget* root, const QString& name)
{
    // The point is measured from the button's own corner: for a box 20 pixels high the click lands
    // at (4, 10). Nothing is clicked when the lookup gives null.
    if (auto* b = widget<QAbstractButton>(root, name))
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
}

// The fourteen tick boxes of both columns, used to check the whole page after one click. A new box
// has to be added here and to the list of switches set in the test of exclusions, or its side
// effects go unnoticed.
const QStringList kBoxes{"chkAliveP", "chkAliveG",   "chkIncludeP", "chkIncludeG", "chkDeadP",
                         "chkDeadG",  "chkRemovedP", "chkRemovedG", "chkNoSMNSp",  "chkNoSMNSg",
                         "chkPthisG", "chkSThisGP",  "chkSThisGG",  "chkSThisGAG"};

// Area 2 of gardener 22 holds Acer (a live specimen there) and Rosa (a perished
// one); Lavender, in gardener 21's garden, has no specimen.
struct FilterPageTest : MainWindowTest {
    // The base constructor has already written plants 101 to 103 and their places, so these rows
    // refer to plants that exist. Both are written before a window is opened.
    FilterPageTest()
    {
        specimen(101, 1, 22, 2, false);
        specimen(102, 1, 22, 2, true);
    }

    // Hides the base fixture's specimen(), which takes an accession text and a map, so a test of
    // this struct gets this version. The caller chooses the number; both fixture rows use 1, for
    // different plants.
    void specimen(int plantno, int no, int grno, int area, bool perished) const
    {
        add("specimen", {{"plantno", plantno},
                         {"specimenno", no},
                         {"grno", grno},
                         {"gnareacd", area},
                         {"smnsqty", 1},
                         {"perished", perished}});
    }

    // The page's enum value serves as its index in the tab widget, the same rule showTab() follows
    // when it looks up the tab to click.
    QWidget* page(MainWindow::Page p) const { return window->pageFrame()->widget(p); }
    QWidget* filterPage() const { return page(MainWindow::PgF); }
    void clickFilter(const QString& name)
    {
        // Names starting with "chk" are tick boxes and need the click on their indicator; the
        // command buttons can be clicked anywhere.
        if (name.startsWith("chk"))
            tick(filterPage(), name);
        else
            click(filterPage(), name);
    }
    bool ticked(const QString& name) const
    {
        // False also stands for a name that finds no button.
        auto* b = widget<QAbstractButton>(filterPage(), name);
        return b && b->isChecked();
    }
    QAbstractButton* photoOption(int n) const
    {
        // The option is looked up inside its group OG2, because plain names such as "Option2" are
        // not unique in the window: the gardens page has an OG2 with an Option2 too.
        return widget<QAbstractButton>(widget(filterPage(), "OG2"), QStringLiteral("Option%1").arg(n));
    }
    // Both list pages have a box of this name, so the page has to be the root of the search.
    QCheckBox* filteredBox(MainWindow::Page p) const { return widget<QCheckBox>(page(p), "chkFiltered"); }

    // Plant numbers of the plant lines of a list, in order.
    static QVector<qint64> plantsOf(const mainwindow::LinesView& lines, qint64 initno)
    {
        // Keeps the order of the list and drops the lines that isPlantLine() rejects, so a
        // comparison with {101, 103, 102} checks the sorting as well as the filter.
        QVector<qint64> out;
        for (const mainwindow::ListLine& l : lines)
            if (mainwindow::isPlantLine(l, initno))
                out << l.plantno;
        return out;
    }
    QVector<qint64> plantsListed() const { return plantsOf(window->state().myPLTS().lines, session.initno); }
    QVector<qint64> gardenListed() const { return plantsOf(window->state().gPLTS().lines, session.initno); }
    QString pref(int user, const QString& field) const
    {
        // A column name cannot be a bound parameter, so it is put into the text, while the user
        // number is bound. Switches come back as the texts "1" and "0".
        return system()
            .scalar(QStringLiteral("SELECT %1 FROM userpref WHERE usercd = ?").arg(field), {user})
            .toString();
    }
};

} // namespace

TEST_F(FilterPageTest, AFilterNarrowsThePlantsListAtRefreshAndItsFilteredBoxClearsIt)
{
    startAndOpen();
    click(window.get(), "cmdALLplants");
    ASSERT_EQ(window->state().nowshowing(), "*ALL");
    // The order is by name, not number: Acer (101), Lavender (103), which has a common name only,
    // then Rosa (102).
    EXPECT_EQ(plantsListed(), (QVector<qint64>{101, 103, 102}));
    EXPECT_FALSE(filteredBox(MainWindow::PgP)->isVisible());

    showTab(MainWindow::PgF);
    clickFilter("chkAliveP");
    EXPECT_EQ(plantsListed().size(), 3) << "a choice shows only at the next fill";
    clickFilter("cmdRefresh");
    EXPECT_EQ(window->pageFrame()->currentIndex(), MainWindow::PgP);
    // Acer has the live specimen. Rosa's is perished and Lavender has none, which gives the 2
    // excluded plants in the text checked below.
    EXPECT_EQ(plantsListed(), (QVector<qint64>{101}));
    const QStringList texts = [&] {
        QStringList t;
        for (const auto& l : window->state().myPLTS().lines)
            t << l.text;
        return t;
    }();
    EXPECT_TRUE(texts.join('\n').contains("FILTER is ON. 2 plants have been excluded"))
        << texts.join('\n').toStdString();
    QCheckBox* filtered = filteredBox(MainWindow::PgP);
    ASSERT_TRUE(filtered);
    // isVisible() is also false for a widget on a hidden tab page, so this holds only because
    // Refresh has brought the plants page to the front.
    EXPECT_TRUE(filtered->isVisible());
    EXPECT_TRUE(filtered->isChecked());

    // Unticking the box clears every switch and refills the list.
    tick(page(MainWindow::PgP), "chkFiltered");
    EXPECT_EQ(plantsListed(), (QVector<qint64>{101, 103, 102}));
    EXPECT_FALSE(filtered->isVisible());
    EXPECT_EQ(window->state().listOptions().prefs.filters, mainwindow::FilterFlags{});
    EXPECT_FALSE(ticked("chkAliveP"));
}

TEST_F(FilterPageTest, GardensListIsNarrowedByTheGardensColumnAndByColourAndType)
{
    startAndOpen();
    ASSERT_EQ(window->state().nowshowing(), "GARDEN");
    // The saved view in the fixture's settings row opens gardener 22's area 2, which holds Acer
    // and Rosa.
    ASSERT_EQ(gardenListed(), (QVector<qint64>{101, 102}));
    showTab(MainWindow::PgF);

    // A narrowed list and a shown Filtered box are separate results: each case shortens the list,
    // yet just the "alive" one shows the box. The blank entry in "red, ,Blue" must match nothing,
    // or yellow Rosa would stay. For the plant type, one Down from no choice takes the first type,
    // SHR, which Acer alone has.
    const struct {
        const char* what;
        std::function<void()> act;
        QVector<qint64> listed;
        bool filtered;
    } cases[] = {
        {"alive", [&] { clickFilter("chkAliveG"); }, {101}, true},
        {"perished", [&] { clickFilter("chkDeadG"); }, {102}, false},
        {"colours", [&] { typeText(filterPage(), "fColors", "red, ,Blue"); }, {101}, false},
        {"plant type",
         [&] {
             auto* types = widget<QComboBox>(filterPage(), "Grpsindx");
             types->setFocus();
             QTest::keyClick(types, Qt::Key_Down);
         },
         {101},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Three buttons are needed for a clean start, because cmdCLRfilter leaves the colours and
        // the plant type as they are.
        clickFilter("cmdCLRfilter");
        click(filterPage(), "cmdClearColrs");
        click(filterPage(), "cmdClearGRPSx");
        c.act();
        clickFilter("cmdRefresh");
        EXPECT_EQ(gardenListed(), c.listed);
        EXPECT_EQ(filteredBox(MainWindow::PgG)->isVisible(), c.filtered);
        // Refresh left the gardens page in front; the next case clicks on the filter page again.
        showTab(MainWindow::PgF);
    }
}

TEST_F(FilterPageTest, TickingAViewUnticksTheViewsItExcludesInItsOwnColumn)
{
    // Alive and Include may stand together, but either one unticks Dead, Removed and NoSMNS. Those
    // three exclude each other and the first two, and also put the photo filter back to all. The
    // "this garden" boxes exclude nothing. The other column is untouched: chkAliveP leaves
    // chkDeadG ticked.
    const struct {
        const char* box;
        QStringList unticked;
        bool photosReset;
    } cases[] = {
        {"chkAliveP", {"chkDeadP", "chkRemovedP", "chkNoSMNSp"}, false},
        {"chkIncludeG", {"chkDeadG", "chkRemovedG", "chkNoSMNSg"}, false},
        {"chkDeadP", {"chkAliveP", "chkIncludeP", "chkRemovedP", "chkNoSMNSp"}, true},
        {"chkRemovedG", {"chkAliveG", "chkIncludeG", "chkDeadG", "chkNoSMNSg"}, true},
        {"chkNoSMNSg", {"chkAliveG", "chkIncludeG", "chkDeadG", "chkRemovedG"}, true},
        {"chkPthisG", {}, false},
        {"chkSThisGAG", {}, false},
    };
    startAndOpen();
    showTab(MainWindow::PgF);
    auto* filter = window->filterPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // Every switch on but the one to tick; a photo filter chosen.
        mainwindow::FilterFlags all;
        // Clicks could not reach this state, since ticking one view unticks others. Setting all
        // the switches directly makes each exclusion show up as a change.
        for (bool* f : {&all.aliveP, &all.aliveG, &all.includeP, &all.includeG, &all.deadP, &all.deadG,
                        &all.removedP, &all.removedG, &all.noSmnsP, &all.noSmnsG, &all.pthisGP, &all.sthisGP,
                        &all.sthisGG, &all.sthisGAG})
            *f = true;
        window->state().setFilters(all);
        window->state().setPhotoFilter(mainwindow::PhotoFilter::Disc);
        // Copies the state set above into the boxes; without it the page would still show its
        // earlier choices.
        filter->loadFromWindow();
        // The box has to be off first, or the click below would untick it.
        widget<QCheckBox>(filterPage(), c.box)->setChecked(false);
        clickFilter(c.box);
        // The clicked box is in no list of its own, so this also checks that it ended up ticked.
        for (const QString& name : kBoxes)
            EXPECT_EQ(ticked(name), !c.unticked.contains(name)) << name.toStdString();
        // The switches follow the boxes.
        const mainwindow::FilterFlags& f = window->state().listOptions().prefs.filters;
        const std::pair<const char*, bool> flags[] = {
            {"chkAliveP", f.aliveP},     {"chkIncludeG", f.includeG}, {"chkDeadP", f.deadP},
            {"chkRemovedG", f.removedG}, {"chkNoSMNSg", f.noSmnsG},   {"chkSThisGAG", f.sthisGAG},
        };
        for (const auto& [name, on] : flags)
            EXPECT_EQ(on, ticked(name)) << name;
        EXPECT_EQ(photoOption(1)->isChecked(), c.photosReset);
        EXPECT_EQ(window->state().listOptions().photos,
                  c.photosReset ? mainwindow::PhotoFilter::All : mainwindow::PhotoFilter::Disc);
    }
}

TEST_F(FilterPageTest, APhotoFilterUnticksTheListViewsOfBothColumns)
{
    startAndOpen();
    showTab(MainWindow::PgF);
    for (const char* box : {"chkDeadP", "chkRemovedG", "chkSThisGP"})
        clickFilter(box);
    // Clicked after chkRemovedG, because ticking that one would untick chkAliveG again.
    clickFilter("chkAliveG");
    tick(widget(filterPage(), "OG2"), "Option5");
    EXPECT_EQ(window->state().listOptions().photos, mainwindow::PhotoFilter::NoDisc);
    for (const char* box : {"chkDeadP", "chkRemovedG", "chkNoSMNSp"})
        EXPECT_FALSE(ticked(box)) << box;
    // The Alive and "this garden" boxes are no list views in this sense and stay as they were.
    EXPECT_TRUE(ticked("chkSThisGP"));
    EXPECT_TRUE(ticked("chkAliveG"));
}

TEST_F(FilterPageTest, FilteredBoxesShowForTheListsThatCountAsFiltered)
{
    // The column of a box does not decide which list is marked: chkAliveG marks both lists,
    // chkDeadG and chkIncludeP mark neither, and the others here mark one.
    const struct {
        const char* box;
        bool plants;
        bool gardens;
    } cases[] = {
        {"chkAliveG", true, true},   {"chkDeadG", false, false},   {"chkIncludeP", false, false},
        {"chkNoSMNSp", true, false}, {"chkNoSMNSg", false, true},  {"chkPthisG", true, false},
        {"chkSThisGP", true, false}, {"chkSThisGAG", false, true},
    };
    startAndOpen();
    showTab(MainWindow::PgF);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        clickFilter("cmdCLRfilter");
        // The filter page is in front, so isVisible() would be false whatever the box's state.
        // isHidden() tells whether the box itself was hidden.
        EXPECT_TRUE(filteredBox(MainWindow::PgP)->isHidden());
        EXPECT_TRUE(filteredBox(MainWindow::PgG)->isHidden());
        clickFilter(c.box);
        for (const auto& [p, on] :
             {std::pair{MainWindow::PgP, c.plants}, std::pair{MainWindow::PgG, c.gardens}}) {
            QCheckBox* box = filteredBox(p);
            EXPECT_EQ(!box->isHidden(), on);
            EXPECT_EQ(box->isChecked(), on);
            EXPECT_EQ(box->isEnabled(), on);
        }
    }
}

TEST_F(FilterPageTest, ClearingKeepsTypeAndColoursAndResetGivesTheDefaults)
{
    startAndOpen();
    showTab(MainWindow::PgF);
    auto* types = widget<QComboBox>(filterPage(), "Grpsindx");
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Down);
    typeText(filterPage(), "fColors", "red, blue");
    clickFilter("chkAliveP");
    clickFilter("chkDeadG");
    tick(widget(filterPage(), "OG2"), "Option4");

    clickFilter("cmdCLRfilter");
    for (const QString& name : kBoxes)
        EXPECT_FALSE(ticked(name)) << name.toStdString();
    EXPECT_TRUE(photoOption(1)->isChecked());
    EXPECT_EQ(window->state().listOptions().photos, mainwindow::PhotoFilter::All);
    EXPECT_EQ(window->state().listOptions().plantType, "SHR");
    // The state holds the colours trimmed and in capitals, while the edit box keeps the text as
    // typed.
    EXPECT_EQ(window->state().listOptions().colours, (QStringList{"RED", "BLUE"}));
    EXPECT_EQ(widget<QLineEdit>(filterPage(), "fColors")->text(), "red, blue");

    // An option other than the first is chosen, so that the last check can tell "left alone" from
    // "set back to all".
    tick(widget(filterPage(), "OG2"), "Option2");
    clickFilter("cmdReset");
    EXPECT_EQ(window->state().listOptions().prefs.filters, mainwindow::FilterFlags::defaults());
    // Six of the fourteen names contain Dead, Removed or NoSMNS; the other eight are on by
    // default.
    for (const QString& name : kBoxes)
        EXPECT_EQ(ticked(name),
                  !name.contains("Dead") && !name.contains("Removed") && !name.contains("NoSMNS"))
            << name.toStdString();
    EXPECT_TRUE(photoOption(2)->isChecked()) << "the photo option is left as it was";
}

TEST_F(FilterPageTest, RefreshSelectsTheNotedPlantAgainOrElseTheFirstLine)
{
    startAndOpen();
    clickPlant("GPLTSx", "Peace");
    ASSERT_EQ(window->state().remembered().hPlantno, 102);
    showTab(MainWindow::PgF);
    clickFilter("cmdRefresh");
    EXPECT_EQ(window->pageFrame()->currentIndex(), MainWindow::PgG);
    auto* list = widget<QAbstractItemView>(window.get(), "GPLTSx");
    // The row is looked up again instead of being kept as a number, since specimen lines under a
    // plant can move the lines below it.
    EXPECT_EQ(list->currentIndex().row(), rowOf("GPLTSx", "Peace"));
    EXPECT_EQ(window->state().remembered().hPlantno, 102);

    // The plant is filtered out: the first line is chosen.
    showTab(MainWindow::PgF);
    clickFilter("chkAliveG");
    clickFilter("cmdRefresh");
    EXPECT_EQ(rowOf("GPLTSx", "Peace"), -1);
    EXPECT_EQ(list->currentIndex().row(), 0);
}

TEST_F(FilterPageTest, SavedSwitchesGoToTheUsersOwnRowAndComeBackAtTheNextStart)
{
    // Another user's row comes first in the table.
    system().insert("userpref", {{"usercd", 2}, {"sthisgp", true}});
    startAs(2);
    showTab(MainWindow::PgF);
    EXPECT_TRUE(ticked("chkSThisGP"));
    clickFilter("chkSThisGP");
    clickFilter("chkAliveP");
    clickFilter("chkSThisGG");
    // Chosen after the boxes: a photo filter leaves Alive and "this garden" ticked, so the values
    // saved below are not changed by it.
    tick(widget(filterPage(), "OG2"), "Option3");
    typeText(filterPage(), "fColors", "red");
    prompter.expectNotice("Settings have been saved");
    clickFilter("cmdSaveSetts");
    EXPECT_EQ(prompter.last()->title, "Information");
    EXPECT_EQ(prompter.last()->ms, 1000);
    EXPECT_EQ(pref(2, "alivep"), "1");
    EXPECT_EQ(pref(2, "sthisgg"), "1");
    EXPECT_EQ(pref(2, "sthisgp"), "0");
    EXPECT_EQ(pref(1, "alivep"), "0") << "the first row is another user's";

    // Closes and opens the databases again, so the ticks checked next come from the table and not
    // from the session's memory.
    startAs(2);
    showTab(MainWindow::PgF);
    EXPECT_TRUE(ticked("chkAliveP"));
    EXPECT_TRUE(ticked("chkSThisGG"));
    EXPECT_FALSE(ticked("chkSThisGP"));
    EXPECT_TRUE(photoOption(1)->isChecked()) << "the photo option is not saved";
    EXPECT_TRUE(widget<QLineEdit>(filterPage(), "fColors")->text().isEmpty());
    EXPECT_EQ(widget<QComboBox>(filterPage(), "Grpsindx")->currentIndex(), -1);

    startAs(1);
    showTab(MainWindow::PgF);
    EXPECT_FALSE(ticked("chkAliveP"));
}

TEST_F(FilterPageTest, SavingOnAReadOnlyProgramFolderIsRefused)
{
    startAndOpen();
    // Must follow startAndOpen(), which opens the databases itself and would replace this
    // read-only one. Reading through it still works, so pref() can show that nothing was written.
    session.setSystem(db::Database::open(QDir(programFolder).filePath(kSystemFileName), db::Location::Program,
                                         {.create = false, .readOnly = true}));
    showTab(MainWindow::PgF);
    clickFilter("chkAliveP");
    prompter.expectMessage("This database is READ ONLY");
    clickFilter("cmdSaveSetts");
    EXPECT_EQ(pref(1, "alivep"), "0");
}

TEST_F(FilterPageTest, HelpButtonsOpenTheirHelpTexts)
{
    startAndOpen();
    QStringList codes;
    opener.standIn("ZK000S01", [&](const QVariantMap& args, Screen&) {
        codes << HelpContract::Args::fromMap(args).callcode.trimmed();
        return ChildResult{};
    });
    showTab(MainWindow::PgF);
    clickFilter("cmdHelpPics");
    clickFilter("cmdHelpColr");
    EXPECT_EQ(codes, (QStringList{"ZK604S0107", "ZK604S0106"}));
}
