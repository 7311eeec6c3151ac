/*
 * Checks the settings records that are addressed by a key, using database folders opened by the
 * fixture. A hand-over written under a caller's key is taken back once, and the stored row is then
 * read directly to see what remains of it. Other cases cover a second, read-only session on the
 * same folder, a write that may not create a record, users kept apart, and finding a key's row in
 * a pick list.
 */
#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "plantdata/Settings.h"

#include "Fixture.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::plantdata;
using mb::test::OpenedFolders;

namespace {

int records(const Session& s, const char* key)
{
    return s.data()
        .scalar("SELECT count(*) FROM settings WHERE settingcd = ? AND deleted = 0", {key})
        .toInt();
}

} // namespace

TEST(Settings, HandOverToThePhotoBrowserIsUsedOnceUnderTheCallersKey)
{
    OpenedFolders f;
    for (const char* key : {"ZK604S0102", "ZK629S0102"}) {
        EXPECT_FALSE(takePhotoBrowserHandOver(f.s, key).has_value());
        EXPECT_TRUE(handOverToPhotoBrowser(f.s, key, {20, 3}, QStringLiteral("ZK629")));
        const auto r = readSetting(f.s.data(), key);
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->l1);
        EXPECT_EQ(r->c1, "ZK629");
        const auto taken = takePhotoBrowserHandOver(f.s, key);
        ASSERT_TRUE(taken.has_value());
        EXPECT_EQ(taken->grno, 20);
        EXPECT_EQ(taken->gnareacd, 3);
        EXPECT_FALSE(takePhotoBrowserHandOver(f.s, key).has_value());
        // Taking clears settingl1 but leaves the record in place, which is why the result can be
        // dereferenced here.
        EXPECT_FALSE(readSetting(f.s.data(), key)->l1);
    }
    EXPECT_EQ(records(f.s, "ZK604S0102"), 1);
}

TEST(Settings, ReadOnlyDatabaseHandsNothingOver)
{
    OpenedFolders f;
    Session ro;
    openDatabaseFolder(ro, f.folder, f.program, {.readOnly = true});
    ASSERT_TRUE(ro.data().isReadOnly());
    EXPECT_FALSE(writable(ro));
    EXPECT_FALSE(handOverToPhotoBrowser(ro, "ZK629S0102", {20, 4}));
    EXPECT_EQ(records(f.s, "ZK629S0102"), 0);
    // This puts a flagged record in place, so the empty result below comes from the read-only
    // session and not from a missing record.
    handOverToPhotoBrowser(f.s, "ZK629S0102", {20, 4});
    EXPECT_FALSE(takePhotoBrowserHandOver(ro, "ZK629S0102").has_value()) << "the flag cannot be cleared";
}

TEST(Settings, WriteSettingMakesOnlyWhatItIsAskedToAndKeepsUsersApart)
{
    OpenedFolders f;
    const db::Database& db = f.db();
    // With false as the third argument a missing record is not created, so the write reports
    // failure.
    EXPECT_FALSE(writeSetting(db, "ZK100S0001", {{"settingn1", 2}}, false));
    EXPECT_FALSE(readSetting(db, "ZK100S0001").has_value());
    EXPECT_TRUE(writeSetting(db, "ZK629S0201", {{"settingl1", true}}, true, 1));
    EXPECT_TRUE(writeSetting(db, "ZK629S0201", {{"settingl1", false}}, true, 2));
    EXPECT_TRUE(readSetting(db, "ZK629S0201", 1)->l1);
    EXPECT_FALSE(readSetting(db, "ZK629S0201", 2)->l1);
    EXPECT_FALSE(readSetting(db, "ZK629S0201").has_value());
}

TEST(Settings, RowOfKey)
{
    const PickList list{{"None", QVariant(false), {}}, {"a", 20, {}}, {"b", 21, {}}};
    // Rows count from 1, which leaves 0 free to mean that the key is not in the list.
    EXPECT_EQ(rowOf(list, 21), 3);
    EXPECT_EQ(rowOf(list, 22), 0);
    EXPECT_EQ(rowOf(list, 0), 0) << "the placeholder's key is no record";
}
