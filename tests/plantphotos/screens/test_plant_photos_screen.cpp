#include "frame/screens/ShortcutMenu.h"
#include "photostore/screens/PhotoScreenFixture.h"
#include "plantphotos/screens/PlantPhotosScreen.h"
#include "plantphotos/screens/ThumbFolderCases.h"
#include "plantphotos/screens/ViewerPicture.h"
#include "platform/browser/Browser.h"
#include "platform/launch/Launcher.h"
#include "platform/links/Links.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>

using namespace mb;
using namespace mb::test;

namespace {

struct Manager : PhotoScreenTest {
    ScriptedShortcutMenu menu;
    // Members are initialised in declaration order, so the folder comes first, then the mount
    // inside it, then the table that refers to the mount.
    TempFolder disk;
    QString mount = disk.mkdir("disk");
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume("/", "11112222")}, {{'P', "0000BEEF", mount}});

    Manager()
    {
        // QImage::save does not create directories, so the folder has to exist before photo()
        // writes into it.
        QDir().mkpath(mount + "/Photos");
        f.add("paths", {{"pathcd", 1}, {"picpath", "P:\\Photos\\"}, {"pathp", true}});
        // Fills the session's list of paths from the paths rows, so it must follow the insert
        // above. A test that adds a path later has to call it again.
        plantdata::Q6FillPTHS(f.s);
        f.add("plants", {{"plantno", 7},
                         {"genus", "Rosa"},
                         {"species", "canina"},
                         {"comname", "Dog Rose"},
                         {"colour", "Pink"},
                         {"group", "SH"}});
        // A menu script that does not fit what the screen asks becomes a failure of the running
        // test.
        menu.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        // Tests that need a link opener, a launcher or another drive table register the same name
        // again with a factory of their own.
        opener.runReal(PlantPhotosScreen::kName, PlantPhotosScreen::factory(drives, &menu));
        // No thumbnail folder is recorded: the location screen is asked first,
        // and closed without a choice the database folder's own is used.
        opener.standIn("ZK100S75", ChildResult{});
    }
    // Inserts a photo's header row: photo(3, "Pond") gives file name p3, type jpg and description
    // "About Pond". Unless onDisk is set there is a row but no file, which is enough for tests of
    // the list and the marks.
    void photo(qint64 picno, const QString& title, const QString& kind = "L", bool onDisk = false)
    {
        const QString name = QStringLiteral("p%1").arg(picno);
        f.add("picheads", {{"picno", picno},
                           {"picpathcd", 1},
                           {"picfname", name},
                           {"picftype", "jpg"},
                           {"oleflag", kind},
                           {"phototitle", title},
                           {"photodesc", "About " + title}});
        if (onDisk) {
            // The file name and type must agree with the row above, so photo 1 is written as
            // p1.jpg in the folder of path code 1.
            QImage image(300, 200, QImage::Format_RGB32);
            image.fill(Qt::red);
            image.save(mount + "/Photos/" + name + ".jpg", "JPG");
        }
    }
    // Links a photo to plant 7 and does not check that the photo has a header row; some tests link
    // a number without one on purpose. Specimen 0 means the link belongs to the plant as a whole.
    qint64 link(qint64 picno, qint64 seq, bool main = false, qint64 specimen = 0)
    {
        return f.add(
            "plantpic",
            {{"plantno", 7}, {"picno", picno}, {"seq", seq}, {"mainpic", main}, {"specimenno", specimen}});
    }
    // Photo number, sequence and title all run from 1 to n, so list row i - 1 holds photo i. Photo
    // 1 starts as the main one.
    void photos(int n)
    {
        for (int i = 1; i <= n; ++i) {
            photo(i, QStringLiteral("Photo %1").arg(i));
            link(i, i, i == 1);
        }
    }
    static QStringList lines(Screen& s) { return texts(find<QListWidget>(s, "Picsindx")); }
    static QString box(Screen& s, const QString& name) { return find<QLineEdit>(s, name)->text(); }
    qint64 gardener = 0; // the caller's
    // Opens the screen for plant 7; specimen 0 lists the photos of all its specimens. The act has
    // to end the screen itself, by cmdClose or by a button that closes it. The gardener is read at
    // the time of the call, so a test sets it beforehand.
    void manage(qint64 specimenno, const std::function<void(Screen&)>& act)
    {
        run<PlantPhotosContract>({specimenno, 7, gardener}, act);
    }
    // Lists the photos that carry a mark. The result "3" therefore proves two things: photo 3 has
    // the mark and no other live link still has it. The column name goes into the SQL text because
    // a column cannot be a bound value.
    QString marks(const char* field) const
    {
        return get(QStringLiteral("SELECT group_concat(picno) FROM plantpic WHERE deleted = 0 AND %1 <> 0")
                       .arg(field))
            .toString();
    }
};

