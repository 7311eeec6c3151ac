/*
 * Drives the plant commands against a real MainWindow while the screens they would open are stood
 * in for, so each test can read which screen was asked for and with which arguments. A test puts
 * rows in the tables, starts the window, selects a line, runs a command and then looks at the
 * opener's calls, the prompter's messages, the session and the window's state. Calls and messages
 * pile up through a test, so the loops take a count before each run and compare it afterwards. The
 * selected line and the session's place also carry over from one case to the next, which is why
 * cases set up what they depend on first.
 */
#include "PlantCommandsFixture.h"
#include "frame/PickKeys.h"

#include "mainwindow/ScreenState.h"
#include "mainwindow/screens/GardensPage.h"
#include "support/screen/OpenByName.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace mb::test {
namespace {

using Page = MainWindow::Page;
using Command = std::function<void(MainWindow&)>;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class PlantCommandsScreenTest : public PlantCommandsTest {};

// The window on the Gardens page (Bob's Greenhouse: Acer, its adding line, Rosa).
TEST_F(PlantCommandsScreenTest, EachCommandOpensItsScreenForThePlantOfTheSelectedLine)
{
    // Both genera get a division because mudivs refuses a genus that has none, and the table below
    // runs it on Acer as well as on Rosa.
    add("genstru", {{"genuscd", 201}, {"soncd", 2}, {"divdesc", "Dissectum"}});
    add("genstru", {{"genuscd", 202}, {"soncd", 2}, {"divdesc", "Hybrid Teas"}});
    // Offers exist for plant 102 alone, so the loop has to pass over muwhosells when the line
    // stands for plant 101.
    add("reviews", {{"plantno", 102}, {"sorpflag", "S"}});
    add("reviews", {{"plantno", 102}, {"sorpflag", " "}});
    MainWindow& w = startWithCommands();
    {
        // The preferences are copied, changed and handed back through setPrefs. Colour is turned
        // on because the mualldata case expects allowCOLOR to be true.
        mainwindow::ListPreferences p = w.state().listOptions().prefs;
        p.allowColor = true;
        w.state().setPrefs(p);
    }
    // args holds what is the same for every line, and the three flags add what depends on the line
    // or the window. They default to false, so a case ending in a single true expects plantno
    // only, while mudivs with false, true, true expects the genus and the place but no plantno.
    const struct {
        const char* what;
        Command run;
        const char* screen;
        QVariantMap args;
        bool namesPlant = false; // the line's plant goes over as plantno too
        bool namesGenus = false; // the line's genus goes over as genuscd and genus
        bool namesPlace = false; // the window's place in hand goes over as grno and gnareacd
    } cases[] = {
        {"mugoogle", commands::mugoogle, "ZK100S33", {{"mode", "MY"}}, true},
        {"murhs", commands::murhs, "ZK100S61", {}, true},
        {"muwhohas", commands::muwhohas, "ZK100S58", {{"page", "G"}}, true},
        {"muwhosells: seed offers only", commands::muwhosells, "ZK100S58", {{"page", "S"}}, true},
        {"mubrother", commands::mubrother, "ZK100S67", {}, true},
        {"mudymo", commands::mudymo, "ZK100S79", {}, true},
        {"muprint ZK100S18",
         [](MainWindow& m) { commands::muprint(m, "ZK100S18"); },
         "ZK100S18",
         {{"caller", "ZK604S01"}},
         true},
        {"muprint other", [](MainWindow& m) { commands::muprint(m, "ZK100S41"); }, "ZK100S41", {}, true},
        {"mudivs", commands::mudivs, "ZK604S03", {}, false, true, true},
        {"mualldata",
         commands::mualldata,
         "ZK604S23",
         {{"allowCOLOR", true},
          {"allowPLTYP", false},
          {"allowDIV", true},
          {"allowPBR", true},
          {"allowAGM", true},
          {"allowSYMBOL", true}},
         true,
         false,
         true},
    };
    // A plant line, and the adding line standing for its plant, on both pages.
    const struct {
        Page page;
        const char* line;
        int plantno;
        int genuscd;
        const char* genus;
    } lines[] = {{MainWindow::PgG, "Rosa", 102, 202, "Rosa"},
                 {MainWindow::PgG, "Click to ADD", 101, 201, "Acer"},
                 {MainWindow::PgP, "Rosa", 102, 202, "Rosa"}};
    for (const auto& l : lines) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " on " + l.line);
            if (l.plantno == 101 && QString::fromLatin1(c.what).startsWith("muwhosells"))
                continue; // Acer has no offers
            if (l.page == MainWindow::PgP) {
                // On the Plants page the list is filled by letter, and R brings in Rosa.
                listLetter("R");
            } else {
                w.showPage(l.page);
                clickPlant("GPLTSx", "Acer"); // its adding line opens under it
            }
            choosePlant(l.page == MainWindow::PgP ? "mypltsx" : "GPLTSx", l.line);
            // Zero is neither 101 nor 102, so the plant found after the run has to come from the
            // command and not from choosing the line.
            session.setPlant("plantno", 0);
            const int before = calls();
            c.run(w);
            // Exactly one screen may open. The check stops the test on failure because lastCall()
            // is dereferenced straight after.
            ASSERT_EQ(calls(), before + 1);
            EXPECT_EQ(lastCall()->name, QString::fromLatin1(c.screen));
            // A copy, since the table is used again for the next line. For mudivs on Rosa it
            // starts empty and grows to genuscd 202 and genus Rosa, plus grno and gnareacd where
            // the session has them.
            QVariantMap args = c.args;
            if (c.namesPlant)
                args.insert("plantno", qint64(l.plantno));
            if (c.namesGenus) {
                args.insert("genuscd", qint64(l.genuscd));
                args.insert("genus", QString::fromLatin1(l.genus));
            }
            if (c.namesPlace) { // sent only when set
                if (session.flow().grno != 0)
                    args.insert("grno", session.flow().grno);
                if (session.flow().gnareacd != 0)
                    args.insert("gnareacd", session.flow().gnareacd);
            }
            // The whole maps are compared, so an argument too many fails just as a missing one
            // does.
            EXPECT_EQ(lastCall()->args, args);
            EXPECT_EQ(currentPlant(), l.plantno) << "plants stands on the line's plant";
        }
    }
    // The Plants page's Rosa line is chosen last.
    EXPECT_TRUE(commands::setpointer(w));
    EXPECT_EQ(commands::getplantno(w, MainWindow::PgP), 102);
}

