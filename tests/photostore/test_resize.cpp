/*
 * Checks how smaller copies of photos are made. planResize decides from the size as shown whether
 * to resize, copy or refuse; resizePhoto carries that out and reports a status; ResizePhotos adds
 * the questions and messages for the user. The tests build small pictures with coloured corners,
 * so a result can be checked for size and for orientation. Pictures that merely declare a huge
 * size are refused before decoding.
 */
#include "photostore/Resize.h"

#include "Support.h"

#include "support/DeclaredPictures.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QImageReader>

using namespace mb;
using namespace mb::photostore;
using mb::test::TempFolder;
using Action = ResizePlan::Action;

// The longer side is brought to its limit and the other follows in proportion: 4000 x 3000 at 100
// gives 3000 * 100 / 4000 = 75. A picture whose longer side is within the limit is copied at its
// own size, never enlarged.
TEST(Resize, PlansTheCopyFromTheLongerSide)
{
    const struct {
        QSize shown;
        // wl limits the width of a landscape picture, hl the height of a portrait one. The limit
        // of the shorter side is not looked at, so that side may exceed it, as 75 does against 10.
        int wl, hl;
        Action action;
        QSize target;
    } cases[] = {
        {{4000, 3000}, 100, 100, Action::Resize, {100, 75}},
        {{3000, 4000}, 100, 100, Action::Resize, {75, 100}},
        {{1000, 1000}, 100, 100, Action::Resize, {100, 100}},
        {{1000, 747}, 100, 100, Action::Resize, {100, 75}}, // 74.7
        {{1000, 745}, 100, 100, Action::Resize, {100, 75}}, // a half goes up
        {{1000, 744}, 100, 100, Action::Resize, {100, 74}},
        {{80, 60}, 100, 100, Action::Copy, {80, 60}},
        {{60, 80}, 100, 100, Action::Copy, {60, 80}},
        {{100, 100}, 100, 100, Action::Copy, {100, 100}},
        {{4000, 3000}, 650, 650, Action::Resize, {650, 488}}, // 487.5
        {{4000, 3000}, 100, 10, Action::Resize, {100, 75}},   // a landscape photo counts the width only
        {{3000, 4000}, 10, 100, Action::Resize, {75, 100}},   // a portrait one the height only
        {{5000, 10}, 100, 100, Action::Resize, {100, 1}},     // never below one pixel
        {{0, 0}, 100, 100, Action::Unreadable, {}},
    };
    // The 5000 x 10 row works out at 0.2, which would round to 0 and give an empty picture; it is
    // raised to 1.
    for (const auto& c : cases) {
        const ResizePlan p = planResize(c.shown, c.wl, c.hl);
        EXPECT_EQ(int(p.action), int(c.action)) << c.shown.width() << "x" << c.shown.height();
        EXPECT_EQ(p.target, c.target) << c.shown.width() << "x" << c.shown.height();
    }
}

// Both sources have the same pixels and differ only in the orientation tag, so the differences
// between the two results come from applying it.
TEST(Resize, DecodesSmallAndTurnsAsTheCameraSays)
{
    TempFolder tmp;
    const QString out = tmp.mkdir("out");
    const QString upright = test::writeJpeg(tmp.file("upright.jpg"), 400, 300);
    const QString turned = test::writeJpeg(tmp.file("turned.jpg"), 400, 300);
    test::writeExif(turned, {{"Exif.Image.Orientation", "6"}}); // shown a quarter turn clockwise

    const ResizeResult a = resizePhoto(PictureSource::fromFile(upright), out, 100, 100, "a.jpg");
    // The picture checks below mean nothing unless a resized file was written, so a wrong status
    // ends the test.
    ASSERT_EQ(int(a.status), int(ResizeStatus::Resized));
    const QImage ia(out + "/a.jpg");
    EXPECT_EQ(ia.size(), QSize(100, 75));
    EXPECT_EQ(QImageReader(out + "/a.jpg").format(), "jpeg");
    // The corners are sampled a little inside the edge and compared loosely, because scaling and
    // JPEG compression shift colours.
    EXPECT_TRUE(test::near(test::colourAt(ia, 0.1, 0.1), Qt::red));
    EXPECT_TRUE(test::near(test::colourAt(ia, 0.9, 0.9), Qt::white));

    // The plan must use the turned size. With 300 x 400 the height is the longer side, so the copy
    // is 75 x 100; the stored 400 x 300 would give 100 x 75.
    EXPECT_EQ(planResize(PictureSource::fromFile(turned), 100, 100).shown, QSize(300, 400));
    const ResizeResult b = resizePhoto(PictureSource::fromFile(turned), out, 100, 100, "b.jpg");
    ASSERT_EQ(int(b.status), int(ResizeStatus::Resized));
    const QImage ib(out + "/b.jpg");
    EXPECT_EQ(ib.size(), QSize(75, 100));
    // Turned clockwise, the stored bottom-left (blue) comes to the top left.
    EXPECT_TRUE(test::near(test::colourAt(ib, 0.1, 0.1), Qt::blue));
    // The stored top left (red) moves to the top right. Checking two corners tells a clockwise
    // turn from an anticlockwise one or a mirrored picture.
    EXPECT_TRUE(test::near(test::colourAt(ib, 0.9, 0.1), Qt::red));
    // The sizes reported are those after turning too, so they agree with the plan.
    EXPECT_EQ(getPicSizes(turned).width, 300);
    EXPECT_EQ(getPicSizes(turned).height, 400);

    // A quality setting is honoured: the lower one makes the smaller file.
    ResizeOptions low;
    low.quality = 10;
    ResizeOptions high;
    high.quality = 100;
    // The limit of 300 is below the width of 400, so both calls really encode a 300 x 225 picture;
    // a picture that fits would be copied and its quality setting would play no part.
    resizePhoto(PictureSource::fromFile(upright), out, 300, 300, "low.jpg", low);
    resizePhoto(PictureSource::fromFile(upright), out, 300, 300, "high.jpg", high);
    EXPECT_LT(QFileInfo(out + "/low.jpg").size(), QFileInfo(out + "/high.jpg").size());
}

