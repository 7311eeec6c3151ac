/*
 * Tests build a garden in a database fixture, set filters, a season year or price totals, then
 * fill the list of an area and compare its lines, counts and totals with expected text. Options
 * are set before each fill, because a list shows the options of its own call. Season years and
 * stepping between areas are checked from tables of cases. The later tests fill the same area in
 * two ways, such as whole against in parts or with an index dropped, and require equal results.
 * The mixed area and its option sets are shared by several of those tests, so changing their data
 * changes what they cover.
 */
#include "mainwindow/GardensList.h"

#include "MainFixture.h"
#include "mainwindow/PlantsList.h"
#include "support/CommitBetweenParts.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace mb;
using namespace mb::mainwindow;
using mb::test::MainFixture;
using mb::test::textsOfLines;

namespace {

// Gardener 20 with area 1 Border and 2 Bed.
struct Garden : MainFixture {
    int gr = 0;
    int border = 0;
    // Both areas belong to gardener 20, so a test can put a plant or specimen in area 2 and check
    // that it leaves the list of area 1 alone.
    Garden()
    {
        gardener(20, "Ann");
        area(20, 1, "Border");
        area(20, 2, "Bed");
    }
    // The gardener and area codes go through choose() first, and the pair it returns is what
    // fillGardensList() takes, not the codes themselves. A test may change options and call this
    // again on the same fixture to get a new list.
    GardensList fill(int areaCode = 1)
    {
        const auto rows = choose(20, areaCode);
        gr = rows.first;
        return fillGardensList(s, o, rows.first, rows.second);
    }
};

} // namespace

TEST(GardensList, AnAreasPlantsWithTheirQuantities)
{
    Garden f;
    const qint64 rosa = f.plant("Rosa", "canina");
    const qint64 acer = f.plant("Acer", "palmatum");
    const qint64 gone = f.plant("Iris", "gone");
    const qint64 elsewhere = f.plant("Buxus", "sempervirens");
    f.place(20, 1, rosa, 3);
    f.place(20, 1, acer, 1);
    f.place(20, 1, gone, 2);
    f.place(20, 2, elsewhere, 5);
    // markDeleted() takes a record number, not a plant number, so the recno is looked up first.
    // Iris keeps a live gardens row but loses its plant record, while Buxus keeps its plant record
    // and loses its row in area 1. That gives three live rows in the area (Rosa, Acer, Iris), two
    // lines, and three live plants (Rosa, Acer, Buxus).
    f.db().markDeleted("plants",
                       f.db().scalar("SELECT recno FROM plants WHERE plantno = ?", {gone}).toLongLong());
    f.db().markDeleted("gardens", f.add("gardens", {{"grno", 20}, {"gnareacd", 1}, {"plantno", elsewhere}}));

    const GardensList r = f.fill();
    EXPECT_EQ(textsOfLines(r.lines), "Acer palmatum|Rosa canina");
    EXPECT_EQ(r.lines[0].plantno, acer);
    EXPECT_EQ(r.lines[1].qty, 3);
    EXPECT_EQ(r.lines[1].ref, 0);
    for (const ListLine& l : r.lines)
        EXPECT_EQ(r.plorder().rows()[l.orderRow - 1].plantno, l.plantno) << "column 5 is the row in plorder";
    EXPECT_EQ(r.plorder().rows()[1].qty, 3);
    EXPECT_EQ(r.showing(), 2);
    EXPECT_EQ(r.inArea, 3) << "every live gardens row of the area, whatever the filters";
    EXPECT_EQ(f.s.flow().grno, 20);
    EXPECT_EQ(f.s.flow().gnareacd, 1);
    EXPECT_EQ(countLivePlants(f.db()), 3);
}

TEST(GardensList, EmptyAreaAndFilterMessages)
{
    // Without a filter an empty area gives no lines at all, and the placeholder with its message
    // appears once a filter is on. The filter stays on for the rest of this test.
    Garden f;
    EXPECT_EQ(textsOfLines(f.fill().lines), "");
    f.o.prefs.filters.sthisGG = true;
    EXPECT_EQ(textsOfLines(f.fill().lines), "None|     FILTER IS ON - No plants found to match the FILTER");
    EXPECT_EQ(textsOfLines(emptyGardensList(f.s).lines), "None");
    // No area chosen: the placeholder only, the session left alone.
    f.s.flow().grno = 5;
    // The 5 set above is a mark that would be overwritten if this call stored its gardener, as a
    // normal fill stores 20. The two lines expected are as many as the filtered empty area gave.
    EXPECT_EQ(fillGardensList(f.s, f.o, 0, 0).lines.size(), 2);
    EXPECT_EQ(f.s.flow().grno, 5);
}

