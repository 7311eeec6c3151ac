/*
 * Drives the page composer and the screens that share its data: the page inserter, the photo
 * placer and the folder tagger. A click makes a screen write pages to wpagdets and placed photos
 * to wpdets, and the tests read those rows back. A page's number, wspageno, is its identity, while
 * pageseq is its place in display order, and the expected strings keep the two apart. Prompts,
 * menu choices and scripts for child screens must be set before the click that needs them.
 * Thumbnails are made in the background, so a test waits for the pool before it looks for files.
 */
#include "WebScreenFixture.h"

#include "frame/PickKeys.h"
#include "frame/screens/Balloon.h"
#include "frame/screens/ShortcutMenu.h"
#include "photolink/screens/AreaLinkContract.h"
#include "photostore/FolderRows.h"
#include "photostore/ThumbnailPool.h"
#include "photostore/screens/ThumbnailPage.h"
#include "plantphotos/WebPagePhotos.h"
#include "platform/db/DbError.h"
#include "support/FailingWrite.h"
#include "support/screen/CutTexts.h"
#include "webprojects/WebHeader.h"
#include "webprojects/screens/FolderTagContract.h"
#include "webprojects/screens/FolderTagScreen.h"
#include "webprojects/screens/PageComposerScreen.h"
#include "webprojects/screens/PageInsertScreen.h"
#include "webprojects/screens/PhotoPlaceScreen.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTableWidget>

using namespace mb;
using namespace mb::test;

namespace {

// Creates the folder first, because QImage::save does not make missing folders and reports failure
// only through its return value. The fill is needed too, as a new QImage has uninitialised pixels.
QImage writeJpeg(const QString& file, int w = 300, int h = 200)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    img.save(file, "JPG");
    return img;
}

// A project of three pages (numbers 1, 4, 2 in display order) with photos
// 1 to 3 on the first, their files in E:\Photos\ and the thumbnail folder
// E:\Thumbs\ recorded.
struct ComposerTest : WebScreenTest {
    // Takes the place of pop-up menus. A test names the entry with choose() before the click that
    // opens the menu, and the destructor checks that nothing scripted was left over.
    ScriptedShortcutMenu menu;
    qint64 projno = webprojects::createProject(db(), "roses", std::nullopt).projno;

    ComposerTest()
    {
        // Passes a failure of the scripted menu on to the test framework. ADD_FAILURE marks the
        // test as failed but lets it run on, so the open screen can still be closed.
        menu.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        opener.runReal(PageComposerScreen::kName,
                       PageComposerScreen::factory({drives, &menu, &launcher, &links}));
        opener.runReal(PageInsertScreen::kName, PageInsertScreen::factory());
        opener.runReal(FolderTagScreen::kName, FolderTagScreen::factory(drives, &links));
        QDir().mkpath(disk + "/Thumbs");
        // The row is stored under project number 0, which is how a later test finds it to delete
        // it. Drive and folder are given apart, and the folder counts as confirmed only if its
        // drive is attached.
        photostore::recordFolderRow(db(), 0, {"E", "E0E0E0E0", "\\Thumbs\\", {}, {}});
        db().insert("paths", {{"pathcd", 1}, {"picpath", "E:\\Photos\\"}, {"pathp", true}});
        // createProject has already made page 1, titled "Edit me...", so two rows are enough for
        // three pages. Number 4 comes second and number 2 third, so a mix-up of number and place
        // shows at once.
        db().insert("wpagdets", {{"projno", projno}, {"wspageno", 4}, {"pageseq", 2}, {"pagetitle", "Four"}});
        db().insert("wpagdets", {{"projno", projno}, {"wspageno", 2}, {"pageseq", 3}, {"pagetitle", "Two"}});
        // Photo number and seq start out equal, so a later "3:2" reads directly as photo 3 moved
        // to second place.
        for (int n = 1; n <= 3; ++n) {
            photo(n, QStringLiteral("ROSE%1").arg(n));
            db().insert("wpdets", {{"projno", projno},
                                   {"wspageno", 1},
                                   {"wspicno", n},
                                   {"seq", n},
                                   {"wpictitle", QStringLiteral("Rose %1").arg(n)}});
        }
    }
    ~ComposerTest() override { EXPECT_TRUE(menu.verifyDone()); }

    // Puts the file on the disk and its row in picheads together. The stem is stored without
    // folder or ending: the folder comes from the paths row with code 1, the ending from picftype.
    void photo(qint64 picno, const QString& stem, const QString& oleflag = "L")
    {
        writeJpeg(disk + "/Photos/" + stem + ".jpg");
        db().insert("picheads", {{"picno", picno},
                                 {"picpathcd", 1},
                                 {"picfname", stem},
                                 {"picftype", "jpg"},
                                 {"oleflag", oleflag}});
    }
    // Where the thumbnail of a photo is expected: photo 2 gives 2-100.jpg in the Thumbs folder.
    QString thumb(qint64 picno) const { return disk + "/Thumbs/" + QString::number(picno) + "-100.jpg"; }
    // Lists a page's live photos as number:seq pairs, such as "1:1 3:2 2:3". Sorting by recno
    // after seq keeps the string stable should two rows share a seq.
    QString seqs(qint64 page) const
    {
        QStringList out;
        for (const QVariantList& r :
             db().rows("SELECT wspicno, seq FROM wpdets WHERE deleted = 0 AND projno = ? AND "
                       "wspageno = ? ORDER BY seq, recno",
                       {projno, page}))
            out << r[0].toString() + ":" + r[1].toString();
        return out.join(' ');
    }
    PageComposerScreen& composer(Screen& s) { return static_cast<PageComposerScreen&>(s); }
    QStringList lines(Screen& s) { return texts(find<QListWidget>(s, "wPICSx")); }
    // The list counts from 0 and gives -1 when there is no current line, so adding 1 gives 0 for
    // none and otherwise the number used in the names of the img tiles.
    int selected(Screen& s) { return find<QListWidget>(s, "wPICSx")->currentRow() + 1; }
    QColor back(Screen& s, int row)
    {
        return find<photostore::ThumbTile>(s, "img" + QString::number(row))->back();
    }
};

} // namespace

TEST_F(ComposerTest, OpensOnTheFirstPageAndMakesMissingThumbnailsIntoItsConfirmedFolder)
{
    writeJpeg(thumb(2), 100, 66); // an existing thumbnail is used as it is
    // Compared after the run: an unchanged time shows that the thumbnail of photo 2 was not
    // written again while those of 1 and 3 were made.
    const QDateTime kept = QFileInfo(thumb(2)).lastModified();
    run<PageComposerContract>({projno}, [this](Screen& s) {
        PageComposerScreen& c = composer(s);
        EXPECT_TRUE(c.showThumbs());
        EXPECT_EQ(find<QLineEdit>(s, "PageID")->text(), "Page 1 of 3");
        EXPECT_EQ(cutTexts(*find<QLineEdit>(s, "PageID"), {"PageID"}), QStringList()) << "shown whole";
        EXPECT_FALSE(find(s, "FIRSTpage")->isEnabled());
        EXPECT_TRUE(find(s, "LASTpage")->isEnabled());
        EXPECT_EQ(find<QLineEdit>(s, "PageTitle")->text(), "Edit me...");
        EXPECT_EQ(lines(s).size(), 3);
        EXPECT_TRUE(lines(s)[0].endsWith("ROSE1 PH:1"));
        EXPECT_EQ(selected(s), 1);
        EXPECT_EQ(find<QLineEdit>(s, "wPicTitle")->text(), "Rose 1");
        EXPECT_EQ(back(s, 1), photostore::kThumbChosen);
        EXPECT_FALSE(find(s, "cmdPrev")->isEnabled());
        EXPECT_TRUE(find(s, "cmdNext")->isEnabled());
        // The files are written in the background, so they can be looked for only once nothing is
        // pending. A wait that runs out ends the script here and not in misleading file checks.
        ASSERT_TRUE(spinUntil([&] { return c.pool()->pending() == 0; }));
        EXPECT_TRUE(QFileInfo::exists(thumb(1)));
        EXPECT_TRUE(QFileInfo::exists(thumb(3)));

        // The page buttons: the middle page enables all four, the last only going back.
        click(&s, "NEXTpage");
        // The label counts places, not page numbers: the second place holds page number 4, hence
        // the title "Four" below.
        EXPECT_EQ(find<QLineEdit>(s, "PageID")->text(), "Page 2 of 3");
        for (const char* b : {"FIRSTpage", "PREVpage", "NEXTpage", "LASTpage"})
            EXPECT_TRUE(find(s, b)->isEnabled()) << b;
        EXPECT_EQ(find<QLineEdit>(s, "PageTitle")->text(), "Four");
        // A page without photos still has one line, so a line count of 1 does not prove that there
        // is a photo. Both photo steps are off and the title is empty for such a line.
        EXPECT_EQ(lines(s), QStringList{"None"});
        EXPECT_FALSE(find(s, "cmdPrev")->isEnabled());
        EXPECT_FALSE(find(s, "cmdNext")->isEnabled());
        EXPECT_TRUE(find<QLineEdit>(s, "wPicTitle")->text().isEmpty());
        click(&s, "LASTpage");
        EXPECT_FALSE(find(s, "NEXTpage")->isEnabled());
        EXPECT_TRUE(find(s, "PREVpage")->isEnabled());
        click(&s, "FIRSTpage");
        EXPECT_EQ(lines(s).size(), 3);
        click(&s, "cmdClose");
    });
    EXPECT_EQ(QFileInfo(thumb(2)).lastModified(), kept);
}

