/*
 * Checks the conversion between a folder on this machine and the row that stores it: a drive
 * letter, a disk serial and a path, or a network share with its full path. Drive tables built here
 * map temporary folders to letters and shares. fillDRVS puts such a table into the session first,
 * because webDirOf looks there for the letter a serial has now. The functions that propose or
 * check a folder only return a row; createProject or recordFolderRow stores it. The last test
 * covers the support files copied into a site folder.
 */
#include "webprojects/WebFolders.h"
#include "webprojects/WebHeader.h"

#include "Support.h"
#include "platform/paths/PathMap.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::webprojects;
using mb::test::OpenedFolders;
using mb::test::TempFolder;
using photostore::FolderRow;

namespace {

// Empty fields leave their bars side by side, so a folder on D: reads D|0000BEEF|\Sites\|| and a
// share has its gap in the third field.
QString text(const std::optional<FolderRow>& r)
{
    if (!r)
        return "none";
    return r->drvletter + "|" + r->serial + "|" + r->noDrvPath + "|" + r->trypath + "|" + r->folderPath;
}

} // namespace

TEST(WebFolders, ARowNamesItsFolderByTheDriveThatHasItsSerialNow)
{
    TempFolder tmp;
    const QString disk = tmp.mkdir("disk");
    // The disk was D: when the row was written; it is E: now.
    const auto drives =
        std::make_shared<const volumes::DriveTable>(QVector<volumes::Volume>{test::volume("/", "11112222")},
                                                    QVector<volumes::DriveMapping>{{'E', "0000BEEF", disk}});
    OpenedFolders f;
    photostore::fillDRVS(f.s, *drives);
    // Serial 0000BEEF is at E: now, so the stored D gives way. Serial 12345678 is in no table, and
    // the stored letter is used as it stands. A share goes by its full path, trimmed of blanks,
    // even though its serial is unknown here. A share row without the share's name, a drive row
    // without a serial and an empty row are invalid.
    const struct {
        FolderRow row;
        const char* webDir;
    } cases[] = {
        {{"D", "0000BEEF", "\\VQ_webProjects\\", {}, {}}, "e:\\VQ_webProjects\\"},
        {{"D", "12345678", "\\Sites\\", {}, {}}, "D:\\Sites\\"},
        {{"\\", "CAFE0001", {}, "\\\\srv\\data\\", " \\\\srv\\data\\VQ_webProjects\\ "},
         "\\\\srv\\data\\VQ_webProjects\\"},
        {{"\\", "CAFE0001", {}, {}, "\\\\srv\\data\\x\\"}, nullptr},
        {{"D", {}, "\\Sites\\", {}, {}}, nullptr},
        {{}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.row).toStdString());
        EXPECT_EQ(webDirOf(c.row, f.s.drvs), c.webDir ? QString(c.webDir) : kInvalidDir);
    }
    EXPECT_EQ(siteFolderOf("e:\\VQ_webProjects\\", " roses "), "e:\\VQ_webProjects\\roses\\");
}