TEST(GardensList, FilterHeaderCountsPlantsLeftOut)
{
    Garden f;
    f.o.prefs.filters.aliveG = true;
    // The specimens below name plants 1, 2 and 3 directly, which relies on the fixture numbering
    // plants from 1 in the order they are made. Inserting another plant before this loop would
    // shift the specimens to other plants.
    for (const char* sp : {"a", "b", "c", "d", "e"})
        f.place(20, 1, f.plant("Rosa", sp));
    // Two alive, three without specimens.
    f.specimen(1, "A", {{"grno", 20}, {"gnareacd", 1}});
    f.specimen(2, "B", {{"grno", 20}, {"gnareacd", 1}});
    f.specimen(3, "C", {{"grno", 20}, {"gnareacd", 2}}) /* another area: does not count */;
    const GardensList r = f.fill();
    // The header is three lines, this rule above and below the message, so the list has five lines
    // while showing() is 2: header lines are not counted as plants.
    const QString rule = QString(10, ' ') + QString(50, '-');
    EXPECT_EQ(textsOfLines(r.lines),
              (rule + "|          FILTER is ON. 3 plants have been excluded|" + rule + "|Rosa a|Rosa b")
                  .toStdString());
    EXPECT_EQ(r.showing(), 2);
    EXPECT_EQ(r.skipped(), 3);

    f.o.prefs.filters = {};
    // The same data with the opposite test: a and b have specimens in the area and drop out. Rosa
    // c stays, since its specimen stands in area 2, and no header appears.
    f.o.prefs.filters.noSmnsG = true;
    const GardensList n = f.fill();
    EXPECT_EQ(textsOfLines(n.lines), "Rosa c|Rosa d|Rosa e")
        << "left out by the no-specimens test: not counted";
}

// A plant is listed while its placed quantity is greater than the number of its specimen records
// in the area. With 3 placed and 2 recorded one is still without a record, so it is listed; with 3
// and 3 it is not.
TEST(GardensList, NoSpecimensFilterLooksAtTheQuantity)
{
    struct Case {
        int qty, records;
        bool listed;
    };
    for (const Case c : {Case{3, 2, true}, Case{3, 3, false}, Case{1, 0, true}}) {
        // A new fixture for each case keeps the plants and specimens of one case from adding to
        // the counts of the next.
        Garden f;
        f.o.prefs.filters.noSmnsG = true;
        const qint64 p = f.plant("Rosa", "a");
        f.place(20, 1, p, c.qty);
        for (int i = 0; i < c.records; ++i)
            f.specimen(p, QString("S%1").arg(i), {{"grno", 20}, {"gnareacd", 1}});
        EXPECT_EQ(f.fill().showing(), c.listed ? 1 : 0) << c.qty << " " << c.records;
    }
}

// A specimen whose last season is before the chosen year counts as older, one that starts after it
// as newer. For 2015, 2010 to 2012 is older, 2016 onwards is newer, and 2010 to 2019 spans the
// year and is listed. Without a first season the planting date decides: March 2020 is past season
// 2019 in the north, but in the south it still falls in 19/20, whose year is 2019.
TEST(GardensList, SeasonYearLeavesOutOlderAndNewerPlants)
{
    struct Case {
        const char* hemisphere;
        int year;
        QVariantMap specimen;
        bool listed;
        int older, newer;
    };
    const Case cases[] = {
        {"N", 2015, {{"showfrom", 2010}, {"showto", 2012}}, false, 1, 0},
        {"N", 2015, {{"showfrom", 2010}, {"showto", 2019}}, true, 0, 0},
        {"N", 2015, {{"showfrom", 2016}}, false, 0, 1},
        {"N", 2019, {{"planteddt", QDate(2020, 3, 3)}}, false, 0, 1},
        {"S", 2019, {{"planteddt", QDate(2020, 3, 3)}}, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hemisphere) + std::to_string(c.year));
        Garden f;
        f.s.hemisphere = QLatin1String(c.hemisphere);
        f.o.prefs.filters.aliveG = true;
        f.o.snapyear = c.year;
        const qint64 p = f.plant("Rosa", "a");
        f.place(20, 1, p);
        QVariantMap v = c.specimen;
        // The case gives just the dates. Gardener and area are added here, since a specimen
        // elsewhere would not bear on this area's list.
        v.insert("grno", 20);
        v.insert("gnareacd", 1);
        f.specimen(p, "A", v);
        const GardensList r = f.fill();
        EXPECT_EQ(r.showing(), c.listed ? 1 : 0);
        EXPECT_EQ(r.excluded().size(), c.listed ? 0 : 1);
        EXPECT_EQ(r.showNotShown(), !c.listed);
        if (!c.listed) {
            EXPECT_EQ(r.excluded()[0].older, c.older);
            EXPECT_EQ(r.excluded()[0].newer, c.newer);
            // The block at the end is a rule, a title and one line for each excluded plant. With
            // one plant excluded it takes three lines, so the rule is found at size() - 3; a
            // second plant would move it up by one.
            EXPECT_EQ(r.lines[r.lines.size() - 3].text, QString(90, '-'));
            EXPECT_EQ(r.lines[r.lines.size() - 2].text, "Plants Excluded from this listing:-");
            EXPECT_EQ(r.lines.last().text, QString("Rosa a: Older: %1  Newer: %2").arg(c.older).arg(c.newer));
            EXPECT_EQ(kindOf(r.lines.last(), kInitNo), LineKind::ExcludedBlock);
        }
    }
}

