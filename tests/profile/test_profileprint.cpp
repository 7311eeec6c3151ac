/*
 * Checks the data and report behind printing a profile, the flowering text, and the choice of
 * photo. printProfileOf turns a stored plant into finished texts, using the session's unit system
 * and hemisphere, and profileReport arranges them into rows according to options and photo path.
 * The report works from the PrintProfile alone, so a test can alter a copy to reach a case without
 * changing the database. mainPhotoOf proposes the starting photo, while printPhotoLines lists
 * those that can be picked.
 */
#include "profile/ProfilePrint.h"

#include "ProfileFixture.h"

#include <gtest/gtest.h>

namespace mb::profile {
namespace {

using test::ProfileFixture;

TEST(ProfilePrint, WhatTheScreenShowsAndPrints)
{
    ProfileFixture fx;
    // With this unit system the sizes print in feet or inches as each unit code asks: 4000 / 304.8
    // gives 13.1ft and 2500 / 25.4 gives 98.4in. Equal lower and upper sizes print as one figure,
    // and two zeros print nothing.
    fx.s().uomsystem = QStringLiteral("I");
    fx.db().exec("UPDATE plants SET comname = 'Japanese maple', dwarf = 1, fragrant = 0, cutflower = 1, "
                 "height1 = 4000, height2 = 4000, heightuom = 'QI', spread1 = 2500, spread2 = 2500, "
                 "spreaduom = 'DC', spreadtxt = '', flowersiz1 = 0, flowersiz2 = 0, flsizeuom = 'DC', "
                 "flowerfrom = 4, flowerto = 5, pknowledg = 'Its notes' WHERE plantno = 101");
    const PrintProfile p = printProfileOf(fx.s(), 101, fx.types());
    EXPECT_EQ(p.plname, "Acer palmatum 'Bloodgood'");
    EXPECT_EQ(p.comname, "Japanese maple");
    EXPECT_EQ(p.colour, "Red");
    EXPECT_EQ(p.groupname, "Tree");
    EXPECT_EQ(p.height, "13.1ft");
    EXPECT_EQ(p.spread, "98.4in");
    EXPECT_EQ(p.flower, "");
    EXPECT_TRUE(p.dwarf);
    EXPECT_FALSE(p.fragrant);
    EXPECT_TRUE(p.cutflower);
    EXPECT_EQ(p.period, "Flowers from April to May");
    EXPECT_TRUE(p.hasSpecies);
    EXPECT_EQ(p.spknowledg, "Japanese maples");
    EXPECT_EQ(p.pknowledg, "Its notes");

    const PrintProfile blank = printProfileOf(fx.s(), 104, fx.types());
    EXPECT_FALSE(blank.hasSpecies) << "species code 1";
    EXPECT_EQ(blank.spknowledg, "");

    // The report: its layout by the photo, its rows by the options.
    Report r = profileReport(p, {}, QStringLiteral("/photos/a.jpg"));
    EXPECT_EQ(r.layout, "ZK027R01");
    ASSERT_EQ(r.pictures.size(), 1);
    EXPECT_EQ(r.pictures[0].file, "/photos/a.jpg") << "the photo goes by its path";
    // Species and plant notes close the report, so rows are counted from the end.
    EXPECT_EQ(r.rows.last(), QStringList({"Plant Data", "Its notes"}));
    EXPECT_EQ(r.rows.at(r.rows.size() - 2), QStringList({"Species Data", "Japanese maples"}));
    // Switching the photo off wins over a given path and also changes the layout.
    r = profileReport(p, {.photo = false, .species = false, .plant = false}, QStringLiteral("/photos/a.jpg"));
    EXPECT_EQ(r.layout, "ZK027R02");
    EXPECT_TRUE(r.pictures.isEmpty());
    EXPECT_EQ(r.rows.last().first(), "Flowering");
    r = profileReport(blank, {}, {});
    EXPECT_EQ(r.layout, "ZK027R02");
    EXPECT_EQ(r.rows.last(), QStringList({"Plant Data", "No Plant data for this Plant"}));
    EXPECT_EQ(r.rows.at(r.rows.size() - 2).first(), "Flowering") << "no species rows without a species";
    // The copy still has a species but no notes. That prints a sentence, whereas a plant without a
    // species gets no species row.
    PrintProfile empty = p;
    empty.spknowledg.clear();
    const Report noSpeciesData = profileReport(empty, {}, {});
    EXPECT_EQ(noSpeciesData.rows.at(noSpeciesData.rows.size() - 2),
              QStringList({"Species Data", "No Species data defined for this species"}));
}

TEST(ProfilePrint, FloweringPeriods)
{
    ProfileFixture fx;
    // One missing end, or two equal ends, gives a single month. In the south both ends move by
    // six: 5 becomes 11, and 7 becomes 13, which wraps to 1, so a period may run over the year's
    // end.
    const struct {
        const char* hemisphere;
        int from, to;
        const char* period;
    } cases[] = {
        {"N", 0, 0, ""},
        {"N", 5, 0, "Flowers in May"},
        {"N", 0, 5, "Flowers in May"},
        {"N", 5, 5, "Flowers in May"},
        {"N", 5, 7, "Flowers from May to July"},
        {"S", 5, 7, "Flowers from November to January"},
        {"S", 1, 0, "Flowers in July"},
    };
    for (const auto& c : cases) {
        fx.s().hemisphere = QString::fromLatin1(c.hemisphere);
        EXPECT_EQ(floweringPeriod(fx.s(), c.from, c.to), c.period) << c.hemisphere << c.from << c.to;
    }
}

TEST(ProfilePrint, ThePhotoToStartWithAndThoseToChooseFrom)
{
    ProfileFixture fx;
    // Without photos the session's initno stands for none.
    EXPECT_EQ(mainPhotoOf(fx.s(), 101), fx.s().initno);
    EXPECT_EQ(test::linesOf(printPhotoLines(fx.s(), 101)), QStringList{"None defined"});
    fx.add("photoset", {{"photosetno", 2}, {"photosetid", "Autumn"}, {"settype", "P"}});
    // A photo needs two rows: the picture itself and its link to the plant, which carries the main
    // mark.
    const auto photo = [&](qint64 picno, const char* kind, bool main, int set, const char* title) {
        fx.add("picheads", {{"picno", picno},
                            {"oleflag", kind},
                            {"photosetno", set},
                            {"phototitle", title},
                            {"picfname", "f"}});
        fx.add("plantpic", {{"plantno", 101}, {"picno", picno}, {"mainpic", main}});
    };
    photo(4, "L", false, 2, "Leaves");
    photo(9, "W", false, 0, "On the web");
    EXPECT_EQ(mainPhotoOf(fx.s(), 101), 9) << "the last row, whatever its kind";
    photo(6, "M", true, 0, "A video");
    photo(8, "E", false, 0, "Stored");
    // Photo 8 was added after 6, so the main mark beats the last-row rule.
    EXPECT_EQ(mainPhotoOf(fx.s(), 101), 6);
    const PickList lines = printPhotoLines(fx.s(), 101);
    // Kinds W and E are left out here, although mainPhotoOf can return one. The main photo is
    // marked with **, and a photo in no set keeps the 30 blank columns.
    EXPECT_EQ(test::linesOf(lines),
              QStringList({"    " + QStringLiteral("Autumn").leftJustified(30) + " Leaves",
                           " ** " + QString(30, QLatin1Char(' ')) + " A video"}));
    EXPECT_EQ(lines[0].key.toLongLong(), 4);
}

} // namespace
} // namespace mb::profile
