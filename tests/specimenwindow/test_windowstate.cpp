/*
 * Drives WindowState the way a window does: start it, choose areas, lines and views, save on
 * closing, then look at the lines, the chosen line, the messages and the stored rows. The windows
 * share one session, which holds the bound flow and the read-only flag, and one prompter. What
 * saveOnClose writes is what the next window's start reads, so several tests build two windows one
 * after the other. The last test puts the reading of a view on a hand-driven clock, to stop
 * between its parts.
 */
#include "specimenwindow/SpecimenWindowState.h"

#include "events/EventsFixture.h"
#include "plantdata/OpenDatabase.h"
#include "specimenwindow/TypeAhead.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::specimenwindow;
using mb::test::EventsFixture;

namespace {

// Two gardeners; Ann's areas are a heading, the Rose Border, a Holding Bed and
// the Greenhouse; each area holds one plant with a watered specimen.
struct State : ::testing::Test, EventsFixture {
    State()
    {
        prompter.setMessagesAllowed(true);
        add("cultures", {{"culturecd", "W"}, {"culturede", "Water"}, {"culturedea", "Watered"}});
        add("cultures", {{"culturecd", "F"}, {"culturede", "Feed"}, {"culturedea", "Fed"}});
        gardener(20, "Ann");
        gardener(21, "Bob");
        area(20, 1, "-- Front --", 1, true);
        area(20, 2, "Rose Border", 2);
        area(20, 3, "Holding Bed 1", 3);
        area(20, 4, "Greenhouse", 4);
        area(21, 1, "Back", 1);
        add("gendata", {{"genuscd", 10}, {"genus", "Acer"}});
        add("gendata", {{"genuscd", 11}, {"genus", "Buxus"}});
        add("gendata", {{"genuscd", 12}, {"genus", "Rosa"}});
        rose(5, 2, "R1");
        rose(6, 3, "H1");
        rose(7, 4, "G1");
        // The tables are filled before open(). A test that later changes gardeners or areas by SQL
        // calls Q6openfiles before it builds the next window.
        db().exec("UPDATE gardener SET maingr = 1 WHERE grno = 20");
        open();
    }
    // For example, rose(5, 2, "R1") makes plant 5, listed as Rosa r5, in Ann's area 2, with
    // specimen 1 under the reference R1 and one watering. The specimen number is 1 for each rose,
    // so it takes the plant number or the reference to tell them apart.
    void rose(qint64 plantno, qint64 area, const QString& ref)
    {
        plant(plantno, "Rosa", QString("r%1").arg(plantno), "", {{"genuscd", 12}});
        place(20, area, plantno, 1);
        specimen(plantno, 1, ref, {{"grno", 20}, {"gnareacd", area}});
        event(plantno, 1, QDate(2024, 3, 1), "W");
    }
    QStringList texts(const WindowState& w) const { return texts(w.lines()); }
    static QStringList texts(const QVector<SpecimenLine>& lines)
    {
        QStringList out;
        for (const SpecimenLine& l : lines)
            out << l.text;
        return out;
    }
};

} // namespace

TEST_F(State, TwoWindowsEachBindTheirOwnFlowAndLeaveInAnyOrder)
{
    // Held by reference because the test compares addresses: flow() gives whichever flow is bound
    // at the moment, and this is the one bound before a window exists.
    FlowState& own = s.flow();
    const QVariant ownPlant = s.plant("plantno");
    auto first = std::make_unique<WindowState>(s, prompter);
    auto second = std::make_unique<WindowState>(s, prompter);
    EXPECT_EQ(&s.flow(), &second->flow());
    ASSERT_TRUE(second->start());
    second->chooseArea(3); // the Holding Bed: plant 6
    second->clickLine(0);
    // Guards the checks below: if the session already had plant 6 in hand, they could not tell the
    // two windows' flows apart.
    ASSERT_NE(ownPlant.toLongLong(), 6);
    EXPECT_EQ(second->flow().plantFields.value("plantno").toLongLong(), 6)
        << "the line clicked puts its plant in this window's hand";
    EXPECT_EQ(first->flow().plantFields.value("plantno"), ownPlant);
    EXPECT_EQ(own.plantFields.value("plantno"), ownPlant);
    // The older window goes first, so second cannot simply put back the flow it found when it was
    // built: that was first's, and it is gone by then. The session's own flow has to come back
    // instead.
    first.reset();
    EXPECT_EQ(&s.flow(), &second->flow()) << "the other window going leaves this one's in hand";
    second.reset();
    EXPECT_EQ(&s.flow(), &own);
    EXPECT_EQ(s.plant("plantno"), ownPlant);
}