TEST_F(Manager, APlantWithoutPhotosShowsOneLineAndRefusesTheSteps)
{
    manage(0, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "ZK604S15 - Plant Photographs");
        // The plant's display name with its type; its colour has a box of its own.
        EXPECT_EQ((QStringList{box(s, "plname"), box(s, "plantno"), box(s, "commonname"), box(s, "colour")}),
                  (QStringList{"Rosa canina [SH]", "7", "Dog Rose", "Pink"}));
        EXPECT_EQ(find<QLabel>(s, "lblDblClick")->text(), "Double click to edit");
        EXPECT_EQ(find<QLabel>(s, "lblClickTN")->text(), "Click for Thumbnail Photo");
        EXPECT_EQ(lines(s), QStringList({"No photos linked to this plant"}));
        EXPECT_EQ(box(s, "PICID"), "") << "no photo, no position";
        EXPECT_FALSE(find(s, "cmdEdit")->isEnabled());
        EXPECT_FALSE(find(s, "cmdVFS")->isEnabled());
        EXPECT_FALSE(find(s, "cmdWeb")->isEnabled());
        EXPECT_FALSE(find(s, "Next15")->isVisible());
        EXPECT_FALSE(find(s, "PicID15")->isVisible());
        // The notices are in the order of the four clicks below. Without photos, FIRSTpic and
        // PREVpic answer in different words, while NEXTpic and LASTpic share one text.
        prompter.expectNotice("First Photo is already shown")
            .expectNotice("First Photo is now showing")
            .expectNotice("Last Photo is already shown")
            .expectNotice("Last Photo is already shown");
        for (const char* b : {"FIRSTpic", "PREVpic", "NEXTpic", "LASTpic"})
            click(&s, b);
        // These two buttons stay usable without a photo and answer with advice, unlike cmdEdit,
        // cmdVFS and cmdWeb, which are disabled. The message is queued once for each click.
        prompter.expectMessage("Add a Photo");
        click(&s, "setMAINpic");
        prompter.expectMessage("Add a Photo");
        click(&s, "cmdMkThumbs");
        click(&s, "cmdClose");
    });
}

TEST_F(Manager, SixteenPhotosPageByFifteenAndTheChosenSlotIsFramed)
{
    // One photo more than a page holds, so the paging controls appear and the second page has a
    // single tile.
    photos(16);
    manage(0, [&](Screen& s) {
        ASSERT_EQ(lines(s).size(), 16);
        // The line starts with the padded position, then the kind of storage, then ** for the main
        // photo, then the title.
        EXPECT_TRUE(lines(s)[0].startsWith("  1 (Disk  )  **  Photo 1"));
        EXPECT_EQ(box(s, "PICID"), "1 of 16");
        EXPECT_TRUE(find(s, "Next15")->isVisible());
        EXPECT_EQ(box(s, "PicID15"), "1 to 15 (of 16)");
        EXPECT_NE(s.findChild<QWidget*>("img15"), nullptr);
        // Turning to the last page also moves the chosen photo, so both position boxes change.
        click(&s, "Last15");
        EXPECT_EQ(box(s, "PicID15"), "16 to 16 (of 16)");
        EXPECT_EQ(box(s, "PICID"), "16 of 16");
        // Tiles exist just for the photos on the page: the last page has one, so there is no
        // fifteenth child to find. On the first page the same lookup succeeded.
        EXPECT_EQ(s.findChild<QWidget*>("img15"), nullptr);
        // On the last page a further step gives a notice and leaves the page as it is. Prev15 then
        // goes back from 16 to 1, a full page of 15.
        prompter.expectNotice("Already at LAST images");
        click(&s, "Next15");
        click(&s, "Prev15");
        EXPECT_EQ(box(s, "PicID15"), "1 to 15 (of 16)");
        // A slot's click chooses its photo's line and frames the slot.
        auto* slot = find<photostore::ThumbTile>(s, "img3");
        QTest::mouseClick(slot, Qt::LeftButton);
        // Tiles count from 1 and list rows from 0, so the third tile chooses row 2.
        EXPECT_EQ(find<QListWidget>(s, "Picsindx")->currentRow(), 2);
        EXPECT_EQ(find<photostore::ThumbTile>(s, "img3")->back(), photostore::kThumbChosen);
        EXPECT_EQ(find<photostore::ThumbTile>(s, "img1")->back(), photostore::kThumbPlain);
        // The box shows the stored name p3 with a capital first letter and its type unchanged,
        // followed by the folder in its drive letter form.
        EXPECT_TRUE(find<QPlainTextEdit>(s, "picfname")
                        ->toPlainText()
                        .startsWith("P3.jpg\nin Folder: -P:\\Photos\\"));
        EXPECT_EQ(find<QPlainTextEdit>(s, "PhotoDesc")->toPlainText(), "About Photo 3");
        click(&s, "cmdClose");
    });
}

