/*
 * Checks the plant lists and the photo lines of an area. The fill functions take the session and
 * leave their lines in s.plts, with the matching rows in a PlantOrder that carries the sort keys
 * and print texts; listPlants needs just the database and returns a PlantOrder. Lists by area take
 * rows of s.gr and s.area, counted from 1, so the fixture's area() has to run first, while
 * areaPhotos takes the stored codes. Most results are compared as plant numbers in sorted order.
 */
#include "plantdata/PlantLists.h"

#include "Fixture.h"
#include "plantdata/PickLists.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QSet>

#include <stdexcept>

using namespace mb;
using namespace mb::plantdata;
using mb::test::OpenedFolders;
using mb::test::rowsOf;
using mb::test::textsOf;

namespace {

struct Lists : OpenedFolders {
    Lists()
    {
        // Set before any fill, because the placeholder checks compare keys with these values.
        s.initno = kInitNo;
        s.initchar = QString::fromLatin1(kInitChar);
    }

    qint64 plant(int plantno, const QString& genus, const QString& species, const QString& cultivar,
                 const QVariantMap& extra = {})
    {
        QVariantMap v = extra;
        v.insert("plantno", plantno);
        v.insert("genus", genus);
        v.insert("species", species);
        v.insert("cultivar", cultivar);
        // The genus code is the one default that extra may replace; the four named arguments
        // overwrite what extra holds for them.
        if (!v.contains("genuscd"))
            v.insert("genuscd", 1);
        return add("plants", v);
    }

    // Adds both the link and the photo's own row, so a second call with the same picno would also
    // store the photo twice.
    void photo(int plantno, int picno, const QString& oleflag = "L")
    {
        add("plantpic", {{"plantno", plantno}, {"picno", picno}});
        add("picheads", {{"picno", picno}, {"picfname", QString("p%1").arg(picno)}, {"oleflag", oleflag}});
    }

    // One gardener with one area, chosen as row 1 of gr and of area.
    void area(int grno = 20, int gnareacd = 1)
    {
        add("gardener", {{"grno", grno}, {"firstname", "Ann"}, {"profilecd", "G"}});
        add("gnareas", {{"grno", grno}, {"gnareacd", gnareacd}, {"areadesc", "Border"}, {"seq", 1}});
        // The gardener list must be filled first, as fillarea wants the row of the gardener in it.
        // The loop finds that row by key, because other gardeners may sort ahead.
        fillGardenerList(s);
        for (int i = 0; i < s.gr.size(); ++i)
            if (s.gr[i].key.toLongLong() == grno)
                fillarea(s, i + 1);
    }
    // Counts from 1 and returns 0 for an unlisted gardener, which the fill functions treat as no
    // choice made.
    int grRow(int grno) const
    {
        for (int i = 0; i < s.gr.size(); ++i)
            if (s.gr[i].key.toLongLong() == grno)
                return i + 1;
        return 0;
    }

    // The plant itself need not exist; one test uses that to get a garden row without a plant.
    void grow(int plantno, int grno = 20, int gnareacd = 1)
    {
        add("gardens", {{"grno", grno}, {"gnareacd", gnareacd}, {"plantno", plantno}, {"qty", 1}});
    }
};

// Despite its name this joins plant numbers, in the order in which rows() returns them.
std::string namesOf(const PlantOrder& order)
{
    QStringList out;
    for (const PlantOrderRow& r : order.rows())
        out << QString::number(r.plantno);
    return out.join(QLatin1Char(',')).toStdString();
}

} // namespace

// ------------------------------------------------------------- fillplts

TEST(FillPlts, GenusWithoutPlantsLeavesThePlaceholder)
{
    Lists f;
    f.plant(1, "Rosa", "gallica", "");
    f.add("genstru", {{"genuscd", 1}, {"soncd", 2}, {"divdesc", "Roses"}});
    const PlantOrder plorder = fillGenusPlants(f.s, "Acer");
    EXPECT_EQ(rowsOf(f.s.plts), "None=" + std::to_string(kInitNo));
    EXPECT_EQ(f.s.plts[0].more.value(0).toInt(), 0);
    EXPECT_TRUE(plorder.isEmpty());
}

