/*
 * Checks how a stored picture row becomes a playable video, and how a guide code becomes an opened
 * page. The fixture makes temporary folders that stand for a memory card, a hard disk and a
 * network share, and rows that point into them by folder code. A drive table built per lookup says
 * which letter each folder has at that moment, so a test can move the card without touching the
 * rows. Players and links go to recording objects, and messages to a test prompter, so the tests
 * compare what would have been started or shown.
 */
#include "plantdata/Media.h"

#include "Fixture.h"
#include "platform/db/Database.h"
#include "platform/launch/Launcher.h"
#include "platform/links/Links.h"
#include "support/TestPrompter.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

// Readable failures: gtest finds this by the argument's namespace.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace mb;
using namespace mb::plantdata;
using mb::volumes::DriveType;
using Kind = mb::ScriptedPrompter::Kind;

namespace {

// The order of the members matters: f must come first, because the folders below are made inside
// its temporary folder while the members are being initialised.
struct MediaTest : ::testing::Test {
    test::OpenedFolders f;
    QString card = f.tmp.mkdir(QStringLiteral("card"));
    QString hdd = f.tmp.mkdir(QStringLiteral("hdd"));
    QString nas = f.tmp.mkdir(QStringLiteral("nas"));
    test::TestPrompter shown;

    MediaTest()
    {
        f.s.system().exec("DELETE FROM players"); // the shipped rows name this machine's players
        // The jpg row has no videotype, so it is a known type that is still no video. MP4 is
        // stored in capitals and the pictures below say mp4, so the match must ignore case.
        f.add("phototyp", {{"phototyp", "jpg"}});
        f.add("phototyp", {{"phototyp", "MP4"}, {"videotype", true}});
        f.add("phototyp", {{"phototyp", "avi"}, {"videotype", true}});
        // Folder 1 on the card (registered as E:), 2 a network folder, 3 on the hard disk.
        f.s.pths = {PickRow{" \\\\nas\\film\\", 2, {}}, PickRow{"E:\\Videos\\", 1, {}},
                    PickRow{"G:\\Clips\\", 3, {}}};
        f.add("picheads", {{"picno", 1},
                           {"picpathcd", 1},
                           {"picfname", "garden tour"},
                           {"picftype", "mp4"},
                           {"oleflag", "M"}});
        // Folder code 9 has no entry in pths, so no path can be formed for this row.
        f.add("picheads",
              {{"picno", 2}, {"picpathcd", 9}, {"picfname", "lost"}, {"picftype", "mp4"}, {"oleflag", "M"}});
        f.add("picheads",
              {{"picno", 3}, {"picpathcd", 2}, {"picfname", "talk"}, {"picftype", "avi"}, {"oleflag", "M"}});
        f.add("picheads", {{"picno", 4},
                           {"picpathcd", 1},
                           {"picfname", "..\\..\\secret"},
                           {"picftype", "mp4"},
                           {"oleflag", "M"}});
        f.add("picheads",
              {{"picno", 5}, {"picpathcd", 3}, {"picfname", "pond"}, {"picftype", "avi"}, {"oleflag", "M"}});
    }