TEST_F(ComposerTest, WithoutAConfirmedFolderNoThumbnailIsMade)
{
    // Points the composer at drive F for this test in place of the fixture's folder on E.
    photostore::recordFolderRow(db(), 0, {"F", "F0F0F0F0", "\\Thumbs\\", {}, {}}); // a drive not attached
    // Queued ahead of the run, because the message comes while the composer is opening, before the
    // script gets control.
    prompter.expectMessage("Drive is NOT ready\n\nCould not find Thumbnails Folder: F:\\Thumbs\\");
    run<PageComposerContract>({projno}, [this](Screen& s) {
        EXPECT_FALSE(composer(s).showThumbs());
        // No pool is created without a confirmed folder, so pool() is null here and must not be
        // asked for pending work.
        EXPECT_EQ(composer(s).pool(), nullptr);
        EXPECT_TRUE(find<QLineEdit>(s, "TNSpath")->text().endsWith("VQ_thumbnails/"));
        click(&s, "cmdClose");
    });
    EXPECT_FALSE(QFileInfo::exists(thumb(1)));
}

TEST_F(ComposerTest, APhotoIsSelectedByItsThumbnailOrItsLineAndTurnedInThePreview)
{
    run<PageComposerContract>({projno}, [this](Screen& s) {
        PageComposerScreen& c = composer(s);
        click(&s, "img3");
        EXPECT_EQ(selected(s), 3);
        EXPECT_EQ(find<QLineEdit>(s, "wPicTitle")->text(), "Rose 3");
        EXPECT_EQ(back(s, 3), photostore::kThumbChosen);
        EXPECT_EQ(back(s, 1), photostore::kThumbPlain);
        EXPECT_FALSE(find(s, "cmdNext")->isEnabled());
        EXPECT_EQ(find<QLineEdit>(s, "txtPhotoLine")->text(), "NO other Links");
        EXPECT_EQ(find<QLineEdit>(s, "txtFileLine")->text(), "picno: 3 E:\\Photos\\ROSE3.jpg PathCd: 1");
        EXPECT_TRUE(find(s, "cmdLink")->isEnabled());
        EXPECT_FALSE(find(s, "cmdUnlink")->isEnabled());

        // Rows count from 0 and tiles from 1, so row 1 belongs to img2.
        clickRow(find<QListWidget>(s, "wPICSx"), 1);
        EXPECT_EQ(back(s, 2), photostore::kThumbChosen);
        EXPECT_EQ(back(s, 3), photostore::kThumbPlain);
        EXPECT_EQ(find<QLineEdit>(s, "wPicTitle")->text(), "Rose 2");

        // The rotation is the last turn chosen, not a running sum: two turns to the right read 90
        // and 90, and the left turn after them -90. A sum would have read 90, 180 and 90.
        const struct {
            const char* button;
            int rotation;
        } turns[] = {
            {"cmdRotateR", 90}, {"cmdRotateR", 90}, {"cmdRotateL", -90}, {"cmdReset", 0}, {"cmdRotateR", 90}};
        for (const auto& t : turns) {
            click(&s, t.button);
            EXPECT_EQ(c.rotation(), t.rotation) << t.button;
        }
        click(&s, "cmdNext");
        EXPECT_EQ(selected(s), 3);
        // The last button left the preview at 90. Going to another photo sets it back, so a turn
        // is not carried over to the next picture.
        EXPECT_EQ(c.rotation(), 0);
        click(&s, "cmdPrev");
        EXPECT_EQ(selected(s), 2);
        click(&s, "cmdClose");
    });
}

TEST_F(ComposerTest, PhotosAreNudgedMovedAndRemovedWithTheButtons)
{
    run<PageComposerContract>({projno}, [this](Screen& s) {
        clickRow(find<QListWidget>(s, "wPICSx"), 2);
        click(&s, "cmdNudgeUp");
        EXPECT_EQ(seqs(1), "1:1 3:2 2:3");
        EXPECT_EQ(selected(s), 2);

        prompter.expectMessage("Click the Enable button to allow Photo to be moved to another page");
        click(&s, "cmdMoveNext");
        click(&s, "chkEnable");
        EXPECT_TRUE(find(s, "chkLock")->isVisible());
        click(&s, "cmdMoveNext");
        // Photo 3 goes to page number 4, the next in display order, and becomes its first. Page 1
        // keeps "1:1 2:3": the gap at 2 is not closed, so seq gives an order and not a position.
        EXPECT_EQ(seqs(1), "1:1 2:3");
        EXPECT_EQ(seqs(4), "3:1");
        EXPECT_FALSE(find<QCheckBox>(s, "chkEnable")->isChecked());
        EXPECT_EQ(selected(s), 2);

        prompter.answer(Answer::Yes, "Remove this photo from this project?");
        click(&s, "cmdRemovePhoto");
        EXPECT_EQ(seqs(1), "1:1");
        EXPECT_EQ(lines(s).size(), 1);
        click(&s, "cmdClose");
    });
}

TEST_F(ComposerTest, TitlesAreSavedAndCloseAsksAboutUnsavedOnes)
{
    run<PageComposerContract>({projno}, [this](Screen& s) {
        EXPECT_FALSE(find(s, "cmdSavePage")->isEnabled());
        find<QLineEdit>(s, "PageTitle")->clear();
        typeText(&s, "PageTitle", "Spring");
        click(&s, "cmdSavePage");
        EXPECT_FALSE(find(s, "cmdSavePage")->isEnabled());

        EXPECT_FALSE(find(s, "cmdSavePhoto")->isEnabled());
        // Saving reduces runs of blanks to one: "Rose 1" followed by "  in  bloom" is stored as
        // "Rose 1 in bloom".
        typeText(&s, "wPicTitle", "  in  bloom");
        prompter.answer(Answer::No, "Changes have not been saved");
        click(&s, "cmdClose");
        // The answer No keeps the composer open and puts the focus on the save button that belongs
        // to the unsaved text.
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.focusWidget(), find(s, "cmdSavePhoto"));
        click(&s, "cmdSavePhoto");
        EXPECT_FALSE(find(s, "cmdSavePhoto")->isEnabled());
        click(&s, "cmdClose");
    });
    EXPECT_EQ(get("SELECT pagetitle FROM wpagdets WHERE wspageno = 1").toString(), "Spring");
    EXPECT_EQ(get("SELECT wpictitle FROM wpdets WHERE wspicno = 1").toString(), "Rose 1 in bloom");
}

