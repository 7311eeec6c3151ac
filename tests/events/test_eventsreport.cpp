/*
 * Checks the events report from its rows to the printed text. reportRows() gives plant lines, each
 * followed by its specimens, toggleMarks() changes which are excluded, and reportEntries() turns
 * the specimens still included into text for eventsReport(). The tests address rows by index, so
 * they depend on the order the first test pins: 0 Acer, 1 C-1, 2 G-1, 3 P-1, 4 Carpinus, 5 K-1.
 */
#include "EventsFixture.h"
#include "events/EventsReport.h"
#include "platform/report/Report.h"

using namespace mb;
using namespace mb::events;
using mb::test::EventsFixture;

namespace {

// Plant 5 Acer palmatum: specimen 1, 2 split from 1 on 10 May 2020, 3 split
// from 2 on 1 March 2022. Plant 6 Betula without specimens, plant 7 Carpinus
// with one dead specimen in a batch.
struct EventsReportTest : ::testing::Test, EventsFixture {
    EventsReportTest()
    {
        // The lines depend on this group: G-1, also under 20, shows only "Border", while P-1 under
        // 21 shows "Bob:Yard" with the gardener's name.
        s.flow().grno = 20;
        gardener(20, "Ann", "Lee");
        gardener(21, "Bob");
        area(20, 1, "Border");
        area(21, 2, "Yard");
        add("cultures", {{"culturecd", "W"}, {"culturede", "Water"}, {"culturedea", "Watered"}});
        add("cultures",
            {{"culturecd", "P"}, {"culturede", "Prune the branches hard"}, {"culturedea", "Pruned"}});
        plant(5, "Acer", "palmatum");
        plant(6, "Betula");
        plant(7, "Carpinus");
        specimen(5, 1, "G-1", {{"purchasedt", QDate(2019, 4, 1)}, {"grno", 20}, {"gnareacd", 1}});
        specimen(5, 2, "P-1", {{"parentno", 1}, {"grno", 21}, {"gnareacd", 2}});
        specimen(5, 3, "C-1", {{"parentno", 2}, {"smnsqty", 3}});
        add("batches", {{"batchno", 4}, {"batchref", "B24"}, {"plantno", 7}});
        specimen(7, 1, "K-1",
                 {{"batchno", 4}, {"dieddt", QDate(2023, 1, 1)}, {"planteddt", QDate(2021, 5, 1)}});
        event(5, 1, QDate(2020, 5, 9), "W");
        event(5, 1, QDate(2020, 5, 12), "P"); // after the split: the child's
        event(5, 2, QDate(2020, 5, 10), "P");
        event(5, 2, QDate(2022, 2, 27), "Z"); // an unknown code
        event(5, 2, QDate(2022, 3, 1), "W");
        // The expected entry has no line for this event with status X; it goes from 27/02/2022
        // straight to 01/06/2023.
        event(5, 3, QDate(2022, 3, 1), "P", {{"statuscd", "X"}});
        event(5, 3, QDate(2023, 6, 1), "W");
    }
    // The plants go in as 6, 7, 5 and come back by name; 6 has no specimens and gives no line.
    QVector<ReportRow> rows() { return reportRows(s, {6, 7, 5}); }
    QStringList shown(const QVector<ReportRow>& r, ReportView v)
    {
        QStringList out;
        // shownRows() gives indexes into r, not rows, so its result can also go straight to
        // toggleMarks().
        for (int i : shownRows(r, v))
            out << shownText(r[i]);
        return out;
    }
};

} // namespace

TEST_F(EventsReportTest, LinesOfPlantsAndTheirSpecimens)
{
    const QVector<ReportRow> r = rows();
    EXPECT_EQ(shown(r, ReportView::All),
              (QStringList{"       Acer palmatum", "          3x C-1No More Info :Location: Not defined",
                           "          1x G-1: Acqd:2019: Border", "          1x P-1No More Info: Bob:Yard",
                           "       Carpinus",
                           "          Btch: B24         1x K-1: Died: 2023: Plntd:2021 :Location: Not "
                           "defined"}));
    EXPECT_EQ(r[1].sprecno,
              get("SELECT recno FROM specimen WHERE plantno = 5 AND specimenno = 3").toLongLong());
    EXPECT_EQ(r[0].sprecno, kInitNo);
}

TEST_F(EventsReportTest, MarksOfSpecimensMakeTheirPlantLines)
{
    QVector<ReportRow> r = rows();
    // With all three specimens of Acer excluded its line turns X; taking G-1 back leaves a
    // mixture, which is B.
    toggleMarks(r, {1, 2, 3});
    EXPECT_EQ(r[0].mark, 'X');
    EXPECT_TRUE(shownText(r[0]).startsWith("*EXCL* Acer"));
    toggleMarks(r, {2});
    EXPECT_EQ(r[0].mark, 'B');
    EXPECT_EQ(shown(r, ReportView::ExcludedOnly).size(), 3); // the B plant line and two specimens
    // Changing a plant line by itself does not last.
    toggleMarks(r, {0});
    // The mark comes from the specimens, which are still mixed, so it is B again.
    EXPECT_EQ(r[0].mark, 'B');
    // Invert in "Included ONLY" excludes every line shown.
    toggleMarks(r, shownRows(r, ReportView::IncludedOnly));
    EXPECT_TRUE(shownRows(r, ReportView::IncludedOnly).isEmpty());
    EXPECT_EQ(r[0].mark, 'X');
    EXPECT_TRUE(shownRows({}, ReportView::All).isEmpty());
}

