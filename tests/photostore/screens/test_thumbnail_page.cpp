/*
 * Exercises ThumbnailPage, which lays out a block of numbered tiles and moves a selection that its
 * host keeps, and also the thumbnail pool and the drawn tiles. A click on a tile asks the host's
 * showRow; on true the page records the row, highlights the tile and sets the six buttons, and on
 * false it leaves the buttons alone. Stepping outside the block makes the page emit blockNeeded,
 * which the fixture answers by calling showBlock.
 */
#include "photostore/screens/ThumbnailPage.h"

#include "photostore/DriveList.h"
#include "photostore/PhotoFinder.h"
#include "photostore/Support.h"
#include "photostore/ThumbnailPool.h"
#include "plantdata/PickLists.h"
#include "support/screen/ScreenTest.h"

#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace mb;
using namespace mb::photostore;
using namespace mb::test;

namespace {

// A host that keeps the selection, as the photo screens do.
struct StubHost : ThumbnailHost {
    // Rows are counted from 1, so 0 stands for no row chosen yet.
    int now = 0;
    int count = 45;
    QVector<int> shown;
    QSet<int> separators;
    int nowShowing() const override { return now; }
    void setNowShowing(int row) override { now = row; }
    int noOfPics() const override { return count; }
    // For a separator the host notes the row itself, because the page does not do so when it gets
    // false.
    bool showRow(int row) override
    {
        shown << row;
        if (separators.contains(row)) {
            now = row;
            return false;
        }
        return true;
    }
};

struct Page : ScreenTest {
    StubHost host;
    // Declared before the buttons, which are its children: they are destroyed first and leave the
    // window's list, so the window does not try to delete them.
    QWidget window;
    QPushButton prev{"<", &window}, next{">", &window}, first{"|<", &window}, prevBlock{"<<", &window},
        nextBlock{">>", &window}, last{">|", &window};

    // The returned page has its block size and buttons set but no tiles until showBlock is called.
    // The page is also the context of the connection, so the handler goes away with it.
    std::unique_ptr<ThumbnailPage> make(ThumbClass kind, int block = 20)
    {
        auto page = std::make_unique<ThumbnailPage>(kind, host, &window);
        page->setBlockSize(block);
        page->setButtons({&prev, &next, &first, &prevBlock, &nextBlock, &last});
        QObject::connect(page.get(), &ThumbnailPage::blockNeeded, page.get(), [p = page.get()](int row) {
            p->showBlock(row, [](int r) { return QString("IMG_%1.jpg").arg(r); });
        });
        window.resize(600, 500);
        window.show();
        return page;
    }
    // One digit per button in the order previous, next, first, block before, block after, last;
    // "1" means enabled.
    QString enabled() const
    {
        QString out;
        for (const QPushButton* b : {&prev, &next, &first, &prevBlock, &nextBlock, &last})
            out += b->isEnabled() ? '1' : '0';
        return out;
    }
};

} // namespace

TEST_F(Page, ClickingRealThumbnailsMovesTheHostsSelectionAndButtons)
{
    auto page = make(ThumbClass::WeeThumb);
    // With 45 photos in blocks of 20, the third block starts at 41 and is cut short at 45.
    page->showBlock(
        41, [](int r) { return QString("IMG_%1.jpg").arg(r); }, [](int) { return playVideoTile(); });
    EXPECT_EQ(page->showfrom(), 41);
    EXPECT_EQ(page->showto(), 45);
    ASSERT_TRUE(window.findChild<ThumbTile*>("img41"));
    EXPECT_FALSE(window.findChild<ThumbTile*>("img40"));

    QTest::mouseClick(widget(&window, "img41"), Qt::LeftButton);
    EXPECT_EQ(host.now, 41);
    // Every button on: the blocks before and after refuse at the ends.
    EXPECT_EQ(enabled(), "111111");
    QTest::mouseClick(widget(&window, "img45"), Qt::LeftButton);
    EXPECT_EQ(enabled(), "101110"); // next and last off
    EXPECT_EQ(page->tile(41)->back(), kThumbPlain);
    EXPECT_EQ(page->tile(45)->back(), kThumbChosen);

    // Stepping back over the block's start lays out the block before.
    page->click(41);
    // From 41 one step back is 40, outside the block 41 to 45. The handler then lays out the block
    // that contains 40, which is 21 to 40.
    page->step(false);
    EXPECT_EQ(host.now, 40);
    EXPECT_EQ(page->showfrom(), 21);
    EXPECT_EQ(enabled(), "111111");
}

TEST_F(Page, GardenPhotosAreYellowAndSeparatorsKeepNothingHighlighted)
{
    host.count = 3;
    host.separators = {2};
    auto page = make(ThumbClass::Thumbs05, 6);
    page->showBlock(1, [](int r) { return QString::number(r); });
    QTest::mouseClick(widget(&window, "img1"), Qt::LeftButton);
    EXPECT_EQ(page->tile(1)->back(), kThumbChosenYellow);
    // Kept for comparison: a click on the separator must leave the buttons as the click on row 1
    // set them.
    const QString buttons = enabled();
    QTest::mouseClick(widget(&window, "img2"), Qt::LeftButton);
    EXPECT_EQ(host.now, 2) << "the separator row is noted";
    EXPECT_EQ(page->tile(2)->back(), kThumbPlain);
    EXPECT_EQ(enabled(), buttons) << "no button changes";

    host.count = 1;
    host.separators.clear();
    // A second page that takes over the same host, window and buttons, now with a single photo.
    auto one = make(ThumbClass::Thumbs22, 6);
    one->showBlock(1, [](int) { return QString(); });
    one->click(1);
    EXPECT_EQ(enabled(), "000110") << "only the blocks before and after, to refuse";
}