TEST_F(ComposerTest, PagesAreInsertedThroughTheInserterAndRemoved)
{
    run<PageComposerContract>({projno}, [this](Screen& s) {
        click(&s, "NEXTpage"); // number 4, pageseq 2
        // The inserter runs inside the cmdAddPage click, so its script is registered before it. It
        // shows the place, 2, although the page's number is 4.
        when(PageInsertScreen::kName, [](Screen& ins) {
            EXPECT_EQ(find<QLineEdit>(ins, "txtCurrentPage")->text(), "2");
            EXPECT_EQ(find<QLineEdit>(ins, "txtPageTitle")->text(), "Four");
            click(&ins, "cmdAfter");
        });
        click(&s, "cmdAddPage");
        // The composer comes back on the new page: it was put after place 2, so it stands third of
        // four.
        EXPECT_EQ(find<QLineEdit>(s, "PageID")->text(), "Page 3 of 4");
        EXPECT_EQ(find<QLineEdit>(s, "PageTitle")->text(), "Edit this line...");
        EXPECT_EQ(lines(s), QStringList{"None"});

        prompter.answer(Answer::Yes, "Page: - 3\nPage Title:- Edit this line...\n\nRemove this page");
        click(&s, "cmdRemovePage");
        EXPECT_EQ(find<QLineEdit>(s, "PageID")->text(), "Page 3 of 3");
        EXPECT_EQ(find<QLineEdit>(s, "PageTitle")->text(), "Two");
        click(&s, "cmdClose");
    });
    // The insert pushed page 2 from pageseq 3 to 4, and removing the new page did not pull it
    // back. The label still read "Page 3 of 3", because it counts live pages and not pageseq
    // values.
    EXPECT_EQ(get("SELECT group_concat(wspageno || '@' || pageseq, ' ') FROM (SELECT * FROM wpagdets WHERE "
                  "deleted = 0 "
                  "ORDER BY pageseq)")
                  .toString(),
              "1@1 4@2 2@4");
}

TEST_F(ComposerTest, AddPlacesAPickedFileAtTheEndOfThePage)
{
    const QString file = disk + "/Photos/Garden/LILY.JPG";
    writeJpeg(file);
    run<PageComposerContract>({projno}, [&](Screen& s) {
        prompter.answerOpenFile(file, "File name");
        click(&s, "cmdAdd");
        EXPECT_EQ(lines(s).size(), 4);
        EXPECT_EQ(selected(s), 4);
        EXPECT_TRUE(lines(s)[3].contains("LILY PH:4"));
        // An empty answer stands for a cancelled file dialog, after which the page must still have
        // four lines.
        prompter.answerOpenFile(std::nullopt, "File name");
        click(&s, "cmdAdd");
        EXPECT_EQ(lines(s).size(), 4);
        click(&s, "cmdClose");
    });
    EXPECT_EQ(seqs(1), "1:1 2:2 3:3 4:4");
    // The picker started in the photo folder used last: the one just added.
    const auto dialogs = prompter.shown();
    QStringList folders;
    // The log holds every prompt shown, so the file dialogs are picked out. Their text includes
    // the folder they started in, which makes the second entry the one that must name Garden.
    for (const auto& d : dialogs)
        if (d.kind == ScriptedPrompter::Kind::OpenFile)
            folders << d.text;
    ASSERT_EQ(folders.size(), 2);
    EXPECT_TRUE(folders[1].contains("Garden")) << folders[1].toStdString();
}

TEST_F(ComposerTest, LinkAndUnlinkAPlantThroughTheFinder)
{
    db().insert("plants", {{"plantno", 12}, {"genuscd", 5}, {"genus", "Rosa"}});
    // The finder's answer is a list of plant numbers under tempPlants, here one plant.
    opener.standIn("ZK100S00", ChildResult{1, {{"tempPlants", QVariantList{12}}}});
    run<PageComposerContract>({projno}, [this](Screen& s) {
        menu.choose("Link this photo to a Plant");
        click(&s, "cmdLink");
        // Linking writes twice: the plant number on the placed photo's row and a plantpic row that
        // puts the photo in the plant's library.
        EXPECT_EQ(get("SELECT plantno FROM wpdets WHERE wspicno = 1").toInt(), 12);
        EXPECT_EQ(get("SELECT count(*) FROM plantpic WHERE plantno = 12 AND picno = 1").toInt(), 1);
        EXPECT_EQ(find<QLineEdit>(s, "txtLinkLine")->text(), "Linked to: Rosa ");
        EXPECT_TRUE(find(s, "cmdUnlink")->isEnabled());
        EXPECT_FALSE(find(s, "cmdLink")->isEnabled());
        EXPECT_TRUE(lines(s)[0].endsWith("PLno:12"));

        prompter.answer(Answer::Yes, "This photo is linked to this plant:");
        click(&s, "cmdUnlink");
        EXPECT_EQ(get("SELECT plantno FROM wpdets WHERE wspicno = 1").toInt(), 0);
        // Unlinking clears the number on the placed photo. The text "Has links" shows that the
        // library row made above is still there.
        EXPECT_EQ(find<QLineEdit>(s, "txtPhotoLine")->text(), "Has links");
        click(&s, "cmdClose");
    });
}

// Opened from a plant's photos, the finder starts on that plant's genus, not
// on the plant in hand's.
TEST_F(ComposerTest, TheLinkFinderStartsOnTheGenusOfThePlantItIsGiven)
{
    db().insert("plants", {{"plantno", 12}, {"genuscd", 5}, {"genus", "Rosa"}});
    f.s.setPlant("plantno", 30); // the plant in hand is another one
    f.s.setPlant("genus", "Ilex");
    QStringList started;
    opener.standIn("ZK100S00", [&started](const QVariantMap& args, Screen&) {
        started << args.value("genus").toString() + " " + args.value("sizesPlantno").toString();
        // Accepted, but without any plants: the composer has to treat this as nothing chosen,
        // which the count of plantpic at the end confirms.
        return ChildResult{1, {}};
    });
    // With plant 12 the genus comes from its row and its number is passed as sizesPlantno. With 0
    // the genus is that of the session's plant and sizesPlantno is empty, which leaves "Ilex"
    // followed by a lone blank.
    const struct {
        qint64 finderPlantno;
        const char* genus;
    } cases[] = {{12, "Rosa 12"}, {0, "Ilex "}};
    for (const auto& c : cases) {
        run<PageComposerContract>({projno, 0, 0, c.finderPlantno}, [this](Screen& s) {
            menu.choose("Link this photo to a Plant");
            click(&s, "cmdLink");
            click(&s, "cmdClose");
        });
        ASSERT_FALSE(started.isEmpty()) << c.finderPlantno;
        // takeLast also empties the list, so in the next pass the check for a new entry cannot be
        // met by this one.
        EXPECT_EQ(started.takeLast(), c.genus) << c.finderPlantno;
    }
    EXPECT_EQ(get("SELECT count(*) FROM plantpic").toInt(), 0) << "nothing chosen, nothing linked";
}

TEST_F(ComposerTest, ComposeChoosesALinkAndTakesTheComposedTextsBack)
{
    db().insert("plants", {{"plantno", 12}, {"genuscd", 5}, {"genus", "Rosa"}});
    db().insert("plantpic", {{"plantno", 12}, {"picno", 1}, {"seq", 1}});
    // picked is 0, the first link, here the plantpic row inserted above. linktoproj asks the
    // composer to keep the link, which is why plantno on the placed photo becomes 12 below.
    opener.standIn("ZK642S10", ChildResult{1, {{"picked", 0}, {"linktoproj", true}}});
    opener.standIn("ZK642S08", [](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args.value("plantno").toLongLong(), 12);
        EXPECT_EQ(args.value("title").toString(), "Rose 1");
        return ChildResult{1, {{"wasChanged", true}, {"title", "A rose"}, {"description", "Red"}}};
    });
    run<PageComposerContract>({projno}, [this](Screen& s) {
        EXPECT_TRUE(find(s, "cmdShowLinks")->isEnabled());
        click(&s, "cmdCompose");
        EXPECT_EQ(get("SELECT plantno FROM wpdets WHERE wspicno = 1").toInt(), 12);
        EXPECT_EQ(find<QLineEdit>(s, "txtLinkLine")->text(), "Linked to: Rosa ");
        click(&s, "cmdClose");
    });
    QStringList opened = opener.openedNames();
    EXPECT_TRUE(opened.contains("ZK642S10"));
    EXPECT_TRUE(opened.contains("ZK642S08"));
}

TEST_F(ComposerTest, AThumbnailIsRefreshedFromItsMenuAfterTheTimer)
{
    run<PageComposerContract>({projno}, [this](Screen& s) {
        PageComposerScreen& c = composer(s);
        // Waits for the pool first. Otherwise the removed file could come back from work begun on
        // opening, and not from the refresh.
        ASSERT_TRUE(spinUntil([&] { return c.pool()->pending() == 0; }));
        QFile::remove(thumb(2));
        menu.choose("Refresh this Thumbnail image");
        click(&s, "img2", Qt::RightButton);
        EXPECT_EQ(selected(s), 2);
        EXPECT_FALSE(QFileInfo::exists(thumb(2)));
        // The refresh hangs on a timer of the test's clock, so the file stays missing until the
        // clock is moved on. After that the pool still needs its own time.
        clock.advance(150);
        ASSERT_TRUE(spinUntil([&] { return c.pool()->pending() == 0; }));
        EXPECT_TRUE(QFileInfo::exists(thumb(2)));
        click(&s, "cmdClose");
    });
}

