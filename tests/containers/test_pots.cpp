/*
 * Finds free items in a container, numbers their fills, spreads a quantity over them and repairs
 * events that lack an item number. An item can be held by an open event, by an open multipot row
 * or by both, and the functions differ in which of these they count. emptyItems lists the free
 * items, nextFill gives the fill number for one item, and spreadOverPots with writePlacing turns a
 * list of free items into rows. fixEmpty and fixClosedEmpty give damaged events a free item and
 * fill and report through Told lines.
 */
#include "containers/MultiPots.h"
#include "containers/Repairs.h"
#include "events/EventsFixture.h"
#include "events/PotUsage.h"
#include "support/StopEachStep.h"

using namespace mb;
using namespace mb::containers;
using mb::test::EventsFixture;

namespace {

struct Pots : ::testing::Test, EventsFixture {
    const QDate jan{2024, 1, 1};

    events::ContainerChoice choice(qint64 potcd)
    {
        // An unknown container gives a default-made choice, whose text then fails the comparison
        // in the test.
        for (const events::ContainerChoice& c : events::containerChoices(db(), true, true))
            if (c.potcd == potcd)
                return c;
        return {};
    }
    static QVector<qint64> items(const events::EmptyItems& e)
    {
        QVector<qint64> out;
        for (const events::EmptyItem& i : e.items)
            out << i.potno;
        return out;
    }
};

} // namespace

// The free marks, the free pots of a placing and the repairs count different
// open rows: one set of queries, told by their rule.
TEST_F(Pots, WhichOpenRowsHoldAnItem)
{
    pot(1, "Seed tray", 3);
    stay(5, 1, jan, {}, 1, 1, 1);               // item 1 open
    stay(5, 2, jan.addDays(-90), jan, 1, 2, 4); // item 2 closed at fill 4
    pot(2, "Broken", 0);
    pot(3, "Trough", 2);
    multiPot(7, 3, 1, 1, 4); // item 1 open only in multipot
    pot(4, "Long box", 2);
    stay(6, 1, jan, {}, 4, 1, 2, "*", {{"multino", 8}}); // item 1: the placing's own event is open,
    multiPot(8, 4, 1, 2, 3, jan);                        // its pot is closed

    struct Case {
        qint64 potcd;
        QString mark;
        bool free;
        qint64 potno, fillno;
        // Free items by the default rule, which a placing uses.
        QVector<qint64> placingFree;
        // Free items by the rule that looks at events alone, which the repairs use.
        QVector<qint64> repairFree;
    };
    // Item 1 of container 3 is held only by a pot, so the placing rule skips it and the repair
    // rule offers it; in container 4 only the placing's event is open, and it is the other way
    // round. The mark passes over item 1 in both, so it heeds either kind of row. In container 1
    // item 2 was last closed at fill 4, hence fill 5.
    const Case cases[] = {
        {1, "C#1 Seed tray == OK for use", true, 2, 5, {2, 3}, {2, 3}},
        {2, "C#2 Broken <> Quantity is Zero. Edit and fix in ZK628", false, 0, 0, {}, {}},
        {3, "C#3 Trough == OK for use", true, 2, 1, {2}, {1, 2}},
        {4, "C#4 Long box == OK for use", true, 2, 1, {1, 2}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.potcd);
        const events::ContainerChoice ch = choice(c.potcd);
        EXPECT_EQ(ch.text, c.mark);
        EXPECT_EQ(ch.free, c.free);
        EXPECT_EQ(ch.potno, c.potno);
        EXPECT_EQ(ch.fillno, c.fillno);
        EXPECT_EQ(items(events::emptyItems(db(), c.potcd)), c.placingFree);
        EXPECT_EQ(items(events::emptyItems(db(), c.potcd, events::kEventsOnlyRule)), c.repairFree);
    }
    // The empty list alone could also mean that every item is taken; `problem` tells that the
    // container has no quantity.
    EXPECT_EQ(events::emptyItems(db(), 2).problem, events::EmptyItems::QuantityZero);
}

TEST_F(Pots, NextFillPassesOverLowerFillsAndWarnsOnceForAnOpenOne)
{
    pot(1, "Seed tray", 3);
    stay(5, 1, jan.addDays(-30), jan, 1, 1, 1);
    stay(5, 2, jan, {}, 1, 1, 1); // open, but below the number reached
    stay(5, 3, jan.addDays(-10), jan, 1, 1, 2);
    // The highest fill of item 1 is 2, and it is closed, so the next is 3. The open stay at fill 1
    // lies below it and raises no warning.
    const events::NextFill f = events::nextFill(db(), 1, 1);
    EXPECT_EQ(f.fillno, 3);
    EXPECT_EQ(f.warning, events::NextFill::None);

    // For item 2 the highest fill, 6, is an open pot: the next number, 7, is still given, but with
    // a warning.
    multiPot(4, 1, 2, 6, 3);
    const events::NextFill m = events::nextFill(db(), 1, 2);
    EXPECT_EQ(m.fillno, 7);
    EXPECT_EQ(events::nextFillWarning(m, 1, 2), "Pot no: 2\n\nThis potno is still in use (Multipots)");
}

