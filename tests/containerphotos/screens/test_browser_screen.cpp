#include "containerphotos/screens/BrowserFixture.h"
#include "frame/screens/ScreenFit.h"
#include "photostore/screens/ThumbnailPage.h"
#include "plantphotos/screens/ViewerPicture.h"
#include "support/screen/CutTexts.h"
#include "support/screen/WindowFit.h"

#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTest>

using namespace mb;
using namespace mb::test;

namespace {

using Browser = BrowserTest;

// Opened on nothing: every container's photos with the first chosen, the
// item and fill lists at "ALL" and disabled, the contents hint, and the
// thumbnail location screen asked first as no folder is recorded.
TEST_F(Browser, OpenedOnNothingShowsEveryContainer)
{
    photo(1, 7, 2, 1);
    photo(2, 30, 1, 1);
    photo(3, 7, 2, 3);
    Screen* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), "Container Photos - ZK629S03");
    EXPECT_EQ(opener.openedNames(), QStringList({"ZK629S03", "ZK100S75"}));
    EXPECT_EQ(widget<QComboBox>(s, "pottypesx")->currentText(), "All");
    EXPECT_EQ(lines(s, "potcdsx"),
              QStringList({"All", "C#    7  Qty=  12 Blue glaze", "C#   30  Qty=   4 Seed tray"}));
    EXPECT_EQ(lines(s, "potitemsx"), QStringList{"ALL"});
    EXPECT_FALSE(list(s, "potitemsx")->isEnabled());
    EXPECT_FALSE(list(s, "potfillsx")->isEnabled());
    EXPECT_EQ(lines(s, "splistx")[1], "      To show container contents:");
    const QStringList pics = lines(s, "PICSindx");
    ASSERT_EQ(pics.size(), 3);
    EXPECT_TRUE(pics[0].startsWith("C#7 I#2 Fill#1 (DiskG ) "));
    EXPECT_TRUE(pics[1].startsWith("C#7 I#2 Fill#3 "));
    EXPECT_TRUE(pics[2].startsWith("C#30 I#1 Fill#1 "));
    EXPECT_EQ(chosenPicno(s), 1);
    EXPECT_EQ(box(s, "PICID"), "1 to 3 (of 3)");
    EXPECT_EQ(widget<photostore::ThumbTile>(s, "img1")->back(), photostore::kThumbChosenYellow);
    EXPECT_FALSE(widget(s, "lblSpaceMsg")->isVisible());
    EXPECT_TRUE(QFileInfo(f.s.fipath + "/VQ_thumbnails").isDir());
    s->close();
}