TEST_F(ComposerTest, TheInserterPutsThePageBeforeOrAfterAndShiftsTheRest)
{
    // The pages are 1, 2, 5 and 6 at places 1, 2, 4 and 5. Before page 5 the new page takes place
    // 4, and 5 and 6 move to 5 and 6. After page 2 it takes place 3, and the later pages move up
    // by one all the same, although 3 was free.
    const struct {
        bool before;
        qint64 atPage; // wsPageNo of the page with pageseq 4
        const char* after;
    } cases[] = {
        {true, 5, "1@1 2@2 9@4 5@5 6@6"},
        {false, 2, "1@1 2@2 9@3 5@5 6@6"},
    };
    for (const auto& c : cases) {
        db().exec("DELETE FROM wpagdets");
        for (const auto& [n, seq] : {std::pair{1, 1}, {2, 2}, {5, 4}, {6, 5}})
            db().insert("wpagdets", {{"projno", projno}, {"wspageno", n}, {"pageseq", seq}});
        // The removed page 8 still counts when the new number is chosen, so the new page is 9 and
        // not 7. Its pageseq of 9 has no effect on the places.
        const qint64 gone = db().insert("wpagdets", {{"projno", projno}, {"wspageno", 8}, {"pageseq", 9}});
        db().markDeleted("wpagdets", gone);
        // The second argument is 3 in both cases, and the new page still lands in different
        // places: the page number in the third decides.
        const auto r = run<PageInsertContract>(
            {projno, 3, c.atPage}, [&](Screen& s) { click(&s, c.before ? "cmdBefore" : "cmdAfter"); });
        EXPECT_TRUE(r.wasChanged);
        EXPECT_EQ(r.wsPageNo, 9);
        EXPECT_EQ(
            get("SELECT group_concat(wspageno || '@' || pageseq, ' ') FROM (SELECT * FROM wpagdets WHERE "
                "deleted = 0 ORDER BY pageseq)")
                .toString(),
            c.after);
    }
    // A page the project lacks: only Cancel, nothing changed.
    const auto r = run<PageInsertContract>({projno, 1, 77}, [](Screen& s) {
        EXPECT_EQ(find<QLineEdit>(s, "txtPageTitle")->text(), "ERROR: Not found in WPAGDETS");
        EXPECT_FALSE(find(s, "cmdBefore")->isEnabled());
        EXPECT_FALSE(find(s, "cmdAfter")->isEnabled());
        click(&s, "cmdCancel");
    });
    EXPECT_FALSE(r.wasChanged);
}

namespace {

// A project whose first page holds photos at seq 2, 5 and 9, its second
// page none; page numbers 1, 2 and 4 (3 removed).
struct PlaceTest : ComposerTest {
    PlaceTest()
    {
        opener.runReal(PhotoPlaceScreen::kName, PhotoPlaceScreen::factory(drives));
        // The base constructor has already placed its rows, so they are deleted outright before
        // the uneven ones go in. Page 1 stays as createProject made it.
        db().exec("DELETE FROM wpdets");
        db().exec("DELETE FROM wpagdets WHERE wspageno <> 1");
        for (const auto& [n, seq] : {std::pair{2, 2}, {4, 3}})
            db().insert("wpagdets",
                        {{"projno", projno}, {"wspageno", n}, {"pageseq", seq}, {"pagetitle", "P"}});
        const qint64 gone = db().insert("wpagdets", {{"projno", projno}, {"wspageno", 3}, {"pageseq", 4}});
        db().markDeleted("wpagdets", gone);
        for (const auto& [pic, seq] : {std::pair{1, 2}, {2, 5}, {3, 9}})
            db().insert("wpdets", {{"projno", projno}, {"wspageno", 1}, {"wspicno", pic}, {"seq", seq}});
    }
    // Opens the placer on a page number and returns its answer. A wsPageNo of 0 in that answer
    // means that nothing was chosen.
    PhotoPlaceContract::Result choose(qint64 wsPageNo, std::function<void(Screen&)> act)
    {
        return run<PhotoPlaceContract>({"ZK604", projno, wsPageNo}, std::move(act));
    }
};

} // namespace

TEST_F(PlaceTest, HandsBackThePageTheSeqAndTheSideThatThePlacementUses)
{
    // The placer answers with the seq of an existing photo and a side of it, never with a new
    // position. For photos at 2, 5 and 9 the top is "before 2" and the end "after 9". placePhoto
    // then numbers the page afresh from 1, as in "7:1 1:2 2:3 3:4".
    const struct {
        const char* what;
        const char* thumb; // clicked first, or none
        const char* button;
        qint64 seq;
        bool before;
        const char* placed; // picno:seq after placing photo 7
    } cases[] = {
        {"at the top", nullptr, "cmdAddTop", 2, true, "7:1 1:2 2:3 3:4"},
        {"at the end", nullptr, "cmdAddEnd", 9, false, "1:1 2:2 3:3 7:4"},
        {"after the middle one", "img2", "cmdInsertAfter", 5, false, "1:1 2:2 7:3 3:4"},
        {"before the middle one", "img2", "cmdInsertBefore", 5, true, "1:1 7:2 2:3 3:4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = choose(1, [&](Screen& s) {
            EXPECT_EQ(find<QLabel>(s, "ProjName")->text(), "Web Project: roses");
            if (c.thumb) {
                click(&s, c.thumb);
                EXPECT_EQ(find<QLineEdit>(s, "picfdets")->text(), "ROSE2.jpg");
            }
            click(&s, c.button);
        });
        ASSERT_TRUE(r.accepted());
        EXPECT_EQ(r.wsPageNo, 1);
        EXPECT_EQ(r.seq, c.seq);
        EXPECT_EQ(r.before, c.before);
        // Remembers the highest row number, so that whatever the placement adds can be deleted
        // afterwards by recno.
        const qint64 before = get("SELECT max(recno) FROM wpdets").toLongLong();
        // The placement goes in as a lambda so that it can be run again. However often that
        // happens, photo 7 must be on the page once when it is over.
        test::failAtEachStep(db(), {"wpdets"}, [&] {
            plantphotos::placePhoto(db(), {.projno = projno, .wsPageNo = r.wsPageNo, .wspicno = 7},
                                    r.before ? plantphotos::Placement::Before : plantphotos::Placement::After,
                                    r.seq);
        });
        EXPECT_EQ(seqs(1), c.placed);
        // Restores the start for the next case: the added row goes, and photos 1, 2 and 3 get
        // their seqs 2, 5 and 9 back, which the placement had changed to consecutive numbers.
        db().exec("DELETE FROM wpdets WHERE recno > ?", {before});
        db().exec("UPDATE wpdets SET seq = CASE wspicno WHEN 1 THEN 2 WHEN 2 THEN 5 ELSE 9 END");
    }
}

TEST_F(PlaceTest, OpensOnThePageOfThatNumberAndAChoiceStaysOnItsPage)
{
    // Page number 4 is the third in display order; a number the project lacks opens the first.
    choose(4, [this](Screen& s) {
        EXPECT_EQ(find<QLineEdit>(s, "PageID")->text(), "Page 3 of 3");
        // On a page without photos there is nothing to place beside, so cmdAddTop is the one
        // placement button left on.
        for (const char* b : {"cmdInsertBefore", "cmdInsertAfter", "cmdAddEnd"})
            EXPECT_FALSE(find(s, b)->isEnabled()) << b;
        EXPECT_TRUE(find(s, "cmdAddTop")->isEnabled());
        click(&s, "cmdClose");
    });
    const auto r = choose(3, [this](Screen& s) {
        EXPECT_EQ(find<QLineEdit>(s, "PageID")->text(), "Page 1 of 3");
        EXPECT_TRUE(find<QPlainTextEdit>(s, "mesage")->toPlainText().startsWith("Choose the page"));
        click(&s, "img3");
        click(&s, "NEXTpage");
        click(&s, "PREVpage");
        // Leaving a page drops the chosen thumbnail, and coming back does not restore it. The
        // placement therefore has to be refused with a message.
        EXPECT_TRUE(find<QLineEdit>(s, "picfdets")->text().isEmpty());
        prompter.expectMessage("Click on a thumbnail before using this button");
        click(&s, "cmdInsertBefore");
        click(&s, "LASTpage");
        click(&s, "cmdAddTop");
    });
    // The last page is number 4 and empty. There is no photo to refer to, so the top is given as
    // seq 1 with before set.
    EXPECT_EQ(r.wsPageNo, 4);
    EXPECT_EQ(r.seq, 1);
    EXPECT_TRUE(r.before);

    // Add New Page: the highest live number + 1 (the removed 3 is not counted), last in order.
    const auto added = choose(1, [this](Screen& s) {
        click(&s, "cmdAddPage");
        EXPECT_EQ(find<QLineEdit>(s, "PageID")->text(), "Page 4 of 4");
        EXPECT_EQ(find<QLineEdit>(s, "PageDesc")->text(), "Edit this line...");
        click(&s, "cmdClose");
    });
    // Closing after adding a page chooses nothing, but the page itself stays in the project, as
    // the next check shows.
    EXPECT_EQ(added.wsPageNo, 0);
    // The removed page 3 also has pageseq 4. The new page takes the same place, so places of
    // removed pages are free again.
    EXPECT_EQ(get("SELECT pageseq FROM wpagdets WHERE deleted = 0 AND wspageno = 5").toInt(), 4);

    // A right click on a placement button leaves the program and chooses nothing.
    const auto quit = choose(1, [](Screen& s) { click(&s, "cmdAddEnd", Qt::RightButton); });
    EXPECT_EQ(quit.wsPageNo, 0);
    EXPECT_EQ(quit.chain, QuitChain::program);
}

