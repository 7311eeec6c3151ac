/*
 * Runs the real photo detail screen over a scratch database and checks both what its boxes show
 * and what the tables hold afterwards. The fixture supplies one folder row, one plant and one
 * small JPEG; the tests add the photo, link and specimen rows they need and then call detail(),
 * which hands the open screen to a lambda. Questions and messages are queued on the prompter
 * before the click that raises them, so those two steps cannot be swapped. Saves that happen at
 * once are queried inside the lambda, the rest after the screen has closed.
 */
#include "photostore/screens/PhotoScreenFixture.h"
#include "plantphotos/screens/PhotoDetailScreen.h"

#include <QImage>
#include <QTabWidget>

using namespace mb;
using namespace mb::test;

namespace {

// Member order matters: mount is made from disk, and drives is built from mount, so each must be
// declared after the one it reads.
struct PhotoDetail : PhotoScreenTest {
    TempFolder disk;
    QString mount = disk.mkdir("disk");
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume("/", "11112222")}, {{'P', "0000BEEF", mount}});

    PhotoDetail()
    {
        QDir().mkpath(mount + "/Photos");
        // Only p1.jpg is written, so photo 1 has a real picture behind it, while rows with other
        // numbers name files that are not on the disk.
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(mount + "/Photos/p1.jpg", "JPG");
        // Code 1 here is the picpathcd that photo() writes. The row is added before the fill call
        // and before any screen opens.
        f.add("paths", {{"pathcd", 1}, {"picpath", "P:\\Photos\\"}, {"pathp", true}});
        plantdata::Q6FillPTHS(f.s);
        f.add("plants", {{"plantno", 7}, {"genus", "Rosa"}, {"cultivar", "Alba"}, {"colour", "White"}});
        opener.runReal(PhotoDetailScreen::kName, PhotoDetailScreen::factory(drives));
    }
    // The file name follows the number, so photo(1) gives p1 with type jpg, the file the
    // constructor saved. The notes start as "Old notes", which lets a test tell a stored change
    // from a dropped one.
    void photo(qint64 picno, const QString& title = "Photo")
    {
        f.add("picheads", {{"picno", picno},
                           {"picpathcd", 1},
                           {"picfname", QStringLiteral("p%1").arg(picno)},
                           {"picftype", "jpg"},
                           {"oleflag", "L"},
                           {"phototitle", title},
                           {"photodesc", "Old notes"}});
    }
    // Gives back the new row's recno, which tests keep to query the same link later. A specimenno
    // of 0 means that no specimen is linked.
    qint64 link(qint64 picno, bool main = false, qint64 specimenno = 0, qint64 plantno = 7)
    {
        return f.add("plantpic", {{"plantno", plantno},
                                  {"picno", picno},
                                  {"seq", picno},
                                  {"mainpic", main},
                                  {"specimenno", specimenno}});
    }
    // The description is built from the reference, so "A1" is shown as "A1 : Bush A1". Each row
    // has quantity 1, and by default no origin and no batch. The recno returned is not the
    // specimenno passed in.
    qint64 specimen(qint64 no, const QString& ref, qint64 area, qint64 origin = 0, const QString& batch = {})
    {
        return f.add("specimen", {{"plantno", 7},
                                  {"specimenno", no},
                                  {"gardref", ref},
                                  {"specimende", "Bush " + ref},
                                  {"smnsqty", 1},
                                  {"grno", 1},
                                  {"gnareacd", area},
                                  {"origincd", origin},
                                  {"batchref", batch}});
    }
    // The screen opens for plant 7, the plant the constructor adds and link() uses by default. The
    // result can be read only once act has run and the screen has ended.
    PhotoDetailContract::Result detail(qint64 picno, const std::function<void(Screen&)>& act)
    {
        return run<PhotoDetailContract>({picno, 7}, act);
    }
    static QString box(Screen& s, const QString& name) { return find<QLineEdit>(s, name)->text(); }
    static QTabWidget* pages(Screen& s) { return find<QTabWidget>(s, "pages"); }
};