// What opening on a container, item and fill shows, and that a container no
// event names leaves the view of every container.
TEST_F(Browser, TheStartViewFollowsWhatItWasOpenedOn)
{
    photo(1, 7, 2, 1);
    photo(2, 7, 2, 3);
    photo(3, 30, 1, 1);
    struct Case {
        const char* name;
        qint64 potcd, potno, fillno;
        int potRow, itemRow, fillRow;
        qint64 firstPicno;
        int count;
        bool contents;
    };
    const Case cases[] = {
        {"nothing", 0, 0, 0, 0, 0, 0, 1, 3, false},
        {"a container no event names", 44, 1, 1, 0, 0, 0, 1, 3, false},
        {"a container", 7, 0, 0, 1, 0, 0, 1, 2, false},
        {"an item, fill 0", 7, 2, 0, 1, 1, 0, 1, 2, false},
        {"a fill", 7, 2, 3, 1, 1, 2, 2, 1, true},
        {"a fill not in the item", 7, 2, 9, 1, 1, 0, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen* s = open(c.potcd, c.potno, c.fillno);
        ASSERT_TRUE(s);
        EXPECT_EQ(row(s, "potcdsx"), c.potRow);
        EXPECT_EQ(row(s, "potitemsx"), c.itemRow);
        EXPECT_EQ(row(s, "potfillsx"), c.fillRow);
        EXPECT_EQ(lines(s, "PICSindx").size(), c.count);
        EXPECT_EQ(chosenPicno(s), c.firstPicno);
        EXPECT_EQ(lines(s, "splistx")[0].startsWith("Acer palmatum"), c.contents);
        if (c.potno != 0 && c.potcd == 7) {
            EXPECT_EQ(lines(s, "potfillsx")[0], "All Fills");
        }
        s->close();
        processEvents();
    }
}

// The cascade by clicks: a container, its item, one fill (its contents),
// and the stepping buttons with their end notices.
TEST_F(Browser, ThePickersCascadeAndStep)
{
    photo(1, 7, 2, 1);
    photo(2, 7, 2, 3);
    photo(3, 30, 1, 1);
    Screen* s = open();
    // Each pair is a minus and a plus picture, with no caption or tip.
    for (const char* list : {"Type", "Pot", "Item", "Fill"}) {
        QImage shown[2];
        for (int next = 0; next < 2; ++next) {
            const QString name = QLatin1String(next ? "Next" : "Prev") + QLatin1String(list);
            auto* b = widget<QPushButton>(s, name);
            EXPECT_TRUE(b->text().isEmpty()) << name.toStdString();
            EXPECT_TRUE(b->toolTip().isEmpty()) << name.toStdString();
            EXPECT_FALSE(b->icon().isNull()) << name.toStdString();
            shown[next] = b->icon().pixmap(16, 16).toImage();
        }
        EXPECT_NE(shown[0], shown[1]) << list;
    }
    prompter.expectNotice("Last Fill No. is displayed");
    click(s, "NextFill"); // disabled list, one row
    clickRow(list(s, "potcdsx"), 2);
    EXPECT_EQ(lines(s, "potitemsx"), QStringList({"ALL", "C#30  Item#1"}));
    EXPECT_EQ(lines(s, "PICSindx").size(), 1);
    prompter.expectNotice("Last Container is displayed");
    click(s, "NextPot");
    click(s, "PrevPot");
    EXPECT_EQ(row(s, "potcdsx"), 1);
    clickRow(list(s, "potitemsx"), 1);
    EXPECT_TRUE(list(s, "potfillsx")->isEnabled());
    EXPECT_EQ(lines(s, "potfillsx"), QStringList({"All Fills", "C#    7  Item#   2 Fill No:   1 ()",
                                                  "C#    7  Item#   2 Fill No:   3 ()"}));
    clickRow(list(s, "potfillsx"), 1);
    EXPECT_EQ(lines(s, "PICSindx").size(), 1);
    EXPECT_EQ(lines(s, "splistx")[0], "Acer palmatum ");
    click(s, "NextFill");
    EXPECT_EQ(chosenPicno(s), 2);
    prompter.expectNotice("Last Fill No. is displayed");
    click(s, "NextFill");
    clickRow(list(s, "potfillsx"), 0); // All Fills: the item again
    EXPECT_EQ(lines(s, "PICSindx").size(), 2);
    EXPECT_EQ(lines(s, "splistx")[1], "      To show container contents:");
    prompter.expectNotice("First Container type is displayed");
    click(s, "PrevType");
    click(s, "NextType"); // Bonsai pots
    EXPECT_EQ(lines(s, "potcdsx"), QStringList({"All", "C#    7  Qty=  12 Blue glaze"}));
    s->close();
}

// Pages of the fill of 45: the last page and the first, the step across a
// page while enlarged and back.
TEST_F(Browser, ThePagesOfAFillOf45)
{
    for (int i = 1; i <= 45; ++i)
        photo(i, 7, 2, 1);
    QPointer<Screen> s = open(7, 2, 1);
    const int per = tiles(s);
    ASSERT_GE(per, 4) << "a page of several tiles";
    ASSERT_LT(per, 45);
    const int lastFrom = ((45 - 1) / per) * per + 1;
    click(s, "LASTpic");
    EXPECT_EQ(box(s, "PICID"), QString("%1 to 45 (of 45)").arg(lastFrom));
    EXPECT_EQ(chosenPicno(s), lastFrom);
    click(s, "FIRSTpic");
    EXPECT_EQ(box(s, "PICID"), QString("1 to %1 (of 45)").arg(per));
    // At either end the page buttons stay on and say so for a second.
    const struct {
        const char* to;     // the page button pressed first
        const char* button; // then this one, at the end
        const char* notice;
    } ends[] = {{"FIRSTpic", "PREVpic", "Already at first images"},
                {"LASTpic", "NEXTpic", "Already at LAST images"}};
    for (const auto& e : ends) {
        SCOPED_TRACE(e.button);
        click(s, e.to);
        const QString page = box(s, "PICID");
        const qint64 chosen = chosenPicno(s);
        EXPECT_TRUE(widget(s, e.button)->isEnabled());
        prompter.expectNotice(e.notice);
        click(s, e.button);
        ASSERT_NE(prompter.last(), nullptr);
        EXPECT_EQ(prompter.last()->ms, 1000);
        EXPECT_EQ(prompter.last()->title, "Warning");
        EXPECT_EQ(box(s, "PICID"), page) << "nothing moves";
        EXPECT_EQ(chosenPicno(s), chosen);
    }
    click(s, "FIRSTpic");
    QTest::mouseClick(widget(s, QString("img%1").arg(per)), Qt::LeftButton);
    click(s, "cmdMaximise");
    EXPECT_FALSE(widget(s, "PICSindx")->isVisible());
    click(s, "cmdNext");
    EXPECT_EQ(chosenPicno(s), per + 1);
    EXPECT_EQ(box(s, "PICID").left(QString::number(per + 1).size() + 4), QString("%1 to ").arg(per + 1));
    EXPECT_FALSE(widget(s, "PICSindx")->isVisible()) << "still enlarged";
    EXPECT_TRUE(widget(s, "cmdMinimise")->isEnabled());
    click(s, "cmdPrev");
    EXPECT_EQ(chosenPicno(s), per);
    EXPECT_EQ(box(s, "PICID"), QString("1 to %1 (of 45)").arg(per));
    // Close while enlarged only brings the thumbnails back.
    click(s, "cmdClose");
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(widget(s, "PICSindx")->isVisible());
    click(s, "cmdClose");
    processEvents();
    EXPECT_TRUE(s.isNull() || !s->isVisible()) << "a modeless screen goes once closed";
}

// On a laptop's display, the window fitted to it, the page count shows whole,
// from a fill of one photo to the last page of a fill of three-digit counts,
// and nothing else on the window is cut.
TEST_F(Browser, ThePageCountShowsWholeOnALaptopDisplay)
{
    struct Case {
        const char* what;
        int photos;
        const char* button; // pressed before the check; none: the first page
    };
    const Case cases[] = {
        {"one photo", 1, ""}, {"a full first page", 45, ""}, {"the last page", 108, "LASTpic"}};
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = made + 1; i <= c.photos; ++i)
            photo(i, 7, 2, 1);
        made = c.photos;
        QPointer<Screen> s = open(7, 2, 1);
        ASSERT_TRUE(s);
        ASSERT_EQ(s->screen()->availableGeometry(), kLaptop);
        fitOnScreen(*s, kLaptop);
        processEvents();
        const int per = tiles(s);
        ASSERT_LT(per, 45);
        if (*c.button)
            click(s, c.button);
        const int from = *c.button ? ((c.photos - 1) / per) * per + 1 : 1;
        EXPECT_EQ(
            box(s, "PICID"),
            QString("%1 to %2 (of %3)").arg(from).arg(std::min(c.photos, from + per - 1)).arg(c.photos));
        EXPECT_EQ(cutTexts(*s, {"PICID"}).join('\n').toStdString(), "");
        EXPECT_EQ(windowFaults(*s, kLaptop).join('\n').toStdString(), "");
        s->close();
        processEvents();
    }
}

