#include "gardenphotos/GardenPhotoBrowserGrid.h"
#include "gardenphotos/PhotoSeasons.h"
#include "gardenphotos/PhotoSeasonsDateScan.h"

#include <gtest/gtest.h>

namespace mb::test {
namespace {

using namespace gardenphotos;

TEST(BrowserGrid, ThePageTable)
{
    using photostore::PageBounds;
    EXPECT_EQ(pageTable(0, 20), QVector<PageBounds>{PageBounds{}});
    EXPECT_EQ(pageTable(45, 20), (QVector<PageBounds>{{1, 20}, {21, 40}, {41, 45}}));
    EXPECT_EQ(pageTable(20, 20), QVector<PageBounds>{PageBounds({1, 20})});
    EXPECT_EQ(pageTable(3, 0), (QVector<PageBounds>{{1, 1}, {2, 2}, {3, 3}}));
}

TEST(BrowserGrid, AResizeKeepsTheCurrentRowOnItsPage)
{
    QVector<qint64> ten;
    for (int i = 1; i <= 10; ++i)
        ten << 100 + i;
    EXPECT_EQ(relayout(8, ten, 4), (Relayout{{5, 8}, 8}));
    EXPECT_EQ(relayout(8, ten, 6), (Relayout{{7, 10}, 8}));
    EXPECT_EQ(relayout(6, ten, 6), (Relayout{{1, 6}, 6}));
    EXPECT_EQ(photostore::pageText(relayout(8, ten, 6).page, 10), "7 to 10 (of 10)");
    EXPECT_EQ(relayout(1, {}, 6), Relayout{});

    // A photo listed twice (two areas): its first listing on an earlier page
    // leaves the current row; on the same page it becomes current.
    QVector<qint64> twice = ten;
    twice[1] = 108; // row 2 and row 8 show one photo
    EXPECT_EQ(relayout(8, twice, 4).current, 8);
    EXPECT_EQ(relayout(8, twice, 10).current, 2);
}

SeasonLine seasonFor(int springMonth, int springDay, const QDate& d)
{
    return seasonOf(seasonBounds(springMonth, springDay), springDay, d);
}

TEST(PhotoSeasons, EachDateFallsInOneSeasonLineWithItsPeriod)
{
    struct Case {
        int ms, ds;
        QDate date;
        QString line;
        int year;
        QDate first, last;
        QString rectype;
    };
    const Case cases[] = {
        // spring 21 March
        {3, 21, {2015, 3, 10}, "Winter 2014-2015", 2014, {2014, 12, 21}, {2015, 3, 20}, "WIN"},
        {3, 21, {2014, 12, 25}, "Winter 2014-2015", 2014, {2014, 12, 21}, {2015, 3, 20}, "WIN"},
        {3, 21, {2015, 3, 21}, "Spring 2015", 2015, {2015, 3, 21}, {2015, 6, 20}, "SPR"},
        {3, 21, {2015, 9, 20}, "Summer 2015", 2015, {2015, 6, 21}, {2015, 9, 20}, "SUM"},
        // spring 1 March: winter to the end of February, leap day included
        {3, 1, {2016, 2, 29}, "Winter 2015-2016", 2015, {2015, 12, 1}, {2016, 2, 29}, "WIN"},
        {3, 1, {2015, 5, 31}, "Spring 2015", 2015, {2015, 3, 1}, {2015, 5, 31}, "SPR"},
        // spring 1 September: autumn and winter lie in the next calendar year
        {9, 1, {2015, 9, 1}, "Spring 2015", 2015, {2015, 9, 1}, {2015, 11, 30}, "SPR"},
        {9, 1, {2016, 1, 15}, "Summer 2015-2016", 2015, {2015, 12, 1}, {2016, 2, 29}, "SUM"},
        {9, 1, {2016, 4, 15}, "Autumn 2016", 2016, {2016, 3, 1}, {2016, 5, 31}, "AUT"},
        {9, 1, {2016, 7, 1}, "Winter 2016", 2016, {2016, 6, 1}, {2016, 8, 31}, "WIN"},
        // spring 1 January: winter ends on 31 December of its own year
        {1, 1, {2015, 11, 5}, "Winter 2015", 2015, {2015, 10, 1}, {2015, 12, 31}, "WIN"},
        // spring 1 December: spring spans, summer names one year
        {12, 1, {2015, 12, 10}, "Spring 2015-2016", 2015, {2015, 12, 1}, {2016, 2, 29}, "SPR"},
        {12, 1, {2016, 4, 1}, "Summer 2016", 2016, {2016, 3, 1}, {2016, 5, 31}, "SUM"},
        // a start day the month lacks is that month's last day
        {3, 31, {2015, 4, 10}, "Spring 2015", 2015, {2015, 3, 31}, {2015, 6, 29}, "SPR"},
        {3, 31, {2015, 8, 1}, "Summer 2015", 2015, {2015, 6, 30}, {2015, 9, 29}, "SUM"},
        {2, 29, {2015, 3, 10}, "Spring 2015", 2015, {2015, 2, 28}, {2015, 5, 28}, "SPR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ms << "/" << c.ds << " " << c.date.toString().toStdString());
        const SeasonLine s = seasonFor(c.ms, c.ds, c.date);
        EXPECT_EQ(s.line, c.line);
        EXPECT_EQ(s.year, c.year);
        EXPECT_EQ(s.first, c.first);
        EXPECT_EQ(s.last, c.last);
        EXPECT_EQ(s.rectype, c.rectype);
    }
}

TEST(PhotoSeasons, TheListIsNewestYearFirstWithSpringToWinterAndItsCounts)
{
    SeasonTable t;
    const QDate spring(2000, 3, 21);
    const auto bounds = seasonBounds(3, 21);
    auto add = [&](const QDate& d, int n) { t.rows << SeasonCount{seasonOf(bounds, 21, d), n}; };
    add({2014, 12, 25}, 2); // Winter 2014-2015
    add({2015, 4, 1}, 3);   // Spring 2015
    add({2014, 4, 1}, 1);   // Spring 2014
    add({2015, 7, 1}, 4);   // Summer 2015
    std::stable_sort(t.rows.begin(), t.rows.end(), [](const SeasonCount& a, const SeasonCount& b) {
        return a.season.year != b.season.year ? a.season.year > b.season.year
                                              : a.season.index > b.season.index;
    });
    t.perArea[1]["Spring 2015"] = 2;
    t.perArea[2]["Spring 2015"] = 1;

    const QVector<SeasonListRow> seasons = seasonList(t, SeasonView::Seasons, spring);
    QStringList texts;
    for (const SeasonListRow& r : seasons)
        texts << r.text;
    EXPECT_EQ(texts,
              (QStringList{"ALL Photos", "ALL seasons:- 2015", "Spring 2015      (3)", "Summer 2015      (4)",
                           "ALL seasons:- 2014", "Spring 2014      (1)", "Winter 2014-2015 (2)"}));
    EXPECT_EQ(seasons[1].from, QDate(2015, 3, 21));
    EXPECT_EQ(seasons[1].to, QDate(2016, 3, 20));
    EXPECT_EQ(seasons[1].kind, "SEA");
    EXPECT_EQ(seasons[6].from, QDate(2014, 12, 21));

    QVector<SeasonListRow> counted = seasons;
    showAreaCounts(counted, t, {1, 2});
    EXPECT_EQ(counted[2].text, "Spring 2015     [3]");
    EXPECT_EQ(counted[3].text, "Summer 2015     [0]");
    EXPECT_EQ(counted[1].text, "ALL seasons:- 2015");

    EXPECT_EQ(seasonList(t, SeasonView::SeasonYears, spring).size(), 3);
    EXPECT_EQ(seasonList(t, SeasonView::AllPhotos, spring), QVector<SeasonListRow>{allPhotosRow()});

    // Moving: next year from Spring 2015 finds Spring 2014; from the last row the end.
    EXPECT_EQ(nextYear(seasons, 2).to, 5);
    EXPECT_EQ(nextYear(seasons, 3).to, 6);
    EXPECT_EQ(nextYear(seasons, 7).notice, "End of list has been reached");
    EXPECT_EQ(prevYear(seasons, 6).to, 3);
    EXPECT_EQ(prevYear(seasons, 1).notice, "Top of list has been reached");
    EXPECT_EQ(prevRow(seasons, 1).notice, "Top of list has been reached");
    EXPECT_EQ(prevRow(seasons, 0).to, 1);
    EXPECT_EQ(nextRow(seasons, 0).to, 2);
    EXPECT_EQ(nextRow(seasons, 7).notice, "End of list has been reached");

    const QDate today(2020, 5, 1);
    EXPECT_EQ(goToYear(seasons, 1899, today).notice, "Invalid Year entered - try again (in the format ccYY)");
    EXPECT_EQ(goToYear(seasons, 2021, today).notice, "Invalid Year entered - try again (in the format ccYY)");
    EXPECT_EQ(goToYear(seasons, 2010, today).notice, "No photos for that Year - try again");
    EXPECT_EQ(goToYear(seasons, 2014, today).to, 5);
}

// The date scan's batches grow to fill about 30 ms, four times at most per
// batch, never under the first batch nor over 1,000 rows.
TEST(DateScanBatches, EachBatchFillsItsTimeWithinBounds)
{
    const struct {
        int first, rows;
        double ms;
        int next;
    } cases[] = {
        {50, 50, 2.5, 200},     // quick: four times
        {50, 200, 10, 600},     // at 0.05 ms a row, 600 fill 30 ms
        {50, 800, 80, 300},     // slower: fewer
        {50, 50, 400, 50},      // very slow: never under the first
        {50, 1000, 10, 1000},   // the ceiling
        {50, 50, 0, 200},       // no time measured: grows
        {2, 2, 1, 8},           // a small first batch grows alike
        {3000, 3000, 90, 3000}, // a first batch above the ceiling stays
        {0, 0, 5, 4},           // nothing asked: at least one row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.first).arg(c.rows).arg(c.ms).toStdString());
        EXPECT_EQ(nextDateScanBatch(c.first, c.rows, c.ms), c.next);
    }
}

} // namespace
} // namespace mb::test