    // The card under `cardLetter` (a removable disk), the hard disk as G:.
    volumes::DriveTable drives(QChar cardLetter)
    {
        QVector<volumes::Volume> vols;
        volumes::Volume root;
        // The root volume answers as drive c, so a search over the drives also has a fixed disk
        // that does not hold the video.
        root.mountPoint = QStringLiteral("/");
        root.serial = QStringLiteral("11110000");
        vols << root;
        volumes::Volume c;
        c.mountPoint = card;
        c.serial = QStringLiteral("CA4D0001");
        c.type = DriveType::Removable;
        vols << c;
        volumes::Volume h;
        h.mountPoint = hdd;
        h.serial = QStringLiteral("44440000");
        vols << h;
        // The serial ties a letter to a volume. The card keeps CA4D0001 whatever letter it is
        // given, and its row in drvs must agree with the registration in the returned table.
        // Calling this function therefore also replaces the session's drive list.
        f.s.drvs = {PickRow{"c", 3, {"11110000"}}, PickRow{QString(cardLetter.toLower()), 2, {"CA4D0001"}},
                    PickRow{"g", 3, {"44440000"}}};
        // Keeps the list in letter order for any card letter. With E or F the rows are already
        // sorted (c, e, g or c, f, g); a letter after g would need this step. The expected search
        // notices follow that order.
        std::sort(f.s.drvs.begin(), f.s.drvs.end(),
                  [](const PickRow& a, const PickRow& b) { return a.text < b.text; });
        // The third argument maps the share's path to the nas folder. The same path in pths starts
        // with a blank, so the lookup has to cope with that blank to reach the folder.
        return volumes::DriveTable(vols, {{cardLetter, "CA4D0001", {}}, {'G', "44440000", {}}},
                                   {{"\\\\nas\\film\\", nas, "5A5A0000"}});
    }
    QString put(const QString& folder, const QString& name)
    {
        // The name may contain subfolders, as in Videos/Garden Tour.MP4, and QFile does not create
        // missing folders when it opens a file for writing.
        QDir().mkpath(QFileInfo(QDir(folder).filePath(name)).absolutePath());
        QFile file(QDir(folder).filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("video");
        // The file is closed, and its bytes written out, when the QFile goes out of scope on
        // return.
        return file.fileName();
    }
};

} // namespace

TEST_F(MediaTest, AVideoIsFoundInItsFolderOrOnTheDiskUnderItsNewLetter)
{
    const QString tour = put(card, "Videos/Garden Tour.MP4");
    // With the card at E: the stored path works directly, so nothing is announced. With the card
    // at F: no drive has the letter E, so the drives are tried in order: c: fails, f: has the
    // file, and g: gets no notice because the search has ended.
    const struct {
        QChar cardLetter;
        bool diffdrive;
        QStringList notices;
    } cases[] = {
        {'E', false, {}},
        // A removable card that came back as F: is searched like any other drive.
        {'F', true, {"Searching for VIDEO on drive= c:", "Searching for VIDEO on drive= f:"}},
    };
    // The caller's own photo in hand is another than the video's.
    f.s.flow().picno = 17;
    for (const auto& c : cases) {
        shown.clearShown();
        const VideoFile v = getVIDpaxnm(f.s, drives(c.cardLetter), 1, &shown);
        EXPECT_TRUE(v.gottit) << c.cardLetter.toLatin1();
        EXPECT_EQ(v.diffdrive, c.diffdrive);
        EXPECT_EQ(v.pathxname, tour);
        // Two forms of one location are returned: pathxname is the real file with its spelling on
        // disk, while stored is the drive-letter form, with the letter under which the video was
        // found.
        EXPECT_EQ(v.stored, QString(c.cardLetter) + ":\\Videos\\GARDEN TOUR.mp4");
        EXPECT_EQ(shown.texts(Kind::Passing), c.notices);
        EXPECT_EQ(f.s.flow().picno, 17) << "the photo in hand stays the caller's";
    }
}

TEST_F(MediaTest, AVideoThatIsNowhereSaysWhereItWasLookedFor)
{
    const struct {
        qint64 picno;
        const char* path;
        int notices;
    } cases[] = {
        {1, "E:\\Videos\\GARDEN TOUR.mp4", 2}, // on no drive: its own path, every other drive tried
        {2, "", 0},                            // folder code not in the list: nothing searched
        {3, "ZZ-Server", 0},                   // a network folder without it: no drive searched
        {4, "", 0},                            // a name that would climb out of its folder
    };
    // No file has been put on the card yet. For picture 1 the drives are c, e and g; its own E:
    // path is tried without a notice, which leaves c: and g: and so two notices.
    for (const auto& c : cases) {
        shown.clearShown();
        const VideoFile v = getVIDpaxnm(f.s, drives('E'), c.picno, &shown);
        EXPECT_FALSE(v.gottit) << c.picno;
        EXPECT_FALSE(v.diffdrive) << c.picno;
        EXPECT_EQ(v.pathxname, c.path) << c.picno;
        EXPECT_EQ(shown.texts(Kind::Passing).size(), c.notices) << c.picno;
    }
    // The same row 3 is found once the file exists, which shows that its failure above came from
    // the missing file and not from the folder. TALK and talk differ in case on purpose.
    put(nas, "TALK.avi");
    EXPECT_TRUE(getVIDpaxnm(f.s, drives('E'), 3, &shown).gottit);
}

TEST_F(MediaTest, VideoTypesAreTheWholeTypesOfPhototyp)
{
    // Blanks around the type and its case do not matter, but the whole type must match: mp is a
    // mere beginning of mp4. The type mov has no row at all, and jpg has one without videotype.
    const struct {
        const char* type;
        bool video;
    } cases[] = {{"mp4", true}, {"MP4", true}, {" avi ", true}, {"jpg", false},
                 {"mp", false}, {"", false},   {"mov", false}};
    for (const auto& c : cases)
        EXPECT_EQ(checkIfVideo(f.s, c.type), c.video) << c.type;
}

TEST_F(MediaTest, TheFirstPreferredPlayerPlaysTheVideoAsOneArgument)
{
    // The blanks and the semicolon would split this name if it passed through a shell. It must
    // arrive as a single list element with nothing quoted or changed.
    const QString video = put(hdd, "Clips/pond; rm -rf ~.avi");
    const QString player = put(f.program, "bin/player");
    const QString other = put(f.program, "bin/other");
    // The player that is not preferred goes in first, so code that simply took the first row would
    // start the wrong program.
    f.s.system().insert("players", {{"playerfile", other}, {"preferred", false}});
    f.s.system().insert("players", {{"playerfile", player}, {"preferred", true}});
    RecordingLauncher launcher;
    EXPECT_TRUE(playVideo(f.s, shown, launcher, video));
    ASSERT_EQ(launcher.calls.size(), 1);
    EXPECT_EQ(launcher.calls[0].program, player);
    EXPECT_EQ(launcher.calls[0].arguments, QStringList{video});
    EXPECT_TRUE(shown.texts(Kind::Message).isEmpty());

    // A launcher that reports failure must make playVideo return false, even though the file and
    // the player are both fine.
    launcher.result = false;
    EXPECT_FALSE(playVideo(f.s, shown, launcher, video));
}

TEST_F(MediaTest, OnlyAnExistingVideoFileIsHandedToThePlayer)
{
    put(hdd, "Clips/pond.avi");
    put(hdd, "Clips/photo.jpg");
    // A working preferred player is present, so each refusal below can only come from the path
    // itself.
    f.s.system().insert("players", {{"playerfile", put(f.program, "player")}, {"preferred", true}});
    // In order: an existing video reached through "..", an existing file of a type that is no
    // video, a file that is not there, a relative path, and an empty one. The first shows that
    // existing is not enough; the path must also be free of detours.
    const QString cases[] = {
        QDir(hdd).filePath("Clips/../Clips/pond.avi"),
        QDir(hdd).filePath("Clips/photo.jpg"),
        QDir(hdd).filePath("Clips/missing.avi"),
        QStringLiteral("Clips/pond.avi"),
        QString(),
    };
    for (const QString& c : cases) {
        RecordingLauncher launcher;
        shown.clearShown();
        EXPECT_FALSE(playVideo(f.s, shown, launcher, c)) << c.toStdString();
        EXPECT_TRUE(launcher.calls.isEmpty()) << c.toStdString();
        // This has to be an ASSERT, because the next line reads element 0 and an empty list would
        // crash the test instead of failing it.
        ASSERT_EQ(shown.texts(Kind::Message).size(), 1);
        EXPECT_TRUE(shown.texts(Kind::Message)[0].startsWith("This file cannot be played as a video:"));
    }
}

TEST_F(MediaTest, AMissingPlayerIsReported)
{
    const QString video = put(hdd, "Clips/pond.avi");
    RecordingLauncher launcher;
    EXPECT_FALSE(playVideo(f.s, shown, launcher, video));
    EXPECT_EQ(shown.texts(Kind::Message), QStringList{"Preferred Media Player not found"});

    // The first preferred row counts even when its program is gone.
    f.s.system().insert("players", {{"playerfile", "/nonexistent/player"}, {"preferred", true}});
    // This second preferred player does exist. It must not be used as a fallback for the broken
    // first one, or the launcher would have recorded a call.
    f.s.system().insert("players", {{"playerfile", put(f.program, "player")}, {"preferred", true}});
    shown.clearShown();
    EXPECT_FALSE(playVideo(f.s, shown, launcher, video));
    // A missing program gives two messages in this order, while an empty table gave the second one
    // alone.
    EXPECT_EQ(shown.texts(Kind::Message), (QStringList{"Preferred Media Player not found on this computer\n\n"
                                                       "Choose a Video player to play this video",
                                                       "Preferred Media Player not found"}));
    EXPECT_TRUE(launcher.calls.isEmpty());
}

// ---------------------------------------------------------------- user-guide pages

struct GuideTest : MediaTest {
    QString guide = f.tmp.mkdir(QStringLiteral("guide"));
    RecordingLinkOpener links;