// A turn is for viewing only and goes with the next tile.
TEST_F(Browser, ATurnGoesWithTheNextTile)
{
    photo(1, 7, 2, 1, "L", true);
    photo(2, 7, 2, 1, "L", true);
    Screen* s = open(7, 2, 1);
    auto* image = widget<ViewerPicture>(s, "Image1");
    click(s, "cmdRotateR");
    EXPECT_EQ(image->quarterTurns(), 1);
    click(s, "cmdRotateL");
    EXPECT_EQ(image->quarterTurns(), 3);
    QTest::mouseClick(widget(s, "img2"), Qt::LeftButton);
    EXPECT_EQ(image->quarterTurns(), 0);
    EXPECT_EQ(chosenPicno(s), 2);
    EXPECT_EQ(widget<photostore::ThumbTile>(s, "img1")->back(), photostore::kThumbPlain);
    EXPECT_FALSE(image->shownImage().isNull()) << "the file was found on P:";
    pressKey(s, "PICSindx", Qt::Key_Up);
    EXPECT_EQ(chosenPicno(s), 1);
    EXPECT_EQ(widget<photostore::ThumbTile>(s, "img1")->back(), photostore::kThumbChosenYellow)
        << "a line chosen by the keys is shown too";
    s->close();
}

// A photo listed through two fills of the container comes twice; the
// missing photo row is left out and told.
TEST_F(Browser, TwoLinksOfAPhotoAndAMissingRow)
{
    photo(1, 7, 2, 1);
    photo(1, 7, 2, 3);
    f.add("potpics", {{"potcd", 7}, {"potno", 2}, {"fillno", 3}, {"picno", 77}, {"seq", 5}});
    prompter.expectMessage("Errors found\n\n         1 Records not found in PICHEADS");
    Screen* s = open(7, 0, 0);
    ASSERT_EQ(lines(s, "PICSindx").size(), 2);
    clickRow(list(s, "PICSindx"), 1);
    EXPECT_EQ(widget<photostore::ThumbTile>(s, "img1")->back(), photostore::kThumbChosenYellow)
        << "the first line's tile stands for both";
    s->close();
}

