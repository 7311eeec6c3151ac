/*
 * Opens the list viewer, the single photo viewer, its full screen zoom and the photographer credit
 * box on real picture files and database rows. The fixture saves four small pictures on a
 * temporary drive P and registers the four screens. The list viewer and the credit box go through
 * run, while the photo viewer and the zoom go through modeless, which also checks that the caller
 * hears the close. Tests of both kinds act inside a lambda and end by closing the screen in one of
 * the ways it offers. The credit tests extend the fixture with access to the users' rows.
 */
#include "photostore/screens/PhotoScreenFixture.h"
#include "plantphotos/screens/LargeViewerScreen.h"
#include "plantphotos/screens/PhotoCreditsScreen.h"
#include "plantphotos/screens/PhotoViewerScreen.h"
#include "plantphotos/screens/ViewerPicture.h"
#include "platform/imaging/PixelCeiling.h"
#include "support/DeclaredPictures.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>

using namespace mb;
using namespace mb::test;

namespace {

struct Viewers : PhotoScreenTest {
    TempFolder disk;
    QString mount = disk.mkdir("disk");
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume("/", "11112222")}, {{'P', "0000BEEF", mount}});
    // Ends in a slash because file names are appended to it directly. It is built from mount and
    // so has to be declared after it.
    QString folder = mount + "/Photos/";

    Viewers()
    {
        QDir().mkpath(folder);
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "rose.jpg"})
            wide().save(folder + name, "JPG");
        f.add("paths", {{"pathcd", 1}, {"picpath", "P:\\Photos\\"}, {"pathp", true}});
        // The drive table has no entry for Q, so a photo with path code 2 has a known folder that
        // cannot be reached.
        f.add("paths", {{"pathcd", 2}, {"picpath", "Q:\\Gone\\"}, {"pathp", true}});
        plantdata::Q6FillPTHS(f.s);
        opener.runReal(LargeViewerScreen::kName, LargeViewerScreen::factory());
        opener.runReal(PhotoViewerScreen::kName, PhotoViewerScreen::factory(drives));
        opener.runReal(PhotoZoomScreen::kName, PhotoZoomScreen::factory());
        opener.runReal(PhotoCreditsScreen::kName, PhotoCreditsScreen::factory());
    }
    // Twice as wide as high, so that a quarter turn can be told from the size: 40 x 20 becomes 20
    // x 40.
    static QImage wide()
    {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        return image;
    }
    static ViewerPicture* picture(Screen& s) { return find<ViewerPicture>(s, "Image1"); }
    static QString box(Screen& s, const QString& name) { return find<QLineEdit>(s, name)->text(); }
    // Sends the enter or leave event directly, without moving a pointer. sendEvent returns after
    // the widget has handled it, so a test can check the effect on its next line.
    static void hover(QWidget* w, bool in)
    {
        QEvent e(in ? QEvent::Enter : QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }
    // One row of the large viewer's list. A photo number of 0 stands for a file that has no photo
    // record.
    LargeViewerContract::Line line(int n, const QString& name, bool used = false, qint64 picno = 0) const
    {
        return {n, folder, name, used, picno};
    }

    // Opens a modeless screen from the caller and runs `act` on it; true
    // when the caller heard it close.
    template <class C>
    bool modeless(const typename C::Args& args, const std::function<void(Screen&)>& act)
    {
        bool heard = false;
        Screen* child =
            caller.openModeless<C>("XXXX", args, [&](const typename C::Result&) { heard = true; });
        // An ASSERT would return without a value, which a function with a bool result does not
        // allow. Hence the EXPECT, followed by a return of its own.
        EXPECT_NE(child, nullptr);
        if (!child)
            return false;
        processEvents();
        act(*child);
        // The close may reach the caller only through the event loop. The number of rounds is
        // limited so that a screen that stays open gives false instead of hanging the test.
        for (int i = 0; i < 5 && !heard; ++i)
            processEvents();
        return heard;
    }
};

