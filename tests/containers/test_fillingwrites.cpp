/*
 * Writes fillings of a container and checks the rows that result: addFilling puts specimens into a
 * new filling, saveFilling carries out the changes made to an existing one. The fixture's row()
 * reads a specimen into a ContentRow with the quantity wanted, and plan() wraps such rows for
 * adding. The wanted quantity against the quantity held decides what happens: equal places or
 * keeps the whole specimen, less splits it, more is refused with a message. The tests then read
 * specimens, events, pots and tasks back.
 */
#include "containers/FillingWrites.h"
#include "containers/SplitOffs.h"
#include "events/EventsFixture.h"
#include "support/StopEachStep.h"

using namespace mb;
using namespace mb::containers;
using mb::test::EventsFixture;

namespace {

struct FillingWrites : ::testing::Test, EventsFixture {
    const QDate day{2024, 6, 3};

    FillingWrites()
    {
        plant(5, "Acer", "palmatum");
        plant(6, "Buxus");
        pot(4, "Trough", 10);
        place(1, 10, 5, 8);
        place(1, 10, 6, 2);
    }
    // `qty` is the number to be in the container and wfSPqty the number the specimen holds now;
    // `contitem` marks a row that is already in the container. The specimen must exist, since the
    // first result row is used unchecked. The plant name is fixed, also for plant 6.
    ContentRow row(qint64 recno, int qty, bool contitem = false) const
    {
        const QVector<QVariantList> r =
            db().rows("SELECT plantno, specimenno, smnsqty, gardref FROM specimen WHERE recno = ?", {recno});
        ContentRow c;
        c.plantno = r[0][0].toLongLong();
        c.specimenno = r[0][1].toLongLong();
        c.wfQty = qty;
        c.wfSPqty = r[0][2].toInt();
        c.oSMNrecno = recno;
        c.contitem = contitem;
        c.gardref = r[0][3].toString();
        c.plname = "Acer palmatum";
        return c;
    }
    // The target is item 1, fill 1 of container 4 in area 1/10. Only the rows and the event code
    // vary here; a test that spreads over several pots sets those fields itself.
    AddPlan plan(QVector<ContentRow> rows, const QString& code = "*") const
    {
        AddPlan p;
        p.rows = std::move(rows);
        p.code = code;
        p.date = day;
        p.filling = {4, 1, 1};
        p.fillde = "Grit";
        p.grno = 1;
        p.gnareacd = 10;
        return p;
    }
    QString field(const QString& sql, const QVariantList& params = {}) const
    {
        return get(sql, params).toString();
    }
};

} // namespace

// A split of 3 from 8 with the parent's to-do for potting on, and a whole
// specimen of another plant moved in from another area: one transaction.
TEST_F(FillingWrites, AddSplitsAndMovesInOneTransaction)
{
    // Asking for 3 of these 8 leaves 5 with the parent and makes specimen 2, which takes the next
    // accession number, 2024-5-2.
    const qint64 parent = specimen(
        5, 1, "2024-5-1", {{"smnsqty", 8}, {"grno", 1}, {"gnareacd", 10}, {"purchasedt", QDate(2024, 2, 1)}});
    event(5, 1, QDate(2024, 2, 1), "W");
    const qint64 whole =
        specimen(6, 1, "B-1", {{"smnsqty", 2}, {"grno", 1}, {"gnareacd", 20}, {"remarks", "old"}});
    // The task waits for the same code that the plan below carries, so the adding also settles it:
    // its to-do row goes and both container events get its number.
    add("tasks", {{"taskno", 7}, {"grno", 1}, {"gnareacd", 10}, {"plantno", 5}, {"culturecd", "$"}});
    add("taskheds", {{"taskno", 7}, {"flag", "A"}, {"grno", 1}, {"gnareacd", 10}});
    add("taskdats", {{"taskno", 7}, {"taskdateno", 1}, {"flag", "A"}});
    add("tasktodo",
        {{"plantno", 5}, {"specimenno", 1}, {"taskno", 7}, {"taskdateno", 1}, {"grno", 1}, {"gnareacd", 10}});
    FillingDone done;
    // The first row asks for 2 of 2 and moves whole, the second for 3 of 8 and is split, so both
    // paths run inside one call.
    const AddPlan p = plan({row(whole, 2), row(parent, 3)}, "$");
    EXPECT_GT(mb::test::stopAtEachStep(db(), [&] { done = addFilling(s, p); }), 10);
    EXPECT_EQ(done.outcome, FillingDone::Written);
    EXPECT_EQ(done.placed, 2);
    EXPECT_EQ(field("SELECT smnsqty FROM specimen WHERE recno = ?", {parent}), "5");
    // Quantity and accession number run together: 3 and then 2024-5-2.
    EXPECT_EQ(field("SELECT smnsqty || gardref FROM specimen WHERE plantno = 5 AND specimenno = 2"),
              "32024-5-2");
    // The split-off: its copy of the parent's event and its container event with the parent's task.
    EXPECT_EQ(count("spevents", "plantno = 5 AND specimenno = 2 AND culturecd = 'W'"), 1);
    EXPECT_EQ(
        field(
            "SELECT potcd || '/' || potno || '/' || fillno || '/' || taskno FROM spevents WHERE plantno = 5 "
            "AND specimenno = 2 AND culturecd = '$'"),
        "4/1/1/7");
    // The parent gets an event of its own for the task, told apart from the split-off's by its
    // specimen number and its remark.
    EXPECT_TRUE(
        field("SELECT remarks FROM spevents WHERE plantno = 5 AND specimenno = 1 AND culturecd = '$' AND "
              "taskno = 7")
            .startsWith("SPEVENTS record Created in ZK629"));
    EXPECT_EQ(count("tasktodo"), 0);
    EXPECT_EQ(done.tasks.size(), 1);
    EXPECT_EQ(done.after.lines.size(), 1);
    // The whole specimen: in the area chosen, with its remarks and one container event.
    EXPECT_EQ(field("SELECT grno || '/' || gnareacd FROM specimen WHERE recno = ?", {whole}), "1/10");
    EXPECT_EQ(field("SELECT remarks FROM specimen WHERE recno = ?", {whole}),
              "old\n2 specimens added to container #4 on 03/06/2024 using Specimens program -ZK629");
    EXPECT_EQ(qtyIn(1, 20, 6), -1);
    EXPECT_EQ(qtyIn(1, 10, 6), 2);
    EXPECT_EQ(field("SELECT fillde FROM potfills WHERE potcd = 4 AND potno = 1 AND fillno = 1"), "Grit");
    // The codes offered are in use now.
    EXPECT_EQ(count("cultures", "deleted = 0 AND (zk629in <> 0 OR zk629out <> 0) AND cannotdel = 0"), 0);
    EXPECT_GT(count("cultures", "cannotdel <> 0"), 5);
}

