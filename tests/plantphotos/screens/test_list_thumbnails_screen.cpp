/*
 * Tests the thumbnail list of a plant selection: paging, stepping from photo to photo, the full
 * view, resizing, reading a long list in parts, and where photos and thumbnails are looked for.
 * ListThumbnails sets up drive P: and plant 7 and opens the screen with its whole list.
 * ListThumbnailsInParts opens it from a caller with a clock that the test steps, so the state
 * between two parts can be seen. The cells on a page depend on the window's size, so expected page
 * limits are worked out from the grid and not written as fixed numbers.
 */
#include "photostore/DriveList.h"
#include "photostore/screens/PhotoScreenFixture.h"
#include "plantphotos/screens/ListThumbnailsScreen.h"
#include "plantphotos/screens/ThumbFolderCases.h"
#include "plantphotos/screens/ViewerPicture.h"
#include "support/screen/CutTexts.h"
#include "support/screen/WindowFit.h"

#include <QFileInfo>
#include <QImage>
#include <QScreen>

using namespace mb;
using namespace mb::test;

namespace {

struct ListThumbnails : PhotoScreenTest {
    TempFolder disk;
    QString mount = disk.mkdir("disk");
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume("/", "11112222")}, {{'P', "0000BEEF", mount}});

    ListThumbnails()
    {
        QDir().mkpath(mount + "/Photos");
        f.add("paths", {{"pathcd", 1}, {"picpath", "P:\\Photos\\"}, {"pathp", true}});
        plantdata::Q6FillPTHS(f.s);
        f.add("plants", {{"plantno", 7}, {"genus", "Rosa"}});
        opener.runReal(ListThumbnailsScreen::kName, ListThumbnailsScreen::factory(drives));
        // No thumbnail folder is recorded: the location screen is asked first,
        // and closed without a choice the database folder's own is used.
        opener.standIn("ZK100S75", ChildResult{});
    }
    // Photos `from` to `count` of the plant.
    void photos(int count, qint64 plantno = 7, int from = 1)
    {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // `count` is the last photo number, not how many to add: photos(45, 7, 2) makes photos 2
        // to 45. A later call can so extend the list without using a picno twice.
        for (int picno = from; picno <= count; ++picno) {
            image.save(mount + QStringLiteral("/Photos/p%1.jpg").arg(picno), "JPG");
            f.add("picheads", {{"picno", picno},
                               {"picpathcd", 1},
                               {"picfname", QStringLiteral("p%1").arg(picno)},
                               {"picftype", "jpg"},
                               {"oleflag", "L"},
                               {"phototitle", QStringLiteral("Photo %1").arg(picno)}});
            // With seq equal to picno, photo n is also entry n of the list, which the page checks
            // rely on.
            f.add("plantpic", {{"plantno", plantno}, {"picno", picno}, {"seq", picno}});
        }
    }
    // Opens the screen over two lines. The first is a heading with initno in place of a plant
    // number and adds no photo; the photos come from the second, plant 7, whose text stands at the
    // top of plantDets.
    void thumbnails(const std::function<void(ListThumbnailsScreen&)>& act)
    {
        ListThumbnailsContract::Args args;
        args.list = "P";
        args.texts = {"Plants of R", "Rosa"};
        args.plantnos = {f.s.initno, 7};
        run<ListThumbnailsContract>(args, [&](Screen& s) { act(static_cast<ListThumbnailsScreen&>(s)); });
    }
    // The details are in multi-line boxes and the page count in a single-line one, so the
    // multi-line kind is tried first and the other is the fallback.
    static QString box(Screen& s, const QString& name)
    {
        if (auto* plain = s.findChild<QPlainTextEdit*>(name))
            return plain->toPlainText();
        return find<QLineEdit>(s, name)->text();
    }
};

TEST_F(ListThumbnails, WithoutPhotosOnlyCloseIsLeft)
{
    // Queued before the screen opens, since the message comes on opening and not from a click.
    prompter.expectMessage("There are no photos to match this selection");
    thumbnails([&](ListThumbnailsScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Thumbnails - ZK604S22");
        for (const char* name : {"FIRSTpic", "PREVpic", "NEXTpic", "LASTpic", "PICID", "cmdMaximise",
                                 "cmdNext", "cmdRotateR", "cmdReset"})
            EXPECT_TRUE(find(s, name)->isHidden()) << name;
        click(&s, "Image1"); // nothing to show large
        EXPECT_FALSE(s.maximised());
        click(&s, "cmdClose");
    });
}

