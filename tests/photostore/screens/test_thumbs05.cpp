/*
 * Checks the form of thumbs05Large that takes a photo record and a finder, and then how a
 * ThumbnailPage highlights tiles according to its answer. The fixture sets up a drive E in a
 * temporary folder with one file, rose.jpg, and photo() makes records that point into its Photos
 * folder. The second test feeds chosen() back to the page as the result of showRow, which joins
 * the two halves.
 */
#include "photostore/screens/Thumbs05.h"

#include "photostore/DriveList.h"
#include "photostore/Support.h"
#include "photostore/screens/ThumbnailPage.h"
#include "support/screen/ScreenTest.h"

#include <QBuffer>
#include <QDir>
#include <QTest>

using namespace mb;
using namespace mb::photostore;
using namespace mb::test;

namespace {

// A real PNG made in memory. Its 30 by 20 size is what the stored picture case checks for after
// decoding.
QByteArray pngBytes()
{
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

struct Thumbs05 : ScreenTest {
    TempFolder tmp;
    QString e = tmp.mkdir("diskE");
    // The entry for E has no path of its own. It is tied to the folder by its serial number, which
    // equals that of the volume at e. Since members are initialised in order, e must come before
    // drives, and drives before finder.
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume(e, "E0E0E0E0")}, {{'E', "E0E0E0E0", {}}});
    PhotoFinder finder{drives, driveRows(*drives, {}), {PickRow{"E:\\Photos\\", 1, {}}}, {}};

    // The content is not a real JPEG, which is enough here: the file has to be located, not
    // decoded.
    Thumbs05() { tmp.write("diskE/Photos/rose.jpg", "jpeg"); }
    // Only the name and the kind vary; "M" also changes the extension to mov. The path number 1
    // matches the single path given to the finder.
    static PhotoRecord photo(const QString& name, const QString& kind = "L")
    {
        PhotoRecord p;
        p.picno = 1;
        p.picpathcd = 1;
        p.picfname = name;
        p.picftype = kind == "M" ? "mov" : "jpg";
        p.oleflag = kind;
        return p;
    }
};

// What each kind of row shows large, and whether it is chosen.
TEST_F(Thumbs05, WhatARowShowsLarge)
{
    // No file is called gone.jpg, so the picture can come only from the bytes in strpic.
    PhotoRecord stored = photo("gone");
    stored.strpic = pngBytes();
    using Kind = Thumbs05Large::Kind;
    const struct {
        const char* what;
        std::optional<PhotoRecord> record;
        bool separator;
        Kind kind;
        bool chosen;
        bool located; // the located file is the photo's
    } cases[] = {
        {"a disk photo found", photo("ROSE"), false, Kind::File, true, true},
        {"a disk photo not found", photo("tulip"), false, Kind::NotFound, true, false},
        {"a video", photo("rose", "M"), false, Kind::Video, true, false},
        {"a stored picture", stored, false, Kind::Stored, true, false},
        {"an internet address, which is no file", photo("www.rose.example", "W"), false, Kind::NotFound, true,
         false},
        {"a separator", std::nullopt, true, Kind::Separator, false, false},
        {"an empty row", std::nullopt, false, Kind::Nothing, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Thumbs05Large large = thumbs05Large(c.record, c.separator, finder);
        EXPECT_EQ(large.kind, c.kind);
        // A photo that cannot be found still counts as chosen. Only the separator and the empty
        // row do not.
        EXPECT_EQ(large.chosen(), c.chosen);
        if (c.located) {
            EXPECT_EQ(QFileInfo(large.located).fileName(), "rose.jpg") << "found whatever the letter case";
        }
        if (c.kind == Kind::NotFound) {
            EXPECT_EQ(large.located, kNoPhotoFile);
        }
        // For a file on disk the result gives the path and leaves the image null. Stored pictures,
        // videos and separators bring their image along.
        EXPECT_EQ(large.image.isNull(),
                  c.kind != Kind::Stored && c.kind != Kind::Video && c.kind != Kind::Separator);
        if (c.kind == Kind::Stored) {
            EXPECT_EQ(large.image.size(), QSize(30, 20)) << "decoded from memory";
        }
    }
}

// On a page, a chosen photo turns its tile yellow and takes the highlight
// off the one before; a separator takes it off and highlights nothing.
TEST_F(Thumbs05, APageHighlightsChosenPhotosOnly)
{
    struct Host : ThumbnailHost {
        Thumbs05& t;
        int now = 0;
        explicit Host(Thumbs05& f) : t(f) {}
        int nowShowing() const override { return now; }
        void setNowShowing(int row) override { now = row; }
        int noOfPics() const override { return 4; }
        bool showRow(int row) override
        {
            // Row 3 is the separator and has no record; the other rows share the rose photo.
            const Thumbs05Large large =
                thumbs05Large(row == 3 ? std::nullopt : std::optional(t.photo("rose")), row == 3, t.finder);
            // The page does not record a row that was not chosen, so the host does it here. That
            // is why now is 3 after the click on the separator.
            if (large.kind == Thumbs05Large::Kind::Separator)
                now = row;
            return large.chosen();
        }
    } host(*this);
    QWidget window;
    ThumbnailPage page(ThumbClass::Thumbs05, host, &window);
    page.showBlock(1, [](int r) { return QString::number(r); });
    window.show();
    QTest::mouseClick(window.findChild<ThumbTile*>("img2"), Qt::LeftButton);
    EXPECT_EQ(page.tile(2)->back(), kThumbChosenYellow);
    QTest::mouseClick(window.findChild<ThumbTile*>("img3"), Qt::LeftButton);
    EXPECT_EQ(page.tile(3)->back(), kThumbPlain);
    EXPECT_EQ(page.tile(2)->back(), kThumbPlain);
    EXPECT_EQ(host.now, 3);
    // After a separator the next photo must highlight as usual, although no tile was highlighted
    // before it.
    QTest::mouseClick(window.findChild<ThumbTile*>("img4"), Qt::LeftButton);
    EXPECT_EQ(page.tile(4)->back(), kThumbChosenYellow);
}

} // namespace
