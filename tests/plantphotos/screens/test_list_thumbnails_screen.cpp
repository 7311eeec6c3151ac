#include "photostore/screens/PhotoScreenFixture.h"
#include "plantphotos/screens/ListThumbnailsScreen.h"
#include "plantphotos/screens/ViewerPicture.h"

#include <QImage>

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
    }
    void photos(int count, qint64 plantno = 7)
    {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        for (int picno = 1; picno <= count; ++picno) {
            image.save(mount + QStringLiteral("/Photos/p%1.jpg").arg(picno), "JPG");
            f.add("picheads", {{"picno", picno},
                               {"picpathcd", 1},
                               {"picfname", QStringLiteral("p%1").arg(picno)},
                               {"picftype", "jpg"},
                               {"oleflag", "L"},
                               {"phototitle", QStringLiteral("Photo %1").arg(picno)}});
            f.add("plantpic", {{"plantno", plantno}, {"picno", picno}, {"seq", picno}});
        }
    }
    void thumbnails(const std::function<void(ListThumbnailsScreen&)>& act)
    {
        ListThumbnailsContract::Args args;
        args.list = "P";
        args.texts = {"Plants of R", "Rosa"};
        args.plantnos = {f.s.initno, 7};
        run<ListThumbnailsContract>(args, [&](Screen& s) { act(static_cast<ListThumbnailsScreen&>(s)); });
    }
    static QString box(Screen& s, const QString& name)
    {
        if (auto* plain = s.findChild<QPlainTextEdit*>(name))
            return plain->toPlainText();
        return find<QLineEdit>(s, name)->text();
    }
};

TEST_F(ListThumbnails, WithoutPhotosOnlyCloseIsLeft)
{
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
    thumbnails([&](ListThumbnailsScreen& s) {
        const int cells = s.grid().cells();
        ASSERT_LT(2 * cells, 100);
        EXPECT_EQ(box(s, "PICID"), QString("1 to %1 (of 100)").arg(cells));
        EXPECT_EQ(box(s, "plantDets"), "Rosa\n\nPhoto 1\n");
        EXPECT_EQ(box(s, "picfdets"), "File name:- P1.jpg\nIn folder:- P:\\Photos");
        EXPECT_FALSE(find(s, "cmdPrev")->isEnabled());
        EXPECT_FALSE(find(s, "PREVpic")->isEnabled());

        prompter.expectNotice("Already at first images");
        click(&s, "PREVpic");
        find(s, "PREVpic")->setEnabled(true);
        click(&s, "PREVpic");

        const int lastStart = (99 / cells) * cells + 1;
        click(&s, "LASTpic");
        EXPECT_EQ(box(s, "PICID"), QString("%1 to 100 (of 100)").arg(lastStart));
        EXPECT_EQ(box(s, "plantDets"), QString("Rosa\n\nPhoto %1\n").arg(lastStart));
        click(&s, "PREVpic");
        EXPECT_EQ(box(s, "plantDets"), QString("Rosa\n\nPhoto %1\n").arg(lastStart - 1)); // the page's last
        click(&s, "cmdNext"); // from a page's last cell onto the next page
        EXPECT_EQ(box(s, "PICID"), QString("%1 to 100 (of 100)").arg(lastStart));
        EXPECT_EQ(box(s, "plantDets"), QString("Rosa\n\nPhoto %1\n").arg(lastStart));

        auto* picture = find<ViewerPicture>(s, "Image1");
        click(&s, "cmdRotateR");
        click(&s, "cmdRotateR"); // a turn is set, not added
        EXPECT_EQ(picture->quarterTurns(), 1);
        click(&s, "Image1");
        EXPECT_TRUE(s.maximised());
        EXPECT_TRUE(find(s, "thumbnails")->isHidden());
        EXPECT_TRUE(find(s, "plantDets")->isHidden());
        EXPECT_FALSE(find(s, "cmdMaximise")->isEnabled());
        click(&s, "cmdPrev"); // across a page in the full view: the cells stay hidden
        EXPECT_TRUE(find(s, "thumbnails")->isHidden());
        EXPECT_EQ(picture->quarterTurns(), 0); // the next photo comes unturned
        click(&s, "cmdMinimise");
        EXPECT_FALSE(s.maximised());
        EXPECT_FALSE(find(s, "thumbnails")->isHidden());

        click(&s, "img" + QString::number(lastStart - 2));
        EXPECT_EQ(box(s, "plantDets"), QString("Rosa\n\nPhoto %1\n").arg(lastStart - 2));
        click(&s, "cmdClose");
    });
}

TEST_F(ListThumbnails, AResizeKeepsTheCurrentPhotoOnItsPage)
{
    photos(40);
    thumbnails([&](ListThumbnailsScreen& s) {
        click(&s, "LASTpic");
        const QString current = box(s, "plantDets");
        s.resize(s.width() + 98, s.height() + 115);
        const plantphotos::ThumbGrid g = plantphotos::thumbGrid(
            s.width() - ListThumbnailsScreen::kSideWidth, s.height() - ListThumbnailsScreen::kBarHeight);
        EXPECT_EQ(s.grid(), g);
        EXPECT_EQ(box(s, "plantDets"), current);
        const int now = current.section("Photo ", 1).trimmed().toInt();
        const int start = plantphotos::pageStartOf(now, g.cells());
        EXPECT_EQ(box(s, "PICID"),
                  QString("%1 to %2 (of 40)").arg(start).arg(std::min(40, start + g.cells() - 1)));
        click(&s, "cmdClose");
    });
}

} // namespace
