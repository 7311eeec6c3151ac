/*
 * Checks that a season carries the year it starts in, which in the south changes on 1 July.
 */
#include "mainwindow/Seasons.h"

#include <gtest/gtest.h>

using namespace mb::mainwindow;

TEST(Seasons, DateSeasonAndLabelInBothHemispheres)
{
    struct Case {
        QDate date;
        const char* hemisphere;
        int season;
        const char* label;
    };
    // In the south 30 June 2024 still belongs to 2023, and 1 January 2000 gives 1999 with the
    // label 99/00. An empty hemisphere counts as north; an invalid date gives 0 and no label.
    const Case cases[] = {
        {QDate(2024, 3, 15), "N", 2024, "2024"},
        {QDate(2024, 8, 15), "N", 2024, "2024"},
        {QDate(2024, 3, 15), "S", 2023, "23/24"},
        {QDate(2024, 8, 15), "S", 2024, "24/25"},
        {QDate(2024, 6, 30), "S", 2023, "23/24"},
        {QDate(2024, 7, 1), "S", 2024, "24/25"},
        {QDate(2000, 1, 1), "S", 1999, "99/00"},
        {QDate(2024, 3, 15), "", 2024, "2024"},
        {QDate(), "S", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString() + " " + c.hemisphere);
        EXPECT_EQ(seasonOf(c.date, QString::fromLatin1(c.hemisphere)), c.season);
        EXPECT_EQ(dateSeasonLabel(c.date, QString::fromLatin1(c.hemisphere)), QLatin1String(c.label));
    }
    EXPECT_EQ(seasonLabel(2023, u"S"), "23/24");
    EXPECT_EQ(seasonLabel(2023, u"N"), "2023");
}