// The recommended folder lies in the user's documents folder, else the home
// folder, wherever the database is: the root of a disk is no place a user
// can write.
TEST(WebFolders, TheDefaultRowIsMadeInTheUsersDocumentsFolder)
{
    TempFolder tmp;
    const QString disk = tmp.mkdir("disk"), share = tmp.mkdir("share"), data = tmp.mkdir("data");
    tmp.mkdir("data/Garden");
    // \\srv\ gives no serial; \\srv\data\ does.
    const auto drives = std::make_shared<const volumes::DriveTable>(
        QVector<volumes::Volume>{test::volume("/", "11112222")},
        QVector<volumes::DriveMapping>{{'D', "0000BEEF", disk}, {'F', "0000F00D", data}},
        QVector<volumes::ShareMapping>{{"\\\\srv\\data\\", share, "CAFE0001"}});
    // anne's row names Documents; bob has no such folder, so the home folder itself is used;
    // carl's own name for it comes from user-dirs.dirs. For a home on the share, the path without
    // a drive stays empty and the last field holds the full path.
    const struct {
        QString home;
        const char* documents; // made in the home folder; empty: none
        const char* userDirs;  // the desktop's own name for it; empty: none
        const char* row;
    } cases[] = {
        {disk + "/anne", "Documents", "", "D|0000BEEF|\\anne\\Documents\\VQ_webProjects\\||"},
        {disk + "/bob", "", "", "D|0000BEEF|\\bob\\VQ_webProjects\\||"},
        {disk + "/carl", "Papers", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n",
         "D|0000BEEF|\\carl\\Papers\\VQ_webProjects\\||"},
        {share + "/anne", "Documents", "",
         "\\|CAFE0001||\\\\srv\\data\\|\\\\srv\\data\\anne\\Documents\\VQ_webProjects\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.home + " " + c.documents).toStdString());
        const test::HomeFolder home(c.home);
        const QString documents =
            QString(c.documents).isEmpty() ? c.home : QDir(c.home).filePath(c.documents);
        QDir().mkpath(documents);
        if (*c.userDirs)
            tmp.write(QDir(tmp.path()).relativeFilePath(c.home + "/.config/user-dirs.dirs"), c.userDirs);
        if (*c.userDirs && QStandardPaths::isTestModeEnabled())
            continue; // the desktop's names are not read in test mode
        OpenedFolders f;
        photostore::fillDRVS(f.s, *drives);
        // The database lies on F:, while the expected rows are on D: or the share.
        f.s.fipath = data + "/Garden/";
        // Starts true, so the check for false proves that the call has set it. The failing case at
        // the end starts from false in the same way.
        bool failed = true;
        const auto row = defaultFolderRow(f.s, *drives, &failed);
        EXPECT_EQ(text(row), c.row);
        EXPECT_FALSE(failed);
        ASSERT_TRUE(row);
        EXPECT_EQ(paths::toLocal(*drives, webDirOf(*row, f.s.drvs)), documents + "/VQ_webProjects/");
        // Stored with the first project, in its transaction.
        EXPECT_EQ(text(photostore::readFolderRow(f.db(), 1)), "none");
        // Up to here nothing is stored, as defaultFolderRow only works the row out. Creating one
        // project stores it under 1 and under 2. Number 1 is the one a later defaultFolderRow goes
        // by, as the block below shows.
        createProject(f.db(), "roses", row);
        EXPECT_EQ(text(photostore::readFolderRow(f.db(), 1)), c.row);
        EXPECT_EQ(text(photostore::readFolderRow(f.db(), 2)), c.row);
        EXPECT_EQ(text(recommendedFolderRow(f.s, *drives)), c.row);
    }
    // A folder stored before, at the root of the database's disk, keeps working.
    {
        const test::HomeFolder home(disk + "/anne");
        OpenedFolders f;
        photostore::fillDRVS(f.s, *drives);
        f.s.fipath = data + "/Garden/";
        const FolderRow old{"F", "0000F00D", "\\VQ_webProjects\\", {}, {}};
        // A row already stored under 1 wins over the documents folder of the present home.
        photostore::recordFolderRow(f.db(), 1, old);
        const auto kept = defaultFolderRow(f.s, *drives);
        EXPECT_EQ(text(kept), text(old));
        ASSERT_TRUE(kept);
        EXPECT_EQ(paths::toLocal(*drives, webDirOf(*kept, f.s.drvs)), data + "/VQ_webProjects/");
    }
    // A home folder on no drive of the list: no row, and the caller reports it.
    const test::HomeFolder home(disk + "/anne");
    // fillDRVS is not called for this session, so the drive of the home folder is in drives but
    // not in the session's own list.
    OpenedFolders f;
    f.s.fipath = data + "/Garden/";
    bool failed = false;
    EXPECT_FALSE(defaultFolderRow(f.s, *drives, &failed));
    EXPECT_TRUE(failed);
    EXPECT_FALSE(photostore::readFolderRow(f.db(), 1));
}

TEST(WebFolders, AnotherFolderIsCheckedAndRecordedInItsForm)
{
    TempFolder tmp;
    const QString disk = tmp.mkdir("disk"), share = tmp.mkdir("share"), late = tmp.mkdir("late");
    tmp.mkdir("disk/Sites");
    tmp.mkdir("share/web");
    tmp.write("disk/file.txt", "x");
    auto drives = std::make_shared<const volumes::DriveTable>(
        QVector<volumes::Volume>{test::volume("/", "11112222")},
        QVector<volumes::DriveMapping>{{'D', "0000BEEF", disk}},
        QVector<volumes::ShareMapping>{{"\\\\srv\\data\\", share, "CAFE0001"}});
    OpenedFolders f;
    photostore::fillDRVS(f.s, *drives);
    // The first two picks differ in their closing slash, yet both rows end in a backslash. A
    // missing folder and a file share one refusal, while a path that is not absolute gets another.
    // A refused pick has neither a row nor a webDir.
    const struct {
        QString picked; // on this machine
        const char* row;
        const char* webDir;
        const char* refusal;
    } cases[] = {
        {disk + "/Sites", "D|0000BEEF|\\Sites\\||", "D:\\Sites\\", ""},
        {share + "/web/", "\\|CAFE0001||\\\\srv\\data\\|\\\\srv\\data\\web\\", "\\\\srv\\data\\web\\", ""},
        {disk + "/missing", "none", "", "Invalid selection\n\nMUST be a folder, not a file."},
        {disk + "/file.txt", "none", "", "Invalid selection\n\nMUST be a folder, not a file."},
        {"relative/folder", "none", "", "Invalid or incomplete folder name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked.toStdString());
        const PickedFolder p = pickedFolderRow(f.s, *drives, c.picked);
        EXPECT_EQ(text(p.row), c.row);
        EXPECT_EQ(p.webDir, c.webDir);
        EXPECT_EQ(p.refusal, c.refusal);
    }
    // A drive attached after the drive list was made stores nothing and says nothing.
    drives = std::make_shared<const volumes::DriveTable>(
        QVector<volumes::Volume>{test::volume("/", "11112222")},
        QVector<volumes::DriveMapping>{{'D', "0000BEEF", disk}, {'G', "0000F00D", late}});
    // drives now knows G:, but f.s.drvs still comes from the first table, so no row is returned. A
    // caller has to test the row as well as the refusal, which is empty here just as it is on
    // success.
    const PickedFolder p = pickedFolderRow(f.s, *drives, late);
    EXPECT_FALSE(p.row);
    EXPECT_EQ(p.refusal, "");
}

TEST(WebFolders, SupportFilesAreCopiedWhenMissingAndNeverReplaced)
{
    TempFolder tmp;
    const QString program = tmp.mkdir("prog"), site = tmp.mkdir("site");
    tmp.write("prog/style_wpg2.css", "body { color: red; }");
    // Differs from Arrow2_Left.gif only in letter case and counts as that file, so no second copy
    // is put beside it.
    tmp.write("site/ARROW2_LEFT.GIF", "mine");
    // The list returned names the files that could not be provided; empty means the folder is
    // complete.
    EXPECT_TRUE(checkFiles(program, site + "/").isEmpty());
    EXPECT_EQ(QDir(site).entryList(QDir::Files, QDir::Name),
              QStringList({"ARROW2_LEFT.GIF", "Arrow2_Right.gif", "PlayVideo-TN.gif", "brennock.gif",
                           "style_wpg2.css"}));
    EXPECT_EQ(test::fileBytes(site + "/ARROW2_LEFT.GIF"), "mine");
    EXPECT_EQ(test::fileBytes(site + "/style_wpg2.css"), "body { color: red; }");
    // The shipped pictures are real pictures of the sizes the pages give them.
    EXPECT_EQ(QImage(site + "/brennock.gif").size(), QSize(459, 60));
    EXPECT_EQ(QImage(site + "/Arrow2_Right.gif").size(), QSize(32, 32));
    EXPECT_FALSE(QImage(site + "/PlayVideo-TN.gif").isNull());
    EXPECT_EQ(checkFiles(program, tmp.path() + "/nowhere/"),
              QStringList({"Arrow2_Left.gif", "Arrow2_Right.gif", "brennock.gif", "style_wpg2.css",
                           "PlayVideo-TN.gif"}));
}
