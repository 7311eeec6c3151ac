/*
 * Seeds a small photo database and two temporary directories that play drives E and H, then checks
 * the report of where the photos of one folder are used. The fixture supplies the folder, a plant
 * and a garden area; the tests add photo rows and use rows, call folderUses with a folder code and
 * compare lines, totals and found texts. Whether a file counts as found depends on what was
 * written to the directories, not on the photo row. useTarget is checked apart, from database rows
 * alone.
 */
#include "photolink/FolderUses.h"
#include "photostore/DriveList.h"
#include "photostore/Support.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace mb::test {
namespace {

using namespace photolink;

struct Uses : ::testing::Test {
    OpenedFolders f;
    TempFolder disk;
    // Members are initialised in declaration order: disk must come before e and h, and both before
    // drives, which is built from their paths.
    QString e = disk.mkdir("diskE"), h = disk.mkdir("diskH");
    std::shared_ptr<const volumes::DriveTable> drives =
        table({volume(e, "E0E0E0E0"), volume(h, "A0A0A0A0")}, {{'E', "E0E0E0E0", {}}, {'H', "A0A0A0A0", {}}});

    Uses()
    {
        f.open();
        // The drive rows come from the same table that the tests pass to folderUses, so both
        // describe the same two drives.
        f.s.drvs = photostore::driveRows(*drives, {});
        f.add("paths", {{"pathcd", 1}, {"picpath", "E:\\Photos\\"}, {"pathp", true}});
        // here.jpg lies on the folder's own drive E. moved.jpg lies under the same folder path on
        // H only, which is what yields "Found on".
        disk.write("diskE/Photos/here.jpg", "jpeg");
        disk.write("diskH/Photos/moved.jpg", "jpeg");
        f.add("gendata", {{"genuscd", 5}, {"genus", "Rosa"}});
        f.add("plants", {{"plantno", 7}, {"genuscd", 5}, {"genus", "Rosa"}, {"species", "canina"}});
        f.add("gardener", {{"grno", 20}, {"firstname", "Anne"}, {"surname", "Smith"}});
        f.add("gnareas", {{"grno", 20}, {"gnareacd", 1}, {"areadesc", "Pond"}});
    }
    void photo(qint64 picno, const QString& name, qint64 pathcd = 1)
    {
        f.add("picheads", {{"picno", picno}, {"picpathcd", pathcd}, {"picfname", name}, {"picftype", "jpg"}});
    }
};

// The order ignores the found text and the kind letter: "Found on" stands before "File Exists"
// among the 2. lines because "Plant Name" sorts before "Rosa".
TEST_F(Uses, EveryKindOfUseIsOneLineSortedByItsTextWithItsFileFoundText)
{
    photo(1, "here");
    photo(2, "moved");
    photo(3, "gone");
    photo(4, "unused");
    photo(5, "elsewhere", 2);
    f.add("gardpics", {{"picno", 1}, {"grno", 20}, {"gnareacd", 1}});
    f.add("plantpic", {{"picno", 1}, {"plantno", 7}});
    // Plant 99 has no row in plants, so its line shows the "not found" wording instead of being
    // dropped.
    f.add("plantpic", {{"picno", 2}, {"plantno", 99}});
    f.add("plantpic", {{"picno", 5}, {"plantno", 7}});
    f.add("wpheds", {{"projno", 2}, {"websitecd", "roses"}});
    f.add("wpdets", {{"projno", 2}, {"wspicno", 1}, {"plantno", 7}});
    f.add("wpdets", {{"projno", 2}, {"wspicno", 2}, {"grno", 20}});
    // Project 8 has no wpheds row, and this row names neither plant nor garden, so one line covers
    // both fallbacks.
    f.add("wpdets", {{"projno", 8}, {"wspicno", 3}});
    f.add("revucds", {{"revuer", 20}, {"revucd", 1}, {"revude", "Summer"}});
    f.add("wsgapics", {{"revuer", 20}, {"revucd", 1}, {"wspicno", 3}});
    f.add("wsgapics", {{"revuer", 20}, {"revucd", 2}, {"wspicno", 3}, {"clicktext", "Old link"}});
    f.add("wsplpics", {{"revuer", 20}, {"revucd", 1}, {"wspicno", 3}, {"plantno", 7}});
    // A revucds row exists for the pair 20 and 1 only. This row shares revucd 1 but not revuer, so
    // it must be reported as not found.
    f.add("wsplpics", {{"revuer", 21}, {"revucd", 1}, {"wspicno", 3}, {"plantno", 7}});

    const FolderUses u = folderUses(f.s, drives, 1);
    EXPECT_TRUE(u.gotpath);
    EXPECT_EQ(u.folder, "E:\\Photos\\");
    QStringList lines;
    for (const FolderUse& l : u.lines)
        lines << QString(QChar(l.kind)) + " " + l.text;
    const QString rosa = "Rosa canina";
    const QStringList want{
        "G File Exists: 1.GARDEN PHOTO: Anne Smith ** Pond ** here",
        "P Found on   : 2.PLANT PHOTO OF: Plant Name not found in PLANTS ** moved",
        "P File Exists: 2.PLANT PHOTO OF: " + rosa + " ** here",
        "P File Exists: 3.Used in WP project: roses Linked to plant: " + rosa + " ** here",
        "G Found on   : 4.Used in WP project: roses Linked to a Garden  ** moved",
        "G NOT FOUND  : 5.Used in WP project: Not Found in WPheds No links to Plants or Gardens ** gone",
        "G NOT FOUND  : 6.Used in WS project: Summer Linked to a Garden  ** gone",
        "G NOT FOUND  : 7.Used in WS project (Not Found in REVUCDS) Old link ** gone",
        "P NOT FOUND  : 8.Used in WS project: Summer Linked to a Plant " + rosa + " ** gone",
        "P NOT FOUND  : 9.Used in WS project (Not Found in REVUCDS)  Linked to a Plant: " + rosa + " ** gone",
    };
    EXPECT_EQ(lines, want);
    EXPECT_EQ(u.totgapics, 1);
    EXPECT_EQ(u.totPLpics, 2);
    // Three wpdets rows, two wsgapics rows and two wsplpics rows make 7; with 1 garden and 2 plant
    // uses that gives the 10 lines. totpics counts photos 1, 2 and 3 once each.
    EXPECT_EQ(u.totPJpics, 7);
    EXPECT_EQ(u.totpics, 3) << "photo 4 is unused and photo 5 lies in another folder";
    EXPECT_EQ(u.lines[2].plantno, 7);
    EXPECT_EQ(u.lines[2].picno, 1);
}

TEST_F(Uses, AnUnknownFolderMarksEveryLineAndAnUnusedOneShowsNone)
{
    photo(1, "here", 9);
    f.add("plantpic", {{"picno", 1}, {"plantno", 7}});
    const FolderUses unknown = folderUses(f.s, drives, 9);
    EXPECT_FALSE(unknown.gotpath);
    EXPECT_EQ(unknown.folder, "");
    ASSERT_EQ(unknown.lines.size(), 1);
    // here.jpg does exist on drive E, but without a paths row there is no place to look, so "X* "
    // replaces the found text.
    EXPECT_TRUE(unknown.lines[0].text.startsWith("X* 2.PLANT PHOTO OF:"));

    photo(2, "here");
    const FolderUses none = folderUses(f.s, drives, 1);
    // An empty result still holds one "None" line, so the number of lines can't serve as the
    // number of uses; the totals can.
    ASSERT_EQ(none.lines.size(), 1);
    EXPECT_EQ(none.lines[0].text, "None");
    EXPECT_EQ(none.lines[0].found, "");
    EXPECT_EQ(none.totpics + none.totgapics + none.totPLpics + none.totPJpics, 0);
}

TEST_F(Uses, AFileIsFoundAtItsOwnPlaceWhateverItsCaseElseOnAnotherDrive)
{
    disk.write("diskE/Photos/SHOUT.JPG", "jpeg");
    disk.write("diskH/Photos/away.jpg", "jpeg");
    // Writing x below it makes sub.jpg a directory, which must not pass for the photo file of that
    // name.
    disk.write("diskE/Photos/sub.jpg/x", "a folder, not a file");
    struct Case {
        const char* name;
        const char* found;
    } cases[] = {{"here", "File Exists: "},    {"shout", "File Exists: "}, {"away", "Found on   : "},
                 {"nowhere", "NOT FOUND  : "}, {"sub", "NOT FOUND  : "},   {"", "NOT FOUND  : "}};
    qint64 picno = 0;
    for (const Case& c : cases) {
        photo(++picno, c.name);
        f.add("plantpic", {{"picno", picno}, {"plantno", 7}});
    }
    const FolderUses u = folderUses(f.s, drives, 1);
    ASSERT_EQ(u.lines.size(), std::size(cases));
    for (const FolderUse& l : u.lines) {
        // The lines come back sorted by text, not in the order added. Photo numbers start at 1, so
        // picno - 1 leads back to the case.
        const Case& c = cases[l.picno - 1];
        EXPECT_EQ(l.found, c.found) << c.name;
        EXPECT_TRUE(l.text.endsWith(QString(" ** ") + c.name)) << l.text.toStdString();
    }
}

// The checks run in order: photo 5 has neither link nor photo row and gives NoLink, while photo 4
// has a link without a photo row and gives NoPhoto. After that oleflag decides: E is Stored, W is
// Internet, L is File.
TEST_F(Uses, ARightClickFindsThePlantTheLinkAndThePhotoInTurn)
{
    f.add("picheads", {{"picno", 1}, {"picfname", "a"}, {"oleflag", "L"}});
    f.add("picheads", {{"picno", 2}, {"picfname", "https://x"}, {"oleflag", "W"}});
    f.add("picheads", {{"picno", 3}, {"oleflag", "E"}});
    for (qint64 n : {1, 2, 3, 4})
        f.add("plantpic", {{"picno", n}, {"plantno", 7}});
    EXPECT_EQ(useTarget(f.db(), 8, 1), UseTarget::NoPlant);
    EXPECT_EQ(useTarget(f.db(), 7, 5), UseTarget::NoLink);
    EXPECT_EQ(useTarget(f.db(), 7, 4), UseTarget::NoPhoto);
    EXPECT_EQ(useTarget(f.db(), 7, 3), UseTarget::Stored);
    EXPECT_EQ(useTarget(f.db(), 7, 2), UseTarget::Internet);
    EXPECT_EQ(useTarget(f.db(), 7, 1), UseTarget::File);
}

} // namespace
} // namespace mb::test