TEST_F(ListThumbnails, PagesStepAcrossAndTheFullViewKeepsItsTurn)
{
    photos(100);
    f.s.flow().picno = 17; // the calling window's photo
    thumbnails([&](ListThumbnailsScreen& s) {
        const int cells = s.grid().perPage();
        // Makes sure there are at least three pages, so that the page before the last is not also
        // the first.
        ASSERT_LT(2 * cells, 100);
        EXPECT_EQ(box(s, "PICID"), QString("1 to %1 (of 100)").arg(cells));
        EXPECT_EQ(box(s, "plantDets"), "Rosa\n\nPhoto 1\n");
        EXPECT_EQ(box(s, "picfdets"), "File name:- P1.jpg\nIn folder:- P:\\Photos");
        EXPECT_FALSE(find(s, "cmdPrev")->isEnabled());
        EXPECT_TRUE(find(s, "PREVpic")->isEnabled()) << "on at the first page, to say so";

        prompter.expectNotice("Already at first images");
        click(&s, "PREVpic");
        EXPECT_EQ(box(s, "PICID"), QString("1 to %1 (of 100)").arg(cells));

        // Counts from 99, not 100, so that a full last page comes out right. With 20 cells, 99 /
        // 20 = 4 gives 81, where 100 / 20 = 5 would give 101, past the end. With 12 cells the last
        // page starts at 97.
        const int lastStart = (99 / cells) * cells + 1;
        click(&s, "LASTpic");
        EXPECT_EQ(box(s, "PICID"), QString("%1 to 100 (of 100)").arg(lastStart));
        EXPECT_EQ(box(s, "plantDets"), QString("Rosa\n\nPhoto %1\n").arg(lastStart));
        // Paging back makes the last photo of the earlier page current, the neighbour of the one
        // just left, whereas LASTpic made the first of its page current.
        click(&s, "PREVpic");
        EXPECT_EQ(box(s, "plantDets"), QString("Rosa\n\nPhoto %1\n").arg(lastStart - 1)); // the page's last
        click(&s, "cmdNext"); // from a page's last cell onto the next page
        EXPECT_EQ(box(s, "PICID"), QString("%1 to 100 (of 100)").arg(lastStart));
        EXPECT_EQ(box(s, "plantDets"), QString("Rosa\n\nPhoto %1\n").arg(lastStart));

        auto* picture = find<ViewerPicture>(s, "Image1");
        click(&s, "cmdRotateR");
        click(&s, "cmdRotateR"); // a turn is set, not added
        EXPECT_EQ(picture->quarterTurns(), 1);
        // Clicking the picture enters the full view, which hides the cells and the details and
        // turns cmdMaximise off.
        click(&s, "Image1");
        EXPECT_TRUE(s.maximised());
        EXPECT_TRUE(find(s, "thumbnails")->isHidden());
        EXPECT_TRUE(find(s, "plantDets")->isHidden());
        EXPECT_FALSE(find(s, "cmdMaximise")->isEnabled());
        // The current photo is the first of the last page, so one step back loads the page before.
        // Filling its cells must not bring them back into view.
        click(&s, "cmdPrev"); // across a page in the full view: the cells stay hidden
        EXPECT_TRUE(find(s, "thumbnails")->isHidden());
        EXPECT_EQ(picture->quarterTurns(), 0); // the next photo comes unturned
        click(&s, "cmdMinimise");
        EXPECT_FALSE(s.maximised());
        EXPECT_FALSE(find(s, "thumbnails")->isHidden());

        // The step back left lastStart - 1 current with its page loaded, so the cell just before
        // it is there to click.
        click(&s, "img" + QString::number(lastStart - 2));
        EXPECT_EQ(box(s, "plantDets"), QString("Rosa\n\nPhoto %1\n").arg(lastStart - 2));
        click(&s, "cmdClose");
    });
    EXPECT_EQ(f.s.flow().picno, 17) << "the photos shown leave the window's own alone";
}

