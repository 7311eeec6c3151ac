/*
 * Checks the list of specimens waiting for a container: the text of its lines, and how taking,
 * giving back and removing change the quantity still to place. The fixture sets up one specimen of
 * 4 with one list row. The tests change rows by SQL and read them back through waitingList,
 * waitingRow or a count, so what a call wrote is seen as well as what it returned.
 */
#include "containers/ContainerList.h"
#include "events/EventsFixture.h"

using namespace mb;
using namespace mb::containers;
using mb::test::EventsFixture;

namespace {

struct ContainerList : ::testing::Test, EventsFixture {
    ContainerList()
    {
        plant(5, "Howea", "forsteriana");
        specimen(5, 1, "H-1", {{"smnsqty", 4}, {"batchref", "B7"}});
        // The row starts at 1 of 4, so a first fill that raises it to 4 can be told from a later
        // one that leaves it alone.
        add("contlist", {{"plantno", 5}, {"specimenno", 1}, {"clistqty", 1}});
        add("cultures", {{"culturecd", "P"}, {"culturede", "Prune  "}, {"culturedea", "Pruned"}});
    }
    void todo(int taskno, const QDate& due, const QString& code = "P")
    {
        // One due task takes three rows, joined by taskno and date number 1; the date itself
        // stands in taskdats.
        add("tasks", {{"taskno", taskno}, {"plantno", 5}, {"culturecd", code}});
        add("taskdats", {{"taskno", taskno}, {"taskdateno", 1}, {"taskdt", due}});
        add("tasktodo", {{"plantno", 5}, {"specimenno", 1}, {"taskno", taskno}, {"taskdateno", 1}});
    }
};

} // namespace

TEST_F(ContainerList, LinesOfTheWaitingSpecimens)
{
    const QVector<WaitingLine> start = waitingList(s, true);
    ASSERT_EQ(start.size(), 4);
    EXPECT_EQ(start[0].text, "Howea forsteriana  ()");
    EXPECT_FALSE(start[0].isEnd()); // a name beginning "How" is no end line
    EXPECT_EQ(start[1].text, "     B7 SM: H-1 4/4 ");
    EXPECT_TRUE(start[2].isEnd());
    EXPECT_EQ(start[3].text, "How to add to this list");
    EXPECT_EQ(get("SELECT clistqty || '/' || smnsqty FROM contlist").toString(), "4/4");

    // Later fills leave the quantity still to place alone.
    db().exec("UPDATE contlist SET clistqty = 2");
    EXPECT_EQ(waitingList(s, false)[1].text, "     B7 SM: H-1 2/4 ");
}

// Each counted task, an unknown event's too, adds ": ", its event and its date.
TEST_F(ContainerList, PendingTasksWithEarlierAndEarlierDates)
{
    todo(7, QDate(2024, 5, 5));
    todo(9, QDate(2024, 5, 1), "Z"); // no such culture
    struct Case {
        const char* seven;
        const char* nine;
        const char* text;
    };
    // A task counts when its date is earlier than that of the task counted before it. With 7 on 5
    // May and 9 on 1 May both are named; with 7 on 1 May, 9 on 5 May is left out. Dates from the
    // year 3000 on do not count, so the last case adds no text.
    const Case cases[] = {
        {"2024-05-05", "2024-05-01", " Tasks pending: 7: Prune:-05/05/2024: UNKNOWN-EVENT:-01/05/2024"},
        {"2024-05-01", "2024-05-05", " Tasks pending: 7: Prune:-01/05/2024"},
        {"3001-01-01", "2024-05-05", " Tasks pending: 9: UNKNOWN-EVENT:-05/05/2024"},
        {"3001-01-01", "3000-01-01", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        db().exec("UPDATE taskdats SET taskdt = CASE taskno WHEN 7 THEN ? ELSE ? END", {c.seven, c.nine});
        EXPECT_EQ(waitingList(s, true)[0].text, QString("Howea forsteriana  ()") + c.text);
    }
}

TEST_F(ContainerList, TakingAndGivingBack)
{
    const qint64 row = get("SELECT recno FROM contlist").toLongLong();
    db().exec("UPDATE contlist SET clistqty = 5");
    takeFromList(s, row, 3);
    EXPECT_EQ(waitingRow(db(), row)->clistqty, 2);
    takeFromList(s, row, 2);
    // Taking 3 and then 2 uses up the 5. The row is marked used and not removed, so giveBack can
    // take it up again.
    EXPECT_TRUE(waitingRow(db(), row)->isused);
    giveBack(s, 5, 1, 1, false); // all placed before: starts again from 0
    EXPECT_FALSE(waitingRow(db(), row)->isused);
    EXPECT_EQ(waitingRow(db(), row)->clistqty, 1);
    giveBack(s, 5, 2, 2, true); // no row of its own: a new one, put back from the container
    EXPECT_EQ(count("contlist", "deleted = 0 AND specimenno = 2 AND contitem <> 0 AND clistqty = 2"), 1);
    dropPutBack(s);
    EXPECT_EQ(count("contlist"), 1);
    removeFromList(s, row);
    EXPECT_EQ(count("contlist"), 0);
}
