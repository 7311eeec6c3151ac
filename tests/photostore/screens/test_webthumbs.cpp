/*
 * Checks the Thumbs42 and Thumbs74 kinds of thumbnail page, each through a stub host that stands
 * in for the screen around it. On a click the page reads the row's photo from the host and hands
 * back the new current row and what to show; the Thumbs42 stub also logs these calls as words, so
 * their order can be compared. Mouse clicks go to widgets named img1, img2 and so on, while click
 * and step call the page directly. The last test asks the tile functions without any page.
 */
#include "photostore/screens/WebThumbs.h"

#include "frame/screens/ShortcutMenu.h"
#include "photostore/Support.h"
#include "photostore/screens/Thumbs05.h"
#include "support/screen/ScreenTest.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace mb;
using namespace mb::photostore;
using namespace mb::test;

namespace {

// A composer-like host: records what each click shows and in what order.
struct StubHost42 : Thumbs42Host {
    QVector<Thumbs42Photo> rows;
    QSet<int> missing; // rows whose file is not found
    QString folder;
    int now = 0;
    Thumbs42Large large;
    QStringList steps;
    int nowShowing() const override { return now; }
    void setNowShowing(int row) override { now = row; }
    int noOfPics() const override { return int(rows.size()); }
    std::optional<Thumbs42Photo> thumbs42Photo(int row) const override
    {
        // Rows count from 1. Row 0, the value of now before any click, and rows past the end give
        // no photo instead of a bad index.
        if (row < 1 || row > rows.size())
            return std::nullopt;
        return rows[row - 1];
    }
    QString locatePhoto(int row) override
    {
        // Logged before the answer is known, so a missing file leaves its "locate" step too. The
        // path returned is not checked against the disk.
        steps << QStringLiteral("locate %1").arg(row);
        return missing.contains(row) ? QString() : folder + QStringLiteral("/p%1.jpg").arg(row);
    }
    void showLarge(const Thumbs42Large& l) override
    {
        // Each call overwrites the one before; a test must read large before the next click.
        large = l;
        steps << QStringLiteral("large");
    }
    void selectListRow(int row) override { steps << QStringLiteral("line %1").arg(row); }
    void showPicdata(int row) override { steps << QStringLiteral("picdata %1").arg(row); }
    void listStep(int row) override { steps << QStringLiteral("links %1").arg(row); }
};

// Has nothing to locate or show large: a choice on this page leaves just a sequence number and a
// file name.
struct StubHost74 : Thumbs74Host {
    QVector<Thumbs74Photo> rows;
    int now = 0;
    qint64 selPicSeq = 0;
    QString picfdets;
    int nowShowing() const override { return now; }
    void setNowShowing(int row) override { now = row; }
    int noOfPics() const override { return int(rows.size()); }
    std::optional<Thumbs74Photo> thumbs74Photo(int row) const override
    {
        if (row < 1 || row > rows.size())
            return std::nullopt;
        return rows[row - 1];
    }
    void setSelPicSeq(qint64 seq) override { selPicSeq = seq; }
    void setPicfDets(const QString& text) override { picfdets = text; }
};

struct WebThumbs : ScreenTest {
    TempFolder disk;
    QWidget window;
    QPushButton prev{"<", &window}, next{">", &window};

    WebThumbs() { window.resize(500, 400); }
    // The page is a child of the window but owned by the caller, so it must be destroyed before
    // the fixture is; a local in the test body is.
    std::unique_ptr<ThumbnailPage> page(ThumbClass kind, ThumbnailHost& host)
    {
        auto p = std::make_unique<ThumbnailPage>(kind, host, &window);
        // The block covers all the host's rows, so each row has a tile to click; with no photos
        // the size is still 1.
        p->setBlockSize(std::max(host.noOfPics(), 1));
        // The four buttons for first, last and the block steps are left out: the page has to work
        // with null pointers in their places.
        p->setButtons({&prev, &next, nullptr, nullptr, nullptr, nullptr});
        p->showBlock(1, [](int r) { return QStringLiteral("%1-100.jpg").arg(r); });
        window.show();
        return p;
    }
};

} // namespace

