/*
 * Checks the lines that fillPlantsList makes for a letter, a genus or all plants, together with
 * the plant order each list carries. A test stores plants, specimens and placements, chooses a
 * garden where the filter needs one, sets options in f.o and then calls fill. Options stay set
 * between fills of the same fixture, so tests that go on to another check put them back. With
 * streamLists on, the tests look at the lines; they turn it off where they read the rows of a
 * list's order. Further tests cover stepping through the letters and compare names with those of
 * the name service.
 */
#include "frame/PickKeys.h"
#include "mainwindow/PlantsList.h"

#include "MainFixture.h"
#include "mainwindow/GardensList.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::mainwindow;
using mb::test::MainFixture;
using mb::test::textsOfLines;

namespace {

struct Plants : MainFixture {
    qint64 lstgenuscd = 0; // the genus a genus listing lists
    // Session and options come from the fixture, so a change to s or o made before the call takes
    // effect in the next list. Rows of 0 stand for no chosen garden.
    PlantsList fill(const QString& code, int grindx = 0, int areaindx = 0)
    {
        return fillPlantsList(s, o, code, grindx, areaindx, lstgenuscd);
    }
};

// Gives the plant numbers in line order, with "-" for a line that holds no plant, such as a
// header, a rule or the empty line. Each entry ends in a blank, so expected strings do too: "4 2 1
// ".
std::string plantnos(const PlantsList& l)
{
    std::string out;
    for (const ListLine& line : l.lines)
        out += (line.plantno == kInitNo ? std::string("-") : std::to_string(line.plantno)) + " ";
    return out;
}

} // namespace

TEST(PlantsList, ALetterListsGenusOrCommonNameAsTyped)
{
    Plants f;
    // Plants 1, 2 and 4 belong under R, the last by its common name since it has no genus. Plants
    // 3 and 5 start with a small r, 6 has another letter and 7 is deleted.
    f.plant("Rosa", "gallica", {{"plantno", 1}});
    f.plant("Rosa", "canina", {{"plantno", 2}});
    f.plant("rubus", "idaeus", {{"plantno", 3}});
    f.plant("", "", {{"plantno", 4}, {"comname", "Rocket"}});
    f.plant("", "", {{"plantno", 5}, {"comname", "radish"}});
    f.plant("Acer", "palmatum", {{"plantno", 6}});
    f.db().markDeleted("plants", f.plant("Rosa", "alba", {{"plantno", 7}}));

    const PlantsList r = f.fill("R");
    EXPECT_EQ(textsOfLines(r.lines), "Rocket|Rosa canina|Rosa gallica");
    EXPECT_EQ(plantnos(r), "4 2 1 ");
    EXPECT_EQ(r.listed, 3);
    EXPECT_EQ(r.showing, "R");
    for (const ListLine& l : r.lines)
        EXPECT_EQ(l.ref, 0);
    // orderRow counts from 1, so the second line points to row 2.
    EXPECT_EQ(r.lines[1].orderRow, 2);
    // Built whole, the list's own order names the same plants, row for row.
    f.o.streamLists = false;
    const PlantsList built = f.fill("R");
    ASSERT_EQ(built.plorder.size(), 3);
    EXPECT_EQ(built.plorder.rows()[0].plantno, 4);
    EXPECT_EQ(built.lines[1].orderRow, 2);
    f.o.streamLists = true;

    // All sorts without regard to case and puts plants without a genus among the others by common
    // name: Acer, radish, Rocket, Rosa canina, Rosa gallica, rubus.
    EXPECT_EQ(plantnos(f.fill("*ALL")), "6 5 4 2 1 3 ") << "small letters only under All";
    EXPECT_EQ(textsOfLines(f.fill("Z").lines), "") << "an empty letter gives one empty line";
    EXPECT_EQ(f.fill("Z").listed, 0);
    EXPECT_EQ(plantnos(f.fill("GARDEN")), "- ");
}

