/*
 * Runs the small photo screens (rename, thumbnail folder, photo folder, photographer, location)
 * through their real factories and checks both the returned result and what is left in the
 * database or on disk. A temporary folder plays drive P, so paths such as P:\Photos lead to real
 * files. A test passes the contract's arguments to run() with a lambda that works the open screen.
 * Messages and answers have to be scripted before the screen that asks for them is run.
 */
#include "PhotoScreenFixture.h"

#include "frame/screens/ShortcutMenu.h"
#include "photostore/DriveList.h"
#include "photostore/ThumbFolder.h"
#include "photostore/screens/PeopleScreen.h"
#include "photostore/screens/PhotoFolderScreen.h"
#include "photostore/screens/PhotoRenameScreen.h"
#include "photostore/screens/ThumbFolderScreen.h"
#include "platform/links/Links.h"

#include <QContextMenuEvent>
#include <QLayout>

#include <QTableWidget>

using namespace mb;
using namespace mb::test;

namespace {

struct SmallScreens : PhotoScreenTest {
    // The order of these three members matters: mount is a folder made inside disk, and the drive
    // table holds the mount path.
    TempFolder disk;
    QString mount = disk.mkdir("disk");
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume("/", "11112222")}, {{'P', "0000BEEF", mount}});

    SmallScreens()
    {
        // The session's drive rows come from the same table the factories receive, so both agree
        // on where P: is.
        photostore::fillDRVS(f.s, *drives);
        opener.runReal(PhotoRenameScreen::kName, PhotoRenameScreen::factory(drives));
        opener.runReal(ThumbFolderScreen::kName, ThumbFolderScreen::factory(drives));
        opener.runReal(PhotoFolderScreen::kName, PhotoFolderScreen::factory());
        opener.runReal("ZK100S82", PeopleScreen::factory(photostore::PeopleKind::Photographer));
        opener.runReal("ZK100S84", PeopleScreen::factory(photostore::PeopleKind::Location));
    }
};

} // namespace

TEST_F(SmallScreens, RenameAPhotoFileWithItsTools)
{
    disk.write("disk/Photos/IMG_0001.JPG", "x");
    // Photo 5 is linked to plant 20, and that link is where the screen gets "Rosa canina" for
    // plname.
    f.add("plants", {{"plantno", 20}, {"genuscd", 1}, {"genus", "Rosa"}, {"species", "canina"}});
    f.add("plantpic", {{"plantno", 20}, {"picno", 5}});
    // The folder comes without a trailing backslash here and with one in the second run; both
    // forms must be accepted.
    const auto r = run<PhotoRenameContract>({"P:\\Photos", "IMG_0001.JPG", 5}, [](Screen& s) {
        EXPECT_EQ(find<QLineEdit>(s, "oFilename")->text(), "IMG_0001");
        EXPECT_EQ(find<QLineEdit>(s, "plname")->text(), "Rosa canina");
        click(&s, "cmdCopyPlNa");
        EXPECT_EQ(find<QLineEdit>(s, "nuFileName")->text(), "Rosa canina");
        // Turns the blank between the words into a hyphen. The length stays the same: 4 + 1 + 6
        // gives the 11 characters shown below.
        click(&s, "cmdReplace1");
        EXPECT_EQ(find<QLineEdit>(s, "nuFileName")->text(), "Rosa-canina");
        EXPECT_EQ(find<QLineEdit>(s, "charcount")->text(), "     11 characters");
        click(&s, "cmdRename");
    });
    EXPECT_TRUE(r.wasChanged);
    EXPECT_EQ(r.newStem, "Rosa-canina");
    // The new stem has no extension; the file keeps its old one, capitals included.
    EXPECT_TRUE(QFileInfo::exists(mount + "/Photos/Rosa-canina.JPG"));

    // Without a linked plant the plant tools are not offered; Close changes nothing.
    disk.write("disk/Photos/b.jpg", "x");
    prompter.expectMessage("A file name cannot contain");
    const auto closed = run<PhotoRenameContract>({"P:\\Photos\\", "b.jpg", 0}, [](Screen& s) {
        EXPECT_FALSE(find(s, "cmdCopyPlNa")->isVisible());
        EXPECT_FALSE(find(s, "plname")->isVisible());
        // The slash makes this name unacceptable, and it would otherwise lead out of the folder.
        // The screen stays open after the message, so Close is still needed to end it.
        find<QLineEdit>(s, "nuFileName")->setText("../b");
        click(&s, "cmdRename");
        click(&s, "cmdClose");
    });
    EXPECT_FALSE(closed.wasChanged);
    EXPECT_TRUE(QFileInfo::exists(mount + "/Photos/b.jpg"));
}

