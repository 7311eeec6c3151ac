#include "PlantCommandsFixture.h"
#include "frame/PickKeys.h"

#include "mainwindow/ScreenState.h"
#include "mainwindow/screens/GardensPage.h"
#include "plantdata/CurrentPlant.h"

#include <QLineEdit>
#include <QPushButton>

namespace mb::test {
namespace {

using Page = MainWindow::Page;

// Lines are chosen without a click throughout, so a changed editrecno or toolbar state afterwards
// is evidence that the command did the clicking.
class PlantAddingTest : public PlantCommandsTest {
protected:
    // The adding (or duplicating) screen adds plant `plantno` and reports it.
    void screenAdds(const char* screen, int plantno, const QString& genus, const QVariantMap& extra = {})
    {
        // The lambda runs when the command opens the screen, so the plant does not exist until
        // then. It keeps copies of the arguments because it outlives this call.
        opener.standIn(
            QString::fromLatin1(screen), [this, plantno, genus, extra](const QVariantMap&, Screen&) {
                plant(plantno, genus, "alba", extra);
                return ChildResult{0, {{"newplantno", plantno}, {"added", plantno}, {"pubvar1", true}}};
            });
    }
    // With no line selected this falls back to a default ListPick, so a test fails on a wrong
    // number instead of reading an empty optional.
    qint64 plantsLineNo() const { return window->plantsPage()->selectedLine().value_or(ListPick{}).plantno; }
    qint64 gardensLineNo() const { return window->selectedLine(MainWindow::PgG).plantno; }
    // The letter index shows the current letter in bold. A letter without a button counts as not
    // marked.
    bool marked(const QString& letter) const
    {
        QPushButton* b = window->plantsPage()->letterIndex()->buttonOf(letter);
        return b && b->styleSheet().contains("bold");
    }
    // Returns a count and not a yes or no, so that a second row for the same plant in the same
    // area shows up as 2.
    int gardensRows(int grno, int area, int plantno) const
    {
        return field("gardens", "count(*)", "grno = ? AND gnareacd = ? AND plantno = ? AND deleted = 0",
                     {grno, area, plantno})
            .toInt();
    }
};

TEST_F(PlantAddingTest, EachAddingPreferenceOpensItsScreenAndThePlantsPageGoesToTheNewPlant)
{
    MainWindow& w = startWithCommands();
    // Preference 0 opens the same screen as 3, so an unset preference has a working default.
    const struct {
        int pref;
        const char* screen;
        QVariantMap args;
        int plantno;
    } cases[] = {
        // A species added on the way takes the sizes of Rosa (102), the plant in hand.
        {1, "ZK100S01", {{"genus", "Rosa"}, {"plantno", 0}, {"sizesPlantno", 102}}, 110},
        {2, "ZK100S00", {{"mode", "A"}, {"genus", "Rosa"}, {"sizesPlantno", 102}}, 111},
        {3, "ZK100S40", {{"adding", true}, {"PLANTduping", false}}, 112},
        {0, "ZK100S40", {{"adding", true}, {"PLANTduping", false}}, 113},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pref);
        // The previous round left the page on C, so each round goes back to R and to Rosa;
        // otherwise the expected genus would be wrong from the second round on.
        listLetter("R");
        choosePlant("mypltsx", "Rosa");
        session.puAddPref = c.pref;
        screenAdds(c.screen, c.plantno, "Cornus");
        // Only the master screen leads to the specimen question. "No" ends the command there,
        // which is why exactly one screen opening is expected in every round.
        if (c.pref == 2)
            prompter.answer(Answer::No, "Do you wish to add a specimen for this plant?");
        const int before = calls();
        commands::muaddplant(w);
        ASSERT_EQ(calls(), before + 1);
        EXPECT_EQ(lastCall()->name, QString::fromLatin1(c.screen));
        QVariantMap args = c.args;
        if (c.args.contains("adding")) { // and the window's place in hand for its photos
            // A gardener or area of 0 means none in hand, and the command then leaves the argument
            // out instead of passing 0.
            if (session.flow().grno != 0)
                args.insert("grno", session.flow().grno);
            if (session.flow().gnareacd != 0)
                args.insert("gnareacd", session.flow().gnareacd);
        }
        EXPECT_EQ(lastCall()->args, args);
        EXPECT_EQ(w.state().nowshowing(), QStringLiteral("C"));
        EXPECT_TRUE(marked("C"));
        EXPECT_FALSE(marked("R"));
        EXPECT_EQ(plantsLineNo(), c.plantno);
        EXPECT_EQ(w.state().editrecno(), recnoOf(c.plantno)) << "its line is clicked";
        EXPECT_EQ(window->plantsPage()->letterIndex()->totalBox()->text().toInt(),
                  field("plants", "count(*)", "deleted = 0").toInt());
    }
    // Fails if a scripted answer was left over, that is, if a question expected above was never
    // asked.
    EXPECT_TRUE(prompter.verifyDone());
}

TEST_F(PlantAddingTest, AMasterPlantWithASpecimenOpensTheSpecimenProfileOnTheNewPlant)
{
    MainWindow& w = startWithCommands();
    listLetter("R");
    session.puAddPref = 2;
    screenAdds("ZK100S00", 110, "Cornus");
    qint64 onPlant = 0;
    // The plant in hand is noted while the specimen screen is open, since its value after the
    // command would not show what that screen started from.
    opener.standIn("ZK100S23", [this, &onPlant](const QVariantMap&, Screen&) {
        onPlant = currentPlant();
        return ChildResult{};
    });
    prompter.answer(Answer::Yes, "Adding a specimen will also add the plant to a garden area");
    commands::muaddplant(w);
    ASSERT_EQ(lastCall()->name, QStringLiteral("ZK100S23"));
    // The place comes from the gardener and area selected in the window. The -1 stands for no
    // selection and makes the comparison fail visibly.
    EXPECT_EQ(lastCall()->args, (QVariantMap{{"adding", true},
                                             {"grno", keyAt(session.gr, session.grindx).value_or(-1)},
                                             {"gnareacd", keyAt(session.area, session.areaindx).value_or(-1)},
                                             {"page", 1},
                                             {"plantno", 110}}));
    EXPECT_EQ(onPlant, 110);
    EXPECT_EQ(plantsLineNo(), 110) << "the window goes to the plant the finder reported";
    const ScriptedPrompter::Shown* q = prompter.last();
    EXPECT_EQ(q->title, QStringLiteral("Make a choice"));
    // The default is "No", so pressing Enter does not add a specimen by accident.
    EXPECT_EQ(q->defaultAnswer, Answer::No);
}

TEST_F(PlantAddingTest, TheFindButtonAddsFromTheMasterOnceAndThePreferenceStaysTheUsers)
{
    MainWindow& w = startWithCommands();
    ASSERT_EQ(w.activePage(), MainWindow::PgG);
    // cmdSelect goes to the master screen under either preference, while ADDaPlant follows the
    // preference: 3 opens ZK100S40 and 1 opens ZK100S01.
    const struct {
        const char* button;
        int pref;
        const char* screen;
    } cases[] = {
        {"cmdSelect", 1, "ZK100S00"},
        {"cmdSelect", 3, "ZK100S00"},
        {"ADDaPlant", 3, "ZK100S40"},
        {"ADDaPlant", 1, "ZK100S01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.pref));
        session.puAddPref = c.pref;
        int during = 0;
        opener.standIn(QString::fromLatin1(c.screen), [this, &during](const QVariantMap&, Screen&) {
            // Checking only after the command would miss a preference that was changed for the one
            // add and then put back.
            during = session.puAddPref; // what the options saved now would keep
            // Nothing is added, so no question follows and the window stays as it was for the next
            // round.
            return ChildResult{QDialog::Rejected, {}, false};
        });
        const int before = calls();
        click(&w, QString::fromLatin1(c.button));
        ASSERT_EQ(calls(), before + 1);
        EXPECT_EQ(lastCall()->name, QString::fromLatin1(c.screen));
        EXPECT_EQ(during, c.pref) << "the one add's method is not the user's preference";
        EXPECT_EQ(session.puAddPref, c.pref);
    }
}

TEST_F(PlantAddingTest, OnTheGardensPageANewPlantIsOfferedOnceToTheAreaShown)
{
    MainWindow& w = startWithCommands();
    ASSERT_EQ(w.activePage(), MainWindow::PgG);
    // Without this the total might be read before its first count, and the "+ 1" check below would
    // compare with a stale figure.
    settle(); // Total Plants, counted once the window answers
    session.puAddPref = 1;
    int next = 110;
    // "No" runs first with plant 110, "Yes" then with 111. Separate numbers keep the rows of one
    // round out of the other's counts.
    for (const Answer a : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(a == Answer::Yes ? "Yes" : "No");
        const int plantno = next++;
        screenAdds("ZK100S01", plantno, "Cornus");
        prompter.answer(a, "Do you wish to add this plant to this garden area?\n\nGreenhouse\n");
        const int total = widget<QLineEdit>(&w, "totPTScount")->text().toInt();
        commands::muaddplant(w);
        EXPECT_EQ(widget<QLineEdit>(&w, "totPTScount")->text().toInt(), total + 1)
            << "Total Plants counts the new plant at once";
        EXPECT_EQ(prompter.last()->title, QStringLiteral("Choose an option"));
        // The plant itself is added either way; the answer decides only whether it gets a row in
        // gardener 22's area 2.
        EXPECT_EQ(gardensRows(22, 2, plantno), a == Answer::Yes ? 1 : 0);
        EXPECT_EQ(w.activePage(), MainWindow::PgG);
        if (a == Answer::Yes) {
            EXPECT_EQ(field("gardens", "qty", "plantno = ?", {plantno}).toInt(), 1);
            EXPECT_TRUE(field("gardens", "active", "plantno = ?", {plantno}).toBool());
            EXPECT_EQ(gardensLineNo(), plantno) << "the new line is chosen";
            EXPECT_EQ(w.state().editrecno(), recnoOf(plantno)) << "and clicked";
        } else {
            // The refused plant must not appear on the area's list, not even until the next
            // refresh.
            EXPECT_EQ(rowOf("GPLTSx", "Cornus"), -1);
        }
    }
    EXPECT_TRUE(prompter.verifyDone());

    // A plant the area lists already is chosen without a question.
    screenAdds("ZK100S01", 120, "Cornus");
    place(22, 2, 120);
    commands::muaddplant(w);
    EXPECT_EQ(gardensLineNo(), 120);
    EXPECT_EQ(gardensRows(22, 2, 120), 1);
}

TEST_F(PlantAddingTest, APlantTheAreaHoldsBehindAFilterGetsNoSecondGardensRow)
{
    MainWindow& w = startWithCommands();
    session.puAddPref = 1;
    // Only shrubs listed: the new perennial is in the area but not on its list.
    w.state().setPlantType("SHR");
    // The plant and its place are both stored while the screen is open. Its group PER is hidden by
    // the SHR filter, so looking for the plant on the list alone would miss it and lead to a
    // second garden row.
    opener.standIn("ZK100S01", [this](const QVariantMap&, Screen&) {
        plant(110, "Cornus", "alba", {{"group", "PER"}});
        place(22, 2, 110);
        return ChildResult{0, {{"added", 110}, {"pubvar1", true}}};
    });
    commands::muaddplant(w);
    EXPECT_EQ(gardensRows(22, 2, 110), 1);
    ASSERT_NE(prompter.last(), nullptr);
    // A notice takes no answer, so the user is told and not asked.
    EXPECT_EQ(prompter.last()->kind, ScriptedPrompter::Kind::Notice);
    EXPECT_EQ(prompter.last()->text, QStringLiteral("This plant is already located in this garden area"));
}

TEST_F(PlantAddingTest, ADivisionHeadingOrAGardenerWithoutAreasAsksNothing)
{
    area(22, 3, "Under glass", 3);
    // The flag turns area 3 into a heading that divides the list, not a place that can hold
    // plants.
    data().exec("UPDATE gnareas SET sectioner = 1 WHERE grno = 22 AND gnareacd = 3");
    gardener(23, "Cy", "Bare", false);
    MainWindow& w = startWithCommands();
    session.puAddPref = 1;
    const struct {
        const char* what;
        int grno;
        int area; // 0: the gardener's first row
    } cases[] = {{"a division heading", 22, 3}, {"no area", 23, 0}};
    int next = 110;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // mb::rowOf is written in full because the fixture's own rowOf, which searches a list by
        // its text, would hide it. Setting the index does not run the page's handler, so requery()
        // and gardenerChanged() follow as they would after a user's choice.
        session.grindx = mb::rowOf(session.gr, c.grno);
        w.gardensPage()->requery();
        w.gardensPage()->gardenerChanged();
        if (c.area) {
            // The area is looked up after the gardener's change has run, since row numbers belong
            // to the list as it stands then.
            session.areaindx = mb::rowOf(session.area, c.area);
            w.gardensPage()->requery();
            w.gardensPage()->areaChanged();
        }
        const int plantno = next++;
        screenAdds("ZK100S01", plantno, "Cornus");
        // This counts notices as well as questions, so an equal count afterwards means the user
        // saw nothing at all.
        const int before = shown();
        commands::muaddplant(w);
        EXPECT_EQ(shown(), before) << "no question";
        EXPECT_EQ(field("gardens", "count(*)", "plantno = ?", {plantno}).toInt(), 0);
    }
}

TEST_F(PlantAddingTest, AddingStartsFromTheGenusOfTheLineThatCounts)
{
    MainWindow& w = startWithStandInSprees();
    session.puAddPref = 1;
    auto startGenus = [&] {
        commands::muaddplant(w);
        return lastCall()->args.value("genus").toString();
    };
    // The Gardens page was shown last: its line counts on the Sprees page too.
    choosePlant("GPLTSx", "Rosa");
    w.showPage(MainWindow::PGSpre);
    // The two lines differ on purpose: Rosa (102) on the Gardens page and Acer (101) on the Sprees
    // page, so the genus passed tells which of them was used.
    spreeLine = ListPick{101, 0};
    EXPECT_EQ(startGenus(), QStringLiteral("Rosa"));
    // After the Plants page, the Sprees line.
    w.showPage(MainWindow::PgP);
    w.showPage(MainWindow::PGSpre);
    EXPECT_EQ(startGenus(), QStringLiteral("Acer"));
    // No line anywhere: the plant last made current, or no genus once it is gone.
    spreeLine.reset();
    plantdata::makePlantCurrent(session, 102);
    EXPECT_EQ(startGenus(), QStringLiteral("Rosa"));
    // The row is only marked deleted, and making it current must then leave no plant in hand:
    // number 0 and an empty genus.
    data().markDeleted("plants", recnoOf(102));
    plantdata::makePlantCurrent(session, 102);
    EXPECT_EQ(startGenus(), QString());
    EXPECT_EQ(currentPlant(), 0);
}

TEST_F(PlantAddingTest, NothingAddedOnTheGardensPageClicksTheLineTheUserWasOn)
{
    MainWindow& w = startWithCommands();
    session.puAddPref = 3;
    choosePlant("GPLTSx", "Rosa");
    // Makes sure the line was chosen but not clicked, as otherwise the same check after the
    // command would prove nothing.
    ASSERT_NE(w.state().editrecno(), recnoOf(102));
    commands::muaddplant(w);
    EXPECT_EQ(lastCall()->name, QStringLiteral("ZK100S40"));
    EXPECT_EQ(gardensLineNo(), 102);
    EXPECT_EQ(w.state().editrecno(), recnoOf(102)) << "the line is clicked again";
}

TEST_F(PlantAddingTest, ThePlantTheOneLineEditorAddsIsTheWindowsPlantWhereNoLineOfItIsClicked)
{
    MainWindow& w = startWithCommands();
    ASSERT_EQ(w.activePage(), MainWindow::PgG);
    session.puAddPref = 3;
    choosePlant("GPLTSx", "Rosa");
    screenAdds("ZK100S40", 110, "Cornus");
    // "No" keeps the plant off the area's list, so no line click can make it current. The 110
    // found below has to be set by the command itself.
    prompter.answer(Answer::No, "Do you wish to add this plant to this garden area?\n\nGreenhouse\n");
    commands::muaddplant(w);
    EXPECT_EQ(rowOf("GPLTSx", "Cornus"), -1) << "no line of it";
    EXPECT_EQ(currentPlant(), 110);
    EXPECT_EQ(session.plant("genus").toString().trimmed(), "Cornus");
}

TEST_F(PlantAddingTest, AReadOnlyDatabaseRefusesAddingAndDuplicatingBeforeAnyScreen)
{
    MainWindow& w = startWithCommands();
    choosePlant("GPLTSx", "Rosa");
    // Set after the line is chosen, so the refusals come from the read-only flag and not from a
    // missing plant.
    session.VQreadonly = true;
    commands::muaddplant(w);
    EXPECT_EQ(prompter.last()->text,
              QStringLiteral("Use the \"COPY this plant\" button to ADD this plant to YOUR database"));
    commands::muduplicate(w);
    EXPECT_EQ(prompter.last()->kind, ScriptedPrompter::Kind::Notice);
    EXPECT_EQ(prompter.last()->text, QStringLiteral("Not permitted. This database is read only"));
    // Covers both commands, since the calls are never cleared in between.
    EXPECT_TRUE(opener.calls().isEmpty());
}

TEST_F(PlantAddingTest, ADuplicateFromTheGardensPageAsksBeforeSwitchingToThePlantsPage)
{
    MainWindow& w = startWithCommands();
    // The toolbars are switched on, so an empty timercode after "No" is a real result and not just
    // the effect of the setting.
    session.puShowS6970 = true;
    for (const Answer a : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(a == Answer::Yes ? "Yes" : "No");
        // The plant of the first round stays in the database, so the second one needs its own
        // number.
        const int plantno = a == Answer::Yes ? 111 : 110;
        w.showPage(MainWindow::PgG);
        choosePlant("GPLTSx", "Rosa");
        screenAdds("ZK100S01", plantno, "Rosa", {{"cultivar", "Peace Copy"}});
        prompter.answer(a, "A new plant has been added\n\nDo you wish to switch to PLANTS mode");
        w.holdToolbars();
        commands::muduplicate(w);
        // A duplicate passes the source's number as plantno, where a plain add with the same
        // screen passes 0. sizesPlantno is the same plant in both.
        EXPECT_EQ(lastCall()->args,
                  (QVariantMap{{"genus", "Rosa"}, {"plantno", 102}, {"sizesPlantno", 102}}));
        EXPECT_EQ(prompter.last()->title, QStringLiteral("Decision required"));
        if (a == Answer::No) {
            EXPECT_EQ(w.activePage(), MainWindow::PgG);
            EXPECT_TRUE(w.timercode().isEmpty());
            continue;
        }
        EXPECT_EQ(w.activePage(), MainWindow::PgP);
        EXPECT_EQ(w.state().nowshowing(), QStringLiteral("R"));
        EXPECT_TRUE(marked("R"));
        EXPECT_EQ(plantsLineNo(), plantno);
        // Two signs of a click on the new line: its record is in the toolbar's state and the
        // toolbar is waiting on the timer.
        EXPECT_EQ(w.state().wf604().wfPLTrecno, recnoOf(plantno));
        EXPECT_EQ(w.timercode(), QStringLiteral("DoZK100S70"));
    }
    EXPECT_TRUE(prompter.verifyDone());
}

TEST_F(PlantAddingTest, ADuplicateOnThePlantsPageGoesStraightToTheNewPlant)
{
    MainWindow& w = startWithCommands();
    listLetter("A");
    choosePlant("mypltsx", "Acer");
    // No answer is scripted, because on the Plants page there is no page to switch to and so
    // nothing to ask.
    screenAdds("ZK100S01", 110, "Acer");
    commands::muduplicate(w);
    EXPECT_EQ(lastCall()->args, (QVariantMap{{"genus", "Acer"}, {"plantno", 101}, {"sizesPlantno", 101}}));
    EXPECT_EQ(plantsLineNo(), 110);
    EXPECT_EQ(w.state().editrecno(), recnoOf(110));
}

TEST_F(PlantAddingTest, CancellingADuplicateClicksTheLineItStartedFromAgain)
{
    MainWindow& w = startWithStandInSprees();
    session.puShowS6970 = true;
    const struct {
        Page page;
        const char* list; // null: the Sprees list
    } cases[] = {{MainWindow::PgP, "mypltsx"},
                 {MainWindow::PgG, "GPLTSx"},
                 {MainWindow::PgO, "GPLTSx"},
                 {MainWindow::PGSpre, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.page));
        chooseRosaOn(c.page, c.list);
        // Emptied in each round, as a record left by the previous page, also Rosa's, would let the
        // check pass without a click.
        w.state().setToolbarChannel(Wf604{});
        w.holdToolbars();
        const int clicks = spreeClicks;
        commands::muduplicate(w);
        EXPECT_EQ(lastCall()->args.value("plantno").toInt(), 102);
        if (!c.list) {
            EXPECT_EQ(spreeClicks, clicks + 1);
            continue;
        }
        EXPECT_EQ(w.state().wf604().wfPLTrecno, recnoOf(102)) << "the click arms the plant toolbar";
        EXPECT_EQ(w.timercode(), QStringLiteral("DoZK100S70"));
    }
}

