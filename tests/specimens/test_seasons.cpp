/*
 * Checks season years, the validation of a specimen's first and last season, and the value lines
 * for cost and selling price. The functions take plain values and need no database, so these are
 * simple TESTs without a fixture.
 */
#include "plantdata/Months.h"
#include "specimens/Seasons.h"
#include "specimens/SpecimenRecord.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::specimens;

TEST(Seasons, TheSeasonOfADateFollowsTheHemisphere)
{
    struct Case {
        QDate date;
        const char* hemisphere;
        int season;
    };
    // In the north the season is the calendar year. In the south it starts on 1 July, so 30 June
    // 2010 still belongs to 2009. A blank hemisphere counts as south, and an invalid date gives 0.
    const Case cases[] = {
        {QDate(2010, 1, 15), "S", 2009},
        {QDate(2010, 8, 15), "S", 2010},
        {QDate(2010, 1, 15), "N", 2010},
        {QDate(2010, 8, 15), "N", 2010},
        {QDate(2010, 6, 30), "", 2009},
        {QDate(2010, 7, 1), "S", 2010},
        {QDate(), "N", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plantdata::seasonOfDate(c.date, QString(c.hemisphere)), c.season)
            << c.date.toString().toStdString() << c.hemisphere;
    EXPECT_EQ(nextYearText(2009), "/2010");
    // Zero gets no special treatment: 0 + 1 gives "/1".
    EXPECT_EQ(nextYearText(0), "/1");
}

TEST(Seasons, ValidateShowsStopsAtTheFirstFailure)
{
    // 1 May 2010 falls in season 2010 in the north but 2009 in the south, so a first season of
    // 2009 fails with "N" and passes with "S".
    const QDate planted(2010, 5, 1);
    struct Case {
        const char* hemisphere;
        QDate planted;
        int from, to;
        bool perished, removed;
        SeasonRefusal expected;
    };
    // A first season of 0 is too early once a planting date is known, and accepted without one.
    // Perished or removed makes the last season compulsory. The final case breaks two rules, and
    // the planting check is the one reported.
    const Case cases[] = {
        {"N", planted, 0, 0, false, false, SeasonRefusal::FirstBeforePlanted},
        {"N", planted, 2009, 0, false, false, SeasonRefusal::FirstBeforePlanted},
        {"S", planted, 2009, 0, false, false, SeasonRefusal::None},
        {"S", planted, 2008, 0, false, false, SeasonRefusal::FirstBeforePlanted},
        {"N", planted, 2010, 0, false, false, SeasonRefusal::None},
        {"N", QDate(), 0, 0, false, false, SeasonRefusal::None},
        {"N", QDate(), 2012, 0, true, false, SeasonRefusal::LastRequired},
        {"N", QDate(), 2012, 0, false, true, SeasonRefusal::LastRequired},
        {"N", QDate(), 2012, 2010, false, false, SeasonRefusal::LastBeforeFirst},
        {"N", QDate(), 2012, 2012, true, false, SeasonRefusal::None},
        {"N", planted, 2009, 2000, true, false, SeasonRefusal::FirstBeforePlanted},
    };
    for (const Case& c : cases)
        EXPECT_EQ(validateShows(QString(c.hemisphere), c.planted, c.from, c.to, c.perished, c.removed),
                  c.expected)
            << c.hemisphere << c.from << "-" << c.to;
    EXPECT_EQ(seasonRefusalText(SeasonRefusal::LastRequired), "Last Season year is required");
}

TEST(Seasons, LineTotals)
{
    // Quantity times price over the purchased quantity: 3 * 10.0 / 4 = 7.5.
    EXPECT_EQ(lineValue(3, 10.0, 4), 7.5);
    EXPECT_EQ(totalLine("Total Cost= ", 3, 10.0, 4), "Total Cost= 7.50");
    EXPECT_EQ(totalLine("Total Sell Price= ", 2, 1.005, 3), "Total Sell Price= 0.67");
    // A purchased quantity of 0 would divide by zero, so there is no value. A quantity or price of
    // 0 gives none either, and the whole line is then empty, label included.
    EXPECT_EQ(lineValue(3, 10.0, 0), std::nullopt);
    EXPECT_EQ(lineValue(0, 10.0, 4), std::nullopt);
    EXPECT_EQ(totalLine("Total Cost= ", 3, 0, 4), "");
}