TEST_F(PlantCommandsScreenTest, NoLineOrAHeadingLineStopsEveryRuleWithItsOwnMessage)
{
    MainWindow& w = startWithStandInSprees();
    const qint64 initno = session.initno;
    const std::optional<ListPick> none;
    // A heading line is a selected line that carries initno where a plant line has its plant
    // number. That is a different case from no line at all: on the Plants page mugoogle answers
    // the first with "Select a Plant" and the second with the longer "Click to select" text.
    const std::optional<ListPick> heading = ListPick{initno, 0};
    // Within this test the name hides the clickPlant helper that the first test calls.
    const QString clickPlant = "Click to select a Plant from the list";
    const QString orSpecimen = "Click to select a Plant or Specimen and try again";
    const struct {
        Page page;
        std::optional<ListPick> line;
        const char* what;
        Command run;
        QString message; // empty: silent
    } cases[] = {
        {MainWindow::PgP, none, "mugoogle", commands::mugoogle, clickPlant},
        {MainWindow::PgG, none, "mugoogle", commands::mugoogle, "Select a Plant from the list"},
        {MainWindow::PGSpre, none, "mugoogle", commands::mugoogle, "Select a Plant"},
        {MainWindow::PgP, heading, "mugoogle", commands::mugoogle, "Select a Plant"},
        {MainWindow::PgO, none, "mugoogle", commands::mugoogle, "Not coded yet"},
        {MainWindow::PgO, none, "murhs falls back on the Gardens line", commands::murhs,
         "Select a Plant from the list"},
        {MainWindow::PgG, none, "mubrother", commands::mubrother, clickPlant},
        {MainWindow::PGSpre, heading, "mubrother", commands::mubrother, {}},
        {MainWindow::PgF, none, "mudymo", commands::mudymo, "Not coded for this page"},
        {MainWindow::PgP, heading, "muwhohas", commands::muwhohas, orSpecimen},
        {MainWindow::PGSpre, none, "mudivs", commands::mudivs, orSpecimen},
        {MainWindow::PgS, none, "mualldata", commands::mualldata, {}},
        {MainWindow::PgO, none, "muwhosells", commands::muwhosells, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " on page " + std::to_string(int(c.page)));
        // The page decides the wording. With no line chosen, mugoogle says one thing on PgP,
        // another on PgG, a third on PGSpre and "Not coded yet" on PgO.
        w.showPage(c.page);
        // Every list answers with the case's line, whichever the command reads.
        const std::optional<ListPick> line = c.line;
        chooseEverywhere(line);
        const int before = calls();
        const int messages = shown();
        c.run(w);
        EXPECT_EQ(calls(), before) << "no screen opens";
        // A silent case must leave the message count where it was. The others must add exactly
        // one, which also makes prompter.last() the message of this run.
        if (c.message.isEmpty()) {
            EXPECT_EQ(shown(), messages);
        } else {
            ASSERT_EQ(shown(), messages + 1);
            EXPECT_EQ(prompter.last()->text, c.message);
            EXPECT_EQ(prompter.last()->title, QStringLiteral("Warning"));
        }
    }
}