// 80 x 60 fits within 100, so the source bytes go over without being encoded again, even though
// the target name ends in jpg and the source is a PNG. The reported name and extension come from
// the target name, not from the content. resizePhoto itself replaces an existing file without
// asking; the question belongs to ResizePhotos.
TEST(Resize, SmallPicturesAreCopiedByteForByte)
{
    TempFolder tmp;
    const QString out = tmp.mkdir("out");
    const QString png = tmp.file("small.png");
    ASSERT_TRUE(test::quarters(80, 60).save(png, "PNG"));
    tmp.write("out/7-100.jpg", "an older thumbnail");
    const ResizeResult r = resizePhoto(PictureSource::fromFile(png), out, 100, 100, "7-100.jpg");
    EXPECT_EQ(int(r.status), int(ResizeStatus::Copied));
    EXPECT_EQ(test::fileBytes(out + "/7-100.jpg"), test::fileBytes(png)) << "replaced without a question";
    EXPECT_EQ(r.diskName, "7-100");
    EXPECT_EQ(r.diskExt, "jpg");
}

// Two kinds of refusal are kept apart: Unreadable when the source cannot be decoded, WriteFailed
// when the source is good but the target is not. The last row shows that a picture held in memory
// works like one from a file.
TEST(Resize, RefusesWhatIsNotAPictureAndWritesNothingWhereItCannot)
{
    TempFolder tmp;
    const QString out = tmp.mkdir("out");
    const QString jpeg = test::writeJpeg(tmp.file("p.jpg"), 400, 300);
    const struct {
        const char* what;
        PictureSource source;
        QString folder, name;
        ResizeStatus status;
    } cases[] = {
        {"a text file", PictureSource::fromFile(tmp.write("notes.jpg", "hello")), out, "x.jpg",
         ResizeStatus::Unreadable},
        {"a picture of a type that is not decoded", PictureSource::fromFile(tmp.write("p.svg", "<svg/>")),
         out, "x.jpg", ResizeStatus::Unreadable},
        {"a missing file", PictureSource::fromFile(tmp.file("gone.jpg")), out, "x.jpg",
         ResizeStatus::Unreadable},
        {"a missing folder", PictureSource::fromFile(jpeg), tmp.file("nowhere"), "x.jpg",
         ResizeStatus::WriteFailed},
        {"a name that climbs out", PictureSource::fromFile(jpeg), out, "../x.jpg", ResizeStatus::WriteFailed},
        {"stored bytes", PictureSource::fromBytes(test::fileBytes(jpeg)), out, "s.jpg",
         ResizeStatus::Resized},
    };
    for (const auto& c : cases)
        EXPECT_EQ(int(resizePhoto(c.source, c.folder, 100, 100, c.name).status), int(c.status)) << c.what;
    // The unreadable sources must leave no file behind in the target folder.
    EXPECT_FALSE(QFileInfo::exists(out + "/x.jpg"));
    // This is where "../x.jpg" would have landed, one level above the target folder.
    EXPECT_FALSE(QFileInfo::exists(tmp.file("x.jpg")));
    // A width of 0 is how getPicSizes says that it could not read a picture.
    EXPECT_EQ(getPicSizes(tmp.file("notes.jpg")).width, 0);
}