// The genus must match as a whole, so Acerola is not taken for Acer. Case and surrounding blanks
// are ignored on the argument, and the stored spelling "ACER" is shown as it is.
TEST(FillPlts, ListsTheWholeGenusOnlyIgnoringCaseAndDeletedRows)
{
    Lists f;
    f.plant(1, "Acer", "palmatum", "Bloodgood");
    f.plant(2, "ACER", "campestre", "");
    f.plant(3, "Acerola", "glabra", "", {{"genuscd", 2}});
    f.db().markDeleted("plants", f.plant(4, "Acer", "rubrum", ""));
    // Padding blanks of a stored-style argument are ignored as well.
    const PlantOrder plorder = fillGenusPlants(f.s, "  acer      ");
    EXPECT_EQ(textsOf(f.s.plts), "ACER campestre|Acer palmatum 'Bloodgood'");
    EXPECT_EQ(namesOf(plorder), "2,1");
    // Plant 1 was the first row stored and sorts second, so its record number 1 is found at index
    // 1.
    EXPECT_EQ(plorder.rows()[1].recnum, 1) << "record number of the plants row";
}

TEST(FillPlts, LineIsNameThenColourThenType)
{
    struct Case {
        QString colour;
        QString group;
        std::string line;
    };
    // The colour part is a blank, an opening bracket, the colour and a closing bracket, 43
    // characters in this case. Cut to 35, it keeps the blank, the bracket and 33 letters.
    const QString forty = QString(40, 'x');
    const Case cases[] = {
        {"", "", "Acer palmatum"},
        {"red", "", "Acer palmatum (red)"},
        {"", "SHRUB", "Acer palmatum [SHRUB]"},
        {"  red  ", "TREE", "Acer palmatum (red) [TREE]"},
        // The colour part is kept in 35 characters, so it loses its bracket.
        {forty, "", ("Acer palmatum (" + QString(33, 'x')).toStdString()},
    };
    for (const Case& c : cases) {
        Lists f;
        f.plant(1, "Acer", "palmatum", "", {{"colour", c.colour}, {"group", c.group}});
        const PlantOrder plorder = fillGenusPlants(f.s, "Acer");
        EXPECT_EQ(textsOf(f.s.plts), c.line);
        EXPECT_LE(plorder.rows()[0].colour.size(), PlantOrderWidths::colour);
    }
}

// Sango-kaku and Sangokaku give the same sort key, since the hyphen does not count, so each case
// is decided by the later keys alone. In the cut case both collectors shrink to the same 20
// letters and colour "a" puts plant 2 first. With everything equal, record order stands.
TEST(FillPlts, EqualKeysSortByCollectorThenColour)
{
    struct Case {
        const char* name;
        QVariantMap first;  // plant 1
        QVariantMap second; // plant 2
        std::string order;
    };
    const QString twenty = QString(20, 'K');
    const Case cases[] = {
        {"collector decides", {{"collector", "Zeta"}}, {{"collector", "Alpha"}}, "2,1"},
        {"colour after collector", {{"colour", "white"}}, {{"colour", "red"}}, "2,1"},
        {"no colour first", {{"colour", "red"}}, {}, "2,1"},
        // Only 20 characters of the collector count; the colour decides then.
        {"collector cut at 20",
         {{"collector", twenty + "A"}, {"colour", "z"}},
         {{"collector", twenty + "B"}, {"colour", "a"}},
         "2,1"},
        {"all equal keeps record order", {{"colour", "red"}}, {{"colour", "red"}}, "1,2"},
    };
    for (const Case& c : cases) {
        Lists f;
        f.plant(1, "Acer", "palmatum", "Sango-kaku", c.first);
        f.plant(2, "Acer", "palmatum", "Sangokaku", c.second);
        EXPECT_EQ(namesOf(fillGenusPlants(f.s, "Acer")), c.order) << c.name;
    }
}

// The session has a single s.plts, which the second call refills. The plant order is returned by
// value, so the first one is not disturbed.
TEST(FillPlts, EachCallerKeepsItsOwnPlantOrder)
{
    Lists f;
    f.plant(1, "Acer", "palmatum", "");
    f.plant(2, "Rosa", "gallica", "");
    const PlantOrder acer = fillGenusPlants(f.s, "Acer");
    const PlantOrder rosa = fillGenusPlants(f.s, "Rosa");
    // A print of the first list after the second was built reads its own plants.
    EXPECT_EQ(namesOf(acer), "1");
    EXPECT_EQ(namesOf(rosa), "2");
}

// ------------------------------------------------------------ fillpltsco

