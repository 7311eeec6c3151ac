/*
 * Exercises the state object behind the main window on a small database that a fixture writes. The
 * tests drive it as the window would, by filling lists, opening lines and choosing years, then
 * compare its getters, the signals it sends and the session it was built on. Session and window
 * state are tied together: while the object lives, the session's flow is the object's. Rows,
 * gardener and area are therefore set up before it is constructed.
 */
#include "mainwindow/WindowState.h"

#include "MainFixture.h"
#include "plantdata/OpenDatabase.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::mainwindow;
using mb::test::MainFixture;
using mb::test::textsOfLines;

namespace {

// Gardener 20's area 1 with Acer (two specimens there) and Rosa.
struct State : MainFixture {
    // The numbers that plant() gives back, kept so that a test can tell whose line it is looking
    // at by plantno.
    qint64 acer = 0;
    qint64 rosa = 0;
    std::unique_ptr<WindowState> st;
    State()
    {
        open();
        gardener(20, "Ann");
        area(20, 1, "Border");
        acer = plant("Acer", "palmatum");
        rosa = plant("Rosa", "canina");
        place(20, 1, acer, 2);
        place(20, 1, rosa);
        specimen(acer, "A1", {{"grno", 20}, {"gnareacd", 1}});
        specimen(acer, "A2", {{"grno", 20}, {"gnareacd", 1}});
        // These are positions in the session's lists, not codes: the gardener's code is 20
        // whatever the index. An index of 0 stands for no choice.
        const auto [gr, area] = choose(20, 1);
        s.grindx = gr;
        s.areaindx = area;
        // Made last, when the session already holds the chosen gardener and area. As a member of
        // the derived struct it is destroyed before the session in the base, which it still needs
        // when it hands the flow back.
        st = std::make_unique<WindowState>(s);
    }
};

} // namespace

TEST(WindowState, OwnsTheFlowInHandWhileItLivesStartingFromTheSessions)
{
    MainFixture f;
    f.open();
    Session& s = f.s;
    // A reference, not a copy. It stays bound to the session's own flow, so it can still be read
    // while s.flow() returns the window's.
    FlowState& before = s.flow();
    s.setPlant("plantno", 5);
    s.flow().grno = 20;
    {
        WindowState st(s);
        EXPECT_EQ(&s.flow(), &st.flow()) << "the screens the window opens read the window's";
        EXPECT_EQ(st.flow().grno, 20) << "what the session had in hand when the window came";
        EXPECT_EQ(s.plant("plantno"), 5);
        // Both writes go through the session but land in the window's flow, so the session's own
        // keeps picno 0 and plantno 5.
        s.flow().picno = 9;
        s.setPlant("plantno", 6);
        EXPECT_EQ(before.picno, 0);
        EXPECT_EQ(before.plantFields.value("plantno"), 5);
        plantdata::loadSessionVariables(s);
        EXPECT_EQ(st.flow().grno, 0) << "opening a database resets the window's flow";
        EXPECT_EQ(st.flow().picno, 0);
        EXPECT_EQ(before.grno, 20);
    }
    // The window is gone with its scope, and the 6 written while it lived went with it.
    EXPECT_EQ(&s.flow(), &before) << "the session's own is in hand again";
    EXPECT_EQ(s.plant("plantno"), 5);
}

TEST(WindowState, AFillReplacesItsListAndTellsThePagesOfThatListOnly)
{
    State f;
    WindowState& st = *f.st;
    EXPECT_EQ(textsOfLines(st.myPLTS().lines), "None");
    EXPECT_EQ(st.nowshowing(), QStringLiteral("GARDEN"));
    // Attached after construction, so it counts just the signals of the two fills and of
    // showSprees below.
    QSignalSpy changed(&st, &WindowState::linesChanged);

    st.setNowshowing(QStringLiteral("A"));
    st.fillPlantsList();
    EXPECT_EQ(textsOfLines(st.myPLTS().lines), "Acer palmatum");
    EXPECT_EQ(st.LASTshowing(), QStringLiteral("A")) << "the last Plants listing follows the fill";
    st.fillGardensList();
    EXPECT_EQ(textsOfLines(st.gPLTS().lines), "Acer palmatum|Rosa canina");
    st.showSprees({ListLine{QStringLiteral("Rosa canina"), f.rosa, 0, 0, 1, 0, false}});

    // Stops the test here on a wrong count, as the indexing below would otherwise run past the
    // recorded signals.
    ASSERT_EQ(changed.size(), 3);
    EXPECT_EQ(changed[0][0].value<ListKind>(), ListKind::Plants);
    EXPECT_EQ(changed[1][0].value<ListKind>(), ListKind::Gardens);
    EXPECT_EQ(changed[2][0].value<ListKind>(), ListKind::Sprees);
    EXPECT_EQ(st.lines(ListKind::Sprees).size(), 1);

    // A list found elsewhere keeps the listing code of the list it replaces.
    PlantsList found = emptyPlantsList(f.s);
    // Differs from the "A" now in force, so the check below can tell a kept code from one taken
    // over.
    found.showing = QStringLiteral("*ALL");
    st.showFound(found);
    EXPECT_EQ(st.myPLTS().showing, QStringLiteral("A"));
}

