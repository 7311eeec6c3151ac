/*
 * Drives the Options page of the main window through its tick boxes, option groups and buttons and
 * checks what follows in four places: the widgets, the session, the window's list options and the
 * userpref table. Changes act at different moments, which the tests keep apart: the session and
 * list options change with the click, the plant list only after cmdRefresh, and the stored row
 * after cmdSaveSets. The fixture finds widgets by object name. Tests bring the page to the front
 * before they click on it.
 */
#include "frame/screens/HelpContract.h"
#include "mainwindow/screens/MainWindowFixture.h"
#include "mainwindow/screens/OptionsPage.h"

#include <QCheckBox>
#include <QKeySequence>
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
    if (auto* b = widget<QAbstractButton>(root, name))
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
}

// Adds helpers that look up widgets by name below the Options page. The queries treat a button
// that does not exist as unticked, not shown or not chosen.
struct OptionsPageTest : MainWindowTest {
    QWidget* page(MainWindow::Page p) const { return window->pageFrame()->widget(p); }
    QWidget* options() const { return page(MainWindow::PgO); }
    // Picks the kind of click by name: "chk..." boxes and SHOWequal are hit on the indicator, the
    // rest, such as cmdRefresh, as ordinary buttons. A tick box named in another way has to be
    // added to this condition.
    void clickOption(const QString& name)
    {
        if (name.startsWith("chk") || name == "SHOWequal")
            tick(options(), name);
        else
            click(options(), name);
    }
    void chooseOption(const QString& group, int n)
    {
        // Names like Option1 and Option2 recur in several groups, so the group is found first and
        // the button inside it; n counts from 1.
        tick(widget(options(), group), QStringLiteral("Option%1").arg(n));
    }
    QAbstractButton* button(const QString& name) const { return widget<QAbstractButton>(options(), name); }
    bool ticked(const QString& name) const { return button(name) && button(name)->isChecked(); }
    // isVisibleTo asks whether the button would show if the window did, so the window's own
    // visibility does not matter. Pages behind the front one are hidden, however, so the Options
    // page must be in front when this is called.
    bool shown(const QString& name) const { return button(name) && button(name)->isVisibleTo(window.get()); }
    bool chosen(const QString& group, int n) const
    {
        auto* b = widget<QAbstractButton>(widget(options(), group), QStringLiteral("Option%1").arg(n));
        return b && b->isChecked();
    }
    // The column name is put into the SQL text because a placeholder can stand only for a value;
    // the user number is bound. Switches come back as "1" or "0".
    QString pref(int user, const QString& field) const
    {
        return system()
            .scalar(QStringLiteral("SELECT %1 FROM userpref WHERE usercd = ?").arg(field), {user})
            .toString();
    }
    // Takes the row number from the view and the text from the window's state, so both must hold
    // the same lines in the same order. No match gives an empty string, in which contains() is
    // false for any word; a test should first assert that the line exists.
    QString gardenLine(const QString& containing)
    {
        const int row = rowOf("GPLTSx", containing);
        return row < 0 ? QString() : window->state().gPLTS().lines.at(row).text;
    }
};

} // namespace