// The size declared in the file decides: 60,000 x 60,000 is 3.6 billion pixels, about 14 GB at
// four bytes each, and is refused, while the 900 million of 30,000 x 30,000 can still be planned.
// Each way in has to refuse, since decodeScaled can be called without a plan.
TEST(Resize, APictureDeclaringMorePixelsThanAnyCameraMakesIsRefusedUnread)
{
    TempFolder tmp;
    const QString out = tmp.mkdir("out");
    const struct {
        const char* what;
        QByteArray bytes;
        QString name;
        bool refused;
    } cases[] = {
        {"a PNG bomb of 60,000 x 60,000", test::declaredPng(60000, 60000), "bomb.png", true},
        {"a JPEG bomb of 60,000 x 60,000", test::declaredJpeg(60000, 60000), "bomb.jpg", true},
        {"a scan of 30,000 x 30,000", test::declaredJpeg(30000, 30000), "scan.jpg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = test::writeBytes(tmp.file(c.name), c.bytes);
        const ResizePlan plan = planResize(PictureSource::fromFile(file), 100, 100);
        EXPECT_EQ(int(plan.action), int(c.refused ? Action::Unreadable : Action::Resize));
        EXPECT_EQ(getPicSizes(file).width, c.refused ? 0 : 30000);
        // The accepted scan is checked for its plan and size only; what follows applies to refused
        // pictures.
        if (!c.refused)
            continue;
        EXPECT_TRUE(decodeScaled(PictureSource::fromFile(file), {100, 100}).isNull());
        // The same bytes from memory must be refused too, not only those read from a file.
        EXPECT_TRUE(decodeScaled(PictureSource::fromBytes(c.bytes), {100, 100}).isNull());
        EXPECT_EQ(int(resizePhoto(PictureSource::fromFile(file), out, 100, 100, "x.jpg").status),
                  int(ResizeStatus::Unreadable));
        ScriptedPrompter p;
        p.expectMessage("Unable to resize this file");
        // Through the user-facing call the refusal becomes a message and false, with no file
        // written.
        EXPECT_FALSE(ResizePhotos(p, file, out, 650, 650, "x.jpg"));
        EXPECT_TRUE(p.verifyDone());
        EXPECT_FALSE(QFileInfo::exists(out + "/x.jpg"));
    }
}

// ResizePhotos returns true when a usable copy is in the folder at the end, even if it is the old
// one the user chose to keep. The blocks build on each other: the first creates big-100.jpg, which
// the later ones keep and then overwrite.
TEST(Resize, ResizePhotosAsksBeforeReplacingAResizedCopy)
{
    TempFolder tmp;
    const QString out = tmp.mkdir("out");
    const QString big = test::writeJpeg(tmp.file("big.jpg"), 400, 300);
    // Both small pictures fit the limit and are copied, but only the portrait one brings up the
    // message that no resizing is needed.
    const QString tall = test::writeJpeg(tmp.file("tall.jpg"), 60, 80);
    const QString wide = test::writeJpeg(tmp.file("wide.jpg"), 80, 60);
    {
        ScriptedPrompter p;
        p.setMessagesAllowed(false);
        EXPECT_TRUE(ResizePhotos(p, big, out, 100, 100, "big-100.jpg"));
        EXPECT_TRUE(ResizePhotos(p, wide, out, 100, 100, "wide-100.jpg"))
            << "a small landscape photo: no message";
        EXPECT_TRUE(p.failures().isEmpty());
    }
    {
        ScriptedPrompter p;
        p.expectMessage(
            "tall.jpg\n\nThis image does not need resized\n\nThe original file will now be copied to the "
            "RESIZED folder");
        EXPECT_TRUE(ResizePhotos(p, tall, out, 100, 100, "tall-100.jpg"));
        EXPECT_TRUE(p.verifyDone());
        EXPECT_EQ(p.last()->title, "Information");
    }
    // Taken before the question, to prove that answering No leaves the old copy untouched.
    const QByteArray before = test::fileBytes(out + "/big-100.jpg");
    {
        ScriptedPrompter p;
        p.answer(Answer::No, "Thumbnail photo with this name already exists")
            .expectNotice("Web sized Photo was NOT created");
        // The optional result tells a kept copy from a new one, which the return value alone does
        // not.
        ResizeResult r;
        EXPECT_TRUE(ResizePhotos(p, big, out, 200, 200, "big-100.jpg", &r)) << "the old copy is still there";
        EXPECT_TRUE(p.verifyDone());
        EXPECT_EQ(int(r.status), int(ResizeStatus::Kept));
        EXPECT_EQ(test::fileBytes(out + "/big-100.jpg"), before);
    }
    {
        ScriptedPrompter p;
        p.answer(Answer::Yes, "Do you wish to overwrite this file?");
        EXPECT_TRUE(ResizePhotos(p, big, out, 200, 200, "big-100.jpg"));
        // The old copy was 100 x 75, so the new size of 200 x 150 proves that it was replaced.
        EXPECT_EQ(QImage(out + "/big-100.jpg").size(), QSize(200, 150));
    }
    {
        ScriptedPrompter p;
        p.expectMessage("Unable to resize this file");
        EXPECT_FALSE(ResizePhotos(p, tmp.write("notes.txt", "x"), out, 100, 100, "n.jpg"));
        EXPECT_TRUE(p.verifyDone());
        EXPECT_EQ(p.last()->title, "Warning");
    }
}