TEST_F(EventsReportTest, EntriesCarryTheAncestorsEventsBeforeEachSplitAndTheTasks)
{
    add("tasks", {{"taskno", 8}, {"culturecd", "P"}, {"plantno", 5}});
    add("tasks", {{"taskno", 9}, {"culturecd", "Q"}, {"plantno", 5}});
    add("taskdats", {{"taskno", 8}, {"taskdateno", 1}, {"taskdt", QDate(2024, 9, 1)}});
    add("taskdats", {{"taskno", 9}, {"taskdateno", 1}, {"taskdt", QDate(2024, 8, 20)}});
    add("tasktodo", {{"plantno", 5}, {"specimenno", 3}, {"taskno", 8}, {"taskdateno", 1}});
    add("tasktodo", {{"plantno", 5}, {"specimenno", 3}, {"taskno", 9}, {"taskdateno", 1}});
    QVector<ReportRow> r = rows();
    toggleMarks(r, {2, 3, 5}); // C-1 alone
    ReportOptions o;
    // The entry gathers events up the chain of parents: specimen 1's before 10 May 2020, so 9 May
    // but not 12 May, then specimen 2's before 1 March 2022, then its own. The tasks follow by
    // date, not by number, so #9 comes before #8, and a task's description is cut to 20
    // characters.
    QVector<QString> entries = reportEntries(s, r, o);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0],
              "Acer palmatum :: 3x C-1No More Info :Location: Not defined ** Watered:- 09/05/2020 ** "
              "Pruned:- 10/05/2020 ** UNKNOWN EVENT:- 27/02/2022 ** Watered:- 01/06/2023\r     Tasks to "
              "do:  #9 UNKNOWN CULTURE:- 20/08/2024 #8 Prune the branches h:- 01/09/2024");

    struct Case {
        const char* name;
        QDate cutoff;
        bool onNewLine;
        const char* end;
    };
    const Case cases[] = {
        {"on the cut-off date", QDate(2020, 5, 10), false,
         "** Pruned:- 10/05/2020 ** UNKNOWN EVENT:- 27/02/2022 ** Watered:- 01/06/2023 #9"},
        {"the day after", QDate(2020, 5, 11), false, "Not defined ** UNKNOWN EVENT:- 27/02/2022 ** Watered"},
        {"no cut-off date", QDate(), true, "Not defined ** Watered:- 09/05/2020"},
    };
    // From here the cut-off date decides, and it is inclusive: 10 May 2020 still lets in the event
    // of that day, 11 May drops it. A null date lets in everything. "Not defined ** " in an
    // expected text pins which event comes first.
    o.allEvents = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        o.cutoff = c.cutoff;
        o.onNewLine = c.onNewLine;
        const QString e = reportEntries(s, r, o)[0];
        EXPECT_TRUE(e.contains(c.end)) << e.toStdString();
        EXPECT_EQ(e.contains("\r     Tasks to do: "), c.onNewLine);
    }
    o.showTasks = false;
    EXPECT_FALSE(reportEntries(s, r, o)[0].contains("#8"));
    const Report report = eventsReport(entries);
    EXPECT_EQ(report.layout, "ZK029R01");
    ASSERT_EQ(report.rows.size(), 1);
    // The "\r" before the tasks in an entry has become "\n" in the report.
    EXPECT_TRUE(report.rows[0][0].contains("\n     Tasks to do: "));
    // Stopped work gives nothing.
    EXPECT_TRUE(reportEntries(s, r, o, [](int, int) { return false; }).isEmpty());
}

TEST_F(EventsReportTest, TheOptionsAreKeptPerUser)
{
    s.puUsercd = 3;
    const ReportOptions first = loadReportOptions(s);
    EXPECT_TRUE(first.allEvents && first.showTasks && first.onNewLine);
    EXPECT_EQ(first.cutoff, QDate(2024, 1, 1));
    EXPECT_EQ(count("settings", "settingcd = 'ZK629S0201'"), 0) << "a read writes nothing";
    ReportOptions changed{false, true, false, QDate(2022, 2, 2)};
    saveReportOptions(s, changed);
    const ReportOptions again = loadReportOptions(s);
    EXPECT_FALSE(again.allEvents);
    EXPECT_FALSE(again.onNewLine);
    EXPECT_EQ(again.cutoff, QDate(2022, 2, 2));
    s.puUsercd = 4;
    s.VQreadonly = true;
    // User 4 has no saved row and gets the defaults, also while read-only; the one row counted
    // below is user 3's.
    EXPECT_TRUE(loadReportOptions(s).allEvents);
    EXPECT_EQ(count("settings", "settingcd = 'ZK629S0201'"), 1);
}
