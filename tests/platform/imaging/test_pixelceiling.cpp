/*
 * Checks how pictures are refused or reduced by the size their header declares. Helpers build
 * pictures in memory, among them a JPEG with a camera's turn recorded, and others from the support
 * code declare huge sizes. The declared size decides whether a picture is decoded at all, how far
 * it is reduced to fit a bound, and how large it appears in its box. Tests that decode pictures or
 * need the screen call app() first, and refused or unreadable input gives a null image, not an
 * exception.
 */
#include "platform/imaging/PixelCeiling.h"
#include "platform/imaging/ShownPicture.h"

#include "support/DeclaredPictures.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

#include <gtest/gtest.h>

namespace mb::imaging {
namespace {

// Makes the one QGuiApplication on the first call and returns the same one afterwards. Qt refers
// to argc and argv for as long as the application lives, so they are static too, and the
// application is never deleted.
QGuiApplication& app()
{
    static int argc = 1;
    static char name[] = "test_imaging";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* a = new QGuiApplication(argc, argv);
    return *a;
}

QByteArray picture(int w, int h, const char* format)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    // The buffer writes straight into bytes, so the array holds the whole encoded picture once
    // save is done.
    out.open(QIODevice::WriteOnly);
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.save(&out, format);
    return bytes;
}

QByteArray smallPng()
{
    return picture(8, 6, "PNG");
}

// A JPEG stored `w` x `h` whose camera recorded it a quarter turn clockwise
// (an Exif orientation of 6), as a phone held upright saves it.
QByteArray turnedJpeg(int w, int h)
{
    // The lengths are passed along because the bytes contain zeros, at which a plain C string
    // would end.
    const QByteArray tiff = QByteArray("MM\x00\x2a\x00\x00\x00\x08"
                                       "\x00\x01"
                                       "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00"
                                       "\x00\x00\x00\x00",
                                       26);
    const QByteArray app1 = QByteArray("Exif\x00\x00", 6) + tiff;
    // A JPEG segment's length includes its own two bytes but not the marker: 6 + 26 bytes of
    // content make 34. It is written high byte first.
    const int length = int(app1.size()) + 2;
    QByteArray bytes = picture(w, h, "JPG");
    // Offset 2 is just behind the two-byte marker a JPEG starts with, ahead of the segments the
    // encoder wrote.
    bytes.insert(2, QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + app1);
    return bytes;
}

TEST(PixelCeiling, APictureIsDecodedOnlyWhenItsHeaderDeclaresNoMorePixelsThanTheCeiling)
{
    app();
    // The ceiling itself is still allowed: 40,000 x 25,000 is 1,000,000,000 pixels, and one more
    // row makes 1,000,040,000. The bombs declare 3,600,000,000, more than a signed 32-bit int
    // holds, so the product has to be formed in a wider type.
    const struct {
        const char* what;
        QByteArray bytes;
        QSize declared;
        bool decoded;
    } cases[] = {
        {"a PNG bomb of 60,000 x 60,000", test::declaredPng(60000, 60000), {60000, 60000}, false},
        {"a JPEG bomb of 60,000 x 60,000", test::declaredJpeg(60000, 60000), {60000, 60000}, false},
        {"one pixel row over the ceiling", test::declaredPng(40000, 25001), {40000, 25001}, false},
        {"a scan of 30,000 x 30,000", test::declaredJpeg(30000, 30000), {30000, 30000}, true},
        {"exactly the ceiling", test::declaredPng(40000, 25000), {40000, 25000}, true},
        {"a photo", smallPng(), {8, 6}, true},
    };
    test::TempFolder tmp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QBuffer buffer;
        buffer.setData(c.bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // Makes sure that Qt finds the intended size in the header; otherwise the checks below
        // would say nothing about the ceiling.
        ASSERT_EQ(reader.size(), c.declared);
        EXPECT_EQ(withinCeiling(c.declared), c.decoded);
        EXPECT_EQ(mayDecode(reader), c.decoded);
        if (!c.decoded) {
            // Refused as a file that is not a picture is, from memory or from disk.
            EXPECT_TRUE(readPicture(c.bytes).isNull());
            EXPECT_TRUE(readPicture(test::writeBytes(tmp.file("bomb"), c.bytes)).isNull());
        }
    }
    EXPECT_EQ(readPicture(smallPng()).size(), QSize(8, 6));
    EXPECT_EQ(readPicture(test::writeBytes(tmp.file("photo.png"), smallPng())).size(), QSize(8, 6));
    EXPECT_TRUE(readPicture(QByteArray("not a picture")).isNull());
    EXPECT_TRUE(withinCeiling(QSize())) << "a size the format does not declare is the decoder's to limit";
}

TEST(PixelCeiling, APictureIsDecodedNoLargerThanTheBoundItIsShownIn)
{
    // The longer side is brought to the bound and the other follows: 8160 x 6120 becomes 1920 wide
    // and 6120 * 1920 / 8160 = 1440 high. A side that would round to 0 is kept at 1, as 2 * 1000 /
    // 100000 is for the strip. Nothing is enlarged here.
    const struct {
        const char* what;
        QSize declared, bound, decoded;
    } cases[] = {
        {"a phone's 50 MP photo on a wide screen", {8160, 6120}, {1920, 1920}, {1920, 1440}},
        {"the same photo upright", {6120, 8160}, {1920, 1920}, {1440, 1920}},
        {"a panorama keeps its proportions", {20000, 2000}, {1000, 1000}, {1000, 100}},
        {"a thin strip keeps a pixel", {100000, 2}, {1000, 1000}, {1000, 1}},
        {"a photo that fits is decoded whole", {1600, 1200}, {1920, 1920}, {1600, 1200}},
        {"exactly the bound", {1920, 1920}, {1920, 1920}, {1920, 1920}},
        {"no screen: whole", {8160, 6120}, {}, {8160, 6120}},
        {"a size the format does not declare", {}, {1920, 1920}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decodeSize(c.declared, c.bound), c.decoded);
    }
}

TEST(PixelCeiling, APhotoOverQtsWholeDecodeLimitIsShownAtTheScreensSize)
{
    app();
    const QSize bound = screenBound();
    ASSERT_TRUE(bound.isValid());
    EXPECT_EQ(bound.width(), bound.height()) << "turned either way it still fills the screen";
    // 45 MP at four bytes a pixel is past the 128 MB Qt decodes whole; its
    // few bytes of data decode at a reduced size as a grey picture.
    const QByteArray phone = test::declaredJpeg(9000, 5000);
    test::TempFolder tmp;
    const QString file = test::writeBytes(tmp.file("phone.jpg"), phone);
    // Both ways in, from bytes and from a file, must reduce the picture to the screen's bound
    // without being given one.
    for (const QImage& shown : {readPicture(phone), readPicture(file)}) {
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown.size(), decodeSize(QSize(9000, 5000), bound));
        EXPECT_LE(shown.width(), bound.width());
    }
    QBuffer buffer;
    buffer.setData(phone);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    decodeWithin(reader, QSize(900, 900));
    // 9000 x 5000 within 900 x 900 is reduced ten times. decodeWithin leaves its answer in the
    // reader's scaled size, for the read() that follows.
    EXPECT_EQ(reader.scaledSize(), QSize(900, 500));
    QBuffer small;
    small.setData(smallPng());
    small.open(QIODevice::ReadOnly);
    QImageReader fits(&small);
    decodeWithin(fits, bound);
    EXPECT_FALSE(fits.scaledSize().isValid()) << "a picture that fits is decoded as it is";
    EXPECT_EQ(fits.read().size(), QSize(8, 6));
}

