/*
 * Checks adding, changing and deleting events together with the container, placing and task rows
 * that hang on them. A test builds the rows, fills an AddPlan or SavePlan with what the reading
 * functions found, such as the stay to close or the moves of a placing, and hands it to the write.
 * The plan must therefore be made after the rows it depends on. The checks then read the finished
 * result from the database.
 */
#include "EventsFixture.h"
#include "events/EventWrite.h"
#include "plantdata/Settings.h"

using namespace mb;
using namespace mb::events;
using mb::test::EventsFixture;

namespace {

const QDate kMar(2024, 3, 1);

// Plant 5 specimen 1 in area 20/1; container 1 of three items and 2 of two.
struct EventWrite : ::testing::Test, EventsFixture {
    qint64 sp = 0;
    EventWrite()
    {
        plant(5, "Acer", "palmatum");
        sp = specimen(5, 1, "A-1", {{"grno", 20}, {"gnareacd", 1}});
        pot(1, "Seed tray", 3);
        pot(2, "Bonsai pot", 2);
    }
    // Reads the specimen afresh at each call, so a plan made after a direct UPDATE is built on the
    // row as it is now.
    EventSpecimen who() const { return *readEventSpecimen(db(), sp); }
    // Leaves closeRecno and task at their defaults; a test that needs them sets them afterwards.
    // The hemisphere is taken from s at the call, so s.hemisphere has to be set before.
    AddPlan plan(const QString& code, const QDate& date, qint64 potcd = 0, qint64 potno = 0,
                 qint64 fillno = 0)
    {
        AddPlan p;
        p.specimen = who();
        p.entry.code = code;
        p.entry.date = date;
        p.entry.remarks = "by hand";
        p.entry.potcd = potcd;
        p.entry.potno = potno;
        p.entry.fillno = fillno;
        p.entry.fillde = "Akadama";
        p.hemisphere = s.hemisphere;
        return p;
    }
    // The snapshot comparison covers just these tables; a change in another one would go
    // unnoticed.
    static QStringList tables()
    {
        return {"spevents", "potfills", "multipot", "specimen", "tasktodo", "taskdats", "taskheds"};
    }
};

} // namespace

TEST_F(EventWrite, ARepotClosesTheOpenStayAndFinishesItsTaskInOneTransaction)
{
    const qint64 open = stay(5, 1, kMar, {}, 2, 1, 1);
    add("tasks", {{"taskno", 7}, {"grno", 20}, {"gnareacd", 1}, {"plantno", 5}, {"culturecd", "/"}});
    add("taskheds", {{"taskno", 7}, {"flag", "A"}, {"grno", 20}, {"gnareacd", 1}});
    add("taskdats", {{"taskno", 7}, {"taskdateno", 1}, {"flag", "A"}});
    add("tasktodo",
        {{"plantno", 5}, {"specimenno", 1}, {"taskno", 7}, {"taskdateno", 1}, {"grno", 20}, {"gnareacd", 1}});

    const QVector<HistoryRow> history = containerHistory(db(), 5, 1);
    ASSERT_TRUE(closesLastStay(lastStay(history), QDate(2024, 6, 1)));
    AddPlan p = plan("/", QDate(2024, 6, 1), 1, 1, 1);
    p.closeRecno = open;
    p.task = plantdata::findTaskToDo(s, 5, 1, "/", 20, 1);
    ASSERT_TRUE(p.task);
    AddDone done;
    // done lives outside the lambda, so the checks below see the result of the last run.
    test::failAtEachStep(db(), tables(), [&] { done = addEvent(s, p); });
    EXPECT_EQ(get("SELECT outdate FROM spevents WHERE recno = ?", {open}).toString(), "2024-06-01");
    // The text is container, item and fill, then an empty out date between the colons, then the
    // task number. In SQL || with a NULL gives NULL, so it also shows that none of these columns
    // is NULL.
    EXPECT_EQ(
        get("SELECT potcd || '/' || potno || '/' || fillno || ':' || outdate || ':' || taskno FROM spevents "
            "WHERE recno = ?",
            {done.recno})
            .toString(),
        "1/1/1::7");
    EXPECT_EQ(get("SELECT fillde FROM potfills WHERE potcd = 1 AND potno = 1 AND fillno = 1").toString(),
              "Akadama");
    EXPECT_EQ(count("tasktodo"), 0);
    ASSERT_TRUE(done.task);
    EXPECT_TRUE(done.task->taskFinished);
}