TEST_F(State, FirstStartListsTheFirstAreaAndTheNextRestoresTheView)
{
    {
        WindowState w(s, prompter);
        // start() gives true here, where the settings record is new, and false further down, where
        // the saved view is restored.
        EXPECT_TRUE(w.start());
        EXPECT_EQ(prompter.messageTexts(), QStringList{"Creating a new settings record"});
        EXPECT_EQ(w.view(), View::SPxGA);
        EXPECT_EQ(w.grno(), 20);
        EXPECT_EQ(w.gnareacd(), 2) << "the first area that is not a heading";
        EXPECT_EQ(w.lines().size(), 2);
        EXPECT_EQ(w.lines()[0].text, "Rosa r5 ");
        EXPECT_EQ(w.eventCodes().size(), 12) << "the ten reserved codes and the two of the user";
        EXPECT_EQ(w.divisionHeading(), "-- Front --");
        w.chooseArea(4);
        w.showView(View::SPxGRDN);
        w.setThisYear(true);
        w.setShowMode(ShowMode::NextTask);
        w.setEventRow(11);
        // The window below shares nothing with this one but the session and the database, so the
        // values it shows must come from what is saved here.
        EXPECT_TRUE(w.saveOnClose());
    }
    prompter.clearShown();
    WindowState w(s, prompter);
    EXPECT_FALSE(w.start());
    EXPECT_TRUE(prompter.messageTexts().isEmpty());
    EXPECT_EQ(w.gnareacd(), 4);
    EXPECT_EQ(w.view(), View::SPxGRDN);
    EXPECT_EQ(w.eventRow(), 11);
    EXPECT_TRUE(w.options().thisYear);
    EXPECT_EQ(w.options().mode, ShowMode::NextTask);
}

// A saved view comes back built once from the saved area (not first from the
// gardener's first area), with the lines and view the same steps give by hand.
TEST_F(State, ASavedViewIsBuiltOnceFromItsArea)
{
    const struct {
        View view;
        int builds; // the lines the start makes
    } cases[] = {
        {View::SPxGA, 1},
        {View::PLxGA, 1},
        {View::SPxGRDN, 1},
        {View::SPxSp, 2}, // a plant's view takes its plant from the area's first line
    };
    // Each case saves over the one before, so from the second case on the first window itself
    // starts from a saved view. Choosing area 4 and the view by hand gives a list to compare with
    // that does not depend on it.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.view));
        QStringList byHand;
        {
            WindowState w(s, prompter);
            w.start();
            w.chooseArea(4);
            ASSERT_TRUE(w.showView(c.view));
            byHand = texts(w);
            w.saveOnClose();
        }
        WindowState w(s, prompter);
        int built = 0;
        // Connected before start(), or the lines made during the start would not be counted.
        QObject::connect(&w, &WindowState::linesChanged, [&built] { ++built; });
        w.start();
        EXPECT_EQ(w.gnareacd(), 4);
        EXPECT_EQ(w.view(), c.view);
        EXPECT_EQ(texts(w), byHand);
        EXPECT_EQ(built, c.builds);
    }
}

TEST_F(State, AGardenerOrAreaGoneFallsBackButKeepsTheOptions)
{
    {
        WindowState w(s, prompter);
        w.start();
        w.chooseArea(4);
        w.showView(View::SPxGRDN);
        w.setCommon(true);
        w.saveOnClose();
    }
    db().exec("UPDATE gnareas SET deleted = 1 WHERE grno = 20 AND gnareacd = 4");
    // The area was marked deleted directly in the table, so the files are opened again before a
    // window looks for the saved area 4.
    plantdata::Q6openfiles(s);
    {
        WindowState w(s, prompter);
        w.start();
        EXPECT_EQ(w.grno(), 20);
        // Ann is still there, so only the area falls back, to her first one that is not a heading.
        EXPECT_EQ(w.gnareacd(), 2);
        EXPECT_EQ(w.view(), View::SPxGA) << "the start view";
        EXPECT_TRUE(w.options().common);
    }
    db().exec("UPDATE gardener SET deleted = 1 WHERE grno = 20");
    // Now the saved gardener is gone as well as the saved area. The window opens on Bob, who
    // carries the maingr mark, and the common option still survives.
    db().exec("UPDATE gardener SET maingr = 1 WHERE grno = 21");
    plantdata::Q6openfiles(s);
    WindowState w(s, prompter);
    w.start();
    EXPECT_EQ(w.grno(), 21);
    EXPECT_TRUE(w.options().common);
}