TEST(ShownPicture, EveryPictureFillsItsBoxWithItsProportionsKept)
{
    app();
    test::TempFolder tmp;
    // Unlike decodeSize, fitting also enlarges: 40 x 30 becomes 200 x 150. The photo stored 1600 x
    // 1200 counts as 1200 x 1600 once turned, so its width is 1200 * 150 / 1600 = 112.5, cut to
    // 112.
    const struct {
        const char* what;
        QByteArray bytes;
        QSize box, shown;
    } cases[] = {
        {"a large photo is reduced", picture(1600, 1200, "JPG"), {200, 150}, {200, 150}},
        {"a small photo is enlarged", picture(40, 30, "PNG"), {200, 150}, {200, 150}},
        {"a small picture of another shape", picture(30, 60, "PNG"), {200, 150}, {75, 150}},
        {"a panorama keeps its proportions", picture(2000, 200, "JPG"), {200, 150}, {200, 20}},
        {"a tall strip keeps its proportions", picture(100, 1000, "PNG"), {200, 150}, {15, 150}},
        {"a thin strip keeps a pixel", picture(4000, 2, "PNG"), {200, 150}, {200, 1}},
        {"exactly the box is as it is", picture(200, 150, "PNG"), {200, 150}, {200, 150}},
        {"a photo turned by its camera is shown upright", turnedJpeg(1600, 1200), {200, 150}, {112, 150}},
        {"a small turned photo too", turnedJpeg(40, 20), {200, 150}, {75, 150}},
        {"a PNG bomb is not shown", test::declaredPng(60000, 60000), {200, 150}, {}},
        {"a JPEG bomb is not shown", test::declaredJpeg(60000, 60000), {200, 150}, {}},
        {"not a picture", QByteArray("not a picture"), {200, 150}, {}},
        {"a box of no size shows nothing", picture(40, 30, "PNG"), {0, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The name has no extension, so the format has to be told from the content. Each round
        // writes over the file of the one before.
        const QString file = test::writeBytes(tmp.file("shown"), c.bytes);
        const QImage shown = readFitted(file, c.box);
        // A default QSize has negative sides and so is empty, which is how a case says that no
        // picture is expected.
        ASSERT_EQ(shown.isNull(), c.shown.isEmpty());
        if (shown.isNull())
            continue;
        EXPECT_EQ(shown.size(), c.shown);
        // uprightSize has the camera's turn applied already, so fitting the header's size gives
        // the same pixels as the decoded picture.
        EXPECT_EQ(fittedSize(uprightSize(file), c.box), c.shown) << "the size the header promises";
        EXPECT_EQ(fitted(readPicture(file), c.box).size(), c.shown) << "a picture in hand fits the same way";
    }
    EXPECT_TRUE(fitted(QImage(), {200, 150}).isNull());
    // The header is readable and states a size, yet the answer is the invalid QSize, the same as
    // for no size at all.
    EXPECT_EQ(uprightSize(test::writeBytes(tmp.file("bomb"), test::declaredPng(60000, 60000))), QSize())
        << "a bomb's size is not believed";
    // A turned photo is decoded at the size it is shown, not at the box laid on its stored side.
    EXPECT_EQ(readPicture(test::writeBytes(tmp.file("turned"), turnedJpeg(1600, 1200)), {150, 200}).size(),
              QSize(150, 200));
}

} // namespace
} // namespace mb::imaging