TEST_F(Viewers, TheLargeViewerStepsThroughTheListAndKeepsEachTurn)
{
    LargeViewerContract::Args args;
    args.lines = {line(1, "a.jpg", true), line(2, "b.jpg"), line(3, "c.jpg")};
    // Counts from 1, so the viewer opens on b.jpg, the first of the two rows not linked yet.
    args.current = 2;
    const auto r = run<LargeViewerContract>(args, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "Plant Photos- ZK100S27");
        EXPECT_EQ(box(s, "PICID"), "2 of 3");
        EXPECT_EQ(box(s, "picstatus"), "Not linked yet");
        EXPECT_EQ(box(s, "pathxname"), folder + "b.jpg");
        EXPECT_FALSE(find(s, "pathxname")->isVisible());
        EXPECT_FALSE(picture(s)->pixmap().isNull());

        click(&s, "FirstPic");
        EXPECT_EQ(box(s, "PICID"), "1 of 3");
        EXPECT_EQ(box(s, "picstatus"), "Has been linked");
        // A step before the first row gives a notice and changes nothing.
        prompter.expectNotice("First photo is displayed");
        click(&s, "PrevPic");
        EXPECT_EQ(box(s, "PICID"), "1 of 3");

        // Turns are absolute and stay with their row while the viewer is open.
        click(&s, "cmdRotateL");
        // One turn to the left from 0 is stored as 3 quarter turns, and the sides of the picture
        // change places.
        EXPECT_EQ(picture(s)->shownImage().size(), QSize(20, 40));
        click(&s, "NextPic");
        EXPECT_EQ(picture(s)->quarterTurns(), 0);
        click(&s, "PrevPic");
        EXPECT_EQ(picture(s)->quarterTurns(), 3);
        // Two turns to the right from 3 go through 0 to 1, so the count wraps round at 4.
        click(&s, "cmdRotateR");
        click(&s, "cmdRotateR");
        EXPECT_EQ(picture(s)->quarterTurns(), 1);
        click(&s, "cmdReset");
        EXPECT_EQ(picture(s)->quarterTurns(), 0);

        click(&s, "LastPic");
        prompter.expectNotice("LAST photo is displayed");
        click(&s, "NextPic");
        EXPECT_EQ(box(s, "PICID"), "3 of 3");
        click(&s, "cmdClose");
    });
    // The viewer returns the row it was closed on, not the row 2 it was opened with.
    EXPECT_EQ(r.current, 3);
}

TEST_F(Viewers, TheLargeViewerTellsWhereTheFileIsUsedWhileThePointerRestsOnThePosition)
{
    f.add("picheads",
          {{"picno", 5}, {"picpathcd", 1}, {"picfname", "a"}, {"picftype", "jpg"}, {"oleflag", "L"}});
    // Photo 5 has two plant links and one garden area, the counts expected in the details. Photo 6
    // has a row in potpics alone, which must not count as a link.
    f.add("plantpic", {{"picno", 5}, {"plantno", 7}});
    f.add("plantpic", {{"picno", 5}, {"plantno", 8}});
    f.add("gardpics", {{"picno", 5}, {"grno", 1}, {"gnareacd", 1}});
    f.add("picheads",
          {{"picno", 6}, {"picpathcd", 1}, {"picfname", "b"}, {"picftype", "jpg"}, {"oleflag", "L"}});
    f.add("potpics", {{"picno", 6}});
    LargeViewerContract::Args args;
    args.lines = {line(1, "a.jpg", true, 5), line(2, "b.jpg", false, 6), line(3, "c.jpg")};
    args.current = 1;
    run<LargeViewerContract>(args, [&](Screen& s) {
        auto* details = find<QPlainTextEdit>(s, "showdets");
        hover(find(s, "PICID"), true);
        EXPECT_TRUE(details->isVisible());
        EXPECT_TRUE(find(s, "pathxname")->isVisible());
        EXPECT_EQ(details->toPlainText(),
                  "File name: a.jpg\nLinked to 2 plant(s)\nLinked to 1 garden area(s)");
        hover(find(s, "PICID"), false);
        EXPECT_FALSE(details->isVisible());
        for (int row = 2; row <= 3; ++row) { // a container photo only, and no photo record
            click(&s, "NextPic");
            hover(find(s, "PICID"), true);
            EXPECT_TRUE(details->toPlainText().endsWith(
                "\nThis photo has not yet been linked to any plants or garden areas"));
        }
        // A right click on the picture closes this viewer, in place of the button.
        click(&s, "Image1", Qt::RightButton);
    });
}

