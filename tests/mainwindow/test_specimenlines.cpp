/*
 * Checks the specimen lines made for one plant: their text, order, filtering, counts, prices and
 * their place under the plant's line in a list. Each test fills a fresh fixture with gardeners,
 * areas and specimens, sets the session and the options, and only then asks for the lines, since
 * both are read at that call. The later tests hand such lines on to the code that explains why
 * specimens were left out, so the two are checked against the same records. The last test stands
 * apart and compares a gardener's placements read in parts with a direct look-up.
 */
#include "mainwindow/SpecimenLines.h"

#include "MainFixture.h"
#include "mainwindow/ExcludedSpecimens.h"

#include <gtest/gtest.h>

#include <functional>

using namespace mb;
using namespace mb::mainwindow;
using mb::test::MainFixture;
using mb::test::textsOfLines;

namespace {

// Gardener 20 (Ann) with areas 1 Border and 2 Bed; gardener 21 (Bob Hay) with area 1 Pond.
struct Smns : MainFixture {
    qint64 pl = 0;
    // Area number 1 exists for both gardeners on purpose: an area is known only by gardener and
    // number together, and a comparison by number alone would take Bob's Pond for Ann's Border.
    Smns()
    {
        gardener(20, "Ann");
        gardener(21, "Bob", "Hay");
        area(20, 1, "Border");
        area(20, 2, "Bed");
        area(21, 1, "Pond");
        pl = plant("Rosa", "canina");
    }
    // The defaults choose Ann's Border. The plant is always pl, so a test that wants another
    // plant's lines has to call buildSpecimenLines itself.
    SpecimenLines lines(Page page, GardenChoice ch = {20, 1}, double qtyInArea = 0, bool totals = false)
    {
        return buildSpecimenLines(s, o, SpecimenLinesRequest{pl, page, totals, ch, qtyInArea});
    }
};

} // namespace