// A single photo leaves Previous on; its click changes nothing.
TEST_F(Browser, ASinglePhotoLeavesPreviousOnToNoEffect)
{
    photo(1, 7, 2, 1);
    Screen* s = open(7, 2, 1);
    ASSERT_EQ(lines(s, "PICSindx").size(), 1);
    EXPECT_TRUE(widget(s, "cmdPrev")->isEnabled());
    EXPECT_FALSE(widget(s, "cmdNext")->isEnabled());
    click(s, "cmdPrev");
    EXPECT_EQ(chosenPicno(s), 1);
    EXPECT_EQ(row(s, "PICSindx"), 0);
    s->close();
}

// No link at all: "None", the space notice and nothing to step.
TEST_F(Browser, NothingLinked)
{
    Screen* s = open();
    EXPECT_EQ(lines(s, "PICSindx"), QStringList{"None"});
    EXPECT_TRUE(widget(s, "lblSpaceMsg")->isVisible());
    EXPECT_FALSE(widget(s, "FIRSTpic")->isVisible());
    clickRow(list(s, "PICSindx"), 0);
    for (const char* b : {"cmdEdit", "cmdView", "cmdShowDets"})
        click(s, b);
    prompter.expectMessage("Select an Image");
    click(s, "cmdWeb");
    EXPECT_EQ(opener.openedNames(), QStringList({"ZK629S03", "ZK100S75"}));
    s->close();
}