TEST_F(Manager, TheOrderAndTheMarksChangeByTheButtons)
{
    photos(3);
    manage(0, [&](Screen& s) {
        auto* list = find<QListWidget>(s, "Picsindx");
        clickRow(list, 0);
        // Photo 1 changes places with photo 2. The numbers belong to the positions and are dealt
        // out again, while the main mark travels with its photo, and the selection follows the
        // photo that was moved.
        click(&s, "Shufledown");
        EXPECT_EQ(list->currentRow(), 1);
        EXPECT_TRUE(lines(s)[1].startsWith("  2 (Disk  )  **  Photo 1"));
        EXPECT_TRUE(lines(s)[0].startsWith("  1 (Disk  )      Photo 2"));
        clickRow(list, 2);
        // Row 2 is the end of the list, so the nudge is refused and photo 3 stays both in place
        // and chosen for the two marks that follow.
        prompter.expectNotice("Cannot nudge down any further");
        click(&s, "Shufledown");
        // Photo 1 was the main photo from photos(), so this click has to take the mark from it as
        // well as give it to photo 3.
        click(&s, "setMAINpic");
        click(&s, "setLABELpic");
        EXPECT_EQ(list->currentRow(), 2);
        EXPECT_TRUE(lines(s)[2].startsWith("  3 (Disk  )  **  Photo 3(Lab) "));
        click(&s, "cmdClose");
    });
    // Read from the table after the screen has closed, to show that the marks were stored and not
    // just drawn in the list.
    EXPECT_EQ(marks("mainpic"), "3");
    EXPECT_EQ(marks("labelpic"), "3");
}

TEST_F(Manager, OpenedOnASpecimenItListsThatSpecimensPhotosWithItsLocation)
{
    // The caller's gardener is 1 but the specimen stands with gardener 2. The location shown must
    // come from the specimen's own row, which gives Ann Lee and not the caller's gardener.
    gardener = 1;
    f.add("gardener", {{"grno", 2}, {"firstname", "Ann"}, {"surname", "Lee"}});
    // The area is found by gardener and area code together, the same pair that the first
    // specimen's row carries.
    f.add("gnareas", {{"grno", 2}, {"gnareacd", 4}, {"areadesc", "Pond"}});
    f.add("specimen", {{"plantno", 7}, {"specimenno", 1}, {"gardref", "AC-1"}, {"grno", 2}, {"gnareacd", 4}});
    // The second specimen has neither a gardener nor photos, so stepping to it shows the empty
    // list.
    f.add("specimen", {{"plantno", 7}, {"specimenno", 2}, {"gardref", "AC-2"}});
    photos(3);
    // photos() links to the plant as a whole, so photo 2 is moved to specimen 1 here. Its line
    // keeps sequence number 2 although it is the one line listed, and the position box reads "1 of
    // 1".
    db().exec("UPDATE plantpic SET specimenno = 1 WHERE picno = 2");
    manage(1, [&](Screen& s) {
        auto* chooser = find<QComboBox>(s, "SMNSx");
        EXPECT_EQ(chooser->currentText(), "AC-1");
        EXPECT_EQ(lines(s).size(), 1);
        EXPECT_TRUE(lines(s)[0].startsWith("  2 (Disk  )"));
        EXPECT_TRUE(find(s, "SmnLocn")->isVisible());
        EXPECT_EQ(box(s, "SmnLocn"), "Ann Lee :  Pond");
        EXPECT_EQ(box(s, "PICID"), "1 of 1");
        // The chooser runs from all specimens through AC-1 to AC-2. Opened on AC-1, one step
        // forward reaches the end and the next is refused. Two steps back pass AC-1 and reach the
        // entry for all, where another step back is refused.
        click(&s, "cmdNextSMN");
        EXPECT_EQ(lines(s), QStringList({"No photos linked to Specimen:- AC-2"}));
        EXPECT_EQ(box(s, "PICID"), "") << "the position of the photo before is gone";
        prompter.expectNotice("Last Specimen has been reached");
        click(&s, "cmdNextSMN");
        click(&s, "cmdPrevSMN");
        click(&s, "cmdPrevSMN");
        EXPECT_EQ(chooser->currentText(), " Show photos for All specimens");
        EXPECT_EQ(lines(s).size(), 3);
        EXPECT_FALSE(find(s, "SmnLocn")->isVisible());
        prompter.expectNotice("First Specimen has been reached");
        click(&s, "cmdPrevSMN");
        click(&s, "cmdClose");
    });
}