// A row its specimen no longer holds is passed over; with nothing placed no
// filling is written.
TEST_F(FillingWrites, AddWithNothingPlacedWritesNoFilling)
{
    // The specimen holds 2 and the row asks for 3, so it cannot be placed.
    const qint64 a = specimen(5, 1, "A-1", {{"smnsqty", 2}});
    const FillingDone done = addFilling(s, plan({row(a, 3)}));
    EXPECT_EQ(done.outcome, FillingDone::NothingPlaced);
    ASSERT_EQ(done.told.lines.size(), 1);
    EXPECT_TRUE(done.told.lines[0].text.contains("\nNOT ADDED\nSpecimen: A-1 : "));
    EXPECT_EQ(count("potfills"), 0);
    EXPECT_EQ(count("spevents"), 0);
}

// The other program filled pots after the check: counted again, refused, nothing written.
TEST_F(FillingWrites, AddCountsTheFreePotsAgain)
{
    // 10 specimens at 3 to a pot need 4 pots: three full ones and one with the last specimen.
    const qint64 a = specimen(5, 1, "A-1", {{"smnsqty", 10}});
    AddPlan p = plan({row(a, 10)});
    p.multiple = true;
    p.perPot = 3;
    p.potsNeeded = 4;
    // Open stays on items 1 to 7 of the container's 10 leave only 3 free, one too few.
    for (int item = 1; item <= 7; ++item)
        stay(9, 1, day, {}, 4, item, 1);
    const FillingDone refused = addFilling(s, p);
    EXPECT_EQ(refused.outcome, FillingDone::TooFewPots);
    EXPECT_EQ(count("multipot"), 0);
    // Closing the stay on item 7 frees a fourth pot, and the same plan now goes through on items 7
    // to 10.
    db().exec("UPDATE spevents SET outdate = '2024-05-01' WHERE potno = 7");
    const FillingDone done = addFilling(s, p);
    EXPECT_EQ(done.outcome, FillingDone::Written);
    EXPECT_EQ(field("SELECT group_concat(potno || ':' || potqty) FROM multipot WHERE multino = 1"),
              "7:3,8:3,9:3,10:1");
    // qtyperpot keeps the planned 3 although the last pot holds just 1; the true share of each pot
    // stands in multipot.
    EXPECT_EQ(field("SELECT multino || '/' || potsused || '/' || qtyperpot FROM spevents WHERE plantno = 5"),
              "1/4/3");
}