TEST(WindowState, SpecimenLinesGoUnderTheirPlantAndMoveWithTheNextOne)
{
    State f;
    WindowState& st = *f.st;
    st.fillGardensList();
    EXPECT_EQ(st.showSpecimens(ListKind::Gardens, 0), 0);
    const PlantLines& lines = st.gPLTS().lines;
    // Row 0 is Acer, rows 1 and 2 its specimens, row 3 the add line and row 4 Rosa. The assert
    // guards the row reads that follow.
    ASSERT_EQ(lines.size(), 5) << textsOfLines(lines);
    EXPECT_EQ(lines[1].plantno, f.acer);
    EXPECT_GT(lines[1].ref, 0) << "a specimen line";
    EXPECT_EQ(lines[3].ref, f.s.initno) << "the add line";
    EXPECT_EQ(lines[1].orderRow, lines[0].orderRow) << "inserted lines keep their plant's order row";
    EXPECT_EQ(st.PLTSinGA(), 2);
    EXPECT_EQ(st.smns().count, 2);

    // The Rosa line is row 4 now; its lines replace Acer's, which go.
    EXPECT_EQ(st.showSpecimens(ListKind::Gardens, 4), 1);
    // The call above returned 1, the row Rosa ends up on: the three lines under Acer went first,
    // and 4 - 3 = 1.
    EXPECT_EQ(textsOfLines(st.gPLTS().lines),
              "Acer palmatum|Rosa canina|    1 plant with no specimen record. Click to ADD a specimen");
    EXPECT_EQ(st.PLTSinGA(), 1);

    // Lines made elsewhere become smns.
    const ListLines own{ListLine{QStringLiteral("  S1"), f.rosa, 77, 0, 0, 5, false}};
    // Rosa stands on row 1 and stays there, so the line handed in is found on row 2.
    EXPECT_EQ(st.putUnder(ListKind::Gardens, 1, own), 1);
    EXPECT_EQ(st.gPLTS().lines[2].ref, 77);
    EXPECT_EQ(st.smns().lines.size(), 1);
}

TEST(WindowState, SeasonYearsChooseTheListsYearAndOptionsStayApart)
{
    State f;
    // A specimen shown from 2022 makes that the oldest year on offer.
    f.specimen(f.rosa, "R1", {{"grno", 20}, {"gnareacd", 1}, {"showfrom", 2022}});
    WindowState& st = *f.st;
    QSignalSpy rebuilt(&st, &WindowState::yearsChanged);
    QSignalSpy chosen(&st, &WindowState::yearChosen);
    st.getYERS(20);
    EXPECT_EQ(rebuilt.size(), 1);
    ASSERT_GE(st.YERS().rows.size(), 3);
    EXPECT_EQ(st.chosenYearLabel(), QStringLiteral("ALL"));

    st.chooseYear(st.YERS().rows.size() + 5); // past the end: the last (oldest) year
    EXPECT_EQ(chosen.size(), 1);
    // Chosen rows count from 1, so the number of the last row equals the size of the list.
    EXPECT_EQ(st.YERS().chosen, st.YERS().rows.size());
    EXPECT_EQ(st.listOptions().snapyear, 2022) << "the lists read the chosen year";
    st.getYERS(20);
    EXPECT_EQ(st.listOptions().snapyear, 2022) << "a rebuilt list keeps the year when it is offered";

    // With no year in force, the flag set next is all that can switch a filter on, and it concerns
    // the gardens list alone.
    st.chooseYear(1); // "ALL" again: no year filters either list
    FilterFlags flags;
    flags.noSmnsG = true;
    st.setFilters(flags);
    EXPECT_TRUE(st.listOptions().gardensFilterOn());
    EXPECT_FALSE(st.listOptions().plantsFilterOn());
    QSignalSpy marks(&st, &WindowState::filteredChanged);
    st.checkForFilter();
    ASSERT_EQ(marks.size(), 1);
    // The first argument is the mark for the plants list, the second the one for the gardens list.
    EXPECT_EQ(marks[0][0].toBool(), false);
    EXPECT_EQ(marks[0][1].toBool(), true);

    QSignalSpy specimens(&st, &WindowState::showSpecimensChanged);
    st.setShowSpecimens(false);
    EXPECT_FALSE(f.s.puShowSpmns);
    EXPECT_EQ(specimens.size(), 1);
}

TEST(WindowState, TheToolbarChannelNamesALineAndEachChoiceIsTakenOnce)
{
    State f;
    WindowState& st = *f.st;
    // Set first so that there is something for nameForToolbar to clear.
    st.setPlantOption(QStringLiteral("GOOGLE"));
    st.nameForToolbar(12, 34);
    EXPECT_EQ(st.wf604().wfPLTrecno, 12);
    EXPECT_EQ(st.wf604().wfSMNrecno, 34);
    EXPECT_TRUE(st.wf604().PLToption.isEmpty()) << "a line clicked names nothing else";

    st.setPlantOption(QStringLiteral("PROFIL"));
    st.setSpecimenOption(QStringLiteral("NOTES"));
    st.setAddToSpree(QStringLiteral("Y"));
    EXPECT_EQ(st.takePlantOption(), QStringLiteral("PROFIL"));
    // Taking an option empties it, so a second take finds an empty string and the same choice is
    // not acted on twice.
    EXPECT_EQ(st.takePlantOption(), QString());
    EXPECT_EQ(st.takeSpecimenOption(), QStringLiteral("NOTES"));
    EXPECT_EQ(st.takeAddToSpree(), QStringLiteral("Y"));
    EXPECT_EQ(st.wf604().wfPLTrecno, 12) << "the names stay";

    // The gardener and area before another screen are their codes, initno for none.
    st.freshenBefore();
    EXPECT_EQ(st.beforeGrno(), 20);
    EXPECT_EQ(st.beforeArea(), 1);
    // With no area chosen, the code 1 remembered a moment ago must not survive the next
    // freshenBefore.
    f.s.areaindx = 0;
    st.freshenBefore();
    EXPECT_EQ(st.beforeArea(), f.s.initno);
}