// On a laptop's display the page count shows whole, from one photo to the
// last page of three-digit counts, and nothing else on the window is cut.
TEST_F(ListThumbnails, ThePageCountShowsWholeOnALaptopDisplay)
{
    struct Case {
        const char* what;
        int photos;
        const char* button; // pressed before the check; none: the first page
    };
    // The photos add up from case to case: 1, then 45, then 108. 45 is more than a page holds, and
    // 108 can bring three digits into each number of the count.
    const Case cases[] = {
        {"one photo", 1, ""}, {"a full first page", 45, ""}, {"the last page", 108, "LASTpic"}};
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the photos not yet made are added; starting from 1 again would repeat their
        // numbers.
        photos(c.photos, 7, made + 1);
        made = c.photos;
        thumbnails([&](ListThumbnailsScreen& s) {
            // Lets the layout settle before texts and edges are measured.
            processEvents();
            ASSERT_EQ(s.screen()->availableGeometry(), kLaptop);
            const int cells = s.grid().perPage();
            ASSERT_LT(cells, 45);
            if (*c.button)
                click(&s, c.button);
            // With 10 cells, 107 / 10 = 10 gives 101, and the end is cut to the photo count: "101
            // to 108 (of 108)".
            const int from = *c.button ? ((c.photos - 1) / cells) * cells + 1 : 1;
            EXPECT_EQ(box(s, "PICID"), QString("%1 to %2 (of %3)")
                                           .arg(from)
                                           .arg(std::min(c.photos, from + cells - 1))
                                           .arg(c.photos));
            // The findings are joined into one text and compared with an empty one, so a failure
            // prints what was found.
            EXPECT_EQ(cutTexts(s, {"PICID"}).join('\n').toStdString(), "");
            EXPECT_EQ(windowFaults(s, kLaptop).join('\n').toStdString(), "");
            click(&s, "cmdClose");
        });
    }
}

TEST_F(ListThumbnails, AResizeKeepsTheCurrentPhotoOnItsPage)
{
    photos(40);
    thumbnails([&](ListThumbnailsScreen& s) {
        click(&s, "LASTpic");
        const QString current = box(s, "plantDets");
        // A larger window can hold more cells, which moves the page limits; the current photo must
        // then be on whichever page now contains it.
        s.resize(s.width() + 98, s.height() + 115);
        // The cells get what is left of the new size after the side panel and the bar.
        const photostore::Grid g = photostore::calcRowCol(s.width() - ListThumbnailsScreen::kSideWidth,
                                                          s.height() - ListThumbnailsScreen::kBarHeight);
        EXPECT_EQ(s.grid(), g);
        EXPECT_EQ(box(s, "plantDets"), current);
        // Takes the number out of the details: "Rosa", a blank line and "Photo 37" give 37.
        const int now = current.section("Photo ", 1).trimmed().toInt();
        // With 15 cells, photo 37 is on the page that starts at 31, and the end, 45, is cut to 40.
        const int start = photostore::blockStart(now, g.perPage());
        EXPECT_EQ(box(s, "PICID"),
                  QString("%1 to %2 (of 40)").arg(start).arg(std::min(40, start + g.perPage() - 1)));
        click(&s, "cmdClose");
    });
}

// The list read in parts on a clock the test steps: a caller of its own
// whose context carries that clock.
struct ListThumbnailsInParts : ListThumbnails {
    // Shares the fixture's session, prompter and opener, so expectations set there still hold. It
    // must be declared before clockedCaller, which is built from it.
    ScreenContext clocked{f.s, prompter, opener, clock};
    Screen clockedCaller{clocked, QStringLiteral("ZK604S01")};

