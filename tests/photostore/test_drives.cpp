/*
 * Checks how the machine's drives are listed and how the recorded thumbnail folder is found again
 * among them. fillDRVS turns a drive table into rows on the session; getTNpath takes row 0 of
 * wpfoldrs and answers with a Windows path under the letter the disk has now; thumbnailFolder
 * gives the matching folder on this machine. A disk is known by its volume serial, since its
 * letter may change. The ThumbRow fixture lists the drives before a path is asked for.
 */
#include "photostore/DriveList.h"
#include "photostore/ThumbFolder.h"

#include "Support.h"

#include <gtest/gtest.h>

#include <QThreadPool>

using namespace mb;
using namespace mb::photostore;
using mb::test::OpenedFolders;
using mb::test::TempFolder;
using volumes::DriveType;

namespace {

// One row as letter, drive type, serial and name, for example "e 2 0000BEEF Holiday disk"; a
// std::string so that a failed comparison prints readably.
std::string rowsOf(const PickList& l)
{
    QStringList out;
    for (const PickRow& r : l)
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(r.text, r.key.toString(), r.more.value(0).toString(), r.more.value(1).toString());
    return out.join(" | ").toStdString();
}

} // namespace

TEST(DriveList, ListsReadyDrivesInLetterOrderWithTheUsersNames)
{
    OpenedFolders f;
    f.s.system().insert("mydisks", {{"vserialno", "0000BEEF"}, {"mydiskname", "Holiday disk"}});
    // A second name for the same serial: the first one is the one listed.
    f.s.system().insert("mydisks", {{"vserialno", "0000BEEF"}, {"mydiskname", "Second name"}});
    // A deleted name does not count, so the CD with this serial is listed as "(Un-named)".
    f.s.system().markDeleted(
        "mydisks", f.s.system().insert("mydisks", {{"vserialno", "0000CAFE"}, {"mydiskname", "Gone"}}));
    TempFolder tmp;
    const auto drives = test::table(
        {test::volume("/", "11112222"), test::volume(tmp.mkdir("usb"), "0000BEEF", DriveType::Removable),
         test::volume(tmp.mkdir("cd"), "0000CAFE", DriveType::CdRom),
         test::volume(tmp.mkdir("reader"), "DEADDEAD", DriveType::Removable, false)},
        {{'A', "99999999", tmp.mkdir("floppy")}});
    fillDRVS(f.s, *drives);
    // A: never counts; the card reader without a card (D:) is left out.
    EXPECT_EQ(rowsOf(f.s.drvs),
              "c 3 11112222 (Un-named) | e 2 0000BEEF Holiday disk | f 5 0000CAFE (Un-named)");
}

TEST(DriveList, FilledOffTheWindowsThreadAndDroppedWhenItsOwnerHasGone)
{
    // The result comes back through the owner's event loop, which needs an application object.
    test::ensureApp();
    OpenedFolders f;
    TempFolder sys; // a system root that mounts "/" alone
    sys.write("proc/self/mountinfo", "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n");
    volumes::ScanOptions options;
    options.systemRoot = sys.path();

    QObject owner;
    std::shared_ptr<const volumes::DriveTable> got;
    // The callback and the session are used after the call returns, so both must still be alive
    // then; the wait below sees to that.
    fillDRVSLater(
        f.s, &owner, [&](std::shared_ptr<const volumes::DriveTable> t) { got = std::move(t); }, options);
    EXPECT_TRUE(f.s.drvs.isEmpty()) << "the list is filled back on the owner's thread, not in the call";
    ASSERT_TRUE(test::spinUntil([&] { return got != nullptr; }));
    ASSERT_FALSE(f.s.drvs.isEmpty());
    EXPECT_EQ(f.s.drvs.first().text, "c");

    // Emptied so that a fill for the deleted owner would show.
    f.s.drvs.clear();
    bool called = false;
    auto* gone = new QObject;
    fillDRVSLater(
        f.s, gone, [&](auto) { called = true; }, options);
    delete gone;
    // First the worker has to end, then whatever it posted is delivered. Without both, the checks
    // could pass merely because they came too early.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(called);
    EXPECT_TRUE(f.s.drvs.isEmpty());
}

namespace {

// The order of the members matters: disks must exist before the folders made in it, and these
// before the drive table that uses them.
struct ThumbRow : OpenedFolders {
    TempFolder disks;
    QString e = disks.mkdir("diskE");
    QString nas = disks.mkdir("nas");
    std::shared_ptr<const volumes::DriveTable> drives;

    // The disk once lettered E: is now F:.
    ThumbRow()
        : drives(test::table({test::volume(e, "1234ABCD")}, {{'F', "1234ABCD", {}}},
                             {{"\\\\nas\\photos\\", nas, {}}}))
    {
        fillDRVS(s, *drives);
    }