TEST(PlantsList, PlantsWithoutGenusAndTheSameNameAreOrderedByColour)
{
    Plants f;
    // Stored as White, none, Blue but expected as none, Blue, White, so the order of entry cannot
    // pass for the order by colour.
    f.plant("", "", {{"plantno", 1}, {"comname", "Daisy"}, {"colour", "White"}});
    f.plant("", "", {{"plantno", 2}, {"comname", "Daisy"}});
    f.plant("", "", {{"plantno", 3}, {"comname", "Daisy"}, {"colour", "Blue"}});
    EXPECT_EQ(plantnos(f.fill("D")), "2 3 1 ");
}

TEST(PlantsList, GenusListTakesTheNameFromALiveRecordOnly)
{
    Plants f;
    // A deleted plant once carried the genus code under an old spelling.
    f.db().markDeleted("plants", f.plant("Oldname", "x", {{"plantno", 1}, {"genuscd", 50}}));
    // This live plant shares the old spelling but has genus code 51. Were the name for code 50
    // taken from the deleted record, a search by that name would find plant 2 instead of 3 and 4.
    f.plant("Oldname", "y", {{"plantno", 2}, {"genuscd", 51}});
    f.plant("Newname", "b", {{"plantno", 3}, {"genuscd", 50}, {"colour", "Red"}, {"group", "SH"}});
    f.plant("Newname", "a", {{"plantno", 4}, {"genuscd", 50}});
    f.lstgenuscd = 50;
    for (const char* code : {kShowGenus, kShowCultivar, kShowCommon}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(plantnos(f.fill(QLatin1String(code))), "4 3 ") << "streamed";
        f.o.streamLists = false; // the genus' order built whole, to be read here
        const PlantsList r = f.fill(QLatin1String(code));
        f.o.streamLists = true;
        EXPECT_EQ(plantnos(r), "4 3 ");
        ASSERT_EQ(r.plorder.size(), 2);
        // The second row is plant 3, as species a sorts before b. Colour and group hold their own
        // leading blank and brackets, so they can be put straight after a name.
        EXPECT_EQ(r.plorder.rows()[1].colour, " (Red)");
        EXPECT_EQ(r.plorder.rows()[1].plgroup, " [SH]");
    }
    f.lstgenuscd = 77;
    EXPECT_EQ(plantnos(f.fill(kShowGenus)), "- ") << "a code without plants lists nothing";
}