TEST_F(PhotoDetail, SavingKeepsAWholeTitleAndAsksAboutAMissingPhotographerAndLocation)
{
    // As long as the box allows, so a title cut short on loading or on saving would fail one of
    // the comparisons below.
    const QString title(60, QLatin1Char('T'));
    photo(1, title);
    link(1, true);
    const auto r = detail(1, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "Plant Photos- ZK100S20");
        EXPECT_EQ(pages(s)->count(), 2); // the plant has no specimens
        EXPECT_TRUE(find(s, "specimenDE")->isHidden());
        EXPECT_TRUE(find(s, "UNLINK")->isHidden());
        // Built from three columns: genus, then the cultivar in quotes, then the colour in spaced
        // brackets.
        EXPECT_EQ(box(s, "PLname"), "Rosa 'Alba' ( White )");
        // The box shows the path as stored, with its drive letter, and not the scratch folder it
        // stands for.
        EXPECT_EQ(box(s, "PATHxNAME"), "P:\\Photos\\p1.jpg");
        EXPECT_EQ(box(s, "Phototitle"), title);
        // Nothing has been changed yet. Clearing the title below is the first change, and the
        // click after it gets as far as the blank title check.
        EXPECT_FALSE(find(s, "cmdCHANGE")->isEnabled());
        QStringList captions;
        for (const char* name :
             {"cmdEditPhotog", "cmdNewPhotog", "cmdEditPicDt", "cmdEditLocn", "cmdNewLocn"})
            captions << find<QPushButton>(s, name)->text();
        EXPECT_EQ(captions, QStringList({"Edit", "New", "Edit", "Edit", "New"}));
        find<QTabWidget>(s, "pages")->setCurrentIndex(1);

        auto* titleBox = find<QLineEdit>(s, "Phototitle");
        titleBox->clear();
        prompter.expectMessage("Title cannot be blank");
        click(&s, "cmdCHANGE");
        EXPECT_TRUE(s.isVisible());
        titleBox->setText(title);
        typeText(&s, "Phototitle", "X"); // the field's 60 characters are full
        EXPECT_EQ(titleBox->text(), title);
        // The caret has to go to the end first, so that the typed words follow "Old notes" and the
        // stored text is "Old notes and new".
        pressKey(&s, "Photodesc", Qt::Key_End, Qt::ControlModifier);
        typeText(&s, "Photodesc", " and new");
        // No to the first question ends the attempt: only one answer is queued, as the location is
        // not asked about and the screen stays open.
        prompter.answer(Answer::No, "A Photographer has not been selected");
        click(&s, "cmdCHANGE");
        EXPECT_TRUE(s.isVisible());
        // The save starts again from the first question, so both answers are queued in the order
        // they are asked.
        prompter.answer(Answer::Yes, "A Photographer has not been selected")
            .answer(Answer::Yes, "A Location has not been selected");
        click(&s, "cmdCHANGE");
    });
    EXPECT_TRUE(r.waschanged);
    EXPECT_EQ(r.nwSMNrecno, 0);
    EXPECT_EQ(get("SELECT phototitle FROM picheads WHERE picno = 1").toString(), title);
    EXPECT_EQ(get("SELECT photodesc FROM picheads WHERE picno = 1").toString(), "Old notes and new");
    // Saving without a photographer or a location leaves both columns at 0; one sum checks the
    // two.
    EXPECT_EQ(get("SELECT picowner + locationno FROM picheads WHERE picno = 1").toInt(), 0);
}

TEST_F(PhotoDetail, EveryWayOfClosingAsksAboutUnsavedNotes)
{
    photo(1);
    link(1, true);
    struct Way {
        const char* name;
        std::function<void(Screen&)> close;
        const char* question;
        QuitChain chain; // the chain the screen ends with
    };
    // The close box has a wording of its own, while both clicks on Close name the photo notes.
    // Only the right click ends the screen with a quit chain.
    const QVector<Way> ways{
        {"Close", [](Screen& s) { click(&s, "cmdClose"); }, "Your PHOTO NOTES changes have not been saved",
         QuitChain::none},
        {"close box", [](Screen& s) { s.close(); }, "Your changes have not been saved", QuitChain::none},
        {"right click", [](Screen& s) { click(&s, "cmdClose", Qt::RightButton); },
         "Your PHOTO NOTES changes have not been saved", QuitChain::program},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const auto r = detail(1, [&](Screen& s) {
            typeText(&s, "Photodesc", "x");
            // Leaving the notes page first makes the return visible: after No the screen must turn
            // back to page 1, where the unsaved text is.
            pages(s)->setCurrentIndex(0);
            prompter.answer(Answer::No, way.question);
            way.close(s);
            EXPECT_TRUE(s.isVisible());
            EXPECT_EQ(pages(s)->currentIndex(), 1);
            // A refused close must also drop the chain, or a right click answered No would still
            // count as quitting.
            EXPECT_EQ(s.quitting(), QuitChain::none);
            prompter.answer(Answer::Yes, way.question);
            way.close(s);
            EXPECT_FALSE(s.isVisible());
        });
        EXPECT_EQ(r.chain, way.chain);
        // The right click leaves a program chain behind; clearing it here keeps one way of closing
        // from affecting whatever runs next.
        caller.cancelQuitChain();
    }
    EXPECT_EQ(get("SELECT photodesc FROM picheads WHERE picno = 1").toString(), "Old notes");
    // A right click on the photo closes at once.
    detail(1, [&](Screen& s) {
        // No answer is queued for this run, although the notes have been changed.
        typeText(&s, "Photodesc", "x");
        pages(s)->setCurrentIndex(0);
        click(&s, "Image1", Qt::RightButton);
    });
}