TEST(FillPltsCo, CommonNamesAtFieldWidthInSpeciesOrderWithNotes)
{
    Lists f;
    f.plant(1, "", "", "",
            {{"genuscd", 9}, {"speciescd", 3}, {"comname", "Sunflower"}, {"colour", "yellow"}});
    f.plant(2, "", "", "", {{"genuscd", 9}, {"speciescd", 2}, {"comname", "Daisy"}, {"group", "PEREN"}});
    f.plant(3, "", "", "", {{"genuscd", 8}, {"comname", "Other"}});
    f.photo(1, 100);
    fillCommonNamePlants(f.s, 9);
    ASSERT_EQ(f.s.plts.size(), 2);
    const QString daisy = QString("Daisy").leftJustified(30);
    EXPECT_EQ(f.s.plts[0].text, daisy + " (PEREN) ") << "no photo: the line ends in a blank";
    EXPECT_EQ(f.s.plts[0].key.toLongLong(), 2);
    EXPECT_EQ(f.s.plts[1].text, QString("Sunflower").leftJustified(30) + " (yellow) (Has Photos)");
}

TEST(FillPltsCo, NoPlantLeavesThePlaceholder)
{
    Lists f;
    fillCommonNamePlants(f.s, 5);
    EXPECT_EQ(rowsOf(f.s.plts), "None=" + std::to_string(kInitNo));
}

// ------------------------------------------------------------- fillplts2

TEST(FillPlts2, AreaPlantsInDisplayOrderWithPhotoNote)
{
    Lists f;
    f.area();
    f.plant(1, "Rosa", "gallica", "", {{"colour", "pink"}});
    f.plant(2, "Acer", "palmatum", "", {{"group", "TREE"}});
    f.plant(3, "Hosta", "sieboldiana", "");
    f.grow(1);
    f.grow(2);
    f.grow(3, 20, 2); // another area
    f.photo(2, 50);
    PlantOrder plorder;
    fillAreaPlants(f.s, f.grRow(20), 1, plorder);
    EXPECT_EQ(textsOf(f.s.plts), "Acer palmatum [TREE](Has Photos)|Rosa gallica (pink)");
    EXPECT_EQ(plorder.layout(), PlantOrderLayout::Area);
    EXPECT_EQ(namesOf(plorder), "2,1");
    EXPECT_EQ(plorder.rows()[0].haspics, "(Has Photos)");
}

// A garden row is listed even if its plant is gone: the line is blank and its key is 0. Dropping
// it would hide the garden row from the user.
TEST(FillPlts2, GardenRowOfAMissingPlantGivesAnEmptyLine)
{
    Lists f;
    f.area();
    f.plant(1, "Acer", "palmatum", "");
    f.grow(1);
    f.grow(77);
    PlantOrder plorder;
    fillAreaPlants(f.s, f.grRow(20), 1, plorder);
    ASSERT_EQ(f.s.plts.size(), 2);
    EXPECT_EQ(f.s.plts[0].text, "") << "the blank key sorts first";
    EXPECT_EQ(f.s.plts[0].key.toLongLong(), 0);
    EXPECT_EQ(f.s.plts[1].text, "Acer palmatum");
}

// A zero for either the gardener or the area resets s.plts to the placeholder but must not touch
// the plant order passed in, which still holds the genus list built just before. A row past the
// end of the gardener list is an error and throws.
TEST(FillPlts2, RowZeroLeavesThePlaceholderAndTheCallersPlantOrder)
{
    Lists f;
    f.area();
    f.plant(1, "Acer", "palmatum", "");
    f.grow(1);
    PlantOrder plorder = fillGenusPlants(f.s, "Acer");
    for (auto [gr, area] : {std::pair{0, 1}, std::pair{1, 0}}) {
        fillAreaPlants(f.s, gr, area, plorder);
        EXPECT_EQ(rowsOf(f.s.plts), "None=" + std::to_string(kInitNo));
        EXPECT_EQ(plorder.layout(), PlantOrderLayout::Main) << "kept what it had";
        EXPECT_EQ(namesOf(plorder), "1");
    }
    EXPECT_THROW(fillAreaPlants(f.s, int(f.s.gr.size()) + 1, 1, plorder), std::out_of_range);
}

// -------------------------------------------------------------- fillpics