TEST_F(Pots, APlacingSpreadsOverTheFreePots)
{
    // Item number and next fill. Item 2 is missing, so a share must take its number from this list
    // and not from its position.
    const QVector<events::EmptyItem> free{{1, 1}, {3, 2}, {4, 1}, {5, 9}};
    struct Case {
        int qty, perPot;
        QVector<int> shares;
        int needed;
    };
    // The need is worked out without regard to the free pots: 30 at 4 to a pot needs 8, while the
    // four free ones take only 16. The caller has to compare the two, as the shares alone do not
    // show the shortfall. A quantity or pot size of 0 gives no shares and a need of 0.
    const Case cases[] = {
        {10, 4, {4, 4, 2}, 3}, {10, 3, {3, 3, 3, 1}, 4}, {30, 4, {4, 4, 4, 4}, 8}, {5, 0, {}, 0},
        {0, 3, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qty * 100 + c.perPot);
        QVector<int> got;
        for (const PotShare& p : spreadOverPots(free, c.qty, c.perPot))
            got << p.potqty;
        EXPECT_EQ(got, c.shares);
        EXPECT_EQ(potsNeeded(c.qty, c.perPot), c.needed);
    }
    const QVector<PotShare> pots = spreadOverPots(free, 10, 4);
    // The second share goes to item 3 with that item's own fill 2.
    EXPECT_EQ(pots[1].potno, 3);
    EXPECT_EQ(pots[1].fillno, 2);

    // A placing number counts removed rows.
    EXPECT_EQ(nextPlacingNo(db()), 1);
    deleted("multipot", multiPot(6, 1, 1, 1, 1));
    EXPECT_EQ(nextPlacingNo(db()), 7);
    // writePlacing is called inside a transaction that the caller opens and commits.
    db::Transaction tx(db());
    writePlacing(db(), 7, 1, pots);
    tx.commit();
    EXPECT_EQ(count("multipot", "deleted = 0 AND multino = 7 AND potcd = 1"), 3);
    EXPECT_EQ(get("SELECT group_concat(potqty) FROM multipot WHERE multino = 7").toString(), "4,4,2");
}

TEST_F(Pots, TheOpenedFillingsDamagedRowsTakeAFreeItem)
{
    pot(1, "Seed tray", 3);
    stay(5, 9, jan, {}, 1, 1, 1);                  // item 1 in use
    multiPot(3, 1, 2, 4, 2);                       // item 2 held by a pot only: free for the repair
    const qint64 a = stay(5, 1, jan, {}, 1, 0, 3); // the filling opened, item 0
    const qint64 b = stay(5, 1, jan.addDays(-40), jan.addDays(-20), 1, 0, 2);
    const qint64 other = stay(6, 1, jan, {}, 1, 0, 3); // not among the filling's specimens

    // The events-only rule sees item 2 as free. Its pot stands at fill 4, so the repair uses fill
    // 5 and adds the warning that the item is still in use.
    EmptyFix fix;
    EXPECT_GT(mb::test::stopAtEachStep(db(), [&] { fix = fixEmpty(s, 1, {{5, 1}}); }), 2);
    EXPECT_EQ(fix.outcome, EmptyFix::Fixed);
    EXPECT_EQ(fix.potno, 2);
    EXPECT_EQ(fix.fillno, 5);
    // The open and the closed row of specimen 5/1 are both mended and share item 2, fill 5,
    // whatever fill they had before.
    EXPECT_EQ(fix.changed, 2);
    ASSERT_EQ(fix.told.lines.size(), 2);
    EXPECT_EQ(fix.told.lines[0].text, "Pot no: 2\n\nThis potno is still in use (Multipots)");
    EXPECT_TRUE(fix.told.lines[1].text.contains("\n\n2 Speciman records have been corrected\n\n"));
    for (const qint64 r : {a, b})
        EXPECT_EQ(get("SELECT potno || '/' || fillno FROM spevents WHERE recno = ?", {r}).toString(), "2/5");
    EXPECT_EQ(get("SELECT potno FROM spevents WHERE recno = ?", {other}).toLongLong(), 0);

    EXPECT_EQ(fix.told.lines[1].text, "Container record with missing Item No and Fillno detected\n\nThe "
                                      "Container records in this container have been corrected\n\n2 Speciman "
                                      "records have been corrected\n\nEntar a Fill description and click "
                                      "Save Changes");

    pot(2, "Broken", 0);
    pot(3, "Single", 1);
    stay(8, 1, jan, {}, 3, 1, 1);
    // These run after the repair above. Specimen 7/7 has no damaged row to change, container 99 is
    // not in POTS, container 2 has quantity 0, and the one item of container 3 is in use. Each
    // ends with a single message and its own outcome.
    const struct {
        qint64 potcd;
        SpecimenKey specimen;
        EmptyFix::Outcome outcome;
        QString told;
    } cases[] = {
        {1,
         {7, 7},
         EmptyFix::NotFixed,
         "Container record with missing Item No and Fillno detected\n\nProblem was not automatically fixed"},
        {99, {5, 1}, EmptyFix::PotMissing, "Container record not found in POTS"},
        {2,
         {5, 1},
         EmptyFix::QuantityZero,
         "Item quantity for this container is Zero\nEdit and fix in program: Pots and Containers-ZK628"},
        // No free item: the message follows its heading directly.
        {3,
         {5, 1},
         EmptyFix::NoFreeItem,
         "Container record with missing Item No and Fillno detected\nA valid Item No and Fillno could not be "
         "found\n\nTo correct: Empty this container record and add the specimens to a new container"},
    };
    for (const auto& c : cases) {
        const EmptyFix got = fixEmpty(s, c.potcd, {c.specimen});
        EXPECT_EQ(got.outcome, c.outcome) << c.potcd;
        ASSERT_EQ(got.told.lines.size(), 1) << c.potcd;
        EXPECT_EQ(got.told.lines[0].text, c.told) << c.potcd;
    }
}

