/*
 * Checks how a photo's folder code, name and type are turned into a file on disk when drive
 * letters, mount points and shares differ from those the folder was stored with. A PhotoFinder is
 * built from a drive table, its drive rows, the folder list and an optional photo drive; find()
 * then reports where the file was found, its local path and the path to store. The tests also
 * cover what a finder remembers between calls, what it looks at afresh, and when a session's
 * changes call for a new one.
 */
#include "photostore/DriveList.h"
#include "photostore/PhotoFinder.h"

#include "Support.h"

#include <gtest/gtest.h>

#include <functional>

using namespace mb;
using namespace mb::photostore;
using mb::test::TempFolder;
using Where = PhotoFile::Where;

namespace {

// Four disks in a temporary folder: E and H hard disks, F a folder letter,
// G a flash card; the share \\nas\photos is a fifth folder.
struct Disks {
    // Members are initialised in the order they are declared, so tmp must stay ahead of the
    // folders made in it, and the folders ahead of the drive table that uses them.
    TempFolder tmp;
    QString e = tmp.mkdir("diskE"), f = tmp.mkdir("diskF"), g = tmp.mkdir("diskG"), h = tmp.mkdir("diskH"),
            nas = tmp.mkdir("nas");
    // E, G and H reach their folder through a volume id, while F names its folder directly. The
    // share maps a network prefix to a local folder.
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume(e, "E0E0E0E0"), test::volume(g, "C0C0C0C0", volumes::DriveType::Removable),
                     test::volume(h, "A0A0A0A0")},
                    {{'E', "E0E0E0E0", {}}, {'F', {}, f}, {'G', "C0C0C0C0", {}}, {'H', "A0A0A0A0", {}}},
                    {{"\\\\nas\\photos\\", nas, {}}});

    Disks()
    {
        // d.jpg lies on both F and H so that the order of search shows in the result, and n.jpg
        // lies on both the share and E so that a letter wrongly standing in for a share would be
        // noticed. b.jpg is on F alone and c.jpg on the flash card alone.
        for (const QString& file :
             {e + "/Photos/a.jpg", f + "/Moved/b.jpg", g + "/Card/c.jpg", h + "/Both/d.jpg",
              f + "/Both/d.jpg", nas + "/Garden/n.jpg", e + "/Garden/n.jpg"})
            tmp.write(QDir(tmp.path()).relativeFilePath(file), "jpeg");
    }

    PhotoFinder finder(const QString& photodrive, const PickList& pths) const
    {
        return PhotoFinder(drives, driveRows(*drives, {}), pths, photodrive);
    }
};

// Codes run from 1 in list order, so a case's folder number is the position of its text in the
// list.
PickList folders(const QStringList& texts)
{
    PickList out;
    int code = 1;
    for (const QString& t : texts)
        out.append(PickRow{t, code++, {}});
    return out;
}

} // namespace

