/*
 * Checks how the thumbnail folder is chosen, recorded and found again. validateThumbFolder turns a
 * typed path into a FolderCheck, useThumbFolder stores it in row 0 of wpfoldrs, and getTNpath
 * builds the current path from that row. A folder on a disk is recorded by serial number and path
 * below the letter, so it survives a change of letter; a network folder is recorded by its share.
 * fillDRVS must load the drive table into the session first, and again after the drives change.
 */
#include "photostore/DriveList.h"
#include "photostore/ThumbFolder.h"
#include "photostore/ThumbFolderChoice.h"

#include "Support.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::photostore;
using mb::test::OpenedFolders;
using mb::test::TempFolder;

namespace {

// Joins the live row for project 0 into one text, so a single comparison covers all five columns.
// In SQL a NULL in any of them makes the whole text NULL, so the expected texts also prove that
// unused columns hold empty strings.
QString row0(const db::Database& db)
{
    return db
        .scalar(
            "SELECT drvletter || '|' || vserialno || '|' || nodrvpath || '|' || trypath || '|' || folderpath "
            "FROM wpfoldrs WHERE projno = 0 AND deleted = 0")
        .toString();
}

} // namespace

TEST(ThumbFolderChoice, TheRecommendedFolderIsFoundAgainUnderAnotherLetter)
{
    OpenedFolders f;
    f.open();
    TempFolder disk;
    // The database folder lies on the disk that the table calls D: (its mount
    // point holds a folder Garden), as D:\Garden\.
    const QString mount = disk.mkdir("disk");
    disk.mkdir("disk/Garden");
    f.s.fipath = mount + "/Garden/";
    const auto asD = test::table({test::volume("/", "11112222")}, {{'D', "0000BEEF", mount}});
    fillDRVS(f.s, *asD);
    EXPECT_EQ(recommendedThumbFolder(f.s, *asD), "D:\\Garden\\VQ_thumbnails\\");
    ScriptedPrompter p;
    EXPECT_TRUE(createThumbFolder(f.s, p, *asD));
    EXPECT_TRUE(QFileInfo(mount + "/Garden/VQ_thumbnails").isDir());
    EXPECT_EQ(row0(f.db()), "D|0000BEEF|\\Garden\\VQ_thumbnails\\||");
    EXPECT_EQ(getTNpath(f.s), "d:\\Garden\\VQ_thumbnails\\");

    // The same serial and mount point, now under E:. Row 0 still says D, so the new letter can
    // only come from matching the serial.
    const auto asE = test::table({test::volume("/", "11112222")}, {{'E', "0000BEEF", mount}});
    fillDRVS(f.s, *asE);
    EXPECT_EQ(getTNpath(f.s), "e:\\Garden\\VQ_thumbnails\\");

    // A deleted row 0 is recalled and overwritten; a drive root records "\".
    f.db().exec("UPDATE wpfoldrs SET deleted = 1");
    const FolderCheck root = validateThumbFolder(*asE, "E:\\");
    EXPECT_TRUE(root.accepted);
    EXPECT_TRUE(useThumbFolder(f.s, p, "E:\\", root));
    EXPECT_EQ(row0(f.db()), "E|0000BEEF|\\||E:\\");
    // The deleted row was reused; an insert would have made a second one.
    EXPECT_EQ(f.db().scalar("SELECT count(*) FROM wpfoldrs").toInt(), 1);
    EXPECT_TRUE(p.failures().isEmpty());
}

TEST(ThumbFolderChoice, ValidationRefusesWhatCannotBeFoundAgain)
{
    TempFolder tmp;
    // The table has no lettered drives, yet C: is accepted below while Q: is refused. The share
    // brings its own serial.
    const auto drives = test::table({test::volume("/", "11112222")}, {},
                                    {{"\\\\nas\\photos\\", tmp.mkdir("share"), "CAFE0001"}});
    // Input of fewer than two characters is refused without a message; from "E:" on, a refusal
    // gives its reason.
    const struct {
        const char* folder;
        bool accepted;
        const char* message;
    } cases[] = {
        {"", false, ""},
        {"E", false, ""},
        {"E:", false, "Invalid or incomplete folder name"},
        {"C:\\Photos", false, "Folder name must end with a backslash (i.e. \\)"},
        {"1:\\Photos\\", false, "Invalid or incomplete folder name"},
        {"Q:\\Photos\\", false, "Warning: Q drive.  This Drive is Invalid or not conected"},
        {"\\\\other\\x\\", false, "Cannot add this folder on this device. (Not ready)"},
        {"C:\\Photos\\", true, ""},
        {"\\\\nas\\photos\\thumbs\\", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const FolderCheck check = validateThumbFolder(*drives, c.folder);
        EXPECT_EQ(check.accepted, c.accepted);
        EXPECT_EQ(check.message, c.message);
    }
    // For a folder on a share, trypath is the root of the share, not the folder itself, and the
    // serial is that of the share.
    const FolderCheck share = validateThumbFolder(*drives, "\\\\nas\\photos\\thumbs\\");
    EXPECT_EQ(share.trypath, "\\\\nas\\photos\\");
    EXPECT_EQ(share.serial, "CAFE0001");

    OpenedFolders f;
    f.open();
    fillDRVS(f.s, *drives);
    ScriptedPrompter p;
    EXPECT_TRUE(useThumbFolder(f.s, p, "\\\\nas\\photos\\thumbs\\", share));
    // A backslash in place of the letter marks a network folder; the path below the letter stays
    // empty and the full path is stored instead.
    EXPECT_EQ(row0(f.db()), "\\|CAFE0001||\\\\nas\\photos\\|\\\\nas\\photos\\thumbs\\");
    p.expectMessage("Changes have not been applied");
    // A default FolderCheck counts as not accepted, so nothing is stored and the user is told.
    EXPECT_FALSE(useThumbFolder(f.s, p, "Q:\\Photos\\", {}));
    EXPECT_TRUE(p.failures().isEmpty()) << p.failures().join('\n').toStdString();
}