TEST_F(Pots, ClosedDamagedRowsLandOnOneItemWithRisingFills)
{
    pot(1, "Seed tray", 2);
    pot(2, "Broken", 0);
    stay(5, 9, jan, {}, 1, 1, 1);
    // Only closed rows are mended. Item 1 is in use, so `a` and `b` both go to item 2, where the
    // earlier gets fill 1 and the later fill 2. The open row is left for the other repair.
    const qint64 a = stay(5, 1, jan.addDays(-50), jan.addDays(-40), 1, 0, 0);
    const qint64 b = stay(5, 2, jan.addDays(-30), jan.addDays(-20), 1, 0, 0);
    const qint64 open = stay(5, 3, jan, {}, 1, 0, 0);
    const qint64 zero = stay(5, 4, jan.addDays(-30), jan.addDays(-20), 2, 0, 0);
    const qint64 lost = stay(5, 5, jan.addDays(-30), jan.addDays(-20), 77, 0, 0);

    mb::containers::Told told;
    int fixed = 0;
    EXPECT_GT(mb::test::stopAtEachStep(db(),
                                       [&] {
                                           // fixClosedEmpty adds to the Told it is given, so this
                                           // is emptied for each run; otherwise lines of an
                                           // earlier run would be counted below.
                                           told = {};
                                           fixed = fixClosedEmpty(s, told);
                                       }),
              3);
    EXPECT_EQ(fixed, 2);
    EXPECT_EQ(get("SELECT potno || '/' || fillno FROM spevents WHERE recno = ?", {a}).toString(), "2/1");
    EXPECT_EQ(get("SELECT potno || '/' || fillno FROM spevents WHERE recno = ?", {b}).toString(), "2/2");
    for (const qint64 r : {open, zero, lost})
        EXPECT_EQ(get("SELECT potno FROM spevents WHERE recno = ?", {r}).toLongLong(), 0);
    // Container 2 with its zero quantity gets a message of its own, the mended rows share one, and
    // container 77 is passed over without any.
    ASSERT_EQ(told.lines.size(), 2);
    EXPECT_EQ(told.lines[0].text, "Item quantity for container #2 is Zero\nEdit and fix in program: Pots and "
                                  "Containers-ZK628");
    EXPECT_TRUE(
        told.lines[1].text.startsWith("2 Container record(s) with missing Item No and Fillno detected\n"));

    told = {};
    // A second run mends nothing more and repeats only the message about the zero quantity.
    EXPECT_EQ(fixClosedEmpty(s, told), 0); // nothing left but what cannot be mended
    EXPECT_EQ(told.lines.size(), 1);
}

TEST_F(Pots, TheRepairsWriteNothingOnAReadOnlyDatabase)
{
    pot(1, "Seed tray", 2);
    stay(5, 1, jan.addDays(-50), jan.addDays(-40), 1, 0, 0);
    s.VQreadonly = true;
    mb::containers::Told told;
    // The two repairs differ on a read-only database: this one returns 0, while fixEmpty throws
    // and its caller must be ready for that.
    EXPECT_EQ(fixClosedEmpty(s, told), 0);
    EXPECT_THROW(fixEmpty(s, 1, {{5, 1}}), db::DbError);
    EXPECT_EQ(count("spevents", "potno = 0"), 1);
}