TEST(PhotoFinder, LooksAtTheOwnLetterThenThePhotoDriveThenTheOtherDrives)
{
    Disks d;
    // Folder codes 1.. in this order; a network folder's text keeps its sorting blank.
    // A letter standing in is written as the drive list or the photo drive has it.
    const PickList pths = folders({"E:\\Photos\\", "e:\\PHOTOS\\", "E:\\Moved\\", "E:\\Card\\", "E:\\Both\\",
                                   "Q:\\Photos\\", " \\\\nas\\photos\\Garden\\", "\\\\nas\\photos\\Garden\\",
                                   "\\\\other\\share\\Garden\\", "E:\\Photos\\..\\Moved\\", "Photos\\"});
    const struct {
        const char* what;
        // Given with or without a colon. When it is empty the search goes from the folder's own
        // letter straight to the other drives.
        QString photodrive;
        qint64 folder;
        QString name, type;
        // NotFound means the places were looked at without success, NoFolder that the code has no
        // row, and Refused that the path or name itself is not accepted, even where a matching
        // file exists.
        Where where;
        // The local path has the spelling found on disk, while stored keeps the spelling of the
        // folder and the record: folder 2 with name A and type JPG gives Photos/a.jpg locally and
        // E:\PHOTOS\A.JPG as stored.
        QString local; // expected file, empty when none
        QString stored;
    } cases[] = {
        {"at its own place", "", 1, "a", "jpg", Where::Own, d.e + "/Photos/a.jpg", "E:\\Photos\\a.jpg"},
        {"letter case of folder and file aside", "", 2, "A", "JPG", Where::Own, d.e + "/Photos/a.jpg",
         "E:\\PHOTOS\\A.JPG"},
        {"blanks around the name", "", 1, " a ", " jpg", Where::Own, d.e + "/Photos/a.jpg",
         "E:\\Photos\\a.jpg"},
        {"on another hard disk", "", 3, "b", "jpg", Where::OtherDrive, d.f + "/Moved/b.jpg",
         "f:\\Moved\\b.jpg"},
        {"a flash card is not tried", "", 4, "c", "jpg", Where::NotFound, "", ""},
        {"unless it is the photo drive", "g:", 4, "c", "jpg", Where::PhotoDrive, d.g + "/Card/c.jpg",
         "g:\\Card\\c.jpg"},
        {"the photo drive before the others", "H", 5, "d", "jpg", Where::PhotoDrive, d.h + "/Both/d.jpg",
         "H:\\Both\\d.jpg"},
        {"drives in letter order", "", 5, "d", "jpg", Where::OtherDrive, d.f + "/Both/d.jpg",
         "f:\\Both\\d.jpg"},
        {"a letter that is gone", "", 6, "a", "jpg", Where::OtherDrive, d.e + "/Photos/a.jpg",
         "e:\\Photos\\a.jpg"},
        {"a network folder at its own path", "", 7, "n", "jpg", Where::Own, d.nas + "/Garden/n.jpg",
         "\\\\nas\\photos\\Garden\\n.jpg"},
        {"without the sorting blank too", "", 8, "N", "JPG", Where::Own, d.nas + "/Garden/n.jpg",
         "\\\\nas\\photos\\Garden\\N.JPG"},
        {"no letter stands in for a share", "E", 9, "n", "jpg", Where::NotFound, "", ""},
        {"a missing file", "H", 1, "zzz", "jpg", Where::NotFound, "", ""},
        {"a folder code with no folder", "", 99, "a", "jpg", Where::NoFolder, "", ""},
        {"a folder that climbs out", "", 10, "b", "jpg", Where::Refused, "", ""},
        {"a relative folder", "", 11, "a", "jpg", Where::Refused, "", ""},
        {"a name that climbs out", "", 1, "..\\..\\Moved\\b", "jpg", Where::Refused, "", ""},
        {"a name with a slash", "", 3, "../Moved/b", "jpg", Where::Refused, "", ""},
        {"a name that is only dots", "", 1, ".", "", Where::Refused, "", ""},
        {"an empty name", "", 1, " ", "jpg", Where::Refused, "", ""},
    };
    // Folder 5 shows the order: E has no Both folder, so photo drive H wins when it is set;
    // without it F comes before H by letter, and the result is f:\Both\d.jpg.
    for (const auto& c : cases) {
        const PhotoFile got = d.finder(c.photodrive, pths).find(c.folder, c.name, c.type);
        EXPECT_EQ(int(got.where), int(c.where)) << c.what;
        EXPECT_EQ(got.local, c.local) << c.what;
        EXPECT_EQ(got.stored, c.stored) << c.what;
    }
}

TEST(PhotoFinder, TellsEachDriveItTriesBeforeLookingThere)
{
    Disks d;
    const PickList pths = folders({"E:\\Photos\\", "E:\\Moved\\", " \\\\nas\\photos\\Garden\\"});
    const struct {
        const char* what;
        qint64 folder;
        QString name;
        // The folder's own place is not told. With H as photo drive, b.jpg gives H2 and then f3,
        // where the search ends; H is not tried a second time among the other drives, and G is
        // passed over as a flash card.
        QString told; // letter and place of each drive tried, in order
        Where where;
    } cases[] = {
        {"found at its own place", 1, "a", "", Where::Own},
        {"the photo drive, then the others until found", 2, "b", "H2 f3", Where::OtherDrive},
        {"every drive when missing, flash cards passed over", 1, "zzz", "H2 f3", Where::NotFound},
        {"a share stands alone", 3, "zzz", "", Where::NotFound},
    };
    for (const auto& c : cases) {
        QStringList told;
        const PhotoFinder finder = d.finder("H", pths);
        const PhotoFile got = finder.find(c.folder, c.name, "jpg", [&](QChar letter, Where where) {
            // The digit is the Where value as a number, so the expected texts depend on the order
            // of its enumerators.
            told << QString(letter) + QString::number(int(where));
        });
        EXPECT_EQ(told.join(' '), c.told) << c.what;
        EXPECT_EQ(int(got.where), int(c.where)) << c.what;
        // Telling changes nothing of what is found.
        EXPECT_EQ(finder.find(c.folder, c.name, "jpg").local, got.local) << c.what;
    }
}

