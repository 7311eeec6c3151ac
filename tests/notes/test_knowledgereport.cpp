/*
 * Checks the knowledge report in the order it is built. reportPlant reads the plant that the
 * report opens with, defaultChoices sets the ticks by the calling screen, knowledgeRows turns
 * plant and choices into a flat list of rows, and knowledgeReport lays that list out. Plant rows
 * come first, sorted by division path, and the genus-wide sections follow as rows with plantRow
 * unset. The reading steps work on the session, and building must leave its current plant
 * unchanged.
 */
#include "notes/KnowledgeReport.h"

#include "NotesFixture.h"
#include "plantdata/CurrentPlant.h"
#include "platform/report/Report.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::notes;

namespace {

// Acer (genus 5, family U 3) with divisions on three levels: 10 > 11 > 12,
// and 20 at the top. Plants: 1 in no division, 2 in 10, 3 in 11, 4 in 12,
// 5 in 20, 6 with species code 12 (its level-3 division).
struct KnowledgeReportTest : test::NotesTest {
    KnowledgeReportTest()
    {
        // The genus refers to this family by ucode and famno together, the number right-aligned in
        // three places: U and 3 give "U  3".
        add("families", {{"family", "Sapindaceae"}, {"famno", 3}, {"ucode", "U"}});
        genus(5, "Acer",
              {{"familycd", "U  3"},
               {"hybridg", "x"},
               {"genusrem", "Maples"},
               {"culture", "Shade"},
               {"proponotes", "Seed"},
               {"pestdiseas", "Mildew"}});
        species(5, 2, "palmatum", {{"spknowledg", "Japanese maples"}, {"hybridsp", "x"}});
        division(5, 10, 0, "Alpha");
        division(5, 11, 10, "Beta");
        division(5, 12, 11, "Gamma");
        division(5, 20, 0, "Delta");
        // Division notes sit in SPECDATA under the division code; division 20 has none.
        species(5, 10, "Alph", {{"spknowledg", "Alpha notes"}});
        species(5, 11, "Beta", {{"spknowledg", "Beta notes"}});
        species(5, 12, "Gamm", {{"spknowledg", "Gamma notes"}});
        // Both heights are 3000, which with unit DM prints as 3m.
        plant(1, 5, "Acer",
              {{"species", "palmatum"},
               {"speciescd", 2},
               {"cultivar", "Osakazuki"},
               {"colour", "red"},
               {"flowerfrom", 5},
               {"flowerto", 7},
               {"pknowledg", "Autumn colour"},
               {"height1", 3000},
               {"height2", 3000},
               {"heightuom", "DM"}});
        plant(2, 5, "Acer", {{"species", "palmatum"}, {"speciescd", 2}, {"divcd", 10}, {"cultivar", "B"}});
        plant(3, 5, "Acer", {{"species", "palmatum"}, {"speciescd", 2}, {"divcd", 11}, {"cultivar", "C"}});
        plant(4, 5, "Acer", {{"species", "rubrum"}, {"speciescd", 3}, {"divcd", 12}, {"cultivar", "D"}});
        plant(5, 5, "Acer", {{"species", "rubrum"}, {"speciescd", 3}, {"divcd", 20}, {"cultivar", "E"}});
        plant(6, 5, "Acer", {{"speciescd", 12}, {"divcd", 12}, {"cultivar", "F"}});
        // A plant of another genus, given no divisions or family: it brings out the texts for
        // those and must stay out of the lists for genus 5.
        plant(7, 6, "Betula", {{"species", "pendula"}});
        add("conds", {{"condcd", "L"}, {"conddesc", "Light"}});
        add("cultures", {{"culturecd", "P"}, {"culturede", "Pruning in winter months"}});
        add("conddata", {{"genuscd", 5}, {"condcd", "L"}, {"cultnotes", "Part shade"}});
        add("cultdata", {{"genuscd", 5}, {"culturecd", "P"}, {"cultnotes", "Little"}});
    }