// A row past the end lays out the last page, never an inverted one without
// tiles; an empty list lays out none and asks for no row.
TEST_F(Page, ARowPastTheEndLaysOutTheLastPageAndAnEmptyListNone)
{
    host.count = 30;
    auto page = make(ThumbClass::Thumbs22, 15);
    // In blocks of 15, row 31 would start a block of 31 to 45, but there are 30 rows. The page
    // falls back to 16 to 30, which is a full 15 tiles.
    page->showBlock(31, [](int r) { return QString::number(r); });
    EXPECT_EQ(page->showfrom(), 16);
    EXPECT_EQ(page->showto(), 30);
    EXPECT_EQ(window.findChildren<ThumbTile*>().size(), 15);
    EXPECT_TRUE(window.findChild<ThumbTile*>("img30"));

    host.count = 0;
    // Both callbacks note the rows they are asked for, so an empty vector proves that neither was
    // called.
    QVector<int> asked;
    page->showBlock(
        1,
        [&](int r) {
            asked << r;
            return QString();
        },
        [&](int r) {
            asked << r;
            return QImage();
        });
    // The block laid out before must also be removed: both bounds go to 0 and no tile stays in the
    // window.
    EXPECT_EQ(page->showfrom(), 0);
    EXPECT_EQ(page->showto(), 0);
    EXPECT_TRUE(window.findChildren<ThumbTile*>().isEmpty());
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(Page, TheDrawnTilesHaveTheirSize)
{
    for (const QImage& img : {playVideoTile(), internetTile(), separatorTile()})
        EXPECT_EQ(img.size(), QSize(100, 100));
    EXPECT_EQ(playArrow().size(), QSize(24, 24));
    EXPECT_NE(playVideoTile().pixelColor(50, 50), playVideoTile().pixelColor(2, 2)) << "the arrow is drawn";
}

TEST_F(Page, ThePoolMakesTheBlocksMissingThumbnailsOffTheWindowsThread)
{
    OpenedFolders f;
    TempFolder disk;
    disk.mkdir("Photos");
    const QString thumbs = disk.mkdir("thumbs");
    const auto drives = test::table({}, {{'E', "0E0E0E0E", disk.path()}});
    f.add("paths", {{"pathcd", 1}, {"picpath", "E:\\Photos\\"}, {"pathp", true}});
    plantdata::Q6FillPTHS(f.s);
    photostore::fillDRVS(f.s, *drives);
    for (int i = 1; i <= 3; ++i) {
        writeJpeg(disk.path() + QString("/Photos/p%1.jpg").arg(i), 400, 300);
        f.add("picheads", {{"picno", i},
                           {"picpathcd", 1},
                           {"picfname", QString("p%1").arg(i)},
                           {"picftype", "jpg"},
                           {"oleflag", "L"}});
    }
    // An internet photo with neither a path number nor a file. Its tile must still end up with a
    // picture.
    f.add("picheads", {{"picno", 4}, {"picfname", "https://example.org/a.jpg"}, {"oleflag", "W"}});
    // The pool works by photo number, so this host has to translate rows; here row and picno are
    // the same. It also hides the fixture's host within this test.
    struct PoolHost : StubHost {
        qint64 picnoOf(int row) const override { return row; }
    } host;
    host.count = 4;
    ThumbnailSetup setup;
    setup.folder = thumbs + "/";
    setup.finder = PhotoFinder::fromSession(f.s, drives);
    setup.threads = 2;
    // The pool is declared before the page that keeps a pointer to it, so the page is destroyed
    // first.
    ThumbnailPool pool(setup);
    ThumbnailPage page(ThumbClass::Thumbs22, host, &window);
    page.setBlockSize(6);
    // Set before showBlock, so that the block can hand its missing thumbnails to the pool as it is
    // laid out.
    page.setPool(&pool, &f.s);
    page.showBlock(1, [](int r) { return QString::number(r); });
    // The images are made on other threads. Once none is pending, the events waiting for the
    // window's thread are run before the tiles are read.
    ASSERT_TRUE(test::spinUntil([&] { return pool.pending() == 0; }));
    processEvents();
    for (int r = 1; r <= 4; ++r)
        EXPECT_FALSE(page.tile(r)->image()->pixmap().isNull()) << r;
    EXPECT_TRUE(QFileInfo::exists(thumbs + "/1-100.jpg"));
}

TEST_F(Page, AStoredPictureIsDecodedFromMemoryWithoutATemporaryFile)
{
    TempFolder cwd;
    const QString before = QDir::currentPath();
    // The working folder is switched to an empty one, so that a file left there by the decoding
    // would show up in the listing below.
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        playVideoTile(40).save(&buffer, "PNG");
    }
    host.count = 1;
    auto page = make(ThumbClass::Thumbs05, 6);
    page->showBlock(1, [](int) { return QString(); });
    page->setStoredPicture(1, bytes);
    EXPECT_FALSE(page->tile(1)->image()->pixmap().isNull());
    // Bytes that cannot be decoded must clear the tile, not leave the earlier picture on it.
    page->setStoredPicture(1, "not a picture");
    EXPECT_TRUE(page->tile(1)->image()->pixmap().isNull());
    EXPECT_TRUE(QDir(cwd.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "no .yyy file";
    // Restored before cwd goes out of scope, so that the process is not left in a deleted folder.
    QDir::setCurrent(before);
}