    // `plants` plant lines of one photo each; the photo of plant `gone` has
    // no thumbnail and no file.
    ListThumbnailsContract::Args lines(int plants, int gone)
    {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ListThumbnailsContract::Args args;
        args.list = "P";
        for (int p = 1; p <= plants; ++p) {
            // Numbers from 1001 up keep these plants apart from the fixture's plant 7.
            const qint64 plantno = 1000 + p;
            // Only the file is left out. The record and the link are still added, so the photo is
            // in the list until its thumbnail is wanted. A `gone` of 0 matches no plant and leaves
            // none out.
            if (p != gone)
                image.save(mount + QStringLiteral("/Photos/p%1.jpg").arg(p), "JPG");
            f.add("picheads", {{"picno", p},
                               {"picpathcd", 1},
                               {"picfname", QStringLiteral("p%1").arg(p)},
                               {"picftype", "jpg"},
                               {"oleflag", "L"},
                               {"phototitle", QStringLiteral("Photo %1").arg(p)}});
            f.add("plantpic", {{"plantno", plantno}, {"picno", p}, {"seq", 1}});
            args.texts << QStringLiteral("Plant %1").arg(p);
            args.plantnos << plantno;
        }
        return args;
    }
    void inParts(const ListThumbnailsContract::Args& args,
                 const std::function<void(ListThumbnailsScreen&)>& act)
    {
        opener.onOpen([act](Screen& child) {
            // `act` normally closes the screen, which may destroy it; the guarded pointer turns
            // null then, so the check below does not touch a dead object.
            QPointer<Screen> screen(&child);
            // Puts `act` off until the event loop runs, after the opener's callback has returned.
            QTimer::singleShot(0, &child, [screen, act] {
                act(static_cast<ListThumbnailsScreen&>(*screen));
                // If `act` forgot to close the screen, this reports it and closes it, so that the
                // test can go on to its end.
                if (screen && screen->isVisible()) {
                    ADD_FAILURE() << "the screen stayed open";
                    screen->close();
                }
            });
        });
        clockedCaller.openChild<ListThumbnailsContract>(QStringLiteral("XXXX"), args);
        // Takes the callback off again, so that a later opening does not run this `act`.
        opener.onOpen({});
    }
};

TEST_F(ListThumbnailsInParts, TheFirstPageShowsBeforeTheRestIsReadInIdleMoments)
{
    // More than three times the first part, so much of the list is still unread when the screen
    // first shows.
    const int plants = 3 * plantphotos::ListThumbsBuilder::kFirstLines + 10;
    // The photo without a file is the last but one, far beyond the first part, so it is not met
    // until the rest is read.
    inParts(lines(plants, plants - 1), [&](ListThumbnailsScreen& s) {
        const int cells = s.grid().perPage();
        // The first part must hold a page and one entry more; otherwise further lines would be
        // read before the first page shows.
        ASSERT_LT(cells + 1, plantphotos::ListThumbsBuilder::kFirstLines);
        const int firstPart = plantphotos::ListThumbsBuilder::kFirstLines;
        // Until the rest is read, the total counts the first part only.
        EXPECT_EQ(box(s, "PICID"), QString("1 to %1 (of %2)").arg(cells).arg(firstPart));
        EXPECT_EQ(box(s, "plantDets"), "Plant 1\n\nPhoto 1\n");
        EXPECT_TRUE(find(s, "NEXTpic")->isEnabled());
        EXPECT_TRUE(find(s, "LASTpic")->isEnabled());
        EXPECT_TRUE(prompter.messageTexts().isEmpty()) << "the photo left out is told once all is read";

        prompter.expectMessage("Unable to make thumbnails and display 1 photos");
        // Runs the waiting idle steps until none is left. The missing photo is met on the way, so
        // its message is queued just above.
        EXPECT_TRUE(clock.runUntilIdle());
        EXPECT_EQ(box(s, "PICID"), QString("1 to %1 (of %2)").arg(cells).arg(plants - 1));
        click(&s, "LASTpic");
        // One photo is missing, so plants - 1 are shown and the start is counted from plants - 2.
        // With 310 plants and 12 cells, 308 / 12 = 25 gives 301, and the count reads "301 to 309
        // (of 309)".
        const int start = ((plants - 2) / cells) * cells + 1;
        EXPECT_EQ(box(s, "PICID"), QString("%1 to %2 (of %2)").arg(start).arg(plants - 1));
        // Nothing is left armed, so the reading has ended and does not go on polling.
        EXPECT_EQ(clock.armed(), 0);
        click(&s, "cmdClose");
    });
}

