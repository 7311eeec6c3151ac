/*
 * Checks how the names of species, families and genera become codes, over a small database with
 * live, deleted and misleading rows. SetUp lays down genus 3 before each test, so the expected
 * codes follow from its rows plus those the test adds. Placing a species or a family can write a
 * row as well as read one, so those calls run inside a transaction and the tables are queried
 * afterwards.
 */
#include "plantdata/TaxonPlacement.h"

#include "Fixture.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

namespace mb::plantdata {
namespace {

class Placing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Genus 3: species 2 "alba", a division 7 whose notes row is named "nigra",
        // a plant of species 5 "rubra" without its row, a deleted species 9.
        f.add("specdata", {{"genuscd", 3}, {"speciescd", 2}, {"species", "Alba"}});
        f.add("specdata", {{"genuscd", 3}, {"speciescd", 7}, {"divcd", 7}, {"species", "nigra"}});
        // Code 11 is the highest in use under genus 3. Going by specdata alone, whose highest is
        // the deleted 9, a new species would get 10 and clash with nothing there, yet 12 is
        // expected.
        f.add("genstru", {{"genuscd", 3}, {"soncd", 11}});
        f.add("plants",
              {{"plantno", 1}, {"genuscd", 3}, {"speciescd", 5}, {"genus", "Acer"}, {"species", "Rubra"}});
        f.db().markDeleted("specdata",
                           f.add("specdata", {{"genuscd", 3}, {"speciescd", 9}, {"species", "old"}}));
    }

    // Counts live rows only, so a result of 1 shows both that a missing row was made and that a
    // repeated call made no second one.
    int speciesRows(qint64 code) const
    {
        return f.db()
            .scalar("SELECT count(*) FROM specdata WHERE deleted = 0 AND genuscd = 3 AND speciescd = ?",
                    {code})
            .toInt();
    }

    test::OpenedFolders f;
};

TEST_F(Placing, SpeciesAreFoundByNameThenThroughPlantsElseTakeACodeAboveDivisions)
{
    struct Case {
        const char* name;
        qint64 code;
        const char* spelling;
        bool added;
    };
    // The order matters, as the cases share one database. The blank species gets 1 even though 12
    // has been handed out by then.
    const Case cases[] = {
        {"alba", 2, "Alba", false},   // its own row, the row's spelling
        {"rubra", 5, "Rubra", true},  // the plants' code and spelling; the row is made
        {"rubra", 5, "Rubra", false}, // and found the next time
        {"nigra", 12, "nigra", true}, // a division's notes row is no species; above genstru's 11
        {"", 1, "", true},            // the blank species
        {"", 1, "", false},
    };
    for (const Case& c : cases) {
        db::Transaction tx(f.db());
        const SpeciesPlace sp = placeSpecies(f.db(), 3, c.name, {{"group", "TREE"}});
        tx.commit();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sp.code, c.code);
        EXPECT_EQ(sp.name, c.spelling);
        EXPECT_EQ(sp.added, c.added);
        EXPECT_EQ(speciesRows(c.code), 1);
    }
    EXPECT_EQ(f.db().scalar("SELECT \"group\" FROM specdata WHERE genuscd = 3 AND speciescd = 12").toString(),
              "TREE");
    // A division's notes row carries its divcd, as 7 does; the new species must not look like one.
    EXPECT_EQ(f.db().scalar("SELECT divcd FROM specdata WHERE genuscd = 3 AND speciescd = 12").toInt(), 0);
}

TEST_F(Placing, FamiliesAreFoundByNameOrAddedUnderANewNumber)
{
    f.add("families", {{"family", "Rosaceae"}, {"famno", 4}, {"ucode", "C"}});
    f.db().markDeleted("families", f.add("families", {{"family", "Gone"}, {"famno", 8}, {"ucode", "I"}}));
    bool added = false;
    db::Transaction tx(f.db());
    EXPECT_EQ(placeFamily(f.db(), "ROSACEAE", &added), "C  4");
    EXPECT_FALSE(added);
    // The deleted family still holds number 8, so the next is 9 and not 5. The number is padded to
    // three places after the letter.
    EXPECT_EQ(placeFamily(f.db(), "Sapindaceae", &added), "I  9");
    EXPECT_TRUE(added);
    EXPECT_EQ(placeFamily(f.db(), ""), "");
    tx.commit();
    EXPECT_EQ(f.db().scalar("SELECT family FROM families WHERE famno = 9").toString(), "Sapindaceae");
}

TEST_F(Placing, NewGeneraGoAboveEveryCodePlantsAndGeneraUsed)
{
    f.add("gendata", {{"genuscd", 6}, {"genus", "Acer"}});
    f.db().markDeleted("plants", f.add("plants", {{"plantno", 2}, {"genuscd", 14}, {"genus", "Pyrus"}}));
    // The codes in use are 3, 6 and the deleted plant's 14, so the new one is 14 + 1.
    EXPECT_EQ(newGenusCode(f.db()), 15);
    const auto acer = genusOfPlants(f.db(), "ACER");
    ASSERT_TRUE(acer);
    EXPECT_EQ(acer->code, 3);
    EXPECT_EQ(acer->name, "Acer");
    EXPECT_FALSE(genusOfPlants(f.db(), "Pyrus")); // only live plants count
}

} // namespace
} // namespace mb::plantdata