TEST_F(PhotoDetail, UnlinkingThePlantHandsOnTheMainMarkAndDropsAPhotoNothingElseUses)
{
    struct Case {
        const char* name;
        bool main;
        bool otherLinks;
        bool gardenLink;
        const char* message;
        bool photoGoes;
    };
    // The message depends on the main mark and on what is left: an unmarked link gets the photo
    // wording, a marked one the reset wording if the plant has other photos, and the plant wording
    // if it has none. Only the garden link keeps the photo row.
    const QVector<Case> cases{
        {"plain, unused", false, false, false, "Photo has been un-linked from this photo", true},
        {"main, others", true, true, false, "NOTE: BEST PIC for this plant has been automatically reset",
         true},
        {"main, last", true, false, false, "Plant has been un-linked from this photo", true},
        {"in a garden", false, true, true, "Photo has been un-linked from this photo", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one database and reuse photo 5, so the rows of the case before are
        // really removed, not just marked deleted.
        f.db().exec("DELETE FROM plantpic");
        f.db().exec("DELETE FROM picheads");
        f.db().exec("DELETE FROM gardpics");
        photo(5);
        link(5, c.main);
        if (c.otherLinks) {
            // Photo 9 is added and linked before 3, yet 3 is the one expected to take over the
            // mark, so the first link added does not win.
            photo(9);
            photo(3);
            link(9);
            link(3);
        }
        if (c.gardenLink)
            f.add("gardpics", {{"picno", 5}, {"grno", 1}, {"gnareacd", 1}});
        detail(5, [&](Screen& s) {
            pages(s)->setCurrentIndex(1);
            typeText(&s, "Photodesc", "unsaved"); // dropped without a question
            prompter.answer(Answer::No, "Unlink this plant from this photo?");
            click(&s, "DELETE");
            ASSERT_TRUE(s.isVisible());
            prompter.answer(Answer::Yes, "Unlink this plant from this photo?").expectMessage(c.message);
            // The notice about the deleted photo row comes after the unlink message, and only
            // where nothing else uses the photo.
            if (c.photoGoes)
                prompter.expectNotice("PICHEADS record has been deleted");
            click(&s, "DELETE");
        });
        // Counting rows with deleted = 0 treats a row marked deleted as gone.
        EXPECT_EQ(get("SELECT count(*) FROM plantpic WHERE deleted = 0 AND picno = 5").toInt(), 0);
        EXPECT_EQ(get("SELECT count(*) FROM picheads WHERE deleted = 0 AND picno = 5").toInt(),
                  c.photoGoes ? 0 : 1);
        if (c.main && c.otherLinks) {
            EXPECT_EQ(get("SELECT picno FROM plantpic WHERE deleted = 0 AND mainpic <> 0").toInt(), 3);
        }
    }
}

TEST_F(PhotoDetail, ASpecimenIsShownLinkedFromTheListSavedAndFreed)
{
    f.add("gardener", {{"grno", 1}, {"firstname", "Ann"}, {"surname", "Lee"}});
    f.add("gnareas", {{"grno", 1}, {"gnareacd", 1}, {"areadesc", "Front"}});
    f.add("gnareas", {{"grno", 1}, {"gnareacd", 2}, {"areadesc", "Back"}});
    f.add("origins", {{"origincd", 1}, {"originde", "Seed"}});
    // The two specimens are opposites: A1 has an origin and no batch, A2 a batch and no known
    // origin. Moving the link from one to the other must therefore change both the batch box and
    // the origin box.
    specimen(1, "A1", 1, 1);
    const qint64 second = specimen(2, "A2", 2, 0, "B-7");
    photo(1);
    const qint64 l = link(1, true, 1);
    const auto r = detail(1, [&](Screen& s) {
        // Two pages for a plant without specimens, five here: the extra ones are 2 and 3 for the
        // specimen's own fields and 4 for the list to link from.
        EXPECT_EQ(pages(s)->count(), 5);
        EXPECT_EQ(box(s, "specimenDE"), "SPECIMEN:- A1 : Bush A1");
        EXPECT_EQ(box(s, "specimenD2"), "Linked to SPECIMEN:- A1 : Bush A1");
        EXPECT_FALSE(find(s, "UNLINK")->isHidden());
        EXPECT_EQ(box(s, "GARDREF"), "A1");
        EXPECT_EQ(box(s, "grname"), "Ann Lee");
        EXPECT_EQ(box(s, "Areaname"), "Front");
        EXPECT_EQ(box(s, "originde"), "Seed");
        EXPECT_TRUE(find(s, "BatchRef")->isHidden());
        // The first figure counts rows and the second adds up quantities; with two rows of
        // quantity 1 both come to 2.
        EXPECT_EQ(find<QLabel>(s, "lblSpecCount")->text(),
                  "No of specimens definitions= 2 Specimen count= 2");

        pages(s)->setCurrentIndex(4);
        auto* list = find<QListWidget>(s, "SMNSindx");
        const QStringList lines = texts(list);
        clickRow(list, 0); // the divider
        prompter.expectMessage("Invalid selection");
        click(&s, "applyLINK");
        // If no line matches, the index equals the size of the list, and the assertion below stops
        // the test before the index is used.
        const int a2 = int(std::find_if(lines.begin(), lines.end(),
                                        [](const QString& t) { return t.contains("A2 : Bush A2"); }) -
                           lines.begin());
        ASSERT_LT(a2, lines.size());
        EXPECT_EQ(lines[a2 - 1], "  Back"); // each area under its name
        clickRow(list, a2);
        click(&s, "applyLINK");
        EXPECT_EQ(pages(s)->currentIndex(), 1);
        EXPECT_EQ(box(s, "specimenDE"), "SPECIMEN:- A2 : Bush A2");
        EXPECT_FALSE(find(s, "BatchRef")->isHidden());
        // A2 was added with origin 0, which has no row in origins, so the box shows the error text
        // instead of a description.
        EXPECT_EQ(box(s, "originde"), "ERROR:- Origin Desc. not found on file");
        // The link is stored as soon as it is applied, while the screen is still open.
        EXPECT_EQ(get("SELECT specimenno FROM plantpic WHERE recno = ?", {l}).toInt(), 2);

        pages(s)->setCurrentIndex(2);
        typeText(&s, "Remarks", "Pruned");
        // This page has its own save button, which stores the remarks at once and then hides until
        // there is something new to save.
        click(&s, "cmdCHANGE3");
        EXPECT_TRUE(find(s, "cmdCHANGE3")->isHidden());
        EXPECT_EQ(get("SELECT remarks FROM specimen WHERE recno = ?", {second}).toString(), "Pruned");

        pages(s)->setCurrentIndex(3);
        typeText(&s, "OrderCD", "ORD-12345678"); // ten characters fit
        EXPECT_EQ(box(s, "OrderCD"), "ORD-123456");
        pages(s)->setCurrentIndex(0);
        // The close is tried from page 0, and No leads back to page 3, where the order reference
        // was typed.
        prompter.answer(Answer::No, "Your SPECIMEN DETAILS changes have not been saved");
        click(&s, "cmdClose");
        EXPECT_EQ(pages(s)->currentIndex(), 3);

        pages(s)->setCurrentIndex(1);
        prompter.answer(Answer::Yes, "Do you wish to unlink this Specimen from this photograph")
            .expectMessage("Specimen has been un-linked from this photo");
        click(&s, "UNLINK");
        EXPECT_TRUE(find(s, "UNLINK")->isHidden());
        EXPECT_EQ(box(s, "specimenD2"), "NO SPECIMENS LINKED TO THIS PHOTO");
        click(&s, "cmdClose"); // the unsaved order ref went with the specimen: no question
    });
    EXPECT_TRUE(r.waschanged);
    EXPECT_EQ(get("SELECT specimenno FROM plantpic WHERE recno = ?", {l}).toInt(), 0);
    // The ten characters typed were never saved, so the specimen's column is still empty.
    EXPECT_EQ(get("SELECT ordercd FROM specimen WHERE recno = ?", {second}).toString(), "");
}

// A link to a specimen that has gone names its table in both boxes and
// keeps the unlink, so that the link can be freed.
TEST_F(PhotoDetail, ALinkToASpecimenThatHasGoneSaysSoInBothBoxes)
{
    specimen(1, "A1", 1);
    photo(1);
    // Specimen 9 has no row; the plant's only specimen is number 1.
    link(1, true, 9);
    detail(1, [&](Screen& s) {
        EXPECT_EQ(box(s, "specimenDE"), "Record not found in SPECIMEN");
        EXPECT_EQ(box(s, "specimenD2"), "Record not found in SPECIMEN");
        EXPECT_FALSE(find(s, "UNLINK")->isHidden());
        click(&s, "cmdClose");
    });
}

TEST_F(PhotoDetail, ASpecimenAddedThereIsLinkedAndHandedBack)
{
    photo(1);
    const qint64 l = link(1, true);
    qint64 added = 0;
    bool adds = false;
    // Stands in for the specimen profile. The first opening reports nothing added, the second adds
    // specimen 4 and hands back its recno, so both outcomes go through the same button.
    opener.standIn("ZK100S23", [&](const QVariantMap& args, Screen&) {
        EXPECT_TRUE(args.value("adding").toBool());
        EXPECT_EQ(args.value("plantno").toLongLong(), 7);
        if (!adds)
            return ChildResult{0, {}};
        added = specimen(4, "N1", 0);
        return ChildResult{1, {{"wasadded", true}, {"smnRecno", added}}};
    });
    const auto r = detail(1, [&](Screen& s) {
        pages(s)->setCurrentIndex(1);
        EXPECT_TRUE(find(s, "specimenD2")->isHidden());
        click(&s, "ADDspecimen"); // closed without adding
        EXPECT_TRUE(find(s, "specimenD2")->isHidden());
        adds = true;
        click(&s, "ADDspecimen");
        // The page count stays at 2 although a specimen is now linked; only the linked box and the
        // unlink button appear.
        EXPECT_EQ(pages(s)->count(), 2);
        EXPECT_FALSE(find(s, "specimenD2")->isHidden());
        EXPECT_EQ(box(s, "specimenD2"), "Linked to SPECIMEN:- N1 : Bush N1");
        EXPECT_FALSE(find(s, "UNLINK")->isHidden());
        click(&s, "cmdClose");
    });
    // Two different keys are checked: the caller is handed the specimen's recno, while the link
    // row stores its specimenno, 4.
    EXPECT_EQ(r.nwSMNrecno, added);
    EXPECT_TRUE(r.waschanged);
    EXPECT_EQ(get("SELECT specimenno FROM plantpic WHERE recno = ?", {l}).toInt(), 4);
}

TEST_F(PhotoDetail, AReadOnlyDatabaseRefusesTheSaveAndTheUnlink)
{
    photo(1);
    link(1, true);
    // The rows had to be added while the folder was still writable; only then is it closed and
    // opened again as read only.
    f.s.closeDatabases();
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    detail(1, [&](Screen& s) {
        pages(s)->setCurrentIndex(1);
        typeText(&s, "Photodesc", " more");
        // Refused before any question.
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "cmdCHANGE");
        ASSERT_TRUE(s.isVisible());
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "DELETE");
        ASSERT_TRUE(s.isVisible());
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "ADDspecimen");
        ASSERT_TRUE(s.isVisible());
        // The refused save leaves the typed text unsaved, so closing still asks. Yes drops it.
        prompter.answer(Answer::Yes, "Your PHOTO NOTES changes have not been saved");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(get("SELECT photodesc FROM picheads WHERE picno = 1").toString(), "Old notes");
    EXPECT_EQ(get("SELECT count(*) FROM plantpic WHERE deleted = 0").toInt(), 1);
}

} // namespace