    ReportPlant opened(qint64 plantno) { return reportPlant(s, plantno); }
    KnowledgeRows rows(qint64 plantno, const ReportChoices& c)
    {
        return knowledgeRows(s, opened(plantno), c);
    }
    static ReportChoices all()
    {
        ReportChoices c = defaultChoices("ZK604S23");
        // The support boxes are ticked on top of the caller's defaults so that those sections
        // print as well.
        c.requirementSupport = c.careSupport = true;
        return c;
    }
};

TEST(KnowledgeReportDefaults, TheCallerDecidesTheTicks)
{
    struct Case {
        const char* caller;
        PlantChoice plants;
        bool genusGroup; // genus, family, species, cultivation, propagation, pests
        bool plant;
        bool culture; // grades, care and both support boxes
    };
    // The first three callers start with this plant alone and the culture ticks set; ZK100S30
    // differs in leaving out the plant's own notes. An unknown or empty caller gets the whole
    // genus with the culture ticks off.
    const Case cases[] = {
        {"ZK604S01", PlantChoice::ThisPlant, false, true, true},
        {"ZK100S36", PlantChoice::ThisPlant, false, true, true},
        {"ZK100S30", PlantChoice::ThisPlant, false, false, true},
        {"ZK999S99", PlantChoice::Genus, true, true, false},
        {"", PlantChoice::Genus, true, true, false},
    };
    for (const Case& c : cases) {
        const ReportChoices r = defaultChoices(c.caller);
        EXPECT_EQ(r.plants, c.plants) << c.caller;
        for (bool b : {r.genus, r.family, r.species, r.cultivation, r.propagation, r.pests})
            EXPECT_EQ(b, c.genusGroup) << c.caller;
        EXPECT_EQ(r.plant, c.plant) << c.caller;
        for (bool b : {r.grades, r.care, r.requirementSupport, r.careSupport})
            EXPECT_EQ(b, c.culture) << c.caller;
        // The division stays unticked for each of these callers.
        EXPECT_FALSE(r.division) << c.caller;
    }
}

TEST_F(KnowledgeReportTest, TheOpeningNamesThePlantItsDivisionAndFamily)
{
    const ReportPlant p = opened(1);
    // The opening shows the cultivar without quotes and the colour in spaced brackets; the report
    // rows write the same plant as 'Osakazuki' (red).
    EXPECT_EQ(p.plname, "xAcer x palmatum Osakazuki ( red )");
    EXPECT_TRUE(p.hasdivs);
    EXPECT_EQ(p.divdesc, "Not defined");
    EXPECT_EQ(p.family, "Sapindaceae");
    EXPECT_EQ(opened(4).divdesc, "Gamma");
    // A code without a GENSTRU row is told apart from no code at all, which gives Not defined.
    db().exec("UPDATE plants SET divcd = 77 WHERE plantno = 4");
    EXPECT_EQ(opened(4).divdesc, "Invalid Division Code for this Plant");
    // Same form as before, U and 99 in three places, but no such family exists.
    db().exec("UPDATE gendata SET familycd = 'U 99'");
    EXPECT_EQ(opened(4).family, "Invalid Family Code for this Genus");
    const ReportPlant b = opened(7);
    EXPECT_FALSE(b.hasdivs);
    // Empty because the genus has no divisions; Not defined is kept for a genus that has them.
    EXPECT_EQ(b.divdesc, "");
    EXPECT_EQ(b.family, "Not defined");
}

TEST_F(KnowledgeReportTest, FloweringAndSizesTexts)
{
    struct Case {
        int from;
        int to;
        QString text;
    };
    // 0 stands for no month. One month given, or the same month twice, prints as a single month.
    const Case cases[] = {
        {0, 0, "Flowering period not defined"},
        {5, 5, "Flowers in May"},
        {5, 0, "Flowers in May"},
        {0, 7, "Flowers in July"},
        {5, 7, "Flowers from May to July"},
    };
    ReportChoices c;
    c.plants = PlantChoice::ThisPlant;
    for (const Case& k : cases) {
        db().exec("UPDATE plants SET flowerfrom = ?, flowerto = ? WHERE plantno = 1", {k.from, k.to});
        const KnowledgeRows r = rows(1, c);
        // ASSERT, since rows[0] is read next.
        ASSERT_EQ(r.rows.size(), 1);
        EXPECT_EQ(r.rows[0].prtdata,
                  "Height:- 3m   Spread:- NOT defined   Flower size:- NOT defined   " + k.text)
            << k.from << "/" << k.to;
    }
    // The months as a southern-hemisphere user names them.
    s.hemisphere = "S";
    // The last case left May and July in the record; six months on they become November and
    // January: 5 + 6 = 11, and 7 + 6 = 13, that is 1.
    EXPECT_TRUE(rows(1, c).rows[0].prtdata.endsWith("Flowers from November to January"));
    // No height unit: not defined, whatever the values.
    db().exec("UPDATE plants SET heightuom = '' WHERE plantno = 1");
    EXPECT_TRUE(rows(1, c).rows[0].prtdata.startsWith("Height:- NOT defined   Spread"));
}

TEST_F(KnowledgeReportTest, PlantNotesFollowTheirSizesOnlyWhenAsked)
{
    ReportChoices c;
    c.plants = PlantChoice::ThisPlant;
    EXPECT_FALSE(rows(1, c).rows[0].prtdata.contains("Autumn"));
    c.plant = true;
    EXPECT_TRUE(rows(1, c).rows[0].prtdata.endsWith("Flowers from May to July\rAutumn colour"));
    EXPECT_FALSE(rows(2, c).rows[0].prtdata.contains('\r')); // no notes: no carriage return
}

TEST_F(KnowledgeReportTest, PlantsGoByTheirRightAlignedDivisionPath)
{
    const KnowledgeRows r = rows(1, all());
    QStringList names;
    // The plant's own division is in divdesc3 and its parents stand to the left: Delta is //Delta,
    // Beta is /Alpha/Beta. Empty texts on the left sort first, so comparing the three texts in
    // turn puts shallow divisions above deep ones.
    QStringList paths;
    for (const KnowledgeRow& w : r.rows)
        if (w.plantRow) {
            names << w.pname;
            paths << w.divdesc1 + "/" + w.divdesc2 + "/" + w.divdesc3;
        }
    // No division, then top level (Alpha, Delta), then second (Alpha/Beta), then third.
    EXPECT_EQ(paths, (QStringList{"//", "//Alpha", "//Delta", "/Alpha/Beta", "Alpha/Beta/Gamma",
                                  "Alpha/Beta/Gamma"}));
    // Within Gamma the plant without a species name, 'F', comes before rubrum 'D'.
    EXPECT_EQ(names,
              (QStringList{"xAcer x palmatum 'Osakazuki' (red)", "xAcer x palmatum 'B'", "xAcer rubrum 'E'",
                           "xAcer x palmatum 'C'", "xAcer 'F'", "xAcer rubrum 'D'"}));
    // Row 4 is the first plant in Gamma: 10 is its top-level division, 12 its own, and the notes
    // are filled per level in the same way.
    const KnowledgeRow& third = r.rows[4];
    EXPECT_EQ(third.divcd1, 10);
    EXPECT_EQ(third.divcd3, 12);
    EXPECT_EQ(third.d1data, "Alpha notes");
    EXPECT_EQ(third.d3data, "Gamma notes");
    EXPECT_EQ(r.rows[0].grpheader, "ABOUT THIS GENUS");
    EXPECT_EQ(r.rows[0].gdata, "Maples");
}

TEST_F(KnowledgeReportTest, SpeciesHeadingsAndMissingNotes)
{
    db().exec("UPDATE specdata SET deleted = 1 WHERE speciescd = 11");
    // Species code 4 has no SPECDATA row, so plant 5 tests both the heading for an empty species
    // name and the text for missing notes.
    db().exec("UPDATE plants SET species = '', speciescd = 4 WHERE plantno = 5");
    const KnowledgeRows r = rows(1, all());
    // Finds a plant by its cultivar letter: 2 gives 'B', 6 gives 'F'. Plant 1 cannot be found this
    // way, as its cultivar is Osakazuki.
    auto row = [&r](qint64 n) {
        const QString cultivar = QStringLiteral("'%1'").arg(QChar(char16_t(u'A' + n - 1)));
        for (const KnowledgeRow& w : r.rows)
            if (w.pname.contains(cultivar))
                return w;
        return KnowledgeRow{};
    };
    // The heading leaves out the hybrid marks that the plant names carry.
    EXPECT_EQ(row(2).spheader, "Acer palmatum");
    EXPECT_EQ(row(2).spdata, "Japanese maples");
    EXPECT_EQ(row(5).spheader, "Hybrids (or Unnamed Species)");
    EXPECT_EQ(row(5).spdata, "No Notes in database for this Species");
    // Division 11 lost its notes row above.
    EXPECT_EQ(row(3).d3data, "No Notes in database for this Division");
    // Plant 6 (species code 12 = its division) repeats the heading of the row before it.
    EXPECT_EQ(row(6).spheader, row(3).spheader);
    // Plant 3 is the row before plant 6 in path order, Alpha/Beta ahead of Alpha/Beta/Gamma.
    EXPECT_EQ(row(6).spdata, row(3).spdata);
    ReportChoices noSpecies = all();
    noSpecies.species = false;
    for (const KnowledgeRow& w : rows(1, noSpecies).rows)
        EXPECT_TRUE(w.spheader.isEmpty() && w.spdata.isEmpty());
}

TEST_F(KnowledgeReportTest, EachSupportBoxPrintsTheNotesOfItsOwnHeading)
{
    ReportChoices c;
    c.plants = PlantChoice::ThisPlant;
    c.requirementSupport = true;
    KnowledgeRows r = rows(1, c);
    // Row 0 is the plant, row 1 the support notes.
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows[1].grpheader, "PLANT CULTURE AND PROPERTIES SUPPORT NOTES");
    EXPECT_EQ(r.rows[1].pname, "Light");
    EXPECT_EQ(r.rows[1].prtdata, "Part shade");
    c.requirementSupport = false;
    c.careSupport = true;
    r = rows(1, c);
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows[1].grpheader, "PLANT CARE SUPPORT NOTES");
    EXPECT_EQ(r.rows[1].pname, "Pruning in wint"); // cut to 15
    EXPECT_EQ(r.rows[1].prtdata, "Little");
    EXPECT_TRUE(r.hints.isEmpty());

    db().exec("DELETE FROM conddata");
    db().exec("DELETE FROM cultdata");
    c.requirementSupport = true;
    r = rows(1, c);
    EXPECT_EQ(r.rows.size(), 1); // the report goes on without them
    // One hint for each ticked box without notes; it opens with the section heading and ends with
    // a screen code, a different one for each box.
    ASSERT_EQ(r.hints.size(), 2);
    EXPECT_TRUE(
        r.hints[0].startsWith("PLANT CULTURE AND PROPERTIES SUPPORT NOTES\nNo Support notes created"));
    EXPECT_TRUE(r.hints[0].endsWith("Global Editing screen ZK100S30CG"));
    EXPECT_TRUE(r.hints[1].endsWith("Global Editing screen ZK100S30PC"));
}