TEST(FillPics, PhotoLinesInSequenceOrder)
{
    Lists f;
    f.area();
    f.add("photoset", {{"photosetno", 4}, {"photosetid", "Spring"}});
    f.add(
        "picheads",
        {{"picno", 31}, {"picfname", "rose"}, {"oleflag", "L"}, {"phototitle", "Roses"}, {"photosetno", 4}});
    f.add("picheads", {{"picno", 32}, {"picfname", "http://x.org/a.jpg"}, {"oleflag", "W"}});
    f.add("gardpics", {{"picno", 32}, {"grno", 20}, {"gnareacd", 1}, {"seq", 10}});
    f.add("gardpics", {{"picno", 31}, {"grno", 20}, {"gnareacd", 1}, {"seq", 2}});
    ScriptedPrompter prompter;
    // Nothing here should raise a message; one that did would be expected to show among the
    // failures checked at the end.
    prompter.setMessagesAllowed(false);
    const PickList pics = areaPhotos(f.s, prompter, 20, 1);
    ASSERT_EQ(pics.size(), 2);
    const PickRow& first = pics[0];
    EXPECT_EQ(first.text, "  2 " + QString("Spring").leftJustified(30) + " " +
                              QString("Roses").leftJustified(60) + " " + QString("rose").leftJustified(254) +
                              "     31");
    EXPECT_EQ(first.key.toString(), "rose");
    // The extra columns are sequence, photo number and the photo's flag.
    EXPECT_EQ(first.more, (QVariantList{2, 31, "L"}));
    // Photo 32 belongs to no set, and 30 blanks take the name's place so that later columns stay
    // aligned.
    EXPECT_TRUE(pics[1].text.startsWith(" 10 " + QString(30, ' ') + " "));
    EXPECT_EQ(pics[1].more.value(2).toString(), "W");
    EXPECT_TRUE(prompter.failures().isEmpty());
}

// The link is still listed, with its sequence and photo number around the error text. Having no
// file name, it gets the character sentinel as key, and its flag is given as "L".
TEST(FillPics, LinkToAMissingPhotoIsToldAndMarked)
{
    Lists f;
    f.area();
    f.add("gardpics", {{"picno", 9}, {"grno", 20}, {"gnareacd", 1}, {"seq", 1}});
    ScriptedPrompter prompter;
    // The expected notice has to be queued before the call that shows it.
    prompter.expectNotice("ERROR:- Record not found in PICHEADS");
    const PickList pics = areaPhotos(f.s, prompter, 20, 1);
    EXPECT_TRUE(prompter.verifyDone());
    ASSERT_EQ(pics.size(), 1);
    EXPECT_EQ(pics[0].text, "  1 Record not found in PICHEADS      9");
    EXPECT_EQ(pics[0].key.toString(), f.s.initchar);
    EXPECT_EQ(pics[0].more.value(2).toString(), "L");
    EXPECT_EQ(prompter.last()->ms, 1000);
}

TEST(FillPics, NoGardenerOrAreaOrOneWithoutPhotosGivesThePlaceholder)
{
    Lists f;
    f.area();
    f.add("picheads", {{"picno", 31}, {"picfname", "rose"}});
    f.add("gardpics", {{"picno", 31}, {"grno", 20}, {"gnareacd", 1}, {"seq", 1}});
    ScriptedPrompter prompter;
    // In turn: no gardener, no area, an area without photos, and an unknown gardener. Unknown
    // codes give the placeholder and do not throw, unlike a row past the end in the plant lists.
    for (auto [g, a] : {std::pair{0, 1}, std::pair{20, 0}, std::pair{20, 99}, std::pair{99, 1}}) {
        const PickList pics = areaPhotos(f.s, prompter, g, a);
        ASSERT_EQ(pics.size(), 1);
        EXPECT_EQ(pics[0].text, "None");
        EXPECT_EQ(pics[0].key.toString(), f.s.initchar);
        EXPECT_EQ(pics[0].more, (QVariantList{kInitNo, kInitNo, f.s.initchar}));
        EXPECT_TRUE(f.s.pics.isEmpty()) << "the session's list is left alone";
    }
}

// ------------------------------------------------------------ listPlants

TEST(ListPlants, LetterListsCompareTheFirstCharacterAsTyped)
{
    Lists f;
    f.plant(1, "Acer", "palmatum", "");
    f.plant(2, "acer", "rubrum", "");               // small letter: All only
    f.plant(3, "", "", "", {{"comname", "Aster"}}); // no genus: by its common name
    f.plant(4, "", "", "", {{"comname", "apple"}});
    f.plant(5, "", "", ""); // neither: All only
    f.plant(6, "Betula", "pendula", "");
    f.plant(7, "Berberis", "", "", {{"comname", "Abc"}}); // the genus decides, not the common name
    struct Case {
        PlantListQuery::Kind kind;
        char letter;
        std::string order;
    };
    const Case cases[] = {
        {PlantListQuery::Kind::Letter, 'A', "1,3"},
        {PlantListQuery::Kind::Letter, 'B', "7,6"},
        {PlantListQuery::Kind::Letter, 'Z', ""},
        {PlantListQuery::Kind::All, 0, "5,1,2,4,3,7,6"},
    };
    const SubspeciesTypes types = SubspeciesTypes::load(f.db());
    for (const Case& c : cases) {
        PlantListQuery q;
        q.kind = c.kind;
        q.letter = QLatin1Char(c.letter);
        EXPECT_EQ(namesOf(listPlants(f.db(), q, NamePreferences{}, types)), c.order) << c.letter;
    }
}

