/*
 * Checks how plants, genera, species and families are found by name, how the next free key is
 * worked out, and how a hybrid mark is split from a typed genus. Plants are matched in narrowing
 * steps: namesakes by name, sameNameAndCollector by collector as well, and samePlant picks from
 * that second list by colour. The name lookups ignore case and skip deleted rows where the tests
 * try them, whereas the family numbering counts deleted rows. The database tests share one
 * fixture, which adds plants and turns results into comma-separated plant numbers.
 */
#include "plantdata/PlantIdentity.h"

#include "Fixture.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

namespace mb::plantdata {
namespace {

// The test framework builds a new object for each test, so each one starts with its own database;
// the test on empty tables relies on that.
class Identity : public ::testing::Test {
protected:
    // The species is filled in only along with a genus, so a blank genus makes a plant known by
    // its common name alone. The genus and species codes are the same for every plant, so a match
    // can come only from the texts.
    qint64 plant(qint64 no, const QString& genus, const QString& cultivar, const QString& collector,
                 const QString& colour, const QString& comname = {})
    {
        return f.add("plants", {{"plantno", no},
                                {"genuscd", 1},
                                {"speciescd", 2},
                                {"genus", genus},
                                {"species", genus.isEmpty() ? "" : "gallica"},
                                {"cultivar", cultivar},
                                {"collector", collector},
                                {"colour", colour},
                                {"comname", comname}});
    }
    // Numbers are joined in list order, so a comparison checks the order as well as the members.
    static QString plantnos(const QVector<Namesake>& list)
    {
        QStringList out;
        for (const Namesake& n : list)
            out << QString::number(n.plantno);
        return out.join(',');
    }