TEST_F(Viewers, OneFileAloneShowsNoStepsTurnsOrStatus)
{
    LargeViewerContract::Args args;
    // The list is left empty and a single path is given. Its trailing blank must be dropped, or
    // the box would differ from the name expected below.
    args.pathxname = folder + "c.jpg ";
    run<LargeViewerContract>(args, [&](Screen& s) {
        for (const char* name : {"PICID", "FirstPic", "NextPic", "cmdRotateR", "cmdReset", "picstatus"})
            EXPECT_FALSE(find(s, name)->isVisible()) << name;
        EXPECT_EQ(box(s, "pathxname"), folder + "c.jpg");
        EXPECT_FALSE(picture(s)->pixmap().isNull());
        pressKey(&s, "Image1", Qt::Key_Escape);
    });
}

TEST_F(Viewers, ThePhotoViewerFindsTheFileOrSaysWhereItLooked)
{
    // Three outcomes: photo 1 has its file, photo 2 points to the drive that is not there, and
    // photo 3 names path code 9, which has no paths row.
    f.add("picheads",
          {{"picno", 1}, {"picpathcd", 1}, {"picfname", "rose"}, {"picftype", "jpg"}, {"oleflag", "L"}});
    f.add("picheads",
          {{"picno", 2}, {"picpathcd", 2}, {"picfname", "gone"}, {"picftype", "jpg"}, {"oleflag", "L"}});
    f.add("picheads",
          {{"picno", 3}, {"picpathcd", 9}, {"picfname", "lost"}, {"picftype", "jpg"}, {"oleflag", "L"}});
    f.s.flow().picno = 3; // the caller's own photo
    EXPECT_TRUE(modeless<PhotoViewerContract>({1}, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "Plant Photos  - ZK100S07");
        EXPECT_FALSE(picture(s)->pixmap().isNull());
        // The box shows the stored drive letter path with the name in capitals, while the file on
        // disk is rose.jpg.
        EXPECT_EQ(box(s, "pathxname"), "P:\\Photos\\ROSE.jpg");
        // The three openings end in different ways, by a click on the picture, by cmdClose2 and by
        // cmdClose, and the caller has to hear each of them.
        click(&s, "Image1");
    }));
    EXPECT_EQ(f.s.flow().picno, 3) << "the photo goes in the arguments; the caller's stays";
    EXPECT_TRUE(modeless<PhotoViewerContract>({2}, [&](Screen& s) {
        EXPECT_TRUE(picture(s)->pixmap().isNull());
        EXPECT_EQ(box(s, "pathxname"), "Photo File NOT FOUND:- Q:\\Gone\\GONE.jpg");
        click(&s, "cmdClose2");
    }));
    EXPECT_TRUE(modeless<PhotoViewerContract>({3}, [&](Screen& s) {
        // Without a path row there is no place to name, so the box stays empty instead of showing
        // the not found text.
        EXPECT_EQ(box(s, "pathxname"), "");
        click(&s, "cmdClose");
    }));
}

