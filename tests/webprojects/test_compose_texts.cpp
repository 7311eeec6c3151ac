/*
 * Checks how texts for a photo on a web page are put together and saved. The first test covers
 * joining a picked name to a description, without a database. The others build a fresh Site,
 * insert rows with stray blanks or absent partners, and compare the whole resulting string, so
 * trimming, headings and fallback wording all count. Lines within a text are parted by a bare
 * carriage return.
 */
#include "Support.h"

#include "webprojects/ComposeTexts.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::webprojects;
using mb::test::Site;

TEST(ComposeTexts, PickedTextsAndNamesJoinWithOneCarriageReturn)
{
    // Code 1 puts the label and name before the description, code 2 after it. An empty description
    // still gets the separator: code 2 gives a text that starts with the carriage return.
    const struct {
        const char* description;
        int inscode;
        const char* after;
    } picks[] = {
        {"Red rose", 1, "Common Name: Dog rose\rRed rose"},
        {"Red rose", 2, "Red rose\rCommon Name: Dog rose"},
        {"", 2, "\rCommon Name: Dog rose"},
    };
    for (const auto& p : picks)
        EXPECT_EQ(insertPicked(p.description, "Common Name: ", "Dog rose", p.inscode), p.after);
    // Unlike insertPicked, appendName trims both parts and adds no carriage return to an empty
    // text.
    EXPECT_EQ(appendName("", "  Rosa canina "), "Rosa canina");
    EXPECT_EQ(appendName(" Wild ", "Rosa canina"), "Wild\rRosa canina");
}

TEST(ComposeTexts, TheSourcesReadTheGardenerTheAreaAndItsPlants)
{
    Site t;
    t.db().insert("gardener",
                  {{"grno", 3}, {"firstname", " Ann "}, {"surname", "Lee"}, {"website", " Grows roses "}});
    t.db().insert("gardener", {{"grno", 4},
                               {"firstname", "Bo"},
                               {"surname", "Ng"},
                               {"email", "bo@x.example"},
                               {"webaddr", "www.bo.example"}});
    t.db().insert("gnareas",
                  {{"grno", 3}, {"gnareacd", 7}, {"areadesc", " Border "}, {"areanotes", "Sunny"}});
    // Absent email and web address lines are dropped, but the notes heading stays, so gardener 4
    // ends with the heading and a bare return.
    EXPECT_EQ(gardenerText(t.f.s, 3), "Gardener Name: Ann Lee\rNotes about this gardener\rGrows roses");
    EXPECT_EQ(
        gardenerText(t.f.s, 4),
        "Gardener Name: Bo Ng\remail: bo@x.example\rWeb Site: www.bo.example\rNotes about this gardener\r");
    EXPECT_EQ(areaText(t.f.s, 3, 7), "Garden Area Desc: Border\rNotes about this area:\rSunny");

    for (const auto& [n, genus] : {std::pair{1, "Rosa"}, {2, "Iris"}, {3, "Acer"}})
        t.db().insert("plants", {{"plantno", n}, {"genuscd", n}, {"genus", genus}});
    // Rosa marked twice, a gone plant marked; Rosa also in the area, Acer and a gone one only there.
    for (qint64 p : {1, 1, 99, 2})
        t.db().insert("picdets", {{"picno", 5}, {"plantno", p}});
    for (qint64 p : {1, 3, 98})
        t.db().insert("gardens", {{"grno", 3}, {"gnareacd", 7}, {"plantno", p}});
    // Names come sorted, not in marking order, and Rosa appears once though marked twice. Plants
    // 99 and 98 have no row and vanish; Rosa is not repeated among the others because the photo
    // already marks it.
    EXPECT_EQ(
        plantListText(t.f.s, 5, 3, 7),
        "------- Lasooed Plants (plants with co-ordinates) -------\rIris\rRosa\r\r----- Other plants in this "
        "Garden area ------\rAcer");
    // Photo 6 and area 8 have no plants, yet both headings remain, each with None.
    EXPECT_EQ(plantListText(t.f.s, 6, 3, 8),
              "------- Lasooed Plants (plants with co-ordinates) -------\rNone\r\r----- Other plants in this "
              "Garden area ------\rNone");

    t.db().insert("specimen", {{"plantno", 1}, {"specimenno", 2}, {"gardref", "A-7 "}});
    EXPECT_EQ(specimenText(t.f.s, 1, 2), "Accession No: A-7");
    EXPECT_EQ(specimenText(t.f.s, 1, 3), "Specimen details not found");
}

TEST(ComposeTexts, SavesCutTheTitleAndRefuseAReadOnlyDatabase)
{
    Site t;
    t.photo(1, "ONE", 0);
    const qint64 recno = t.place(1, 1, 1);
    t.db().insert("plants", {{"plantno", 12}, {"genuscd", 5}, {"genus", "Rosa"}});
    EXPECT_TRUE(saveComposed(t.f.s, t.prompter, recno, QString(90, 'T'), "d\re"));
    EXPECT_EQ(t.db().scalar("SELECT wpictitle FROM wpdets").toString(), QString(80, 'T'));
    EXPECT_EQ(t.db().scalar("SELECT wphotodesc FROM wpdets").toString(), "d\re");
    EXPECT_TRUE(savePlantNotes(t.f.s, t.prompter, 12, "notes"));
    EXPECT_EQ(plantNotes(t.f.s, 12), "notes");
    t.f.s.VQreadonly = true;
    // One message for each of the two refused saves.
    t.prompter.expectMessage().expectMessage();
    EXPECT_FALSE(saveComposed(t.f.s, t.prompter, recno, "x", "y"));
    EXPECT_FALSE(savePlantNotes(t.f.s, t.prompter, 12, "x"));
    EXPECT_EQ(plantNotes(t.f.s, 12), "notes");
    EXPECT_EQ(t.db().scalar("SELECT wpictitle FROM wpdets").toString(), QString(80, 'T'));
}