// In a letter list the switches put colour and type into the name, the colour column holds the
// bare "red", and the type column is blank. In a genus list the name stays plain, and both columns
// hold ready-made texts with their leading blank and brackets.
TEST(ListPlants, LetterAndGenusListsCarryTheirOwnColourAndTypeTexts)
{
    Lists f;
    f.plant(1, "Acer", "palmatum", "", {{"genuscd", 3}, {"colour", "red"}, {"group", "TREE"}});
    f.plant(2, "", "", "", {{"genuscd", 4}, {"comname", "Aster"}, {"colour", "blue"}, {"pbr", true}});
    const SubspeciesTypes types = SubspeciesTypes::load(f.db());
    PlantListQuery q;
    q.kind = PlantListQuery::Kind::Letter;
    q.letter = 'A';
    q.switches = NameSwitches::all();
    const PlantOrder letter = listPlants(f.db(), q, NamePreferences{}, types);
    ASSERT_EQ(letter.size(), 2);
    EXPECT_EQ(letter.rows()[0].plname, "Acer palmatum (red) [TREE]");
    EXPECT_EQ(letter.rows()[0].colour, "red");
    EXPECT_EQ(letter.rows()[0].plgroup, "");
    EXPECT_EQ(letter.rows()[1].plname, "Aster") << "a common-name plant is named by its common name alone";

    q.kind = PlantListQuery::Kind::Genus;
    q.genuscd = 3;
    // The query is used again, so the switches must be cleared or the colour would still be added
    // to the name.
    q.switches = NameSwitches{};
    const PlantOrder genus = listPlants(f.db(), q, NamePreferences{}, types);
    ASSERT_EQ(genus.size(), 1);
    EXPECT_EQ(genus.rows()[0].plname, "Acer palmatum");
    EXPECT_EQ(genus.rows()[0].colour, " (red)");
    EXPECT_EQ(genus.rows()[0].plgroup, " [TREE]");

    q.genuscd = 99;
    EXPECT_TRUE(listPlants(f.db(), q, NamePreferences{}, types).isEmpty()) << "a code without plants";
}

TEST(ListPlants, PhotoKindsCountDiscAndWebPhotosOnly)
{
    Lists f;
    struct Case {
        int plantno;
        QStringList kinds;
        bool disc;
        bool web;
    };
    const Case cases[] = {
        {1, {}, false, false},       {2, {"L"}, true, false},       {3, {"W"}, false, true},
        {4, {"L", "W"}, true, true}, {5, {"M", "E"}, false, false},
    };
    // Numbers are given out from 101: plant 2 gets 101, plant 3 gets 102, plant 4 gets 103 and
    // 104, plant 5 gets 105 and 106. The extra rows below refer to these numbers: 102 is a web
    // photo, so plant 1 would wrongly show one if its deleted link counted.
    int picno = 100;
    for (const Case& c : cases) {
        f.plant(c.plantno, "Acer", QString("s%1").arg(c.plantno), "");
        for (const QString& k : c.kinds)
            f.photo(c.plantno, ++picno, k);
    }
    // A deleted link does not count, nor a link to a deleted photo; a second
    // link to the same photo and a repeated photo row change nothing.
    f.db().markDeleted("plantpic", f.add("plantpic", {{"plantno", 1}, {"picno", 102}}));
    // This web photo is deleted but keeps a live link from plant 2, which would gain the web mark
    // if only the link were checked.
    f.add("picheads", {{"picno", 150}, {"picfname", "gone"}, {"oleflag", "W"}});
    f.db().markDeleted("picheads",
                       f.db().scalar("SELECT recno FROM picheads WHERE picno = 150").toLongLong());
    f.add("plantpic", {{"plantno", 2}, {"picno", 150}});
    f.add("plantpic", {{"plantno", 2}, {"picno", 101}});
    f.add("picheads", {{"picno", 101}, {"picfname", "again"}, {"oleflag", "L"}});
    const SubspeciesTypes types = SubspeciesTypes::load(f.db());
    // The whole list and a letter's list read their photo kinds in different ways.
    for (const PlantListQuery::Kind kind : {PlantListQuery::Kind::All, PlantListQuery::Kind::Letter}) {
        PlantListQuery q;
        q.kind = kind;
        // Every plant here is an Acer, so the letter list must hold the same five plants as the
        // full one.
        q.letter = 'A';
        const PlantOrder list = listPlants(f.db(), q, NamePreferences{}, types);
        // One row per plant: a join over links and photos must not repeat plant 2 for its second
        // link or its doubled photo row.
        EXPECT_EQ(list.size(), std::size(cases));
        for (const Case& c : cases) {
            const PlantOrderRow* r = list.find(c.plantno);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->lhaslpics, c.disc) << c.plantno << " kind " << int(kind);
            EXPECT_EQ(r->lhaswpics, c.web) << c.plantno << " kind " << int(kind);
        }
    }
}

