#include "photostore/PhotoFinder.h"
#include "photostore/Support.h"
#include "plantdata/Fixture.h"
#include "plantdata/PickLists.h"
#include "plantphotos/ListThumbnails.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace mb::test {
namespace {

using namespace plantphotos;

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

TEST_F(ListThumbsTest, TheGridHoldsAtLeastOneCellAndAPageHoldsTheCurrentEntry)
{
    struct Grid {
        int width, height;
        ThumbGrid grid;
    };
    for (const Grid& c : {Grid{588, 690, {6, 6}}, Grid{686, 805, {7, 7}}, Grid{97, 114, {1, 1}},
                          Grid{-20, 0, {1, 1}}, Grid{196, 115, {2, 1}}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(thumbGrid(c.width, c.height), c.grid);
    }
    struct Page {
        int now, cells, start;
    };
    for (const Page& c : {Page{49, 36, 37}, Page{49, 49, 1}, Page{40, 20, 21}, Page{20, 20, 1},
                          Page{1, 20, 1}, Page{21, 20, 21}, Page{5, 0, 5}}) {
        SCOPED_TRACE(c.now * 100 + c.cells);
        EXPECT_EQ(pageStartOf(c.now, c.cells), c.start);
    }
    EXPECT_EQ(pageText(1, 24, 57), "1 to 24 (of 57)");
}

} // namespace
} // namespace mb::test