// For 2015, plant a has a specimen that ended in 2011 and one that starts in 2018, so its line
// reads 1 and 1. Plant b has one that starts in 2017, so 0 and 1. The summary adds up the plants'
// figures: older 1 + 0 = 1, newer 1 + 1 = 2.
TEST(GardensList, ExcludedBlockCountsOlderAndNewerPlants)
{
    Garden f;
    f.o.prefs.filters.aliveG = true;
    f.o.snapyear = 2015;
    const qint64 both = f.plant("Rosa", "a");
    const qint64 newer = f.plant("Rosa", "b");
    f.place(20, 1, both);
    f.place(20, 1, newer);
    f.specimen(both, "A", {{"grno", 20}, {"gnareacd", 1}, {"showfrom", 2010}, {"showto", 2011}});
    f.specimen(both, "B", {{"grno", 20}, {"gnareacd", 1}, {"showfrom", 2018}});
    f.specimen(newer, "C", {{"grno", 20}, {"gnareacd", 1}, {"showfrom", 2017}});
    const GardensList r = f.fill();
    EXPECT_EQ(r.lines.last().text, "Rosa b: Older: 0  Newer: 1");
    EXPECT_EQ(r.lines[r.lines.size() - 2].text, "Rosa a: Older: 1  Newer: 1");
    EXPECT_EQ(r.notShown(), "Excluded : 1 Older plants: 2 Newer plants");
}

// One specimen that fits the season is enough to list the plant. Specimen A ended in 2011 and
// would count as older for 2015, but B runs from 2014 with no end, so the older finding must be
// dropped and neither a header nor an excluded block may appear.
TEST(GardensList, AListedPlantIsNotNamedAsExcluded)
{
    Garden f;
    f.o.prefs.filters.aliveG = true;
    f.o.snapyear = 2015;
    const qint64 p = f.plant("Rosa", "a");
    f.place(20, 1, p);
    f.specimen(p, "A",
               {{"grno", 20}, {"gnareacd", 1}, {"showfrom", 2010}, {"showto", 2011}, {"specimenno", 1}});
    f.specimen(p, "B", {{"grno", 20}, {"gnareacd", 1}, {"showfrom", 2014}, {"specimenno", 2}});
    const GardensList r = f.fill();
    EXPECT_EQ(textsOfLines(r.lines), "Rosa a");
    EXPECT_TRUE(r.excluded().isEmpty());
    EXPECT_FALSE(r.showNotShown());
}

// An earlier location is shown when its seasons include the chosen year, both ends counted: 2014
// to 2015 includes 2015, 2016 to 2017 does not. Plant 99 has a fitting history row but no plant
// record, so it gives no line.
TEST(GardensList, HistoricLinesOfTheSeason)
{
    Garden f;
    f.o.snapyear = 2015;
    const qint64 rosa = f.plant("Rosa", "a");
    const qint64 acer = f.plant("Acer", "b");
    f.place(20, 1, rosa);
    f.add("spechist",
          {{"plantno", rosa}, {"grno", 20}, {"gnareacd", 1}, {"showfrom", 2014}, {"showto", 2015}});
    f.add("spechist",
          {{"plantno", acer}, {"grno", 20}, {"gnareacd", 1}, {"showfrom", 2016}, {"showto", 2017}});
    f.add("spechist", {{"plantno", 99}, {"grno", 20}, {"gnareacd", 1}, {"showfrom", 2015}, {"showto", 2015}});
    const GardensList r = f.fill();
    EXPECT_EQ(textsOfLines(r.lines), "Rosa a|*Rosa a") << "the plant line first, then its earlier location";
    EXPECT_FALSE(r.lines[0].historic);
    EXPECT_TRUE(r.lines[1].historic);
    // The earlier location counts as a line of its own here, although it belongs to the same
    // plant.
    EXPECT_EQ(r.showing(), 2);

    // Rosa has no perished specimen, so its own line goes as well and nothing is left.
    f.o.prefs.filters.deadG = true;
    EXPECT_EQ(f.fill().showing(), 0) << "no earlier locations while the perished filter is on";
}

TEST(GardensList, PricePrefixHoldsLargeAmountsAndTotals)
{
    // The amount is set right in ten characters with two decimals, then a space follows, which
    // makes eleven. 123456.78 has nine characters and still gets a leading blank.
    EXPECT_EQ(pricePrefix(12.5).toStdString(), "     12.50 ");
    EXPECT_EQ(pricePrefix(1000).toStdString(), "   1000.00 ");
    EXPECT_EQ(pricePrefix(123456.78).toStdString(), " 123456.78 ");
    EXPECT_EQ(pricePrefix(12.5).size(), pricePrefix(999999.99).size()) << "the column stays aligned";

    Garden f;
    f.o.prefs.totalSell = true;
    f.o.prefs.totalCost = true;
    const qint64 a = f.plant("Rosa", "a");
    const qint64 b = f.plant("Rosa", "b");
    f.place(20, 1, a);
    f.place(20, 1, b);
    // The sell value is quantity times price over the quantity the price is for: 2 * 617.25 / 1 =
    // 1234.50. The cost is worked out the same way, 2 * 10 / 2 = 10. Both totals are kept even
    // though the line has room for one price, and the sell total over both plants is 1234.50 +
    // 5.00 = 1239.50.
    f.specimen(a, "A", {{"smnsqty", 2}, {"sellprice", 617.25}, {"sellqty", 1}, {"cost", 10}, {"costqty", 2}});
    f.specimen(b, "B", {{"sellprice", 5}, {"sellqty", 1}});
    const GardensList r = f.fill();
    EXPECT_EQ(textsOfLines(r.lines), "   1234.50 Rosa a|      5.00 Rosa b") << "the sell total wins";
    EXPECT_DOUBLE_EQ(r.totalSell(), 1239.5);
    EXPECT_DOUBLE_EQ(r.totalCost(), 10);
    EXPECT_TRUE(r.showSell);
    EXPECT_TRUE(r.showCost);
    EXPECT_DOUBLE_EQ(r.plorder().rows()[0].calcedsell, 1234.5);
    EXPECT_EQ(r.plorder().rows()[0].calcedsmns, 2);
}