TEST_F(Manager, AMissingThumbnailIsMadeOffTheWindowsThreadAndTheBigPictureViews)
{
    // Three states of a linked photo: photo 1 has a row and a file, photo 2 has a row without a
    // file, and photo 3 has only its link.
    photo(1, "Rose", "L", true);
    link(1, 1, true);
    photo(2, "Gone");
    link(2, 2);
    link(3, 3); // no photo row
    opener.standIn("ZK100S07", ChildResult{});
    const QString thumbs = QDir(f.folder).filePath("VQ_thumbnails");
    manage(0, [&](Screen& s) {
        EXPECT_FALSE(find<ViewerPicture>(s, "Image1")->pixmap().isNull());
        // The file is named after the photo number, here 1-100.jpg. Making it and drawing it are
        // separate steps, so the test waits first for the file and then for the tile to hold a
        // picture.
        EXPECT_TRUE(spinUntil([&] { return QFileInfo::exists(thumbs + "/1-100.jpg"); }));
        EXPECT_TRUE(
            spinUntil([&] { return !find<photostore::ThumbTile>(s, "img1")->image()->pixmap().isNull(); }));
        click(&s, "Image1");
        EXPECT_EQ(opener.openedNames().count("ZK100S07"), 1);

        auto* list = find<QListWidget>(s, "Picsindx");
        clickRow(list, 1); // its file is nowhere: a neutral picture, the screen goes on
        EXPECT_TRUE(find<ViewerPicture>(s, "Image1")->pixmap().isNull());
        EXPECT_TRUE(lines(s)[2].startsWith("  3 (blank )"));
        prompter.expectMessage("ERROR: Not found in PICHEADS");
        clickRow(list, 2);
        // Choosing the line must report the missing header once, not again for each part of the
        // screen that looks the photo up.
        EXPECT_EQ(prompter.messageTexts().count("ERROR: Not found in PICHEADS"), 1);
        // A link without a header can still be edited, whereas a plant with no links at all has
        // this button disabled.
        EXPECT_FALSE(find(s, "cmdEdit")->isEnabled());
        click(&s, "cmdClose");
    });
}

TEST_F(Manager, RefreshThumbnailAsksBeforeItOverwritesTheThumbnail)
{
    photo(1, "Rose", "L", true);
    link(1, 1, true);
    const QString thumb = QDir(f.folder).filePath("VQ_thumbnails/1-100.jpg");
    manage(0, [&](Screen& s) {
        // The first thumbnail is made on opening. Without this wait the button could run before
        // there is a file to ask about.
        ASSERT_TRUE(spinUntil([&] { return QFileInfo::exists(thumb); }));
        const QDateTime made = QFileInfo(thumb).lastModified();
        prompter.answer(Answer::No, "Thumbnail photo with this name already exists")
            .expectNotice("Web sized Photo was NOT created");
        click(&s, "cmdMkThumbs");
        // An unchanged time of modification shows that the answer No left the file alone.
        EXPECT_EQ(QFileInfo(thumb).lastModified(), made);
        // The last prompt shown is the notice, so the question is the one before it, at size() -
        // 2. It must name the full path of the thumbnail.
        EXPECT_TRUE(prompter.shown().at(prompter.shown().size() - 2).text.startsWith(thumb));
        prompter.answer(Answer::Yes, "Do you wish to overwrite this file?");
        click(&s, "cmdMkThumbs");
        click(&s, "cmdClose");
    });
}

