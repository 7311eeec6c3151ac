/*
 * Checks the history of a specimen, which runs through its ancestors. specimenChain follows
 * parentno upwards and returns the links oldest first, each with the date at which its events
 * stop. eventLines and eventDates then take that chain, so it has to be built first, and a shorter
 * chain shows other events. The last tests add open tasks and stays in containers to the same
 * three specimens.
 */
#include "SpecimenFixture.h"
#include "specimens/SpecimenHistory.h"

using namespace mb;
using namespace mb::specimens;
using mb::test::SpecimenFixture;

namespace {

const QString kFmt = QStringLiteral("dd/MM/yyyy");

// Plant 5: grandparent 1, parent 2 (split from 1 on 10 May 2020), child 3
// (split from 2 on 1 March 2022). Codes W "Watered" and P "Pruned".
struct History : ::testing::Test, SpecimenFixture {
    History()
    {
        add("cultures", {{"culturecd", "W"}, {"culturede", "Water"}, {"culturedea", "Watered"}});
        add("cultures", {{"culturecd", "P"}, {"culturede", "Prune"}, {"culturedea", "Pruned"}});
        specimen(5, 1, "G-1");
        specimen(5, 2, "P-1", {{"parentno", 1}});
        specimen(5, 3, "C-1", {{"parentno", 2}});
        event(5, 1, QDate(2020, 5, 9), "W");
        // Parent and child both have an event on a day of splitting, here 10 May 2020 and below 1
        // March 2022, so the tests can tell whose event is shown.
        event(5, 1, QDate(2020, 5, 10), "P");
        event(5, 2, QDate(2020, 5, 10), "P", {{"remarks", "split off"}});
        // Events of status X must not appear in the lines. The one of specimen 3 a month before
        // its split must not move the parent's stop date either.
        event(5, 2, QDate(2021, 1, 1), "W", {{"statuscd", "X"}});
        event(5, 2, QDate(2022, 3, 1), "W");
        event(5, 3, QDate(2022, 2, 1), "W", {{"statuscd", "X"}});
        event(5, 3, QDate(2022, 3, 1), "P", {{"taskno", 12}});
    }
    QStringList texts(const EventsView& v) const
    {
        QStringList out;
        for (const EventLine& l : v.lines)
            out << l.text;
        return out;
    }
};

TEST_F(History, TheChainStopsEachAncestorWhereItsDescendantBegins)
{
    const QVector<ChainLink> chain = specimenChain(db(), 5, 3, s.today);
    ASSERT_EQ(chain.size(), 3);
    EXPECT_EQ(chain[0].specimenno, 1);
    EXPECT_EQ(chain[0].stop, QDate(2020, 5, 10));
    EXPECT_EQ(chain[1].stop, QDate(2022, 3, 1)); // the child's event of status X is passed over
    // The specimen asked for has no descendant in the chain, so its stop lies 182500 days ahead,
    // 500 years of 365 days, and cuts nothing off.
    EXPECT_EQ(chain[2].stop, s.today.addDays(182500));

    // An empty code and an empty date mean no filter. An ancestor's event on its stop date is left
    // out: of the two prunings on 10 May 2020 the one of specimen 2 is listed. (M) marks an event
    // without a task number.
    const EventsView v = eventLines(db(), 5, chain, {}, {}, false, kFmt);
    EXPECT_EQ(texts(v),
              (QStringList{"Watered 09/05/2020 (M)", "Pruned 10/05/2020 (M)", "Pruned 01/03/2022 #12"}));
    EXPECT_EQ(v.lines[1].specimenno, 2);
    // The summary is the long form of the same events, with a heading per specimen and the
    // remarks.
    EXPECT_EQ(v.summary,
              "********** Begin AS: G-1***************\nWatered 09/05/2020 (Manually added Event)\n"
              "********** Begin AS: P-1***************\nPruned 10/05/2020 (Manually added Event)\nsplit off\n"
              "********** Begin AS: C-1***************\nPruned 01/03/2022 Done in Task #: 12");
}

TEST_F(History, ADeletedParentEndsTheChain)
{
    deleted("specimen", get("SELECT recno FROM specimen WHERE specimenno = 1").toLongLong());
    const QVector<ChainLink> chain = specimenChain(db(), 5, 3, s.today);
    ASSERT_EQ(chain.size(), 2);
    EXPECT_EQ(chain[0].gardref, "P-1");
    const QVector<ChainLink> alone = specimenChain(db(), 5, 1, s.today);
    // With specimen 2 as the end of the chain nothing stops it on 1 March 2022, so its watering of
    // that day appears as the second line.
    const EventsView v = eventLines(db(), 5, specimenChain(db(), 5, 2, s.today), {}, {}, false, kFmt);
    // A deleted specimen gives an empty chain even when it is asked for itself.
    EXPECT_EQ(alone.size(), 0);
    EXPECT_EQ(v.lines.size(), 2);
}

TEST_F(History, FiltersOfCodeAndDate)
{
    const QVector<ChainLink> chain = specimenChain(db(), 5, 3, s.today);
    const QVector<CodeRow> codes = eventCodes(db(), 5, 3);
    // Two codes are in use but three rows come back: the codes begin at index 1, and so do the
    // dates below.
    ASSERT_EQ(codes.size(), 3);
    EXPECT_EQ(codes[1].text, "Pruned");
    EXPECT_EQ(codes[2].code, "W");
    const QVector<DateRow> dates = eventDates(db(), 5, chain, "P", kFmt);
    EXPECT_EQ(dates.size(), 3);
    // Dates run from the newest back, so 2022 stands before 2020.
    EXPECT_EQ(dates[1].date, QDate(2022, 3, 1));
    EXPECT_EQ(texts(eventLines(db(), 5, chain, "P", {}, false, kFmt)),
              (QStringList{"Pruned 10/05/2020 (M)", "Pruned 01/03/2022 #12"}));
    // Specimen 2 was watered on the same day, but that is its stop date, so the child's pruning is
    // the single match.
    EXPECT_EQ(texts(eventLines(db(), 5, chain, {}, QDate(2022, 3, 1), false, kFmt)),
              QStringList{"Pruned 01/03/2022 #12"});
    // "X" is passed as a culture code here and matches nothing. The list then holds one line,
    // "None", and is not empty.
    EXPECT_EQ(texts(eventLines(db(), 5, chain, "X", {}, false, kFmt)), QStringList{"None"});
}

TEST_F(History, OpenToDoItemsFollowTheEvents)
{
    add("tasks", {{"taskno", 40}, {"culturecd", "W"}});
    add("taskdats", {{"taskno", 40},
                     {"taskdateno", 1},
                     {"taskdt", QDate(2024, 6, 20)},
                     {"alertdt", QDate(2024, 6, 6)},
                     {"tasknotes", "soak"}});
    add("tasktodo", {{"plantno", 5}, {"specimenno", 3}, {"taskno", 40}, {"taskdateno", 1}});
    // Task 41 has neither a tasks nor a taskdats row, so its lines must cope without culture, date
    // and alert.
    add("tasktodo", {{"plantno", 5}, {"specimenno", 3}, {"taskno", 41}, {"taskdateno", 1}});
    const QVector<ChainLink> chain = specimenChain(db(), 5, 3, s.today);
    // A chain of just the last link leaves out the ancestors' events, and true asks for the open
    // tasks.
    const EventsView v = eventLines(db(), 5, {chain.last()}, {}, {}, true, kFmt);
    EXPECT_EQ(texts(v), (QStringList{"Pruned 01/03/2022 #12", "---Task#41---", "TO DO: UNKNOWN CULTURE",
                                     "No Alert has been set", "---Task#40---20/06/2024", "TO DO: Water",
                                     "Alert Set to 14 days"}));
    EXPECT_TRUE(v.summary.endsWith("            Task To Do\nTO DO:  Water 20/06/2024\nsoak"));
    // Under the code filter P the to-do lines drop out although they are asked for, which leaves
    // the pruning.
    EXPECT_EQ(texts(eventLines(db(), 5, {chain.last()}, "P", {}, true, kFmt)).size(), 1);
}

TEST_F(History, ThePotHistoryListsTheContainerStays)
{
    EXPECT_EQ(potHistory(db(), 5, 3, kFmt).first().text, "No Pot History for this specimen");
    add("pots", {{"potcd", 10},
                 {"potde", "Blue bowl"},
                 {"qty", 3},
                 {"picpathcd", 2},
                 {"picfname", "bowl"},
                 {"picftype", "jpg"}});
    // The recno is kept because potStay looks a stay up by its event.
    const qint64 in = event(5, 3, QDate(2023, 1, 1), "*",
                            {{"potcd", 10}, {"potno", 1}, {"fillno", 1}, {"outdate", QDate(2023, 6, 1)}});
    // Container 11 has no pots row and the stay has no outdate. The line still appears, with the
    // end date blank and an error text for the name.
    event(5, 3, QDate(2023, 6, 1), "*", {{"potcd", 11}, {"potno", 1}, {"fillno", 1}});
    const QVector<PotLine> lines = potHistory(db(), 5, 3, kFmt);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].text, "01/01/2023 01/06/2023 Blue bowl");
    EXPECT_EQ(lines[1].text, "01/06/2023  ERROR: Not found in POTS");
    const auto stay = potStay(db(), in);
    ASSERT_TRUE(stay);
    EXPECT_TRUE(stay->potFound);
    EXPECT_EQ(stay->picfname, "bowl");
    // A missing container still gives a stay; potFound tells the two cases apart.
    EXPECT_FALSE(potStay(db(), lines[1].recno)->potFound);
}

} // namespace
