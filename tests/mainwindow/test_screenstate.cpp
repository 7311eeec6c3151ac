#include "mainwindow/ScreenState.h"

#include "MainFixture.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::mainwindow;
using mb::test::MainFixture;

namespace {

int records(const Session& s, const char* key)
{
    return s.data()
        .scalar("SELECT count(*) FROM settings WHERE settingcd = ? AND deleted = 0", {key})
        .toInt();
}

} // namespace

TEST(ScreenState, LastGardenViewIsCreatedOnANewDatabaseAndReadBack)
{
    MainFixture f;
    ASSERT_EQ(records(f.s, kLastGardenViewKey), 0);
    EXPECT_FALSE(readLastGardenView(f.s).has_value());

    EXPECT_TRUE(saveLastGardenView(f.s, {20, 4}));
    EXPECT_EQ(records(f.s, kLastGardenViewKey), 1);
    ASSERT_TRUE(readLastGardenView(f.s).has_value());
    EXPECT_EQ(readLastGardenView(f.s)->grno, 20);
    EXPECT_EQ(readLastGardenView(f.s)->gnareacd, 4);

    EXPECT_TRUE(saveLastGardenView(f.s, {21, 5}));
    EXPECT_EQ(records(f.s, kLastGardenViewKey), 1) << "one record per key";
    EXPECT_EQ(readLastGardenView(f.s)->grno, 21);
}

TEST(ScreenState, OnlyRealEntriesAreSaved)
{
    MainFixture f;
    const GardenView cases[] = {{0, 4}, {20, 0}, {kInitNo, 4}, {20, kInitNo}, {-1, 2}};
    for (const GardenView& v : cases)
        EXPECT_FALSE(saveLastGardenView(f.s, v)) << v.grno << "/" << v.gnareacd;
    EXPECT_EQ(records(f.s, kLastGardenViewKey), 0);
}

TEST(ScreenState, ReadOnlyDatabaseNeitherCreatesNorReads)
{
    MainFixture f;
    Session ro;
    plantdata::openDatabaseFolder(ro, f.folder, f.program, {.readOnly = true});
    ASSERT_TRUE(ro.data().isReadOnly());
    EXPECT_FALSE(saveLastGardenView(ro, {20, 4}));
    EXPECT_FALSE(handOverToPhotoBrowser(ro, {20, 4}));
    EXPECT_EQ(records(f.s, kLastGardenViewKey), 0);
    EXPECT_EQ(records(f.s, kPhotoBrowserHandOverKey), 0);

    saveLastGardenView(f.s, {20, 4});
    EXPECT_FALSE(readLastGardenView(ro).has_value());
}

TEST(ScreenState, HandOverToThePhotoBrowserIsUsedOnce)
{
    MainFixture f;
    EXPECT_FALSE(takePhotoBrowserHandOver(f.s).has_value());
    EXPECT_TRUE(handOverToPhotoBrowser(f.s, {20, 3}));
    const auto r = readSetting(f.s.data(), kPhotoBrowserHandOverKey);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->l1);
    const auto taken = takePhotoBrowserHandOver(f.s);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->grno, 20);
    EXPECT_EQ(taken->gnareacd, 3);
    EXPECT_FALSE(takePhotoBrowserHandOver(f.s).has_value());
    EXPECT_FALSE(readSetting(f.s.data(), kPhotoBrowserHandOverKey)->l1);
}

TEST(ScreenState, WriteSettingMakesOnlyWhatItIsAskedToAndKeepsUsersApart)
{
    MainFixture f;
    const db::Database& db = f.db();
    EXPECT_FALSE(writeSetting(db, "ZK100S0001", {{"settingn1", 2}}, false));
    EXPECT_FALSE(readSetting(db, "ZK100S0001").has_value());
    EXPECT_TRUE(writeSetting(db, "ZK629S0201", {{"settingl1", true}}, true, 1));
    EXPECT_TRUE(writeSetting(db, "ZK629S0201", {{"settingl1", false}}, true, 2));
    EXPECT_TRUE(readSetting(db, "ZK629S0201", 1)->l1);
    EXPECT_FALSE(readSetting(db, "ZK629S0201", 2)->l1);
    EXPECT_FALSE(readSetting(db, "ZK629S0201").has_value());
}

TEST(ScreenState, RowOfKey)
{
    const PickList list{{"None", QVariant(false), {}}, {"a", 20, {}}, {"b", 21, {}}};
    EXPECT_EQ(rowOfKey(list, 21), 3);
    EXPECT_EQ(rowOfKey(list, 22), 0);
    EXPECT_EQ(rowOfKey(list, 0), 0) << "the placeholder's key is no record";
}
