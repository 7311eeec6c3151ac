/*
 * Drives the photo choosing screen over a temporary folder that plays drive P:, with photo records
 * that may or may not have a file behind them. A test adds photos and plant links, opens the
 * screen, works its buttons inside the lambda and then checks the returned photo number and the
 * records. Messages are queued on the prompter before the step that raises them. A rename touches
 * both the disk and the record, so both are checked.
 */
#include "photostore/screens/PhotoScreenFixture.h"
#include "plantphotos/screens/ChoosePhotoScreen.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>

using namespace mb;
using namespace mb::test;

namespace {

struct ChoosePhoto : PhotoScreenTest {
    TempFolder disk;
    QString mount = disk.mkdir("disk");
    // Must stay below disk and mount: members are initialised in the order declared, and the table
    // needs the folder's path.
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume("/", "11112222")}, {{'P', "0000BEEF", mount}});

    ChoosePhoto()
    {
        QDir().mkpath(mount + "/Photos");
        f.add("paths", {{"pathcd", 1}, {"picpath", "P:\\Photos\\"}, {"pathp", true}});
        // Comes after the paths row is added, so that folder code 1, which photo() uses, is there
        // to be read.
        plantdata::Q6FillPTHS(f.s);
        opener.runReal(ChoosePhotoScreen::kName, ChoosePhotoScreen::factory(drives));
    }
    // With onDisk false there is a record but no file, which lets a name be taken in the database
    // alone.
    void photo(qint64 picno, const QString& name, const QString& kind = "L", bool onDisk = true)
    {
        f.add("picheads", {{"picno", picno},
                           {"picpathcd", 1},
                           {"picfname", name},
                           {"picftype", "jpg"},
                           {"oleflag", kind},
                           {"phototitle", "Title " + name},
                           {"photodesc", "Notes"}});
        if (onDisk) {
            QImage image(60, 40, QImage::Format_RGB32);
            image.fill(Qt::blue);
            image.save(mount + "/Photos/" + name + ".jpg", "JPG");
        }
    }
    void link(qint64 picno, bool main = false)
    {
        f.add("plantpic", {{"plantno", 7}, {"picno", picno}, {"mainpic", main}});
    }
    static QStringList lines(Screen& s) { return texts(find<QListWidget>(s, "Picsindx")); }
};

TEST_F(ChoosePhoto, SuggestRenameAndChooseAPhoto)
{
    photo(1, "Rose");
    // These two are not linked to plant 7 and differ in case, yet they use up Rose-1 and Rose-2,
    // so the suggestion has to be Rose-3.
    photo(2, "ROSE-1", "L", false);
    photo(3, "rose-2", "L", false);
    photo(4, "Aster");
    photo(5, "http://example.org/a", "W", false);
    link(1, true);
    link(4);
    link(5);
    const auto r = run<ChoosePhotoContract>({"Rosa canina", 7}, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "ZK100S49 - Select a Plant Photograph");
        // Three photos are linked but the web one is left out. Names are in order, Aster first
        // although linked later, and the stars mark the main photo.
        EXPECT_EQ(lines(s), QStringList({"     Aster Title Aster", " **  Rose Title Rose"}));
        EXPECT_EQ(find<QLineEdit>(s, "picname")->text(), "ASTER.jpg Title Aster");
        clickRow(find<QListWidget>(s, "Picsindx"), 1);
        click(&s, "cmdSuggest2");
        EXPECT_EQ(find<QLineEdit>(s, "newPicfname")->text(), "Rose-3");

        find<QCheckBox>(s, "chkLogChange")->setChecked(true);
        prompter.answer(Answer::Yes, "Rename file:");
        click(&s, "RenameFil");
        EXPECT_TRUE(QFileInfo::exists(mount + "/Photos/Rose-3.jpg"));
        EXPECT_FALSE(QFileInfo::exists(mount + "/Photos/Rose.jpg"));
        EXPECT_EQ(find<QListWidget>(s, "Picsindx")->currentRow(), 1);
        EXPECT_EQ(lines(s)[1], " **  Rose-3 Title Rose");
        // The photo's own record bears the name now.
        prompter.expectMessage("A File with this name already exists in your database");
        click(&s, "RenameFil");
        find<QLineEdit>(s, "newPicfname")->setText("../Elsewhere");
        prompter.expectMessage("plain file name");
        click(&s, "RenameFil");
        click(&s, "selPhoto");
    });
    EXPECT_EQ(r.newpicno, 1);
    EXPECT_EQ(get("SELECT picfname FROM picheads WHERE picno = 1").toString(), "Rose-3");
    // The logged line goes in front of the old notes, parted from them by a carriage return alone.
    EXPECT_EQ(get("SELECT photodesc FROM picheads WHERE picno = 1").toString(),
              "Disc File renamed. Was= Rose\rNotes");
}

TEST_F(ChoosePhoto, AFileFoundNowhereCannotBeUsedOrRenamed)
{
    photo(1, "Gone", "L", false);
    photo(2, "http://example.org/a", "W", false);
    link(1);
    f.add("plantpic", {{"plantno", 8}, {"picno", 2}});
    // Queued before the screen opens, because the message comes while the first photo is being
    // shown, not from a click.
    prompter.expectMessage("Photo not found on any drive");
    const auto r = run<ChoosePhotoContract>({"Rosa", 7}, [&](Screen& s) {
        prompter.expectMessage("This photo cannot be used");
        click(&s, "selPhoto");
        find<QLineEdit>(s, "newPicfname")->setText("New");
        prompter.expectMessage("Photo has not been displayed");
        click(&s, "RenameFil");
        click(&s, "Done");
    });
    // Leaving by Done hands back 0, which stands for no photo chosen.
    EXPECT_EQ(r.newpicno, 0);

    run<ChoosePhotoContract>({"Web only", 8}, [&](Screen& s) {
        // The placeholder line is no photo, so choosing and suggesting are both refused, in the
        // order the two messages are queued.
        EXPECT_EQ(lines(s), QStringList({"None defined"}));
        prompter.expectMessage("This photo cannot be used").expectMessage("Select a photo for renaming");
        click(&s, "selPhoto");
        click(&s, "cmdSuggest2");
        click(&s, "Done");
    });
}

} // namespace