// A photo added from a folder the session did not know when the screen
// opened is shown, its thumbnail made and made again at once.
TEST_F(Manager, APhotoAddedFromANewFolderIsFoundAtOnce)
{
    const QString thumbs = QDir(f.folder).filePath("VQ_thumbnails");
    // Plays the screen that adds a photo. It runs during the AddPhoto click, when the manager is
    // already open, so the folder, its path row and the photo are all new to that screen.
    opener.standIn("ZK604S16", [&](const QVariantMap&, Screen&) {
        QDir().mkpath(mount + "/New");
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::green);
        image.save(mount + "/New/fern.jpg", "JPG");
        f.add("paths", {{"pathcd", 2}, {"picpath", "P:\\New\\"}, {"pathp", true}});
        // Without this refill the session would still hold just path code 1, and photo 5 refers to
        // code 2.
        plantdata::Q6FillPTHS(f.s);
        f.add("picheads",
              {{"picno", 5}, {"picpathcd", 2}, {"picfname", "fern"}, {"picftype", "jpg"}, {"oleflag", "L"}});
        link(5, 1, true);
        // The photo's number goes back to the manager in puNewRecno, which lets it show the new
        // photo without being opened again.
        return ChildResult{1, {{"puNewRecno", 5}}};
    });
    manage(0, [&](Screen& s) {
        menu.choose(7);
        click(&s, "AddPhoto");
        EXPECT_FALSE(find<ViewerPicture>(s, "Image1")->pixmap().isNull());
        EXPECT_TRUE(spinUntil([&] { return QFileInfo::exists(thumbs + "/5-100.jpg"); }));
        EXPECT_TRUE(
            spinUntil([&] { return !find<photostore::ThumbTile>(s, "img1")->image()->pixmap().isNull(); }));
        const QString failed = "FAILED: Thumbnail was NOT created";
        // With the old thumbnail gone the button has nothing to overwrite, so no question needs an
        // answer here.
        QFile::remove(thumbs + "/5-100.jpg");
        click(&s, "cmdMkThumbs");
        // The wait ends on either outcome, a file or the failure message, so a failure shows at
        // once instead of after the full waiting time. The check below tells the two apart.
        EXPECT_TRUE(spinUntil([&] {
            return QFileInfo::exists(thumbs + "/5-100.jpg") || prompter.messageTexts().contains(failed);
        }));
        EXPECT_FALSE(prompter.messageTexts().contains(failed));
        click(&s, "cmdClose");
    });
}

// A linked file that is no picture gets the neutral tile with its file's
// name, in place of an empty slot.
TEST_F(Manager, AFileThatIsNoPictureShowsTheNeutralTileAndItsName)
{
    photo(1, "Notes");
    // photo() wrote the row alone; this puts text under the name p1.jpg, so the file is found but
    // cannot be decoded as an image.
    QFile file(mount + "/Photos/p1.jpg");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("plain words, no picture");
    file.close();
    link(1, 1, true);
    manage(0, [&](Screen& s) {
        auto* tile = find<photostore::ThumbTile>(s, "img1");
        EXPECT_TRUE(spinUntil([&] { return !tile->image()->pixmap().isNull(); }));
        EXPECT_EQ(tile->name(), "p1.jpg");
        click(&s, "cmdClose");
    });
}

// Only an internet photo's web page shows in the browser pane, in place of
// the large picture; a stored address that is no web page never loads.
TEST_F(Manager, TheBrowserPaneShowsOnlyAnInternetPhotosWebPage)
{
    photo(1, "Rose", "L", true);
    photo(2, "Site", "W");
    photo(3, "Odd", "W");
    photo(4, "Pond", "M");
    photo(5, "Old", "E");
    // The address is stored with a blank at both ends, and the page expected below has none, so
    // the screen must trim it before loading.
    f.db().exec("UPDATE picheads SET picfname = ' https://roses.example.org/dog ' WHERE picno = 2");
    // The same kind of photo as number 2, but its address is neither http nor https. The pane must
    // stay hidden and the help line say why.
    f.db().exec("UPDATE picheads SET picfname = 'file:///etc/passwd' WHERE picno = 3");
    for (qint64 i = 1; i <= 5; ++i)
        link(i, i, i == 1);
    link(6, 6); // its photo row is gone
    manage(0, [&](Screen& s) {
        // The pane's view in tests is one that keeps a list of the addresses it was given. The
        // cast gives null for any other view, so the check comes before it is used.
        auto* view = dynamic_cast<NullBrowserView*>(static_cast<PlantPhotosScreen&>(s).browser());
        ASSERT_NE(view, nullptr);
        QWidget* pane = find(s, "oleBrowser");
        auto* help = find<QLabel>(s, "lblImageHelp");
        struct Case {
            int row;
            bool pane;
            const char* help;
        };
        const QString page = "https://roses.example.org/dog";
        // Row 1, the web page, comes back between the other kinds. The pane is thus seen to open
        // and close again for each of them, with the picture, help text, bold type and address
        // changing together.
        for (const Case& c : {Case{1, true, "Click the \"Show Full Screen\" button"},
                              Case{0, false, "Click (View) or Right Click (Quick Edit)"},
                              Case{2, false, "Only web pages (http, https) can be shown here."},
                              Case{1, true, "Click the \"Show Full Screen\" button"},
                              Case{3, false, "Click (View) or Right Click (Quick Edit)"},
                              Case{1, true, "Click the \"Show Full Screen\" button"},
                              Case{4, false, "Click (View) or Right Click (Quick Edit)"},
                              Case{1, true, "Click the \"Show Full Screen\" button"}}) {
            clickRow(find<QListWidget>(s, "Picsindx"), c.row);
            EXPECT_EQ(pane->isVisible(), c.pane) << c.row;
            EXPECT_EQ(find(s, "Image1")->isVisible(), !c.pane) << c.row;
            EXPECT_TRUE(help->text().startsWith(c.help)) << c.row << " " << help->text().toStdString();
            EXPECT_EQ(help->font().bold(), c.pane) << c.row;
            EXPECT_EQ(view->url().toString(), c.pane ? page : QString()) << c.row;
        }
        // Row 1 is chosen four times and loads its page once each time, which makes four entries.
        // Row 2 would add a fifth if its address were passed on.
        EXPECT_EQ(view->loaded, QList<QUrl>(4, QUrl(page))) << "the other address never loaded";

        // The loop ends on the web page, so the pane is open here. A link without a header must
        // close it and bring the picture back, besides giving the message.
        prompter.expectMessage("ERROR: Not found in PICHEADS");
        clickRow(find<QListWidget>(s, "Picsindx"), 5);
        EXPECT_FALSE(pane->isVisible());
        EXPECT_TRUE(find(s, "Image1")->isVisible());
        click(&s, "cmdClose");
    });
}