TEST_F(State, StepsThroughAreasGardenersAndGenera)
{
    WindowState w(s, prompter);
    w.start();
    prompter.clearShown();
    w.stepArea(-1);
    // Rows count from 1, headings included: the start was at area 2 in row 2, and one step back
    // reaches the heading in row 1. A further step is refused with a message and does not wrap
    // round.
    EXPECT_EQ(w.areaRow(), 1) << "division headings are stepped through too";
    w.stepArea(-1);
    EXPECT_EQ(prompter.messageTexts().last(), "First Area in Garden is displayed");
    w.goHoldingBed();
    EXPECT_EQ(w.gnareacd(), 3);
    EXPECT_EQ(w.view(), View::SPxGA);
    EXPECT_TRUE(w.lines().last().text.contains("SM: H1 "));
    w.showView(View::SPxGRDN);
    // Goes from area 3 to the Greenhouse, Ann's last area, so the next step forward can only give
    // the message.
    w.stepArea(1);
    EXPECT_EQ(w.view(), View::PLxGA) << "another area in a view other than the area's specimens";
    w.stepArea(1);
    EXPECT_EQ(prompter.messageTexts().last(), "Last Area in Garden is displayed");
    // One step for each gardener is sure to run past the end, whatever row the window starts on;
    // the last row equals the size of the list because rows count from 1.
    for (int i = 0; i < s.gr.size(); ++i)
        w.stepGardener(1);
    EXPECT_EQ(prompter.messageTexts().last(), "Last gardener is displayed");
    EXPECT_EQ(w.gardenerRow(), s.gr.size());

    // Code 0 belongs to no genus here. The step then counts from Acer (10) and lands on Buxus
    // (11); the second reaches Rosa (12), and the third is refused with the roses still listed.
    w.setLstgenuscd(0);
    w.stepGenus(1);
    EXPECT_EQ(w.lstgenuscd(), 11) << "the first > gives the second genus";
    EXPECT_EQ(w.view(), View::PLxGe);
    w.stepGenus(1);
    w.stepGenus(1);
    EXPECT_EQ(prompter.messageTexts().last(), "Last Genus is already displayed");
    EXPECT_EQ(texts(w).size(), 3) << "the three roses";
    // No line was clicked: the genus view keeps the plant of its first line.
    EXPECT_EQ(w.keptPlant(), 5);
}

TEST_F(State, PlantViewsTakeTheLinesPlantOrRefuse)
{
    WindowState w(s, prompter);
    w.start();
    prompter.clearShown();
    // Without a plant in hand: no line chosen, or one past the list's end.
    struct Refusal {
        View view;
        int row;
        int ms;
    };
    const Refusal refusals[] = {
        {View::PLxGe, -1, 500},
        {View::PLxGe, 99, 1000},
        {View::SPxPl, -1, 1000},
        {View::SPxPl, 99, 1000},
    };
    // The wait differs in one case only: a genus view with no line chosen shows its message for
    // 500 ms, the other refusals for 1000.
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.row);
        w.clickLine(r.row);
        EXPECT_FALSE(w.showView(r.view));
        ASSERT_FALSE(prompter.shown().isEmpty());
        EXPECT_EQ(prompter.shown().last().text, "Click on a line to select a plant, then try again");
        EXPECT_EQ(prompter.shown().last().ms, r.ms);
    }
    w.clickLine(1);
    EXPECT_TRUE(w.showView(View::SPxGe));
    EXPECT_EQ(w.lines().size(), 6) << "three plants of the genus, each with its specimen";
    EXPECT_TRUE(w.lines()[1].text.contains("(Area 20/2)"));
    // With no line chosen the two views part ways: the plant's view refuses, while the genus view
    // uses the kept plant. It could not do so in the refusals above, where no plant had been kept
    // yet.
    w.clickLine(-1);
    EXPECT_FALSE(w.showView(View::SPxPl));
    EXPECT_EQ(prompter.messageTexts().last(), "Click on a line to select a plant, then try again");
    EXPECT_TRUE(w.showView(View::SPxGe)) << "falls back on the kept plant";

    w.chooseArea(2);
    db().exec("UPDATE specimen SET deleted = 1");
    w.showView(View::SPxGA);
    ASSERT_EQ(texts(w), QStringList{"None"});
    // The "None" line can be clicked but carries no plant, which is told apart from having no line
    // chosen by its own message.
    w.clickLine(0);
    EXPECT_FALSE(w.showView(View::SPxPl));
    EXPECT_EQ(prompter.messageTexts().last(), "Select a Plant");
}