    GuideTest()
    {
        f.s.ugrempath = QStringLiteral("https://guide.example.org/v6/");
        // The folder in syspaths must win over the session's uglocpath, which is set to a
        // different place on the next line. If the order were swapped, the local page would open
        // under /somewhere/else/.
        f.s.system().insert("syspaths", {{"uglocpath", guide + "/"}});
        f.s.uglocpath = QStringLiteral("/somewhere/else/");
        // The online name ends in .html and the local one in .htm, so a test can tell from the
        // opened address which column was used.
        f.s.system().insert("uglinks", {{"callcode", "UG481S0101"},
                                        {"ugremurl", "masters.html#choose"},
                                        {"uglocurl", "masters.htm#choose"}});
    }
    void link(const QString& code, const QString& remote, const QString& local)
    {
        f.s.system().insert("uglinks", {{"callcode", code}, {"ugremurl", remote}, {"uglocurl", local}});
    }
};

TEST_F(GuideTest, PagesOpenFromTheOnlineGuideOrInsideTheLocalGuide)
{
    GuidePage p = showUGpage(f.s, shown, links, "UG481S0101", "R");
    EXPECT_TRUE(p.opened);
    EXPECT_TRUE(f.s.callcode.trimmed().isEmpty()) << "a guide page is no folder procedure";
    p = showUGpage(f.s, shown, links, "UG481S0101", "L");
    EXPECT_TRUE(p.opened);
    ASSERT_EQ(links.opened.size(), 2);
    EXPECT_EQ(links.opened[0].toString(), "https://guide.example.org/v6/masters.html#choose");
    // The part after # must become the fragment of the file address. Left in the path, it would
    // ask for a file literally named masters.htm#choose.
    EXPECT_EQ(links.opened[1].toLocalFile(), QDir(guide).filePath("masters.htm"));
    EXPECT_EQ(links.opened[1].fragment(), "choose");
    EXPECT_TRUE(shown.texts(Kind::Message).isEmpty());
}

TEST_F(GuideTest, PagesOutsideTheGuideOrOfOtherSchemesAreRefused)
{
    // The link makes etc/passwd look like a page inside the guide although it resolves to
    // /etc/passwd. Code UG4 is refused only if links are followed before the folder check.
    QFile::link("/etc", QDir(guide).filePath("etc"));
    link("UG1", "javascript:alert(1)", "../outside.htm");
    link("UG2", "file:///etc/passwd", "/etc/passwd");
    link("UG3", "x", "file:///etc/passwd");
    link("UG4", "x", "etc/passwd");
    link("UG5", "x", "sub\\..\\..\\outside.htm");
    // For R the row's own address may carry a bad scheme (UG1, UG2), or a harmless x may be joined
    // to a bad base (UG3 with ftp or javascript). For L the ways out are "..", an absolute path, a
    // file address, the symbolic link, and ".." written with backslashes.
    const struct {
        const char* code;
        const char* where;
        const char* rempath;
    } cases[] = {
        {"UG1", "R", ""},
        {"UG2", "R", ""},
        {"UG3", "R", "ftp://guide.example.org/"},
        {"UG3", "R", "javascript:"},
        {"UG1", "L", ""},
        {"UG2", "L", ""},
        {"UG3", "L", ""},
        {"UG4", "L", ""},
        {"UG5", "L", ""},
    };
    for (const auto& c : cases) {
        f.s.ugrempath = c.rempath;
        shown.clearShown();
        const GuidePage p = showUGpage(f.s, shown, links, c.code, c.where);
        EXPECT_FALSE(p.opened) << c.code << c.where << c.rempath;
        EXPECT_FALSE(p.refusal.isEmpty()) << c.code << c.where << c.rempath;
        ASSERT_EQ(shown.texts(Kind::Message).size(), 1);
        EXPECT_TRUE(shown.texts(Kind::Message)[0].startsWith("Cannot show Web Page\n\n"));
    }
    // The opener is shared by the whole loop, so one check at the end covers every case.
    EXPECT_TRUE(links.opened.isEmpty());
}

TEST_F(GuideTest, ACodeWithoutARowOrTheMakersBlankRowOpensNothing)
{
    GuidePage p = showUGpage(f.s, shown, links, "UG999", "R");
    EXPECT_FALSE(p.opened);
    ASSERT_EQ(shown.texts(Kind::Message).size(), 1);
    EXPECT_TRUE(shown.texts(Kind::Message)[0].startsWith(
        "Cannot show Web Page\n\nERROR reference: URL record not found in UGLINKS for UG999"));

    // Just the online address is blank, yet with hollisfernguy set both R and L open nothing and
    // stay silent: no message and an empty refusal. With the flag off, the local page of the same
    // row opens.
    link("UGDEV", "", "dev.htm");
    f.s.hollisfernguy = true;
    shown.clearShown();
    for (const char* where : {"R", "L"}) {
        p = showUGpage(f.s, shown, links, "UGDEV", where);
        EXPECT_FALSE(p.opened);
        EXPECT_TRUE(p.refusal.isEmpty());
    }
    EXPECT_TRUE(shown.texts(Kind::Message).isEmpty());
    EXPECT_TRUE(links.opened.isEmpty());
    f.s.hollisfernguy = false;
    EXPECT_TRUE(showUGpage(f.s, shown, links, "UGDEV", "L").opened);
}

TEST_F(GuideTest, TheLocalGuideFolderComesFromSyspathsThenTheSession)
{
    EXPECT_EQ(userGuideFolder(f.s), guide + "/");
    f.s.system().exec("DELETE FROM syspaths");
    EXPECT_EQ(userGuideFolder(f.s), "/somewhere/else/");
    f.s.uglocpath = ".\\";
    f.s.DEFDIR43 = f.program;
    EXPECT_EQ(userGuideFolder(f.s), f.program + "/");
}