// The years offered are those in which the gardener's specimens can be shown. A gives 2019 and
// 2020, and B, with no last season, runs from 2022 to the current one, so 2021 is missing. C has
// no first season and D is another gardener's, so neither adds a year.
TEST(GardensList, SeasonYearsOfAGardener)
{
    struct Case {
        const char* hemisphere;
        QDate today;
        int keep;
        const char* labels;
        // chosen counts rows from 1 with ALL as row 1, so keeping 2023 in ALL, 2024, 2023 gives 3.
        // A year to keep that is not offered, such as 2010, falls back to row 1 and snapyear 0.
        int chosen, snapyear;
    };
    const Case cases[] = {
        {"N", QDate(2024, 3, 15), 2023, "ALL|2024|2023|2022|2020|2019", 3, 2023},
        {"S", QDate(2024, 3, 15), 0, "ALL|23/24|22/23|20/21|19/20", 1, 0},
        {"S", QDate(2024, 8, 15), 2024, "ALL|24/25|23/24|22/23|20/21|19/20", 2, 2024},
        {"N", QDate(2024, 3, 15), 2010, "ALL|2024|2023|2022|2020|2019", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hemisphere) + c.today.toString(Qt::ISODate).toStdString());
        Garden f;
        f.s.hemisphere = QLatin1String(c.hemisphere);
        f.s.today = c.today;
        const qint64 p = f.plant("Rosa", "a");
        f.specimen(p, "A", {{"grno", 20}, {"showfrom", 2019}, {"showto", 2020}});
        f.specimen(p, "B", {{"grno", 20}, {"showfrom", 2022}});
        f.specimen(p, "C", {{"grno", 20}, {"showto", 2012}});
        f.specimen(p, "D", {{"grno", 21}, {"showfrom", 2001}, {"showto", 2001}});
        const SeasonYears y = readSeasonYears(f.s, 20, c.keep);
        QStringList labels;
        for (const SeasonYear& r : y.rows)
            labels << r.label;
        EXPECT_EQ(labels.join('|').toStdString(), c.labels);
        EXPECT_EQ(y.chosen, c.chosen);
        EXPECT_EQ(y.snapyear, c.snapyear);
    }
    MainFixture f;
    // With no gardener chosen, or one that does not exist, a single row is still returned, so a
    // caller has a row to show.
    EXPECT_EQ(readSeasonYears(f.s, kInitNo, 0).rows.size(), 1);
    EXPECT_EQ(readSeasonYears(f.s, 55, 0).rows.size(), 1) << "no such gardener";

    // Specimens of one first season: the latest last season counts, and one
    // without a last season (none, or NULL as another program writes it) or
    // with one to come is shown to this season; a deleted one counts for nothing.
    Garden g;
    g.s.hemisphere = QStringLiteral("N");
    g.s.today = QDate(2024, 3, 15);
    g.gardener(21, "Bo");
    g.gardener(22, "Cy");
    const qint64 p = g.plant("Rosa", "a");
    // Expected for gardener 20: 2010 runs to 2013, the later of A and B, and 2016 runs to 2024
    // because D has no last season. 2014 and 2015 are therefore missing.
    g.specimen(p, "A", {{"grno", 20}, {"showfrom", 2010}, {"showto", 2011}});
    g.specimen(p, "B", {{"grno", 20}, {"showfrom", 2010}, {"showto", 2013}});
    g.specimen(p, "C", {{"grno", 20}, {"showfrom", 2016}, {"showto", 2017}});
    g.specimen(p, "D", {{"grno", 20}, {"showfrom", 2016}});
    // Gardener 21: the last season 2030 is cut back to the current 2024, and F adds 2018 and 2019,
    // which leaves 2020 out.
    g.specimen(p, "E", {{"grno", 21}, {"showfrom", 2021}, {"showto", 2030}});
    g.specimen(p, "F", {{"grno", 21}, {"showfrom", 2018}, {"showto", 2019}});
    g.specimen(p, "G", {{"grno", 22}, {"showfrom", 2022}, {"showto", 2022}});
    g.specimen(p, "H", {{"grno", 22}, {"showfrom", 2000}, {"showto", 2001}});
    // These two are written by SQL after the inserts, picked by gardref, the letter given to
    // specimen(). G then runs on to 2024, and H's years 2000 and 2001 must not appear.
    g.db().exec(QStringLiteral("UPDATE specimen SET showto = NULL WHERE gardref = 'G'"));
    g.db().exec(QStringLiteral("UPDATE specimen SET deleted = 1 WHERE gardref = 'H'"));
    const struct {
        qint64 grno;
        const char* labels;
    } gardeners[] = {
        {20, "ALL|2024|2023|2022|2021|2020|2019|2018|2017|2016|2013|2012|2011|2010"},
        {21, "ALL|2024|2023|2022|2021|2019|2018"},
        {22, "ALL|2024|2023|2022"},
    };
    for (const auto& c : gardeners) {
        SCOPED_TRACE(c.grno);
        QStringList labels;
        for (const SeasonYear& r : readSeasonYears(g.s, c.grno, 0).rows)
            labels << r.label;
        EXPECT_EQ(labels.join('|').toStdString(), c.labels);
    }
}