// The expected texts are compared whole, spaces included. A missing first season prints as a 0
// filled out to four places, as in "   0-2025". In the south a year runs over the turn of the
// calendar year, so March 2020 gives 19/20 and August 2020 gives 20/21. With perished, removed and
// annual all set, only Perished is shown.
TEST(SpecimenLines, LineTextsOfOneSpecimen)
{
    struct Case {
        const char* what;
        QVariantMap fields;
        const char* hemisphere;
        const char* text;
    };
    const Case cases[] = {
        {"no seasons, no dates, no place", {}, "N", "  A1 x 1: No More Info :Location: Not defined"},
        {"first season only",
         {{"showfrom", 2019}},
         "N",
         "  A1 x 1: 2019-Now: No More Info :Location: Not defined"},
        {"planted, north",
         {{"planteddt", QDate(2020, 3, 3)}},
         "N",
         "  A1 x 1: Plntd:2020 :Location: Not defined"},
        {"bought in March, south",
         {{"purchasedt", QDate(2020, 3, 1)}},
         "S",
         "  A1 x 1: Acqd:19/20 :Location: Not defined"},
        {"bought in August, south",
         {{"purchasedt", QDate(2020, 8, 1)}},
         "S",
         "  A1 x 1: Acqd:20/21 :Location: Not defined"},
        {"both seasons with dates",
         {{"showfrom", 2020},
          {"showto", 2023},
          {"purchasedt", QDate(2019, 5, 1)},
          {"planteddt", QDate(2020, 4, 1)}},
         "N",
         "  A1 x 1 Old: : 2020-2023: Acqd:2019: Plntd:2020 :Location: Not defined"},
        {"last season only", {{"showto", 2025}}, "N", "  A1 x 1:    0-2025 :Location: Not defined"},
        {"perished over removed",
         {{"perished", true}, {"removed", true}, {"lasts1year", true}},
         "N",
         "  A1 x 1 Perished: : No More Info :Location: Not defined"},
        {"annual", {{"lasts1year", true}}, "N", "  A1 x 1 Annual: : No More Info :Location: Not defined"},
        {"in the chosen garden",
         {{"grno", 20}, {"gnareacd", 2}, {"smnsqty", 3}},
         "N",
         "  A1 x 3: No More Info: Bed"},
        {"in another garden", {{"grno", 21}, {"gnareacd", 1}}, "N", "  A1 x 1: No More Info: Bob Hay:Pond"},
        {"gardener gone",
         {{"grno", 40}, {"gnareacd", 1}},
         "N",
         "  A1 x 1: No More Info :Location: Not defined"},
        {"chosen garden, area gone",
         {{"grno", 20}, {"gnareacd", 9}},
         "N",
         "  A1 x 1: No More Info :Location: Not defined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case keeps one case's specimens and settings out of the next.
        Smns f;
        f.s.hemisphere = QLatin1String(c.hemisphere);
        const qint64 rec = f.specimen(f.pl, "A1", c.fields);
        const SpecimenLines r = f.lines(Page::Plants);
        // This stops the test when the size is wrong, because the checks below index both lines.
        ASSERT_EQ(r.lines.size(), 2);
        EXPECT_EQ(r.lines[0].text, QLatin1String(c.text));
        EXPECT_EQ(r.lines[0].plantno, f.pl);
        EXPECT_EQ(r.lines[0].ref, rec);
        EXPECT_EQ(r.lines[1].text, "          Click to ADD a specimen");
        // The add line carries no specimen record, and kInitNo in ref stands for that.
        EXPECT_EQ(r.lines[1].ref, kInitNo);
        EXPECT_EQ(kindOf(r.lines[1], kInitNo), LineKind::AddSpecimen);
    }
}

// The order is that of the text and not of the number in it, so A10 comes before A2. The deleted
// A0 would otherwise stand first.
TEST(SpecimenLines, SortedByTextAndSkippingDeletedRows)
{
    Smns f;
    f.specimen(f.pl, "A2");
    f.specimen(f.pl, "A10");
    f.db().markDeleted("specimen", f.specimen(f.pl, "A0"));
    const SpecimenLines r = f.lines(Page::Plants);
    EXPECT_EQ(textsOfLines(r.lines), "  A10 x 1: No More Info :Location: Not defined|"
                                     "  A2 x 1: No More Info :Location: Not defined|"
                                     "          Click to ADD a specimen");
}

// The four numbers are the specimens shown, then those left out in the chosen area or with no
// garden filter to place them elsewhere, then those in another area of the same garden, then those
// in another garden. In these cases they add up to the specimens made, so a record left out is
// counted once.
TEST(SpecimenLines, FiltersAndExcludedCounts)
{
    struct Case {
        const char* what;
        std::function<void(Smns&)> setUp;
        Page page;
        int shown, skipped, otherArea, otherGarden;
    };
    // One specimen in the chosen area, one in the same garden's other area, and one in another
    // garden whose area has the chosen number. With the area filter the last counts as another
    // garden's, not as a match.
    auto three = [](Smns& f) {
        f.specimen(f.pl, "A", {{"grno", 20}, {"gnareacd", 1}});
        f.specimen(f.pl, "B", {{"grno", 20}, {"gnareacd", 2}});
        f.specimen(f.pl, "C", {{"grno", 21}, {"gnareacd", 1}});
    };
    const Case cases[] = {
        {"no filter", three, Page::Gardens, 3, 0, 0, 0},
        {"this garden (Gardens)",
         [&](Smns& f) {
             three(f);
             f.o.prefs.filters.sthisGG = true;
         },
         Page::Gardens, 2, 0, 0, 1},
        {"this area (Gardens)",
         [&](Smns& f) {
             three(f);
             f.o.prefs.filters.sthisGAG = true;
         },
         Page::Gardens, 1, 0, 1, 1},
        {"this garden (Plants)",
         [&](Smns& f) {
             three(f);
             f.o.prefs.filters.sthisGP = true;
         },
         Page::Plants, 2, 0, 0, 1},
        {"perished without last season",
         [](Smns& f) {
             // Being perished is not enough here: B has a last season and is left out along with
             // C, which has not perished.
             f.o.prefs.filters.deadP = true;
             f.specimen(f.pl, "A", {{"perished", true}});
             f.specimen(f.pl, "B", {{"perished", true}, {"showto", 2020}});
             f.specimen(f.pl, "C");
         },
         Page::Plants, 1, 2, 0, 0},
        {"removed",
         [](Smns& f) {
             f.o.prefs.filters.removedG = true;
             f.specimen(f.pl, "A", {{"removed", true}, {"grno", 20}, {"gnareacd", 1}});
             f.specimen(f.pl, "B", {{"grno", 20}, {"gnareacd", 1}});
         },
         Page::Gardens, 1, 1, 0, 0},
        {"alive on the Gardens page",
         [](Smns& f) {
             // A record that fails the alive test is still counted by where it stands: A, in the
             // chosen area, goes to the first count, and B, in area 2, to the other area's.
             f.o.prefs.filters.aliveG = true;
             f.specimen(f.pl, "A", {{"removed", true}, {"grno", 20}, {"gnareacd", 1}});
             f.specimen(f.pl, "B", {{"perished", true}, {"grno", 20}, {"gnareacd", 2}});
             f.specimen(f.pl, "C", {{"grno", 20}, {"gnareacd", 1}});
         },
         Page::Gardens, 1, 1, 1, 0},
        {"alive is not a line filter on the Plants page",
         [](Smns& f) {
             f.o.prefs.filters.aliveP = true;
             f.specimen(f.pl, "A", {{"removed", true}});
         },
         Page::Plants, 1, 0, 0, 0},
        {"season year",
         [](Smns& f) {
             // For 2015 the last season is included, so B (2013 to 2015) stays while A, ending in
             // 2014, goes. C starts in 2016 and D was planted then, so both are too late. E has
             // only a purchase in 2014, which is early enough.
             f.o.snapyear = 2015;
             f.specimen(f.pl, "A", {{"showfrom", 2013}, {"showto", 2014}});
             f.specimen(f.pl, "B", {{"showfrom", 2013}, {"showto", 2015}});
             f.specimen(f.pl, "C", {{"showfrom", 2016}});
             f.specimen(f.pl, "D", {{"planteddt", QDate(2016, 3, 1)}});
             f.specimen(f.pl, "E", {{"purchasedt", QDate(2014, 3, 1)}});
         },
         Page::Plants, 2, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Smns f;
        c.setUp(f);
        const SpecimenLines r = f.lines(c.page);
        int shown = 0;
        // The list also holds count lines and the add line, so its size can't serve as the number
        // shown.
        for (const ListLine& l : r.lines)
            shown += kindOf(l, kInitNo) == LineKind::Specimen ? 1 : 0;
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(r.skipped, c.skipped);
        EXPECT_EQ(r.skippedOtherArea, c.otherArea);
        EXPECT_EQ(r.skippedOtherGarden, c.otherGarden);
    }
}

// All four specimens are removed ones and fail the alive test, so no specimen line comes first. A
// is in the chosen area, B in the other one, and C and D are in another garden, giving 1, 1 and 2.
TEST(SpecimenLines, CountLinesComeInTheirOrderBeforeTheAddLine)
{
    Smns f;
    f.o.prefs.filters.aliveG = true;
    f.specimen(f.pl, "A", {{"removed", true}, {"grno", 20}, {"gnareacd", 1}});
    f.specimen(f.pl, "B", {{"removed", true}, {"grno", 20}, {"gnareacd", 2}});
    f.specimen(f.pl, "C", {{"removed", true}, {"grno", 21}, {"gnareacd", 1}});
    f.specimen(f.pl, "D", {{"removed", true}, {"grno", 21}, {"gnareacd", 1}});
    const SpecimenLines r = f.lines(Page::Gardens);
    EXPECT_EQ(textsOfLines(r.lines), "          1 non-matching specimen record(s) excluded|"
                                     "          1 non-matching specimen record(s) (Other Garden Area)|"
                                     "          2 non-matching specimen record(s) excluded (Other Garden)|"
                                     "          Click to ADD a specimen");
    // A count line has its numbers the other way about: kInitNo in plantno and the plant in ref.
    // Code that reads plantno from a line must ask for its kind first.
    EXPECT_EQ(r.lines[0].plantno, kInitNo);
    EXPECT_EQ(r.lines[0].ref, f.pl);
    EXPECT_EQ(kindOf(r.lines[0], kInitNo), LineKind::ExcludedCount);
}

// Planted on 3 March 2020, the specimen belongs to the 2019/20 season in the south and is shown
// for 2019. In the north it belongs to 2020 and is left out.
TEST(SpecimenLines, SeasonYearInTheSouthernHemisphere)
{
    for (const char* h : {"N", "S"}) {
        SCOPED_TRACE(h);
        Smns f;
        f.s.hemisphere = QLatin1String(h);
        f.o.snapyear = 2019;
        f.specimen(f.pl, "A", {{"planteddt", QDate(2020, 3, 3)}});
        EXPECT_EQ(f.lines(Page::Plants).skipped, QLatin1String(h) == QLatin1String("S") ? 0 : 1);
    }
}

// The add line tells how many plants of the area have no specimen record. Three plants and no
// record give 3; one plant with its record gives the plain line; a record in area 2 doesn't count
// for area 1, so 1 remains, worded in the singular.
TEST(SpecimenLines, AddLineOnTheGardensPage)
{
    struct Case {
        const char* what;
        double qtyInArea;
        QVariantMap specimen; // empty: none
        const char* add;
    };
    const Case cases[] = {
        {"no specimens, three in the area",
         3,
         {},
         "    3 plants with no specimen record. Click to ADD a specimen"},
        {"one in the area with its record",
         1,
         {{"grno", 20}, {"gnareacd", 1}},
         "          Click to ADD a specimen"},
        {"its record in another area",
         1,
         {{"grno", 20}, {"gnareacd", 2}},
         "    1 plant with no specimen record. Click to ADD a specimen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Smns f;
        // An empty map makes no specimen at all, so a specimen without fields can't be given as a
        // case here.
        if (!c.specimen.isEmpty())
            f.specimen(f.pl, "A", c.specimen);
        const SpecimenLines r = f.lines(Page::Gardens, {20, 1}, c.qtyInArea);
        EXPECT_EQ(r.lines.constLast().text, QLatin1String(c.add));
    }
}

// Neither the specimen nor the choice names a garden. Two unset places must not compare as equal,
// or the specimen would count towards the area's quantity.
TEST(SpecimenLines, AnUnlocatedSpecimenIsInNoChosenArea)
{
    Smns f;
    f.specimen(f.pl, "A");
    EXPECT_EQ(f.lines(Page::Gardens, {}, 1).areaQty, 0);
}

// The amount is quantity times price divided by the quantity priced: 3 items at 10 per 2 make 15.
// It is rounded to cents in the total as well, so 1 for 3 gives 0.33. A price of 0, or a priced
// quantity of 0 that could not be divided by, asks for an entry and adds 0.
TEST(SpecimenLines, PricesAndTotals)
{
    struct Case {
        const char* what;
        bool sell;
        double qty, price, priceQty;
        const char* text;
        double total;
    };
    const Case cases[] = {
        {"sell 10 per 2, three items", true, 3, 10, 2, "      A x 3 Sell Price: 15.00(3 items @ 10.00 per 2)",
         15},
        {"sell, one priced for one", true, 1, 7.5, 1, "      A x 1 Sell Price: 7.50", 7.5},
        {"sell each", true, 2, 4, 1, "      A x 2 Sell Price: 8.00(2 items @ 4.00 each)", 8},
        {"sell for no quantity", true, 2, 4, 0, "      A x 2 Sell: Price entry required", 0},
        {"no sell price", true, 2, 0, 1, "      A x 2 Sell: Price entry required", 0},
        {"cost 1 for 3", false, 1, 1, 3, "      A x 1 Cost Price: 0.33(1 items @ 1.00 per 3)", 0.33},
        {"no cost", false, 1, 0, 0, "      A x 1 Cost: Entry required", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Smns f;
        (c.sell ? f.o.prefs.totalSell : f.o.prefs.totalCost) = true;
        f.specimen(f.pl, "A",
                   {{"smnsqty", c.qty},
                    {c.sell ? "sellprice" : "cost", c.price},
                    {c.sell ? "sellqty" : "costqty", c.priceQty},
                    {"grno", 20},
                    {"gnareacd", 1}});
        EXPECT_EQ(f.lines(Page::Gardens).lines[0].text, QLatin1String(c.text));
        const SpecimenLines t = f.lines(Page::Gardens, {20, 1}, 0, true);
        EXPECT_DOUBLE_EQ(c.sell ? t.sell : t.cost, c.total);
        // The count is of items and not of records, and items without a usable price are counted
        // too.
        EXPECT_EQ(t.count, c.qty);
        EXPECT_EQ(t.lines.size(), 1) << "totals make no specimen lines";
        // The Plants page shows no prices.
        EXPECT_FALSE(f.lines(Page::Plants).lines[0].text.contains("Price"));
    }
}

TEST(SpecimenLines, ShownUnderTheirPlantAndRemovedAgain)
{
    Smns f;
    f.specimen(f.pl, "A1");
    const qint64 other = f.plant("Rosa", "gallica");
    f.specimen(other, "B1");
    f.specimen(other, "B2");
    ListLines list{{"Rosa canina", f.pl, 0, 0, 1, 0, false}, {"Rosa gallica", other, 0, 0, 2, 0, false}};

    // The specimen line and the add line go in below row 0, so the second plant moves from row 1
    // to row 3.
    int row = showUnder(list, 0, f.lines(Page::Plants).lines);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(list.size(), 4);
    EXPECT_EQ(list[1].text, "  A1 x 1: No More Info :Location: Not defined");
    EXPECT_EQ(list[3].plantno, other);

    // A click on the next plant takes the first plant's lines away.
    const SpecimenLines second = buildSpecimenLines(f.s, f.o, {other, Page::Plants, false, {}, 0});
    // Row 3 is the second plant's row while the first plant's lines still stand. Taking those two
    // lines away moves it to row 1, and the returned row is the one to go on with.
    row = showUnder(list, 3, second.lines);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(textsOfLines(list), "Rosa canina|Rosa gallica|"
                                  "  B1 x 1: No More Info :Location: Not defined|"
                                  "  B2 x 1: No More Info :Location: Not defined|"
                                  "          Click to ADD a specimen");
    // The inserted lines carry the same plant number, yet the plant's own line is the one found.
    EXPECT_EQ(rowOfPlant(list, other, kInitNo), 1);
    EXPECT_EQ(removeInserted(list, 3), 1) << "a removed line gives the plant line above";
    EXPECT_EQ(textsOfLines(list), "Rosa canina|Rosa gallica");
}

// Rows come in the order of their flags: 1 for a specimen that is shown, B for another area of
// this garden, C for another garden, Z for no reason found. By text alone S0 would stand first and
// S2 before S3.
TEST(ExcludedSpecimens, FlagsTextsAndOrder)
{
    Smns f;
    f.o.prefs.filters.sthisGAG = true;
    f.specimen(f.pl, "S1", {{"grno", 20}, {"gnareacd", 1}});
    const qint64 b = f.specimen(f.pl, "S3", {{"grno", 20}, {"gnareacd", 2}});
    f.specimen(f.pl, "S2", {{"grno", 21}, {"gnareacd", 1}});
    f.specimen(f.pl, "S0", {{"purchasedt", QDate(2020, 3, 1)}});
    const GardenChoice ch{20, 1};
    const SpecimenLines smns = f.lines(Page::Gardens, ch);

    // The lines already built tell which specimens are shown, so they must come from the same
    // plant and choice.
    const QVector<ExclusionRow> rows = describeExcludedSpecimens(f.s, f.pl, smns.lines, ch);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].flag, '1');
    EXPECT_EQ(rows[1].flag, 'B');
    EXPECT_EQ(rows[1].recnum, b);
    EXPECT_EQ(rows[1].msg, "S3 x 1: No Date Info: Bed");
    EXPECT_EQ(rows[2].flag, 'C') << "another gardener's area of the same number is not the same area";
    EXPECT_EQ(rows[2].msg, "S2 x 1: No Date Info: Bob Hay:Pond");
    EXPECT_EQ(rows[3].flag, 'Z');
    EXPECT_EQ(rows[3].msg, "S0 x 1: Acqd:2020 :Location: Not defined");

    // The shown S1 is not among the screen lines. Each other flag opens with its title between two
    // rules.
    EXPECT_EQ(excludedScreenLines(rows).join('|'),
              QString(50, '-') + "|This Garden, another Garden Area|" + QString(50, '-') +
                  "|S3 x 1: No Date Info: Bed|" + QString(50, '-') + "|In ANOTHER Garden|" +
                  QString(50, '-') + "|S2 x 1: No Date Info: Bob Hay:Pond|" + QString(50, '-') +
                  "|Excluded: ?? Unknown|" + QString(50, '-') + "|S0 x 1: Acqd:2020 :Location: Not defined");
}

// With no garden on either side the flag must be Z; matching unset numbers would make the specimen
// one of this garden.
TEST(ExcludedSpecimens, UnlocatedSpecimenIsNotInTheSameAreaWhenNoAreaIsChosen)
{
    Smns f;
    f.specimen(f.pl, "S0");
    const QVector<ExclusionRow> rows = describeExcludedSpecimens(f.s, f.pl, {}, GardenChoice{});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].flag, 'Z');
}

