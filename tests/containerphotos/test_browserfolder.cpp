#include "containerphotos/BrowserFolder.h"
#include "photostore/DriveList.h"
#include "photostore/Support.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::containerphotos;
using mb::test::OpenedFolders;
using mb::test::TempFolder;

namespace {

// Two disks: E: with the serial the database recorded once, G: another.
struct TwoDisks : OpenedFolders {
    TempFolder disks;
    QString e = disks.mkdir("diskE");
    QString g = disks.mkdir("diskG");
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume(e, "1234ABCD"), test::volume(g, "99990000")},
                    {{'E', "1234ABCD", {}}, {'G', "99990000", {}}});

    TwoDisks() { photostore::fillDRVS(s, *drives); }
    void row0(const QString& serial)
    {
        add("wpfoldrs",
            {{"projno", 0}, {"drvletter", "E"}, {"vserialno", serial}, {"nodrvpath", "\\Thumbs\\"}});
    }
};

} // namespace

// A lettered thumbnail folder is looked for on the drive of its serial, then
// on the first drive that holds it whatever its serial; found nowhere, the
// database folder's own folder is used and the user told.
TEST(BrowserFolder, ALetteredFolderIsFoundOnAnyDriveThatHoldsIt)
{
    const struct {
        const char* what;
        const char* serial;
        const char* holder; // the disk holding Thumbs, or none
        bool onG;
    } cases[] = {
        {"the serial's own drive", "1234ABCD", "diskE", false},
        {"another drive, the serial's drive without it", "1234ABCD", "diskG", true},
        {"another drive, no drive of that serial", "55556666", "diskG", true},
        {"no drive holds it", "55556666", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TwoDisks f;
        f.row0(QString::fromLatin1(c.serial));
        if (c.holder)
            f.disks.mkdir(QString::fromLatin1(c.holder) + "/Thumbs");
        const BrowserFolder found = browserFolder(f.s, *f.drives);
        EXPECT_FALSE(found.choose);
        if (!c.holder) {
            EXPECT_TRUE(found.notReady.startsWith("Drive is NOT ready")) << found.notReady.toStdString();
            EXPECT_EQ(found.folder, QDir(f.folder).filePath("VQ_thumbnails") + "/");
        } else {
            EXPECT_TRUE(found.notReady.isEmpty()) << found.notReady.toStdString();
            EXPECT_EQ(found.folder, (c.onG ? f.g : f.e) + "/Thumbs/");
        }
        EXPECT_FALSE(recordsNetworkFolder(f.s));
    }
}

TEST(BrowserFolder, ANetworkFolderIsTheOneToWaitFor)
{
    TwoDisks f;
    f.add("wpfoldrs",
          {{"projno", 0}, {"drvletter", "\\"}, {"vserialno", "00000001"}, {"folderpath", "\\\\nas\\tn\\"}});
    EXPECT_TRUE(recordsNetworkFolder(f.s));
    TwoDisks g; // nothing recorded: nothing to wait for
    EXPECT_FALSE(recordsNetworkFolder(g.s));
}
