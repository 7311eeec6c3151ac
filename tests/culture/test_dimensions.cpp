/*
 * Checks the height, spread and flower sizes kept for plants and species: writing them, showing
 * them beside the species' values, refusing bad entries and undoing changes. Writers and
 * undoDimensions() share one DimensionLog, whose changeno() rises by one for a change that wrote
 * something and falls by one for an undo. The helpers read sizes back as one string of three
 * parts, height, spread and flower, so a single comparison also shows that the other two
 * dimensions were left alone.
 */
#include "CultureFixture.h"

#include "culture/CultureSet.h"
#include "culture/DimensionChanges.h"
#include "culture/SizeLines.h"

#include <gtest/gtest.h>

namespace mb::culture {
namespace {

using test::CultureFixture;

class DimensionsTest : public ::testing::Test {
protected:
    CultureFixture fx;
    DimensionLog log;

    const db::Database& db() { return fx.db(); }

    void SetUp() override
    {
        fx.s().setPlant("genuscd", CultureFixture::kGenus);
        fx.s().setPlant("genus", "Acer");
    }

    // "height spread flower" of a plant or species row: "300-450DC 0 'tall'".
    std::string sizes(const char* table, const char* where, QVariantList params)
    {
        // The three strings go into one arg() call, so a percent sign inside one of them is not
        // taken for a placeholder.
        db::Statement st = db().prepare(QStringLiteral("SELECT %1 FROM %2 WHERE deleted = 0 AND %3")
                                            .arg(sizeColumns(), QLatin1String(table), QLatin1String(where)));
        st.bindAll(params);
        if (!st.next())
            return "none";
        QStringList out;
        for (const SizeValue& v : sizesAt(st, 0)) {
            if (!v.text.isEmpty())
                out << "'" + v.text + "'";
            else if (v.uom.isEmpty())
                out << QString::number(v.size1);
            else
                out << QStringLiteral("%1-%2%3").arg(v.size1).arg(v.size2).arg(v.uom);
        }
        return out.join(' ').toStdString();
    }
    std::string plant(qint64 p) { return sizes("plants", "plantno = ?", {p}); }
    std::string species(qint64 s) { return sizes("specdata", "genuscd = 10 AND speciescd = ?", {s}); }

