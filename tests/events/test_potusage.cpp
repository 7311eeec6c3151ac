/*
 * Checks what is in each item of the containers and what follows from it: the usage list, the
 * empty items, the next fill number and the choices offered. An item can be held in two ways, by
 * an open stay in spevents or by an open pot of a placing in multipot, and the tests mix both.
 * usageList() works on the result of occupancy() alone, so that has to be read again after a
 * change.
 */
#include "EventsFixture.h"
#include "events/PotUsage.h"

using namespace mb;
using namespace mb::events;
using mb::test::EventsFixture;

namespace {

struct PotUsage : ::testing::Test, EventsFixture {
    QStringList texts(const UsageList& l) const
    {
        QStringList out;
        for (const UsageLine& x : l.lines)
            out << x.text;
        return out;
    }
    // The description is padded to 50 so that the item numbers line up. A multino of 0 means no
    // placing and adds nothing to the line.
    static QString line(qint64 potcd, const QString& desc, qint64 item, qint64 qty, qint64 count,
                        qint64 multino = 0)
    {
        QString s = QString("Container# %1  %2 Item No: %3 of %4 with  %5 x Specimens in container")
                        .arg(potcd)
                        .arg(desc.leftJustified(50))
                        .arg(item)
                        .arg(qty)
                        .arg(count);
        if (multino)
            s += QString(" Multino= %1").arg(multino);
        return s;
    }
};

// Opens the block of each container. It is a line but not an item, so the full list has 8 items in
// 11 lines.
const QString kSep(80, '-');
const QDate kJan(2024, 1, 1);

} // namespace

TEST_F(PotUsage, CountsOfEachItemAndTheModes)
{
    pot(1, "Seed tray", 3);
    pot(2, "Bonsai pot", 2);
    pot(3, "Broken", 0);
    pot(4, "Trough", 3);
    // Item 2/1: two open single stays of ten plants each; a closed one passes.
    stay(5, 1, kJan, {}, 2, 1, 1, "*", {});
    stay(5, 2, kJan, {}, 2, 1, 1);
    stay(5, 3, kJan.addDays(-100), kJan, 2, 1, 0);
    // Placing 7 of ten plants over pots 4/1, 4/2, 4/3 (4, 4 and 2).
    stay(6, 1, kJan, {}, 4, 1, 1, "*", {{"multino", 7}, {"potsused", 3}, {"qtyperpot", 4}});
    multiPot(7, 4, 1, 1, 4);
    multiPot(7, 4, 2, 1, 4);
    multiPot(7, 4, 3, 1, 2);

    // Three items of container 1, two of 2 and three of 4. A single stay counts as one whatever
    // its plants, so item 2/1 shows 2; a pot of a placing shows its own quantity, here 4, 4 and 2.
    const QVector<ItemOccupancy> items = occupancy(db());
    ASSERT_EQ(items.size(), 8); // quantity 0 gives no items
    const UsageList all = usageList(items, "ALL");
    EXPECT_EQ(texts(all), (QStringList{kSep, line(1, "Seed tray", 1, 3, 0), line(1, "Seed tray", 2, 3, 0),
                                       line(1, "Seed tray", 3, 3, 0), kSep, line(2, "Bonsai pot", 1, 2, 2),
                                       line(2, "Bonsai pot", 2, 2, 0), kSep, line(4, "Trough", 1, 3, 4, 7),
                                       line(4, "Trough", 2, 3, 4, 7), line(4, "Trough", 3, 3, 2, 7)}));
    EXPECT_EQ(all.items, 8);
    EXPECT_FALSE(all.lines[0].isItem());

    const UsageList inUse = usageList(items, "INUSE");
    // In use are 2/1 and 4/1 to 4/3, which with two separators make six lines. The other four, 1/1
    // to 1/3 and 2/2, are free.
    EXPECT_EQ(inUse.items, 4);
    EXPECT_EQ(inUse.lines.size(), 6);
    EXPECT_EQ(usageList(items, "FREE").items, 4);
    EXPECT_EQ(texts(usageList({}, "FREE")), QStringList{"No FREE Containers"});
    EXPECT_EQ(texts(usageList({}, "INUSE")), QStringList{"No Containers are in use"});
    EXPECT_EQ(texts(usageList({}, "ALL")), QStringList{"Nothing for this selection"});
}

