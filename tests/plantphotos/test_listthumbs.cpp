/*
 * Checks the list of thumbnails for the disk photos of listed plants, built whole by listThumbs
 * and in parts by ListThumbsBuilder. The fixture lets drive P: stand for a temporary folder, so a
 * photo's file and its thumbnail can each be there or missing. Both ways of building take the same
 * finder and two parallel lists, line texts and plant numbers. The whole list is the yardstick:
 * whatever the size of the parts, entries and missing count must match it.
 */
#include "photostore/PhotoFinder.h"
#include "photostore/Support.h"
#include "plantdata/Fixture.h"
#include "plantdata/PickLists.h"
#include "plantphotos/ListThumbnails.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

namespace mb::test {
namespace {

using namespace plantphotos;

// Members are initialised in the order declared: f must come first because it owns the temporary
// folder, and mount must come before drives, which takes its value.
struct ListThumbsTest : ::testing::Test {
    OpenedFolders f;
    QString mount = f.tmp.mkdir("disk");
    QString thumbs = f.tmp.mkdir("thumbs") + '/';
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume("/", "11112222")}, {{'P', "0000BEEF", mount}});

    ListThumbsTest()
    {
        QDir().mkpath(mount + "/Photos");
        f.add("paths", {{"pathcd", 1}, {"picpath", "P:\\Photos\\"}, {"pathp", true}});
        plantdata::Q6FillPTHS(f.s);
    }
    // A photo with its thumbnail, its file, both or neither.
    void photo(qint64 picno, bool thumb, bool file, const QString& kind = "L")
    {
        f.add("picheads", {{"picno", picno},
                           {"picpathcd", 1},
                           {"picfname", QStringLiteral("p%1").arg(picno)},
                           {"picftype", "jpg"},
                           {"oleflag", kind}});
        if (thumb)
            touch(thumbs + QStringLiteral("%1-100.jpg").arg(picno));
        if (file)
            touch(mount + QStringLiteral("/Photos/p%1.jpg").arg(picno));
    }
    static void touch(const QString& path)
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x");
    }
    void link(qint64 plantno, qint64 picno, qint64 seq, qint64 specimenno = 0)
    {
        f.add("plantpic", {{"plantno", plantno}, {"picno", picno}, {"seq", seq}, {"specimenno", specimenno}});
    }
    ListThumbs list(const QStringList& texts, const QVector<qint64>& plantnos)
    {
        const auto finder = photostore::PhotoFinder::fromSession(f.s, drives);
        return listThumbs(f.s, *finder, thumbs, texts, plantnos);
    }
    static QStringList picnos(const ListThumbs& l)
    {
        QStringList out;
        for (const ListThumb& e : l.entries)
            out << QStringLiteral("%1:%2").arg(e.plantno).arg(e.picno);
        return out;
    }
};

// Photo 30 has seq 1 and photo 10 has seq 2, yet 10 is listed first. Photos 40 and 50, of kinds M
// and W, are neither listed nor counted although their files exist. Plant 7 stands on two lines,
// so its photos come twice and missing photo 20 counts twice.
TEST_F(ListThumbsTest, EachListedPlantsDiskPhotosComeByPhotoNumberAndAMissingOneIsCounted)
{
    photo(30, true, false);  // thumbnail only: listed from its thumbnail
    photo(10, false, true);  // file only: listed, its thumbnail made as its page shows
    photo(20, false, false); // neither: left out and counted
    photo(40, true, true, "M");
    photo(50, true, true, "W");
    for (auto [pic, seq] : {std::pair{30, 1}, {10, 2}, {20, 3}, {40, 4}, {50, 5}})
        link(7, pic, seq, pic == 10 ? 2 : 0);
    link(8, 30, 1);
    // The session's initno in place of a plant number marks a line without a plant, here the
    // header, which gives no entries.
    const ListThumbs l =
        list({"Header", "Rosa 'Alba'", "Rosa 'Gallica'", "Rosa 'Alba' again"}, {f.s.initno, 7, 8, 7});
    EXPECT_EQ(picnos(l), (QStringList{"7:10", "7:30", "8:30", "7:10", "7:30"}));
    EXPECT_EQ(l.badPicCount, 2); // under each line of plant 7
    EXPECT_EQ(l.entries[0].plantText, "Rosa 'Alba'");
    EXPECT_EQ(l.entries[2].plantText, "Rosa 'Gallica'");
    EXPECT_EQ(l.entries[0].seq, 2);
    EXPECT_EQ(l.entries[1].thumbFile, thumbs + "30-100.jpg");
    EXPECT_EQ(
        badPicsWarning(l.badPicCount),
        "Errors found.\nUnable to make thumbnails and display 2 photos\n\nPossible reasons: \nFolder with "
        "photos has been moved\nFolder with photos no longer exists");
    EXPECT_TRUE(list({}, {}).entries.isEmpty());
}

