#include "photostore/screens/PhotoScreenFixture.h"
#include "plantphotos/screens/FolderGridScreen.h"

#include <QDir>
#include <QImage>

using namespace mb;
using namespace mb::test;

namespace {

struct FolderGrid : PhotoScreenTest {
    TempFolder disk;
    QString folder = disk.mkdir("photos") + '/';
    QStringList files;

    FolderGrid()
    {
        QImage image(12, 8, QImage::Format_RGB32);
        image.fill(Qt::green);
        for (int i = 1; i <= 57; ++i) {
            const QString name = i == 21   ? QStringLiteral("rose.jpg.old")
                                 : i == 22 ? QStringLiteral("rose.jpg")
                                           : QStringLiteral("f%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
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

} // namespace