TEST_F(WebThumbs, Thumbs42ShowsEachKindOfPhotoLargeThenItsLineTextsAndLinksOnce)
{
    StubHost42 host;
    host.folder = disk.path();
    writeJpeg(disk.file("p1.jpg"), 40, 30);
    const QString still = writeJpeg(disk.file("still.jpg"), 60, 30);
    // One row for each way a click can go: a photo found, a photo missing, a video with a still, a
    // video without one, and an internet photo.
    host.rows = {{"L", {}}, {"L", {}}, {"M", still}, {"M", {}}, {"W", {}}};
    host.missing = {2};
    auto grid = page(ThumbClass::Thumbs42, host);

    const struct {
        int row;
        QSize image; // empty: no picture
        bool arrow, getVidPhoto;
        // Filled for the "L" rows alone, as the others are never located; a missing file gives
        // kNoPhotoFile and not an empty text.
        QString located;
        const char* steps;
    } cases[] = {
        {1, {40, 30}, false, false, disk.file("p1.jpg"), "locate 1|large|line 1|picdata 1|links 1"},
        {2, {}, false, false, kNoPhotoFile, "locate 2|large|line 2|picdata 2|links 2"},
        {3, {60, 30}, true, true, {}, "large|line 3|picdata 3|links 3"},
        {4, {240, 240}, false, true, {}, "large|line 4|picdata 4|links 4"}, // the play tile
        {5, {}, false, false, {}, "large|line 5|picdata 5|links 5"},
    };
    for (const auto& c : cases) {
        // The log grows with each click, so it is emptied to compare one click at a time.
        host.steps.clear();
        QTest::mouseClick(widget(&window, QStringLiteral("img%1").arg(c.row)), Qt::LeftButton);
        EXPECT_EQ(host.steps.join('|'), c.steps) << c.row;
        // An empty QSize is -1 by -1 but a null image reports 0 by 0, so the expected value is
        // converted first.
        EXPECT_EQ(host.large.image.size(), c.image.isEmpty() ? QSize(0, 0) : c.image) << c.row;
        EXPECT_EQ(host.large.arrow, c.arrow) << c.row;
        EXPECT_EQ(host.large.getVidPhoto, c.getVidPhoto) << c.row;
        EXPECT_EQ(host.large.located, c.located) << c.row;
        EXPECT_EQ(host.now, c.row);
        EXPECT_EQ(grid->tile(c.row)->back(), kThumbChosen) << c.row;
        // The tile chosen before must turn plain again; row 1 has none before it.
        if (c.row > 1) {
            EXPECT_EQ(grid->tile(c.row - 1)->back(), kThumbPlain) << c.row;
        }
    }
    // Step buttons by the rows of the page: the last row has no next.
    EXPECT_TRUE(prev.isEnabled());
    EXPECT_FALSE(next.isEnabled());
    // Stepping back from row 5 to row 4 puts a row after the current one, which turns next on
    // again.
    grid->step(false);
    EXPECT_EQ(host.now, 4);
    EXPECT_TRUE(next.isEnabled());
}

TEST_F(WebThumbs, Thumbs42OfOnePhotoLeavesBothStepButtonsOff)
{
    StubHost42 host;
    host.folder = disk.path();
    // No p1.jpg is written here, so the path leads to no file; the buttons must come out the same.
    host.rows = {{"L", {}}};
    auto grid = page(ThumbClass::Thumbs42, host);
    grid->click(1);
    EXPECT_FALSE(prev.isEnabled());
    EXPECT_FALSE(next.isEnabled());
}

TEST_F(WebThumbs, TheRefreshMenuOffersOneLineAndRefusesARowWithoutAThumbnail)
{
    StubHost42 host;
    host.folder = disk.path();
    host.rows = {{"L", {}}, {"L", {}}};
    auto grid = page(ThumbClass::Thumbs42, host);
    ScriptedShortcutMenu menu;
    menu.choose("Refresh this Thumbnail image");
    // Row 2 has a tile, so choosing the line is enough for true.
    EXPECT_TRUE(askThumbnailRefresh(menu, prompter, *grid, 2));
    ASSERT_EQ(menu.shown().size(), 1);
    EXPECT_EQ(menu.shown()[0],
              (QStringList{kMenuSeparator, "\\<Refresh this Thumbnail image", kMenuSeparator}));
    menu.cancel();
    // Cancelling gives false with no message, unlike the refusal below.
    EXPECT_FALSE(askThumbnailRefresh(menu, prompter, *grid, 2));
    menu.choose("Refresh this Thumbnail image");
    prompter.expectMessage("Invalid Image - Cannot Refresh this thumbnail");
    // Row 7 is past the two rows of the page: the choice is answered by the message and false.
    EXPECT_FALSE(askThumbnailRefresh(menu, prompter, *grid, 7));
    EXPECT_TRUE(menu.verifyDone());
}

