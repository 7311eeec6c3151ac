/*
 * Fills a small plant database by hand, runs the culture report over it and compares the resulting
 * lines as joined text. The Culture fixture seeds the soil classes and care activities; each test
 * adds its plants, grades and care months and only then calls run, which reads what is stored at
 * that moment. The lines come back tagged by kind: 1 sizes, 2 flowering, 3 a condition grade, 4
 * care months. The last two tests go on from the lines to the laid-out report rows and to a PDF.
 */
#include "plantdata/CultureReport.h"

#include "Fixture.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::plantdata;
using mb::test::OpenedFolders;

namespace {

// Genus 5 Acer: species 2 palmatum, species 3 rubrum. Soil has the classes
// "pH" (a) and "Texture" (b); care activities Prune (P) and Feed (F).
struct Culture : OpenedFolders {
    Culture()
    {
        add("conds", {{"condcd", "S"}, {"conddesc", "Soil"}});
        // Class b is stored before class a, yet MostSpecificLevelWins expects pH lines ahead of
        // Texture lines, so the order of these rows must not decide the order of the report.
        add("condclas", {{"condcd", "S"}, {"condclcd", "b"}, {"condclde", "Texture"}});
        add("condclas", {{"condcd", "S"}, {"condclcd", "a"}, {"condclde", "pH"}});
        // Preference codes repeat between classes: code 1 is Acid under a but Clay under b. A
        // grade is therefore found by class and preference code together.
        for (auto [cls, cd, desc] : {std::tuple{"a", "1", "Acid"}, std::tuple{"a", "2", "Neutral"},
                                     std::tuple{"b", "1", "Clay"}, std::tuple{"b", "2", "Loam"}})
            add("prefs", {{"condcd", "S"}, {"condclcd", cls}, {"prefcd", cd}, {"prefdesc", desc}});
        add("cultures", {{"culturecd", "P"}, {"culturede", "Prune"}});
        add("cultures", {{"culturecd", "F"}, {"culturede", "Feed"}});
    }

    // The plantno, speciescd and species arguments replace whatever extra holds under those names,
    // while genuscd and genus given in extra win over the Acer defaults.
    void plant(int plantno, int speciescd, const QString& species, const QVariantMap& extra = {})
    {
        QVariantMap v = extra;
        v.insert("plantno", plantno);
        if (!v.contains("genuscd"))
            v.insert("genuscd", 5);
        // The default applies only when the key is absent. A genus passed as an empty string stays
        // empty, which the common-name test depends on.
        v.insert("genus", v.value("genus", "Acer"));
        v.insert("speciescd", speciescd);
        v.insert("species", species);
        add("plants", v);
    }
    // The level letter is stored as given, not worked out from the codes, so a caller must make
    // the two agree: G with both codes 0, S with a species code, P with a plant number.
    void grade(const QString& level, const QString& cls, const QString& pref, int plantno = 0,
               int speciescd = 0, int genuscd = 5)
    {
        add("plprefs", {{"genuscd", genuscd},
                        {"speciescd", speciescd},
                        {"plantno", plantno},
                        {"condcd", "S"},
                        {"condclcd", cls},
                        {"prefcd", pref},
                        {"applicflag", level}});
    }
    // Writes one careplan row for each month, so a plan over three months is three rows that the
    // report has to join into one line.
    void care(const QString& level, const QString& culturecd, const QList<int>& months, int plantno = 0,
              int speciescd = 0)
    {
        for (int m : months)
            add("careplan", {{"genuscd", 5},
                             {"speciescd", speciescd},
                             {"plantno", plantno},
                             {"culturecd", culturecd},
                             {"monthno", m},
                             {"applicflag", level}});
    }

