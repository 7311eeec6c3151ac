/*
 * Checks how a genus's divisions are listed as an indented tree, which plants count as inside or
 * outside them, and how plants are moved in and out. The listings work from plants read once with
 * readGenusPlants, while the moves write speciescd and divcd straight to the plants table. The two
 * codes are tied: a plant without a species takes its division's code as its species code. The
 * last test shows that a database opened read-only refuses both kinds of move.
 */
#include "taxonomy/Divisions.h"

#include "TaxonomyFixture.h"
#include "plantdata/PlantNames.h"

namespace mb::taxonomy {
namespace {

// Genus 10 Acer: Red (6) with Dark red (7) with Darkest (8) with a fourth
// level (9); Green (5) out of name order by seq; an orphan (11) under a parent
// that is not there.
class DivisionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The mark in hybridg comes out in front of the shortened genus, which is why the expected
        // plant lines begin with "+A.".
        g.genus(10, "Acer", {{"hybridg", "+"}});
        g.division(10, 6, 0, "Red");
        // Runs while Red is the one division added, so only Red gets seq 9. Green still comes
        // first in the tree, by name.
        g.db().exec("UPDATE genstru SET seq = 9");
        g.division(10, 5, 0, "Green");
        g.division(10, 7, 6, "Dark red");
        g.division(10, 8, 7, "Darkest");
        g.division(10, 9, 8, "Too deep");
        g.division(10, 11, 40, "Orphan");
        // Plants 1, 2 and 7 share species 2, but plant 7 is in no division. That makes a move of
        // the whole species distinguishable from a move of one plant.
        g.plant(1, 10, "Acer", 2, "palmatum", {{"divcd", 6}, {"colour", "red"}});
        g.plant(2, 10, "Acer", 2, "palmatum", {{"divcd", 6}, {"colour", "orange"}});
        g.plant(3, 10, "Acer", 3, "rubrum", {{"divcd", 8}});
        g.plant(4, 10, "Acer", 4, "saccharum", {{"divcd", 9}});
        g.plant(5, 10, "Acer", 1, "");
        g.plant(6, 10, "Acer", 13, "", {{"divcd", 13}}); // a division that has gone
        g.plant(7, 10, "Acer", 2, "palmatum", {{"cultivar", "Osakazuki"}});
    }

    QStringList texts(const QVector<DivisionLine>& lines) const
    {
        QStringList out;
        for (const DivisionLine& l : lines)
            out << l.text;
        return out;
    }

    plantdata::NamePreferences prefs;
    plantdata::SubspeciesTypes types;
    // Built from prefs and types, so it must stay declared after them: members are initialised in
    // order of declaration.
    DivisionNaming naming{prefs, types};
    test::Garden g;
};

TEST_F(DivisionTest, TheTreeListsThreeLevelsByNameWithEachDivisionsPlantsFirst)
{
    // Without plants only the divisions are listed. The fourth level and the orphan are left out,
    // and each level is indented by four more blanks.
    EXPECT_EQ(texts(divisionTree(g.db(), 10, "Acer", nullptr, g.s().initno)),
              (QStringList{"**Green", "**Red", "    **Dark red", "        **Darkest"}));
    const GenusPlants plants = readGenusPlants(g.db(), "Acer", naming);
    EXPECT_EQ(texts(divisionTree(g.db(), 10, "Acer", &plants, g.s().initno)),
              (QStringList{"**Green", "**Red", "    +A. palmatum (orange)", "    +A. palmatum (red)",
                           "    **Dark red", "        **Darkest", "            +A. rubrum"}));
    const auto lines = divisionTree(g.db(), 10, "Acer", &plants, g.s().initno);
    EXPECT_EQ(lines[2].plantno, 2);
    EXPECT_EQ(lines[2].divRecno, lines[1].divRecno);
    EXPECT_EQ(lines[6].level, 3);

    const GenusPlants rosa = readGenusPlants(g.db(), "Rosa", naming);
    const auto none = divisionTree(g.db(), 20, "Rosa", &rosa, g.s().initno);
    // A genus without divisions still yields one line, reading None, with initno in place of a
    // division's record number.
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none[0].text, "None");
    EXPECT_EQ(none[0].divRecno, g.s().initno);
}