TEST_F(PlantAddingTest, TheWindowHoldsThePlantItsAddingScreenOpensOnThenThePlantItSaved)
{
    MainWindow& w = startWithCommands();
    session.puAddPref = 1;
    // In the second case the screen saves 110 but hands back 101 as the plant to go to; the window
    // must then hold 110, so "saved" outranks "added". An add has 0 in hand while its screen is
    // open, a duplicate has its source, 102.
    const struct {
        const char* what;
        void (*command)(MainWindow&);
        QVariantMap handed; // what the adding screen hands back
        qint64 whileOpen;   // the plant number in hand while it is open
        qint64 after;
    } cases[] = {
        {"an add cancelled", commands::muaddplant, {}, 0, 0},
        {"an add, then a listed plant picked",
         commands::muaddplant,
         {{"added", 101}, {"pubvar1", true}, {"saved", 110}},
         0,
         110},
        {"a duplicate", commands::muduplicate, {{"added", 111}, {"pubvar1", true}, {"saved", 111}}, 102, 111},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        listLetter("R");
        choosePlant("mypltsx", "Rosa");
        w.showPage(MainWindow::PgG);
        choosePlant("GPLTSx", "Rosa");
        // A page with no list to go to, so that nothing clicks a line afterwards.
        w.showPage(MainWindow::PgO);
        // Comes last, since choosing lines and changing pages may alter the plant in hand.
        plantdata::makePlantCurrent(session, 102);
        // Starts at -1 because 0 is an expected value, so a screen that never opened cannot pass.
        qint64 whileOpen = -1;
        opener.standIn("ZK100S01", [&](const QVariantMap&, Screen&) {
            whileOpen = currentPlant();
            // The cancelled case hands back nothing and so stores no plant.
            if (c.handed.contains("saved"))
                plant(c.handed.value("saved").toInt(), "Cornus", "alba");
            return ChildResult{0, c.handed};
        });
        if (c.command == commands::muduplicate)
            prompter.answer(Answer::No, "A new plant has been added\n\nDo you wish to switch to PLANTS mode");
        c.command(w);
        ASSERT_EQ(lastCall()->name, QStringLiteral("ZK100S01"));
        EXPECT_EQ(whileOpen, c.whileOpen);
        EXPECT_EQ(currentPlant(), c.after);
        // The saved plant is a Cornus, but the number alone is taken over: the genus in hand stays
        // the one from the opening.
        EXPECT_EQ(session.plant("genus").toString(), QStringLiteral("Rosa")) << "the genus it opened on";
    }
    EXPECT_TRUE(prompter.verifyDone());
}