TEST(PlantsList, FilterHeadersAndMessages)
{
    struct Case {
        const char* what;
        void (*set)(ListOptions&);
        const char* code;
        const char* texts;
    };
    const QString rule = QString(10, ' ') + QString(50, '-');
    // Only canina has a specimen. With aliveP the other two are left out, so a header counting 2
    // stands above it; with includeP they count as alive, nothing is left out and no header
    // appears. noSmnsP drops canina and a colour on its own drops two plants, both without a
    // header.
    const Case cases[] = {
        {"alive: two without specimens excluded", [](ListOptions& o) { o.prefs.filters.aliveP = true; }, "R",
         "|          FILTER is ON. 2 plants have been excluded||Rosa canina"},
        {"alive counting plants without specimens",
         [](ListOptions& o) { o.prefs.filters.aliveP = o.prefs.filters.includeP = true; }, "R",
         "Rosa canina|Rosa gallica|Rosa moyesii"},
        {"perished and removed, nothing qualifies",
         [](ListOptions& o) { o.prefs.filters.deadP = o.prefs.filters.removedP = true; }, "R", ""},
        {"no specimens: left out without being counted",
         [](ListOptions& o) { o.prefs.filters.noSmnsP = true; }, "R", "Rosa gallica|Rosa moyesii"},
        {"filter on, nothing found", [](ListOptions& o) { o.prefs.filters.aliveP = true; }, "Z",
         "None|     FILTER IS ON - No plants found to match the FILTER"},
        {"colour alone raises no filter header", [](ListOptions& o) { o.colours = colourWords("pink"); }, "R",
         "Rosa gallica"},
        {"colour with the garden filter",
         [](ListOptions& o) {
             o.colours = colourWords("pink");
             o.prefs.filters.sthisGP = true;
         },
         "R", "|          FILTER is ON. 2 plants have been excluded||Rosa gallica"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case keeps its options and records away from the next one.
        Plants f;
        f.gardener(20, "Ann");
        f.area(20, 1, "Border");
        const qint64 canina = f.plant("Rosa", "canina");
        f.plant("Rosa", "gallica", {{"colour", "Pink"}});
        f.plant("Rosa", "moyesii");
        f.specimen(canina, "A", {{"grno", 20}, {"gnareacd", 1}});
        c.set(f.o);
        const auto [gr, ar] = f.choose(20, 1);
        QString expected = QString::fromLatin1(c.texts);
        // The expected texts use a short form for the rule lines: "||" stands for a rule between
        // two lines and a leading "|" for a rule at the top. "|message||Rosa canina" thus becomes
        // rule, message, rule, Rosa canina. A text without these marks, such as the empty one,
        // stays as it is.
        expected.replace(QLatin1String("||"), "|" + rule + "|");
        if (expected.startsWith('|'))
            expected.prepend(rule);
        if (expected.endsWith('|'))
            expected += rule;
        const PlantsList r = f.fill(QLatin1String(c.code), gr, ar);
        EXPECT_EQ(textsOfLines(r.lines), expected.toStdString());
    }
}

TEST(PlantsList, PerishedHeaderStandsWithNothingLeftOut)
{
    Plants f;
    f.gardener(20, "Ann");
    f.area(20, 1, "Border");
    const qint64 p = f.plant("Rosa", "canina");
    f.specimen(p, "A", {{"grno", 20}, {"gnareacd", 1}, {"perished", true}});
    f.o.prefs.filters.deadP = true;
    const auto [gr, ar] = f.choose(20, 1);
    const PlantsList r = f.fill("R", gr, ar);
    // Rule, header, rule and the one plant. The size is asserted because the checks below index
    // into the lines.
    ASSERT_EQ(r.lines.size(), 4);
    EXPECT_EQ(r.lines[1].text, "          Plants which Perished - ALL YEARS");
    // Nothing was left out, yet the header stands. The alive filter differs: it shows no header
    // when it leaves out no plant.
    EXPECT_EQ(r.skipped(), 0);
    EXPECT_EQ(kindOf(r.lines[1], kInitNo), LineKind::Header);
}

TEST(PlantsList, InTheSelectedGardenAndPhotoFilters)
{
    Plants f;
    f.gardener(20, "Ann");
    f.gardener(21, "Bob");
    f.area(20, 1, "Border");
    f.area(21, 1, "Pond");
    const qint64 a = f.plant("Rosa", "a");
    const qint64 b = f.plant("Rosa", "b");
    const qint64 c = f.plant("Rosa", "c");
    f.place(20, 1, a);
    f.place(21, 1, b);
    // Plant a gets a disc and a web photo, b a web photo only. The type M given to c counts as
    // neither, so c is listed without a note and passes the filter for plants without web photos.
    f.photo(a, 1, "L");
    f.photo(a, 2, "W");
    f.photo(b, 3, "W");
    f.photo(c, 4, "M");
    const auto [gr, ar] = f.choose(20, 1);

    f.o.prefs.filters.pthisGP = true;
    EXPECT_EQ(plantnos(f.fill("R", gr, ar)), "- - - " + std::to_string(a) + " ");
    EXPECT_EQ(f.s.flow().grno, 20) << "the Gardens page's gardener is the session's";

    // The garden filter has to go off again, or b and c would be missing from the photo checks.
    f.o.prefs.filters.pthisGP = false;
    f.o.prefs.showPicInfo = true;
    EXPECT_EQ(textsOfLines(f.fill("R").lines), "Rosa a (Disc+Web)|Rosa b (WebPhoto)|Rosa c");
    f.o.photos = PhotoFilter::NoWeb;
    const PlantsList r = f.fill("R");
    EXPECT_EQ(r.skipped(), 2);
    // Reading the last line finds the plant whether or not header lines stand above it.
    EXPECT_EQ(r.lines.last().text, "Rosa c");
}

TEST(PlantsList, LetterIndex)
{
    // stepLetter stops at both ends and gives no value there, shown here as "-", while wrapLetter
    // goes round from Z to A. Codes that are not a single letter have no neighbour: stepLetter
    // gives nothing and wrapLetter returns them unchanged. letterOfPlant takes the genus first,
    // then the common name, and makes the letter a capital.
    EXPECT_EQ(stepLetter("A", 1).value_or("-"), "B");
    EXPECT_EQ(stepLetter("Z", 1).value_or("-"), "-");
    EXPECT_EQ(stepLetter("A", -1).value_or("-"), "-");
    EXPECT_EQ(stepLetter("*ALL", 1).value_or("-"), "-");
    EXPECT_EQ(stepLetter("GARDEN", -1).value_or("-"), "-");
    EXPECT_EQ(wrapLetter("Z", 1), "A");
    EXPECT_EQ(wrapLetter("A", -1), "Z");
    EXPECT_EQ(wrapLetter("M", 1), "N");
    EXPECT_EQ(wrapLetter("*GEN", 1), "*GEN");
    EXPECT_EQ(letterOfPlant("rosa", "x"), "R");
    EXPECT_EQ(letterOfPlant("", "daisy"), "D");
    EXPECT_EQ(letterOfPlant("", ""), "");
}

TEST(PlantsList, EveryListKeepsItsOwnPlantOrder)
{
    Plants f;
    f.gardener(20, "Ann");
    f.area(20, 1, "Border");
    f.area(20, 2, "Bed");
    const qint64 rosa = f.plant("Rosa", "a");
    const qint64 acer = f.plant("Acer", "b");
    const qint64 iris = f.plant("Iris", "c");
    f.place(20, 1, rosa);
    f.place(20, 2, iris);
    const auto [gr, border] = f.choose(20, 1);
    const int bed = rowOf(f.s.area, 2);

    f.o.streamLists = false; // the letter's order built whole, to be read here
    // The order of these three calls matters. The garden list is made first, so if the lists
    // shared one plant order, the later calls would have overwritten the rows that its lines point
    // to.
    const GardensList garden = fillGardensList(f.s, f.o, gr, border);
    const PlantsList letter = f.fill("A", gr, border);
    const GardensList other = fillGardensList(f.s, f.o, gr, bed);
    // A print of the first garden list after the others were made still reads its own plants.
    ASSERT_EQ(garden.plorder().size(), 1);
    // orderRow counts from 1 and rows() from 0, hence the minus one.
    EXPECT_EQ(garden.plorder().rows()[garden.lines[0].orderRow - 1].plantno, rosa);
    EXPECT_EQ(letter.plorder.rows()[letter.lines[0].orderRow - 1].plantno, acer);
    EXPECT_EQ(other.plorder().rows()[other.lines[0].orderRow - 1].plantno, iris);
}

TEST(PlantsList, NamesCarryHybridMarksAndDivisionsAsTheNameServiceGivesThem)
{
    Plants f;
    f.o.prefs.allowDiv = true;
    f.add("gendata", {{"genuscd", 40}, {"genus", "Crataemespilus"}, {"hybridg", "x"}});
    f.add("specdata", {{"genuscd", 40}, {"speciescd", 3}, {"species", "grandiflora"}, {"hybridsp", "x"}});
    f.add("genstru", {{"genuscd", 40}, {"soncd", 2}, {"divdesc", "Group two"}, {"abrdesc", "Grp2"}});
    // The same soncd under another genus: a division looked up by soncd alone could bring "Other"
    // into the name.
    f.add("genstru", {{"genuscd", 41}, {"soncd", 2}, {"abrdesc", "Other"}});
    const qint64 a =
        f.plant("Crataemespilus", "grandiflora", {{"genuscd", 40}, {"speciescd", 3}, {"divcd", 2}});
    // Species 4 has no specdata record and the plant has no division, so the names of a and b must
    // differ.
    const qint64 b = f.plant("Crataemespilus", "other", {{"genuscd", 40}, {"speciescd", 4}});
    const auto prefs = plantdata::NamePreferences::from(f.s);
    const auto types = plantdata::SubspeciesTypes::load(f.db());
    // The switches are worked out from the preferences, so allowDiv has to be set before this
    // call. The name service then gets the same switches as the list.
    const auto sw = listSwitches(f.s, f.o.prefs);
    f.lstgenuscd = 40;
    f.o.streamLists = false; // the order's rows read here
    for (const char* code : {"C", kShowGenus}) {
        SCOPED_TRACE(code);
        const PlantsList r = f.fill(QLatin1String(code));
        ASSERT_EQ(r.listed, 2);
        for (const ListLine& l : r.lines) {
            const auto* row = r.plorder.find(l.plantno);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->plname, plantdata::getPlname(f.db(), l.plantno, sw, prefs, types));
            EXPECT_EQ(row->plixname, plantdata::getPlxname(f.db(), l.plantno, prefs, types));
        }
    }
    const PlantsList r = f.fill("C");
    EXPECT_NE(r.plorder.find(a)->plname, r.plorder.find(b)->plname);
    EXPECT_TRUE(r.plorder.find(a)->plname.contains("Grp2")) << r.plorder.find(a)->plname.toStdString();
}