TEST_F(PlantCommandsScreenTest, APlantGoneFromPlantsIsToldOrPassedOverByEachRule)
{
    MainWindow& w = startWithCommands();
    choosePlant("GPLTSx", "Rosa");
    // The record goes after the line is chosen, so the list still offers Rosa and the command is
    // the one to discover that the plant is missing.
    data().markDeleted("plants", recnoOf(102));
    const struct {
        const char* what;
        Command run;
        QString message;
    } cases[] = {
        {"mugoogle", commands::mugoogle, "Not found in PLANTS"},
        {"mubrother", commands::mubrother, "Not found in PLANTS"},
        {"mudivs", commands::mudivs, "Not found in PLANTS"},
        {"mualldata", commands::mualldata, "ERROR:- Original record not found"},
        {"muwhohas", commands::muwhohas, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int messages = shown();
        c.run(w);
        // The opener's calls are never reset here, so an empty list means that no command up to
        // this point opened anything.
        EXPECT_TRUE(opener.calls().isEmpty());
        if (c.message.isEmpty()) {
            EXPECT_EQ(shown(), messages);
        } else {
            EXPECT_EQ(prompter.last()->text, c.message);
        }
    }
}

TEST_F(PlantCommandsScreenTest, TheSearchCommandsBlankTheChannelAndReArmThePlantToolbarWhenToolbarsAreOn)
{
    MainWindow& w = startWithCommands();
    const struct {
        const char* what;
        Command run;
    } cases[] = {{"mugoogle", commands::mugoogle},
                 {"murhs", commands::murhs},
                 {"muwhohas", commands::muwhohas},
                 {"muwhosells", commands::muwhosells}};
    // The channel must be blanked in both rounds; only the timer code at the end depends on the
    // toolbar setting.
    for (const bool toolbars : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (toolbars ? " with toolbars" : " without toolbars"));
            choosePlant("GPLTSx", "Rosa");
            session.puShowS6970 = toolbars;
            // The channel starts on Acer's record with its other fields filled in. Blank fields
            // and Rosa's record afterwards can therefore only be the command's work.
            w.state().setToolbarChannel(Wf604{recnoOf(101), 7, "GOOGLE", "NOTES", "Y"});
            // Holding the toolbars leaves no timer code behind, so a code found after the run was
            // set by the command, and an empty one means that it armed nothing.
            w.holdToolbars();
            c.run(w);
            EXPECT_EQ(w.state().editrecno(), recnoOf(102));
            EXPECT_EQ(w.state().wf604().wfPLTrecno, recnoOf(102)) << "the channel names the plant acted on";
            EXPECT_EQ(w.state().wf604().wfSMNrecno, 0);
            EXPECT_TRUE(w.state().wf604().PLToption.isEmpty());
            EXPECT_TRUE(w.state().wf604().SMNoption.isEmpty());
            EXPECT_TRUE(w.state().wf604().addtospree.isEmpty());
            EXPECT_TRUE(w.offdoing().isEmpty());
            EXPECT_EQ(w.timercode(), toolbars ? QStringLiteral("DoZK100S70") : QString());
        }
    }
    // The other commands leave the toolbar alone.
    session.puShowS6970 = true;
    // Toolbars are switched on for this part, so an empty timer code cannot be put down to the
    // setting.
    w.holdToolbars();
    commands::mubrother(w);
    commands::muprint(w, "ZK100S18");
    EXPECT_TRUE(w.timercode().isEmpty());
}