TEST_F(OptionsPageTest, SavedOptionsGoToTheUsersOwnRowAndComeBackAtTheNextStart)
{
    // The first row of the table belongs to user 1, every switch off.
    userpref({{"og2setting", 1}, {"dttakentxt", "Date taken:-"}});
    // The row starts with values other than those chosen below, such as addpref 1 against 3, so
    // that a save that leaves a field out shows up.
    system().insert("userpref", {{"usercd", 2}, {"fullname", true}, {"shows6970", true}, {"addpref", 1}});
    startAs(2);
    showTab(MainWindow::PgO);
    ASSERT_TRUE(chosen("FullorShort", 1));
    ASSERT_TRUE(ticked("chkShowPopUp"));
    clickOption("chkCOLOR");
    chooseOption("FullorShort", 2);
    clickOption("chkTotSell");
    clickOption("chkShowPopUp");
    chooseOption("OGaddopts", 3);
    chooseOption("OGshrink", 1);
    prompter.expectMessage("Your settings have been saved");
    clickOption("cmdSaveSets");
    EXPECT_EQ(prompter.last()->title, "Confirmation");
    EXPECT_EQ(prompter.last()->icon, Icon::Question);
    EXPECT_TRUE(
        prompter.last()->text.endsWith("\n\nThese settings will be restored next time you start Marrowby"));

    // User 1's row comes first in the table and was all off, so its zeros prove that the save
    // picked the row by user and did not write to the first one or to all. Option groups are
    // stored by number (addpref 3), while fullname is a switch: Option1 is 1 and Option2 is 0.
    const struct {
        const char* field;
        const char* user2;
        const char* user1;
    } saved[] = {
        {"allowcolor", "1", "0"}, {"fullname", "0", "0"}, {"calcsell", "1", "0"},
        {"shows6970", "0", "0"},  {"addpref", "3", "0"},  {"shrinkdock", "1", "0"},
    };
    for (const auto& f : saved) {
        EXPECT_EQ(pref(2, f.field), f.user2) << f.field;
        EXPECT_EQ(pref(1, f.field), f.user1) << f.field << " of another user";
    }

    // A second start builds the page from the stored row, so what follows tests loading, not
    // widgets left over from before.
    startAs(2);
    showTab(MainWindow::PgO);
    EXPECT_TRUE(ticked("chkCOLOR"));
    EXPECT_TRUE(window->state().listOptions().prefs.allowColor);
    EXPECT_TRUE(chosen("FullorShort", 2));
    // Dependent boxes follow the loaded values as well: short names hide SHOWequal, and with
    // chkShowPopUp off chkClickTwice is hidden.
    EXPECT_FALSE(shown("SHOWequal"));
    EXPECT_TRUE(ticked("chkTotSell"));
    EXPECT_FALSE(ticked("chkTotCost"));
    EXPECT_TRUE(ticked("chkShowMenu"));
    EXPECT_FALSE(ticked("chkShowPopUp"));
    EXPECT_FALSE(shown("chkClickTwice"));
    EXPECT_TRUE(chosen("OGaddopts", 3));
    EXPECT_EQ(session.puAddPref, 3);
    EXPECT_TRUE(chosen("OGshrink", 1));

    startAs(1);
    showTab(MainWindow::PgO);
    EXPECT_FALSE(ticked("chkCOLOR"));
}

TEST_F(OptionsPageTest, ADisplayOptionShowsAtTheNextFillWithTheSelectedPlantKept)
{
    startAndOpen();
    ASSERT_FALSE(gardenLine("Bloodgood").isEmpty());
    EXPECT_FALSE(gardenLine("Bloodgood").contains("Red"));
    clickPlant("GPLTSx", "Peace");
    showTab(MainWindow::PgO);
    clickOption("chkCOLOR");
    EXPECT_FALSE(gardenLine("Bloodgood").contains("Red")) << "nothing is refilled before Refresh";
    clickOption("cmdRefresh");
    EXPECT_EQ(window->pageFrame()->currentIndex(), MainWindow::PgG);
    EXPECT_TRUE(gardenLine("Bloodgood").contains("Red")) << gardenLine("Bloodgood").toStdString();
    // The row is looked up again after the refill, so the check is that the same plant stays
    // selected, wherever its line now stands.
    EXPECT_EQ(widget<QAbstractItemView>(window.get(), "GPLTSx")->currentIndex().row(),
              rowOf("GPLTSx", "Peace"));
}

