/*
 * Checks which level's rows apply to a plant, for grades and for care months, with the narrowest
 * level winning: plant, then species, then genus. The helpers read a plant's codes from the
 * database, resolve them and shrink the result to a short string such as "S:n" or "G 3 9", with
 * "-" for no level. Grades resolve class by class, whereas care months come as one block from a
 * single level. Further tests cover removed and duplicate rows, divisions that use species rows,
 * and the lookup of a care row by its key.
 */
#include "CultureFixture.h"

#include "culture/CareLines.h"
#include "culture/CultureLevels.h"
#include "culture/GradeLines.h"
#include "culture/WorkList.h"

#include <gtest/gtest.h>

namespace mb::culture {
namespace {

using test::CultureFixture;

class CultureLevelsTest : public ::testing::Test {
protected:
    CultureFixture fx;
    const db::Database& db() { return fx.db(); }

    // Reads the species and division codes afresh on each call, so a plant added within a test can
    // be resolved too.
    PlantCodes plant(qint64 plantno)
    {
        const qint64 sp =
            db().scalar("SELECT speciescd FROM plants WHERE plantno = ?", {plantno}).toLongLong();
        const qint64 dv = db().scalar("SELECT divcd FROM plants WHERE plantno = ?", {plantno}).toLongLong();
        return {plantno, sp, dv};
    }
    // Gives level and grade, as in "P:a". Level is a character, and 0 means that no row applied.
    std::string grade(qint64 plantno, const char* cls)
    {
        const ResolvedGrade g = resolveGrade(db(), CultureFixture::kGenus, plant(plantno), "S", cls);
        return g.level ? std::string(1, g.level) + ":" + g.prefcd.toStdString() : "-";
    }
    // Gives the level letter followed by its months, as in "S 4 5".
    std::string care(qint64 plantno, const char* activity = "F")
    {
        const ResolvedCare c = resolveCare(db(), CultureFixture::kGenus, plant(plantno), activity);
        std::string out = c.level ? std::string(1, c.level) : "-";
        for (int m : c.months)
            out += " " + std::to_string(m);
        return out;
    }
};

TEST_F(CultureLevelsTest, EachClassResolvesByItselfFromTheNarrowestLevel)
{
    struct Case {
        QStringList rows;
        qint64 plantno;
        const char* classA;
        const char* classB;
    };
    // A row reads level, class, grade, so S2:B=w is grade w of class B for species 2. With
    // P101:A=n, S2:B=w and G:B=d, plant 101 takes A from its own row and B from the species, 102
    // shares only the species row, and 104 falls through to the genus.
    const Case cases[] = {
        {{}, 101, "-", "-"},
        {{"G:A=a"}, 101, "G:a", "-"},
        {{"G:A=a", "S2:A=n"}, 101, "S:n", "-"},
        {{"G:A=a", "S2:A=n"}, 103, "G:a", "-"},
        {{"G:A=a", "S2:A=n", "P101:A=a"}, 101, "P:a", "-"},
        // Own row for one class, species for another, genus for a third.
        {{"P101:A=n", "S2:B=w", "G:B=d"}, 101, "P:n", "S:w"},
        {{"P101:A=n", "S2:B=w", "G:B=d"}, 102, "-", "S:w"},
        {{"P101:A=n", "S2:B=w", "G:B=d"}, 104, "-", "G:d"},
        // A grade without a prefs row still counts.
        {{"G:A=z"}, 104, "G:z", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.join(' ').toStdString());
        // Rows left from the previous case could sit at a narrower level and win, so the table is
        // emptied first.
        db().exec("DELETE FROM plprefs");
        for (const QString& r : c.rows)
            fx.gradeRow("S", r);
        EXPECT_EQ(grade(c.plantno, "A"), c.classA);
        EXPECT_EQ(grade(c.plantno, "B"), c.classB);
        // The genus-wide read agrees with the one-plant read.
        const GradeLevels all = GradeLevels::load(db(), CultureFixture::kGenus, "S");
        const ResolvedGrade g = all.resolve(plant(c.plantno), "A");
        EXPECT_EQ(g.level ? std::string(1, g.level) + ":" + g.prefcd.toStdString() : "-", c.classA);
    }
}

TEST_F(CultureLevelsTest, TheFirstRowOfAKeyWinsAndRemovedRowsDoNotCount)
{
    fx.gradeRow("S", "G:A=a");
    // A second live row with the same key, written later; grade a from the first one must still be
    // returned.
    fx.gradeRow("S", "G:A=n");
    EXPECT_EQ(grade(101, "A"), "G:a");
    // gradeRow hands back the record number. If the deleted row counted, the result would be
    // "P:n".
    db().markDeleted("plprefs", fx.gradeRow("S", "P101:A=n"));
    EXPECT_EQ(grade(101, "A"), "G:a");
    // With the last argument false the genus rows are not used, and plant 101 has no other live
    // row, so the level is 0.
    EXPECT_EQ(resolveGrade(db(), CultureFixture::kGenus, plant(101), "S", "A", false).level, 0);
}

TEST_F(CultureLevelsTest, CareMonthsComeWholeFromOneLevel)
{
    struct Case {
        QStringList rows;
        qint64 plantno;
        const char* months;
    };
    // Months of different levels are not merged: with G:F3, S2:F4 and S2:F5, plant 101 gets 4 and
    // 5 but not 3.
    const Case cases[] = {
        {{}, 101, "-"},
        {{"G:F3", "G:F9"}, 101, "G 3 9"},
        {{"G:F3", "S2:F4", "S2:F5"}, 101, "S 4 5"},
        {{"G:F3", "S2:F4", "S2:F5"}, 103, "G 3"},
        // One own month hides the species' other months.
        {{"S2:F4", "S2:F5", "P101:F11"}, 101, "P 11"},
        {{"S2:F4", "S2:F5", "P101:F11"}, 102, "S 4 5"},
        // Another activity's months do not count.
        {{"G:P3"}, 101, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.join(' ').toStdString());
        db().exec("DELETE FROM careplan");
        for (const QString& r : c.rows)
            fx.careRow(r);
        EXPECT_EQ(care(c.plantno), c.months);
    }
    // Removed months are gone.
    db().exec("DELETE FROM careplan");
    // A removed plant row must not hide the genus month behind it.
    fx.careRow("P101:F1", true);
    fx.careRow("G:F2");
    EXPECT_EQ(care(101), "G 2");
}

TEST_F(CultureLevelsTest, APlantInADivisionWithoutASpeciesUsesTheDivisionsRows)
{
    // Plant 105 has no species name and carries 7 as both species and division code. The
    // division's culture is stored in species rows under that same code, which is why S7 rows
    // reach the plant.
    fx.division(CultureFixture::kGenus, 7, 0, "Japanese maples", "Jap", 1);
    fx.species(CultureFixture::kGenus, 7, "Jap");
    fx.plant(105, CultureFixture::kGenus, 7, "Acer", "", "Beni", {{"divcd", 7}});
    fx.careRow("S7:F6");
    fx.gradeRow("S", "S7:A=a");
    EXPECT_EQ(care(105), "S 6");
    EXPECT_EQ(grade(105, "A"), "S:a");
    // Resolving still answers S. The letter turns into D only when the genus has divisions and the
    // plant's species code is its division code; 101 keeps S.
    EXPECT_EQ(speciesLetter(true, plant(105)), kDivision);
    EXPECT_EQ(speciesLetter(false, plant(105)), kSpecies);
    EXPECT_EQ(speciesLetter(true, plant(101)), kSpecies);

    const DivisionTree tree = DivisionTree::load(db(), CultureFixture::kGenus);
    // Built after the division and plant were added, as both the tree and the list are read from
    // the database.
    const WorkList work =
        WorkList::build(db(), CultureFixture::kGenus, {}, tree, plantdata::SubspeciesTypes::load(db()));
    const QVector<CareLine> lines = careLines(db(), CultureFixture::kGenus, "F",
                                              work.visible(DisplayOrder::ByName), true, "N", fx.s().mths);
    const auto it =
        std::find_if(lines.begin(), lines.end(), [](const CareLine& l) { return l.plant.plantno == 105; });
    // An assert, not an expect, because the iterator is dereferenced next.
    ASSERT_NE(it, lines.end());
    EXPECT_EQ(it->level, kDivision);
    EXPECT_TRUE(it->text.startsWith("(D) June ")) << it->text.toStdString();
}

TEST_F(CultureLevelsTest, LevelMessages)
{
    EXPECT_EQ(levelMessage(kPlant), "PLANT Culture definitions apply");
    EXPECT_EQ(levelMessage(kSpecies), "SPECIES Culture definitions apply");
    EXPECT_EQ(levelMessage(kDivision), "DIVISION Culture definitions apply");
    EXPECT_EQ(levelMessage(kGenus), "GENUS Culture definitions apply");
    // Level 0 is what resolving gives when no row applies, so it has no message.
    EXPECT_EQ(levelMessage(0), "");
}

TEST_F(CultureLevelsTest, CareRowsAreFoundByTheirKeysLiveOrRemoved)
{
    const qint64 removed = fx.careRow("G:F3", true);
    const CareKey genus{kGenus, CultureFixture::kGenus, 0, 0, "F", 3};
    // With false only live rows are searched, and 0 means none was found.
    EXPECT_EQ(findCareRow(db(), genus, false), 0);
    EXPECT_EQ(findCareRow(db(), genus, true), removed);
    const qint64 live = fx.careRow("G:F3");
    EXPECT_EQ(findCareRow(db(), genus, true), live); // a live twin goes first
    // A plant key leaves the level out.
    const qint64 odd = fx.careRow("S2:F5");
    // Makes a row with level S that also names a plant, to show which columns each kind of key
    // compares.
    db().exec("UPDATE careplan SET plantno = 101 WHERE recno = ?", {odd});
    // Genus and species are 0 in this key, yet the row is found: plant, activity and month decide.
    // The species key below finds the same row although its plant number is set.
    EXPECT_EQ(findCareRow(db(), {kPlant, 0, 0, 101, "F", 5}, false), odd);
    EXPECT_EQ(findCareRow(db(), {kSpecies, CultureFixture::kGenus, 2, 0, "F", 5}, false), odd);
}

} // namespace
} // namespace mb::culture