// These texts follow the same season rules as the specimen lines, but without the indent and with
// their own words for missing dates.
TEST(ExcludedSpecimens, DateTexts)
{
    struct Case {
        QVariantMap fields;
        const char* hemisphere;
        const char* msg;
    };
    const Case cases[] = {
        {{{"showfrom", 2019}}, "N", "A x 1: 2019-Now: No Date Info :Location: Not defined"},
        {{{"purchasedt", QDate(2020, 3, 1)}}, "S", "A x 1: Acqd:19/20 :Location: Not defined"},
        {{{"purchasedt", QDate(2020, 8, 1)}}, "S", "A x 1: Acqd:20/21 :Location: Not defined"},
        {{{"showfrom", 2020},
          {"showto", 2023},
          {"purchasedt", QDate(2019, 1, 1)},
          {"planteddt", QDate(2020, 1, 1)}},
         "N",
         "A x 1 Old: : 2020-2023: Acqd:2019: Plntd:2020 :Location: Not defined"},
    };
    for (const Case& c : cases) {
        Smns f;
        f.s.hemisphere = QLatin1String(c.hemisphere);
        f.specimen(f.pl, "A", c.fields);
        const QVector<ExclusionRow> rows = describeExcludedSpecimens(f.s, f.pl, {}, GardenChoice{20, 1});
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].msg, QLatin1String(c.msg));
    }
}