TEST_F(PlantAddingTest, ADuplicateWithoutAUsableLineStops)
{
    MainWindow& w = startWithStandInSprees();
    // The Plants page stops in silence, with no line or with a heading; the other pages give a
    // two-second notice. A heading is a selected line whose number is session.initno and not that
    // of a plant.
    const struct {
        Page page;
        bool heading;
        QString notice; // empty: silent
    } cases[] = {
        {MainWindow::PgP, false, {}},
        {MainWindow::PgP, true, {}},
        {MainWindow::PgG, false, "Select a plant and try again"},
        {MainWindow::PgF, true, "Select a plant and try again"},
        {MainWindow::PGSpre, false, "Select a plant and try again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.page));
        w.showPage(c.page);
        const std::optional<ListPick> line =
            c.heading ? std::optional<ListPick>(ListPick{session.initno, 0}) : std::nullopt;
        // Each list gets the same line, so the outcome depends on the page and not on which list
        // the command happens to read.
        chooseEverywhere(line);
        const int messages = shown();
        commands::muduplicate(w);
        if (c.notice.isEmpty()) {
            EXPECT_EQ(shown(), messages);
        } else {
            ASSERT_EQ(shown(), messages + 1);
            EXPECT_EQ(prompter.last()->text, c.notice);
            EXPECT_EQ(prompter.last()->ms, 2000);
        }
    }
    // A plant that has gone: the one-second notice.
    w.showPage(MainWindow::PGSpre);
    // 999 belongs to no plant, so the line looks usable and the command gets as far as searching
    // for the record before it gives up.
    spreeLine = ListPick{999, 0};
    commands::muduplicate(w);
    EXPECT_EQ(prompter.last()->text, QStringLiteral("ERROR:- Original record not found"));
    EXPECT_EQ(prompter.last()->ms, 1000);
    // Checked once at the end for all cases: none of them may reach the adding screen.
    EXPECT_TRUE(opener.calls().isEmpty());
}

} // namespace
} // namespace mb::test
