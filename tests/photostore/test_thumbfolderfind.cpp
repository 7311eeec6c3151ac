#include "photostore/DriveList.h"
#include "photostore/Support.h"
#include "photostore/ThumbFolderFind.h"

#include <gtest/gtest.h>

#include <future>

using namespace mb;
using namespace mb::photostore;
using mb::test::OpenedFolders;
using mb::test::TempFolder;

namespace {

// Two disks: E: with the serial the database recorded once, G: another; and
// the share \\nas\tn\ standing for a local folder.
struct TwoDisks : OpenedFolders {
    TempFolder disks;
    QString e = disks.mkdir("diskE");
    QString g = disks.mkdir("diskG");
    QString nas = disks.mkdir("nas");
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume(e, "1234ABCD"), test::volume(g, "99990000")},
                    {{'E', "1234ABCD", {}}, {'G', "99990000", {}}},
                    {{"\\\\nas\\tn\\", nas, "00000001"}, {"\\\\quiet\\tn\\", nas, "00000002"}});

    TwoDisks() { photostore::fillDRVS(s, *drives); }
    void row0(const QString& serial)
    {
        add("wpfoldrs",
            {{"projno", 0}, {"drvletter", "E"}, {"vserialno", serial}, {"nodrvpath", "\\Thumbs\\"}});
    }
    void networkRow0(const QString& root = "\\\\nas\\tn\\")
    {
        add("wpfoldrs", {{"projno", 0},
                         {"drvletter", "\\"},
                         {"vserialno", "00000001"},
                         {"trypath", root},
                         {"folderpath", root + "Thumbs\\"}});
    }
    QString fallback() const { return QDir(folder).filePath("VQ_thumbnails") + "/"; }
};

} // namespace

// A lettered thumbnail folder is looked for on the drive of its serial, then
// on the first drive that holds it whatever its serial; found nowhere, the
// database folder's own folder is used and the user told.
TEST(ThumbFolderFind, ALetteredFolderIsFoundOnAnyDriveThatHoldsIt)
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
        const ThumbFolderFound found = findThumbFolder(f.s, *f.drives);
        EXPECT_FALSE(found.choose);
        EXPECT_FALSE(found.network);
        EXPECT_EQ(found.recorded, c.holder != nullptr);
        if (!c.holder) {
            EXPECT_EQ(
                found.notReady.toStdString(),
                "Drive is NOT ready\n\nCould not find Thumbnails Folder: E:\\Thumbs\\\n\nSuggestions:\n1. "
                "Connect the device you have defined for Thumbnails\n2. Under Setup tab, use the program "
                "ZK697 to select another location for Thumbnails");
            EXPECT_EQ(found.folder, f.fallback());
            EXPECT_TRUE(QDir(found.folder).exists());
            // The plant photo screens suggest another location plainly.
            ThumbFolderLookup plain;
            plain.setupProgram = false;
            EXPECT_TRUE(
                findThumbFolder(f.s, *f.drives, plain)
                    .notReady.endsWith("Connect the device you have defined for Thumbnails\n2. Select "
                                       "another location for Thumbnails"));
        } else {
            EXPECT_TRUE(found.notReady.isEmpty()) << found.notReady.toStdString();
            EXPECT_EQ(found.folder, (c.onG ? f.g : f.e) + "/Thumbs/");
        }
        EXPECT_FALSE(recordsNetworkFolder(f.s));
    }
}

