/*
 * Checks that the last garden view is kept as one settings record, saved only for a real gardener
 * and area, and neither written nor read through a read-only session.
 */
#include "mainwindow/ScreenState.h"

#include "MainFixture.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::mainwindow;
using mb::test::MainFixture;

namespace {

int records(const Session& s, const char* key)
{
    // Counts the live records directly, so the checks do not rest on the read function under test.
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
    // In each pair at least one number is 0, negative or kInitNo, which is enough to refuse the
    // save.
    const GardenView cases[] = {{0, 4}, {20, 0}, {kInitNo, 4}, {20, kInitNo}, {-1, 2}};
    for (const GardenView& v : cases)
        EXPECT_FALSE(saveLastGardenView(f.s, v)) << v.grno << "/" << v.gnareacd;
    EXPECT_EQ(records(f.s, kLastGardenViewKey), 0);
}

TEST(ScreenState, ReadOnlyDatabaseNeitherCreatesNorReads)
{
    MainFixture f;
    Session ro;
    // Opens the fixture's own folder a second time, so f.s can still write to it and count.
    plantdata::openDatabaseFolder(ro, f.folder, f.program, {.readOnly = true});
    ASSERT_TRUE(ro.data().isReadOnly());
    EXPECT_FALSE(saveLastGardenView(ro, {20, 4}));
    EXPECT_EQ(records(f.s, kLastGardenViewKey), 0);

    // With a record now present, the empty read comes from the read-only session.
    saveLastGardenView(f.s, {20, 4});
    EXPECT_FALSE(readLastGardenView(ro).has_value());
}
