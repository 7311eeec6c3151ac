/*
 * Pages through 57 image files, twenty to a page, and checks which row the screen hands back. The
 * caller passes a folder and its file names and gets a row counted from 1, or 0 when the user
 * leaves without a choice. A clicked cell stays chosen while other pages are shown, but Command1
 * accepts it only when its own page is in view. The first test walks one long session; the second
 * opens the screen anew for each sequence of clicks.
 */
#include "photostore/screens/PhotoScreenFixture.h"
#include "plantphotos/screens/FolderGridScreen.h"

#include <QDir>
#include <QImage>

using namespace mb;
using namespace mb::test;

namespace {

struct FolderGrid : PhotoScreenTest {
    TempFolder disk;
    // The slash is needed because file names are appended directly, here and in the expected
    // thumbname texts.
    QString folder = disk.mkdir("photos") + '/';
    QStringList files;

    FolderGrid()
    {
        QImage image(12, 8, QImage::Format_RGB32);
        image.fill(Qt::green);
        for (int i = 1; i <= 57; ++i) {
            // Rows 21 and 22 are placed so that the longer name comes first: a search by beginning
            // would answer 21 for rose.jpg.
            const QString name = i == 21   ? QStringLiteral("rose.jpg.old")
                                 : i == 22 ? QStringLiteral("rose.jpg")
                                           : QStringLiteral("f%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
            // The format is given outright, since the suffix .old would not tell the writer which
            // one to use.
            image.save(folder + name, "JPG");
            files << name;
        }
        opener.runReal(FolderGridScreen::kName, FolderGridScreen::factory());
    }
    static QString box(Screen& s, const QString& name) { return find<QLineEdit>(s, name)->text(); }
};

TEST_F(FolderGrid, PagesOfTwentyAndTheClickedCellIsHandedBack)
{
    opener.standIn("ZK100S27", ChildResult{});
    const auto r = run<FolderGridContract>({folder, files}, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "Thumbnails - ZK100S56");
        EXPECT_EQ(box(s, "PICID"), "1 to 20 (of 57)");
        EXPECT_NE(s.findChild<QWidget*>("img20"), nullptr);
        // Nothing is chosen yet. This text differs from the later one, which is for a choice that
        // lies on another page.
        prompter.expectMessage("Click on a thumbnail to select a photo");
        click(&s, "Command1");
        click(&s, "LASTpic");
        EXPECT_EQ(box(s, "PICID"), "41 to 57 (of 57)");
        prompter.expectNotice("Already at LAST images");
        click(&s, "NEXTpic");
        click(&s, "PREVpic");
        EXPECT_EQ(box(s, "PICID"), "21 to 40 (of 57)");
        QTest::mouseClick(find<photostore::ThumbTile>(s, "img22"), Qt::LeftButton);
        EXPECT_EQ(box(s, "thumbname"), folder + "rose.jpg");
        EXPECT_FALSE(find<QLabel>(s, "Image1")->pixmap().isNull());
        click(&s, "FIRSTpic"); // the choice stays
        EXPECT_EQ(box(s, "thumbname"), folder + "rose.jpg");
        click(&s, "Image1");
        EXPECT_EQ(opener.calls().last().args.value("pathxname").toString(), folder + "rose.jpg");
        prompter.expectMessage("Click on a thumbnail to select a single image");
        click(&s, "Command1"); // its page is not the one shown
        // A refusal keeps the screen open, so NEXTpic can bring row 22 back into view and the same
        // choice is then accepted.
        EXPECT_TRUE(s.isVisible());
        click(&s, "NEXTpic");
        click(&s, "Command1");
    });
    EXPECT_EQ(r.row, 22); // not the row of rose.jpg.old, whose name begins alike
    EXPECT_EQ(opener.openedNames().count("ZK100S27"), 1);

    prompter.expectNotice("Already at first images");
    const auto none = run<FolderGridContract>({folder, files}, [&](Screen& s) {
        click(&s, "PREVpic");
        click(&s, "QUIT");
    });
    EXPECT_EQ(none.row, 0);
}

// "Use this" hands back the clicked cell only while its page is shown.
TEST_F(FolderGrid, UseThisTakesTheClickedCellOfThePageShown)
{
    const struct {
        const char* what;
        QStringList steps; // cells clicked and page buttons, in order
        int row;           // handed back; 0 the Tip and then Back
    } cases[] = {
        {"a cell of the first page", {"img3"}, 3},
        {"the name another begins with", {"NEXTpic", "img22"}, 22},
        {"the name that begins with another", {"NEXTpic", "img21"}, 21},
        {"the last cell of the last page", {"LASTpic", "img57"}, 57},
        {"away and back to its page", {"LASTpic", "img45", "PREVpic", "NEXTpic"}, 45},
        {"a later click on another page", {"img3", "LASTpic", "img41"}, 41},
        {"its page left", {"img3", "LASTpic"}, 0},
        {"its page left for the one before", {"NEXTpic", "img40", "PREVpic"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = run<FolderGridContract>({folder, files}, [&](Screen& s) {
            for (const QString& step : c.steps) {
                // Cells are named by their row in the whole list, not by their place on the page,
                // so img57 is on the last page.
                if (step.startsWith("img"))
                    QTest::mouseClick(find<photostore::ThumbTile>(s, step), Qt::LeftButton);
                else
                    click(&s, step);
            }
            if (c.row == 0)
                prompter.expectMessage("Click on a thumbnail to select a single image");
            click(&s, "Command1");
            if (c.row == 0) {
                EXPECT_TRUE(s.isVisible());
                // After a refusal the screen is still open and has to be left by hand; this also
                // gives the expected row 0.
                click(&s, "QUIT");
            }
        });
        EXPECT_EQ(r.row, c.row);
    }
}

} // namespace