TEST_F(Manager, WebOptionsChooseAProjectAndPlaceThePhotoBesideAnotherOrAtTheEnd)
{
    photos(2);
    photo(9, "Web", "W");
    link(9, 3);
    // The code is stored with blanks around it, and the menu is expected to show it trimmed.
    f.add("wpheds", {{"projno", 2}, {"websitecd", " ROSES "}});
    f.add("wpheds", {{"projno", 3}, {"websitecd", "EMPTY"}});
    for (qint64 page : {1, 2, 3})
        f.add("wpagdets", {{"projno", 2}, {"wspageno", page}, {"pageseq", page}});
    // Makes pictures 51, 53 and 54 on the last page at positions 1, 3 and 4. Position 2 is left
    // free so that an insert before 3 can be seen to use the gap.
    for (qint64 seq : {1, 3, 4})
        f.add("wpdets", {{"projno", 2}, {"wspageno", 3}, {"wspicno", 50 + seq}, {"seq", seq}});
    opener.standIn("ZK100S73", ChildResult{1, {{"projno", 2}}});
    // Stands for the choice of a neighbour: the new picture goes before the one at position 3 of
    // page 3.
    opener.standIn("ZK100S74", ChildResult{1, {{"wsPageNo", 3}, {"seq", 3}, {"before", true}}});
    // Writes the live pictures of page 3 as picture:position. The rows are sorted in the inner
    // query so that the joined text follows their positions.
    auto pageSeqs = [&] {
        return get("SELECT group_concat(wspicno || ':' || seq, ' ') FROM (SELECT * FROM wpdets WHERE deleted "
                   "= 0 "
                   "AND projno = 2 AND wspageno = 3 ORDER BY seq)")
            .toString();
    };
    manage(0, [&](Screen& s) {
        // One choice for each cmdWeb click that follows: 1 chooses the project, 6 adds at the end,
        // and 5 twice places the photo beside another.
        menu.choose(1).choose(6).choose(5).choose(5);
        click(&s, "cmdWeb");
        // The menu is built before its choice is carried out. The first one therefore still says
        // NONE, and the project chosen from it appears in the second.
        EXPECT_EQ(menu.shown().last()[2], "\\<Web Project Selected:- NONE");
        click(&s, "cmdWeb"); // appended after the highest seq of the last page
        EXPECT_EQ(menu.shown().last()[2], "\\<Web Project Selected:- ROSES");
        EXPECT_EQ(pageSeqs(), "51:1 53:3 54:4 1:5");
        click(&s, "cmdWeb");
        // Position 2 was free, so the photo takes it and nothing else moves.
        EXPECT_EQ(pageSeqs(), "51:1 1:2 53:3 54:4 1:5");
        click(&s, "cmdWeb"); // the second insert opens the page of the first
        // Now 2 is taken. The photo goes in at 3, and the rows from there on move up by one: 53
        // from 3 to 4, 54 from 4 to 5, and the appended photo from 5 to 6.
        EXPECT_EQ(pageSeqs(), "51:1 1:2 1:3 53:4 54:5 1:6");

        clickRow(find<QListWidget>(s, "Picsindx"), 2);
        prompter.expectMessage("Cannot add Internet photos to Web Projects");
        click(&s, "cmdWeb");
        click(&s, "cmdClose");
    });
    QVector<qint64> pages;
    for (const ScriptedOpener::Call& c : opener.calls())
        if (c.name == "ZK100S74")
            pages << c.args.value("wsPageNo").toLongLong();
    // The first insert has no earlier page to offer and passes 0; the second passes page 3, where
    // the first one went.
    EXPECT_EQ(pages, QVector<qint64>({0, 3}));
    // The project row keeps the plant and the header's recno, not its photo number. Photo 1 was
    // placed three times, so one row is enough to compare.
    EXPECT_EQ(get("SELECT plantno || ' ' || pichdrecno FROM wpdets WHERE wspicno = 1 LIMIT 1").toString(),
              "7 " + get("SELECT recno FROM picheads WHERE picno = 1").toString());

    // The project is remembered for the next opening; one gone is dropped with a message.
    manage(0, [&](Screen& s) {
        menu.cancel();
        click(&s, "cmdWeb");
        EXPECT_EQ(menu.shown().last()[2], "\\<Web Project Selected:- ROSES");
        // The project is marked as deleted while the screen is open. The next click must notice
        // this, give the message and still show its menu, now without a project.
        db().exec("UPDATE wpheds SET deleted = 1 WHERE projno = 2");
        menu.cancel();
        prompter.expectMessage("Web Project Header details not found");
        click(&s, "cmdWeb");
        EXPECT_EQ(menu.shown().last()[2], "\\<Web Project Selected:- NONE");
        click(&s, "cmdClose");
    });
}

