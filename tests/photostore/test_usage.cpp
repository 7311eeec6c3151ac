/*
 * Checks how the links to a photo are counted, by which a photo may be deleted or not, and when a
 * plant counts as marked on one. Links adds bare rows to the link tables, and the tests compare
 * the results for one photo, for many in a single call, and for rows marked deleted.
 */
#include "photostore/PhotoUsage.h"

#include "Support.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::photostore;
using mb::test::OpenedFolders;

namespace {

// Each helper adds one row and checks nothing, so a test can link a photo number that has no
// picheads row.
struct Links : OpenedFolders {
    qint64 photo(int picno) { return add("picheads", {{"picno", picno}, {"oleflag", "L"}}); }
    void plant(int picno, int plantno) { add("plantpic", {{"picno", picno}, {"plantno", plantno}}); }
    void area(int picno, int gnareacd)
    {
        add("gardpics", {{"picno", picno}, {"grno", 1}, {"gnareacd", gnareacd}});
    }
    void pot(int picno) { add("potpics", {{"picno", picno}, {"potcd", 1}}); }
    void page(int picno) { add("wpdets", {{"wspicno", picno}, {"projno", 1}}); }
    void oldGarden(int picno) { add("wsgapics", {{"wspicno", picno}}); }
    void oldPlant(int picno) { add("wsplpics", {{"wspicno", picno}}); }
    void rectangle(int picno, int plantno) { add("picdets", {{"picno", picno}, {"plantno", plantno}}); }
};

} // namespace

TEST(PhotoUsage, CountsTheLiveLinksOfEachKind)
{
    Links f;
    const qint64 rec7 = f.photo(7);
    f.plant(7, 100);
    f.plant(7, 101);
    f.area(7, 5);
    f.pot(7);
    // A third plant link, marked deleted at once: the plant count for photo 7 stays at 2.
    f.db().markDeleted("plantpic", f.add("plantpic", {{"picno", 7}, {"plantno", 102}}));
    f.plant(8, 100); // another photo's links do not count
    const qint64 rec9 = f.photo(9);
    f.page(9);
    f.page(9);
    f.oldGarden(9);
    f.oldPlant(9);
    f.oldPlant(9);
    f.oldPlant(9);
    f.photo(10);
    f.plant(11, 100); // links without a photo row
    f.area(11, 5);
    f.db().markDeleted("picheads", f.photo(12));
    f.plant(12, 100);

    // The record number comes first. Photo 9 has different counts for pages, old garden and old
    // plant links (2, 1, 3), so a mix-up among them would show.
    const struct {
        qint64 picno;
        PhotoUsage usage;
    } cases[] = {
        {7, {rec7, 1, 2, 1, 0, 0, 0}},
        {9, {rec9, 0, 0, 0, 2, 1, 3}},
        {10, {f.db().scalar("SELECT recno FROM picheads WHERE picno = 10").toLongLong(), 0, 0, 0, 0, 0, 0}},
        {11, {}}, // no photo row: zeros, whatever carries the number
        {12, {}}, // a deleted photo row likewise
        {404, {}},
    };
    QVector<qint64> all;
    for (const auto& c : cases) {
        EXPECT_EQ(testPHDSusage(f.db(), c.picno), c.usage) << c.picno;
        all << c.picno;
    }
    // Deletable needs both a live photo row and no links: 10 has both, 7 has links, 11 has no row.
    EXPECT_TRUE(testPHDSusage(f.db(), 10).deletable());
    EXPECT_FALSE(testPHDSusage(f.db(), 7).deletable());
    EXPECT_FALSE(testPHDSusage(f.db(), 11).deletable()) << "nothing to delete without a row";

    // The repeated 7 must not add an entry or double its counts. Numbers without a row keep their
    // entry, so six numbers give six results.
    all << 7; // asked twice
    const QHash<qint64, PhotoUsage> many = testPHDSusage(f.db(), all);
    EXPECT_EQ(many.size(), int(std::size(cases)));
    for (const auto& c : cases)
        EXPECT_EQ(many.value(c.picno), c.usage) << "in one query: " << c.picno;
}

TEST(PhotoUsage, ADatabaseWithoutContainerPhotosCountsNone)
{
    Links f;
    const qint64 rec = f.photo(3);
    f.plant(3, 1);
    // With the table gone its count must read 0 and the other counts must still come through.
    f.db().exec("DROP TABLE potpics");
    EXPECT_EQ(testPHDSusage(f.db(), 3), (PhotoUsage{rec, 0, 1, 0, 0, 0, 0}));
}

// Needs a live rectangle for that plant and a live garden area link together. Photo 3 has its
// rectangle deleted and photo 4 its area link, so neither counts.
TEST(PhotoUsage, APlantIsMarkedOnlyOnAPhotoOfAGardenArea)
{
    Links f;
    f.area(1, 5);
    f.rectangle(1, 100);
    f.pot(2);
    f.rectangle(2, 100); // the same rectangle on a container photo
    f.area(3, 5);
    f.db().markDeleted("picdets", f.add("picdets", {{"picno", 3}, {"plantno", 100}}));
    f.db().markDeleted("gardpics", f.add("gardpics", {{"picno", 4}, {"grno", 1}, {"gnareacd", 5}}));
    f.rectangle(4, 100);
    const struct {
        qint64 picno, plantno;
        bool marked;
    } cases[] = {{1, 100, true}, {1, 101, false}, {2, 100, false}, {3, 100, false}, {4, 100, false}};
    for (const auto& c : cases)
        EXPECT_EQ(getLasooed(f.db(), c.picno, c.plantno), c.marked) << c.picno << "/" << c.plantno;
}