TEST(PhotoFinder, FollowsAVolumeToItsNewMountPoint)
{
    TempFolder tmp;
    const QString before = tmp.mkdir("media/anne/OLDNAME");
    const QString after = tmp.mkdir("media/anne/EOS_DIGITAL");
    tmp.write("media/anne/EOS_DIGITAL/DCIM/100CANON/IMG_0001.JPG", "jpeg");
    // The folder is written in small letters and the disk has capitals, so each part of the path
    // has to match with letter case aside.
    const PickList pths = folders({"E:\\dcim\\100canon\\"});
    // The letter is tied to the volume's id, not to a path, which is what lets it follow the
    // volume from one mount point to another.
    const QVector<volumes::DriveMapping> letters{{'E', "3A1F09C2", {}}};

    const auto moved = test::table({test::volume(after, "3A1F09C2")}, letters);
    const PhotoFile found = PhotoFinder(moved, driveRows(*moved, {}), pths, {}).find(1, "img_0001", "jpg");
    EXPECT_EQ(int(found.where), int(Where::Own));
    EXPECT_EQ(found.local, after + "/DCIM/100CANON/IMG_0001.JPG");

    // The same letter while the volume sat elsewhere, or is not mounted at all, does not find it.
    const auto old = test::table({test::volume(before, "3A1F09C2")}, letters);
    // The earlier mount point exists but is empty. The file under the other one must not be picked
    // up, since the table does not place the volume there.
    EXPECT_FALSE(PhotoFinder(old, driveRows(*old, {}), pths, {}).find(1, "img_0001", "jpg").found());
    const auto absent = test::table({}, letters);
    EXPECT_FALSE(PhotoFinder(absent, driveRows(*absent, {}), pths, {}).find(1, "img_0001", "jpg").found());
}

TEST(PhotoFinder, DrivesThatDidNotAnswerAreNotAsked)
{
    Disks d;
    // The last argument marks the volume as not answering. a.jpg does exist in that folder, so a
    // finder that looked anyway would find it and fail the test.
    const auto drives = test::table({test::volume(d.e, "E0E0E0E0", volumes::DriveType::Fixed, false)},
                                    {{'E', "E0E0E0E0", {}}}, {{"\\\\nas\\photos\\", d.nas, {}}});
    // A share whose folder is not ready (its server is off) is not looked at either.
    const auto deadShare = std::make_shared<const volumes::DriveTable>(
        QVector<volumes::Volume>{}, QVector<volumes::DriveMapping>{},
        QVector<volumes::ShareMapping>{{"\\\\nas\\photos\\", d.nas, {}}},
        [](const QString&) { return false; });
    const PickList pths = folders({"E:\\Photos\\", "\\\\nas\\photos\\Garden\\"});
    EXPECT_FALSE(PhotoFinder(drives, driveRows(*drives, {}), pths, {}).find(1, "a", "jpg").found());
    EXPECT_FALSE(PhotoFinder(deadShare, {}, pths, {}).find(2, "n", "jpg").found());
    // The counterpart of the dead share: the same folder and file are found when the share
    // answers, and a share needs no drive rows.
    EXPECT_TRUE(PhotoFinder(d.drives, {}, pths, {}).find(2, "n", "jpg").found());
}