    // The request has division 4 and species 3 fixed; they matter only for choices 3 and 4. Choice
    // 1 takes the single plant plantno, and the default 2 takes the whole genus.
    CultureLines run(int pltsopts = 2, qint64 plantno = 1, bool grades = true, bool care = true)
    {
        CultureRequest r;
        r.dogrades = grades;
        r.docare = care;
        r.plantno = plantno;
        r.genuscd = 5;
        r.divcd = 4;
        r.speciescd = 3;
        r.pltsopts = pltsopts;
        return cultureLines(s, r);
    }
};

// "kind:data[level]" of the lines of one plant, by display name.
std::string linesOf(const CultureLines& out, const QString& pname = {})
{
    QStringList rows;
    for (const CultureLine& l : out.lines)
        if (pname.isEmpty() || l.pname == pname)
            rows << l.seqflag + ':' + l.prtdata +
                        (l.applicflag.isEmpty() ? QString() : '[' + l.applicflag + ']');
    return rows.join('|').toStdString();
}

// Puts the lines of one kind from all plants in a row without naming the plant, so only their
// order tells which plant an item belongs to.
std::string kindsOf(const CultureLines& out, const QString& kind)
{
    QStringList rows;
    for (const CultureLine& l : out.lines)
        if (l.seqflag == kind)
            rows << l.prtdata + (l.applicflag.isEmpty() ? QString() : '[' + l.applicflag + ']');
    return rows.join('|').toStdString();
}

} // namespace

TEST(CultureReport, OnePlantHasSizesFloweringGradesAndCare)
{
    Culture f;
    // With unit DC the heights print as a tenth of the stored number: 300 and 450 become 30-45cm.
    // Spread and flower size are left out, so their text says NOT defined.
    f.plant(1, 2, "palmatum",
            {{"height1", 300},
             {"height2", 450},
             {"heightuom", "DC"},
             {"flowerfrom", 4},
             {"flowerto", 6},
             {"colour", "red"},
             {"group", "TREE"}});
    f.grade("P", "a", "1", 1);
    // The months go in as 3, 1 and are expected as January, March: the report orders them by
    // number, not by the order of insertion.
    f.care("P", "P", {3, 1}, 1);
    const CultureLines out = f.run(1);
    EXPECT_EQ(out.heading, "Genus:- Acer");
    // The sizes line is cut at 60 characters.
    EXPECT_EQ(linesOf(out), "1:Height:- 30-45cm   Spread:- NOT defined   Flower size:- NOT |"
                            "2:Flowers from April to June|"
                            "3:Acid pH[P]|"
                            "4:January, March (Plant Level Definition)[P]");
    const CultureLine& grade = out.lines[2];
    EXPECT_EQ(grade.conddesc, "Soil");
    EXPECT_EQ(grade.condclde, "pH");
    EXPECT_EQ(grade.pname, "Acer palmatum (red) [TREE]");
    EXPECT_EQ(grade.shcolour, "red");
    // A care line belongs to no condition class, so both description fields carry the name of the
    // activity.
    EXPECT_EQ(out.lines[3].conddesc, "Prune");
    EXPECT_EQ(out.lines[3].condclde, "Prune");
}

TEST(CultureReport, MostSpecificLevelWins)
{
    Culture f;
    f.plant(1, 2, "palmatum");
    f.plant(2, 3, "rubrum");
    // pH: the plant's own grade hides its species' and genus' grades.
    f.grade("G", "a", "2");
    f.grade("S", "a", "2", 0, 2);
    f.grade("P", "a", "1", 1);
    // Texture: graded only for the genus.
    f.grade("G", "b", "2");
    // Prune: plant months for plant 1, species months for palmatum, genus months for all.
    f.care("G", "P", {11});
    f.care("S", "P", {6}, 0, 2);
    f.care("P", "P", {2}, 1);
    f.care("G", "F", {4, 5});
    // A plant row of another level letter is not a plant-level care month.
    f.care("S", "F", {9}, 2, 7);

    const CultureLines out = f.run(2);
    // The first two items are plant 1's, the last two plant 2's. Plant 2 is species 3, so the
    // species 2 grade does not reach it and its pH falls back to the genus grade.
    EXPECT_EQ(kindsOf(out, "3"), "Acid pH[P]|Loam Texture[G]|Neutral pH[G]|Loam Texture[G]");
    // The most specific level replaces the others instead of adding to them: plant 1 is pruned in
    // February only, without June or November. Feed comes before Prune although it was stored
    // after it.
    EXPECT_EQ(kindsOf(out, "4"),
              "April, May (Genus Level Definition)[G]|February (Plant Level Definition)[P]|"
              "April, May (Genus Level Definition)[G]|November (Genus Level Definition)[G]");
}