TEST_F(ListThumbsTest, BuiltInPartsTheListStandsLineForLineAsBuiltWhole)
{
    // Twelve plants: photos with a thumbnail, with a file only, with neither,
    // a stored picture, a video; a plant listed twice, header lines between.
    f.s.FieldPIC = true;
    QStringList texts;
    QVector<qint64> plantnos;
    qint64 picno = 0;
    for (int p = 1; p <= 12; ++p) {
        if (p % 5 == 1) {
            texts << QStringLiteral("Header %1").arg(p);
            plantnos << f.s.initno;
        }
        // Plants get 0 to 3 photos, 18 in all, and picno % 3 decides what is on disk. Plant 107
        // mixes three cases: photo 10 has a thumbnail, 11 gives way to row 1011 with a stored
        // picture, and 12 has neither file.
        for (int k = 0; k < p % 4; ++k) {
            ++picno;
            photo(picno, picno % 3 == 1, picno % 3 == 2, picno % 7 == 0 ? "M" : "L"); // none at 0
            if (picno % 11 == 0)
                f.add("picheads", {{"picno", picno + 1000},
                                   {"picpathcd", 1},
                                   {"picfname", "kept"},
                                   {"picftype", "jpg"},
                                   {"oleflag", "L"},
                                   {"strpic", QByteArray("bytes")}});
            link(100 + p, picno % 11 == 0 ? picno + 1000 : picno, k + 1, k == 1 ? 1 : 0);
        }
        texts << QStringLiteral("Plant %1").arg(p);
        plantnos << 100 + p;
    }
    // A part may fall wholly among these eighty lines and add no entry. The builder must still
    // report that more is to come, or the photos of the repeated plant 103 at the end would be
    // lost.
    for (int p = 201; p <= 280; ++p) { // no photos
        texts << QStringLiteral("Plant %1").arg(p);
        plantnos << p;
    }
    texts << "Plant 3 again";
    plantnos << 103;
    const auto finder = photostore::PhotoFinder::fromSession(f.s, drives);
    const ListThumbs whole = listThumbs(f.s, *finder, thumbs, texts, plantnos);
    // These three guard the test itself: without enough entries, a missing photo and a stored
    // picture, the comparisons below would leave those cases untried.
    ASSERT_GT(whole.entries.size(), 8);
    ASSERT_GT(whole.badPicCount, 0);
    ASSERT_TRUE(std::any_of(whole.entries.begin(), whole.entries.end(),
                            [](const ListThumb& e) { return e.thumbFile == "STRPIC"; }));

    struct Case {
        const char* what;
        int first; // entries asked for at once (the first page), 0 none
        int part;  // lines of each part after it
    };
    for (const Case& c :
         {Case{"one line a part", 0, 1}, Case{"two lines a part", 0, 2}, Case{"a first page of one", 1, 3},
          Case{"a first page of four", 4, 5}, Case{"a first page beyond the list", 500, 1},
          Case{"parts that list the folder", 0, ListThumbsBuilder::kFirstLines + 1},
          Case{"a first page, then the folder listed", 3, ListThumbsBuilder::kIdleLines}}) {
        SCOPED_TRACE(c.what);
        ListThumbsBuilder b(f.s, *finder, thumbs, texts, plantnos);
        if (c.first > 0) {
            // buildTo may go past the number asked for, but what it has must be the opening
            // stretch of the whole list. When 500 are asked for, the length of the whole list is
            // enough.
            b.buildTo(c.first);
            EXPECT_GE(b.list().entries.size(), std::min<qsizetype>(c.first, whole.entries.size()));
            EXPECT_EQ(b.list().entries, whole.entries.mid(0, b.list().entries.size()));
        }
        int parts = 0;
        // A true result means that lines remain. After the first false the list is complete, and a
        // further call must give false again.
        while (b.buildSome(c.part))
            ++parts;
        EXPECT_TRUE(b.complete());
        EXPECT_FALSE(b.buildSome(c.part));
        EXPECT_EQ(b.list().entries, whole.entries);
        EXPECT_EQ(b.list().badPicCount, whole.badPicCount);
    }

    // The first page stops the reading early.
    ListThumbsBuilder b(f.s, *finder, thumbs, texts, plantnos);
    b.buildTo(2);
    EXPECT_FALSE(b.complete());
    EXPECT_LT(b.list().entries.size(), whole.entries.size());
}

} // namespace
} // namespace mb::test