// View Web Project opens the project's builder on the caller's place, not on
// the rows the program has chosen, and its plant finders on this plant; the
// project list's builder opens there too.
TEST_F(Manager, ViewWebProjectOpensTheBuilderOnTheCallersPlace)
{
    photos(1);
    f.add("wpheds", {{"projno", 2}, {"websitecd", "ROSES"}});
    QVariantMap listed;
    opener.standIn("ZK100S73", [&](const QVariantMap& args, Screen&) {
        listed = args;
        return ChildResult{1, {{"projno", 2}}};
    });
    opener.standIn("ZK642S02", ChildResult{});
    // The session has gardener 6 and area 4 chosen, while the caller passes 20 and 3. The numbers
    // differ so that a mix-up of the two sources would show in the arguments below.
    f.s.gr = {{"Bob Hay", 6, {}}};
    f.s.grindx = 1;
    f.s.area = {{"Pond", 4, {}}};
    f.s.areaindx = 1;
    run<PlantPhotosContract>({0, 7, 20, 3}, [&](Screen& s) {
        // The first click chooses project 2 from the list, and the second opens its builder.
        menu.choose(1).choose(7);
        click(&s, "cmdWeb");
        click(&s, "cmdWeb");
        click(&s, "cmdClose");
    });
    QVector<QVariantMap> built;
    for (const ScriptedOpener::Call& c : opener.calls())
        if (c.name == "ZK642S02")
            built << c.args;
    ASSERT_EQ(built.size(), 1);
    // Project 2 from the list, gardener 20 and area 3 from the caller, and plant 7 for the
    // finders.
    EXPECT_EQ((QList<qint64>{built[0].value("projno").toLongLong(), built[0].value("grno").toLongLong(),
                             built[0].value("gnareacd").toLongLong(),
                             built[0].value("finderPlantno").toLongLong()}),
              (QList<qint64>{2, 20, 3, 7}));
    EXPECT_EQ((QList<qint64>{listed.value("grno").toLongLong(), listed.value("gnareacd").toLongLong()}),
              (QList<qint64>{20, 3}));
}

} // namespace

namespace {

TEST_F(Manager, TheGuideLinkOpensTheScreensPageAndTheTutorialShowsOnlyWhileOneRuns)
{
    RecordingLinkOpener links;
    opener.runReal(PlantPhotosScreen::kName, PlantPhotosScreen::factory(drives, &menu, &links));
    f.s.puUserGuid = "R";
    f.s.ugrempath = "https://guide.example.org/";
    f.s.system().insert("uglinks", {{"callcode", "UG604S1501"}, {"ugremurl", "photos.html"}});
    QString stepFor;
    // Notes which screen the tutorial was opened for, then asks for the whole program to end.
    opener.standIn("ZKT01S01", [&](const QVariantMap& args, Screen&) {
        stepFor = args.value("caller").toString();
        return ChildResult{0, {}, false, QuitChain::program}; // the tutorial ends the program
    });
    photos(1);
    // The running case comes second because it leaves the caller quitting, which the last check
    // reads.
    for (const bool running : {false, true}) {
        f.s.tutison = running;
        manage(0, [&](Screen& s) {
            EXPECT_TRUE(find(s, "chkBalloons")->isVisible());
            EXPECT_EQ(find(s, "TUT")->isVisible(), running);
            if (!running) {
                QTest::mouseClick(find<QLabel>(s, "UGlink"), Qt::LeftButton);
                click(&s, "cmdClose");
                // Leaves just the lambda for the pass without a tutorial; the loop goes on to the
                // next pass.
                return;
            }
            click(&s, "TUT"); // closes the screen as the tutorial asks
            EXPECT_FALSE(s.isVisible());
        });
    }
    ASSERT_EQ(links.opened.size(), 1);
    EXPECT_EQ(links.opened[0].toString(), "https://guide.example.org/photos.html");
    EXPECT_EQ(stepFor, "ZK604S15");
    EXPECT_EQ(caller.quitting(), QuitChain::program) << "the screen hands the tutorial's chain on";
}

} // namespace