TEST_F(Viewers, AStoredPictureIsShownFromItsBytesAndMarkedOnce)
{
    QByteArray bytes;
    // Writes the picture into bytes as a PNG, with no file involved.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    wide().save(&buffer, "PNG");
    f.s.FieldPIC = true;
    // The row names a bmp that was never saved, and its bytes are a PNG. A picture on the screen
    // therefore has to come from strpic, whatever type the row gives.
    f.add("picheads", {{"picno", 4},
                       {"picpathcd", 1},
                       {"picfname", "old"},
                       {"picftype", "bmp"},
                       {"oleflag", "E"},
                       {"strpic", bytes}});
    EXPECT_TRUE(modeless<PhotoViewerContract>({4}, [&](Screen& s) {
        EXPECT_FALSE(picture(s)->pixmap().isNull());
        EXPECT_EQ(box(s, "pathxname"), "Embedded  ");
        // The first click adds the path to the box and the mark to the title. The second must not
        // add them again.
        click(&s, "pathxname");
        click(&s, "pathxname");
        EXPECT_EQ(box(s, "pathxname"), "Embedded  P:\\Photos\\OLD.bmp");
        EXPECT_EQ(s.windowTitle(), "Plant Photos  - ZK100S07   (Embedded)");
        s.activateWindow();
        processEvents();
        pressKey(&s, "Image1", Qt::Key_Escape);
    }));
}

// A phone's photo of 45 MP is past what Qt decodes whole; each viewer shows
// it at no more than the screen needs, from its file or from stored bytes.
TEST_F(Viewers, APhotoTooLargeToDecodeWholeIsShownAtTheScreensSize)
{
    const QByteArray phone = declaredJpeg(9000, 5000);
    // Stops the test if the file could not be written, since the checks on it would then mean
    // nothing.
    ASSERT_FALSE(writeBytes(folder + "phone.jpg", phone).isEmpty());
    f.s.FieldPIC = true;
    f.add("picheads",
          {{"picno", 5}, {"picpathcd", 1}, {"picfname", "phone"}, {"picftype", "jpg"}, {"oleflag", "L"}});
    f.add("picheads", {{"picno", 6},
                       {"picpathcd", 1},
                       {"picfname", "kept"},
                       {"picftype", "jpg"},
                       {"oleflag", "E"},
                       {"strpic", phone}});
    const QSize bound = imaging::screenBound();
    auto shows = [&](Screen& s) {
        const QImage shown = picture(s)->shownImage();
        EXPECT_FALSE(shown.isNull());
        // The bound depends on the screen of the machine running the test, so the expected size is
        // worked out with the same function and not written as a number.
        EXPECT_EQ(shown.size(), imaging::decodeSize(QSize(9000, 5000), bound));
        EXPECT_FALSE(picture(s)->pixmap().isNull());
    };
    // Photo 5 is read from its file and photo 6 from the stored bytes of the same picture. The
    // trace names the photo when a check inside the lambda fails.
    for (const qint64 picno : {5, 6}) {
        SCOPED_TRACE(picno);
        EXPECT_TRUE(modeless<PhotoViewerContract>({picno}, [&](Screen& s) {
            shows(s);
            click(&s, "cmdClose");
        }));
    }
    EXPECT_TRUE(modeless<PhotoZoomContract>({folder + "phone.jpg"}, [&](Screen& s) {
        shows(s);
        click(&s, "cmdClose");
    }));
    LargeViewerContract::Args args;
    args.pathxname = folder + "phone.jpg";
    run<LargeViewerContract>(args, [&](Screen& s) {
        shows(s);
        click(&s, "cmdClose");
    });
}

TEST_F(Viewers, TheZoomClosesOnlyByItsButton)
{
    EXPECT_TRUE(modeless<PhotoZoomContract>({folder + "rose.jpg "}, [&](Screen& s) {
        EXPECT_FALSE(picture(s)->pixmap().isNull());
        EXPECT_TRUE(s.windowFlags().testFlag(Qt::FramelessWindowHint));
        // Both of these close the photo viewer, but the zoom must ignore them. The events are
        // processed first, so that a close would have taken effect before the screen is checked.
        pressKey(&s, "Image1", Qt::Key_Escape);
        click(&s, "Image1");
        processEvents();
        EXPECT_TRUE(s.isVisible());
        click(&s, "cmdClose");
    }));
}