TEST_F(OptionsPageTest, DoOptionsAreAPairAndPriceTotalsExcludeEachOther)
{
    startAndOpen();
    showTab(MainWindow::PgO);
    // The table below starts from the toolbar choice being on, whatever the stored preference was.
    if (!ticked("chkShowPopUp"))
        clickOption("chkShowPopUp");
    const struct {
        const char* box;
        bool toolbar;
    } pair[] = {
        {"chkShowPopUp", false}, {"chkShowMenu", true}, {"chkShowMenu", false}, {"chkShowPopUp", true}};
    // Exactly one of the two is ticked at any time, so unticking one ticks the other. Trace: the
    // toolbar box goes off and the menu box on; clicking the menu box turns it off and the toolbar
    // on; a second click on it reverses that; clicking the toolbar box brings it back. The toolbar
    // is on at the end, which chkClickTwice needs in order to be shown.
    for (const auto& c : pair) {
        clickOption(c.box);
        EXPECT_EQ(ticked("chkShowPopUp"), c.toolbar) << c.box;
        EXPECT_EQ(ticked("chkShowMenu"), !c.toolbar) << c.box;
        EXPECT_EQ(shown("chkClickTwice"), c.toolbar) << c.box;
        EXPECT_EQ(session.puShowS6970, c.toolbar) << c.box;
    }
    clickOption("chkClickTwice");
    EXPECT_TRUE(session.puClickTwice);

    const struct {
        const char* box;
        bool cost;
        bool sell;
    } prices[] = {{"chkTotCost", true, false}, {"chkTotSell", false, true}, {"chkTotSell", false, false}};
    // Unlike the pair above, both may be off: the second click on chkTotSell clears it and does
    // not tick chkTotCost.
    for (const auto& c : prices) {
        clickOption(c.box);
        EXPECT_EQ(ticked("chkTotCost"), c.cost) << c.box;
        EXPECT_EQ(ticked("chkTotSell"), c.sell) << c.box;
        EXPECT_EQ(window->state().listOptions().prefs.totalCost, c.cost);
        EXPECT_EQ(window->state().listOptions().prefs.totalSell, c.sell);
    }
}

TEST_F(OptionsPageTest, ShortNamesHideTheEqualsSignWhichSetsTheTradeNameMarks)
{
    startAndOpen();
    showTab(MainWindow::PgO);
    chooseOption("FullorShort", 1);
    // Clears the box first so that the plain mark, a space and a quote, is the starting point and
    // the next click surely switches it on.
    if (ticked("SHOWequal"))
        clickOption("SHOWequal");
    EXPECT_EQ(session.tradebit1, " '");
    clickOption("SHOWequal");
    EXPECT_TRUE(session.ShowEQUAL);
    EXPECT_EQ(session.tradebit1, " (='");
    EXPECT_EQ(session.tradebit2, "')");
    chooseOption("FullorShort", 2);
    EXPECT_FALSE(session.pufullname);
    EXPECT_FALSE(shown("SHOWequal"));
    chooseOption("FullorShort", 1);
    EXPECT_TRUE(session.pufullname);
    EXPECT_TRUE(shown("SHOWequal"));
    // Hiding the box does not clear it: the tick set before the change to short names is there
    // again when full names return.
    EXPECT_TRUE(ticked("SHOWequal"));
}

TEST_F(OptionsPageTest, AMarkBoxTurnsTheSessionSwitchOnUntilTheWindowCloses)
{
    system().exec("UPDATE userpref SET allowdiv = 0");
    // start() and open() are called apart here because the session switch has to be false before
    // the window is built.
    ASSERT_TRUE(start().ok);
    session.ShowDIV = false;
    open();
    showTab(MainWindow::PgO);
    EXPECT_FALSE(ticked("chkDIVS"));
    clickOption("chkDIVS");
    EXPECT_TRUE(session.ShowDIV);
    EXPECT_TRUE(window->state().listOptions().prefs.allowDiv);
    clickOption("chkDIVS");
    EXPECT_TRUE(session.ShowDIV) << "unticking hides divisions in this window only";
    EXPECT_FALSE(window->state().listOptions().prefs.allowDiv);
    // Ticked again so that the switch is on in both the session and the window at the moment of
    // closing; the close then has something to undo.
    clickOption("chkDIVS");
    window->close();
    processEvents();
    EXPECT_FALSE(session.ShowDIV);
}