TEST_F(State, ALineClickSuitsTheEventCodeToTheNextTask)
{
    add("tasks", {{"taskno", 9}, {"culturecd", "F"}});
    add("taskdats", {{"taskno", 9}, {"taskdateno", 1}, {"taskdt", QDate(2024, 9, 1)}});
    // This row ties specimen 1 of plant 5 to task 9 and its date; the task supplies the code F,
    // and the culture's culturedea supplies the word "Fed" in the warning.
    add("tasktodo", {{"plantno", 5}, {"specimenno", 1}, {"taskno", 9}, {"taskdateno", 1}});
    WindowState w(s, prompter);
    w.start();
    prompter.clearShown();
    w.clickLine(1);
    EXPECT_EQ(w.chosenCode(), "F");
    ASSERT_FALSE(prompter.messageTexts().isEmpty());
    EXPECT_EQ(prompter.messageTexts().last(),
              "WARNING\n\nCulture setting has been reset to: \n\nFed\n\nTo suit next Task To Do");
    prompter.clearShown();
    w.clickLine(1);
    EXPECT_TRUE(prompter.messageTexts().isEmpty()) << "the code suits now";
    // An event option keeps the plant chosen: its first line.
    w.setShowMode(ShowMode::NextTask);
    EXPECT_EQ(w.chosenLine(), 0);
    EXPECT_EQ(w.chosen()->plantno, 5);
}

TEST_F(State, ReadOnlyReadsAndWritesNoView)
{
    s.VQreadonly = true;
    // Counted before the window exists, so that a code row written by start() or saveOnClose()
    // would show.
    const int codes = count("cultures");
    WindowState w(s, prompter);
    EXPECT_FALSE(w.start());
    EXPECT_TRUE(prompter.messageTexts().isEmpty());
    EXPECT_EQ(w.gnareacd(), 2);
    EXPECT_FALSE(w.saveOnClose());
    EXPECT_EQ(count("settings"), 0);
    EXPECT_EQ(count("cultures"), codes);
}

TEST_F(State, AHeldPlantIsChosenByTheNextAreaPlantListAndADeletedPlantFallsToItsGenus)
{
    WindowState w(s, prompter);
    w.start();
    // Puts rose 7 in area 2 beside rose 5, so that the held plant's line is not the one chosen by
    // default.
    add("gardens", {{"grno", 20}, {"gnareacd", 2}, {"plantno", 7}, {"qty", 1}});
    w.holdPlant(7);
    w.showView(View::PLxGA);
    ASSERT_NE(w.chosen(), nullptr);
    EXPECT_EQ(w.chosen()->plantno, 7) << "the held plant's line";
    w.showView(View::PLxGA);
    EXPECT_EQ(w.chosenLine(), 0) << "held once only";
    // A specimen just added to rose 7: the genus view chooses the plant's last line, the new one.
    specimen(7, 2, "G2", {{"grno", 20}, {"gnareacd", 4}});
    w.holdPlant(7);
    w.showView(View::SPxGe);
    ASSERT_NE(w.chosen(), nullptr);
    EXPECT_EQ(w.chosen()->kind, LineKind::Specimen) << w.chosen()->text.toStdString();
    EXPECT_EQ(w.chosen()->plantno, 7);
    EXPECT_EQ(w.chosen()->specimenno, 2);
    w.showView(View::PLxGA);

    // Rose 5 deleted: the first rose left stands in and is kept.
    db().exec("UPDATE plants SET deleted = 1 WHERE plantno = 5");
    // plantGone shows what is left of the genus and tells whether a plant remains: true with roses
    // 6 and 7 left, false once they are deleted too.
    EXPECT_TRUE(w.plantGone(12, "Rosa"));
    EXPECT_EQ(w.keptPlant(), w.lines().first().plantno);
    EXPECT_NE(w.keptPlant(), 5);
    // The last of its genus gone: the placeholder alone, nothing kept.
    db().exec("UPDATE plants SET deleted = 1");
    EXPECT_FALSE(w.plantGone(12, "Rosa"));
    EXPECT_EQ(w.lines().size(), 1);
    EXPECT_EQ(w.lines().first().kind, LineKind::Placeholder);
    EXPECT_EQ(w.keptPlant(), 0);
}