TEST_F(DivisionTest, PlantsOutsideDivisionsIncludeBrokenLinks)
{
    const GenusPlants plants = readGenusPlants(g.db(), "Acer", naming);
    // Plant 5 has no division, plant 6 points to division 13, which does not exist, and plant 7
    // has none. Plant 4 is absent because its division 9 exists, even though the tree is too
    // shallow to show it.
    EXPECT_EQ(texts(plantsOutsideDivisions(plants, "Acer", g.s().initno)),
              (QStringList{"+A.", "+A. **BadLink", "+A. palmatum 'Osakazuki'"}));
    EXPECT_EQ(texts(plantsOfDivision(plants, "Acer", 6, g.s().initno)),
              (QStringList{"+A. palmatum (orange)", "+A. palmatum (red)"}));
    EXPECT_EQ(texts(plantsOfDivision(plants, "Acer", 5, g.s().initno)), QStringList{"None"});
    // The mark is found regardless of case, and the name keeps the spelling passed in.
    EXPECT_EQ(genusWithMark(g.db(), "acer"), "+acer");
}

TEST_F(DivisionTest, MovesKeepASpeciesTogetherOrTakeOnePlant)
{
    struct Case {
        const char* what;
        bool in;
        qint64 plantno;
        // Used only for moves in; the rows that take a plant out put 0.
        qint64 divcd;
        MoveScope scope;
        const char* end; // plantno:speciescd/divcd of plants 1, 2, 5, 6, 7
    };
    // The rows run in order on one database, so each end state is the start of the next. Plant 5,
    // without a species, goes to 7/7 and back to 1/0 without touching the others. Plant 7 moved
    // with its whole species takes plants 1 and 2 along, giving 2/7 for all three; plant 6 moved
    // alone changes its division and keeps species code 13.
    const Case cases[] = {
        {"no species, in", true, 5, 7, MoveScope::WholeSpecies, "1:2/6 2:2/6 5:7/7 6:13/13 7:2/0"},
        {"no species, out", false, 5, 0, MoveScope::ThisPlantOnly, "1:2/6 2:2/6 5:1/0 6:13/13 7:2/0"},
        {"this plant only", true, 7, 5, MoveScope::ThisPlantOnly, "1:2/6 2:2/6 5:1/0 6:13/13 7:2/5"},
        {"whole species", true, 7, 7, MoveScope::WholeSpecies, "1:2/7 2:2/7 5:1/0 6:13/13 7:2/7"},
        {"whole species out", false, 1, 0, MoveScope::WholeSpecies, "1:2/0 2:2/0 5:1/0 6:13/13 7:2/0"},
        {"a broken link placed", true, 6, 5, MoveScope::ThisPlantOnly, "1:2/0 2:2/0 5:1/0 6:13/5 7:2/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.in ? putInDivision(g.db(), c.plantno, c.divcd, c.scope)
                       : takeOutOfDivision(g.db(), c.plantno, c.scope),
                  MoveResult::Moved);
        // Sorting in the inner query gives the joined text a fixed order; "7:2/5" reads as plant
        // 7, species 2, division 5.
        EXPECT_EQ(
            g.get("SELECT group_concat(plantno || ':' || speciescd || '/' || divcd, ' ') FROM (SELECT * "
                  "FROM plants WHERE plantno IN (1, 2, 5, 6, 7) ORDER BY plantno)")
                .toString(),
            c.end);
    }
    EXPECT_EQ(putInDivision(g.db(), 99, 5, MoveScope::ThisPlantOnly), MoveResult::NoPlant);
}

} // namespace
} // namespace mb::taxonomy

namespace mb::taxonomy {
namespace {

TEST(DivisionMoves, AReadOnlyDatabaseMovesNothing)
{
    test::Garden g;
    g.plant(1, 10, "Acer", 1, "");
    // The path is taken first, then the session lets go of the file so that it can be opened again
    // read-only.
    const QString file = g.f.dataFile();
    g.s().closeDatabases();
    const auto db = db::Database::open(file, db::Location::User, {.readOnly = true});
    EXPECT_EQ(putInDivision(*db, 1, 5, MoveScope::ThisPlantOnly), MoveResult::ReadOnly);
    EXPECT_EQ(takeOutOfDivision(*db, 1, MoveScope::WholeSpecies), MoveResult::ReadOnly);
    // Both codes are as they were set up, so neither refused call wrote anything.
    EXPECT_EQ(db->scalar("SELECT speciescd || '/' || divcd FROM plants").toString(), "1/0");
}

} // namespace
} // namespace mb::taxonomy