// The zoom's window is the viewer's: it opens on the place the viewer saved,
// shows full screen, and its close keeps that place, not the full screen.
TEST_F(Viewers, TheZoomOpensOnTheViewersPlaceAndLeavesItAsItWas)
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // A place inside the usable part of the screen, with a size unlike the full screen, so that
    // the two cannot be confused.
    const QRect place(avail.left() + 40, avail.top() + 30, 500, 400);
    // Closing the viewer is what stores its place. The photo itself plays no part, and number 1
    // has no row here.
    EXPECT_TRUE(modeless<PhotoViewerContract>({1}, [&](Screen& s) {
        s.move(place.topLeft());
        s.resize(place.size());
        click(&s, "cmdClose");
    }));
    // Reads the stored place of a form as top, left, width and height in one text, which is empty
    // when nothing is stored.
    const auto saved = [&](const QString& name) {
        return f.s.system()
            .scalar(
                "SELECT group_concat(t || ' ' || l || ' ' || w || ' ' || h) FROM formposn WHERE deleted = 0 "
                "AND formname = ?",
                {name})
            .toString();
    };
    const QString viewers = saved("ZK100S07");
    // Without a stored place the comparison at the end would hold between two empty texts.
    ASSERT_FALSE(viewers.isEmpty());
    EXPECT_TRUE(modeless<PhotoZoomContract>({folder + "rose.jpg"}, [&](Screen& s) {
        EXPECT_EQ(s.formName(), "ZK100S07");
        EXPECT_TRUE(s.isFullScreen());
        // normalGeometry is the place a window has when it is not full screen, so it shows that
        // the viewer's place was taken over before the zoom filled the screen.
        EXPECT_EQ(s.normalGeometry(), place);
        click(&s, "cmdClose");
    }));
    // The close must not write the full screen size over the viewer's place, nor store a place
    // under ZK100S25.
    EXPECT_EQ(saved("ZK100S07"), viewers);
    EXPECT_EQ(saved("ZK100S25"), "");
}

struct Credits : Viewers {
    qint64 userRow(int usercd, const QString& text) const
    {
        return f.s.system().insert("userpref", {{"usercd", usercd}, {"pictaker", text}});
    }
    // Reads the credit from the table and not from the session, so that the tests can compare the
    // two.
    QString credit(int usercd) const
    {
        return f.s.system()
            .scalar("SELECT pictaker FROM userpref WHERE deleted = 0 AND usercd = ?", {usercd})
            .toString();
    }
};

TEST_F(Credits, SavingChangesOnlyTheUsersRowAndClosingSavesNothing)
{
    // Rows already there would mix with the two added next, so the table is emptied first.
    f.s.system().exec("DELETE FROM userpref");
    userRow(3, "Other");
    userRow(f.s.puUsercd, "Photo: Ann");
    // The session holds the credit too. Closing must leave both copies alone, and saving must
    // change both.
    f.s.pictaker = QStringLiteral("Photo: Ann");
    run<PhotoCreditsContract>({}, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "Photographer Credits - ZK100S63");
        EXPECT_EQ(box(s, "mesage"), "Photo: Ann");
        find<QLineEdit>(s, "mesage")->setText("Changed");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(credit(f.s.puUsercd), "Photo: Ann");
    EXPECT_EQ(f.s.pictaker, QStringLiteral("Photo: Ann"));

    run<PhotoCreditsContract>({}, [&](Screen& s) {
        // An empty credit can be saved: it clears the user's row and the session's copy, while the
        // row of user 3 keeps its text.
        find<QLineEdit>(s, "mesage")->clear();
        click(&s, "cmdSave");
    });
    EXPECT_EQ(credit(f.s.puUsercd), "");
    EXPECT_EQ(f.s.pictaker, QString());
    EXPECT_EQ(credit(3), "Other");
}

} // namespace