// A gardener's placements read in parts of every size find what the look-up
// by plant finds: a plant placed twice once, deleted rows and other
// gardeners' left out, numbers stored as a real or a text passed over.
TEST(PlacementsWalk, ReadInPartsFindsWhatTheLookUpByPlantFinds)
{
    Smns f;
    // Plant 0 is included because it is placed below and must be found like any other number.
    std::vector<qint64> plants{0};
    for (qint64 p = 1; p <= 40; ++p)
        plants.push_back(p);
    for (const int p : {0, 1, 2, 3, 5, 8, 13, 21, 34})
        f.place(20, 1, p);
    f.place(20, 2, 5);
    f.place(21, 1, 4);
    f.db().markDeleted("gardens", f.add("gardens", {{"grno", 20}, {"gnareacd", 1}, {"plantno", 6}}));
    // Plant 7 is among those asked for but not placed, so cutting 7.5 down to 7 would show as a
    // wrong find.
    f.db().exec(
        "INSERT INTO gardens (grno, gnareacd, plantno) VALUES (20, 1, 7.5), (20, 1, 'x9'), (20, 1, NULL)");
    const QSet<qint64> placed = plantsPlacedBy(f.db(), 20, plants);
    ASSERT_EQ(placed.size(), 9);
    for (const int part : {1, 2, 3, 8, 100}) {
        SCOPED_TRACE(part);
        PlacementsWalk walk(20, part);
        int parts = 0;
        while (walk.readSome(f.db()))
            ++parts;
        EXPECT_TRUE(walk.complete());
        // The division is a whole-number one: parts of 2 need at least 4 reads, while for parts of
        // 100 the bound is 0 and asks nothing.
        EXPECT_GE(parts, 9 / part) << "one part at a time";
        for (const qint64 p : plants)
            EXPECT_EQ(walk.contains(p), placed.contains(p)) << "plant " << p;
        // A finished walk stays finished, and a further call reads nothing.
        EXPECT_FALSE(walk.readSome(f.db()));
    }
    // Without the gardens tag (a file of an older layout) the walk reads nothing.
    f.db().exec("DROP INDEX gardens_grxdxpno");
    PlacementsWalk walk(20, 3);
    EXPECT_FALSE(walk.readSome(f.db()));
    // readSome gives false both at the end and when it can't read at all, so only complete() tells
    // them apart. Until it is true, contains() giving false proves nothing: plant 1 is placed, yet
    // not found here.
    EXPECT_FALSE(walk.complete());
    EXPECT_FALSE(walk.contains(1));
}