// Nothing usable recorded: the location screen comes first and nothing is
// made yet; after it, the folder it recorded, else the fallback.
TEST(ThumbFolderFind, WithoutAUsableRecordTheLocationScreenDecides)
{
    const struct {
        const char* what;
        QVariantMap row; // empty: no row 0
    } cases[] = {
        {"no row 0", {}},
        {"no serial", {{"projno", 0}, {"drvletter", "E"}, {"nodrvpath", "\\Thumbs\\"}}},
        {"no path below the letter", {{"projno", 0}, {"drvletter", "E"}, {"vserialno", "1234ABCD"}}},
        {"a network row without its path", {{"projno", 0}, {"drvletter", "\\"}, {"vserialno", "00000001"}}},
        {"no letter", {{"projno", 0}, {"vserialno", "1234ABCD"}, {"nodrvpath", "\\Thumbs\\"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TwoDisks f;
        if (!c.row.isEmpty())
            f.add("wpfoldrs", c.row);
        const ThumbFolderFound found = findThumbFolder(f.s, *f.drives);
        EXPECT_TRUE(found.choose);
        EXPECT_TRUE(found.folder.isEmpty());
        EXPECT_TRUE(found.notReady.isEmpty());
        EXPECT_FALSE(QDir(f.fallback()).exists());
        const ThumbFolderFound after = chosenThumbFolder(f.s, *f.drives);
        EXPECT_FALSE(after.recorded);
        EXPECT_EQ(after.folder, f.fallback());
    }
    // The location screen recorded a folder that exists.
    TwoDisks f;
    f.disks.mkdir("diskE/Thumbs");
    f.row0("1234ABCD");
    const ThumbFolderFound after = chosenThumbFolder(f.s, *f.drives);
    EXPECT_TRUE(after.recorded);
    EXPECT_EQ(after.folder, f.e + "/Thumbs/");
}

// A network folder is the one to wait for: found where its share answers,
// else the server is named as not ready.
TEST(ThumbFolderFind, ANetworkFolderIsFoundWhereItsShareAnswers)
{
    const struct {
        const char* what;
        bool exists;
        bool answers;
    } cases[] = {
        {"there and answering", true, true},
        {"there, the probe failing", true, false},
        {"not there", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TwoDisks f;
        f.networkRow0();
        if (c.exists)
            f.disks.mkdir("nas/Thumbs");
        ThumbFolderLookup lookup;
        lookup.probe = [&](const QString&) { return c.answers; };
        EXPECT_TRUE(recordsNetworkFolder(f.s));
        const ThumbFolderFound found = findThumbFolder(f.s, *f.drives, lookup);
        EXPECT_FALSE(found.choose);
        EXPECT_TRUE(found.network);
        if (c.exists && c.answers) {
            EXPECT_TRUE(found.recorded);
            EXPECT_EQ(found.folder, f.nas + "/Thumbs/");
            EXPECT_TRUE(found.notReady.isEmpty());
        } else {
            // The server's folder is kept: nothing goes to the fallback.
            EXPECT_TRUE(found.recorded);
            EXPECT_TRUE(found.folder.isEmpty());
            EXPECT_FALSE(QDir(f.fallback()).exists());
            EXPECT_EQ(found.notReady.toStdString(),
                      "The server: \\\\nas\\tn\\ is NOT ready\n\nCould not find Thumbnails Folder: "
                      "\\\\nas\\tn\\Thumbs\\\n\nSuggestions:\n1. Start the Server you have defined for "
                      "Thumbnails\n2. Under Setup tab, use the program ZK697 to select another location for "
                      "Thumbnails");
        }
    }
    TwoDisks g; // nothing recorded: nothing to wait for
    EXPECT_FALSE(recordsNetworkFolder(g.s));
}

// A share that does not answer in time does not hold the window: the
// look-up gives up at its time-out and the worker is left to finish.
TEST(ThumbFolderFind, AShareThatDoesNotAnswerInTimeIsNotReady)
{
    TwoDisks f;
    f.networkRow0("\\\\quiet\\tn\\");
    f.disks.mkdir("nas/Thumbs");
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    auto finished = std::make_shared<std::promise<void>>();
    std::future<void> done = finished->get_future();
    ThumbFolderLookup lookup;
    lookup.timeout = std::chrono::milliseconds(0);
    lookup.probe = [released, finished](const QString&) {
        released.wait();
        finished->set_value();
        return true;
    };
    const ThumbFolderFound found = findThumbFolder(f.s, *f.drives, lookup);
    EXPECT_TRUE(found.recorded);
    EXPECT_TRUE(found.notReady.startsWith("The server: \\\\quiet\\tn\\ is NOT ready"));
    EXPECT_TRUE(found.folder.isEmpty()) << "the server's folder is kept";
    release->set_value();
    done.wait();
}
