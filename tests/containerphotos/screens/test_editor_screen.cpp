/*
 * Drives the container photo editor the way a user would, with clicks, drags, typing and wheel
 * turns, and checks what the widgets show and what reaches the database. Each test hands edit() a
 * lambda that works on the open screen and ends by leaving it. Messages and answers are queued on
 * the prompter before the action that raises them, so the order of those two lines matters, and
 * verifyDone() afterwards tells whether the queue was used up. Rows are prepared before edit(),
 * since the editor reads them when it opens.
 */
#include "EditorScreenFixture.h"
#include "frame/screens/HelpDrop.h"

#include <QBuffer>
#include <QDir>
#include <QRadioButton>
#include <QStackedWidget>
#include <QWheelEvent>

using namespace mb;
using namespace mb::test;

namespace {

struct ContainerEditor : ContainerEditorTest {
    // Takes the expected text from the name code itself, so the tests compare plants rather than a
    // spelled-out caption.
    QString tip(qint64 plantno) const { return gardenphotos::EditorNames(f.s).tipName(plantno).value(); }
    // QStackedWidget counts from 0, so index 0 is reported as page 1, matching the page numbers in
    // the button names and in the start page argument.
    static int page(Editor& s) { return find<QStackedWidget>(s, "PageFrame1")->currentIndex() + 1; }
};

// The specimen list mixes plant headings with indented specimen lines: row 0 is the Acer heading,
// rows 1 and 2 its specimens, row 3 the Buxus heading and row 4 its specimen. Other tests click a
// heading on purpose, so this order matters to them too.
TEST_F(ContainerEditor, OpensOnTheFillsSpecimensWithThePhotoFound)
{
    edit([&](Editor& s) {
        EXPECT_EQ(texts(find<QListWidget>(s, "splistx")),
                  QStringList({"Acer palmatum (Japanese maple)",
                               "     Qty 1 x                    SM: A-1             1 ",
                               "     Qty 1 x                    SM: A-2             1 ", "Buxus ",
                               "     Qty 1 x                    SM: X-1             1 "}));
        EXPECT_EQ(page(s), 1);
        // The plant filter stands, its first option chosen; neither changes the list.
        const QStringList listed = texts(find<QListWidget>(s, "splistx"));
        for (const auto& [name, caption] : {std::pair{"optInArea", "Plants in selected area"},
                                            std::pair{"optWithCoords", "Plants with Co-ordinates"}}) {
            SCOPED_TRACE(name);
            auto* option = find<QRadioButton>(s, name);
            EXPECT_EQ(option->text(), caption);
            // name is a const char*, so it is wrapped in std::string to compare the characters and
            // not the pointers.
            EXPECT_EQ(option->isChecked(), std::string(name) == "optInArea");
        }
        click(&s, "optWithCoords");
        EXPECT_EQ(texts(find<QListWidget>(s, "splistx")), listed);
        EXPECT_TRUE(s.photo()->hasPicture());
        EXPECT_EQ(find<QLineEdit>(s, "PathDesc")->text(), "P:\\Photos\\Tray.jpg");
        EXPECT_EQ(find<QLineEdit>(s, "picfxSTEM")->text(), "Tray.jpg");
        EXPECT_FALSE(find<QLabel>(s, "lblCoOrd1")->isVisible());
        EXPECT_FALSE(find(s, "TUT")->isVisible());
        // With no rectangle selected yet there is nothing to change, so the button starts
        // disabled.
        EXPECT_FALSE(find(s, "CHANGEcoords")->isEnabled());
        EXPECT_EQ(s.findChild<HelpDrop*>()->codeAt(s.photo()), "ZK005S0401");
        click(&s, "GOTOpage2");
        EXPECT_EQ(page(s), 2);
        click(&s, "GotoPage12");
        EXPECT_EQ(page(s), 1);
        click(&s, "cmdClose");
    });
    // A second opening, now with 2 as the start page, shows that the details page can come up
    // first without a click on GOTOpage2.
    edit(
        [&](Editor& s) {
            EXPECT_EQ(page(s), 2) << "start page 2";
            click(&s, "cmdClose");
        },
        2);
}

TEST_F(ContainerEditor, ThePathBoxSaysWhereThePhotoWasFound)
{
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    {
        // The buffer writes straight into png; the inner block ends its life before the bytes are
        // used, while png itself lives on for the table below.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");
    }
    writeJpeg(other + "/Photos/Tray.jpg", 64, 48);
    const struct {
        const char* what;
        QString picpath;
        QByteArray strpic;
        QString photodrive;
        QString path;
        // Number of passing "Searching" messages to expect: none when the photo is found at once,
        // one when the photo drive has it, two when the search fails.
        int drivesSearched;
        bool warned;
    } cases[] = {
        {"on its own drive", "P:\\Photos\\", {}, {}, "P:\\Photos\\Tray.jpg", 0, false},
        {"stored in the row", "P:\\Photos\\", png, {}, "Embedded", 0, false},
        {"on the photo drive", "F:\\Photos\\", {}, "G", "G:\\Photos\\Tray.jpg", 1, false},
        {"nowhere", "F:\\Lost\\", {}, {}, "Photo File NOT FOUND:- F:\\Lost\\Tray.jpg", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db().exec("UPDATE paths SET picpath = ?", {c.picpath});
        // An empty array is passed as a null QVariant instead of an empty blob. The update runs
        // for every case, so the PNG of the second case does not linger and satisfy the third.
        db().exec("UPDATE picheads SET strpic = ?", {c.strpic.isEmpty() ? QVariant() : QVariant(c.strpic)});
        // The paths are filled again after the UPDATE and before the editor opens, so that the
        // session works with this case's picpath and not the one before.
        plantdata::Q6FillPTHS(f.s);
        f.s.FieldPIC = true;
        f.s.photodrive = c.photodrive;
        for (int i = 0; i < c.drivesSearched; ++i)
            prompter.expectPassing("Searching for PHOTO on PHOTODRIVE drive= ");
        if (c.warned)
            prompter.expectMessage("Photo not found on any drives\n\nIf Photo is on CD, make sure correct CD "
                                   "is inserted and try again");
        // Listing the files first lets leftovers from elsewhere pass: only a difference between
        // the two lists fails. QDir sorts by name, so the lists can be compared directly.
        const QStringList before = QDir::current().entryList({"*.yyy"});
        edit([&](Editor& s) {
            EXPECT_EQ(find<QLineEdit>(s, "PathDesc")->text(), c.path);
            EXPECT_EQ(s.photo()->hasPicture(), !c.warned);
            click(&s, "cmdClose");
        });
        // Checked inside the loop, so that an unused expectation is reported under its own case
        // and not met by the next one.
        EXPECT_TRUE(prompter.verifyDone());
        EXPECT_EQ(QDir::current().entryList({"*.yyy"}), before) << "nothing written beside the program";
    }
}

// Stored corners are screen corners divided by the display ratio. At ratio 2 a drag from 100,100
// to 300,300 is stored as 50,50-150,150. The direction of the drag must not matter, and a press
// and release on one spot is a valid rectangle of no size.
TEST_F(ContainerEditor, ARectangleIsStoredAtDesignScaleAndShownAgainAtAnySize)
{
    const struct {
        const char* what;
        double ratio;
        QPointF from, to;
        QString stored;
    } cases[] = {
        {"twice the width", 2, {100, 100}, {300, 300}, "5/1 0/0:50,50-150,150"},
        {"dragged the other way", 2, {300, 300}, {100, 100}, "5/1 0/0:50,50-150,150"},
        {"the design size", 1, {50, 60}, {150, 160}, "5/1 0/0:50,60-150,160"},
        {"a press and release without moving", 1, {70, 80}, {70, 80}, "5/1 0/0:70,80-70,80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both tables are emptied for each case, so stored() sees one rectangle and the plant link
        // is created anew as the photo's first.
        db().exec("DELETE FROM picdets");
        db().exec("DELETE FROM plantpic");
        edit([&](Editor& s) {
            scale(s, c.ratio);
            clickRow(find<QListWidget>(s, "splistx"), kMaple1);
            RectanglePhoto* photo = s.photo();
            drag(photo, c.from, c.to);
            // normalized() swaps the corners of a drag that runs up and to the left, so 300,300 to
            // 100,100 is still a band at 100,100 with size 200 by 200.
            EXPECT_EQ(band(photo), QRectF(c.from, c.to).normalized());
            leave(photo); // towards the button: the rectangle stays
            click(&s, "ADDcoords");
            EXPECT_EQ(stored(), c.stored) << "no garden area on a container photo";
            EXPECT_EQ(find<QLabel>(s, "COORDMSG1")->text(), "Identified= 1");
            EXPECT_FALSE(photo->band()) << "parked after the add";
            // Redraws the stored rectangle at both scales, whichever it was drawn at: dividing by
            // c.ratio gives the design size, multiplying by other gives the screen size. Drawn at
            // 2 from 100,100, it appears at 50,50 for scale 1. In this loop other is a number and
            // hides the folder of the same name used above.
            for (double other : {1.0, 2.0}) {
                scale(s, other);
                clickRow(find<QListWidget>(s, "ONEPx"), 0);
                const QRectF drawn = QRectF(c.from, c.to).normalized();
                EXPECT_EQ(band(photo),
                          QRectF(drawn.topLeft() / c.ratio * other, drawn.size() / c.ratio * other))
                    << other;
            }
            click(&s, "cmdClose");
        });
        // The || operator joins the three columns as text, so "111" means seq 1, mainpic 1 and
        // specimenno 1.
        EXPECT_EQ(
            db().scalar("SELECT seq || mainpic || specimenno FROM plantpic WHERE plantno = 5").toString(),
            "111")
            << "the plant linked, its first and main, with the specimen";
    }
}

// The refusal looks at the bottom edge alone. A drag from 20,0 to 40,0 has a stored bottom of 0
// and counts as no co-ordinates, while 20,0 to 40,1 is accepted although its top is 0.
TEST_F(ContainerEditor, OnlyAStoredBottomOfNothingIsRefusedAndDrawingNeedsASpecimen)
{
    edit([&](Editor& s) {
        RectanglePhoto* photo = s.photo();
        // At scale 1 the pointer positions equal the stored numbers, so the expected strings can
        // be read off the drags.
        scale(s, 1);
        prompter.expectMessage("You must select a plant before\n\nyou define co-ordinates");
        rightClick(photo, {10, 10});
        prompter.expectMessage("You must select a plant before");
        click(&s, "ADDcoords");

        clickRow(find<QListWidget>(s, "splistx"), kMaple2);
        prompter.expectMessage("Click on a specimen line and try again");
        // Row 0 is a plant heading. Clicking it brings the message but leaves the second specimen
        // chosen, which is why the add below stores 5/2.
        clickRow(find<QListWidget>(s, "splistx"), 0);
        drag(photo, {20, 0}, {40, 0});
        prompter.expectMessage("No Co-ordinates yet");
        click(&s, "ADDcoords");
        drag(photo, {20, 0}, {40, 1});
        click(&s, "ADDcoords");
        EXPECT_EQ(stored(), "5/2 0/0:20,0-40,1") << "the earlier specimen, after a click on a plant line";

        // Leaving the photo keeps a drawn rectangle so that the button can be reached; coming back
        // discards it. The add therefore finds nothing, even though 5,5 to 9,9 would have been
        // valid.
        drag(photo, {5, 5}, {9, 9});
        leave(photo);
        enter(photo); // back onto the photo with drawing off: forgotten
        prompter.expectMessage("No Co-ordinates yet");
        click(&s, "ADDcoords");
        click(&s, "cmdClose");
    });
    EXPECT_TRUE(prompter.verifyDone());
}

TEST_F(ContainerEditor, PassingOverTheParkedBandSwitchesDrawingOnOnceASpecimenIsChosen)
{
    edit([&](Editor& s) {
        scale(s, 1);
        RectanglePhoto* photo = s.photo();
        QWidget* parked = find(s, "parkedBand");
        QWidget* editPlant = find(s, "EditPLANT");
        // The parked band sits level with the top of the EditPLANT button with a gap of one pixel:
        // the button covers x to x + width - 1, so x + width stays free.
        EXPECT_EQ(parked->geometry(), QRect(editPlant->x() + editPlant->width() + 1, editPlant->y(), 13, 12));

        passOver(parked); // no specimen chosen: no box, drawing stays off
        enter(photo);
        stroke(photo, {50, 60}, {150, 160});
        EXPECT_FALSE(photo->band());

        // The same pass, entry and stroke as before now draw a band; the chosen specimen is the
        // only difference.
        clickRow(find<QListWidget>(s, "splistx"), kMaple1);
        passOver(parked);
        enter(photo);
        stroke(photo, {50, 60}, {150, 160});
        EXPECT_EQ(band(photo), QRectF(50, 60, 100, 100));
        leave(photo);
        click(&s, "ADDcoords");
        EXPECT_EQ(stored(), "5/1 0/0:50,60-150,160");
        click(&s, "cmdClose");
    });
    EXPECT_TRUE(prompter.verifyDone());
}

// A point is inside a rectangle when left < x <= right and top < y <= bottom. For 10,10-50,50, x =
// 10 misses and x = 50 hits, and the vertical edges of the range behave alike.
TEST_F(ContainerEditor, AClickNamesThePlantUnderItAndTheReadOutsShowStoredCorners)
{
    rect(6, 1, 10, 10, 50, 50);
    // The right edge of 1000 is chosen for the read-out further down, which has room for three
    // digits.
    rect(5, 1, 999, 10, 1000, 20);
    edit([&](Editor& s) {
        scale(s, 1);
        RectanglePhoto* photo = s.photo();
        const struct {
            QPointF at;
            QString tip;
        } cases[] = {
            {{10, 30}, "Try again"}, // the left edge lies outside
            {{50, 30}, tip(6)},      // the right edge inside
            {{30, 10}, "Try again"}, // the top edge
            {{30, 50}, tip(6)},      // the bottom edge
            {{1000, 15}, tip(5)},    // any specimen's rectangle counts
        };
        enter(photo);
        for (const auto& c : cases) {
            leftClick(photo, c.at);
            EXPECT_EQ(photo->toolTip(), c.tip) << c.at.x() << "," << c.at.y();
        }
        // The double click lands at 5,5, outside both rectangles, and empties the tip instead of
        // leaving the last one or "Try again".
        send(photo, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(photo->toolTip(), "");

        clickRow(find<QListWidget>(s, "splistx"), kMaple1);
        EXPECT_EQ(find<QLineEdit>(s, "mouseposn1")->text(), "999  10");
        // 1000 does not fit in three places and is shown as stars, while 999 in the box above
        // still fits.
        EXPECT_EQ(find<QLineEdit>(s, "mouseposn2")->text(), "***  20");
        EXPECT_EQ(find<QLabel>(s, "lblCoOrd2")->text(), "Specimen: A-1 : Planted in: 2019");
        EXPECT_EQ(texts(find<QListWidget>(s, "ONEPx")), QStringList({" 1) A-1 : Planted in: 2019"}));
        // This specimen has no rectangle, so the list holds one placeholder line. That line is not
        // a record, and deleting must stay disabled.
        clickRow(find<QListWidget>(s, "splistx"), kMaple2);
        EXPECT_EQ(find<QLabel>(s, "COORDMSG1")->text(), "Identified= None");
        EXPECT_EQ(texts(find<QListWidget>(s, "ONEPx")), QStringList({"None for this specimen"}));
        EXPECT_FALSE(find(s, "DELETEcoords")->isEnabled());
        click(&s, "cmdClose");
    });
}

// The specimen in use has two rectangles and the plant's other specimen has one. Deleting the
// first asks only about the record; deleting the specimen's last also offers to unlink the plant,
// although the other specimen still has a rectangle on the photo.
TEST_F(ContainerEditor, DeletingTheLastRectangleMayUnlinkThePlantAndKeepsTheSpecimenChosen)
{
    const qint64 first = rect(5, 1, 10, 10, 50, 50);
    rect(5, 1, 60, 60, 90, 90);
    rect(5, 2, 1, 1, 5, 5);
    f.add("plantpic", {{"plantno", 5}, {"picno", 40}, {"seq", 1}, {"mainpic", true}, {"specimenno", 1}});
    // A second photo of the same plant, not its main one, gives the unlink a photo to pass the
    // main mark to.
    f.add("plantpic", {{"plantno", 5}, {"picno", 12}, {"seq", 2}});
    edit([&](Editor& s) {
        scale(s, 1);
        auto* rects = find<QListWidget>(s, "ONEPx");
        clickRow(find<QListWidget>(s, "splistx"), kMaple1);
        EXPECT_EQ(texts(rects).size(), 2);
        EXPECT_EQ(band(s.photo()), QRectF(10, 10, 40, 40)) << "the first in record order";
        drag(s.photo(), {20, 20}, {30, 30});
        leave(s.photo());
        // The new rectangle is drawn first and the line to overwrite is picked second; picking it
        // must not lose the drawing, or CHANGEcoords would write the old corners back.
        clickRow(rects, 1);
        click(&s, "CHANGEcoords");
        // The second rectangle was added directly after the first, so its record number is first +
        // 1. The new corners 20,20-30,30 give x1 = 20 and y2 = 30.
        EXPECT_EQ(db().scalar("SELECT x1 || ',' || y2 FROM picdets WHERE recno = ?", {first + 1}).toString(),
                  "20,30");
        EXPECT_EQ(rects->currentRow(), 1) << "the changed line selected";

        prompter.answer(Answer::Yes, "Do you wish to delete this co-ordinates record");
        clickRow(rects, 0);
        click(&s, "DELETEcoords");
        EXPECT_EQ(texts(rects), QStringList({" 1) A-1 : Planted in: 2019"})) << "no unlink question";

        // Two questions and a message come from one click, queued in the order in which they
        // appear.
        prompter.answer(Answer::Yes, "Do you wish to delete this co-ordinates record")
            .answer(Answer::Yes, "Acer palmatum\nColour:- Red\n\nUnlink this plant from this photo ?")
            .expectMessage("NOTE: BEST PIC has been automatically reset");
        click(&s, "DELETEcoords");
        EXPECT_EQ(find<QListWidget>(s, "splistx")->currentRow(), kMaple1);
        EXPECT_EQ(texts(rects), QStringList({"None for this specimen"}));
        click(&s, "cmdClose");
    });
    EXPECT_TRUE(prompter.verifyDone());
    EXPECT_EQ(stored(), "") << "the link went with the plant's other rectangles on the photo";
    // The link to photo 40 is gone, so the main mark must have moved to the plant's remaining
    // photo, 12.
    EXPECT_EQ(db().scalar("SELECT picno FROM plantpic WHERE deleted = 0 AND mainpic").toInt(), 12);
}

TEST_F(ContainerEditor, TheSpecimenListsMenuOpensThePlantsNames)
{
    edit([&](Editor& s) {
        opener.standIn("ZK100S02", ChildResult{});
        menu.choose(1);
        clickRow(find<QListWidget>(s, "splistx"), kBox, Qt::RightButton);
        EXPECT_EQ(menu.shown().value(0), QStringList({"\\<Edit Plant Profile", "\\-", ""}));
        EXPECT_TRUE(opener.openedNames().contains("ZK100S02"));
        click(&s, "cmdClose");
    });
}

// Walks through the details page in one sitting, so later steps depend on earlier ones: the
// description left by the undo, the photographer picked from the matches and the final title are
// all checked in the database at the end.
TEST_F(ContainerEditor, ThePhotoDetailsPage)
{
    edit([&](Editor& s) {
        auto* description = find<QPlainTextEdit>(s, "Photodesc");
        auto* save = find<QPushButton>(s, "cmdCHANGE");
        EXPECT_FALSE(save->isEnabled());
        EXPECT_EQ(find<QComboBox>(s, "PHOTOGSx")->currentText(), "Bob");
        EXPECT_TRUE(find(s, "LOCNSx")->isHidden()) << "a container photo has no location here";
        click(&s, "GOTOpage2");
        // The editor's picker buttons carry words, not the linking screens' short captions.
        QStringList captions;
        for (const char* name : {"cmdEditPhotog", "cmdNewPhotog", "cmdEditPicDt"})
            captions << find<QPushButton>(s, name)->text();
        EXPECT_EQ(captions, QStringList({"Edit", "New", "Edit"}));

        description->setPlainText("Old");
        click(&s, "cmdInsPTGR1");
        // Inserted lines go in front of the existing text, so the date added next ends up above
        // the photographer.
        EXPECT_EQ(description->toPlainText(), "By Bob\nOld\n");
        click(&s, "cmdInsDt1");
        EXPECT_TRUE(description->toPlainText().startsWith("Photo taken: Mon 25/12/2023\nBy Bob"));
        click(&s, "cmdUndo2");
        EXPECT_EQ(description->toPlainText(), "By Bob\nOld\n") << "one level of undo";

        prompter.expectMessage("No plants lassooed yet");
        click(&s, "cmdlassooed");

        auto* lookup = find<QLineEdit>(s, "LokupTxt");
        auto* matches = find<QListWidget>(s, "arx");
        typeText(&s, "LokupTxt", "o");
        EXPECT_FALSE(matches->isVisible()) << "one letter looks nothing up";
        // typeText adds to what is there, so the box now holds "oan", which is found in the middle
        // of "Joanne".
        typeText(&s, "LokupTxt", "an");
        EXPECT_TRUE(matches->isVisible());
        EXPECT_EQ(texts(matches), QStringList({"Joanne"})) << "the letters anywhere in the name";
        clickRow(matches, 0);
        EXPECT_EQ(lookup->text(), "");

        // The old title is cleared first because typing adds to it. A title of spaces alone counts
        // as blank, and the row must keep "The tray".
        find<QLineEdit>(s, "Phototitle")->clear();
        typeText(&s, "Phototitle", "   ");
        prompter.expectPassing("Title cannot be blank");
        click(&s, "cmdCHANGE");
        EXPECT_EQ(get("SELECT phototitle FROM picheads WHERE picno = 40").toString(), "The tray");

        find<QLineEdit>(s, "Phototitle")->clear();
        typeText(&s, "Phototitle", "Spring tray");
        click(&s, "cmdCHANGE");
        EXPECT_FALSE(save->isEnabled());
        click(&s, "cmdClose");
    });
    // Picking Joanne is what makes picowner 4; the next test, which picks nobody, finds 6 kept.
    EXPECT_EQ(get("SELECT phototitle || '|' || picowner || '|' || picdate FROM picheads WHERE picno = 40")
                  .toString(),
              "Spring tray|4|2023-12-25");
    // Line breaks are stored as a carriage return, not as the newline that the text box uses.
    EXPECT_EQ(get("SELECT photodesc FROM picheads WHERE picno = 40").toString(), "By Bob\rOld\r");
}

TEST_F(ContainerEditor, SavingOnlyTheTitleKeepsThePhotographer)
{
    edit([&](Editor& s) {
        click(&s, "GOTOpage2");
        typeText(&s, "Phototitle", " again");
        click(&s, "cmdCHANGE");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(get("SELECT phototitle || '|' || picowner FROM picheads WHERE picno = 40").toString(),
              "The tray again|6");
}

// Answering No must keep the screen open, whether the request came from Escape or from the close
// box. The editor is sent back to page 1 before each attempt, so that the switch to page 2 is the
// question's doing.
TEST_F(ContainerEditor, ClosingWithUnsavedChangesAsksUnlessTheWheelTurnsOverClose)
{
    const QString question = "You have worked with the area,Title or Photo desc\n\nThis work has not "
                             "been saved\n\nDiscard changes?";
    edit([&](Editor& s) {
        click(&s, "GOTOpage2");
        typeText(&s, "Phototitle", "!");
        click(&s, "GotoPage12");
        prompter.answer(Answer::No, question);
        QTest::keyClick(&s, Qt::Key_Escape);
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(page(s), 2) << "asked on the details page";
        EXPECT_EQ(s.focusWidget(), find(s, "cmdCHANGE"));

        click(&s, "GotoPage12");
        prompter.answer(Answer::No, question);
        s.close(); // the close box
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.quitting(), QuitChain::none);

        // No answer is queued here: the wheel over Close leaves at once, drops the unsaved title
        // and sets the quit chain to home, which the caller then carries as well.
        wheelOver(find(s, "cmdClose"));
        EXPECT_EQ(s.quitting(), QuitChain::home);
    });
    EXPECT_TRUE(prompter.verifyDone());
    EXPECT_EQ(caller.quitting(), QuitChain::home);
    EXPECT_EQ(get("SELECT phototitle FROM picheads WHERE picno = 40").toString(), "The tray");

    // The chain from the first run still stands on the caller and has to be cleared before the
    // editor is opened from it again.
    caller.cancelQuitChain();
    edit([&](Editor& s) {
        click(&s, "GOTOpage2");
        typeText(&s, "Phototitle", "!");
        prompter.answer(Answer::Yes, question);
        // With Yes, Escape closes the screen by itself, so no click on cmdClose follows.
        QTest::keyClick(&s, Qt::Key_Escape);
    });
    EXPECT_TRUE(prompter.verifyDone());
}

TEST_F(ContainerEditor, UnlinkAsksThenCloses)
{
    edit([&](Editor& s) {
        prompter.answer(Answer::No, "This photos is linked To NO garden areas");
        click(&s, "DELETE");
        EXPECT_TRUE(s.isVisible()) << "No: nothing changes";
        prompter.answer(Answer::Yes, "This photos is linked To NO garden areas");
        // Yes closes the screen, so the lambda ends here without a click on cmdClose.
        click(&s, "DELETE");
    });
    EXPECT_TRUE(prompter.verifyDone());
    EXPECT_EQ(get("SELECT count(*) FROM picheads WHERE deleted = 0").toInt(), 1) << "the fill keeps it";
}

// The refusal comes at the moment of writing: choosing a specimen, drawing and typing still work.
// For DELETE it comes ahead of the unlink question, so no answer is queued for that.
TEST_F(ContainerEditor, EveryWriteRefusesAReadOnlyDatabaseFirst)
{
    // The databases are closed and opened again as read-only, after which the paths and drives are
    // filled anew for the new session state before the editor opens.
    f.s.closeDatabases();
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    f.open();
    plantdata::Q6FillPTHS(f.s);
    photostore::fillDRVS(f.s, *drives);
    edit([&](Editor& s) {
        clickRow(find<QListWidget>(s, "splistx"), kMaple1);
        drag(s.photo(), {10, 10}, {20, 20});
        leave(s.photo());
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "ADDcoords");
        click(&s, "GOTOpage2");
        typeText(&s, "Phototitle", "!");
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "cmdCHANGE");
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "DELETE");
        // The refused save leaves the title changed, so closing still asks about discarding it.
        prompter.answer(Answer::Yes, "Discard changes?");
        click(&s, "cmdClose");
    });
    EXPECT_TRUE(prompter.verifyDone());
}

} // namespace