TEST(ListPlants, AcceptLeavesPlantsOut)
{
    Lists f;
    f.plant(1, "Acer", "palmatum", "");
    f.plant(2, "Acer", "rubrum", "");
    PlantListQuery q;
    // The function returns true for a plant to keep, so plant 1 is dropped and never reaches the
    // order.
    const PlantOrder order = listPlants(f.db(), q, NamePreferences{}, SubspeciesTypes::load(f.db()),
                                        [](const PlantNameParts& p) { return p.plantno != 1; });
    EXPECT_EQ(namesOf(order), "2");
}

// The Plain layout keeps the long name, while Main and Area cut it to 120. The collector is cut to
// 20 in all three. Main has no photo note and leaves it blank; the other two keep exactly the
// width of the note, so the "xx" falls off.
TEST(PlantOrder, TextsAreCutToTheirLayoutsWidths)
{
    PlantOrderRow row;
    row.plname = QString(200, 'n');
    row.abrcollect = QString(30, 'c');
    row.haspics = QString(kHasPhotos) + "xx";
    for (auto layout : {PlantOrderLayout::Main, PlantOrderLayout::Plain, PlantOrderLayout::Area}) {
        PlantOrder order(layout);
        order.append(row);
        const PlantOrderRow& r = order.rows()[0];
        EXPECT_EQ(r.plname.size(), layout == PlantOrderLayout::Plain ? 200 : 120);
        EXPECT_EQ(r.abrcollect.size(), 20);
        EXPECT_EQ(r.haspics, layout == PlantOrderLayout::Main ? QString() : QString(kHasPhotos));
    }
}

TEST(PlantOrder, ManyRowsComeBackInOrderEachOnce)
{
    // Keys alike in their first characters and keys that differ early, added
    // out of order; rows with one key keep the order they were added in.
    PlantOrder order;
    const QStringList genera{"ROSA", "ACER", "ROSACEAE", "ROS", "ZELKOVA"};
    for (int i = 0; i < 500; ++i) {
        PlantOrderRow row;
        row.plantno = i;
        // 97 is prime and does not divide 7919, so pick runs through all 97 values in scrambled
        // order before it repeats. Name and colour depend on pick alone, so rows i and i + 97 have
        // equal keys, and 500 rows give each key at least five times.
        const int pick = (i * 7919) % 97;
        row.plixname = genera[pick % genera.size()].leftJustified(30) + QString::number(pick % 13);
        row.colour = pick % 3 == 0 ? QString() : colourText(QString("c%1").arg(pick % 4));
        order.append(row);
    }
    const QVector<PlantOrderRow>& rows = order.rows();
    ASSERT_EQ(rows.size(), 500);
    QSet<qint64> seen;
    for (int i = 0; i < rows.size(); ++i) {
        seen.insert(rows[i].plantno);
        if (i == 0)
            continue;
        // Neighbours may not be in reverse order. If neither is less than the other their keys are
        // equal, and then the plant numbers, which were given out in the order of adding, must
        // rise.
        ASSERT_FALSE(disporderLess(rows[i], rows[i - 1])) << i;
        if (!disporderLess(rows[i - 1], rows[i])) {
            EXPECT_LT(rows[i - 1].plantno, rows[i].plantno) << "equal keys keep their order";
        }
    }
    // With 500 rows in the list, 500 different numbers mean that none was lost or doubled by the
    // sort.
    EXPECT_EQ(seen.size(), 500);
    EXPECT_EQ(order.find(42)->plantno, 42);
}
