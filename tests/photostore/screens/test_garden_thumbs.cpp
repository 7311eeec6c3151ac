/*
 * Runs the session form of thumbs05Large over a table of rows and checks the kind, whether an
 * image came back, and the cPaxFna text. A temporary folder plays drive E, holding a JPEG for one
 * photo. The path list and the drive rows are put into the session first, and the finder is then
 * built from that session and the same drive table.
 */
#include "photostore/screens/GardenThumbs.h"

#include "photostore/DriveList.h"
#include "photostore/PhotoFinder.h"
#include "photostore/Support.h"
#include "plantdata/PickLists.h"
#include "support/screen/ScreenTest.h"

using namespace mb;
using namespace mb::photostore;
using namespace mb::test;

namespace {

TEST(GardenThumbs, AClickShowsEachKindOfRowLargeAsTheClassDoes)
{
    OpenedFolders f;
    TempFolder disk;
    const QString photos = disk.mkdir("Photos");
    const auto drives = table({}, {{'E', "0E0E0E0E", disk.path()}});
    f.add("paths", {{"pathcd", 1}, {"picpath", "E:\\Photos\\"}, {"pathp", true}});
    plantdata::Q6FillPTHS(f.s);
    fillDRVS(f.s, *drives);
    // The flag goes into oleflag, and the number also forms the file name: picno 1 becomes p1.jpg
    // in path 1, which is E:\Photos\.
    auto photo = [&](qint64 picno, const QString& kind) {
        f.add("picheads", {{"picno", picno},
                           {"picpathcd", 1},
                           {"picfname", QStringLiteral("p%1").arg(picno)},
                           {"picftype", "jpg"},
                           {"oleflag", kind}});
    };
    photo(1, "L");
    photo(2, "L"); // its file is gone
    photo(3, "M");
    photo(4, "W");
    writeJpeg(photos + "/p1.jpg", 40, 30);
    const auto finder = PhotoFinder::fromSession(f.s, drives);

    using Kind = Thumbs05Large::Kind;
    struct Case {
        bool separator;
        qint64 picno;
        Kind kind;
        bool imaged;
        QString cPaxFna; // "found": the local file
    };
    // An empty cPaxFna goes with rows that have no photo record, such as picno 99, which was not
    // added. Where the record exists but gives no local file, kNoPhotoFile is expected instead.
    const Case cases[] = {
        {true, 0, Kind::Separator, true, {}},           {false, 0, Kind::Cleared, false, {}}, // an empty row
        {false, 99, Kind::Cleared, false, {}}, // its photo row is gone
        {false, 1, Kind::File, false, "found"},         {false, 2, Kind::Cleared, false, kNoPhotoFile},
        {false, 3, Kind::Picture, true, kNoPhotoFile},  // a video shows the play tile
        {false, 4, Kind::Cleared, false, kNoPhotoFile}, // an address is no file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picno);
        const Thumbs05Large large = thumbs05Large(f.s, finder.get(), c.separator, c.picno);
        EXPECT_EQ(large.kind, c.kind);
        EXPECT_EQ(!large.image.isNull(), c.imaged);
        // The temporary folder's path is not known beforehand, so "found" is compared with
        // large.file and only the end of that path is fixed.
        if (c.cPaxFna == "found") {
            EXPECT_EQ(large.cPaxFna, large.file);
            EXPECT_TRUE(large.file.endsWith("/Photos/p1.jpg"));
        } else {
            EXPECT_EQ(large.cPaxFna, c.cPaxFna);
        }
    }
}

} // namespace