TEST_F(PlaceTest, MakesNoThumbnailsIntoAMissingFolder)
{
    // Without the recorded row the placer falls back to the VQ_thumbnails folder. That folder is
    // missing, and opening the screen must not create it.
    db().exec("DELETE FROM wpfoldrs WHERE projno = 0");
    choose(1, [this](Screen& s) {
        EXPECT_EQ(static_cast<PhotoPlaceScreen&>(s).pool(), nullptr);
        EXPECT_TRUE(find<QLineEdit>(s, "TNpath")->text().endsWith("VQ_thumbnails/"));
        click(&s, "cmdClose");
    });
    EXPECT_FALSE(QFileInfo::exists(f.s.fipath + "VQ_thumbnails"));
}

TEST_F(ComposerTest, AddMoreTagsTheFolderFilesToPagesAndAppliesThem)
{
    for (const char* n : {"LILY", "TULIP", "IRIS"})
        writeJpeg(disk + "/Photos/" + n + ".jpg");
    run<PageComposerContract>({projno}, [this](Screen& s) {
        when(FolderTagScreen::kName, [this](Screen& t) {
            EXPECT_EQ(find<QLineEdit>(t, "txtHeading")->text(),
                      QStringLiteral("%1 1 E:\\Photos\\:").arg(projno));
            QListWidget* files = find<QListWidget>(t, "lstFiles");
            // Three new files and the three placed ones, in name order: IRIS and LILY come ahead
            // of ROSE1, which puts ROSE1 at index 2. Its line shows page 1 and stars, which a file
            // tagged by hand below does not get.
            EXPECT_EQ(texts(files).size(), 6);
            EXPECT_TRUE(texts(files)[2].startsWith("  1  ***ROSE1.JPG ")) << texts(files)[2].toStdString();
            // The limit box corrects a value over 21.
            find<QLineEdit>(t, "txtLimit")->clear();
            typeText(&t, "txtLimit", "40");
            prompter.expectMessage("The maximum is 21 photos per page");
            pressKey(&t, "txtLimit", Qt::Key_Return);
            EXPECT_EQ(find<QLineEdit>(t, "txtLimit")->text(), "21");
            // IRIS (line 1) by hand to page 9; then the rest automatically from page 5.
            clickRow(files, 0);
            EXPECT_EQ(find<QLineEdit>(t, "txtFileName")->text(), "IRIS.jpg");
            QSpinBox* tagPage = find<QSpinBox>(t, "spnTagPage");
            EXPECT_EQ(tagPage->value(), 1);
            EXPECT_EQ(tagPage->maximum(), 30);
            // The spinner goes down to 0, which Tag and Auto Tag refuse with a tip.
            pressKey(&t, "spnTagPage", Qt::Key_Down);
            EXPECT_EQ(tagPage->value(), 0);
            const struct {
                const char* button;
                const char* text;
                const char* title;
            } noPage[] = {
                {"cmdTag", "Use the spinner control to select a Start page for Auto-Tagging", "Tip"},
                {"cmdAutoTag", "Use the spinner control to select a page to begin Auto-Tagging",
                 "Information"},
            };
            for (const auto& c : noPage) {
                SCOPED_TRACE(c.button);
                prompter.expectMessage(c.text);
                click(&t, c.button);
                // The queued expectation covers the text. Title and icon are read from the last
                // message shown, so these checks must follow the click.
                EXPECT_EQ(prompter.last()->title, c.title);
                EXPECT_EQ(prompter.last()->icon, Icon::Information);
                EXPECT_TRUE(texts(files)[0].startsWith("        IRIS.JPG")) << "still untagged";
            }
            tagPage->setValue(9);
            click(&t, "cmdTag");
            EXPECT_TRUE(texts(files)[0].startsWith("  9     IRIS.JPG"));
            click(&t, "cmdSelectUntagged");
            // Of the six files three were placed before and IRIS is tagged by hand, which leaves
            // LILY and TULIP.
            EXPECT_EQ(files->selectedItems().size(), 2);
            find<QSpinBox>(t, "spnTagPage")->setValue(5);
            prompter.answer(Answer::Yes, "Auto-tagging will begin by Tagging photos to Page:  5");
            click(&t, "cmdAutoTag");
            const QStringList pages = texts(find<QListWidget>(t, "lstPages"));
            EXPECT_TRUE(pages.contains("Page:    5 ::     2 TAGGED for Linking"))
                << pages.join('\n').toStdString();
            // The limit is 21 photos and page 9 has one tagged, so 20 more fit.
            EXPECT_TRUE(pages.contains("Page:    9 :: You can TAG another 20 photos to this page"));
            click(&t, "cmdApply");
        });
        click(&s, "cmdAddMore");
        EXPECT_EQ(find<QLineEdit>(s, "PageID")->text(), "Page 1 of 5");
        click(&s, "cmdClose");
    });
    // Applying makes the two tagged pages and puts them at the end, page 5 at place 4 and page 9
    // at place 5. The numbers between them are not created.
    EXPECT_EQ(get("SELECT group_concat(wspageno || '@' || pageseq, ' ') FROM (SELECT * FROM wpagdets WHERE "
                  "deleted = 0 "
                  "ORDER BY pageseq)")
                  .toString(),
              "1@1 4@2 2@3 5@4 9@5");
    // Photo numbers are given out by page: LILY and TULIP on page 5 become 4 and 5, and IRIS on
    // page 9 becomes 6, although it was tagged first.
    EXPECT_EQ(seqs(5), "4:1 5:2");
    EXPECT_EQ(get("SELECT picfname FROM picheads WHERE picno = 6").toString(), "IRIS");
}