// Save Changes: B follows the area, C takes a whole one out, D splits two of
// five out dead: one transaction.
TEST_F(FillingWrites, SaveChangesCasesInOneTransaction)
{
    // Area 20 differs from the plan's area 10, so this specimen has to be moved even though its
    // quantity does not change.
    const qint64 b = specimen(5, 1, "A-1", {{"smnsqty", 4}, {"grno", 1}, {"gnareacd", 20}});
    const qint64 c = specimen(5, 2, "A-2", {{"smnsqty", 1}, {"grno", 1}, {"gnareacd", 10}});
    const qint64 d = specimen(
        6, 1, "2024-6-1", {{"smnsqty", 5}, {"grno", 1}, {"gnareacd", 10}, {"purchasedt", QDate(2024, 1, 1)}});
    for (int sp = 1; sp <= 2; ++sp)
        stay(5, sp, QDate(2024, 3, 1), {}, 4, 2, 1);
    const qint64 dStay = stay(6, 1, QDate(2024, 3, 1), {}, 4, 2, 1);
    // For a row already in the container the quantity is what stays: 0 of 1 takes the whole
    // specimen out, and 3 of 5 below takes 2 out.
    ContentRow rc = row(c, 0, true);
    rc.culturecd = "_";
    rc.eventdt = day;
    ContentRow rd = row(d, 3, true);
    rd.culturecd = kDead;
    rd.eventdt = day;
    // The -1 after the rows means that no row is singled out and all of them are saved; onlyRow
    // gives the same value for these codes.
    SavePlan p{{row(b, 4, true), rc, rd}, -1, {4, 2, 1}, "Pumice", 1, 10};
    EXPECT_EQ(onlyRow(p.rows), -1);
    FillingDone done;
    EXPECT_GT(mb::test::stopAtEachStep(db(), [&] { done = saveFilling(s, p); }), 10);
    EXPECT_EQ(field("SELECT gnareacd FROM specimen WHERE recno = ?", {b}), "10");
    // Taking out closes the old stay and adds a separate event for the code, without a container.
    EXPECT_EQ(count("spevents", "plantno = 5 AND specimenno = 2 AND outdate = '2024-06-03'"), 1);
    EXPECT_EQ(count("spevents", "plantno = 5 AND specimenno = 2 AND culturecd = '_' AND potcd = 0"), 1);
    EXPECT_EQ(field("SELECT smnsqty FROM specimen WHERE recno = ?", {d}), "3");
    // The parent's stay remains open, as 3 specimens are still in the container.
    EXPECT_EQ(field("SELECT coalesce(outdate, '') FROM spevents WHERE recno = ?", {dStay}), "");
    // Quantity 2, perished 1 and accession number 2024-6-2, run together.
    EXPECT_EQ(
        field("SELECT smnsqty || perished || gardref FROM specimen WHERE plantno = 6 AND specimenno = 2"),
        "212024-6-2");
    // The split-off gets a stay in the container as well, closed on the day of death, so its own
    // history shows where it stood.
    EXPECT_EQ(count("spevents", "plantno = 6 AND specimenno = 2 AND potcd = 4 AND outdate = '2024-06-03'"),
              1);
    EXPECT_EQ(field("SELECT fillde FROM potfills WHERE potcd = 4 AND potno = 2"), "Pumice");
    EXPECT_EQ(done.next.kind, Handover::None);
}

// Potting on is done one specimen at a time, handed to the events screen on
// its taking-out event; the other rows' changes wait.
TEST_F(FillingWrites, PottingOnIsProcessedAlone)
{
    const qint64 a = specimen(5, 1, "A-1", {{"smnsqty", 4}, {"grno", 1}, {"gnareacd", 20}});
    const qint64 b = specimen(5, 2, "A-2", {{"smnsqty", 1}, {"grno", 1}, {"gnareacd", 10}});
    stay(5, 1, QDate(2024, 3, 1), {}, 4, 2, 1);
    stay(5, 2, QDate(2024, 3, 1), {}, 4, 2, 1);
    // This row is second on purpose: onlyRow returns an index, and 1 cannot be mistaken for the
    // first row or for the -1 that stands for none.
    ContentRow rb = row(b, 0, true);
    rb.culturecd = QStringLiteral("$");
    rb.eventdt = day;
    SavePlan p{{row(a, 4, true), rb}, -1, {4, 2, 1}, "Pumice", 1, 10};
    p.only = onlyRow(p.rows);
    EXPECT_EQ(p.only, 1);
    const FillingDone done = saveFilling(s, p);
    EXPECT_EQ(done.next.kind, Handover::Events);
    EXPECT_EQ(done.next.specimenRecno, b);
    // The event handed on is the taking-out one: it carries the potting-on code and container 0.
    EXPECT_EQ(field("SELECT culturecd || potcd FROM spevents WHERE recno = ?", {done.next.eventRecno}), "$0");
    // The first row's move from area 20 to area 10 has not been carried out.
    EXPECT_EQ(field("SELECT gnareacd FROM specimen WHERE recno = ?", {a}), "20");
}

// A container item raised above what it held is told and passed over.
TEST_F(FillingWrites, AContainerItemRaisedIsAnError)
{
    const qint64 a = specimen(5, 1, "A-1", {{"smnsqty", 2}, {"grno", 1}, {"gnareacd", 10}});
    stay(5, 1, QDate(2024, 3, 1), {}, 4, 2, 1);
    // The row is read with 2 held and 2 wanted; raising only wfQty to 3 makes the mismatch.
    ContentRow r = row(a, 2, true);
    r.wfQty = 3;
    const FillingDone done = saveFilling(s, {{r}, -1, {4, 2, 1}, "Pumice", 1, 10});
    ASSERT_EQ(done.told.lines.size(), 1);
    EXPECT_EQ(done.told.lines[0].text, "ERROR: wfqty > wfSpQty");
    EXPECT_EQ(done.told.lines[0].title, "ERROR");
    // The stay set up above is still the only event, so the refused row wrote none.
    EXPECT_EQ(count("spevents"), 1);
}