TEST_F(EventWrite, OnlyALaterEventClosesTheLastStay)
{
    // The empty second date makes the stay open. Only a strictly later date closes it: 1 April
    // does for a stay from 1 March, 1 March itself does not.
    const HistoryRow open{kMar, {}, 2, 1, 1, "", 10, 1};
    HistoryRow closed = open;
    closed.out = QDate(2024, 4, 1);
    struct Case {
        const char* name;
        std::optional<HistoryRow> last;
        QDate date;
        bool closes;
    };
    const Case cases[] = {
        {"after its IN date", open, QDate(2024, 4, 1), true},
        {"on its IN date", open, kMar, false},
        {"back-dated", open, QDate(2024, 2, 1), false},
        {"already closed", closed, QDate(2024, 5, 1), false},
        {"no stay", std::nullopt, QDate(2024, 5, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(closesLastStay(c.last, c.date), c.closes);
    }
}

TEST_F(EventWrite, PlantingOutSetsThePlantedDateAndTheSeasonOfItsDate)
{
    struct Case {
        const char* hemisphere;
        QDate date;
        int season;
    };
    // In the south March 2024 still counts to season 2023 and September to 2024; in the north
    // March is already 2024.
    const Case cases[] = {{"N", kMar, 2024}, {"S", kMar, 2023}, {"S", QDate(2024, 9, 1), 2024}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hemisphere);
        // addEvent() keeps a planted date that is already there, so each case starts by clearing
        // it. The last case leaves 1 September 2024, which the checks after the loop rely on.
        db().exec("UPDATE specimen SET planteddt = '', showfrom = 0");
        s.hemisphere = c.hemisphere;
        const AddDone done = addEvent(s, plan(kPlantedOut, c.date));
        EXPECT_TRUE(done.plantedSet);
        EXPECT_EQ(get("SELECT showfrom FROM specimen WHERE recno = ?", {sp}).toInt(), c.season);
        EXPECT_EQ(get("SELECT planteddt FROM specimen WHERE recno = ?", {sp}).toDate(), c.date);
    }
    // A planted date already there stays, and the message says so.
    const AddDone again = addEvent(s, plan(kTransplanted, QDate(2025, 1, 1)));
    EXPECT_FALSE(again.plantedSet);
    EXPECT_EQ(again.planteddt, QDate(2024, 9, 1));
    const QString text = plantingMessage(again, kTransplanted, "dd/MM/yyyy");
    EXPECT_TRUE(
        text.startsWith("This specimen presently has Planted date set to 01/09/2024\nChange this manually"));
    EXPECT_TRUE(text.contains("Be sure to create a History record"));
    EXPECT_TRUE(plantingMessage(addEvent(s, plan("P", kMar)), "P", "dd/MM/yyyy").size() > 0);
}

TEST_F(EventWrite, SaveChangesWithLoggingOffKeepsTheStay)
{
    const qint64 e = stay(5, 1, kMar, QDate(2024, 5, 1), 2, 1, 3);
    SavePlan p;
    p.recno = e;
    // With logpots off the container numbers of the entry, left unset here, are not written. The
    // expected text reads as code P, container 2, item 1, fill 3, out date and remarks.
    p.logpots = false;
    p.entry.code = "P";
    p.entry.date = QDate(2024, 3, 2);
    p.entry.remarks = "changed";
    ASSERT_TRUE(saveEvent(s, p));
    EXPECT_EQ(get("SELECT culturecd || potcd || potno || fillno || outdate || remarks FROM spevents WHERE "
                  "recno = ?",
                  {e})
                  .toString(),
              "P2132024-05-01changed");
}

TEST_F(EventWrite, APlacingMovesWholeOrNotAtAll)
{
    const qint64 e = stay(5, 1, kMar, {}, 1, 1, 1, "*", {{"multino", 4}, {"potsused", 3}, {"qtyperpot", 2}});
    const qint64 m1 = multiPot(4, 1, 1, 1, 2);
    multiPot(4, 1, 2, 1, 2);
    multiPot(4, 1, 3, 1, 2);
    SavePlan p;
    p.recno = e;
    p.placing = true;
    p.entry = {"*", kMar, "", 2, 0, 0, {}, "Moved"};
    // Container 2 has two empty items for three pots.
    p.moves = pairPlacing(db(), 4, 2);
    ASSERT_EQ(p.moves.size(), 3);
    // There is still one move for each of the three pots, but the third finds no empty item, so
    // saveEvent() refuses and leaves the tables as they were.
    EXPECT_FALSE(moveComplete(p.moves));
    const QString before = test::tableSnapshot(db(), tables());
    EXPECT_FALSE(saveEvent(s, p));
    EXPECT_EQ(test::tableSnapshot(db(), tables()), before);

    pot(3, "Trough", 4);
    // Takes item 2, so the empty ones are 1, 3 and 4, just enough for three pots.
    stay(5, 2, kMar, {}, 3, 2, 5);
    p.entry.potcd = 3;
    p.moves = pairPlacing(db(), 4, 3);
    ASSERT_TRUE(moveComplete(p.moves));
    // The event row carries the place of the placing's first pot, so the entry takes the numbers
    // of the first move; both rows then read 3/1/1.
    p.entry.potno = p.moves[0].potno;
    p.entry.fillno = p.moves[0].fillno;
    test::failAtEachStep(db(), tables(), [&] { ASSERT_TRUE(saveEvent(s, p)); });
    EXPECT_EQ(
        get("SELECT group_concat(potcd || '/' || potno || '/' || fillno, ' ') FROM (SELECT * FROM multipot "
            "ORDER BY recno)")
            .toString(),
        "3/1/1 3/3/1 3/4/1");
    EXPECT_EQ(
        get("SELECT potcd || '/' || potno || '/' || fillno FROM spevents WHERE recno = ?", {e}).toString(),
        "3/1/1");
    // The pot row is still found under its old record number: a move changes rows in place instead
    // of replacing them.
    EXPECT_EQ(get("SELECT potno FROM multipot WHERE recno = ?", {m1}).toInt(), 1);
}

TEST_F(EventWrite, DeleteTakesThePlacingsPotsButLeavesTheFill)
{
    const qint64 e = stay(5, 1, kMar, {}, 1, 1, 1, "*", {{"multino", 4}});
    multiPot(4, 1, 1, 1, 2);
    multiPot(4, 1, 2, 1, 2);
    // Placing 9 uses the same container and stays, since the pots to delete are picked by multino.
    multiPot(9, 1, 3, 1, 2);
    add("potfills", {{"potcd", 1}, {"potno", 1}, {"fillno", 1}, {"fillde", "Grit"}});
    test::failAtEachStep(db(), {"spevents", "multipot", "potfills"}, [&] { deleteEvent(s, e); });
    EXPECT_EQ(count("spevents"), 0);
    EXPECT_EQ(count("multipot"), 1);
    EXPECT_EQ(count("potfills"), 1);
}

TEST_F(EventWrite, ATaskMadeEventIsProtectedWhileItsTaskHoldsThePlant)
{
    const qint64 e = event(5, 1, kMar, "P", {{"taskno", 7}});
    // Protection needs both a live row in taskheds and the plant in tasks, so the rows are added
    // one at a time: the task number on the event is not enough, nor is the head without the
    // plant.
    EXPECT_FALSE(taskProtection(db(), *readEvent(db(), e)));
    const qint64 head = add("taskheds", {{"taskno", 7}, {"flag", "F"}, {"grno", 20}, {"gnareacd", 1}});
    EXPECT_FALSE(taskProtection(db(), *readEvent(db(), e))); // the plant is not in the task
    add("tasks", {{"taskno", 7}, {"grno", 20}, {"gnareacd", 1}, {"plantno", 5}, {"culturecd", "P"}});
    const std::optional<QString> text = taskProtection(db(), *readEvent(db(), e));
    ASSERT_TRUE(text);
    EXPECT_TRUE(
        text->startsWith("This event was created by a task\nThis Task is FINISHED, but still exists\n\n"));
    deleted("taskheds", head);
    EXPECT_FALSE(taskProtection(db(), *readEvent(db(), e)));
    EXPECT_FALSE(taskProtection(db(), *readEvent(db(), event(5, 1, kMar, "P"))));
}

TEST_F(EventWrite, ReadOnlyRefusesEveryWrite)
{
    const qint64 e = stay(5, 1, kMar, {}, 1, 1, 1);
    s.VQreadonly = true;
    EXPECT_THROW(addEvent(s, plan("P", kMar)), db::DbError);
    SavePlan p;
    p.recno = e;
    // The entry has container 0 while the stored stay has 1, so the check of potcd at the end
    // would catch a save that got through.
    p.entry = {"P", kMar, "", 0, 0, 0, {}, {}};
    EXPECT_THROW(saveEvent(s, p), db::DbError);
    EXPECT_THROW(deleteEvent(s, e), db::DbError);
    EXPECT_EQ(count("spevents"), 1);
    EXPECT_EQ(get("SELECT potcd FROM spevents").toInt(), 1);
}

TEST_F(EventWrite, TheHistoryAndThePendingEvent)
{
    // The later stay is added first, but the history goes by IN date and leaves out the pruning,
    // which has no container. Container 77 does not exist; its stay gets an error text instead of
    // being dropped.
    stay(5, 1, QDate(2024, 5, 1), {}, 2, 1, 1);
    stay(5, 1, kMar, QDate(2024, 5, 1), 77, 1, 1);
    event(5, 1, QDate(2024, 4, 1), "P");
    const QVector<HistoryRow> h = containerHistory(db(), 5, 1);
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(h[0].potde, "ERROR: Not found in POTS");
    EXPECT_EQ(h[1].potde, "C#2 Bonsai pot");
    EXPECT_EQ(h[1].seq, 2);
    EXPECT_EQ(accessionLine(who()), "A-1 which has 1 specimen");

    EXPECT_FALSE(takePendingEvent(s));
    plantdata::writeSetting(db(), "ZK100S2603",
                            {{"settingl1", true}, {"settingdt1", kMar}, {"settingc1", "$"}}, true);
    // Taking a pending event uses it up, so the second call below finds nothing.
    const std::optional<PendingEvent> pending = takePendingEvent(s);
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->date, kMar);
    EXPECT_EQ(pending->code, "$");
    EXPECT_FALSE(takePendingEvent(s));
}