TEST_F(KnowledgeReportTest, TheGenusSectionsFollowThePlants)
{
    const KnowledgeRows r = rows(1, all());
    QStringList sections;
    for (const KnowledgeRow& w : r.rows)
        if (!w.plantRow)
            sections << w.grpheader + ":" + w.prtdata;
    EXPECT_EQ(sections, (QStringList{"CULTIVATION - General Notes:Shade",
                                     "PLANT CULTURE AND PROPERTIES SUPPORT NOTES:Part shade",
                                     "PLANT CARE SUPPORT NOTES:Little", "PROPAGATION:Seed",
                                     "PESTS & DISEASES:Mildew"}));
}

TEST_F(KnowledgeReportTest, TheChoiceOfPlants)
{
    struct Case {
        PlantChoice choice;
        qint64 plant;
        int rows;
    };
    // Genus 5 has six plants, Betula not being counted. Species 2 covers plants 1, 2 and 3,
    // whatever their division.
    const Case cases[] = {{PlantChoice::ThisPlant, 3, 1},
                          {PlantChoice::Genus, 3, 6},
                          {PlantChoice::Division, 4, 2}, // division 12: plants 4 and 6
                          {PlantChoice::Division, 1, 1}, // no division: the plants without one
                          {PlantChoice::Species, 2, 3}}; // species 2
    for (const Case& c : cases) {
        // No section is ticked, so the row count is the number of plants.
        ReportChoices k;
        k.plants = c.choice;
        EXPECT_EQ(rows(c.plant, k).rows.size(), c.rows) << int(c.choice) << " " << c.plant;
    }
}