TEST_F(SmallScreens, TheRenameScreensGuideLinkAndItsShortcutMenu)
{
    RecordingLinkOpener links;
    ScriptedShortcutMenu menu;
    menu.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    // Registers the rename screen again in place of the fixture's plain one, this time with a
    // recorder for links and a scripted menu.
    opener.runReal(PhotoRenameScreen::kName, PhotoRenameScreen::factory(drives, &links, &menu));
    opener.standIn("ZK100S68", ChildResult{});
    const QString guide = disk.mkdir("guide");
    f.s.ugrempath = "https://guide.example.org/v6/";
    f.s.uglocpath = guide + "/";
    f.s.system().insert(
        "uglinks", {{"callcode", "UG100S8701"}, {"ugremurl", "rename.html"}, {"uglocurl", "rename.htm"}});
    // With "L" a left click on the link opens the local copy, uglocpath joined with uglocurl,
    // rather than the online page.
    f.s.puUserGuid = "L";
    disk.write("disk/Photos/b.jpg", "x");
    // One entry for each of the three right clicks below: the first opens the online page, the
    // second the options screen ZK100S68, and the third chooses nothing.
    menu.choose("User Guide-Online").choose("User Guide Options").cancel();
    run<PhotoRenameContract>({"P:\\Photos\\", "b.jpg", 0}, [](Screen& s) {
        auto* link = find<QLabel>(s, "UGlink");
        ASSERT_TRUE(link->isVisible());
        EXPECT_EQ(link->text(), "User Guide (for this screen)");
        QTest::mouseClick(link, Qt::LeftButton);
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(link, Qt::RightButton);
            // The simulated right click delivers mouse events to the label but no context menu
            // event, so that one is sent separately.
            QContextMenuEvent e(QContextMenuEvent::Mouse, link->rect().center(),
                                link->mapToGlobal(link->rect().center()));
            QApplication::sendEvent(link, &e);
        }
        click(&s, "cmdClose");
    });
    // One link from the left click and one from the menu. A higher count would mean that a right
    // click also opened the guide directly.
    ASSERT_EQ(links.opened.size(), 2);
    EXPECT_EQ(links.opened[0].toLocalFile(), QDir(guide).filePath("rename.htm")) << "where the user keeps it";
    EXPECT_EQ(links.opened[1].toString(), "https://guide.example.org/v6/rename.html");
    ASSERT_EQ(menu.shown().size(), 3);
    EXPECT_EQ(menu.shown()[0], (QStringList{"\\<User Guide-Online", kMenuSeparator, "\\<User Guide-Local",
                                            kMenuSeparator, "\\<User Guide Options"}));
    EXPECT_EQ(opener.openedNames().count("ZK100S68"), 1);
    EXPECT_TRUE(menu.verifyDone());
}