TEST_F(OptionsPageTest, ShowSpecimensIsOneChoiceOnThreePages)
{
    startAndOpen();
    showTab(MainWindow::PgO);
    const bool toolbar = ticked("chkShowPopUp");
    const bool was = ticked("chkShowSpec");
    // Going to the opposite value and back tests both directions from either starting state and
    // leaves the choice as it was found.
    for (bool on : {!was, was}) {
        clickOption("chkShowSpec");
        EXPECT_EQ(session.puShowSpmns, on);
        for (MainWindow::Page p : {MainWindow::PgP, MainWindow::PgG})
            EXPECT_EQ(widget<QCheckBox>(page(p), "chkSpecimens")->isChecked(), on);
        EXPECT_EQ(ticked("chkShowPopUp"), toolbar) << "the toolbar choice is another option";
        EXPECT_EQ(ticked("chkShowMenu"), !toolbar);
    }
}

TEST_F(OptionsPageTest, SavingOnAReadOnlyProgramFolderIsRefused)
{
    startAndOpen();
    // The same file is opened again as read-only and given to the session once the window is up.
    // pref() reads through the fixture's system(), which is how the last line can see that the
    // stored value is still 0.
    session.setSystem(db::Database::open(QDir(programFolder).filePath(kSystemFileName), db::Location::Program,
                                         {.create = false, .readOnly = true}));
    showTab(MainWindow::PgO);
    clickOption("chkCOLOR");
    prompter.expectMessage("This database is READ ONLY");
    clickOption("cmdSaveSets");
    EXPECT_EQ(pref(1, "allowcolor"), "0");
}

TEST_F(OptionsPageTest, HelpButtonsOpenTheirHelpTexts)
{
    startAndOpen();
    QStringList codes;
    opener.standIn("ZK000S01", [&](const QVariantMap& args, Screen&) {
        codes << HelpContract::Args::fromMap(args).callcode.trimmed();
        return ChildResult{};
    });
    showTab(MainWindow::PgO);
    for (const char* b :
         {"cmdHelpMeths", "cmdHelpSMNS", "cmdHelpForS", "cmdHelpDoOpts", "cmdCosts", "cmdShrink"})
        clickOption(b);
    // The codes do not simply count up with the buttons: the fifth asks for ZK604S0108, not 0105.
    EXPECT_EQ(codes, (QStringList{"ZK604S0101", "ZK604S0102", "ZK604S0103", "ZK604S0104", "ZK604S0108",
                                  "ZK604S0109"}));
}

TEST_F(OptionsPageTest, CaptionsShowTheirAmpersandsAndMarkNoAccessKey)
{
    startAndOpen();
    // What a button shows: "&&" is one ampersand, a single one marks the access key.
    auto shownText = [](QString t) {
        // Real ampersands are parked as \x01 while the access-key marks are removed, then put
        // back. "Search && Add" becomes "Search & Add"; removing every & straight away would lose
        // it.
        t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        t.remove(QLatin1Char('&'));
        return t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    };
    auto* master = widget<QAbstractButton>(widget(options(), "OGaddopts"), "Option2");
    ASSERT_TRUE(master);
    EXPECT_EQ(shownText(master->text()), QStringLiteral("Search & Add from Master"));
    for (QAbstractButton* b : options()->findChildren<QAbstractButton*>()) {
        SCOPED_TRACE(b->objectName().toStdString());
        // mnemonic() is empty when the text has no single & before a character, so a caption with
        // an unescaped ampersand fails here, and the trace names the button.
        EXPECT_TRUE(QKeySequence::mnemonic(b->text()).isEmpty());
    }
}
