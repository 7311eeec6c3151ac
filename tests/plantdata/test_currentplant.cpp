/*
 * Checks how the session's plant in hand is loaded from the database and kept in step with later
 * writes. Both tests start from TwoPlants, call makePlantCurrent to fill the session's plant
 * fields, and read them back through the session. The second then passes written values to
 * keepPlantInHandTrue, which must change those fields only when the plant numbers match.
 */
#include "plantdata/CurrentPlant.h"

#include "Fixture.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::plantdata;
using mb::test::OpenedFolders;

namespace {

// Two plants, the first with a deleted record before its live one.
struct TwoPlants : OpenedFolders {
    // Record number of plant 1's live row, which makePlantCurrent is expected to return; the plant
    // number alone cannot tell it from the deleted row.
    qint64 live = 0;

    TwoPlants()
    {
        // The deleted row goes in first, so a search that ignored the deletion mark could meet Old
        // before Acer.
        db().markDeleted(QStringLiteral("plants"), add("plants", {{"plantno", 1}, {"genus", "Old"}}));
        live = add("plants", {{"plantno", 1}, {"genus", "Acer"}, {"comname", "Maple"}, {"colour", "Red"}});
        add("plants", {{"plantno", 2}, {"genus", "Rosa"}, {"comname", "Rose"}, {"colour", "White"}});
    }
};

TEST(CurrentPlant, MakingAPlantCurrentLoadsItsLiveRecordAndAGonePlantChangesNothing)
{
    TwoPlants f;
    EXPECT_EQ(makePlantCurrent(f.s, 1), f.live);
    EXPECT_EQ(f.s.plant("plantno").toLongLong(), 1);
    EXPECT_EQ(f.s.plant("genus").toString(), "Acer");
    // Field names are matched whatever their case, and the record's own recno and deleted columns
    // are not carried into the session.
    EXPECT_EQ(f.s.plant("COMNAME").toString(), "Maple");
    EXPECT_FALSE(f.s.plant("recno").isValid());
    EXPECT_FALSE(f.s.plant("deleted").isValid());

    EXPECT_EQ(makePlantCurrent(f.s, 9), 0);
    EXPECT_EQ(f.s.plant("plantno").toLongLong(), 1) << "no such plant: the plant in hand stays";
    EXPECT_EQ(f.s.plant("genus").toString(), "Acer");
}

TEST(CurrentPlant, ARecordJustWrittenReachesThePlantInHandOnlyWhenItIsThatPlant)
{
    const struct {
        const char* what;
        qint64 inHand; // 0: no plant in hand
        qint64 written;
        QVariantMap values;
        bool copied;         // else the plant in hand is left exactly as it was
        const char* comname; // the plant in hand's after
        const char* colour;
    } cases[] = {
        {"the plant in hand written",
         1,
         1,
         {{"comname", "Japanese maple"}, {"COLOUR", "Crimson"}},
         true,
         "Japanese maple",
         "Crimson"},
        {"another plant written",
         1,
         2,
         {{"comname", "Japanese maple"}, {"colour", "Crimson"}},
         false,
         "Maple",
         "Red"},
        {"no plant in hand", 0, 1, {{"comname", "Japanese maple"}}, false, "", ""},
        {"a plant number among the values is passed over",
         1,
         1,
         {{"PlantNo", 2}, {"comname", "Japanese maple"}},
         true,
         "Japanese maple",
         "Red"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TwoPlants f;
        // With 0 nothing is loaded, so the session's plant fields stay empty and the write must
        // leave them so.
        if (c.inHand != 0) {
            ASSERT_TRUE(makePlantCurrent(f.s, c.inHand));
        }
        // The copy keeps its own contents when the session's map changes later, so it can serve as
        // the state to compare with.
        const QVariantMap before = f.s.flow().plantFields;
        keepPlantInHandTrue(f.s, c.written, c.values);
        EXPECT_EQ(f.s.plant("plantno"), before.value("plantno")) << "the plant in hand stays the one it was";
        EXPECT_EQ(f.s.plant("comname").toString(), c.comname);
        EXPECT_EQ(f.s.plant("colour").toString(), c.colour);
        if (c.copied) {
            EXPECT_EQ(f.s.plant("genus"), before.value("genus")) << "a field not written stays";
        } else {
            EXPECT_EQ(f.s.flow().plantFields, before);
        }
    }
}

} // namespace