TEST(PlantsList, AFilteredLetterKeepsThePlantsTheWholeListKeeps)
{
    // More plants than one batch of the letter's specimen and placement reads,
    // with live, dead and deleted specimens and placements of two gardeners.
    Plants f;
    f.gardener(20, "Ann");
    f.gardener(21, "Bob");
    f.area(20, 1, "Border");
    f.area(21, 1, "Pond");
    {
        // All the plants are stored in one transaction, and its block closes before any list is
        // read.
        db::Transaction t(f.db());
        for (int i = 0; i < 1300; ++i) {
            // Every fifth plant is an Acer, which leaves 1040 Rosas for the letter R. Four padded
            // digits make the order by name the same as the order of entry.
            const qint64 p = f.plant(i % 5 == 0 ? "Acer" : "Rosa", QString("s%1").arg(i, 4, 10, QChar('0')));
            // Specimens go to every third plant and are perished for every second one of those:
            // plant 3 is alive, plant 6 perished.
            if (i % 3 == 0)
                f.specimen(p, "A", {{"grno", 20}, {"gnareacd", 1}, {"perished", i % 6 == 0}});
            // Plant 7 has only this deleted specimen, so a read that overlooked the deleted mark
            // would wrongly keep it as alive.
            if (i % 7 == 0)
                f.db().markDeleted("specimen", f.specimen(p, "B", {{"grno", 20}, {"gnareacd", 1}}));
            if (i % 4 == 1)
                f.place(20, 1, p);
            // These placements belong to the other gardener and must not count as being in the
            // chosen garden.
            if (i % 4 == 0)
                f.place(21, 1, p);
        }
        t.commit();
    }
    const auto [gr, ar] = f.choose(20, 1);
    // Headers and rules are dropped so that only plants are compared. rosaOnly cuts the whole list
    // down to what the letter R can show, since All brings the Acers too.
    auto listed = [](const PlantsList& l, bool rosaOnly) {
        std::vector<qint64> out;
        for (const ListLine& line : l.lines)
            if (line.plantno != kInitNo && (!rosaOnly || line.text.startsWith("Rosa")))
                out.push_back(line.plantno);
        return out;
    };
    const struct {
        const char* what;
        void (*set)(FilterFlags&);
    } cases[] = {
        {"alive", [](FilterFlags& x) { x.aliveP = true; }},
        {"perished", [](FilterFlags& x) { x.deadP = true; }},
        {"no specimens", [](FilterFlags& x) { x.noSmnsP = true; }},
        {"in the garden", [](FilterFlags& x) { x.pthisGP = true; }},
        {"alive and in the garden",
         [](FilterFlags& x) {
             x.aliveP = true;
             x.pthisGP = true;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is shared by all cases here, so the flags must be cleared before the next
        // ones are set.
        f.o.prefs.filters = FilterFlags();
        c.set(f.o.prefs.filters);
        // The vectors must agree in order as well as in content. In the combined case the first
        // Rosa with both a live specimen and a placement with Ann is i = 9, and every twelfth
        // plant after it has both too; without the Acers that makes 87.
        const std::vector<qint64> letter = listed(f.fill("R", gr, ar), false);
        EXPECT_GT(letter.size(), 50u) << "the case keeps plants of both batches";
        EXPECT_EQ(letter, listed(f.fill(kShowAll, gr, ar), true));
    }
}