TEST_F(WebThumbs, Thumbs74ChoosesThePlaceAndNamesTheFileOnly)
{
    StubHost74 host;
    // Spaces around name and type are dropped and the case is kept: " rose " and "jpg " become
    // rose.jpg, LILY stays LILY.
    host.rows = {{2, " rose ", "jpg "}, {5, "LILY", "tif"}, {9, "iris", "JPG"}};
    auto grid = page(ThumbClass::Thumbs74, host);
    // Set to the opposite of what the last click would call for: on row 3 of 3 a page that kept
    // its buttons would turn prev on and next off.
    prev.setEnabled(false);
    next.setEnabled(true);
    const struct {
        int row;
        qint64 seq;
        // Clicked out of order, and with sequence numbers that differ from the rows, so a row
        // number passed on by mistake would show.
        const char* details;
    } cases[] = {{2, 5, "LILY.tif"}, {1, 2, "rose.jpg"}, {3, 9, "iris.JPG"}};
    for (const auto& c : cases) {
        QTest::mouseClick(widget(&window, QStringLiteral("img%1").arg(c.row)), Qt::LeftButton);
        EXPECT_EQ(host.selPicSeq, c.seq);
        EXPECT_EQ(host.picfdets, c.details);
        EXPECT_EQ(host.now, c.row);
        EXPECT_EQ(grid->tile(c.row)->back(), kThumbChosen);
    }
    EXPECT_EQ(grid->tile(1)->back(), kThumbPlain);
    EXPECT_FALSE(prev.isEnabled()) << "thumbs74 sets no buttons";
    EXPECT_TRUE(next.isEnabled());
}

TEST_F(WebThumbs, ARightClickIsThePageComposersOnly)
{
    // thumbs42 clicks the tile and then tells its host (the refresh menu).
    StubHost42 host42;
    host42.folder = disk.path();
    host42.rows = {{"L", {}}, {"L", {}}};
    auto grid42 = page(ThumbClass::Thumbs42, host42);
    QSignalSpy right42(grid42.get(), &ThumbnailPage::rightClicked);
    QTest::mouseClick(widget(&window, "img2"), Qt::RightButton);
    EXPECT_EQ(host42.now, 2);
    // The same steps as a left click, in the same order.
    EXPECT_EQ(host42.steps.join('|'), "locate 2|large|line 2|picdata 2|links 2");
    EXPECT_EQ(grid42->tile(2)->back(), kThumbChosen);
    ASSERT_EQ(right42.size(), 1);
    EXPECT_EQ(right42[0][0].toInt(), 2);
    // Both pages would live in the one window and name their tiles alike, so the first must go
    // before "img2" is looked up again.
    grid42.reset();

    // thumbs74: a right click chooses nothing, keeps the choice made and tells no one.
    StubHost74 host74;
    host74.rows = {{2, "rose", "jpg"}, {5, "LILY", "tif"}};
    auto grid74 = page(ThumbClass::Thumbs74, host74);
    QSignalSpy right74(grid74.get(), &ThumbnailPage::rightClicked);
    QTest::mouseClick(widget(&window, "img2"), Qt::RightButton);
    EXPECT_EQ(host74.now, 0);
    EXPECT_EQ(host74.selPicSeq, 0);
    EXPECT_EQ(host74.picfdets, "");
    EXPECT_EQ(grid74->tile(2)->back(), kThumbPlain);
    // Now with a choice already made: the right click on tile 2 must leave row 1, its number and
    // its file name in place.
    QTest::mouseClick(widget(&window, "img1"), Qt::LeftButton);
    QTest::mouseClick(widget(&window, "img2"), Qt::RightButton);
    EXPECT_EQ(host74.now, 1);
    EXPECT_EQ(host74.selPicSeq, 2);
    EXPECT_EQ(host74.picfdets, "rose.jpg");
    EXPECT_EQ(grid74->tile(1)->back(), kThumbChosen);
    EXPECT_EQ(grid74->tile(2)->back(), kThumbPlain);
    EXPECT_TRUE(right74.isEmpty());
}

TEST_F(WebThumbs, TilesShowAVideosStillOnlyOnThePageComposer)
{
    const struct {
        const char* oleflag;
        // Whether the video has a still, and whether the asking page is Thumbs74, where the still
        // is ignored.
        bool still, thumbs74;
        WebTile tile;
        const char* name;
    } cases[] = {
        {"L", false, false, WebTile::Thumbnail, "17-100.jpg"},
        {"M", true, false, WebTile::Thumbnail, "17-100.jpg"},
        {"M", false, false, WebTile::VideoTile, "PlayVideo-TN.gif"},
        {"m", true, true, WebTile::VideoTile, "PlayVideo-TN.gif"},
        {"W", false, false, WebTile::Internet, "InternetPhoto-TN.gif"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(webTile(c.oleflag, c.still, c.thumbs74), c.tile) << c.oleflag;
        // The photo number enters the thumbnail's name alone: 17 gives 17-100.jpg, while the video
        // and internet tiles have fixed names.
        EXPECT_EQ(webTileName(17, c.tile), c.name) << c.oleflag;
    }
    // A thumbnail that is not on disk gives a null picture; the video tile needs no file, so an
    // empty path will do.
    EXPECT_TRUE(webTilePicture(WebTile::Thumbnail, disk.file("none.jpg")).isNull());
    EXPECT_FALSE(webTilePicture(WebTile::VideoTile, {}).isNull());
}
