/*
 * Checks the text lists of a plant's profile: culture grades, care months, catalogue sources,
 * specimens, and the notes kept per genus and topic. Lists seeds the code tables once per test,
 * and grade and month add the rows that a case is about. The list functions read those rows
 * through the session fx.s(), and whole lists are compared as strings, so wording, padding and
 * order all count. The session also holds hemisphere, today and the date format, which change the
 * text without any change to the rows. The notes test feeds list rows back in, so it depends on
 * their keys as well as their text.
 */
#include "profile/ProfileLists.h"

#include "ProfileFixture.h"

#include <gtest/gtest.h>

namespace mb::profile {
namespace {

using test::ProfileFixture;

// Two groups: S "Soil" (classes A "pH" seq 1, B "Drainage" seq 2) and L
// "Light" (class S "Sunlight"); two care activities, F "Feed" and P "Prune".
struct Lists : ProfileFixture {
    // Plant 101 of species 2 matches the numbers that grade and month write for levels P and S, so
    // these must change together.
    ListPlant palmatum{101, kAcer, 2, 0};
    Lists()
    {
        add("conds", {{"condcd", "S"}, {"conddesc", "Soil"}, {"seq", 1}});
        add("conds", {{"condcd", "L"}, {"conddesc", "Light"}, {"seq", 2}});
        add("condclas", {{"condcd", "S"}, {"condclcd", "A"}, {"condclde", "pH"}, {"seq", 1}});
        add("condclas", {{"condcd", "S"}, {"condclcd", "B"}, {"condclde", "Drainage"}, {"seq", 2}});
        add("condclas", {{"condcd", "L"}, {"condclcd", "S"}, {"condclde", "Sunlight"}, {"seq", 1}});
        // Both Soil classes get the same two grades, so a test can put pH and Drainage under one
        // grade or under different ones.
        for (const char* cls : {"A", "B"}) {
            add("prefs", {{"condcd", "S"}, {"condclcd", cls}, {"prefcd", "g"}, {"prefdesc", "Good"}});
            add("prefs", {{"condcd", "S"}, {"condclcd", cls}, {"prefcd", "p"}, {"prefdesc", "Poor"}});
        }
        add("prefs", {{"condcd", "L"}, {"condclcd", "S"}, {"prefcd", "f"}, {"prefdesc", "Full sun"}});
        add("cultures", {{"culturecd", "F"}, {"culturede", "Feed"}});
        add("cultures", {{"culturecd", "P"}, {"culturede", "Prune"}});
    }
    // The level letter decides which plants a row reaches: G writes species 0 and plant 0, S
    // writes species 2 and plant 0, P writes species 2 and plant 101. The letter itself is stored
    // too, in applicflag.
    void grade(char level, const QString& group, const QString& cls, const QString& pref)
    {
        add("plprefs", {{"genuscd", kAcer},
                        {"speciescd", level == 'G' ? 0 : 2},
                        {"plantno", level == 'P' ? 101 : 0},
                        {"condcd", group},
                        {"condclcd", cls},
                        {"prefcd", pref},
                        {"applicflag", QString(QLatin1Char(level))}});
    }
    // Uses the same level coding as grade. A row holds one month, so a period of two months takes
    // two calls.
    void month(char level, const QString& activity, int m)
    {
        add("careplan", {{"genuscd", kAcer},
                         {"speciescd", level == 'G' ? 0 : 2},
                         {"plantno", level == 'P' ? 101 : 0},
                         {"culturecd", activity},
                         {"monthno", m},
                         {"applicflag", QString(QLatin1Char(level))}});
    }
};

// Culture grades of different levels add up and do not hide each other, unlike the care months in
// the next test.
TEST(CultureLines, EveryLevelSideBySideGroupedOrNot)
{
    Lists fx;
    EXPECT_EQ(test::linesOf(cultureLines(fx.s(), fx.palmatum, true)), QStringList{"None"});
    // The "None" row has a key that isNoRecord recognises, so a caller can tell it from a real
    // line without reading its text.
    EXPECT_TRUE(fx.s().isNoRecord(cultureLines(fx.s(), fx.palmatum, true).first().key));

    fx.grade('P', "S", "A", "g");
    fx.grade('G', "S", "A", "p"); // the same class at genus level is listed too
    fx.grade('S', "S", "B", "g");
    fx.grade('G', "L", "S", "f");
    // A notes row for the genus and group is what turns the four leading blanks into "*** ". Soil
    // has none and stays unmarked.
    fx.add("conddata", {{"genuscd", ProfileFixture::kAcer}, {"condcd", "L"}, {"cultnotes", "Morning sun"}});
    // With grouping on, classes sharing group and grade join on one line even across levels: pH is
    // Good at plant level and Drainage Good at species level, giving "Good pH,Drainage". Light
    // stands before Soil although its seq is 2.
    EXPECT_EQ(
        test::linesOf(cultureLines(fx.s(), fx.palmatum, true)),
        QStringList({"*** Light: Full sun Sunlight", "    Soil: Good pH,Drainage", "    Soil: Poor pH"}));
    EXPECT_EQ(test::linesOf(cultureLines(fx.s(), fx.palmatum, false)),
              QStringList({"*** Light: Full sun Sunlight", "    Soil: Good Drainage", "    Soil: Good pH",
                           "    Soil: Poor pH"}));
    // Another plant of the genus sees the species and genus grades only.
    const ListPlant osakazuki{102, ProfileFixture::kAcer, 2, 0};
    // The P row belongs to plant 101 alone, so for plant 102 "Good" is left with Drainage only.
    EXPECT_EQ(test::linesOf(cultureLines(fx.s(), osakazuki, true)),
              QStringList({"*** Light: Full sun Sunlight", "    Soil: Good Drainage", "    Soil: Poor pH"}));
}

// Levels replace each other here, one activity at a time. Feed has plant months, which hide the
// genus months 3 and 4; Prune has no plant row, so the species month 11 hides the genus month 2.
TEST(CareLines, ThePlantsMonthsOverTheSpeciesOverTheGenus)
{
    Lists fx;
    fx.month('G', "F", 3);
    fx.month('G', "F", 4);
    // June goes in before May to show that the months come out in calendar order.
    fx.month('P', "F", 6);
    fx.month('P', "F", 5);
    fx.month('S', "P", 11);
    fx.month('G', "P", 2);
    fx.add("cultdata", {{"genuscd", ProfileFixture::kAcer}, {"culturecd", "P"}, {"cultnotes", "Hard"}});
    const auto line = [](const char* name, const QStringList& months) {
        return QString::fromLatin1(name).leftJustified(25) + QLatin1Char(' ') + months.join(QLatin1Char(' '));
    };
    EXPECT_EQ(test::linesOf(careLines(fx.s(), fx.palmatum)),
              QStringList({"    " + line("Feed", {"May", "June"}), "*** " + line("Prune", {"November"})}));
    // The stored months stay the same and are shown six later: 5 and 6 become 11 and 12, while 11
    // becomes 17 and wraps to 5.
    fx.s().hemisphere = QStringLiteral("S");
    EXPECT_EQ(
        test::linesOf(careLines(fx.s(), fx.palmatum)),
        QStringList({"    " + line("Feed", {"November", "December"}), "*** " + line("Prune", {"May"})}));
    // Nothing is stored for species 3 or plant 103, so both activities fall back to the genus
    // months. The hemisphere must be set back first, since it stays in the session.
    const ListPlant rubrum{103, ProfileFixture::kAcer, 3, 0};
    fx.s().hemisphere = QStringLiteral("N");
    EXPECT_EQ(test::linesOf(careLines(fx.s(), rubrum)),
              QStringList({"    " + line("Feed", {"March", "April"}), "*** " + line("Prune", {"February"})}));
    const ListPlant none{999, 99, 1, 0};
    EXPECT_EQ(test::linesOf(careLines(fx.s(), none)), QStringList{"None"});
}

TEST(SourceLines, EachLineKeepsItsOwnCatalogueItem)
{
    Lists fx;
    fx.add("gardener", {{"grno", 31}, {"firstname", "Hillier Nurseries Ltd"}, {"profilecd", "P"}});
    fx.add("gardener", {{"grno", 32}, {"firstname", "Burncoose"}, {"profilecd", "P"}});
    // The row number is kept because two lines of one supplier can only be told apart by the
    // catalogue row they came from.
    const qint64 first = fx.add(
        "catalogs", {{"suppno", 31}, {"plantno", 101}, {"catref", "AP1"}, {"cost", 12.5}, {"uom", "Pot"}});
    const qint64 second = fx.add(
        "catalogs", {{"suppno", 31}, {"plantno", 101}, {"catref", "AP2"}, {"cost", 30}, {"uom", "Tree"}});
    fx.add("catalogs", {{"suppno", 32}, {"plantno", 101}, {"catref", "B7"}, {"cost", 9}, {"uom", "Pot"}});
    const PickList lines = sourceLines(fx.s(), 101);
    // The supplier name is cut to 15 characters and the price gets two decimals, so a cost of 30
    // reads 30.00. Lines run by supplier name, though Burncoose was entered last.
    EXPECT_EQ(test::linesOf(lines), QStringList({"Burncoose       B7        9.00 per Pot",
                                                 "Hillier Nurseri AP1       12.50 per Pot",
                                                 "Hillier Nurseri AP2       30.00 per Tree"}));
    EXPECT_EQ(lines[1].more.value(1).toLongLong(), first);
    EXPECT_EQ(lines[2].more.value(1).toLongLong(), second);
    // The full name travels beside the line, as the text has lost its end.
    EXPECT_EQ(lines[2].more.value(0).toString(), "Hillier Nurseries Ltd");
    EXPECT_EQ(test::linesOf(sourceLines(fx.s(), 103)), QStringList{"Not found in any catalog"});
}

TEST(SpecimenLines, GroupedUnderGardenerAndAreaWithTheirTimes)
{
    Lists fx;
    // Ownership is counted up to today's year, so the date is fixed: bought in 2023 and seen in
    // 2024 gives 2 yrs.
    fx.s().today = QDate(2024, 6, 1);
    fx.s().datefmt = QStringLiteral("dd/MM/yyyy");
    // Gardener 22 has the same name as gardener 21. Their specimens must still stand under
    // separate headings, so grouping cannot go by name.
    fx.add("gardener", {{"grno", 22}, {"firstname", "Ann"}, {"surname", "Gray"}, {"profilecd", "G"}});
    fx.specimen(101, 1, 21, 3, 2,
                {{"gardref", "A1"}, {"specimende", "By the gate"}, {"showfrom", 2020}, {"showto", 2022}});
    fx.specimen(101, 2, 21, 1, 1, {{"gardref", "A2"}, {"purchasedt", QDate(2023, 4, 2)}});
    fx.specimen(101, 3, 22, 1, 1, {{"gardref", "A3"}, {"perished", true}, {"showto", 2019}});
    fx.specimen(101, 4, 21, 3, 1, {{"gardref", "A4"}, {"perished", true}});
    fx.specimen(101, 5, 40, 1, 1, {{"gardref", "A5"}});
    const SpecimenLines s = specimenLines(fx.s(), 101);
    const QString dashes(50, QLatin1Char('-'));
    // A dashed line opens each gardener, areas are indented by two and specimens by four. Area 1
    // is "Front border" for gardener 21 but not defined for 22, so an area is looked up together
    // with its gardener. A1 still reads Alive after its showto year, because perished decides
    // that.
    EXPECT_EQ(
        test::linesOf(s.lines),
        QStringList({dashes, "Location Not defined", "  Location Not defined", "    1 x A5 :  : Alive",
                     dashes, "Ann Gray", "  Front border",
                     "    1 x A2 :  : 02/04/2023 : Owned:    2 yrs : Alive", "  Orchard",
                     "    2 x A1 : By the gate : Grown for:    3 years : Alive", "    1 x A4 :  : Died ",
                     dashes, "Ann Gray", "  Location Not defined", "    1 x A3 :  : Died 2019"}));
    // Perished specimens count as well: 2 + 1 + 1 + 1 + 1 = 6.
    EXPECT_EQ(s.countText(), "No of specimens definitions= 5 Specimen count= 6");
    // Heading rows carry the no-record key; row 3 is the first real specimen.
    EXPECT_TRUE(fx.s().isNoRecord(s.lines[0].key));
    EXPECT_FALSE(fx.s().isNoRecord(s.lines[3].key));
    EXPECT_EQ(test::linesOf(specimenLines(fx.s(), 103).lines), QStringList{"None Defined"});
    EXPECT_EQ(specimenLines(fx.s(), 103).countText(), "");
}

// Both end years count, so 2020 to 2022 is 3 years. A purchase date without an end year runs to
// the current year and ignores the start year: 2024 - 2010 + 1 = 15. With neither purchase date
// nor end year the text is empty.
TEST(SpecimenLines, TimeTexts)
{
    EXPECT_EQ(specimenTime({}, 2020, 2022, 2024), "Grown for:    3 years");
    EXPECT_EQ(specimenTime(QDate(2023, 1, 1), 0, 0, 2024), "Owned:    2 yrs");
    EXPECT_EQ(specimenTime(QDate(2010, 1, 1), 0, 2015, 2024), "Owned:    6 yrs");
    EXPECT_EQ(specimenTime(QDate(2010, 1, 1), 2012, 0, 2024), "Owned:   15 yrs");
    EXPECT_EQ(specimenTime({}, 2012, 0, 2024), "");
}

TEST(TopicNotes, ShownStoredAndEmptied)
{
    Lists fx;
    fx.prompter.setMessagesAllowed(false);
    fx.grade('P', "S", "A", "g");
    PickList lines = cultureLines(fx.s(), fx.palmatum, true);
    EXPECT_EQ(topicNotesText(fx.s(), plantdata::GenusTopic::Requirement, ProfileFixture::kAcer, lines[0]),
              "No notes for this Culture/Property code");

    // New notes, then the line carries its flag and shows them.
    auto edit = beginTopicNotes(fx.s(), fx.prompter, plantdata::GenusTopic::Requirement,
                                ProfileFixture::kAcer, lines[0]);
    ASSERT_TRUE(edit);
    // The line names a class and a grade, but the heading shows only Soil: notes belong to the
    // whole group within the genus.
    EXPECT_EQ(edit->heading, "Cultural Requirements/Plant Property Notes for:- Soil");
    EXPECT_EQ(edit->notes, "");
    storeTopicNotes(fx.s(), plantdata::GenusTopic::Requirement, ProfileFixture::kAcer, edit->code, "Loam");
    // The flag is part of the line's text, so the list has to be built again after storing.
    lines = cultureLines(fx.s(), fx.palmatum, true);
    EXPECT_TRUE(lines[0].text.startsWith("*** "));
    EXPECT_EQ(topicNotesText(fx.s(), plantdata::GenusTopic::Requirement, ProfileFixture::kAcer, lines[0]),
              "Loam");
    edit = beginTopicNotes(fx.s(), fx.prompter, plantdata::GenusTopic::Requirement, ProfileFixture::kAcer,
                           lines[0]);
    EXPECT_EQ(edit->notes, "Loam");

    // Saved empty, the row goes and so does the flag.
    storeTopicNotes(fx.s(), plantdata::GenusTopic::Requirement, ProfileFixture::kAcer, edit->code, "");
    // Only rows not marked deleted are counted, so a row that is merely marked also passes as
    // gone.
    EXPECT_EQ(fx.value("SELECT count(*) FROM conddata WHERE deleted = 0").toInt(), 0);
    EXPECT_TRUE(cultureLines(fx.s(), fx.palmatum, true)[0].text.startsWith("    "));

    // The placeholder, a missing group, a read-only database.
    fx.prompter.expectNotice("Not a valid selection");
    // No care months were added, so the first care line is the "None" placeholder.
    EXPECT_FALSE(beginTopicNotes(fx.s(), fx.prompter, plantdata::GenusTopic::Care, ProfileFixture::kAcer,
                                 careLines(fx.s(), fx.palmatum)[0]));
    EXPECT_EQ(fx.prompter.last()->ms, 500);
    fx.prompter.expectNotice("ERROR: Record Not found in CONDS");
    // The group is looked up by the row's key, Q, which is not in CONDS.
    EXPECT_FALSE(beginTopicNotes(fx.s(), fx.prompter, plantdata::GenusTopic::Requirement,
                                 ProfileFixture::kAcer, PickRow{"    Gone: x y", QStringLiteral("Q"), {}}));
    fx.readOnly();
    fx.prompter.expectMessage("This database is READ ONLY");
    // This line was accepted above, so the refusal can only come from the read-only state.
    EXPECT_FALSE(beginTopicNotes(fx.s(), fx.prompter, plantdata::GenusTopic::Requirement,
                                 ProfileFixture::kAcer, lines[0]));
    EXPECT_TRUE(fx.prompter.verifyDone());
}

} // namespace
} // namespace mb::profile
