/*
 * Checks the texts shown for one specimen of a plant: the full details, the summary of all
 * specimens of the plant, the price lines and the line about the buying trip. DetailsTest supplies
 * the people, areas, pots and batches that a specimen refers to by number, and each test adds the
 * specimens and events it needs. The expected texts are compared to the letter, including blanks
 * and dates in the session's format. Many cases use numbers without a matching record, since each
 * kind of reference has its own answer to that.
 */
#include "commands/SpecimenDetails.h"

#include "plantdata/Fixture.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <ostream>

// Declared inline so that several test sources can carry the same definition and still be linked
// into one program.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace mb;
using namespace mb::commands;
using namespace mb::test;

namespace {

// One plant with a gardener (21) of two areas, a supplier (30), an origin,
// a batch and a container line; specimens are added by each test.
struct DetailsTest : ::testing::Test, OpenedFolders {
    DetailsTest()
    {
        // The dates are stored as year-month-day and appear in this format, so 2024-04-03 has to
        // come out as 03/04/2024.
        s.datefmt = QStringLiteral("dd/MM/yyyy");
        // The blank after "Anne" is deliberate: joined with the surname, the name must still read
        // "Anne Gard" with a single space.
        add("gardener", {{"grno", 21}, {"firstname", "Anne "}, {"surname", "Gard"}});
        add("gardener", {{"grno", 22}, {"firstname", "Bob"}, {"surname", "Plot"}});
        // Suppliers are looked up in the same table as gardeners. With an empty surname the name
        // must end after "Nursery", without a trailing blank.
        add("gardener", {{"grno", 30}, {"firstname", "Green Nursery"}, {"surname", ""}});
        add("gnareas", {{"grno", 21}, {"gnareacd", 1}, {"areadesc", "Front Border"}});
        add("gnareas", {{"grno", 21}, {"gnareacd", 2}, {"areadesc", "Rose Bed"}});
        add("origins", {{"origincd", 3}, {"originde", "Cutting"}});
        add("batches", {{"batchno", 7}, {"batchref", "B-2024-1"}, {"plantno", 101}});
        add("pots", {{"potcd", 12}, {"potde", "Terracotta 30cm "}, {"qty", 4}});
        add("pots", {{"potcd", 13}, {"potde", "Seed tray"}, {"qty", 10}});
    }

    // Fills in only what the caller left out: plant 101, the next specimen number and a quantity
    // of 1. A number given by the caller does not move the counter, so a test that mixes both ways
    // can give the same number twice.
    qint64 specimen(QVariantMap v)
    {
        if (!v.contains("plantno"))
            v.insert("plantno", 101);
        if (!v.contains("specimenno"))
            v.insert("specimenno", ++lastSpecimen);
        if (!v.contains("smnsqty"))
            v.insert("smnsqty", 1);
        return add("specimen", v);
    }
    // The plant is fixed to 101, so events fit only specimens that keep the default plant. These
    // three keys replace any of the same name in the map.
    void event(int specimenno, const QString& date, QVariantMap v)
    {
        v.insert("plantno", 101);
        v.insert("specimenno", specimenno);
        v.insert("eventdt", date);
        add("spevents", v);
    }
    // Splitting an empty text still gives a list with one empty line, so an empty list cannot
    // serve as the sign of a missing record.
    QStringList lines(qint64 recno) const { return specimenDetails(s, recno).split('\n'); }
    // The line of the details that begins with `start`; empty when none does.
    QString line(qint64 recno, const QString& start) const
    {
        for (const QString& l : lines(recno))
            if (l.startsWith(start))
                return l;
        return {};
    }