// A view read in parts on the window's clock: the first screen at once and
// the rest in idle moments; a click and a search work on the lines shown,
// choosing a line further on reads on to it, a view change stops the old
// reading, and the totals come once every row is read, as the whole read's.
TEST_F(State, AViewIsReadWhileIdleAndAViewChangeStopsTheReading)
{
    // This clock runs work only when the test tells it to, so the window can be examined halfway
    // through a reading. fireNext runs one part, runUntilIdle all that is left.
    test::ManualClock clock;
    WindowState w(s, prompter, clock);
    w.setReadPace({1, 1});
    int added = 0;
    QObject::connect(&w, &WindowState::linesAdded, [&added] { ++added; });
    w.start();
    prompter.clearShown();
    w.showView(View::SPxGRDN);
    ASSERT_TRUE(w.reading());
    EXPECT_FALSE(w.totalsKnown());
    const QStringList first = texts(w);
    EXPECT_EQ(first.size(), 4) << "the first area's heading and plant";
    qint64 clicked = 0;
    QObject::connect(&w, &WindowState::plantClicked, [&clicked](qint64 p) { clicked = p; });
    // Index 3 is the last of the four lines shown so far.
    w.clickLine(3);
    EXPECT_EQ(clicked, 5) << "a shown line is clicked while the rest is read";
    EXPECT_TRUE(clock.fireNext());
    EXPECT_GT(texts(w).size(), first.size());
    EXPECT_EQ(texts(w).mid(0, first.size()), first) << "lines only come after those shown";
    EXPECT_GT(added, 0);

    // A line not read yet: choosing its specimen reads on to it.
    const qint64 g1 = get("SELECT recno FROM specimen WHERE gardref = 'G1'").toLongLong();
    w.chooseSpecimen(g1);
    ASSERT_NE(w.chosen(), nullptr);
    EXPECT_EQ(w.chosen()->specimenRecno, g1);
    EXPECT_TRUE(clock.runUntilIdle());
    EXPECT_FALSE(w.reading());
    EXPECT_TRUE(w.totalsKnown());
    // The same view read in one go with the same options; reading in parts has to end with equal
    // lines, plant count and value.
    const ViewLines whole = gardenView(s, 20, w.options());
    EXPECT_EQ(texts(w), texts(whole.lines));
    EXPECT_EQ(w.plantCount(), whole.plantCount);
    EXPECT_DOUBLE_EQ(w.value(), whole.value);

    // A view change stops the reading: nothing of the old view comes after.
    const qint64 rosa = get("SELECT recno FROM gendata WHERE genus = 'Rosa'").toLongLong();
    // The expected lines are worked out while this table is built, before a change has run; the
    // lambdas are only called in the loop.
    const struct {
        const char* name;
        std::function<void()> change;
        QStringList lines; // once the clock has run
    } changes[] = {
        {"another area's plants", [&] { w.chooseArea(4); }, {"Rosa r7"}},
        {"a genus search",
         [&] { w.pickMatch(QLatin1String(kSearchGenus), rosa); },
         {"Rosa r5", "Rosa r6", "Rosa r7"}},
        {"the area's specimens", [&] { w.showView(View::SPxGA); },
         texts(areaView(s, 20, 2, w.options()).lines)},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        // Each round goes back to area 2 and the garden view to set a new reading going. Without
        // one in progress the change would have nothing to stop, which is why reading() is
        // asserted.
        w.chooseArea(2);
        w.showView(View::SPxGRDN);
        ASSERT_TRUE(w.reading());
        c.change();
        // Running the clock dry gives parts left over from the old view their chance to add lines,
        // which the comparison would then catch.
        EXPECT_TRUE(clock.runUntilIdle());
        EXPECT_EQ(texts(w), c.lines);
        EXPECT_TRUE(w.totalsKnown());
    }
}