TEST_F(PotUsage, PotsOfPlacingsOpenAndEmptied)
{
    pot(4, "Trough", 2);
    // Item 1 was the first pot of closed placing 3 and is the first of open placing 8 (4 plants).
    stay(6, 1, kJan.addDays(-400), kJan.addDays(-200), 4, 1, 1, "*", {{"multino", 0}});
    multiPot(3, 4, 1, 1, 5, kJan.addDays(-200));
    stay(6, 2, kJan, {}, 4, 1, 2, "*", {{"multino", 8}});
    multiPot(8, 4, 1, 2, 4);
    multiPot(8, 4, 2, 1, 4);
    QVector<ItemOccupancy> items = occupancy(db());
    EXPECT_EQ(items[0].qinPot, 4);
    EXPECT_EQ(items[0].multino, 8);
    // The first pot emptied on its own is free, though the placing's event stays open.
    db().exec("UPDATE multipot SET outdate = '2024-02-01' WHERE multino = 8 AND potno = 1");
    items = occupancy(db());
    // For a placing the pot's own row decides: once it is closed, nothing ties the item to placing
    // 8 any more.
    EXPECT_EQ(items[0].qinPot, 0);
    EXPECT_EQ(items[0].multino, 0);
    EXPECT_EQ(items[1].qinPot, 4);
    // The events screen's empty items pass over the placing's open event row too.
    const EmptyItems empty = emptyItems(db(), 4);
    ASSERT_EQ(empty.items.size(), 1);
    EXPECT_EQ(empty.items[0].potno, 1);
    // The highest fill of item 1 is 2, from placing 8, so the next is 3.
    EXPECT_EQ(empty.items[0].fillno, 3);
    EXPECT_EQ(emptyItems(db(), 99).problem, EmptyItems::NotFound);
}

TEST_F(PotUsage, NextFillNumbersAndTheFreeMarks)
{
    pot(1, "Seed tray", 3);
    pot(2, "Full", 1);
    pot(3, "Broken", 0);
    stay(5, 1, kJan.addDays(-300), kJan, 1, 1, 2);
    // Open and with a higher fill, but deleted just below, so it does not block item 1 either.
    const qint64 gone = stay(5, 2, kJan, {}, 1, 1, 5);
    deleted("spevents", gone);
    multiPot(9, 1, 2, 4, 3, kJan);
    stay(5, 3, kJan, {}, 2, 1, 1);

    EXPECT_EQ(nextFill(db(), 1, 1).fillno, 3); // the deleted fill 5 does not count
    // Fill 4 stands only in multipot, so both tables have to be searched: 4 + 1 = 5. Item 3 was
    // never filled and starts at 1.
    EXPECT_EQ(nextFill(db(), 1, 2).fillno, 5);
    EXPECT_EQ(nextFill(db(), 1, 3).fillno, 1);
    const NextFill busy = nextFill(db(), 2, 1);
    EXPECT_EQ(busy.fillno, 2);
    EXPECT_EQ(nextFillWarning(busy, 2, 1),
              "Container No: 2 Item no: 1\n\nThis potno is still in use (Single use)");

    const QVector<ContainerChoice> list = containerChoices(db(), true, true);
    // Each container gives one choice, with its first free item and the next fill there. Full ones
    // and those of quantity 0 stay in the list with the reason in their text.
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].text, "C#1 Seed tray == OK for use");
    EXPECT_EQ(list[0].potno, 1);
    EXPECT_EQ(list[0].fillno, 3);
    EXPECT_EQ(list[1].text, "C#2 Full == ALL items are Filled");
    EXPECT_FALSE(list[1].free);
    EXPECT_EQ(list[2].text, "C#3 Broken <> Quantity is Zero. Edit and fix in ZK628");
    const QVector<ContainerChoice> off = containerChoices(db(), false, true);
    ASSERT_EQ(off.size(), 1);
    EXPECT_EQ(off[0].text, "None");
}