TEST_F(PlantCommandsScreenTest, TheSearchCommandsCloseAWindowThatIsEndingAndOpenNothing)
{
    MainWindow& w = startWithCommands();
    choosePlant("GPLTSx", "Rosa");
    // A child opened plain ended the program and the window has not acted on it yet.
    opener.standIn("ZKT01S01", ChildResult{QDialog::Rejected, {}, false, QuitChain::program});
    OpenByName::plain(w, "ZKT01S01");
    commands::mugoogle(w);
    // The plain opening is itself recorded, so the exact list of one name shows that mugoogle
    // added nothing to it.
    EXPECT_EQ(opener.openedNames(), QStringList{"ZKT01S01"}) << "no search opens";
    EXPECT_FALSE(w.isVisible());
}

TEST_F(PlantCommandsScreenTest, AfterTheScreenTheQuitChainEndsTheWindowOrStopsAtIt)
{
    MainWindow& w = startWithCommands();
    choosePlant("GPLTSx", "Rosa");
    opener.standIn("ZK100S61", ChildResult{QDialog::Rejected, {}, false, QuitChain::home});
    commands::murhs(w);
    EXPECT_EQ(w.quitting(), QuitChain::none) << "a screen going back home leaves the window open";
    EXPECT_TRUE(w.isVisible());

    opener.standIn("ZK100S58", ChildResult{QDialog::Rejected, {}, false, QuitChain::program});
    // With toolbars on, a search command normally leaves a timer code behind, so its absence below
    // is due to the window having closed.
    session.puShowS6970 = true;
    w.holdToolbars();
    commands::muwhohas(w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.timercode().isEmpty()) << "no toolbar for a window that has gone";
}