// The opener's next focus releases the browser.
TEST_F(Browser, TheOpenersFocusReleasesIt)
{
    photo(1, 7, 2, 1);
    QPointer<Screen> s = open();
    ASSERT_TRUE(s);
    caller.gotFocus();
    processEvents();
    EXPECT_TRUE(!s || !s->isVisible());
}

} // namespace

namespace {

// Back from a screen opened here, and at every activation, the pickers
// return to the view the browser was opened on, rebuilt from the tables.
TEST_F(Browser, EveryActivationReturnsToTheStartView)
{
    photo(1, 7, 2, 1);
    photo(2, 30, 1, 1);
    opener.standIn("ZK629S05", [this](const QVariantMap&, Screen&) {
        photo(3, 7, 2, 1);
        return ChildResult{};
    });
    Screen* s = open(7, 2, 1);
    clickRow(list(s, "potcdsx"), 2);
    EXPECT_EQ(chosenPicno(s), 2);
    click(s, "cmdEdit");
    processEvents();
    EXPECT_EQ(row(s, "potfillsx"), 1);
    EXPECT_EQ(lines(s, "PICSindx").size(), 2) << "the editor's new link is read";
    clickRow(list(s, "potcdsx"), 0);
    EXPECT_EQ(lines(s, "PICSindx").size(), 3);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(s, &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(s, &activate);
    EXPECT_EQ(row(s, "potcdsx"), 1);
    EXPECT_EQ(row(s, "potfillsx"), 1);
    EXPECT_EQ(lines(s, "PICSindx").size(), 2);
    s->close();
}

} // namespace

namespace {

// The grid follows the window: a larger window holds more tiles a page, and
// the page shown still holds the photo chosen.
TEST_F(Browser, TheGridFollowsTheWindowsSize)
{
    for (int i = 1; i <= 45; ++i)
        photo(i, 7, 2, 1);
    Screen* s = open(7, 2, 1);
    s->resize(900, 700);
    processEvents();
    const int small = tiles(s);
    clickRow(list(s, "PICSindx"), 2);
    s->resize(1500, 1100);
    processEvents();
    const int large = tiles(s);
    EXPECT_GT(large, small);
    EXPECT_EQ(box(s, "PICID"), QString("1 to %1 (of 45)").arg(large));
    EXPECT_EQ(chosenPicno(s), 3);
    EXPECT_EQ(widget<photostore::ThumbTile>(s, "img3")->back(), photostore::kThumbChosenYellow);
    s->close();
}

// A click on a video hands it to the player, and when the player does not
// start says so (a local file never goes to a web view); a click on a photo
// enlarges it and a second click shrinks it.
TEST_F(Browser, AClickOnTheLargePhotoPlaysOrEnlarges)
{
    photo(1, 7, 2, 1, "M");
    photo(2, 7, 2, 1, "L", true);
    QFile video(mount + "/Photos/p1.mov");
    ASSERT_TRUE(video.open(QIODevice::WriteOnly));
    video.write("moov");
    video.close();
    QFile player(disk.path() + "/player");
    ASSERT_TRUE(player.open(QIODevice::WriteOnly));
    player.close();
    f.s.system().exec("DELETE FROM players");
    f.s.system().insert("players", {{"preferred", true}, {"playerfile", player.fileName()}});
    Screen* s = open(7, 2, 1);
    auto* image = widget<ViewerPicture>(s, "Image1");
    QTest::mouseClick(image, Qt::LeftButton);
    ASSERT_EQ(launcher.calls.size(), 1);
    EXPECT_TRUE(launcher.calls[0].arguments.value(0).endsWith("/Photos/p1.mov"));
    launcher.result = false;
    prompter.expectMessage("The video could not be played");
    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_TRUE(widget(s, "PICSindx")->isVisible()) << "a video never changes the image's size";
    QTest::mouseClick(widget(s, "img2"), Qt::LeftButton);
    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_FALSE(widget(s, "PICSindx")->isVisible());
    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_TRUE(widget(s, "PICSindx")->isVisible());
    s->close();
}

} // namespace