TEST_F(ComposerTest, ViewDetailsAndEditOpenThePhotosOwnScreens)
{
    db().insert("plants", {{"plantno", 12}, {"genuscd", 5}, {"genus", "Rosa"}});
    db().exec("UPDATE wpdets SET plantno = 40 WHERE wspicno = 2"); // a plant that has gone
    db().exec("UPDATE wpdets SET plantno = 12 WHERE wspicno = 3");
    opener.standIn("ZK100S07", ChildResult{0, {}});
    opener.standIn("ZK100S71", ChildResult{0, {}});
    opener.standIn("ZK100S20", ChildResult{0, {}});
    run<PageComposerContract>({projno}, [this](Screen& s) {
        click(&s, "cmdView");
        click(&s, "cmdDetails");
        // No link: nothing to edit in.
        prompter.expectMessage("Cannot edit\n\nLink this photo to a Plant or Garden and try again");
        click(&s, "cmdEdit");
        // A plant that has gone is told before any library link is made.
        clickRow(find<QListWidget>(s, "wPICSx"), 1);
        prompter.expectMessage("ERROR: Not fouind in PLANTS");
        click(&s, "cmdEdit");
        EXPECT_EQ(get("SELECT count(*) FROM plantpic").toInt(), 0);
        // A plant without this photo in its library gets the link, then its photo screen opens.
        clickRow(find<QListWidget>(s, "wPICSx"), 2);
        prompter.expectMessage("A record has been added in PLANTPIC");
        click(&s, "cmdEdit");
        // The added library row has seq 1 and mainpic 1; the plant had no photos before it.
        EXPECT_EQ(
            get("SELECT plantno || ':' || seq || ':' || mainpic FROM plantpic WHERE picno = 3").toString(),
            "12:1:1");
        EXPECT_EQ(selected(s), 3);
        click(&s, "cmdClose");
    });
    QStringList opened;
    for (const auto& c : opener.calls())
        opened << c.name + (c.modeless ? "~" : "");
    // The mark after a name stands for a screen opened modeless: the viewer and the details are,
    // the plant's photo screen is not. It appears once for three clicks on Edit, as the first two
    // ended in a message.
    EXPECT_EQ(opened.filter("ZK100S").join(' '), "ZK100S07~ ZK100S71~ ZK100S20");
    const auto details = opener.calls()[opener.openedNames().indexOf("ZK100S71")].args;
    EXPECT_TRUE(details.value("paPaxFna").toString().endsWith("ROSE1.jpg"));

    // A photo of a garden area opens the garden photo editor on that photo,
    // not on the one another screen last left in the session.
    db().exec("UPDATE wpdets SET grno = 3, gnareacd = 7 WHERE wspicno = 1");
    f.s.flow().picno = 3;
    QString editing;
    qint64 finder = -1;
    opener.standIn("ZK605S04", [&](const QVariantMap& a, Screen&) {
        finder = a.value("finderPlantno").toLongLong();
        editing = QStringLiteral("%1 %2 %3 plant %4")
                      .arg(a.value("picno").toLongLong())
                      .arg(a.value("grno").toLongLong())
                      .arg(a.value("gnareacd").toLongLong())
                      .arg(a.value("plantno").toLongLong());
        return ChildResult{0, {}};
    });
    run<PageComposerContract>({projno}, [this](Screen& s) {
        clickRow(find<QListWidget>(s, "wPICSx"), 0);
        click(&s, "cmdEdit");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(editing, "1 3 7 plant 0");
    EXPECT_EQ(finder, 0);
    // Opened from a plant's photos, the editor's finder starts on that plant's genus.
    run<PageComposerContract>({projno, 0, 0, 12}, [this](Screen& s) {
        clickRow(find<QListWidget>(s, "wPICSx"), 0);
        click(&s, "cmdEdit");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(finder, 12);
}

// A plant's photo that marks the plant on a garden photo opens the garden
// photo editor on the place the composer was opened on, not on the place in
// hand.
TEST_F(ComposerTest, AMarkedPlantsPhotoOpensTheEditorOnTheComposersPlace)
{
    db().insert("plants", {{"plantno", 12}, {"genuscd", 5}, {"genus", "Rosa"}});
    db().exec("UPDATE wpdets SET plantno = 12 WHERE wspicno = 1");
    db().insert("plantpic", {{"plantno", 12}, {"picno", 1}});
    db().insert("gardpics", {{"picno", 1}, {"grno", 3}, {"gnareacd", 7}});
    db().insert("picdets", {{"picno", 1}, {"plantno", 12}});
    f.s.flow().grno = 5;
    f.s.flow().gnareacd = 6;
    QVector<QVariantMap> edited;
    opener.standIn("ZK605S04", [&](const QVariantMap& a, Screen&) {
        edited << a;
        return ChildResult{0, {}};
    });
    // The photo itself belongs to area 3, 7 and the session is on 5, 6. Opened without a place, in
    // the second pass, the composer must pass on 0 and 0 and take neither of them.
    for (const qint64 grno : {3, 0}) {
        SCOPED_TRACE(grno);
        run<PageComposerContract>({projno, grno, grno ? 7 : 0}, [this](Screen& s) {
            clickRow(find<QListWidget>(s, "wPICSx"), 0);
            click(&s, "cmdEdit");
            click(&s, "cmdClose");
        });
        ASSERT_FALSE(edited.isEmpty());
        EXPECT_EQ(edited.last().value("plantno").toLongLong(), 12);
        EXPECT_EQ((QList<qint64>{edited.last().value("grno").toLongLong(),
                                 edited.last().value("gnareacd").toLongLong()}),
                  (QList<qint64>{grno, grno ? 7 : 0}));
    }
    EXPECT_EQ(edited.size(), 2);
}

TEST_F(ComposerTest, AVideoPlaysThroughTheLauncherAndTakesAStillPicture)
{
    // This row makes the ending a video type. It is matched without regard to case, since picheads
    // below has it in small letters.
    db().insert("phototyp", {{"phototyp", "MP4"}, {"videotype", true}});
    // The players are kept in the program's database. Clearing them first leaves the inserted one
    // as the only candidate.
    f.s.system().exec("DELETE FROM players");
    f.s.system().insert("players", {{"playerfile", "/usr/bin/true"}, {"preferred", true}});
    QFile video(disk + "/Photos/CLIP.mp4");
    ASSERT_TRUE(video.open(QIODevice::WriteOnly));
    video.write("not really a video");
    video.close();
    db().insert(
        "picheads",
        {{"picno", 9}, {"picpathcd", 1}, {"picfname", "CLIP"}, {"picftype", "mp4"}, {"oleflag", "M"}});
    db().insert("wpdets", {{"projno", projno}, {"wspageno", 1}, {"wspicno", 9}, {"seq", 4}});
    const QString still = disk + "/Photos/still.jpg";
    writeJpeg(still);
    run<PageComposerContract>({projno}, [&](Screen& s) {
        // A video without a still picture has a shared image on its tile. Once a still is chosen
        // below, the tile shows a thumbnail of the video's own, 9-100.jpg.
        EXPECT_EQ(find<photostore::ThumbTile>(s, "img4")->findChild<QLineEdit*>("thumbname")->text(),
                  "PlayVideo-TN.gif");
        clickRow(find<QListWidget>(s, "wPICSx"), 3);
        EXPECT_TRUE(find(s, "getVidPhoto")->isVisible());
        click(&s, "cmdView");
        ASSERT_EQ(launcher.calls.size(), 1);
        EXPECT_EQ(launcher.calls[0].program, "/usr/bin/true");
        EXPECT_TRUE(launcher.calls[0].arguments.value(0).endsWith("CLIP.mp4"));
        prompter.answerOpenFile(still, "File name");
        click(&s, "getVidPhoto");
        // The dialog returned a path on the test disk. What is stored is the path with its drive
        // letter, the form the rest of the tables use for folders.
        EXPECT_EQ(get("SELECT vidpicname FROM picheads WHERE picno = 9").toString(), "E:\\Photos\\still.jpg");
        EXPECT_EQ(selected(s), 4);
        EXPECT_EQ(find<photostore::ThumbTile>(s, "img4")->findChild<QLineEdit*>("thumbname")->text(),
                  "9-100.jpg");
        click(&s, "cmdClose");
    });
}

TEST_F(ComposerTest, WithoutAPlayerOnlyAVideoIsHandedToTheDesktop)
{
    db().insert("phototyp", {{"phototyp", "MP4"}, {"videotype", true}});
    f.s.system().exec("DELETE FROM players");
    // The four files have the same flag and the same content, so the type alone decides. mp4 is
    // listed in phototyp and goes to the desktop. The others are not listed and start nothing,
    // since a desktop may run such a file where it would show a video.
    const struct {
        const char* type;
        const char* program; // what is started, "" nothing
    } cases[] = {
        {"mp4", "xdg-open"},
        {"sh", ""},
        {"exe", ""},
        {"jar", ""},
    };
    // Counts up with each case, because the picheads rows of earlier cases are not deleted.
    qint64 picno = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const QString file = disk + "/Photos/CLIP" + QString::number(picno) + "." + c.type;
        QFile clip(file);
        ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
        clip.write("[Desktop Entry]\nExec=sh -c true\n");
        clip.close();
        db().insert("picheads", {{"picno", picno},
                                 {"picpathcd", 1},
                                 {"picfname", "CLIP" + QString::number(picno)},
                                 {"picftype", c.type},
                                 {"oleflag", "M"}});
        // Clears the previous clip, so that the fourth line of the list belongs to the file of
        // this case.
        db().exec("DELETE FROM wpdets WHERE seq = 4");
        db().insert("wpdets", {{"projno", projno}, {"wspageno", 1}, {"wspicno", picno}, {"seq", 4}});
        launcher.calls.clear();
        run<PageComposerContract>({projno}, [&](Screen& s) {
            clickRow(find<QListWidget>(s, "wPICSx"), 3);
            if (QString(c.program).isEmpty())
                prompter.expectMessage("This file cannot be played as a video");
            else
                prompter.expectMessage("Preferred Media Player not found");
            click(&s, "cmdView");
            if (QString(c.program).isEmpty()) {
                EXPECT_TRUE(launcher.calls.isEmpty());
            } else {
                ASSERT_EQ(launcher.calls.size(), 1);
                EXPECT_EQ(launcher.calls[0].program, c.program);
                EXPECT_EQ(launcher.calls[0].arguments.value(0), file);
            }
            click(&s, "cmdClose");
        });
        // Checked inside the loop, so a message that never came is reported under the type it
        // belongs to.
        EXPECT_TRUE(prompter.verifyDone());
        ++picno;
    }
}

TEST_F(ComposerTest, LinkToAGardenAreaThroughTheAreaLinker)
{
    db().insert("gardener", {{"grno", 3}, {"firstname", "Ann"}, {"surname", "Lee"}});
    db().insert("gnareas", {{"grno", 3}, {"gnareacd", 7}, {"areadesc", "Border"}});
    QString handedFile;
    QVector<std::pair<qint64, qint64>> startedOn; // the linker's gardener and area
    // Reads the arguments back through the linker's own contract, so the test sees file, gardener
    // and area the way that screen would.
    opener.standIn("ZK630S02", [&handedFile, &startedOn](const QVariantMap& args, Screen&) {
        const AreaLinkContract::Args a = AreaLinkContract::Args::fromMap(args);
        handedFile = a.file.pathxname;
        startedOn << std::pair{a.grno, a.gnareacd};
        return ChildResult{1, {{"grno", 3}, {"gnareacd", 7}}};
    });
    run<PageComposerContract>({projno}, [this](Screen& s) {
        menu.choose("Link this photo to a Garden Area");
        click(&s, "cmdLink");
        EXPECT_EQ(find<QLineEdit>(s, "txtLinkLine")->text(), "Linked to: Border in Ann Lee");
        EXPECT_TRUE(lines(s)[0].endsWith("GRno:3"));
        click(&s, "cmdClose");
    });
    // An area link fills the gardener and the area and leaves plantno at 0.
    EXPECT_EQ(
        get("SELECT grno || ':' || gnareacd || ':' || plantno FROM wpdets WHERE wspicno = 1").toString(),
        "3:7:0");
    EXPECT_EQ(handedFile.endsWith("ROSE1.jpg"), true);
    // Opened on a gardener and area, the linker starts there; else on the program's.
    db().exec("UPDATE wpdets SET grno = 0, gnareacd = 0 WHERE wspicno = 1");
    run<PageComposerContract>({projno, 3, 7}, [this](Screen& s) {
        menu.choose("Link this photo to a Garden Area");
        click(&s, "cmdLink");
        click(&s, "cmdClose");
    });
    const Session& s = f.s;
    ASSERT_EQ(startedOn.size(), 2);
    // The start expected without a given place is worked out from the session's own lists.
    // recordAt may find no row, and that counts as 0.
    EXPECT_EQ(startedOn[0], (std::pair{recordAt(s, s.gr, s.grindx).value_or(0),
                                       recordAt(s, s.area, s.areaindx).value_or(0)}));
    EXPECT_EQ(startedOn[1], (std::pair<qint64, qint64>{3, 7}));

    // The program's chosen rows elsewhere leave the linker on what the composer was given.
    f.s.gr = {{"Bob Hay", 5, {}}};
    // From here on the session has gardener 5 and area 9 chosen. Neither number may turn up in
    // what the linker is handed.
    f.s.grindx = 1;
    f.s.area = {{"Pond", 9, {}}};
    f.s.areaindx = 1;
    const struct {
        qint64 grno, gnareacd;
    } given[] = {{0, 0}, {3, 7}};
    for (const auto& g : given) {
        // cmdLink is off for a photo that has a link, so the link left by the run before is
        // cleared.
        db().exec("UPDATE wpdets SET grno = 0, gnareacd = 0 WHERE wspicno = 1");
        startedOn.clear();
        run<PageComposerContract>({projno, g.grno, g.gnareacd}, [this](Screen& s) {
            menu.choose("Link this photo to a Garden Area");
            click(&s, "cmdLink");
            click(&s, "cmdClose");
        });
        ASSERT_EQ(startedOn.size(), 1);
        EXPECT_EQ(startedOn[0], (std::pair{g.grno, g.gnareacd}));
    }
}

TEST_F(ComposerTest, EveryWriteOfTheScreenRefusesAReadOnlyDatabaseFirst)
{
    // Turns whole tables into one list of strings, so a change in any column, a deletion flag
    // included, shows in a single comparison. The order by recno keeps the two readings
    // comparable.
    const auto tables = [this] {
        QStringList out;
        for (const char* t : {"wpdets", "wpagdets", "picheads"})
            for (const QVariantList& r : db().rows(QStringLiteral("SELECT * FROM %1 ORDER BY recno").arg(t)))
                for (const QVariant& v : r)
                    out << v.toString();
        return out;
    };
    const QStringList before = tables();
    f.s.VQreadonly = true;
    run<PageComposerContract>({projno}, [this](Screen& s) {
        // Without this tick cmdMoveNext would stop at its own message about the Enable button and
        // never reach the read-only refusal.
        click(&s, "chkEnable");
        for (const char* b : {"cmdNudgeDown", "cmdMoveNext", "cmdRemovePhoto", "cmdRemovePage"}) {
            prompter.expectMessage(db::kReadOnlyRefusal);
            click(&s, b);
            EXPECT_TRUE(prompter.verifyDone()) << b;
        }
        // The save buttons stay off until a text has changed, so something has to be typed before
        // the refusal can be seen.
        typeText(&s, "wPicTitle", " red");
        prompter.expectMessage(db::kReadOnlyRefusal);
        click(&s, "cmdSavePhoto");
        typeText(&s, "PageTitle", " first");
        prompter.expectMessage(db::kReadOnlyRefusal);
        click(&s, "cmdSavePage");
        // The inserter refuses before it writes.
        when(PageInsertScreen::kName, [this](Screen& i) {
            prompter.expectMessage(db::kReadOnlyRefusal);
            click(&i, "cmdAfter");
            click(&i, "cmdCancel");
        });
        click(&s, "cmdAddPage");
        // Both refused texts are still unsaved at this point, which is why Close asks. Yes gives
        // them up.
        prompter.answer(Answer::Yes, "Changes have not been saved");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(tables(), before);
}

TEST_F(ComposerTest, TheBalloonsAndTheGuideLinkOpenTheComposersOwnGuidePage)
{
    const auto shipped = [this](const char* code) {
        return f.s.system().scalar("SELECT mesage FROM messages WHERE callcode = ?", {code}).toString();
    };
    // The balloon's wording is taken from the messages table and not repeated here. It must not be
    // empty, or a balloon that never appeared would pass the comparison.
    ASSERT_FALSE(shipped("BLBALLOONS").isEmpty());
    f.s.system().exec("DELETE FROM uglinks WHERE callcode IN ('UG642S0301', 'chkBALLOON')");
    f.s.system().insert(
        "uglinks", {{"callcode", "UG642S0301"}, {"ugremurl", "composer.html"}, {"uglocurl", "composer.htm"}});
    f.s.system().insert(
        "uglinks", {{"callcode", "chkBALLOON"}, {"ugremurl", "balloons.html"}, {"uglocurl", "balloons.htm"}});
    // The online page is this path followed by the row's ugremurl, so the code UG642S0301 leads to
    // composer.html under it.
    f.s.ugrempath = "https://guide.example.org/";
    f.s.puUserGuid = "R";
    f.s.pShowBalloons = true;
    // A real pointer does not take part in the test, so the enter event is built by hand with
    // local, window and screen positions, and sent directly to the widget.
    const auto enter = [](QWidget* w) {
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(w, &e);
    };
    // Gives an empty string when there is no balloon, so "no balloon" and its text can be checked
    // by one comparison.
    const auto balloon = [](Screen& s) {
        const HelpBalloon* b = balloonOf(s);
        return b ? b->text() : QString();
    };
    run<PageComposerContract>({projno}, [&](Screen& s) {
        auto* box = find<QCheckBox>(s, "chkBalloons");
        EXPECT_TRUE(box->isChecked());
        QWidget* link = find(s, "UGlink");
        enter(box);
        EXPECT_EQ(balloon(s), shipped("BLBALLOONS"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(box, &leave);
        EXPECT_EQ(balloon(s), "");
        enter(link);
        EXPECT_EQ(balloon(s), shipped("BLOPTIONS"));
        QTest::mouseClick(link, Qt::LeftButton);
        processEvents();
        EXPECT_EQ(balloon(s), "") << "a click on the link bursts the balloon";
        // The link's menu opens the same page; the switch's menu the balloons' page.
        find<QMenu>(s, "UGlinkMenu")->findChild<QAction*>("actGuideOnline")->trigger();
        find<QMenu>(s, "chkBalloonsMenu")->findChild<QAction*>("actBalloonOnline")->trigger();
        QTest::mouseClick(box, Qt::LeftButton);
        // The switch writes to the session at once, without waiting for the composer to close.
        EXPECT_FALSE(f.s.pShowBalloons);
        click(&s, "cmdClose");
    });
    QStringList opened;
    for (const QUrl& u : links.opened)
        opened << u.toString();
    EXPECT_EQ(opened, (QStringList{"https://guide.example.org/composer.html",
                                   "https://guide.example.org/composer.html",
                                   "https://guide.example.org/balloons.html"}));
    EXPECT_FALSE(f.s.pShowBalloons);
}

TEST_F(ComposerTest, TheTaggersStepsStopAtBothEndsWithANoticeAndThePageListChoosesNoFile)
{
    // The tagger takes the record number of the paths row and not its pathcd, so the number is
    // looked up.
    const qint64 paRecno = get("SELECT recno FROM paths WHERE pathcd = 1").toLongLong();
    run<FolderTagContract>({projno, paRecno, "E:\\Photos\\", 1}, [this](Screen& t) {
        QListWidget* files = find<QListWidget>(t, "lstFiles");
        auto* name = find<QLineEdit>(t, "txtFileName");
        ASSERT_EQ(files->count(), 3);
        EXPECT_EQ(name->text(), "ROSE1.jpg");
        // At the first file the step back brings up a notice and moves nothing. The same holds for
        // the step on from the last.
        prompter.expectNotice("First photo is displayed");
        click(&t, "cmdPrev");
        EXPECT_EQ(files->currentRow(), 0);
        click(&t, "cmdNext");
        EXPECT_EQ(name->text(), "ROSE2.jpg");
        click(&t, "cmdLast");
        prompter.expectNotice("LAST photo is displayed");
        click(&t, "cmdNext");
        EXPECT_EQ(name->text(), "ROSE3.jpg");
        // Stepping leaves only the new line selected.
        files->item(0)->setSelected(true);
        // The step is counted from the current line, ROSE3, not from the first line just selected
        // beside it. It lands on ROSE2, and the extra selection is gone.
        click(&t, "cmdPrev");
        EXPECT_EQ(files->selectedItems().size(), 1);
        EXPECT_EQ(name->text(), "ROSE2.jpg");
        // A page line is only read: the file in hand stays.
        QListWidget* pages = find<QListWidget>(t, "lstPages");
        ASSERT_GT(pages->count(), 0);
        clickRow(pages, 0);
        EXPECT_EQ(files->currentRow(), 1);
        EXPECT_EQ(name->text(), "ROSE2.jpg");
        click(&t, "cmdCancel");
    });
}

TEST_F(ComposerTest, TheDevelopersGridEditsThePageRowsAndTheComposerReadsThemAgain)
{
    run<PageComposerContract>({projno}, [](Screen& s) {
        EXPECT_FALSE(find(s, "cmdBrow")->isVisible());
        click(&s, "cmdClose");
    });
    f.s.hollisfernguy = true;
    run<PageComposerContract>({projno}, [this](Screen& s) {
        ASSERT_TRUE(find(s, "cmdBrow")->isVisible());
        // The grid is modal, and cmdBrow comes back only when it has closed. What happens in it
        // must therefore be arranged before the click.
        whenModal([](QWidget* d) {
            auto* grid = d->findChild<QTableWidget*>("grid");
            ASSERT_TRUE(grid);
            EXPECT_EQ(grid->rowCount(), 3);
            EXPECT_EQ(grid->item(0, 4)->text(), "Edit me...");
            grid->item(0, 4)->setText("Roses in June");
            grid->item(0, 0)->setText("99"); // the record number stays
            d->close();
        });
        click(&s, "cmdBrow");
        // The new title is on the composer without turning a page, so the page rows were read
        // again when the grid closed.
        EXPECT_EQ(find<QLineEdit>(s, "PageTitle")->text(), "Roses in June");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(get("SELECT count(*) FROM wpagdets WHERE recno = 99").toInt(), 0);
}

TEST_F(ComposerTest, TheGuideLinksMenuOpensTheScreensOwnPageOnTheBuilderAndTheTagger)
{
    f.s.system().exec("DELETE FROM uglinks WHERE callcode IN ('UG642S0201', 'UG642S0601')");
    f.s.system().insert(
        "uglinks", {{"callcode", "UG642S0201"}, {"ugremurl", "builder.html"}, {"uglocurl", "builder.htm"}});
    f.s.system().insert(
        "uglinks", {{"callcode", "UG642S0601"}, {"ugremurl", "tagger.html"}, {"uglocurl", "tagger.htm"}});
    f.s.ugrempath = "https://guide.example.org/";
    const auto online = [](Screen& s) {
        // Triggers the menu's action by its name, so no menu has to open on the screen.
        find<QMenu>(s, "UGlinkMenu")->findChild<QAction*>("actGuideOnline")->trigger();
    };
    // Opened with project number 0, the builder asks about unsaved changes on Close although
    // nothing was typed.
    run<BuilderContract>({0}, [&, this](Screen& s) {
        online(s);
        prompter.answer(Answer::Yes, "Changes have not been saved");
        click(&s, "cmdClose");
    });
    const qint64 paRecno = get("SELECT recno FROM paths WHERE pathcd = 1").toLongLong();
    run<FolderTagContract>({projno, paRecno, "E:\\Photos\\", 1}, [&](Screen& t) {
        online(t);
        click(&t, "cmdCancel");
    });
    QStringList opened;
    for (const QUrl& u : links.opened)
        opened << u.toString();
    EXPECT_EQ(opened, (QStringList{"https://guide.example.org/builder.html",
                                   "https://guide.example.org/tagger.html"}));
}

TEST_F(PlaceTest, ANewPageIsRefusedOnAReadOnlyDatabase)
{
    // Counts live pages, leaving out the removed page 3. It is taken before the run, so the check
    // at the end needs no fixed number.
    const int pages = get("SELECT count(*) FROM wpagdets WHERE deleted = 0").toInt();
    f.s.VQreadonly = true;
    choose(1, [this](Screen& s) {
        prompter.expectMessage(db::kReadOnlyRefusal);
        click(&s, "cmdAddPage");
        EXPECT_EQ(find<QLineEdit>(s, "PageID")->text(), "Page 1 of 3");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(get("SELECT count(*) FROM wpagdets WHERE deleted = 0").toInt(), pages);
}

TEST_F(ComposerTest, TheTaggersApplyRefusesAReadOnlyDatabaseAndKeepsTheTags)
{
    writeJpeg(disk + "/Photos/LILY.jpg");
    const qint64 paRecno = get("SELECT recno FROM paths WHERE pathcd = 1").toLongLong();
    f.s.VQreadonly = true;
    const auto r = run<FolderTagContract>({projno, paRecno, "E:\\Photos\\", 1}, [this](Screen& t) {
        QListWidget* files = find<QListWidget>(t, "lstFiles");
        clickRow(files, 0);
        EXPECT_EQ(find<QLineEdit>(t, "txtFileName")->text(), "LILY.jpg");
        find<QSpinBox>(t, "spnTagPage")->setValue(6);
        click(&t, "cmdTag");
        prompter.expectMessage(db::kReadOnlyRefusal);
        click(&t, "cmdApply");
        // A refused Apply leaves the tagger open and the line still shows page 6, so the tagging
        // work is not lost.
        EXPECT_TRUE(t.isVisible());
        EXPECT_TRUE(texts(files)[0].startsWith("  6     LILY.JPG"));
        click(&t, "cmdCancel");
    });
    EXPECT_FALSE(r.picsadded);
    // Still the three photos of the fixture: the refusal came before LILY got a row, and the next
    // check shows that page 6 was not made either.
    EXPECT_EQ(get("SELECT count(*) FROM picheads").toInt(), 3);
    EXPECT_EQ(get("SELECT count(*) FROM wpagdets WHERE wspageno = 6").toInt(), 0);
}