    test::OpenedFolders f;
};

// For the first case the name leaves plants 1, 2 and 3, the collector leaves 1 and 2 because the
// blanks around " meilland " are ignored, and the colour leaves 1. Plant 4 has a longer cultivar
// and never matches. Plant 7 is deleted, so Pink counts as a new colour.
TEST_F(Identity, NamesakesAndTheSamePlant)
{
    plant(1, "Rosa", "Peace", "Meilland", "Yellow");
    plant(2, "ROSA", "peace", " meilland ", "Red");
    plant(3, "Rosa", "Peace", "Tantau", "yellow");
    plant(4, "Rosa", "Peace Two", "Meilland", "Yellow");
    plant(5, "", "", "", "Blue", "Bluebell");
    plant(6, "", "", "", "White", "BLUEBELL");
    f.db().markDeleted("plants", plant(7, "Rosa", "Peace", "Meilland", "Pink"));

    // Among the seven texts of an identity the fourth is the cultivar, the fifth the common name,
    // the sixth the collector and the seventh the colour. A blank collector is compared like any
    // other value and is no wildcard, so it finds none of the Rosa plants. For a plant without a
    // genus the collector is ignored: "anyone" still gives 5 and 6.
    const struct {
        const char* what;
        PlantIdentity id;
        const char* named;     // namesakes
        const char* collected; // of the same collector too
        qint64 same;           // the same plant; 0 none
    } cases[] = {
        {"case and blanks ignored",
         {"rosa", "GALLICA", "", "PEACE", "", "MEILLAND", " yellow "},
         "1,2,3",
         "1,2",
         1},
        {"another colour of the collector",
         {"Rosa", "gallica", "", "Peace", "", "Meilland", "red"},
         "1,2,3",
         "1,2",
         2},
        {"a new colour", {"Rosa", "gallica", "", "Peace", "", "Meilland", "Pink"}, "1,2,3", "1,2", 0},
        {"another collector", {"Rosa", "gallica", "", "Peace", "", "Tantau", "Yellow"}, "1,2,3", "3", 3},
        {"no collector is a collector", {"Rosa", "gallica", "", "Peace", "", "", "Yellow"}, "1,2,3", "", 0},
        {"common name: name and colour", {"", "", "", "", "bluebell", "anyone", "white"}, "5,6", "5,6", 6},
        {"a name matches whole", {"Rosa", "gallica", "", "Peac", "", "Meilland", "Yellow"}, "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(plantnos(namesakes(f.db(), {}, c.id)), c.named);
        const QVector<Namesake> mine = sameNameAndCollector(f.db(), {}, c.id);
        EXPECT_EQ(plantnos(mine), c.collected);
        const Namesake* same = samePlant(mine, c.id.colour);
        // samePlant returns null when no colour fits; that is written as 0, a number no plant in
        // this test has.
        EXPECT_EQ(same ? same->plantno : 0, c.same);
    }
}

// Species codes begin at 2 where the other keys begin at 1; code 1 is what addCommonNameGenus
// gives its blank species row.
TEST_F(Identity, KeysOfEmptyTablesStartAtOne)
{
    EXPECT_EQ(newPlantNo(f.db()), 1);
    EXPECT_EQ(newGenusCode(f.db()), 1);
    EXPECT_EQ(newSpeciesCode(f.db(), 1), 2);
    EXPECT_EQ(newFamilyNo(f.db()), 1);
}

TEST_F(Identity, NewKeysPassEveryCodeInUse)
{
    // A genus row above every plant's genus; a division row 7 among species up to 4.
    f.add("gendata", {{"genuscd", 40}, {"genus", "Malus"}});
    f.add("plants", {{"plantno", 12}, {"genuscd", 9}, {"speciescd", 4}, {"genus", "Acer"}});
    f.add("specdata", {{"genuscd", 9}, {"speciescd", 4}, {"species", "rubrum"}});
    f.add("specdata", {{"genuscd", 9}, {"speciescd", 7}, {"divcd", 7}, {"species", "Section A"}});
    f.add("specdata", {{"genuscd", 5}, {"speciescd", 30}, {"species", "other genus"}});
    // The genus code must pass both tables: gendata reaches 40 and plants only 9, so 41 is next.
    // For species of genus 9 the division row counts, so 7 leads to 8, while code 30 belongs to
    // genus 5 and has no effect.
    EXPECT_EQ(newGenusCode(f.db()), 41);
    EXPECT_EQ(newPlantNo(f.db()), 13);
    EXPECT_EQ(newSpeciesCode(f.db(), 9), 8);
    // The division row is no species of that name.
    EXPECT_FALSE(speciesByName(f.db(), {}, 9, "section a"));
    ASSERT_TRUE(speciesByName(f.db(), {}, 9, "RUBRUM"));
    EXPECT_EQ(speciesByName(f.db(), {}, 9, "RUBRUM")->speciescd, 4);
}

// A family code is the ucode letter followed by the number set right in three places, as in "U
// 4". Both parts must match, so "I  4" finds nothing. After 998 the last number is 999; once that
// is used, even by a deleted row, no number is returned.
TEST_F(Identity, FamiliesByNameAndTheLastNumber)
{
    f.add("families", {{"family", "Rosaceae"}, {"famno", 4}, {"ucode", "U"}});
    const auto found = familyByName(f.db(), {}, "ROSACEAE");
    ASSERT_TRUE(found);
    EXPECT_EQ(familyCode(found->ucode, found->famno), "U  4");
    EXPECT_EQ(familyNameOf(f.db(), {}, "U  4"), "Rosaceae");
    EXPECT_EQ(familyNameOf(f.db(), {}, "I  4"), "");
    EXPECT_EQ(familyNameOf(f.db(), {}, ""), "");

    f.add("families", {{"family", "Zz"}, {"famno", 998}, {"ucode", "I"}});
    EXPECT_EQ(newFamilyNo(f.db()), 999);
    f.db().markDeleted("families", f.add("families", {{"family", "Gone"}, {"famno", 999}, {"ucode", "I"}}));
    EXPECT_FALSE(newFamilyNo(f.db())); // a freed number is never handed out again
}

// Rows holding common-name plants share one fixed genus text, so a search by that text would hit
// an arbitrary one. They can be reached by code only, as code 3 shows.
TEST_F(Identity, CommonNameGenusRowsAreNeverFoundByName)
{
    f.add("gendata", {{"genuscd", 3}, {"genus", "Common Name Plants"}, {"comname", "Bluebell"}});
    f.add("gendata", {{"genuscd", 4}, {"genus", "Rosa"}, {"hybridg", "+"}});
    EXPECT_FALSE(genusByName(f.db(), {}, "common name plants"));
    EXPECT_FALSE(genusByName(f.db(), {}, ""));
    ASSERT_TRUE(genusByName(f.db(), {}, "ROSA"));
    EXPECT_EQ(genusByName(f.db(), {}, "ROSA")->hybridg, "+");
    EXPECT_EQ(genusByCode(f.db(), {}, 3)->comname, "Bluebell");

    // Both additions run in one transaction, so the second must already see the code taken by the
    // first: 4 is the highest stored, then come 5 and 6.
    db::Transaction tx(f.db());
    const qint64 a = addCommonNameGenus(f.db(), "Foxglove", "PER");
    const qint64 b = addCommonNameGenus(f.db(), "Foxglove", "PER");
    tx.commit();
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 6); // two common-name plants never share a genus row
    // Each new genus also gets a species row with code 1 and the plant type. The nothing between
    // two colons is the blank species; it must be stored as empty text, since a null would make
    // the whole joined value null and drop the row from the result.
    EXPECT_EQ(
        f.db()
            .scalar("SELECT group_concat(genuscd || ':' || speciescd || ':' || species || ':' || \"group\") "
                    "FROM specdata ORDER BY recno")
            .toString(),
        "5:1::PER,6:1::PER");
}

// An x counts as a mark only with a blank after it, so Xanthoceras keeps its first letter and a
// lone "x" is a name. A plus needs no blank. Small x, capital X and the multiplication sign all
// give the same mark.
TEST(GenusMarks, AreReadOffTheFront)
{
    const QString x(kIntergenericMark);
    const struct {
        // The texts are UTF-8 bytes, the multiplication sign being two of them, so they are
        // converted with fromUtf8 before use.
        const char* typed;
        QString mark;
        const char* name;
    } cases[] = {
        {"x Cupressocyparis", x, "Cupressocyparis"},
        {"X  leylandii", x, "leylandii"},
        {"\xC3\x97 Fatshedera", x, "Fatshedera"},
        {"+Laburnocytisus", "+", "Laburnocytisus"},
        {"+ Crataegomespilus", "+", "Crataegomespilus"},
        {"  Xanthoceras", "", "Xanthoceras"},
        {"x", "", "x"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const MarkedGenus g = readGenusMark(QString::fromUtf8(c.typed));
        EXPECT_EQ(g.mark, c.mark) << c.typed;
        EXPECT_EQ(g.name, QString::fromUtf8(c.name)) << c.typed;
    }
    // Blanks alone start a new word, and runs of them are kept. The n after the apostrophe
    // therefore stays small.
    EXPECT_EQ(properCase("blue MOON  rising"), "Blue Moon  Rising");
    EXPECT_EQ(properCase("o'neil"), "O'neil");
}

} // namespace
} // namespace mb::plantdata