    // Same name as the reader above; the extra arguments make this the one that writes.
    bool species(qint64 s, Dimension d, const SizeValue& v)
    {
        return setSpeciesDimension(db(), log, CultureFixture::kGenus, s, d, v);
    }
    bool plants(const QVector<qint64>& p, Dimension d, const SizeValue& v)
    {
        return setPlantsDimension(db(), log, p, d, v);
    }
};

// Sizes are stored in millimetres whatever the unit code: 300 to 450 is shown as 30-45cm further
// down.
const SizeValue k30to45{300, 450, "DC", {}};
const SizeValue k1m{1000, 1000, "DM", {}};
// Removal has no function of its own here; a dimension is cleared by writing this empty value.
const SizeValue kNothing{};

TEST_F(DimensionsTest, SpeciesButtonsWriteEveryPlantOfTheSpeciesAndItsRow)
{
    ASSERT_TRUE(species(2, Dimension::Height, k30to45));
    EXPECT_EQ(plant(101), "300-450DC 0 0");
    EXPECT_EQ(plant(102), "300-450DC 0 0");
    // Plant 103 belongs to species 3 and must stay untouched.
    EXPECT_EQ(plant(103), "0 0 0");
    EXPECT_EQ(species(2), "300-450DC 0 0");
    EXPECT_EQ(log.changeno(), 1);
    EXPECT_EQ(log.species().size(), 1);

    // A species without its row: only its plants.
    db().exec("UPDATE specdata SET deleted = 1 WHERE speciescd = 3");
    ASSERT_TRUE(species(3, Dimension::Spread, textValue("wide")));
    EXPECT_EQ(plant(103), "0 'wide' 0");
    // Still one entry: the change was logged for the plants, but there was no live species row to
    // record.
    EXPECT_EQ(log.species().size(), 1);

    // Plants buttons leave the species rows; removal clears one dimension only.
    ASSERT_TRUE(plants({101}, Dimension::Flower, {25, 30, "Dm", {}}));
    // Plant 999 does not exist. It is passed over, and the change counts because 101 was written.
    ASSERT_TRUE(plants({101, 999}, Dimension::Height, kNothing));
    EXPECT_EQ(plant(101), "0 0 25-30Dm");
    EXPECT_EQ(species(2), "300-450DC 0 0");
    // Four successful changes so far: two by species and two by plants.
    EXPECT_EQ(log.changeno(), 4);

    // No plant written: no number.
    EXPECT_FALSE(plants({999}, Dimension::Height, k1m));
    EXPECT_FALSE(species(8, Dimension::Height, k1m));
    EXPECT_EQ(log.changeno(), 4);
}

TEST_F(DimensionsTest, TheSizeLinesShowTheLevelBesideTheSpecies)
{
    db().exec("UPDATE specdata SET height1 = 300, height2 = 450, heightuom = 'DC', spreadtxt = 'Wide' "
              "WHERE speciescd = 2");
    // Same numbers and unit as the species, and a spread text that differs only in its capital,
    // which still counts as equal.
    db().exec("UPDATE plants SET height1 = 300, height2 = 450, heightuom = 'DC', spreadtxt = 'wide' "
              "WHERE plantno = 101");
    // Same numbers but another unit, so the height counts as the plant's own. The spread is empty
    // here while the species has one.
    db().exec("UPDATE plants SET height1 = 300, height2 = 450, heightuom = 'DI', flowertxt = 'small' "
              "WHERE plantno = 102");
    CultureSet set(fx.s(), "ZK641S01", CultureFixture::kGenus, 0);
    // Deleted after the set was built, so the set still lists the plant and sizeLines() has to
    // notice.
    db().exec("UPDATE plants SET deleted = 1 WHERE plantno = 104");
    const QVector<SizeLine> lines = sizeLines(db(), CultureFixture::kGenus, set.plants(), false, "M");
    ASSERT_EQ(lines.size(), 3); // the deleted plant has no line
    EXPECT_EQ(lines[0].plant.plantno, 101);
    EXPECT_EQ(lines[0].shown[0], "30-45cm");
    EXPECT_EQ(lines[0].shown[1], "wide");
    // The length 3 is needed because the last level is a zero character, where a plain literal
    // would end. The levels read: height and spread as the species, no flower size.
    EXPECT_EQ(std::string(lines[0].levels.begin(), lines[0].levels.end()), std::string("SS\0", 3));
    EXPECT_EQ(lines[1].shown[0], "30-45cm"); // inches shown in the user's units
    EXPECT_EQ(std::string(lines[1].levels.begin(), lines[1].levels.end()), std::string("P\0P", 3));
    EXPECT_EQ(lines[1].texts[2], "small");
    EXPECT_EQ(sizeLineStatus(kPlant, Dimension::Height), "PLANT Height definitions apply");
    EXPECT_EQ(sizeLineStatus(kDivision, Dimension::Flower), "DIVISION Flowersize definitions apply");
    EXPECT_EQ(sizeLineStatus(0, Dimension::Spread), "");
    // The plant's value differs from the species' value, so the result is the plant level; on the
    // next line both are equal and the letter passed in comes back.
    EXPECT_EQ(sizeLevel({0, 0, {}, "x"}, {0, 0, {}, {}}, kSpecies), kPlant);
    EXPECT_EQ(sizeLevel({5, 5, "DC", {}}, {5, 5, "DC", {}}, kDivision), kDivision);
    EXPECT_TRUE(sizeLines(db(), CultureFixture::kGenus, {}, false, "M").first().placeholder);
}

// The first size is checked before the second, and a text entry is judged by its text alone.
// Limits depend on the dimension: 999900 (999.9 m) passes as a height, while 100000 (100 m) is too
// much for a spread.
TEST_F(DimensionsTest, RefusalsComeInTheirOrder)
{
    using plantdata::StoredSize;
    EXPECT_EQ(checkSizeEntry(Dimension::Height, false, {0, 10, "DC"}, {}), SizeCheck::NoFirstSize);
    // Two blanks count as no text.
    EXPECT_EQ(checkSizeEntry(Dimension::Height, true, {}, "  "), SizeCheck::EmptyText);
    EXPECT_EQ(checkSizeEntry(Dimension::Height, true, {}, "tall"), SizeCheck::Ok);
    // 1016 mm is 40 inches, beyond what a flower may have.
    EXPECT_EQ(checkSizeEntry(Dimension::Flower, false, {1016, 1016, "DI"}, {}), SizeCheck::FirstTooLarge);
    EXPECT_EQ(checkSizeEntry(Dimension::Spread, false, {100000, 100000, "DM"}, {}), SizeCheck::FirstTooLarge);
    // The first size is in range, so the second one is named.
    EXPECT_EQ(checkSizeEntry(Dimension::Spread, false, {5000, 100000, "DM"}, {}), SizeCheck::SecondTooLarge);
    EXPECT_EQ(checkSizeEntry(Dimension::Height, false, {999900, 999900, "DM"}, {}), SizeCheck::Ok);
    EXPECT_EQ(sizeCheckMessage(SizeCheck::FirstTooLarge),
              "Size in the first field is out of range\n\nTry another setting");
}

TEST_F(DimensionsTest, UndoPutsBackOnlyWhatEachChangeWrote)
{
    // One step with the sizes of plant 101 and species row 2 expected after it. Elsewhere runs SQL
    // that the log does not see, as an edit on another screen would.
    struct Step {
        enum Kind { Species, Plants, Undo, Elsewhere } kind;
        qint64 code = 0; // species code, or the one plant
        Dimension d = Dimension::Height;
        SizeValue v = {};
        const char* sql = "";
        const char* p101 = "";
        const char* s2 = "";
        int count = 0;
        int notices = 0;
    };
    struct Sequence {
        const char* what;
        QVector<Step> steps;
    };
    // An undo restores the one dimension its change wrote. After a height change, a spread of
    // 7-7Dm set elsewhere survives the undo: "300-450DC 7-7Dm 0" becomes "0 7-7Dm 0". Deleted
    // plants are skipped without a notice while the species row is still put back, but a missing
    // species row gives one notice. An undo on an empty log changes nothing.
    const Sequence sequences[] = {
        {"three changes, three undos",
         {{Step::Species, 2, Dimension::Height, k30to45, "", "300-450DC 0 0", "300-450DC 0 0", 1},
          {Step::Plants, 101, Dimension::Height, k1m, "", "1000-1000DM 0 0", "300-450DC 0 0", 2},
          {Step::Species, 2, Dimension::Spread, k1m, "", "1000-1000DM 1000-1000DM 0",
           "300-450DC 1000-1000DM 0", 3},
          {Step::Undo, 0, {}, {}, "", "1000-1000DM 0 0", "300-450DC 0 0", 2},
          {Step::Undo, 0, {}, {}, "", "300-450DC 0 0", "300-450DC 0 0", 1},
          {Step::Undo, 0, {}, {}, "", "0 0 0", "0 0 0", 0},
          {Step::Undo, 0, {}, {}, "", "0 0 0", "0 0 0", 0}}},
        {"species A, species B, undo, undo",
         {{Step::Species, 2, Dimension::Height, k30to45, "", "300-450DC 0 0", "300-450DC 0 0", 1},
          {Step::Species, 3, Dimension::Height, k1m, "", "300-450DC 0 0", "300-450DC 0 0", 2},
          {Step::Undo, 0, {}, {}, "", "300-450DC 0 0", "300-450DC 0 0", 1},
          {Step::Undo, 0, {}, {}, "", "0 0 0", "0 0 0", 0}}},
        {"a height change, the profile's spread, undo",
         {{Step::Species, 2, Dimension::Height, k30to45, "", "300-450DC 0 0", "300-450DC 0 0", 1},
          {Step::Elsewhere,
           0,
           {},
           {},
           "UPDATE plants SET spread1 = 7, spread2 = 7, spreaduom = 'Dm' WHERE plantno = 101",
           "300-450DC 7-7Dm 0",
           "300-450DC 0 0",
           1},
          {Step::Undo, 0, {}, {}, "", "0 7-7Dm 0", "0 0 0", 0}}},
        {"a change whose plants are gone puts back its species row and leaves",
         {{Step::Species, 2, Dimension::Height, k30to45, "", "300-450DC 0 0", "300-450DC 0 0", 1},
          {Step::Species, 2, Dimension::Height, k1m, "", "1000-1000DM 0 0", "1000-1000DM 0 0", 2},
          {Step::Elsewhere,
           0,
           {},
           {},
           "UPDATE plants SET deleted = 1 WHERE speciescd = 2",
           "none",
           "1000-1000DM 0 0",
           2},
          {Step::Undo, 0, {}, {}, "", "none", "300-450DC 0 0", 1},
          {Step::Undo, 0, {}, {}, "", "none", "0 0 0", 0}}},
        {"the species row gone is told",
         {{Step::Species, 2, Dimension::Flower, k30to45, "", "0 0 300-450DC", "0 0 300-450DC", 1},
          {Step::Elsewhere,
           0,
           {},
           {},
           "UPDATE specdata SET deleted = 1 WHERE speciescd = 2",
           "0 0 300-450DC",
           "none",
           1},
          {Step::Undo, 0, {}, {}, "", "0 0 0", "none", 0, 1}}},
        {"a new change takes the freed number",
         {{Step::Plants, 101, Dimension::Height, k30to45, "", "300-450DC 0 0", "0 0 0", 1},
          {Step::Undo, 0, {}, {}, "", "0 0 0", "0 0 0", 0},
          {Step::Plants, 101, Dimension::Spread, textValue("broad"), "", "0 'broad' 0", "0 0 0", 1},
          {Step::Undo, 0, {}, {}, "", "0 0 0", "0 0 0", 0}}},
    };
    for (const Sequence& seq : sequences) {
        SCOPED_TRACE(seq.what);
        // Brings back rows that a sequence deleted and clears the sizes. Of the texts only the
        // spread is reset, since no sequence writes another one; a new sequence with a height or
        // flower text would need that column added here.
        db().exec(
            "UPDATE plants SET deleted = 0, height1 = 0, height2 = 0, heightuom = '', spread1 = 0, "
            "spread2 = 0, spreaduom = '', spreadtxt = '', flowersiz1 = 0, flowersiz2 = 0, flsizeuom = ''");
        db().exec("UPDATE specdata SET deleted = 0, height1 = 0, height2 = 0, heightuom = '', spread1 = 0, "
                  "spread2 = 0, spreaduom = '', flowersiz1 = 0, flowersiz2 = 0, flsizeuom = ''");
        // Starts the numbering again, as the expected counts of a sequence begin at 1.
        log.clear();
        int i = 0;
        for (const Step& st : seq.steps) {
            SCOPED_TRACE(++i);
            int notices = 0;
            if (st.kind == Step::Species)
                species(st.code, st.d, st.v);
            else if (st.kind == Step::Plants)
                plants({st.code}, st.d, st.v);
            else if (st.kind == Step::Undo)
                notices = int(undoDimensions(db(), log, CultureFixture::kGenus).notices.size());
            else
                db().exec(st.sql);
            // Both are read after every step, so a change that reached only the plants or only the
            // species row shows at once.
            EXPECT_EQ(plant(101), st.p101);
            EXPECT_EQ(species(2), st.s2);
            EXPECT_EQ(log.changeno(), st.count);
            EXPECT_EQ(notices, st.notices);
        }
    }
}

TEST_F(DimensionsTest, AFailureAtAnyStepWritesNothingAndLogsNothing)
{
    const int writes = test::failAtEachStep(
        fx, {"plants", "specdata"}, [&] { species(2, Dimension::Height, k30to45); },
        [&] { EXPECT_EQ(log.changeno(), 0); });
    // Plants 101 and 102 plus the species row.
    EXPECT_EQ(writes, 3);
    // Relies on the change above having gone through in the end. A failed undo must leave it in
    // the log, so the count stays at 1 until an undo succeeds.
    test::failAtEachStep(
        fx, {"plants", "specdata"}, [&] { undoDimensions(db(), log, CultureFixture::kGenus); },
        [&] { EXPECT_EQ(log.changeno(), 1); });
    EXPECT_EQ(plant(101), "0 0 0");
    EXPECT_EQ(species(2), "0 0 0");
}

} // namespace
} // namespace mb::culture