TEST(CultureReport, SpeciesGradeCoversItsPlants)
{
    Culture f;
    f.plant(1, 2, "palmatum");
    f.grade("S", "b", "1", 0, 2);
    f.grade("S", "b", "2", 0, 3);    // another species
    f.grade("G", "b", "2", 0, 0, 6); // another genus
    f.care("S", "F", {7}, 0, 2);
    EXPECT_EQ(kindsOf(f.run(1), "3"), "Clay Texture[S]");
    // The species wording has a small l in level, unlike the plant and genus wordings, and the
    // comparison is exact.
    EXPECT_EQ(kindsOf(f.run(1), "4"), "July (Species level Definition)[S]");
}

TEST(CultureReport, FloweringText)
{
    struct Case {
        int from;
        int to;
        QString hemisphere;
        std::string text;
    };
    // A zero at one end leaves the other month standing alone. In the southern hemisphere months
    // move by six and wrap at twelve: 5 becomes 11, November, and 3 to 8 becomes 9 to 2, September
    // to February.
    const Case cases[] = {
        {0, 0, "N", "Flowering period not defined"},
        {5, 5, "N", "Flowers in May"},
        {5, 0, "N", "Flowers in May"},
        {0, 5, "N", "Flowers in May"},
        {0, 5, "S", "Flowers in November"},
        {3, 8, "N", "Flowers from March to August"},
        {3, 8, "S", "Flowers from September to February"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case gives it a database of its own, so plant number 1 can be
        // used again and no hemisphere carries over.
        Culture f;
        f.s.hemisphere = c.hemisphere;
        f.plant(1, 2, "palmatum", {{"flowerfrom", c.from}, {"flowerto", c.to}});
        EXPECT_EQ(kindsOf(f.run(1), "2"), c.text) << c.from << "-" << c.to << c.hemisphere.toStdString();
    }
}

TEST(CultureReport, CareMonthsKeepStoredOrderAndAreCutAt60)
{
    struct Case {
        QList<int> months;
        QString hemisphere;
        std::string text;
    };
    // Months are ordered by stored number and shifted afterwards: 7 and 1 in the south sort as 1,
    // 7 and print as July, January. The cut at 60 characters falls inside September and also drops
    // the level wording.
    const Case cases[] = {
        {{7, 1}, "S", "July, January (Plant Level Definition)"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         "N",
         "January, February, March, April, May, June, July, August, Se"},
    };
    for (const Case& c : cases) {
        Culture f;
        f.s.hemisphere = c.hemisphere;
        f.plant(1, 2, "palmatum");
        f.care("P", "P", c.months, 1);
        const std::string text = kindsOf(f.run(1, 1, false), "4");
        EXPECT_EQ(text, c.text + "[P]");
    }
}

TEST(CultureReport, ChoiceSelectsThePlants)
{
    Culture f;
    f.plant(1, 2, "palmatum");
    f.plant(2, 3, "rubrum", {{"divcd", 4}});
    f.plant(3, 3, "rubrum", {{"cultivar", "October Glory"}});
    f.plant(4, 2, "palmatum", {{"divcd", 4}, {"cultivar", "Osakazuki"}});
    f.plant(5, 2, "palmatum", {{"genuscd", 6}, {"genus", "Rosa"}}); // another genus
    struct Case {
        int pltsopts;
        qint64 plantno;
        std::string plants;
    };
    // Choice 9 has no meaning of its own and gives the whole genus, as 2 does. Plants come in
    // order of name, not number, so plant 4 precedes plant 2. Division 4 cuts across species.
    const Case cases[] = {
        {1, 3, "Acer rubrum 'October Glory'"},
        {2, 1, "Acer palmatum|Acer palmatum 'Osakazuki'|Acer rubrum|Acer rubrum 'October Glory'"},
        {9, 1, "Acer palmatum|Acer palmatum 'Osakazuki'|Acer rubrum|Acer rubrum 'October Glory'"},
        {3, 1, "Acer palmatum 'Osakazuki'|Acer rubrum"},
        {4, 1, "Acer rubrum|Acer rubrum 'October Glory'"},
    };
    for (const Case& c : cases) {
        QStringList plants;
        // Binding the loop to a member of the returned object keeps that temporary alive until the
        // loop ends.
        for (const CultureLine& l : f.run(c.pltsopts, c.plantno, false, false).lines)
            if (l.seqflag == "1")
                plants << l.pname;
        EXPECT_EQ(plants.join('|').toStdString(), c.plants) << c.pltsopts;
    }
}

TEST(CultureReport, PlantsWithTheSameKeyAndColourHaveTheirRowsMergedByKind)
{
    Culture f;
    // The same sort key (the cultivar squeezed) and colours alike in 18 characters.
    f.plant(1, 2, "palmatum", {{"cultivar", "Sango-kaku"}, {"colour", "coral red in winter, A"}});
    f.plant(2, 2, "palmatum", {{"cultivar", "Sangokaku"}, {"colour", "coral red in winter, B"}});
    QStringList kinds;
    for (const CultureLine& l : f.run(2, 1, false, false).lines)
        kinds << l.seqflag;
    // Kept apart, the two plants would give 1,2,1,2. With equal keys the kind decides, so both
    // sizes lines come before both flowering lines.
    EXPECT_EQ(kinds.join(',').toStdString(), "1,1,2,2");
}

TEST(CultureReport, CommonNamePlantIsNamedByItsCommonName)
{
    Culture f;
    f.plant(1, 1, "", {{"genus", ""}, {"comname", "Sunflower"}, {"colour", "yellow"}, {"group", "ANN"}});
    const CultureLines out = f.run(1);
    ASSERT_FALSE(out.lines.isEmpty());
    // Without genus and species the name is built differently: no space before the colour and no
    // square brackets round the group.
    EXPECT_EQ(out.lines[0].pname, "Sunflower(yellow) ANN");
    EXPECT_EQ(out.lines[0].plixname, "SUNFLOWER");
    EXPECT_EQ(out.heading, "Genus:- ");
}

TEST(CultureReport, NoCareRowsWithoutActivities)
{
    Culture f;
    f.plant(1, 2, "palmatum");
    f.care("P", "P", {3}, 1);
    // The careplan row stays in place; only the activity it refers to is marked deleted, and that
    // alone must remove the line.
    f.db().exec("UPDATE cultures SET deleted = 1");
    EXPECT_EQ(kindsOf(f.run(1), "4"), "");
    EXPECT_EQ(kindsOf(f.run(1, 1, true, false), "4"), "") << "and none when care is not asked for";
}

TEST(CultureReport, ReportRowsNameEachPlantOnce)
{
    Culture f;
    f.plant(1, 2, "palmatum");
    f.plant(2, 3, "rubrum");
    const Report r = cultureReport(f.run(2, 1, false, false));
    EXPECT_EQ(r.layout, "ZK004R01");
    EXPECT_EQ(r.title, "Genus:- Acer");
    // Two plants with a sizes and a flowering line each make four rows. The name is printed on the
    // first row of a plant and left blank on the next.
    ASSERT_EQ(r.rows.size(), 4);
    EXPECT_EQ(r.rows[0].value(0), "Acer palmatum");
    EXPECT_EQ(r.rows[1].value(0), "");
    EXPECT_EQ(r.rows[1].value(1), "Flowering Time");
    EXPECT_EQ(r.rows[2].value(0), "Acer rubrum");
}

TEST(CultureReport, PrintsToPdf)
{
    // Qt keeps referring to argc and argv for as long as the application object lives, and that
    // object is not deleted here, so they are static.
    static int argc = 1;
    static char name[] = "test_plantdata";
    static char* argv[] = {name, nullptr};
    // Only one application object may exist in a process, so one that is already there is used.
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv);
    Culture f;
    f.plant(1, 2, "palmatum");
    CultureRequest r;
    r.genuscd = 5;
    const QString file = f.tmp.file("culture.pdf");
    QString error;
    ASSERT_TRUE(prtcultureToPdf(f.s, r, file, &error)) << error.toStdString();
    EXPECT_GT(QFileInfo(file).size(), 0);
}