TEST_F(PlantCommandsScreenTest, MuglobalOpensTheCultureScreenOfTheChannelsCodeOnTheChannelsPlant)
{
    MainWindow& w = startWithCommands();
    w.showPage(MainWindow::PgO); // no line needed: the channel names the plant
    // The letters after GLOB choose the culture screen, so GLOBCG gives CG. An unknown ending such
    // as XX, or none, opens nothing, yet the channel's plant still becomes the current one, as the
    // checks before the null test show.
    const struct {
        const char* code;
        const char* screen; // null: nothing opens
    } cases[] = {
        {"GLOBCG", "CG"}, {"GLOBPC", "PC"}, {"GLOBPD", "PD"}, {"GLOBXX", nullptr}, {"GLOB", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A fresh channel in each round keeps the last code from lingering. setToolbarPlant takes
        // a record number, not a plant number, hence recnoOf(102).
        w.state().setToolbarChannel(Wf604{});
        w.state().setToolbarPlant(recnoOf(102));
        w.state().setPlantOption(QString::fromLatin1(c.code));
        const int before = calls();
        commands::muglobal(w);
        EXPECT_EQ(currentPlant(), 102);
        EXPECT_EQ(session.plant("genuscd").toInt(), 202);
        if (!c.screen) {
            EXPECT_EQ(calls(), before);
            continue;
        }
        ASSERT_EQ(calls(), before + 1);
        EXPECT_EQ(lastCall()->name, QStringLiteral("ZK100S30"));
        // recordAt turns the chosen picker row into its number. No row counts as 0 through
        // value_or, and a 0 is left out of the arguments.
        QVariantMap expected{
            {"screen", c.screen}, {"caller", "ZK641S01"}, {"genuscd", qint64(202)}, {"plantno", qint64(102)}};
        // The window's chosen gardener and area go over too, sent only when set.
        if (const qint64 grno = recordAt(session, session.gr, session.grindx).value_or(0))
            expected.insert("grno", grno);
        if (const qint64 gnareacd = recordAt(session, session.area, session.areaindx).value_or(0))
            expected.insert("gnareacd", gnareacd);
        EXPECT_EQ(lastCall()->args, expected);
    }
    // A record that is no longer there opens nothing.
    w.state().setPlantOption("GLOBCG");
    // The option is a valid one again, so the missing record is the only thing that can stop the
    // screen from opening.
    w.state().setToolbarPlant(9999);
    const int before = calls();
    commands::muglobal(w);
    EXPECT_EQ(calls(), before);
}

TEST_F(PlantCommandsScreenTest, MuprintlabelsCountsPlantLinesNotTheHeadersAboveThem)
{
    MainWindow& w = startWithCommands();
    const qint64 initno = session.initno;
    // The two numbers tell the kinds of line apart. A header has initno as its plant number, an
    // adding line has a real plant number but initno as ref, a specimen line has another ref such
    // as 55, and a plant line has a real plant number with ref 0.
    auto line = [](const char* text, qint64 plantno, qint64 ref) {
        return mainwindow::ListLine{QString::fromLatin1(text), plantno, ref, 0, 0, 0, false};
    };
    // In the last case six lines go in and two labels come out: the dashes and the filter message
    // are headers, "A1 x 1" is a specimen and the third is an adding line, which leaves Acer
    // palmatum and Rosa 'Peace'.
    const struct {
        const char* what;
        mainwindow::ListLines lines;
        QVariantList labels; // empty: refused
    } cases[] = {
        {"the empty list", {line("None", initno, 0)}, {}},
        {"the filter's message only",
         {line("None", initno, 0), line("FILTER IS ON - No plants found", initno, 0)},
         {}},
        {"an adding line alone", {line("Click to ADD a specimen", 101, initno)}, {}},
        {"plants under the filter's header lines",
         {line("-----", initno, 0), line("FILTER is ON. 2 plants have been excluded", initno, 0),
          line("Acer palmatum", 101, 0), line("  A1 x 1", 101, 55),
          line("Click to ADD a specimen", 101, initno), line("Rosa 'Peace'", 102, 0)},
         {QVariantMap{{"text", "Acer palmatum"}, {"plantno", 101}},
          QVariantMap{{"text", "Rosa 'Peace'"}, {"plantno", 102}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is put straight into the window's state, so these lines need no matching rows
        // in the tables.
        mainwindow::PlantsList listed;
        listed.lines = c.lines;
        w.state().showFound(listed);
        w.showPage(MainWindow::PgO); // the Plants list counts whichever page is active
        const int before = calls();
        const int messages = shown();
        commands::muprintlabels(w);
        if (c.labels.isEmpty()) {
            EXPECT_EQ(calls(), before);
            ASSERT_EQ(shown(), messages + 1);
            EXPECT_EQ(prompter.last()->text, QStringLiteral("No Plants Selected"));
            EXPECT_EQ(prompter.last()->title, QStringLiteral("Hint"));
            continue;
        }
        ASSERT_EQ(calls(), before + 1);
        EXPECT_EQ(lastCall()->name, QStringLiteral("ZK100S51"));
        // Labels are expected in list order, each with the line's text and its plant number.
        EXPECT_EQ(lastCall()->args.value("plants").toList(), c.labels);
    }
}

TEST_F(PlantCommandsScreenTest, MudivsNeedsDivisionsAndRefillsOnlyThePlantsAndGardensLists)
{
    MainWindow& w = startWithStandInSprees();
    choosePlant("GPLTSx", "Rosa");
    commands::mudivs(w);
    EXPECT_TRUE(opener.calls().isEmpty());
    // Stops the test if no message came, since the next lines dereference it.
    ASSERT_NE(prompter.last(), nullptr);
    EXPECT_TRUE(prompter.last()->text.startsWith("This Genus does not have Divisions defined yet\n\n"));
    EXPECT_EQ(prompter.last()->title, QStringLiteral("Information"));

    // Added while the window is open and Rosa is still chosen: mudivs looks for divisions on each
    // run, so the genus refused above now gets its screen.
    add("genstru", {{"genuscd", 202}, {"soncd", 2}, {"divdesc", "Hybrid Teas"}});
    // The divisions screen renames the plant: a refilled list shows the new name.
    QString rename = "Iceberg";
    // rename is captured by reference, so each opening writes the name the loop has just picked.
    // The change happens while the command is waiting on the screen, so a list can show it only if
    // it is filled again afterwards.
    opener.standIn("ZK604S03", [this, &rename](const QVariantMap&, Screen&) {
        data().update("plants", recnoOf(102), {{"cultivar", rename}});
        return ChildResult{};
    });
    const struct {
        Page page;
        const char* list; // null: no list refilled
    } cases[] = {{MainWindow::PgG, "GPLTSx"}, {MainWindow::PgP, "mypltsx"}, {MainWindow::PGSpre, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.page));
        chooseRosaOn(c.page, c.list);
        // The names alternate, Queen Elizabeth in the first round and Iceberg in the second, so
        // the name looked for is never the one the list already showed.
        rename = rename == "Iceberg" ? "Queen Elizabeth" : "Iceberg";
        commands::mudivs(w);
        EXPECT_EQ(lastCall()->name, QStringLiteral("ZK604S03"));
        QVariantMap expected{{"genuscd", qint64(202)}, {"genus", "Rosa"}};
        // The window's place in hand goes over too, sent only when set.
        if (session.flow().grno != 0)
            expected.insert("grno", session.flow().grno);
        if (session.flow().gnareacd != 0)
            expected.insert("gnareacd", session.flow().gnareacd);
        EXPECT_EQ(lastCall()->args, expected) << "the genus of the plant chosen";
        if (!c.list)
            continue;
        EXPECT_GE(rowOf(c.list, rename), 0) << "the list is filled again";
        if (c.page == MainWindow::PgP) {
            EXPECT_EQ(selectedListRow(*view(c.list)), 0) << "its first line chosen";
        }
    }
    // Covers all three rounds, the one on the PGSpre page included: no spree line was clicked by a
    // refill.
    EXPECT_EQ(spreeClicks, 0);
}

TEST_F(PlantCommandsScreenTest, MusuppcatsPassesTheBuyListAreaAndShowsTheSuppliersBuyListAfterwards)
{
    // Gardener 3 holds the buy lists, one area for each supplier: the last argument ties Green
    // Nursery to supplier 1 and Seed House to supplier 2. Rosa is placed in Seed House alone, so
    // that list has 102 as its first line.
    gardener(3, "Plants to buy", "", false);
    area(3, 1, "Green Nursery", 1);
    area(3, 2, "Seed House", 2);
    place(3, 2, 102);
    MainWindow& w = startWithCommands();
    ASSERT_EQ(w.activePage(), MainWindow::PgG);
    // Bob's picker row is kept for the last part, which has to start from him again.
    const int bobRow = session.grindx;
    qint64 reported = 2;
    // The catalogues' plant finder starts on the window's plant in hand as they open.
    QVariantMap inHand;
    // The plant in hand is noted at the moment the screen opens, because the command may then
    // click the buy list's first line and so change it. reported is read by reference, which lets
    // each part below name another supplier.
    opener.standIn("ZK604S20", [&](const QVariantMap&, Screen&) {
        inHand.clear();
        if (const QString genus = session.plant("genus").toString(); !genus.isEmpty())
            inHand.insert("finderGenus", genus);
        if (const qint64 plantno = session.plant("plantno").toLongLong(); plantno != 0)
            inHand.insert("sizesPlantno", plantno);
        ChildResult r;
        r.values.insert("suppno", reported);
        return r;
    });
    QList<qint64> listed; // the areas the Gardens list showed on the way: the buy list's alone
    // Notes the area each time the Gardens list is filled, so a passing fill is seen as well as
    // the final one.
    auto watch = QObject::connect(&w.state(), &mainwindow::WindowState::linesChanged,
                                  [&listed, &w](mainwindow::ListKind k) {
                                      if (k == mainwindow::ListKind::Gardens)
                                          listed << w.state().gPLTS().choice.gnareacd;
                                  });
    commands::musuppcats(w);
    // The lambda refers to variables of this test, and the window goes on changing its lines in
    // the parts that follow.
    QObject::disconnect(watch);
    ASSERT_FALSE(listed.isEmpty());
    // However often the list was filled, each fill must be for area 2. A result of 1, 2 would mean
    // that the holder's first area was shown on the way.
    EXPECT_EQ(listed, QList<qint64>(listed.size(), 2));
    const auto withPlantInHand = [&inHand](QVariantMap args) {
        args.insert(inHand);
        return args;
    };
    // The area is sent even when it is 0, unlike the place in the other commands, which is left
    // out when it is not set.
    EXPECT_EQ(lastCall()->args, withPlantInHand({{"gnareacd", 0}})) << "Bob is no holder of buy lists";
    EXPECT_EQ(mb::rowOf(session.gr, 3), session.grindx);
    // areaindx counts from 1 and the list from 0, hence the step back by one.
    EXPECT_EQ(session.area.value(session.areaindx - 1).text, QStringLiteral("Seed House"));
    ASSERT_FALSE(w.state().gPLTS().lines.isEmpty());
    ASSERT_EQ(w.state().gPLTS().lines.first().plantno, 102);
    EXPECT_EQ(selectedListRow(*view("GPLTSx")), 0);
    EXPECT_EQ(w.state().editrecno(), recnoOf(102)) << "the first line is clicked on the Gardens page";

    // Now the buy list is the area shown; a supplier of 0 leaves the page alone.
    reported = 0;
    // Row 1 of gardener 3's areas is Green Nursery. The index is set directly in the session, so
    // the page is asked to requery before the command runs, and area 1 is then the one passed on.
    session.areaindx = 1;
    w.gardensPage()->requery();
    commands::musuppcats(w);
    EXPECT_EQ(lastCall()->args, withPlantInHand({{"gnareacd", 1}}));
    EXPECT_EQ(inHand, (QVariantMap{{"finderGenus", "Rosa"}, {"sizesPlantno", 102}}));
    EXPECT_EQ(session.area.value(session.areaindx - 1).text, QStringLiteral("Green Nursery"));

    // From another page the list is refreshed but not clicked.
    reported = 2;
    w.showPage(MainWindow::PgO);
    // Clearing the plant in hand makes the last check of this part tell: the first row is
    // selected, but the record stays 0 because nothing clicked it.
    w.state().setPlantInHand(0);
    commands::musuppcats(w);
    EXPECT_EQ(session.area.value(session.areaindx - 1).text, QStringLiteral("Seed House"));
    EXPECT_EQ(selectedListRow(*view("GPLTSx")), 0);
    EXPECT_EQ(w.state().editrecno(), 0);

    // A supplier without a buy list: the holder's first area is listed.
    reported = 9;
    // Starting from Bob means that the move to gardener 3 has to be made by the command. Supplier
    // 9 matches neither area, so it settles on the first, Green Nursery.
    session.grindx = bobRow;
    w.gardensPage()->requery();
    w.gardensPage()->gardenerChanged();
    commands::musuppcats(w);
    EXPECT_EQ(mb::rowOf(session.gr, 3), session.grindx);
    EXPECT_EQ(session.area.value(session.areaindx - 1).text, QStringLiteral("Green Nursery"));
    EXPECT_EQ(w.state().gPLTS().choice.grno, 3) << "the list follows the gardener shown";
}

TEST_F(PlantCommandsScreenTest, MutaskseventsHandsOverTheListedPlantsWithoutShadeOrOffdoing)
{
    MainWindow& w = startWithCommands();
    QString offdoing = "unset";
    opener.standIn("ZK629S02", [&offdoing](const QVariantMap&, Screen& caller) {
        offdoing = caller.offdoing();
        return ChildResult{0, {}, false, QuitChain::home};
    });
    commands::mutasksevents(w);
    EXPECT_TRUE(offdoing.isEmpty());
    EXPECT_EQ(w.quitting(), QuitChain::none) << "the chain back home ends at the window";
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(lastCall()->args.value("plants").toList(), (QVariantList{101, 102})) << "the Gardens list";

    listLetter("R");
    commands::mutasksevents(w);
    EXPECT_EQ(lastCall()->args.value("plants").toList(), (QVariantList{102})) << "the Plants list";
}

// The window opens on Bob's Greenhouse, neither the first gardener nor his
// first area, so a report handed no place, or the first gardener's, is told.
TEST_F(PlantCommandsScreenTest, MutaskseventsHandsOverThePlaceChosenInTheWindow)
{
    MainWindow& w = startWithCommands();
    // The steps build on one another: area 2 of gardener 22, up to his area 1, up to gardener 21,
    // whose area 1 is then shown, and down to her area 2. Allotment and Front Border share the
    // number 1, so only grno tells them apart, and the steps without plants show that the place
    // goes over even with an empty list.
    const struct {
        const char* picker; // the picker stepped before the report opens; none: as the window opens
        Qt::Key key;
        const char* area; // the area it shows then
        qint64 grno;
        qint64 gnareacd;
        QVariantList plants;
    } steps[] = {
        {nullptr, Qt::Key_unknown, "Greenhouse", 22, 2, {101, 102}},
        {"Areaindx", Qt::Key_Up, "Allotment", 22, 1, {}},
        {"Grindx", Qt::Key_Up, "Front Border", 21, 1, {103}},
        {"Areaindx", Qt::Key_Down, "Rose Bed", 21, 2, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.area);
        if (step.picker) {
            // A real key press on the focused box sends the change through the picker's own
            // handling, and the events are processed so that the page has caught up before the
            // area is read.
            auto* box = widget<QComboBox>(&w, QString::fromLatin1(step.picker));
            box->setFocus();
            QTest::keyClick(box, step.key);
            processEvents();
        }
        // Confirms that the picker really moved, since otherwise the arguments below would be
        // compared with the wrong place.
        ASSERT_EQ(widget<QComboBox>(&w, "Areaindx")->currentText(), QString::fromLatin1(step.area));
        const int before = calls();
        commands::mutasksevents(w);
        ASSERT_EQ(calls(), before + 1);
        EXPECT_EQ(lastCall()->name, QStringLiteral("ZK629S02"));
        const QVariantMap& args = lastCall()->args;
        EXPECT_EQ(args.value("grno").toLongLong(), step.grno);
        EXPECT_EQ(args.value("gnareacd").toLongLong(), step.gnareacd);
        EXPECT_EQ(args.value("plants").toList(), step.plants) << "the area's list";
    }
}

} // namespace
} // namespace mb::test
