/*
 * Checks how care months, grades, species notes and divisions are removed or carried over when a
 * plant leaves its place. The scope test seeds the same six places in two tables and counts what
 * survives each scope; the others call the removals in sequence on one garden, so each count
 * builds on the step before.
 */
#include "taxonomy/Removals.h"

#include "TaxonomyFixture.h"

namespace mb::taxonomy {
namespace {

TEST(Removals, CultureScopesReachPlantSpeciesAndGenusRowsAtEveryLevel)
{
    struct Case {
        CultureScope scope;
        int left; // of the six rows
    };
    // Plant scope takes just 10/2/1, leaving 5. Species scope takes 10/2/0 and 10/2/1, leaving 4.
    // With genus set, all four rows of genus 10 go and the two of genus 20 remain.
    const Case cases[] = {
        {{}, 6},
        {{.plant = true}, 5},
        {{.species = true}, 4},                // the species' S row and its plants' P row
        {{.genus = true, .species = true}, 2}, // every row of genus 10
    };
    for (const Case& c : cases) {
        test::Garden g;
        // Genus 10: G, S of species 2, P of plant 1 (species 2), P of plant 9
        // (species 3); genus 20: S and P.
        const std::tuple<int, int, int, const char*> rows[] = {{10, 0, 0, "G"}, {10, 2, 0, "S"},
                                                               {10, 2, 1, "P"}, {10, 3, 9, "P"},
                                                               {20, 2, 0, "S"}, {20, 2, 5, "P"}};
        for (const auto& [genus, species, plant, level] : rows) {
            g.f.add("careplan", {{"genuscd", genus},
                                 {"speciescd", species},
                                 {"plantno", plant},
                                 {"culturecd", "W"},
                                 {"monthno", 1},
                                 {"applicflag", level}});
            g.f.add("plprefs", {{"genuscd", genus},
                                {"speciescd", species},
                                {"plantno", plant},
                                {"condcd", "S"},
                                {"condclcd", "a"},
                                {"applicflag", level}});
        }
        MoveCodes codes;
        codes.plantno = 1;
        codes.genuscd = 10;
        codes.speciescd = 2;
        // Both tables get the same places and the same scope, so one expected number checks that
        // the two removals agree.
        removeCareMonths(g.db(), codes, c.scope);
        removeGrades(g.db(), codes, c.scope);
        EXPECT_EQ(g.count("careplan"), c.left);
        EXPECT_EQ(g.count("plprefs"), c.left);
    }
}

TEST(Removals, SpeciesRowsDivisionsAndTheirMove)
{
    test::Garden g;
    for (int code : {1, 2, 3, 6})
        g.species(10, code, "s");
    g.division(10, 6, 0, "A");
    g.division(10, 7, 6, "B");
    g.division(20, 4, 0, "C");
    removeSpeciesNotes(g.db(), 10, 3, false);
    EXPECT_EQ(g.count("specdata"), 3); // only the old species' row, though others have no plants
    moveDivisionsToGenus(g.db(), 10, 20);
    // Two divisions arrive from genus 10 and join the one already in genus 20.
    EXPECT_EQ(g.count("genstru", "genuscd = 20"), 3);
    EXPECT_EQ(g.count("genstru", "genuscd = 10"), 0);
    // With true, the other species rows of the genus go as well, not just species 3, which was
    // removed above.
    removeSpeciesNotes(g.db(), 10, 3, true);
    EXPECT_EQ(g.count("specdata"), 0);
    removeDivisions(g.db(), 20);
    EXPECT_EQ(g.count("genstru"), 0);
}

TEST(Removals, TheNewSpeciesDivisionIsTakenWhenItDiffers)
{
    test::Garden g;
    const qint64 recno = g.plant(1, 10, "Acer", 3, "rubrum", {{"divcd", 6}});
    Destination d;
    d.oneNewSC = true;
    d.newDivCd = 8;
    // Division 8 differs from 6, yet the answer is false because oneNewSC is set.
    EXPECT_FALSE(moveToSpeciesDivision(g.db(), recno, 6, d)); // alone in its species: it keeps its division
    d.oneNewSC = false;
    d.newDivCd = 6;
    EXPECT_FALSE(moveToSpeciesDivision(g.db(), recno, 6, d));
    d.newDivCd = 0;
    // Division 0 counts as different from 6 too, so the plant is taken out of its division and 0
    // is stored.
    EXPECT_TRUE(moveToSpeciesDivision(g.db(), recno, 6, d));
    EXPECT_EQ(g.get("SELECT divcd FROM plants WHERE recno = ?", {recno}).toInt(), 0);
}

} // namespace
} // namespace mb::taxonomy