TEST_F(ListThumbnailsInParts, APageButtonReadsWhatItShowsAtOnce)
{
    const int plants = 3 * plantphotos::ListThumbsBuilder::kFirstLines + 10;
    // No photo is missing here, so no message is expected at the end.
    inParts(lines(plants, 0), [&](ListThumbnailsScreen& s) {
        const int cells = s.grid().perPage();
        click(&s, "NEXTpic"); // the second page and the entry after it, no more
        // One number fills both places, because plant n has the single photo n.
        EXPECT_EQ(box(s, "plantDets"), QString("Plant %1\n\nPhoto %1\n").arg(cells + 1));
        EXPECT_GT(clock.armed(), 0) << "the rest is still read in idle moments";
        click(&s, "LASTpic"); // the last page needs the whole list: read at once
        EXPECT_EQ(box(s, "plantDets"),
                  QString("Plant %1\n\nPhoto %1\n").arg(((plants - 1) / cells) * cells + 1));
        EXPECT_EQ(box(s, "PICID"),
                  QString("%1 to %2 (of %2)").arg(((plants - 1) / cells) * cells + 1).arg(plants));
        // The clock was never run in this test, so it was LASTpic itself that finished the reading
        // and dropped the pending idle step.
        EXPECT_EQ(clock.armed(), 0);
        // Steps within the last page, which must hold at least two photos: with 310 plants and 12
        // cells it goes from 301 to 302.
        click(&s, "cmdNext");
        EXPECT_EQ(box(s, "plantDets"),
                  QString("Plant %1\n\nPhoto %1\n").arg(((plants - 1) / cells) * cells + 2));
        click(&s, "cmdClose");
    });
}

TEST_F(ListThumbnails, APhotoNotAtItsOwnPlaceShowsOneNoticeForTheWholeSearch)
{
    // The folder names drive Q:, which has gone; the photo lies on P: (the
    // photo drive is G:, not connected).
    f.s.pths = PickList{PickRow{"Q:\\Photos\\", 1, {}}};
    // G: is not in the drive table, so the search has to go on from the photo drive to the drives
    // that are listed.
    f.s.photodrive = "G";
    // Done before the screen opens, so that the search has P: in its list to try.
    photostore::fillDRVS(f.s, *drives);
    // Two photos, both away from their recorded place: a notice for each would make two, and the
    // test wants one.
    photos(2);
    prompter.expectPassing("Searching for PHOTO on PHOTODRIVE drive= g:");
    thumbnails([&](ListThumbnailsScreen& s) {
        EXPECT_EQ(box(s, "picfdets"), "File name:- P1.jpg\nIn folder:- p:\\Photos")
            << "the drive list's letter";
        int passing = 0;
        // Each comparison adds 0 or 1, so this counts the passing notices among whatever else was
        // shown.
        for (const auto& shown : prompter.shown())
            passing += shown.kind == ScriptedPrompter::Kind::Passing;
        EXPECT_EQ(passing, 1);
        click(&s, "cmdClose");
    });
}

} // namespace

namespace {

// The thumbnail folder at start, as the photo manager finds it, but a
// lettered folder only on the first drive of its serial: when that drive
// lacks it no other drive is tried, the status message comes and the
// database folder's own is used.
TEST_F(ListThumbnails, TheThumbnailFolderIsLookedForOnTheDriveOfItsSerialOnly)
{
    // The fixture's folder stays P: and a second one becomes Q:. The constructor also fills the
    // session's drive list with both.
    ThumbFolderCases folders(*this, prompter, mount, disk.mkdir("q"));
    // Registers the screen again with the table of two drives, in place of the fixture's table
    // that knows P: alone.
    opener.runReal(ListThumbnailsScreen::kName, ListThumbnailsScreen::factory(folders.drives));
    photos(1);
    // The last number is how often the location screen is asked for: once when nothing is
    // recorded, but not when a recorded folder is missing, which gives the status message instead.
    folders.run({{"on the drive of its serial", true, true, true, {}, folders.onP, 0},
                 {"only on another drive", true, false, true, folders.notReady, folders.fallback, 0},
                 {"none recorded", false, false, false, {}, folders.fallback, 1}},
                [&](const ThumbFolderCases::Case& c) {
                    thumbnails([&](ListThumbnailsScreen& s) {
                        // The thumbnail may be written after the screen has opened, so the test
                        // waits for the file. The folders are emptied before each case, so a file
                        // from an earlier one cannot pass for it.
                        EXPECT_TRUE(spinUntil([&] { return ThumbFolderCases::made(c); }));
                        // Tells most in the second case, where Q: does have the folder and must
                        // still be left unused.
                        EXPECT_FALSE(QFileInfo::exists(folders.onQ + "/1-100.jpg"));
                        click(&s, "cmdClose");
                    });
                });
}

} // namespace