TEST_F(KnowledgeReportTest, BuildingLeavesTheCurrentPlantAndTheTablesAlone)
{
    plantdata::makePlantCurrent(s, 3);
    // A copy to compare with: both calls below receive the session itself and could change it.
    const QVariantMap before = s.flow().plantFields;
    const ReportPlant p = reportPlant(s, 3);
    knowledgeRows(s, p, all());
    EXPECT_EQ(s.flow().plantFields, before);
}

TEST_F(KnowledgeReportTest, TheReportStandsEachDivisionAboveItsPlants)
{
    const Report r = knowledgeReport(rows(1, all()));
    EXPECT_EQ(r.layout, "ZK004R02");
    EXPECT_EQ(r.title, "Genus:- Acer");
    ASSERT_FALSE(r.rows.isEmpty());
    EXPECT_EQ(r.rows[0], (QStringList{"ABOUT THIS GENUS", "Maples"}));
    QStringList firsts;
    for (const QStringList& row : r.rows)
        firsts << row.value(0);
    // A division stands above its plants, indented by its depth; Alpha again after Delta.
    EXPECT_EQ(firsts.count("Alpha"), 2);
    // Path order is Alpha, Delta, Alpha/Beta, Alpha/Beta/Gamma. Alpha has to be repeated after
    // Delta, but going from Beta to Gamma leaves both upper headings in force, so Beta stands
    // once.
    EXPECT_EQ(firsts.count("  Beta"), 1);
    EXPECT_EQ(firsts.count("    Gamma"), 1);
    EXPECT_LT(firsts.indexOf("    Gamma"), firsts.indexOf("xAcer rubrum 'D'"));
    EXPECT_TRUE(firsts.contains("PESTS & DISEASES"));
}

} // namespace