    // Raised before use, so the first specimen gets number 1. The test of the whole text relies on
    // that when it adds an event for specimen 1.
    int lastSpecimen = 0;
};

TEST(PriceLine, CostAndSellCases)
{
    struct Case {
        PriceKind kind;
        double qty, price, per;
        const char* text;
    };
    // The amount is quantity times price divided by the number of items the price is for: 3 x 10 /
    // 2 = 15.00, and 1 x 10 / 3 is rounded to 3.33. The bracket is left out only when both
    // quantity and divisor are 1. A price of 0 is tested before a divisor of 0, so 3, 0, 0 gives
    // "NOT recorded" and not "Unable to calculate".
    const Case cases[] = {
        {PriceKind::Cost, 3, 10, 2, "Cost: 15.00(3 items @ 10.00 per 2)"},
        {PriceKind::Cost, 1, 7.5, 1, "Cost: 7.50"},
        {PriceKind::Cost, 1, 10, 3, "Cost: 3.33(1 items @ 10.00 per 3)"},
        {PriceKind::Cost, 4, 2.5, 1, "Cost: 10.00(4 items @ 2.50 per 1)"},
        {PriceKind::Cost, 1, 0, 1, "Cost? - NOT recorded"},
        {PriceKind::Cost, 3, 0, 0, "Cost? - NOT recorded"},
        {PriceKind::Cost, 3, 10, 0, "Cost? - Unable to calculate"},
        {PriceKind::Sell, 3, 10, 2, "Sell: 15.00(3 items @ 10.00 per 2)"},
        {PriceKind::Sell, 1, 12, 1, "Sell: 12.00"},
        {PriceKind::Sell, 2, 0, 1, "Sell? - NOT recorded"},
        {PriceKind::Sell, 2, 5, 0, "Sell? - Unable to calculate"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(priceLine(c.kind, c.qty, c.price, c.per), QString::fromLatin1(c.text))
            << c.qty << " x " << c.price << " per " << c.per;
}

TEST_F(DetailsTest, WholeTextInOrder)
{
    // Sets each field that has a line of its own, with distinct values so that a swap would show.
    // No last season is given, which is why "Specimen is Alive" stands in its place. The notes
    // lose their outer blanks but keep the line break inside.
    const qint64 r = specimen({{"gardref", "2024/001"},
                               {"smnsqty", 3},
                               {"cost", 10},
                               {"costqty", 2},
                               {"sellprice", 6},
                               {"sellqty", 1},
                               {"batchno", 7},
                               {"grno", 21},
                               {"gnareacd", 2},
                               {"suppliercd", 30},
                               {"origincd", 3},
                               {"purchasedt", "2024-04-03"},
                               {"planteddt", "2024-05-20"},
                               {"showfrom", 2024},
                               {"remarks", "  Keep moist\nsee www.example.org/acer.  "}});
    // Container, pot and filling number form the code at the end of the container line: 12, 2 and
    // 1 give "C#12-2-1". The trailing blank of the pot's description is removed.
    event(1, "2024-05-20", {{"potcd", 12}, {"potno", 2}, {"fillno", 1}});
    EXPECT_EQ(lines(r),
              QStringList({"Accession No:- 2024/001", "Quantity:- 3", "Cost: 15.00(3 items @ 10.00 per 2)",
                           "Sell: 18.00(3 items @ 6.00 per 1)", "Batch:- B-2024-1",
                           "In Container:- Terracotta 30cm C#12-2-1", "Location:- Anne Gard - Rose Bed",
                           "Source:- Green Nursery", "Origin:- Cutting", "Date obtained:- 03/04/2024",
                           "Date Planted:- 20/05/2024", "First Season:- 2024", "Specimen is Alive",
                           "Specimen Notes:", "Keep moist", "see www.example.org/acer."}));
}

TEST_F(DetailsTest, MissingRecordGivesNothing)
{
    const qint64 r = specimen({{"grno", 21}});
    // The row stays in the table and is only marked, so each of the three functions has to treat a
    // marked record like one that does not exist.
    db().markDeleted("specimen", r);
    EXPECT_EQ(specimenDetails(s, r), QString());
    EXPECT_EQ(specimenSummary(db(), r, 2024), QString());
    EXPECT_FALSE(spreeLine(s, r).has_value());
}

TEST_F(DetailsTest, BatchLineOnlyForAFoundBatch)
{
    // Batch 0 means none and 99 has no record. Both leave the line out, unlike the origin, which
    // keeps its line and says what is wrong.
    EXPECT_EQ(line(specimen({{"batchno", 0}}), "Batch"), QString());
    EXPECT_EQ(line(specimen({{"batchno", 99}}), "Batch"), QString());
    EXPECT_EQ(line(specimen({{"batchno", 7}}), "Batch"), "Batch:- B-2024-1");
}

TEST_F(DetailsTest, CurrentContainer)
{
    // 1: a single pot; the earlier filling was left, the later stays.
    const qint64 single = specimen({{"specimenno", 1}});
    event(1, "2023-01-01", {{"potcd", 13}, {"potno", 1}, {"fillno", 4}, {"outdate", "2023-06-01"}});
    event(1, "2023-06-01", {{"potcd", 12}, {"potno", 3}, {"fillno", 2}});
    // The latest event of all, but without a container. It must not hide the pot filled on
    // 2023-06-01, which is still in use.
    event(1, "2024-01-01", {{"culturecd", "W"}}); // no container
    // 2: every container event has a date out.
    const qint64 left = specimen({{"specimenno", 2}});
    event(2, "2023-01-01", {{"potcd", 12}, {"potno", 1}, {"fillno", 1}, {"outdate", "2023-02-01"}});
    // 3: the latest filling still in place spans several pots.
    const qint64 multi = specimen({{"specimenno", 3}});
    event(3, "2022-01-01", {{"potcd", 12}, {"potno", 4}, {"fillno", 1}});
    // Several pots share this filling, so there is no single pot or filling number to show; the
    // line gives only the container code and a fixed note. The blank at the end of that text is
    // part of what is expected.
    event(3, "2023-03-01", {{"potcd", 13}, {"multino", 5}, {"potsused", 3}, {"qtyperpot", 2}});
    // 4: the latest filling's container line is gone: the one before counts.
    const qint64 gone = specimen({{"specimenno", 4}});
    event(4, "2022-01-01", {{"potcd", 13}, {"potno", 6}, {"fillno", 2}});
    // No container line has code 77, so this filling cannot be described and the search falls back
    // to the one of 2022.
    event(4, "2023-01-01", {{"potcd", 77}, {"potno", 1}, {"fillno", 1}});

    EXPECT_EQ(line(single, "In Container"), "In Container:- Terracotta 30cm C#12-3-2");
    EXPECT_EQ(line(left, "In Container"), QString());
    EXPECT_EQ(line(multi, "In Container"), "In Container:- Seed tray C#13 (Multi Pots) ");
    EXPECT_EQ(line(gone, "In Container"), "In Container:- Seed tray C#13-6-2");

    const PotFilling p = currentPotFilling(db(), 101, 3);
    EXPECT_EQ(p.potcd, 13);
    EXPECT_EQ(p.multiNo, 5);
    EXPECT_EQ(p.potsUsed, 3);
    EXPECT_EQ(p.QtyPerPot, 2);
    // Record numbers above 0 show that both the container line and the event were found. When
    // nothing is in place, as for specimen 2 below, the fields checked are zero.
    EXPECT_GT(p.potsrecno, 0);
    EXPECT_GT(p.PotEvRecno, 0);
    const PotFilling none = currentPotFilling(db(), 101, 2);
    EXPECT_EQ(none.potsrecno, 0);
    EXPECT_EQ(none.multiNo, 0);
    EXPECT_EQ(none.potsUsed, 0);
    EXPECT_EQ(none.QtyPerPot, 0);
}

TEST_F(DetailsTest, LocationSourceAndOrigin)
{
    struct Case {
        qint64 grno, area, supplier, origin;
        const char *location, *source, *origin_;
    };
    // Area 9 is unknown, which leaves the gardener's name alone; with gardener 40 unknown the area
    // is dropped too and the line stays empty. Supplier 45 without a record reads the same as
    // supplier 0. For origins the two differ: 0 is "Not defined", while 5 is "NOT FOUND in
    // ORIGINS".
    const Case cases[] = {
        {21, 1, 30, 3, "Location:- Anne Gard - Front Border", "Source:- Green Nursery", "Origin:- Cutting"},
        {21, 9, 22, 0, "Location:- Anne Gard", "Source:- Bob Plot", "Origin:- Not defined"},
        {40, 1, 0, 5, "Location:- ", "Source:- Not defined", "Origin:- NOT FOUND in ORIGINS"},
        {0, 0, 45, 0, "Location:- ", "Source:- Not defined", "Origin:- Not defined"},
    };
    for (const Case& c : cases) {
        const qint64 r = specimen(
            {{"grno", c.grno}, {"gnareacd", c.area}, {"suppliercd", c.supplier}, {"origincd", c.origin}});
        const QStringList l = lines(r);
        // The list is searched for whole lines, so "Location:- Anne Gard" does not match a line
        // that goes on with an area.
        EXPECT_TRUE(l.contains(QString::fromLatin1(c.location))) << l.join('|').toStdString();
        EXPECT_TRUE(l.contains(QString::fromLatin1(c.source))) << l.join('|').toStdString();
        EXPECT_TRUE(l.contains(QString::fromLatin1(c.origin_))) << l.join('|').toStdString();
    }
}

TEST_F(DetailsTest, SeasonsAndStatus)
{
    struct Case {
        int from, to;
        bool perished, removed, annual;
        const char *first, *last, *status;
    };
    // One status is shown although several may be set: perished goes before removed, and removed
    // before lasting one year. With no status the pointer is null, and the heading of the notes
    // must follow directly.
    const Case cases[] = {
        {0, 0, false, false, false, "First Season:- Not Defined", "Specimen is Alive", nullptr},
        {2019, 2022, true, true, false, "First Season:- 2019", " Last Season:- 2022", "Status: Perished"},
        {2020, 2021, false, true, true, "First Season:- 2020", " Last Season:- 2021", "Status: Removed"},
        {2023, 2023, false, false, true, "First Season:- 2023", " Last Season:- 2023",
         "Status: Lasted one year"},
    };
    for (const Case& c : cases) {
        const qint64 r = specimen({{"showfrom", c.from},
                                   {"showto", c.to},
                                   {"perished", c.perished},
                                   {"removed", c.removed},
                                   {"lasts1year", c.annual}});
        const QStringList l = lines(r);
        const int first = l.indexOf(QString::fromLatin1(c.first));
        ASSERT_GE(first, 0) << l.join('|').toStdString();
        // The lines are checked by their distance from the first season, so an extra or missing
        // line between them fails too. Reading past the end with value() gives an empty text and
        // no crash.
        EXPECT_EQ(l.value(first + 1), QString::fromLatin1(c.last));
        EXPECT_EQ(l.value(first + 2),
                  c.status ? QString::fromLatin1(c.status) : QStringLiteral("Specimen Notes:"));
    }
}

TEST_F(DetailsTest, SummaryCountsEveryClassOnce)
{
    // The specimen that sets the viewpoint: "same garden" and "same area" below mean gardener 21
    // and area 1. It is itself one of those counted as alive.
    const qint64 shown = specimen({{"grno", 21}, {"gnareacd", 1}, {"smnsqty", 2}, {"showfrom", 2022}});
    specimen(
        {{"grno", 21}, {"gnareacd", 2}, {"smnsqty", 3}, {"purchasedt", "2023-04-01"}}); // alive, other area
    specimen({{"grno", 21}, {"gnareacd", 1}, {"smnsqty", 1}, {"perished", true}, {"showfrom", 2020}});
    specimen({{"grno", 21}, {"gnareacd", 2}, {"smnsqty", 1}, {"removed", true}});
    specimen({{"grno", 21}, {"gnareacd", 1}, {"smnsqty", 4}, {"showfrom", 2019}, {"showto", 2021}}); // old
    // The last season is the year asked for, 2024, and so not yet over: alive. The one before
    // ended in 2021 and counts as old.
    specimen({{"grno", 21}, {"gnareacd", 1}, {"smnsqty", 5}, {"showfrom", 2019}, {"showto", 2024}}); // alive
    // Neither a first season nor a purchase date, and not marked perished or removed. The specimen
    // of area 2 above has only a purchase date, and that is enough to count as alive.
    specimen({{"grno", 21}, {"gnareacd", 2}, {"smnsqty", 2}});                     // indeterminate
    specimen({{"grno", 21}, {"gnareacd", 2}, {"smnsqty", 0}, {"perished", true}}); // no quantity
    specimen({{"grno", 22}, {"gnareacd", 1}, {"smnsqty", 6}});
    // Marked both perished and removed, it is counted once, as dead, so the removed figure for
    // other gardens stays at 0/0.
    specimen({{"grno", 22}, {"gnareacd", 1}, {"smnsqty", 1}, {"perished", true}, {"removed", true}});
    specimen({{"plantno", 102}, {"grno", 21}, {"gnareacd", 1}, {"smnsqty", 9}}); // another plant
    const qint64 deleted = specimen({{"grno", 21}, {"gnareacd", 1}, {"smnsqty", 9}});
    db().markDeleted("specimen", deleted);

    // Each pair is records/specimens. The total is 2+3+1+1+4+5+2+0+6+1 = 25 in 10 records; the
    // rows of plant 102 and the deleted one are left out. Alive in the same area are the
    // quantities 2 and 5, hence 2/7. The record without quantity is in the total but in none of
    // the classes, which add up to 9 records.
    EXPECT_EQ(
        specimenSummary(db(), shown, 2024).split('\n'),
        QStringList({"This plant has 10 specimen records/25 specimens.", "Alive in same garden area: 2/7",
                     "Alive in OTHER areas, same garden, : 1/3", "Perished (same garden area): 1/1",
                     "Removed (from other areas of same garden): 1/1",
                     "Old: Once existed in same garden area: 1/4", "Specimens with indeterminate data : 1/2",
                     "In other gardens: 1/6, Dead: 1/1, Removed: 0/0"}));
}

TEST_F(DetailsTest, SummaryWithoutGardenOrQuantities)
{
    // Without a garden there is nothing to compare the other specimens with, so the summary is
    // replaced by a message. The details do not depend on it.
    const qint64 noGarden = specimen({{"grno", 0}, {"smnsqty", 2}});
    EXPECT_EQ(specimenSummary(db(), noGarden, 2024),
              "Garden not defined. Cannot display other specimen information");
    EXPECT_EQ(line(noGarden, "Quantity"), "Quantity:- 2"); // details as usual

    // Two records exist for this plant, but their quantities add up to 0. It is the sum that
    // decides, not the number of records.
    const qint64 empty = specimen({{"plantno", 103}, {"grno", 21}, {"smnsqty", 0}, {"showfrom", 2020}});
    specimen({{"plantno", 103}, {"grno", 22}, {"smnsqty", 0}});
    EXPECT_EQ(specimenSummary(db(), empty, 2024), "No Specimens for this plant");
}

TEST_F(DetailsTest, SpreeLine)
{
    add("sprevens", {{"spreevno", 4}, {"venue", "Chelsea Show "}});
    add("sprees",
        {{"spreeno", 8}, {"spreevno", 4}, {"spreedtfr", "2024-05-21"}, {"spreedtto", "2024-05-22"}});
    // Event 66 has no record, so only the date can be shown, and the line must end there without a
    // blank where the venue would follow.
    add("sprees", {{"spreeno", 9}, {"spreevno", 66}, {"spreedtfr", "2024-06-01"}});
    // A specimen not bought on a spree has no line at all. That differs from spree 50 below, which
    // is named but has no record and is reported as not found.
    EXPECT_FALSE(spreeLine(s, specimen({{"spreeno", 0}})).has_value());
    // Only the starting date is shown, and the blank after the venue is removed. An empty optional
    // compares unequal to the text, so a missing line fails here without being dereferenced.
    EXPECT_EQ(spreeLine(s, specimen({{"spreeno", 8}})), "Bought in Spree: 21/05/2024 Chelsea Show");
    EXPECT_EQ(spreeLine(s, specimen({{"spreeno", 9}})), "Bought in Spree: 01/06/2024");
    EXPECT_EQ(spreeLine(s, specimen({{"spreeno", 50}})), "Bought in Spree: Not found");
}

} // namespace