namespace {

// A click on a video hands it to the player, and when no player starts says
// so: a local file never goes to a web view.
TEST_F(Manager, AClickOnAVideoPlaysIt)
{
    RecordingLauncher launcher;
    opener.runReal(PlantPhotosScreen::kName, PlantPhotosScreen::factory(drives, &menu, nullptr, &launcher));
    photo(1, "Pond", "M");
    link(1, 1, true);
    // photo() always writes type jpg, so the type is changed to match both the file below and the
    // phototyp row that marks mov as video.
    f.db().exec("UPDATE picheads SET picftype = 'mov' WHERE picno = 1");
    f.add("phototyp", {{"phototyp", "mov"}, {"videotype", true}});
    QFile video(mount + "/Photos/p1.mov");
    ASSERT_TRUE(video.open(QIODevice::WriteOnly));
    // The content does not matter, since the launcher records the call and plays nothing.
    video.write("moov");
    video.close();
    QFile player(disk.path() + "/player");
    ASSERT_TRUE(player.open(QIODevice::WriteOnly));
    player.close();
    // Leaves the player inserted next as the only one, so the program checked below cannot come
    // from another row.
    f.s.system().exec("DELETE FROM players");
    f.s.system().insert("players", {{"preferred", true}, {"playerfile", player.fileName()}});
    manage(0, [&](Screen& s) {
        click(&s, "Image1");
        ASSERT_EQ(launcher.calls.size(), 1);
        EXPECT_EQ(launcher.calls[0].program, player.fileName());
        // The stored drive letter path must be turned into the real one under mount before the
        // player gets it. value(0) gives an empty text when there is no argument, so the check
        // fails instead of reading past the list.
        EXPECT_TRUE(launcher.calls[0].arguments.value(0).endsWith("/Photos/p1.mov"));
        // From here the launcher reports that nothing started, and the second click must lead to
        // the message.
        launcher.result = false;
        prompter.expectMessage("The video could not be played");
        click(&s, "Image1");
        EXPECT_EQ(opener.openedNames().count("ZK100S07"), 0) << "no viewer opens for a video";
        click(&s, "cmdClose");
    });
}

} // namespace

namespace {

// The thumbnail folder at start: on the drive of its serial; on another drive
// that holds its path when that drive lacks it; the database folder's own,
// with the status message, when no drive has it; asked for when none is
// recorded.
TEST_F(Manager, TheThumbnailFolderIsFoundBySerialThenByPathOrAskedFor)
{
    // The second directory takes the part of another drive. These cases bring their own drive
    // table, so the screen is registered again with it.
    ThumbFolderCases folders(*this, prompter, mount, disk.mkdir("q"));
    opener.runReal(PlantPhotosScreen::kName, PlantPhotosScreen::factory(folders.drives, &menu));
    // One photo with a real file is needed: the place where its thumbnail turns up shows which
    // folder the screen settled on.
    photo(1, "Rose", "L", true);
    link(1, 1, true);
    // The last two cases both end in the database folder's own thumbnails, but on different
    // grounds: a recorded folder that no drive has gives the status message, while no record at
    // all leads to the question.
    folders.run({{"on the drive of its serial", true, true, true, {}, folders.onP, 0},
                 {"only on another drive", true, false, true, {}, folders.onQ, 0},
                 {"on no drive", true, false, false, folders.notReady, folders.fallback, 0},
                 {"none recorded", false, false, false, {}, folders.fallback, 1}},
                [&](const ThumbFolderCases::Case& c) {
                    // The folder is settled when the screen starts, so each case opens the screen
                    // anew.
                    manage(0, [&](Screen& s) {
                        EXPECT_TRUE(spinUntil([&] { return ThumbFolderCases::made(c); }));
                        click(&s, "cmdClose");
                    });
                });
}

} // namespace