TEST(GardensList, SeasonYearsPassOverStoredNumbersNoSeasonFieldHolds)
{
    // Written by another program: past four digits, some an int's wrap away
    // from a year (4294969316 is 2^32 + 2020).
    const struct {
        // A first season outside four digits takes the whole specimen out, while such a last
        // season reads as none, so the specimen runs to the current season. If 4294969316 were
        // narrowed to an int, the second case would add 2021 and 2020, and the last would stop at
        // 2020 instead of reaching 2024.
        const char* what;
        qint64 from, to;
        const char* labels;
    } cases[] = {
        {"a first season past an int", 2147483648LL, 0, "ALL|2022"},
        {"a first season an int would read as 2020", 4294969316LL, 2021, "ALL|2022"},
        {"a first season past four digits", 10000, 0, "ALL|2022"},
        {"a last season past an int", 2020, 2147483648LL, "ALL|2024|2023|2022|2021|2020"},
        {"a last season an int would read as 2020", 2018, 4294969316LL,
         "ALL|2024|2023|2022|2021|2020|2019|2018"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Garden f;
        f.s.hemisphere = QStringLiteral("N");
        f.s.today = QDate(2024, 3, 15);
        const qint64 p = f.plant("Rosa", "a");
        f.specimen(p, "A", {{"grno", 20}, {"showfrom", 2022}, {"showto", 2022}});
        // The specimen is made with harmless small numbers and the 64-bit values are put in by SQL
        // below. Specimen A holds 2022 in each case, which shows that one bad row does not spoil
        // the others.
        f.specimen(p, "B", {{"grno", 20}, {"showfrom", 1}, {"showto", 1}});
        f.db().exec(QStringLiteral("UPDATE specimen SET showfrom = ?, showto = ? WHERE gardref = 'B'"),
                    {c.from, c.to});
        QStringList labels;
        for (const SeasonYear& r : readSeasonYears(f.s, 20, 0).rows)
            labels << r.label;
        EXPECT_EQ(labels.join('|').toStdString(), c.labels);
    }
}

// Positions count from 1, and 0 stands for nothing chosen. Stepping past the last area, 4 of 4,
// goes back to 1 in the same garden, and stepping back from 1 goes to 4. A gardener position out
// of range is brought in and area 1 taken: 0 becomes 1 going forward, and 5 of 3 becomes 3 going
// back.
TEST(GardensList, SteppingThroughAreas)
{
    struct Case {
        const char* what;
        bool forward;
        int gr, area, grCount, areaCount;
        int toGr, toArea;
    };
    const Case cases[] = {
        {"next", true, 2, 1, 3, 4, 2, 2},
        {"next wraps", true, 2, 4, 3, 4, 2, 1},
        {"next without an area", true, 2, 0, 3, 4, 2, 1},
        {"next without a gardener", true, 0, 0, 3, 4, 1, 1},
        {"next without a gardener but an area", true, 0, 3, 3, 4, 1, 1},
        {"next in a garden without areas", true, 2, 1, 3, 0, 2, 1},
        {"previous", false, 2, 3, 3, 4, 2, 2},
        {"previous wraps", false, 2, 1, 3, 4, 2, 4},
        {"previous without an area", false, 2, 0, 3, 4, 2, 4},
        {"previous beyond the gardeners", false, 5, 2, 3, 4, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AreaStep s =
            c.forward ? nextArea(c.gr, c.area, c.areaCount) : prevArea(c.gr, c.area, c.grCount, c.areaCount);
        EXPECT_EQ(s.grindx, c.toGr);
        EXPECT_EQ(s.areaindx, c.toArea);
    }
}

namespace {

// One area with deleted rows, names that tie, marks and divisions, photos,
// prices and earlier locations.
struct MixedArea : Garden {
    // The remainders by different numbers make the conditions overlap, so that plants carry
    // several of them at once. Every value follows from i, so two MixedArea objects hold the same
    // data and their lists can be compared.
    MixedArea()
    {
        // Genus code 40 ties these two rows to the Crataemespilus plants below, whose divcd is 2
        // for an even i, matching soncd 2, and otherwise 0.
        add("gendata", {{"genuscd", 40}, {"genus", "Crataemespilus"}, {"hybridg", "x"}});
        add("genstru", {{"genuscd", 40}, {"soncd", 2}, {"divdesc", "Group two"}, {"abrdesc", "Grp2"}});
        add("plantgrp", {{"group", "SH"}, {"groupname", "Shrub"}});
        const char* genera[] = {"Rosa", "Acer", "Iris", "Buxus", "Crataemespilus"};
        int picno = 1;
        for (int i = 0; i < 36; ++i) {
            const QString genus = QLatin1String(genera[i % 5]);
            QVariantMap extra{{"colour", i % 3 == 0 ? "Red" : "White"}, {"group", i % 4 == 0 ? "SH" : ""}};
            if (genus == QLatin1String("Crataemespilus"))
                extra.insert({{"genuscd", 40}, {"divcd", i % 2 == 0 ? 2 : 0}});
            // Every seventh plant shares its name with the one before: the order keeps them as placed.
            const qint64 p = plant(genus, QStringLiteral("sp%1").arg(i % 7 == 0 ? i - 1 : i), extra);
            place(20, 1, p, 1 + i % 3);
            if (i % 9 == 0)
                place(20, 1, p, 2); // placed twice
            // Plants with an odd i get no specimen in area 1, which gives the no-specimens filter
            // something to list. Perished and removed overlap at i = 0 and 30, and a showto of 0
            // means no last season.
            if (i % 2 == 0)
                specimen(p, QStringLiteral("S%1").arg(i),
                         {{"grno", 20},
                          {"gnareacd", 1},
                          {"showfrom", 2010 + i % 8},
                          {"showto", i % 5 == 0 ? 2014 : 0},
                          {"perished", i % 6 == 0},
                          {"removed", i % 10 == 0},
                          {"cost", i},
                          {"costqty", 1},
                          {"sellprice", 2 * i + 0.25},
                          {"sellqty", 1}});
            // This specimen stands in area 2, so for an odd i such as 1 or 11 the plant has
            // specimens but none in the area being listed.
            if (i % 5 == 1)
                specimen(p, QStringLiteral("T%1").arg(i), {{"grno", 20}, {"gnareacd", 2}});
            if (i % 3 == 1)
                photo(p, picno++, "L");
            if (i % 4 == 1)
                photo(p, picno++, "W");
            if (i % 8 == 3)
                add("spechist",
                    {{"plantno", p}, {"grno", 20}, {"gnareacd", 1}, {"showfrom", 2013}, {"showto", 2016}});
            if (i % 11 == 5) // another program deleted the placement
                db().exec(QStringLiteral("UPDATE gardens SET deleted = 1 WHERE plantno = %1").arg(p));
        }
        // Plants are numbered from 1, so number 8 is the one made at i = 7: its placement stays
        // live but its record is gone. Photo 2 is the W photo of the plant at i = 1, which keeps
        // its L photo, so the two marks must be told apart.
        db().exec("UPDATE plants SET deleted = 1 WHERE plantno = 8");
        db().exec("UPDATE picheads SET deleted = 1 WHERE picno = 2");
    }
};

struct AreaCase {
    const char* what;
    // Changes a ListOptions that the caller has just reset, so a set states no more than what
    // differs from the defaults.
    std::function<void(ListOptions&)> set;
};

// Option sets that each read the area another way.
const AreaCase areaCases[] = {
    {"no filter", [](ListOptions&) {}},
    {"photo marks", [](ListOptions& o) { o.prefs.showPicInfo = true; }},
    {"alive", [](ListOptions& o) { o.prefs.filters.aliveG = true; }},
    {"alive in a season, earlier locations",
     [](ListOptions& o) {
         // The history rows run from 2013 to 2016 and so include 2014, which brings earlier
         // locations and the alive test into one list.
         o.prefs.filters.aliveG = true;
         o.snapyear = 2014;
     }},
    {"a season without the alive test", [](ListOptions& o) { o.snapyear = 2015; }},
    {"perished", [](ListOptions& o) { o.prefs.filters.deadG = true; }},
    {"removed", [](ListOptions& o) { o.prefs.filters.removedG = true; }},
    {"no specimens", [](ListOptions& o) { o.prefs.filters.noSmnsG = true; }},
    {"disc photos", [](ListOptions& o) { o.photos = PhotoFilter::Disc; }},
    {"no web photos, marks",
     [](ListOptions& o) {
         o.photos = PhotoFilter::NoWeb;
         o.prefs.showPicInfo = true;
     }},
    {"a colour", [](ListOptions& o) { o.colours = colourWords("red"); }},
    {"a type", [](ListOptions& o) { o.plantType = "SH"; }},
    {"cost", [](ListOptions& o) { o.prefs.totalCost = true; }},
    {"sell, alive",
     [](ListOptions& o) {
         o.prefs.totalSell = true;
         o.prefs.filters.aliveG = true;
     }},
};

bool sameLine(const ListLine& a, const ListLine& b)
{
    // orderRow is compared as well, so two lines with equal text still differ if they point to
    // different rows of plorder.
    return a.text == b.text && a.plantno == b.plantno && a.ref == b.ref && a.qty == b.qty &&
           a.orderRow == b.orderRow && a.specimenno == b.specimenno && a.historic == b.historic;
}

// Every line of a list built whole, with its figures.
std::string dumpOf(const GardensList& l)
{
    // One string for a whole list lets two lists be compared at once and a difference be read in
    // the failure text. The totals are written with arg()'s default of six significant digits, so
    // smaller differences do not show here.
    QString out = QStringLiteral("%1 in area, %2 left out, %3 showing, %4 / %5\n")
                      .arg(l.inArea)
                      .arg(l.skipped())
                      .arg(l.showing())
                      .arg(l.totalCost())
                      .arg(l.totalSell());
    for (const ListLine& x : l.lines)
        out += QStringLiteral("%1|%2|%3|%4|%5|%6\n")
                   .arg(x.text)
                   .arg(x.plantno)
                   .arg(x.qty)
                   .arg(x.orderRow)
                   .arg(x.ref)
                   .arg(x.historic);
    return out.toStdString();
}

} // namespace

// An area read a part at a time gives, once read to its end, the lines and
// figures of the list built whole, and each part it has read stands as the
// whole list's lines do; each option set over the mixed area.
TEST(GardensList, AnAreaReadInPartsEndsAsTheListBuiltWhole)
{
    MixedArea f;
    const auto same = sameLine;
    for (const AreaCase& c : areaCases) {
        SCOPED_TRACE(c.what);
        // Options are reset for each set, since the fixture is shared and a filter left on would
        // carry over to the next one.
        f.o = ListOptions{};
        c.set(f.o);
        f.o.streamLists = false;
        const GardensList whole = f.fill();
        ASSERT_FALSE(whole.streamed);
        // Guards against a set that lists too little: with few lines there might be nothing left
        // to read in parts and the comparison would show little.
        ASSERT_GT(whole.showing(), 3);

        f.o.streamLists = true;
        // The sizes are static and apply beyond this list, so they are set before the fill that
        // uses them and put to 0, 0 after the loop. Small sizes make even this area take several
        // steps.
        AreaLines::setLinesPerRead(3, 2);
        GardensList streamed = f.fill();
        ASSERT_TRUE(streamed.streamed) << "read a part at a time";
        // Each part read stands where the whole list has it, below the header read so far.
        int reads = 0;
        while (true) {
            const int head = streamed.streamed->headLines();
            // Works out the header's height from what remains: all lines less those showing, less
            // the excluded block, which is its plants plus a rule and a title. Five lines with two
            // showing and nothing excluded give a header of 3.
            const int wholeHead = whole.lines.size() - whole.showing() -
                                  (whole.excluded().isEmpty() ? 0 : whole.excluded().size() + 2);
            // The header may not be there yet, but once it is it has its full height. Plant lines
            // are therefore compared from each list's own first plant line, not by the same index.
            EXPECT_TRUE(head == 0 || head == wholeHead);
            for (int i = 0; i < streamed.showing(); ++i)
                EXPECT_TRUE(same(streamed.lines.at(head + i), whole.lines.at(wholeHead + i))) << i;
            // The count of plants left out grows as reading goes on, so before the end it may be
            // lower than the whole list's but not higher.
            EXPECT_LE(streamed.skipped(), whole.skipped());
            // orderSome() reads on and returns false at the end. The checks stand before the call,
            // so they cover the list as first filled and the state after each later read.
            if (!streamed.streamed->orderSome())
                break;
            ++reads;
        }
        AreaLines::setLinesPerRead(0, 0);
        EXPECT_GT(reads, 0);
        ASSERT_EQ(streamed.lines.size(), whole.lines.size()) << textsOfLines(streamed.lines) << "\n"
                                                             << textsOfLines(whole.lines);
        for (int i = 0; i < whole.lines.size(); ++i)
            EXPECT_TRUE(same(streamed.lines.at(i), whole.lines.at(i)))
                << i << " " << streamed.lines.at(i).text.toStdString() << " / "
                << whole.lines.at(i).text.toStdString();
        EXPECT_EQ(streamed.showing(), whole.showing());
        EXPECT_EQ(streamed.skipped(), whole.skipped());
        EXPECT_EQ(streamed.inArea, whole.inArea);
        EXPECT_DOUBLE_EQ(streamed.totalCost(), whole.totalCost());
        EXPECT_DOUBLE_EQ(streamed.totalSell(), whole.totalSell());
        EXPECT_EQ(streamed.notShown(), whole.notShown());
        // The order rows are compared apart from the lines, because photo marks, record numbers
        // and calculated values kept there need not show in a line's text.
        ASSERT_EQ(streamed.plorder().size(), whole.plorder().size());
        for (int i = 0; i < whole.plorder().size(); ++i) {
            const plantdata::PlantOrderRow& a = streamed.plorder().rows().at(i);
            const plantdata::PlantOrderRow& b = whole.plorder().rows().at(i);
            EXPECT_EQ(a.plname, b.plname);
            EXPECT_EQ(a.plixname, b.plixname);
            EXPECT_EQ(a.recnum, b.recnum);
            EXPECT_EQ(a.lhaslpics, b.lhaslpics);
            EXPECT_EQ(a.lhaswpics, b.lhaswpics);
            EXPECT_DOUBLE_EQ(a.calcedsell, b.calcedsell);
            EXPECT_EQ(a.calcedsmns, b.calcedsmns);
        }
        EXPECT_EQ(streamed.excluded().size(), whole.excluded().size());
    }
}

// Without the area's tag of plant numbers or the index of deleted rows (a
// read-only file of an older layout) the area's order is read from its
// gardens rows: the same lines, quantities and figures in every option set.
TEST(GardensList, AnAreaWithoutItsTagsGivesTheSameLines)
{
    // Holds one dump for each option set, in the order of areaCases, so that the same index finds
    // the matching expectation below.
    std::vector<std::string> tagged;
    {
        MixedArea f;
        for (const AreaCase& c : areaCases) {
            f.o = ListOptions{};
            c.set(f.o);
            f.o.streamLists = false;
            tagged.push_back(dumpOf(f.fill()));
        }
    }
    for (const char* index : {"gardens_grxaaxpno", "gardens_deletedrows"}) {
        SCOPED_TRACE(index);
        // A new fixture for each index means that one is missing at a time, so a failure points to
        // that index.
        MixedArea f;
        f.db().exec(QStringLiteral("DROP INDEX %1").arg(QLatin1String(index)));
        for (size_t i = 0; i < std::size(areaCases); ++i) {
            SCOPED_TRACE(areaCases[i].what);
            f.o = ListOptions{};
            areaCases[i].set(f.o);
            f.o.streamLists = false;
            EXPECT_EQ(dumpOf(f.fill()), tagged[i]);
        }
    }
}

// A large area's plants are read in parts on connections of their own: the
// lines are those of the same area read on the list's own connection alone
// (as inside a transaction), plants with several records, placed twice or
// left out by a colour included.
TEST(GardensList, ALargeAreaReadInPartsGivesTheLinesOfOneRead)
{
    Garden f;
    {
        db::Transaction tx(f.db());
        const char* genera[] = {"Rosa", "Acer", "Iris", "Buxus"};
        for (int i = 0; i < 1200; ++i) {
            // Four genera and 97 species names repeat together after 388 plants, so i = 0, 388,
            // 776 and 1164 get the same name. The order among such ties has to come out the same
            // both ways.
            const qint64 p = f.plant(QLatin1String(genera[i % 4]), QStringLiteral("sp%1").arg(i % 97),
                                     {{"colour", i % 5 == 0 ? "Red" : "White"}});
            if (i % 7 == 0) // a later record of the plant: the first live one names it
                f.plant(QStringLiteral("Later"), QStringLiteral("record"), {{"plantno", p}});
            // Multiples of 77 have both records, and the later one is left to name the plant.
            // Other multiples of 11, such as 11 itself, are left with a placement and no live
            // record.
            if (i % 11 == 0) // its first record deleted: the later one names it
                f.db().exec(
                    QStringLiteral("UPDATE plants SET deleted = 1 WHERE plantno = ? AND genus <> 'Later'"),
                    {p});
            f.place(20, 1, p, 1 + i % 3);
            if (i % 13 == 0)
                f.place(20, 1, p, 2);
        }
        // The rows must be committed before the first fill, since other connections do not see
        // what an open transaction has written.
        tx.commit();
    }
    for (const bool red : {false, true}) {
        SCOPED_TRACE(red ? "red only" : "every colour");
        f.o = ListOptions{};
        f.o.streamLists = false;
        if (red)
            f.o.colours = QStringList{QStringLiteral("RED")};
        // This fill has to come before the transaction below, which makes the second fill stay on
        // the list's own connection. The transaction ends with the loop body, so the next round
        // can read in parts again.
        const std::string parted = dumpOf(f.fill());
        db::Transaction tx(f.db());
        EXPECT_EQ(dumpOf(f.fill()), parted);
    }
}

// Another program commits while a large area's plants are read in parts:
// the first part has read its plants as they stood, the others see the
// commit, which changes a plant of the first part and one of the last
// together. The area is read again and gives the lines of one read.
TEST(GardensList, ALargeAreaThatACommitCrossesIsReadAgain)
{
    Garden f;
    f.o.streamLists = false;
    // Numbering from 2 leaves plant number 1 free, so that it can be placed below without a
    // record. The 1200 plants take 2 to 1201, which leaves 5000 free at the other end.
    f.nextPlant = 2;
    qint64 first = 0, last = 0;
    {
        db::Transaction tx(f.db());
        for (int i = 0; i < 1200; ++i) {
            last = f.plant(i % 2 ? QStringLiteral("Rosa") : QStringLiteral("Acer"),
                           QStringLiteral("sp%1").arg(i));
            // Keeps the first number given out, while last moves on to the final one. The two ends
            // of the number range are what the cases change together.
            first = first ? first : last;
            f.place(20, 1, last, 1);
        }
        // Placed, with no plant record yet.
        f.place(20, 1, 1, 1);
        f.place(20, 1, 5000, 1);
        tx.commit();
    }
    struct Case {
        const char* what;
        QString sql;
        // Bound to the two question marks in sql. One number is near the low end of the placed
        // plants and one near the high end, so a list mixed from before and after the commit would
        // show one change without the other.
        QVariantList plants;
    };
    const Case cases[] = {
        {"two plants moved to another genus together",
         "UPDATE plants SET genus = 'Zelkova' WHERE plantno IN (?, ?)",
         {first, last}},
        {"the records of two placed plants inserted",
         "INSERT INTO plants (plantno, genus, species) VALUES (?, 'Abies', 'alba'), (?, 'Abies', 'koreana')",
         {1, 5000}},
        {"two plants deleted",
         "UPDATE plants SET deleted = 1 WHERE plantno IN (?, ?)",
         {first + 1, last - 1}},
    };
    // A second connection to the same file plays the other program, so its commit is not part of
    // the list's own reads.
    const auto writer = db::Database::open(f.db().file(), db::Location::User, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, because the changes of earlier cases stay in the file.
        const std::string before = dumpOf(f.fill());
        std::string read;
        {
            // The write runs while this object is in scope, and the count of 1 shows that it ran
            // once, between the parts, even though the area is then read again. The block ends
            // before the comparison list is filled.
            const test::CommitBetweenParts commits(f.db(), [&] { writer->exec(c.sql, c.plants); });
            read = dumpOf(f.fill());
            EXPECT_EQ(commits.commits(), 1);
        }
        db::Transaction one(f.db());
        const std::string v = dumpOf(f.fill());
        // Shows that the commit did change the list. Without this, a write with no effect would
        // let the next check pass and prove nothing.
        EXPECT_NE(v, before);
        EXPECT_EQ(read, v);
    }
}
