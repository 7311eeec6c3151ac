/*
 * Checks how the last view of the specimen window is kept in a settings record: restoreView reads
 * it at the start, saveView fills it at the close. Restoring has to come first, because it makes
 * the record that saving needs. The tests then count the records under the key to see which calls
 * add one.
 */
#include "specimenwindow/RememberedView.h"

#include "plantdata/Settings.h"
#include "specimens/SpecimenFixture.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::specimenwindow;
using mb::test::SpecimenFixture;

namespace {

struct Remembered : ::testing::Test, SpecimenFixture {
    // Counts live rows only, so a row added by restoreView shows as one more.
    int records() const { return count("settings", "settingcd = 'ZK629S0101' AND deleted = 0"); }
};

} // namespace

TEST_F(Remembered, FirstStartMakesOneRecordAndACloseFillsIt)
{
    RestoredView r = restoreView(s);
    EXPECT_TRUE(r.created);
    EXPECT_FALSE(r.view.has_value());
    EXPECT_EQ(records(), 1);
    r = restoreView(s);
    EXPECT_TRUE(r.created) << "a row of zeros is no view";
    EXPECT_EQ(records(), 2) << "each such start adds one with the key alone";

    // The numbers differ from one another, so two fields swapped between saving and restoring
    // would show.
    const RememberedView v{20, 4, View::SPxGRDN, 3, 2, true, true};
    EXPECT_TRUE(saveView(s, v));
    EXPECT_EQ(count("settings", "settingcd = 'ZK629S0101' AND settingn1 = 20"), 1) << "the first is written";
    r = restoreView(s);
    EXPECT_FALSE(r.created);
    ASSERT_TRUE(r.view.has_value());
    EXPECT_EQ(r.view->grno, 20);
    EXPECT_EQ(r.view->gnareacd, 4);
    EXPECT_EQ(r.view->view, View::SPxGRDN);
    EXPECT_EQ(r.view->eventRow, 3);
    EXPECT_EQ(r.view->showMode, 2);
    EXPECT_TRUE(r.view->thisYear);
    EXPECT_TRUE(r.view->common);
}

TEST_F(Remembered, AnyZeroMakesTheRecordUnusable)
{
    // Stands for the record written in the first pass. Each restoreView then adds a blank one:
    // after the first pass there are 2 records, 1 of them blank, after the second 3 and 2.
    int made = 1;
    for (const char* field : {"settingn1", "settingn2", "settingn3"}) {
        SCOPED_TRACE(field);
        plantdata::writeSetting(db(), kViewSettingKey,
                                {{"settingn1", 20}, {"settingn2", 4}, {"settingn3", 6}}, true);
        // Zeroes one field of the record just filled; the other two stay set, which keeps it out
        // of the count of blank rows.
        plantdata::writeSetting(db(), kViewSettingKey, {{field, 0}}, false);
        EXPECT_TRUE(restoreView(s).created);
        EXPECT_EQ(records(), ++made) << "a record with the key alone beside it";
        EXPECT_EQ(count("settings", "settingcd = 'ZK629S0101' AND settingn1 = 0 AND settingn2 = 0 AND "
                                    "settingn3 = 0 AND settingn4 = 0 AND valuen1 = 0 AND settingl1 = 0"),
                  made - 1);
    }
}

TEST_F(Remembered, PlaceholdersAndReadOnlyAreNeverSaved)
{
    EXPECT_FALSE(saveView(s, {20, 4, View::SPxGA, 1, 1, false, false})) << "no record to write into";
    // Makes the record, so the refusals below come from the values or the read-only state.
    restoreView(s);
    // Each pair has one usable half, so either number alone must be enough to refuse.
    for (const auto& [gr, ar] : {std::pair<qint64, qint64>{0, 4}, {20, 0}, {kInitNo, 4}, {20, kInitNo}})
        EXPECT_FALSE(saveView(s, {gr, ar, View::SPxGA, 1, 1, false, false}));
    s.VQreadonly = true;
    EXPECT_FALSE(saveView(s, {20, 4, View::SPxGA, 1, 1, false, false}));
    // The record is still blank, which would otherwise add another; read-only leaves the count at
    // 1.
    const RestoredView r = restoreView(s);
    EXPECT_TRUE(r.readOnly);
    EXPECT_FALSE(r.created);
    EXPECT_EQ(records(), 1);
}

TEST(ViewNames, NumbersAndCodes)
{
    EXPECT_EQ(viewCode(viewOfNumber(7)), "SPxGRDN");
    EXPECT_EQ(viewCode(viewOfNumber(1)), "PLxGe");
    // Numbers without a view fall back on PLxGA, so once converted a 0 can no longer be told from
    // that view.
    EXPECT_EQ(viewOfNumber(0), View::PLxGA);
    EXPECT_EQ(viewOfNumber(9), View::PLxGA);
    EXPECT_TRUE(isPlantView(View::PLxGe));
    EXPECT_FALSE(isPlantView(View::SPxGA));
}