TEST_F(SmallScreens, AddAndDeleteAPhotographer)
{
    const auto added = run<PhotographerContract>({true, 0}, [](Screen& s) {
        EXPECT_EQ(find<QLineEdit>(s, "modemsg")->text(), "Adding a Photographer");
        EXPECT_FALSE(find(s, "cmdDELETE")->isVisible());
        auto* name = find<QLineEdit>(s, "picOwnerNa");
        // The name is typed with the focus in the box because the credit is offered when the box
        // is left. The expected credit is "Photographer:- " followed by the name.
        name->setFocus();
        QTest::keyClicks(name, "Anne Smith");
        click(&s, "cmdADD"); // leaves the name box first: the credit is offered
    });
    ASSERT_TRUE(added.wasadded);
    EXPECT_EQ(get("SELECT piccredits FROM photogrs WHERE recno = ?", {added.photGrecno}).toString(),
              "Photographer:- Anne Smith");
    // Two numbers are in play: photGrecno is the record number handed back, while picowner is the
    // photographer's own number, 1 for the first in an empty table. Photos refer to the latter.
    EXPECT_EQ(get("SELECT picowner FROM photogrs WHERE recno = ?", {added.photGrecno}).toInt(), 1);

    f.add("picheads", {{"picno", 1}, {"picowner", 1}, {"picfname", "rose"}, {"picftype", "jpg"}});
    // The first Delete is refused because the linked photos have not been counted yet. After
    // Calculate, the second asks with the count in its text, and Yes goes ahead.
    prompter.expectMessage("Press the Calculate button, then try Delete again")
        .answer(Answer::Yes, "There are 1 photos linked to this photographer");
    const auto deleted = run<PhotographerContract>({false, added.photGrecno}, [](Screen& s) {
        click(&s, "cmdDELETE");
        click(&s, "cmdcalc");
        EXPECT_EQ(find<QLineEdit>(s, "NOP")->text(), "1");
        click(&s, "cmdDELETE");
    });
    EXPECT_TRUE(deleted.wasdeleted);
    // Deleting a photographer keeps the photos: their picowner is set to 0.
    EXPECT_EQ(get("SELECT picowner FROM picheads WHERE picno = 1").toInt(), 0);
}

TEST_F(SmallScreens, ALocationKeepsItsGarden)
{
    f.add("gardener", {{"grno", 20}, {"firstname", "Anne"}, {"profilecd", "G"}});
    // The gardener list in the session is filled after the gardener is added and before the screen
    // opens, so that garden 20 is there to choose.
    plantdata::fillGardenerList(f.s);
    const auto added = run<LocationContract>({true, 0}, [](Screen& s) {
        find<QLineEdit>(s, "LocationNa")->setText("Walled garden");
        find<QPlainTextEdit>(s, "loctext")->setPlainText("In the walled garden");
        auto* garden = find<QComboBox>(s, "Grindx");
        // The garden is chosen by the number in the item's data, not by its caption or position.
        for (int i = 0; i < garden->count(); ++i)
            if (garden->itemData(i).toLongLong() == 20)
                garden->setCurrentIndex(i);
        click(&s, "cmdADD");
    });
    ASSERT_TRUE(added.wasadded);
    EXPECT_EQ(get("SELECT locatgrno FROM locatns WHERE recno = ?", {added.photGrecno}).toInt(), 20);
    const auto changed = run<LocationContract>({false, added.photGrecno}, [](Screen& s) {
        EXPECT_EQ(find<QComboBox>(s, "Grindx")->currentData().toInt(), 20);
        // Clearing the choice must reach the table as 0 once Change is clicked; the stored 20 must
        // not be left behind.
        click(&s, "cmdClearGRPSx");
        click(&s, "cmdCHANGE");
    });
    EXPECT_TRUE(changed.wasEdited);
    EXPECT_EQ(get("SELECT locatgrno FROM locatns WHERE recno = ?", {added.photGrecno}).toInt(), 0);
}