    void row0(const QVariantMap& v)
    {
        // Copied because the caller's map is const; project 0 marks the row that holds the
        // thumbnail folder.
        QVariantMap values = v;
        values.insert("projno", 0);
        add("wpfoldrs", values);
    }
};

} // namespace

TEST(ThumbnailFolder, FoundThroughTheSerialOfItsDrive)
{
    // The path is worked out, not looked for on disk: "f:\\Gone\\" is returned although no such
    // folder exists. A row with a backslash as its letter is a network folder and takes folderpath
    // whole, with no match of its serial.
    const struct {
        const char* what;
        QVariantMap row; // empty: no row 0
        QString path;
    } cases[] = {
        {"no row 0", {}, ""},
        {"a re-lettered disk",
         {{"drvletter", "E"}, {"vserialno", "1234ABCD"}, {"nodrvpath", " \\Thumbs\\ "}},
         "f:\\Thumbs\\"},
        {"a folder removed from a present disk",
         {{"drvletter", "E"}, {"vserialno", "1234ABCD"}, {"nodrvpath", "\\Gone\\"}},
         "f:\\Gone\\"},
        {"a disk that is not attached",
         {{"drvletter", "E"}, {"vserialno", "55556666"}, {"nodrvpath", "\\Thumbs\\"}},
         ""},
        {"no serial", {{"drvletter", "E"}, {"vserialno", ""}, {"nodrvpath", "\\Thumbs\\"}}, ""},
        {"no path below the letter",
         {{"drvletter", "E"}, {"vserialno", "1234ABCD"}, {"nodrvpath", "  "}},
         ""},
        {"a network folder, answering or not",
         {{"drvletter", "\\"}, {"vserialno", "00000001"}, {"folderpath", "\\\\srv\\pics\\tn\\"}},
         "\\\\srv\\pics\\tn\\"},
        {"a network folder without its path", {{"drvletter", "\\"}, {"vserialno", "00000001"}}, ""},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, so that no row 0 is left over from the one before.
        ThumbRow f;
        if (!c.row.isEmpty())
            f.row0(c.row);
        EXPECT_EQ(getTNpath(f.s), c.path) << c.what;
    }

    ThumbRow f;
    f.db().markDeleted(
        "wpfoldrs",
        f.add("wpfoldrs",
              {{"projno", 0}, {"drvletter", "E"}, {"vserialno", "1234ABCD"}, {"nodrvpath", "\\Thumbs\\"}}));
    EXPECT_EQ(getTNpath(f.s), "") << "a deleted row 0 is not seen";
}

TEST(ThumbnailFolder, OnThisMachineOnlyWhenItExists)
{
    {
        ThumbRow f;
        f.row0({{"drvletter", "E"}, {"vserialno", "1234ABCD"}, {"nodrvpath", "\\VQ_THUMBS\\"}});
        EXPECT_EQ(thumbnailFolder(f.s, *f.drives), "") << "the folder is not there";
        // Made in small letters though recorded in capitals; the answer has the spelling found on
        // disk.
        f.disks.mkdir("diskE/vq_thumbs");
        EXPECT_EQ(thumbnailFolder(f.s, *f.drives), f.e + "/vq_thumbs/") << "letter case aside";
        // CreateDefault changes nothing when the recorded folder is there.
        EXPECT_EQ(thumbnailFolder(f.s, *f.drives, MissingThumbnailFolder::CreateDefault),
                  f.e + "/vq_thumbs/");
    }
    {
        ThumbRow f;
        f.row0({{"drvletter", "\\"}, {"vserialno", "00000001"}, {"folderpath", "\\\\nas\\photos\\tn\\"}});
        f.disks.mkdir("nas/tn");
        EXPECT_EQ(thumbnailFolder(f.s, *f.drives), f.nas + "/tn/");
    }
    {
        ThumbRow f; // nothing recorded
        EXPECT_EQ(thumbnailFolder(f.s, *f.drives), "");
        // Asking without CreateDefault must not have made the folder as a side effect.
        EXPECT_FALSE(QFileInfo::exists(defaultThumbnailFolder(f.s)));
        const QString made = thumbnailFolder(f.s, *f.drives, MissingThumbnailFolder::CreateDefault);
        // The default lies in the opened folder itself, and the answer ends in a slash like the
        // recorded ones.
        EXPECT_EQ(made, QDir(f.folder).filePath("VQ_thumbnails") + "/");
        EXPECT_TRUE(QFileInfo(made).isDir());
    }
    {
        ThumbRow f; // recorded on a disk that is not attached: no thumbnails, not the default
        f.row0({{"drvletter", "E"}, {"vserialno", "55556666"}, {"nodrvpath", "\\Thumbs\\"}});
        EXPECT_EQ(thumbnailFolder(f.s, *f.drives, MissingThumbnailFolder::CreateDefault), "");
    }
    EXPECT_EQ(thumbnailFileName(42), "42-100.jpg");
}
