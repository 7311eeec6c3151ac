#include "platform/imaging/PixelCeiling.h"

#include "support/DeclaredPictures.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

#include <gtest/gtest.h>

namespace mb::imaging {
namespace {

QGuiApplication& app()
{
    static int argc = 1;
    static char name[] = "test_imaging";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* a = new QGuiApplication(argc, argv);
    return *a;
}

QByteArray smallPng()
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save(&out, "PNG");
    return bytes;
}

TEST(PixelCeiling, APictureIsDecodedOnlyWhenItsHeaderDeclaresNoMorePixelsThanTheCeiling)
{
    app();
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

} // namespace
} // namespace mb::imaging