TEST_F(SmallScreens, AFolderIsSavedOrMergedWithItsDuplicate)
{
    f.add("paths", {{"pathcd", 1}, {"picpath", "P:\\Photos\\"}, {"pathp", true}});
    // The same folder as path 1 in other letter case, which is what makes it a duplicate and
    // offers the merge. Both folders also have a rose.jpg, as photos 10 and 20, linked to plants 5
    // and 6.
    f.add("paths", {{"pathcd", 2}, {"picpath", "p:\\photos\\"}, {"pathp", true}});
    f.add("picheads", {{"picno", 10}, {"picpathcd", 1}, {"picfname", "rose"}, {"picftype", "jpg"}});
    f.add("plantpic", {{"picno", 10}, {"plantno", 5}});
    f.add("picheads", {{"picno", 20}, {"picpathcd", 2}, {"picfname", "rose"}, {"picftype", "jpg"}});
    f.add("plantpic", {{"picno", 20}, {"plantno", 6}});

    // Two rounds of Merge: the first is answered No and must leave things as they are, the second
    // is answered Yes.
    prompter.answer(Answer::No, "Do you wish to continue to Merge these Paths")
        .expectMessage("Paths were NOT Merged")
        .answer(Answer::Yes, "Do you wish to continue to Merge these Paths")
        .expectMessage("have been merged into Path No:");
    int reviews = 0;
    const auto merged = run<PhotoFolderContract>({1}, [&](Screen& s) {
        EXPECT_EQ(find<QLineEdit>(s, "totpicsPL")->text(), "1");
        ASSERT_TRUE(find(s, "cmdMerge")->isVisible());
        for (int i = 0; i < 2; ++i) {
            // Arranged before the click, because the click on Merge does not return until the
            // modal review is closed.
            whenModal([&](QWidget* review) {
                ++reviews;
                auto* table = review->findChild<QTableWidget*>("links");
                ASSERT_TRUE(table);
                EXPECT_EQ(table->rowCount(), 2);
                click(review, "cmdClose");
            });
            click(&s, "cmdMerge");
        }
    });
    EXPECT_EQ(reviews, 2);
    EXPECT_EQ(merged.actioncode, "D");
    // Photo 10 ends up with both plant links, its own to plant 5 and the one that photo 20 had to
    // plant 6.
    EXPECT_EQ(get("SELECT count(*) FROM plantpic WHERE deleted = 0 AND picno = 10").toInt(), 2);

    prompter.expectMessage("Path must end with a backslash");
    // Path 1 is still there after the merge, although the result was "D", and Merge is no longer
    // offered because its duplicate is gone.
    const auto saved = run<PhotoFolderContract>({1}, [](Screen& s) {
        EXPECT_FALSE(find(s, "cmdMerge")->isVisible());
        find<QLineEdit>(s, "picpath")->setText("P:\\Moved");
        // Refused for the missing backslash, with the screen left open. The corrected path is then
        // saved by the second click.
        click(&s, "CHANGE");
        find<QLineEdit>(s, "picpath")->setText("P:\\Moved\\");
        click(&s, "CHANGE");
    });
    EXPECT_EQ(saved.actioncode, "C");
    EXPECT_EQ(get("SELECT picpath FROM paths WHERE pathcd = 1").toString(), "P:\\Moved\\");
}

TEST_F(SmallScreens, TheRecommendedThumbnailFolderIsCreatedAndRecorded)
{
    disk.mkdir("disk/Garden");
    f.s.fipath = mount + "/Garden/";
    run<ThumbFolderContract>({}, [](Screen& s) {
        EXPECT_EQ(find<QLineEdit>(s, "TNfolder")->text(), "P:\\Garden\\VQ_thumbnails\\");
        EXPECT_EQ(find<QLabel>(s, "foldermsg")->text(), "Folder does not exist");
        EXPECT_FALSE(find(s, "cmdUseThis")->isVisible());
        click(&s, "cmdMakeThis");
    });
    // The recorded path has a small drive letter although the screen showed a capital P.
    EXPECT_EQ(photostore::getTNpath(f.s), "p:\\Garden\\VQ_thumbnails\\");

    // Now it exists: Use this folder stands in its place. A cancelled picker
    // leaves it disabled.
    prompter.answerFolder(std::nullopt, "Select a folder");
    run<ThumbFolderContract>({}, [](Screen& s) {
        EXPECT_EQ(find<QLabel>(s, "foldermsg")->text(), "Folder already exists");
        EXPECT_FALSE(find(s, "cmdMakeThis")->isVisible());
        EXPECT_TRUE(find(s, "cmdUseThis")->isVisible());
        const auto below = [&s](const char* name) {
            // Runs the pending layout first; otherwise the geometry could still be that from
            // before the widgets were moved.
            s.layout()->activate();
            return find(s, name)->geometry().top() > find(s, "lblAdvanced")->geometry().bottom();
        };
        for (const char* moved : {"lblPutHere", "TNfolder", "cmdUseThis"})
            EXPECT_FALSE(below(moved)) << moved;
        // Asking for another folder moves the folder widgets under Advanced even though the picker
        // is cancelled, while Use this folder stays disabled because nothing was picked.
        click(&s, "GetBUdir");
        EXPECT_FALSE(find(s, "cmdUseThis")->isEnabled());
        for (const char* moved : {"lblPutHere", "TNfolder", "cmdUseThis"})
            EXPECT_TRUE(below(moved)) << moved << " goes under Advanced";
        click(&s, "cmdClose");
    });
}