TEST(PhotoFinder, KeepsFoldersButLooksForEachFileAgain)
{
    Disks d;
    PhotoFinder finder = d.finder({}, folders({"E:\\Photos\\", "E:\\Later\\"}));
    EXPECT_FALSE(finder.find(1, "new", "jpg").found());
    // Written in capitals and looked for in small letters, so the names in the folder must be read
    // again for this find, not just one exact path tested.
    d.tmp.write("diskE/Photos/NEW.JPG", "jpeg");
    EXPECT_EQ(finder.find(1, "new", "jpg").local, d.e + "/Photos/NEW.JPG") << "a file added since is found";
    QFile::remove(d.e + "/Photos/NEW.JPG");
    EXPECT_FALSE(finder.find(1, "new", "jpg").found()) << "a file removed since is not";

    // A folder made after it was first looked for is found once the finder is cleared.
    EXPECT_FALSE(finder.find(2, "x", "jpg").found());
    d.tmp.write("diskE/Later/x.jpg", "jpeg");
    // The find above ran while Later did not exist. Clearing comes before the next find so that a
    // folder remembered as absent cannot hide the file.
    finder.clear();
    EXPECT_TRUE(finder.find(2, "x", "jpg").found());
}

TEST(PhotoFinder, AStoredPictureNeedsNoFileAndAVideoStillIsFoundAtItsPath)
{
    Disks d;
    const PhotoFinder finder = d.finder({}, folders({"E:\\Photos\\"}));
    PhotoRecord stored;
    stored.picpathcd = 1;
    stored.picfname = "a";
    stored.picftype = "jpg";
    // Picture data in the record wins over the file, although a.jpg exists at the record's folder
    // and name.
    stored.strpic = "bytes";
    EXPECT_EQ(int(finder.find(stored).where), int(Where::Stored));

    EXPECT_EQ(finder.findStored("E:\\PHOTOS\\A.JPG"), d.e + "/Photos/a.jpg");
    // The file exists at that path on E, yet no other letter is tried here, unlike in find().
    EXPECT_EQ(finder.findStored("F:\\Photos\\a.jpg"), "") << "a still is looked for at its own path only";
    EXPECT_EQ(finder.findStored("E:\\Photos\\..\\Moved\\b.jpg"), "");
    EXPECT_EQ(finder.findStored("E:\\Photos\\"), "");
}

// A screen that stays open keeps its snapshot only while the session's
// folders, drive list and photo drive are still those it was made from.
TEST(PhotoFinder, FollowsTheSessionsFoldersAndDrives)
{
    Disks d;
    Session s;
    s.initno = kInitNo;
    // A single row carrying the session's initno stands for a list with no folders, so the first
    // real folder replaces the list instead of being appended.
    s.pths = {PickRow{"None", kInitNo, {}}};
    fillDRVS(s, *d.drives);
    const struct {
        const char* what;
        std::function<void(Session&)> change;
        bool renewed;
    } cases[] = {
        {"nothing changed", [](Session&) {}, false},
        {"the first folder added", [](Session& s) { s.pths = folders({"E:\\Photos\\"}); }, true},
        {"a folder added",
         [](Session& s) {
             s.pths.append(PickRow{"E:\\New\\", 7, {}});
         },
         true},
        {"a folder's path changed", [](Session& s) { s.pths[0].text = "E:\\Moved\\"; }, true},
        {"a folder gone", [](Session& s) { s.pths.removeLast(); }, true},
        {"the same list read again", [](Session& s) { s.pths = PickList(s.pths); }, false},
        {"another photo drive", [](Session& s) { s.photodrive = "H"; }, true},
        {"another drive list", [](Session& s) { s.drvs.removeLast(); }, true},
    };
    auto finder = PhotoFinder::fromSession(s, d.drives);
    d.tmp.write("diskE/New/fern.jpg", "jpeg");
    for (const auto& c : cases) {
        c.change(s);
        // Kept for comparing addresses and not to be dereferenced after followSession, which may
        // have replaced the finder it points to.
        const PhotoFinder* before = finder.get();
        EXPECT_EQ(followSession(finder, s), c.renewed) << c.what;
        EXPECT_EQ(finder.get() != before, c.renewed) << c.what;
        EXPECT_TRUE(finder->follows(s)) << c.what;
        // Wrapped in std::string to compare the text; two char pointers would be compared by
        // address.
        if (c.what == std::string("a folder added")) {
            // Code 7 exists in the session only since this case, so finding the file shows that
            // the new finder took over the changed folder list.
            EXPECT_EQ(finder->find(7, "fern", "jpg").local, d.e + "/New/fern.jpg");
        }
    }
}
