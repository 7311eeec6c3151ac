/*
 * Exercises the writing of condition grades and care months when a plant changes genus and
 * species, against tables seeded through a test garden. The table-driven cases put one source row
 * or pair of months in genus 10 and perhaps some rows in genus 20, run the move inside a
 * transaction, and compare both the outcome code and the live rows left behind. The other tests
 * cover the reading side: which level a class or culture is taken from, and how the destination is
 * counted. The code and flag builders at the top keep the place of departure and arrival the same
 * throughout, so the expected strings can be read by eye: 10/2 is the old place, 20/3 the new one.
 */
#include "taxonomy/Rehome.h"

#include "TaxonomyFixture.h"

namespace mb::taxonomy {
namespace {

// Plant 1 moves from genus 10 species 2 to genus 20 species 3.
MoveCodes moveCodes(bool oneOldGC, bool oneOldSC)
{
    // The six codes are fixed because the expected strings below spell them out; changing one here
    // breaks nearly every end string. Just the two flags about the old place vary between cases.
    MoveCodes c;
    c.plantno = 1;
    c.genuscd = 10;
    c.speciescd = 2;
    c.ngenuscd = 20;
    c.nspeciescd = 3;
    c.oneOldGC = oneOldGC;
    c.oneOldSC = oneOldSC;
    return c;
}

Destination destination(bool oneNewGC, bool oneNewSC)
{
    // Built by hand, so a case can combine flags freely without adding plants to make the counts
    // come out. countAtDestination has a test of its own.
    Destination d;
    d.found = true;
    d.oneNewGC = oneNewGC;
    d.oneNewSC = oneNewSC;
    return d;
}

// "genus/species/plant/grade/level" of the live rows of one class.
QString gradeRows(const test::Garden& g, const QString& cls)
{
    QStringList out;
    // Ordered by record number, so a source row, which is seeded first, is listed before a row the
    // move adds. A class without live rows gives an empty string, which is what N3_D and N6_D
    // expect.
    for (const auto& r :
         g.db().rows("SELECT genuscd, speciescd, plantno, prefcd, applicflag FROM plprefs WHERE "
                     "deleted = 0 AND condclcd = ? ORDER BY recno",
                     {cls})) {
        QStringList cells;
        for (const QVariant& v : r)
            cells << v.toString();
        out << cells.join('/');
    }
    return out.join(' ');
}

// In these cases the source row goes when no other plant needs it: a P row, an S row with oneOldSC
// set, or a G row with oneOldGC set. Otherwise it stays, and its 10/... entry is still in the end
// string.
TEST(GradeMoves, EveryOutcomeWithItsStartAndEndRows)
{
    struct Case {
        const char* code;
        bool oneOldGC, oneOldSC, oneNewGC, oneNewSC;
        const char* level;     // the source row's
        // At most one destination row is seeded per case. Level G puts it at species 0, level S at
        // species 3.
        const char* destLevel; // a destination row of the class: "", "G" or "S"
        const char* destGrade;
        const char* end; // the class' live rows afterwards
    };
    // Compare Y2_D with N2_D: the plant's grade is 1 in both, and the genus row in 20 has grade 1
    // in the first and 2 in the second. Both end with that genus row untouched and the plant's row
    // gone; only the code records whether the grades agreed.
    const Case cases[] = {
        {"Y1Reuse", false, false, true, true, "P", "", "", "20/3/1/1/P"},
        {"Y1_KN", false, false, true, true, "S", "", "", "10/2/0/1/S 20/3/0/1/S"},
        {"Y2_D", false, false, false, false, "P", "G", "1", "20/0/0/1/G"},
        {"Y2_K", false, false, false, false, "S", "G", "1", "10/2/0/1/S 20/0/0/1/G"},
        {"N2_D", false, false, false, false, "P", "G", "2", "20/0/0/2/G"},
        {"N2_K", false, false, false, false, "S", "G", "2", "10/2/0/1/S 20/0/0/2/G"},
        {"N3_D", true, true, false, false, "G", "", "", ""},
        {"N3_K", false, false, false, false, "G", "", "", "10/0/0/1/G"},
        {"Y4Reuse", false, true, false, true, "S", "", "", "20/3/0/1/S"},
        {"Y4_KN", false, false, false, true, "S", "", "", "10/2/0/1/S 20/3/0/1/S"},
        // The destination species has a row of the class already: it takes
        // the plant's grade, and no second row of the key is made.
        {"Y4Reuse", false, true, false, true, "S", "S", "2", "20/3/0/1/S"},
        {"Y4_KN", false, false, false, true, "S", "S", "2", "10/2/0/1/S 20/3/0/1/S"},
        {"Y5_D", false, false, false, false, "P", "S", "1", "20/3/0/1/S"},
        {"Y5_K", false, false, false, false, "S", "S", "1", "10/2/0/1/S 20/3/0/1/S"},
        {"N5_D", false, false, false, false, "P", "S", "2", "20/3/0/2/S"},
        {"N5_K", false, false, false, false, "S", "S", "2", "10/2/0/1/S 20/3/0/2/S"},
        {"N6_D", false, true, false, false, "S", "", "", ""},
        {"N6_K", false, false, false, false, "S", "", "", "10/2/0/1/S"},
        {"Y7Reuse", false, false, false, false, "P", "", "", "20/3/1/1/P"},
    };
    // One garden serves all the cases, which is possible because each case takes the next letter
    // as its class and gradeRows filters on it. The 19 cases use a to s; past z the characters
    // would no longer be letters.
    test::Garden g;
    char cls = 'a';
    for (const Case& c : cases) {
        const QString k(QChar::fromLatin1(cls++));
        SCOPED_TRACE(std::string(c.code) + " class " + k.toStdString());
        const QString level = c.level;
        GradeMove m;
        m.genuscd = 10;
        // A row above plant level stores 0 for the codes it does not narrow down to: a G row has
        // species 0 and plant 0, an S row species 2 and plant 0.
        m.speciescd = level == "G" ? 0 : 2;
        m.plantno = level == "P" ? 1 : 0;
        m.condcd = "C";
        m.condclcd = k;
        m.prefcd = "1";
        m.applicflag = level;
        // The move has to describe the seeded row exactly, so the fields are filled first and
        // reused for the insert, and recnum takes the number the insert hands back.
        m.recnum = g.f.add("plprefs", {{"genuscd", m.genuscd},
                                       {"speciescd", m.speciescd},
                                       {"plantno", m.plantno},
                                       {"condcd", "C"},
                                       {"condclcd", k},
                                       {"prefcd", "1"},
                                       {"applicflag", level}});
        const QString destLevel = c.destLevel;
        if (!destLevel.isEmpty())
            g.f.add("plprefs", {{"genuscd", 20},
                                {"speciescd", destLevel == "G" ? 0 : 3},
                                {"condcd", "C"},
                                {"condclcd", k},
                                {"prefcd", c.destGrade},
                                {"applicflag", destLevel}});
        // A named vector is needed, since writeGradeMoves reports its outcome by setting doneflag
        // in the element passed to it.
        QVector<GradeMove> grades{m};
        db::Transaction tx(g.db());
        writeGradeMoves(g.db(), moveCodes(c.oneOldGC, c.oneOldSC), destination(c.oneNewGC, c.oneNewSC),
                        grades);
        tx.commit();
        EXPECT_EQ(grades[0].doneflag, c.code);
        EXPECT_EQ(gradeRows(g, k), c.end);
    }
}

// Narrowest means P before S before G. The classes are seeded with one, two or three levels, and
// each row has a grade of its own, so the result shows exactly which row was picked.
TEST(GradeMoves, ThePlantResolvesEachClassToItsNarrowestRow)
{
    test::Garden g;
    g.f.add("conds", {{"condcd", "C"}, {"conddesc", "Soil"}});
    for (const char* k : {"a", "b", "c"})
        g.f.add("condclas", {{"condcd", "C"}, {"condclcd", k}, {"condclde", QString("Class %1").arg(k)}});
    auto row = [&](const char* k, const char* level, const char* grade) {
        const QString l = level;
        g.f.add("plprefs", {{"genuscd", 10},
                            {"speciescd", l == "G" ? 0 : 2},
                            {"plantno", l == "P" ? 1 : 0},
                            {"condcd", "C"},
                            {"condclcd", k},
                            {"prefcd", grade},
                            {"applicflag", l}});
    };
    row("a", "P", "1");
    row("a", "S", "2");
    row("b", "S", "3");
    row("a", "G", "4");
    row("b", "G", "5");
    row("c", "G", "6");
    row("d", "G", "7"); // a class that condclas no longer lists
    auto read = [&](bool doGs) {
        QStringList out;
        // Each move becomes class, grade and level run together, so a1P is class a, grade 1, from
        // the plant's row.
        for (const GradeMove& m : readGradeMoves(g.db(), moveCodes(false, false), doGs))
            out << m.condclcd + m.prefcd + m.applicflag;
        return out.join(' ');
    };
    // Class a has grades 1, 2 and 4 at P, S and G and yields 1; b has 3 and 5 at S and G and
    // yields 3; c has only its genus row. Class d yields nothing although it has a genus row.
    EXPECT_EQ(read(true), "a1P b3S c6G");
    // Without genus rows class c drops out altogether, while a and b are unaffected because a
    // narrower row already decided them.
    EXPECT_EQ(read(false), "a1P b3S");
}

TEST(GradeMoves, TheDestinationIsCountedWithThePlantInIt)
{
    test::Garden g;
    // The plant is placed in 20/3 before counting, so a count of one means that it is alone there.
    g.plant(1, 20, "Rosa", 3, "gallica", {{"cultivar", "A"}});
    MoveCodes c = moveCodes(false, false);
    Destination d = countAtDestination(g.db(), c);
    EXPECT_TRUE(d.found);
    EXPECT_TRUE(d.oneNewGC);
    EXPECT_TRUE(d.oneNewSC);
    EXPECT_EQ(d.newDivCd, 0);

    // Plant 2 joins the same species with division 8, and that becomes newDivCd although plant 1
    // itself has none. So the division comes from a neighbour in the species, not from the moved
    // plant.
    g.plant(2, 20, "Rosa", 3, "gallica", {{"cultivar", "B"}, {"divcd", 8}});
    g.plant(3, 20, "Rosa", 4, "canina");
    d = countAtDestination(g.db(), c);
    EXPECT_FALSE(d.oneNewGC);
    EXPECT_FALSE(d.oneNewSC);
    EXPECT_EQ(d.newDivCd, 8);

    // Genus 99 does not exist. The result then says not found, and the division is the 5 passed as
    // third argument.
    c.ngenuscd = 99;
    d = countAtDestination(g.db(), c, 5);
    EXPECT_FALSE(d.found);
    EXPECT_FALSE(d.oneNewSC);
    EXPECT_EQ(d.newDivCd, 5);
}

// "genus/species/plant/month/level" of the live care rows.
QString careRows(const test::Garden& g)
{
    QStringList out;
    for (const auto& r :
         g.db().rows("SELECT genuscd, speciescd, plantno, monthno, applicflag FROM careplan WHERE "
                     "deleted = 0 ORDER BY genuscd, speciescd, plantno, monthno, recno")) {
        QStringList cells;
        for (const QVariant& v : r)
            cells << v.toString();
        out << cells.join('/');
    }
    return out.join(' ');
}

TEST(CareMoves, EveryOutcomeWithItsStartAndEndRows)
{
    struct Case {
        const char* code;
        bool oneOldGC, oneOldSC, oneNewGC, oneNewSC;
        const char* level;     // the source rows' level, months 3 and 4
        const char* destLevel; // destination rows: "", "G" or "S"
        // Coverage of months decides between outcomes: a genus row for {3, 4} matches both source
        // months and gives Y2, while {3} alone does not, so Y4Reuse gives the plant P rows for
        // months 3 and 4 beside the genus row.
        QVector<int> destMonths;
        const char* end;
    };
    // In the second Y5Reuse case the source has months 3 and 4 and the destination 4 and 5. Month
    // 3 is brought over, 4 exists once and 5 stays, giving three S rows under 20/3.
    const Case cases[] = {
        {"Y1Reuse", false, true, true, true, "S", "", {}, "20/3/0/3/S 20/3/0/4/S"},
        {"Y1_KN", false, false, true, true, "G", "", {}, "10/0/0/3/G 10/0/0/4/G 20/0/0/3/G 20/0/0/4/G"},
        {"Y2_D", false, false, false, false, "P", "G", {3, 4}, "20/0/0/3/G 20/0/0/4/G"},
        {"Y2_K", false, false, false, false, "S", "G", {3, 4}, "10/2/0/3/S 10/2/0/4/S 20/0/0/3/G 20/0/0/4/G"},
        {"Y3_D", false, false, false, false, "P", "S", {3, 4}, "20/3/0/3/S 20/3/0/4/S"},
        {"Y3_K", false, false, false, false, "G", "S", {3, 4}, "10/0/0/3/G 10/0/0/4/G 20/3/0/3/S 20/3/0/4/S"},
        {"Y4Reuse", false, false, false, false, "P", "G", {3}, "20/0/0/3/G 20/3/1/3/P 20/3/1/4/P"},
        {"Y5Reuse", true, true, false, true, "G", "", {}, "20/3/0/3/S 20/3/0/4/S"},
        {"Y5_KN", false, false, false, true, "S", "", {}, "10/2/0/3/S 10/2/0/4/S 20/3/0/3/S 20/3/0/4/S"},
        // The destination species has months of its own: one row per month,
        // and its other months stay.
        {"Y5Reuse", false, true, false, true, "S", "S", {4, 5}, "20/3/0/3/S 20/3/0/4/S 20/3/0/5/S"},
        {"Y5_KN",
         false,
         false,
         false,
         true,
         "S",
         "S",
         {4, 5},
         "10/2/0/3/S 10/2/0/4/S 20/3/0/3/S 20/3/0/4/S 20/3/0/5/S"},
        {"Y6Reuse", false, true, false, false, "S", "", {}, "20/3/1/3/P 20/3/1/4/P"},
        {"Y6_KN", false, false, false, false, "S", "", {}, "10/2/0/3/S 10/2/0/4/S 20/3/1/3/P 20/3/1/4/P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.level + c.destLevel);
        // A new garden for each case, unlike the grade test: every case uses culture W and
        // careRows lists the whole table, so rows of an earlier case would show up in the next.
        test::Garden g;
        g.f.add("cultures", {{"culturecd", "W"}, {"culturede", "Watering"}});
        const QString level = c.level;
        for (int month : {3, 4})
            g.f.add("careplan", {{"genuscd", 10},
                                 {"speciescd", level == "G" ? 0 : 2},
                                 {"plantno", level == "P" ? 1 : 0},
                                 {"culturecd", "W"},
                                 {"monthno", month},
                                 {"applicflag", level}});
        const QString destLevel = c.destLevel;
        for (int month : c.destMonths)
            g.f.add("careplan", {{"genuscd", 20},
                                 {"speciescd", destLevel == "G" ? 0 : 3},
                                 {"culturecd", "W"},
                                 {"monthno", month},
                                 {"applicflag", destLevel}});
        db::Transaction tx(g.db());
        // The last argument lets genus-level months take part, which the cases with level G need.
        // The test below passes false.
        const QVector<CareMove> moves = moveCareMonths(g.db(), moveCodes(c.oneOldGC, c.oneOldSC),
                                                       destination(c.oneNewGC, c.oneNewSC), true);
        tx.commit();
        // Months 3 and 4 of one culture make a single move, since a move carries all months of its
        // culture.
        ASSERT_EQ(moves.size(), 1);
        EXPECT_EQ(moves[0].doneflag, c.code);
        EXPECT_EQ(careRows(g), c.end);
    }
}

// Culture W has month 5 on the plant and month 6 on the species. The plant's row wins as a whole,
// so month 6 is not merged in.
TEST(CareMoves, APlantsMonthsAreTakenWholeFromOneLevel)
{
    test::Garden g;
    g.f.add("cultures", {{"culturecd", "W"}, {"culturede", "Watering"}});
    g.f.add("cultures", {{"culturecd", "F"}, {"culturede", "Feeding"}});
    g.f.add("careplan", {{"genuscd", 10},
                         {"plantno", 1},
                         {"speciescd", 2},
                         {"culturecd", "W"},
                         {"monthno", 5},
                         {"applicflag", "P"}});
    g.f.add("careplan",
            {{"genuscd", 10}, {"speciescd", 2}, {"culturecd", "W"}, {"monthno", 6}, {"applicflag", "S"}});
    g.f.add("careplan", {{"genuscd", 10}, {"culturecd", "F"}, {"monthno", 7}, {"applicflag", "G"}});
    const MoveCodes c = moveCodes(false, false);
    const Destination d = destination(false, false);
    db::Transaction tx(g.db());
    const QVector<CareMove> within = moveCareMonths(g.db(), c, d, false);
    ASSERT_EQ(within.size(), 1); // genus-level months stay out of a move within the genus
    EXPECT_EQ(within[0].culturecd, "W");
    EXPECT_EQ(within[0].applicflag, "P");
    // The months array counts from zero: index 4 is month 5 and index 5 is month 6.
    EXPECT_TRUE(within[0].months[4]);
    EXPECT_FALSE(within[0].months[5]);
}

} // namespace
} // namespace mb::taxonomy
