/*
 * Opens the garden photo editor on a seeded photo, works it through its own widgets, and checks
 * the lists, the drawn rectangle, the tables and the returned gardener and area. The actions run
 * inside the callback handed to edit(), and the result is there once the screen has closed, so a
 * callback ends with the screen closed. Messages and answers are queued on the prompter ahead of
 * the click that raises them, and other windows are stood in for through the opener. Rectangles
 * are stored at one design scale, so mouse points are multiplied by the ratio given to scale().
 */
#include "EditorScreenFixture.h"

#include <cmath>

using namespace mb;
using namespace mb::test;

namespace {

struct Editor : EditorScreenTest {};

// Asks EditorNames for the list line of plant 7, the rose, instead of spelling it out, so the
// tests follow its format.
QString rosa(const EditorScreenTest& t)
{
    return gardenphotos::EditorNames(t.f.s).listName(7);
}

TEST_F(Editor, OpensOnTheCallersAreaWithThePhotoFoundAndThePlantsMarkedOnIt)
{
    // The arguments are plant, left, top, right and bottom at design scale: rect(7, 100, 200, 300,
    // 400) reads back from stored() as 7:100,200-300,400.
    rect(7, 100, 320, 200, 400);
    const GardenPhotoEditorContract::Result r = edit({1, 2, 7}, [&](GardenPhotoEditorScreen& s) {
        // Row 0 is the gardener's heading and the last row opens the area links, so the first area
        // is row 1.
        EXPECT_EQ(texts(find<QListWidget>(s, "ar1x")),
                  QStringList({"*---- Anne Smith ----*", "Pond", "Beds",
                               "Click on this line to ADD/Remove an area"}));
        EXPECT_EQ(find<QListWidget>(s, "ar1x")->currentRow(), 1);
        EXPECT_TRUE(find<QRadioButton>(s, "optWithCoords")->isChecked());
        auto* plants = find<QListWidget>(s, "plxyindx");
        // The rose comes first with these opening values. Opened with {1, 1, 0} it is found on row
        // 1, even when it has a rectangle, so row numbers do not carry over from one test to
        // another.
        EXPECT_EQ(texts(plants)[0], rosa(*this));
        EXPECT_EQ(plants->currentRow(), 0);
        EXPECT_EQ(texts(find<QListWidget>(s, "onepx")).size(), 1);
        EXPECT_EQ(find<QLabel>(s, "COORDMSG1")->text(), "Identified= 1");
        EXPECT_TRUE(s.photo()->hasPicture());
        EXPECT_EQ(find<QLineEdit>(s, "PathDesc")->text(), "P:\\Photos\\garden.jpg");
        EXPECT_EQ(find<QLineEdit>(s, "mouseposn1")->text(), "100 320");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(r.grno, 20);
    EXPECT_EQ(r.gnareacd, 1);
    EXPECT_EQ(f.s.flow().grno, 0) << "the session is left alone";

    // A caller's area the photo is not linked to: the photo's first area.
    gnareacd = 9;
    const GardenPhotoEditorContract::Result other = edit({1, 2, 7}, [&](GardenPhotoEditorScreen& s) {
        EXPECT_EQ(find<QListWidget>(s, "ar1x")->currentRow(), 1);
        click(&s, "cmdClose");
    });
    EXPECT_EQ(QString("%1/%2").arg(other.grno).arg(other.gnareacd), "20/1");
}

TEST_F(Editor, APhotoOfNoAreaWarnsAndAMissingFileIsTold)
{
    // The links are marked deleted, not removed. The editor has to leave such rows out, which
    // empties the area list down to its closing line.
    db().exec("UPDATE gardpics SET deleted = 1");
    // Makes sure the Photos folder exists and holds a file, so the search fails on the name 'lost'
    // and not on the folder.
    writeJpeg(mount + "/Photos/other.jpg", 8, 8);
    db().exec("UPDATE picheads SET picfname = 'lost'");
    // Queued before edit(), since the callback below does no more than read the widgets and close.
    prompter.expectMessage("Photo not found on any drives")
        .expectMessage("Click on a garden area to show list of plants");
    edit({1, 1, 0}, [&](GardenPhotoEditorScreen& s) {
        EXPECT_EQ(texts(find<QListWidget>(s, "ar1x")),
                  QStringList({"Click on this line to ADD/Remove an area"}));
        EXPECT_EQ(texts(find<QListWidget>(s, "plxyindx")), QStringList({"None"}));
        EXPECT_TRUE(find<QLineEdit>(s, "PathDesc")->text().startsWith("Photo File NOT FOUND:- "));
        click(&s, "cmdClose");
    });
}

// Draws one rectangle at three window sizes and expects the same stored row. At ratio 1.5 the drag
// runs from (450, 600) to (150, 300); divided by 1.5 and put in order that is 100,200-300,400.
TEST_F(Editor, ADrawnRectangleIsStoredAtDesignScaleWhateverTheWindowSize)
{
    // The same plant on the photo at each size: local corners scale with the ratio.
    const struct {
        double ratio;
    } cases[] = {{1}, {1.5}, {2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        // Without clearing both tables, the second pass would find the plant already linked and
        // stored() would list the earlier rectangle too.
        db().exec("DELETE FROM picdets");
        db().exec("DELETE FROM plantpic");
        edit({1, 1, 0}, [&](GardenPhotoEditorScreen& s) {
            scale(s, c.ratio);
            clickRow(find<QListWidget>(s, "plxyindx"), 1); // the rose
            RectanglePhoto* photo = s.photo();
            // Dragged up and to the left.
            drag(photo, QPointF(300, 400) * c.ratio, QPointF(100, 200) * c.ratio);
            EXPECT_EQ(band(photo), QRectF(QPointF(100, 200) * c.ratio, QPointF(300, 400) * c.ratio));
            // The mouse has to leave the photo to reach the button, so the drawn band must outlast
            // that and still be there for the add.
            leave(photo);
            click(&s, "ADDcoords");
            EXPECT_EQ(stored(), "7:100,200-300,400");
            EXPECT_EQ(find<QLabel>(s, "COORDMSG1")->text(), "Identified= 1");
            // Shown again at another size, the rectangle stays on the plant.
            for (double other : {1.0, 1.5, 2.0}) {
                scale(s, other);
                clickRow(find<QListWidget>(s, "onepx"), 0);
                EXPECT_EQ(band(photo), QRectF(QPointF(100, 200) * other, QPointF(300, 400) * other)) << other;
                // The position field shows the stored corner at design scale, so it stays the same
                // while the band on screen grows with the window.
                EXPECT_EQ(find<QLineEdit>(s, "mouseposn1")->text(), "100 200");
            }
            click(&s, "cmdClose");
        });
        // Both columns are joined as text: seq 1 and a set mainpic read "11".
        EXPECT_EQ(
            db().scalar("SELECT seq || mainpic FROM plantpic WHERE plantno = 7 AND picno = 5").toString(),
            "11")
            << "the plant is linked to the photo as its first and main";
    }
}

// A stored rectangle whose corners and size scale to halves is drawn on
// whole pixels, its size from the stored size.
TEST_F(Editor, AStoredRectangleIsDrawnOnWholePixels)
{
    // Width 1 and height 3 become 1.5 and 4.5 at this ratio, rounded to 2 and 5. The corners
    // become 151.5 to 153 across and 49.5 to 54 down, so a size taken from the rounded corners
    // would be 1 by 4. These numbers tell the two ways apart.
    rect(7, 101, 33, 102, 36);
    edit({1, 1, 0}, [&](GardenPhotoEditorScreen& s) {
        scale(s, 1.5);
        clickRow(find<QListWidget>(s, "plxyindx"), 1); // the rose
        clickRow(find<QListWidget>(s, "onepx"), 0);
        const QRectF b = band(s.photo());
        for (double v : {b.left(), b.top()})
            EXPECT_EQ(v, std::round(v)) << v;
        EXPECT_EQ(b.size(), QSizeF(2, 5)) << "1.5 and 4.5, halves up";
        // The second number is padded to three places, hence two spaces before 33.
        EXPECT_EQ(find<QLineEdit>(s, "mouseposn1")->text(), "101  33");
        click(&s, "cmdClose");
    });
}

// The two rectangles overlap between (200, 300) and (300, 400), which lets one click fall inside
// both. The second half shows the two checks the add makes in turn: first a chosen plant, then a
// drawn rectangle.
TEST_F(Editor, AClickNamesThePlantThereAndDrawingNeedsAPlant)
{
    rect(7, 100, 200, 300, 400);
    rect(8, 200, 300, 400, 500);
    const QString acer = gardenphotos::EditorNames(f.s).tipName(8).value();
    const QString rose = gardenphotos::EditorNames(f.s).tipName(7).value();
    edit({1, 1, 0}, [&](GardenPhotoEditorScreen& s) {
        scale(s, 1.5);
        RectanglePhoto* photo = s.photo();
        enter(photo);
        // At design scale this is (200, 250), inside the rose's rectangle alone, as the maple's
        // begins at 300 down.
        leftClick(photo, {200 * 1.5, 250 * 1.5});
        EXPECT_EQ(photo->toolTip(), rose);
        // (250, 380) lies in both rectangles. Their bottom edges are 400 and 500, so the maple is
        // named.
        leftClick(photo, {250 * 1.5, 380 * 1.5});
        EXPECT_EQ(photo->toolTip(), acer) << "the lower bottom edge wins";
        leftClick(photo, {100 * 1.5, 200 * 1.5});
        EXPECT_EQ(photo->toolTip(), "Try again") << "the top-left corner lies outside";
        send(photo, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(photo->toolTip(), "");

        // An area chosen again: no plant is chosen, the rectangle list holds its empty row.
        clickRow(find<QListWidget>(s, "ar1x"), 1);
        // One message is queued for the right click and the add together. The unchanged stored()
        // below shows that neither wrote a row.
        prompter.expectMessage("You must select a plant before");
        rightClick(photo, {10, 10});
        click(&s, "ADDcoords");
        EXPECT_EQ(stored(), "7:100,200-300,400 8:200,300-400,500");

        // With a plant chosen the add gets past its first check, so the next message can only be
        // about the missing rectangle.
        clickRow(find<QListWidget>(s, "plxyindx"), 0);
        leave(photo);
        enter(photo); // entering with drawing off forgets what was drawn
        prompter.expectMessage("No Co-ordinates yet");
        click(&s, "ADDcoords");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(db().scalar("SELECT count(*) FROM picdets").toInt(), 2);
}

// The parked band is a small widget beside GetAplant, and passing the mouse over it is what
// switches drawing on. The same pass and stroke are made twice, before and after a plant is
// chosen, so the choice of plant is the difference that counts.
TEST_F(Editor, PassingOverTheParkedBandSwitchesDrawingOnOnceAPlantIsChosen)
{
    edit({1, 1, 0}, [&](GardenPhotoEditorScreen& s) {
        scale(s, 1);
        RectanglePhoto* photo = s.photo();
        QWidget* parked = find(s, "parkedBand");
        QWidget* getPlant = find(s, "GetAplant");
        EXPECT_EQ(parked->geometry(), QRect(getPlant->x() + getPlant->width() + 1, getPlant->y(), 13, 12));

        // No plant chosen: no box, and drawing stays off.
        clickRow(find<QListWidget>(s, "ar1x"), 1);
        EXPECT_TRUE(parked->isVisible());
        passOver(parked);
        enter(photo);
        // The steps are made one at a time here because their order matters: over the parked band,
        // onto the photo, then the stroke. Entering the photo forgets a drawing when drawing is
        // off and keeps it when it is on.
        stroke(photo, {100, 200}, {300, 400});
        EXPECT_FALSE(photo->band());
        EXPECT_EQ(find<QLineEdit>(s, "mouseposn2")->text(), "");

        clickRow(find<QListWidget>(s, "plxyindx"), 1); // the rose
        passOver(parked);
        enter(photo); // drawing on: what is drawn stays
        stroke(photo, {300, 400}, {100, 200});
        EXPECT_EQ(band(photo), QRectF(QPointF(100, 200), QPointF(300, 400)));
        EXPECT_FALSE(parked->isVisible()) << "the band is on the photo";
        leave(photo);
        click(&s, "ADDcoords");
        EXPECT_EQ(stored(), "7:100,200-300,400");
        EXPECT_TRUE(parked->isVisible()) << "parked again after the add";
        click(&s, "cmdClose");
    });
}

TEST_F(Editor, ChangeAndDeleteWorkOnTheSelectedRectangle)
{
    rect(8, 10, 310, 20, 320);
    // The record number is kept because the change further down must reach this record, the one
    // expected on row 1 of the rectangle list.
    const qint64 second = rect(8, 30, 330, 40, 340);
    // The plant needs a link to the photo, or there would be nothing to unlink once its last
    // rectangle goes.
    f.add("plantpic", {{"plantno", 8}, {"picno", 5}, {"seq", 1}, {"mainpic", true}});
    edit({1, 1, 0}, [&](GardenPhotoEditorScreen& s) {
        scale(s, 1);
        auto* rects = find<QListWidget>(s, "onepx");
        clickRow(find<QListWidget>(s, "plxyindx"), 0); // the maple
        EXPECT_EQ(texts(rects).size(), 2);
        EXPECT_TRUE(texts(rects)[0].startsWith(" 1) "));
        drag(s.photo(), {50, 60}, {70, 90});
        // The row is chosen after the new corners are drawn. Choosing it must not put its old
        // corners in place of the drawn ones, as the change stores 50,60-70,90.
        clickRow(rects, 1);
        click(&s, "CHANGEcoords");
        EXPECT_EQ(stored("recno = " + QString::number(second)), "8:50,60-70,90");

        prompter.answer(Answer::Yes, "Do you wish to delete this co-ordinates record");
        clickRow(rects, 0);
        click(&s, "DELETEcoords");
        EXPECT_EQ(texts(rects).size(), 1);
        // Deleting the plant's last rectangle brings a second question, about the link itself. The
        // first delete asked only one, because a rectangle was still left.
        prompter.answer(Answer::Yes, "Do you wish to delete this co-ordinates record")
            .answer(Answer::Yes, "Unlink this plant from this photo ?")
            .expectMessage("Record was un-linked");
        // No row is clicked before this, so the remaining rectangle has to be selected by the
        // editor after the first delete.
        click(&s, "DELETEcoords");
        EXPECT_EQ(find<QLabel>(s, "COORDMSG1")->text(), "Identified= None");
        EXPECT_FALSE(find<QPushButton>(s, "DELETEcoords")->isEnabled());
        click(&s, "cmdClose");
    });
    EXPECT_EQ(db().scalar("SELECT count(*) FROM picdets WHERE deleted = 0").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM plantpic WHERE deleted = 0").toInt(), 0);
}

TEST_F(Editor, SpecimensOfThePlantTieAndListTheirRectangles)
{
    f.add("specimen", {{"plantno", 7},
                       {"specimenno", 1},
                       {"gardref", "R-1"},
                       {"grno", 20},
                       {"gnareacd", 1},
                       {"planteddt", QDate(2019, 5, 1)}});
    const qint64 r = rect(7, 10, 310, 20, 320);
    // Answers for the window that a right click on a rectangle opens, so its arguments can be read
    // from the opener later.
    opener.standIn("ZK100S88", ChildResult{});
    edit({1, 1, 0}, [&](GardenPhotoEditorScreen& s) {
        scale(s, 1);
        clickRow(find<QListWidget>(s, "plxyindx"), 1);
        auto* specimens = find<QListWidget>(s, "smnsindx");
        EXPECT_TRUE(specimens->isVisible());
        ASSERT_EQ(texts(specimens).size(), 1);
        EXPECT_TRUE(texts(specimens)[0].startsWith("R-1  "));
        clickRow(find<QListWidget>(s, "onepx"), 0, Qt::RightButton);
        // Choosing a specimen narrows the rectangle list to those tied to it. The seeded rectangle
        // has no specimen, so the list turns to its empty line.
        clickRow(specimens, 0);
        EXPECT_EQ(texts(find<QListWidget>(s, "onepx")), QStringList({"None for this specimen"}));
        drag(s.photo(), {50, 60}, {70, 90});
        click(&s, "ADDcoords");
        // The rectangle was added while a specimen was chosen, so it is tied to it. The year comes
        // from planteddt, 1 May 2019.
        EXPECT_EQ(texts(find<QListWidget>(s, "onepx")), QStringList({" 1) R-1 : Planted in: 2019"}));
        click(&s, "cmdClose");
    });
    // The callback opens one window, by the right click, and its call is the second one recorded.
    ASSERT_EQ(opener.calls().size(), 2);
    const QVariantMap args = opener.calls()[1].args;
    EXPECT_EQ(args.value("picdetsRecno").toLongLong(), r);
    EXPECT_EQ(args.value("areaName").toString(), "Pond");
    EXPECT_EQ(args.value("plantno").toLongLong(), 7);
    EXPECT_EQ(db().scalar("SELECT specimenno FROM plantpic WHERE plantno = 7").toInt(), 1);
}

TEST_F(Editor, AreaLinesChooseThePlantsAndTheClosingLineOpensTheAreaLinks)
{
    // The first opening unlinks one area, the second the last one.
    int linksOpened = 0;
    // Makes the change a user would make in the area links window and returns at once. The editor
    // must read its areas again afterwards, as the result carries no news of what changed.
    opener.standIn("ZK605S06", [&](const QVariantMap&, Screen&) {
        db().exec(++linksOpened == 1 ? "UPDATE gardpics SET deleted = 1 WHERE gnareacd = 1"
                                     : "UPDATE gardpics SET deleted = 1");
        return ChildResult{};
    });
    edit({1, 1, 0}, [&](GardenPhotoEditorScreen& s) {
        auto* areas = find<QListWidget>(s, "ar1x");
        auto* plants = find<QListWidget>(s, "plxyindx");
        EXPECT_EQ(texts(plants).size(), 4);
        clickRow(areas, 2);
        EXPECT_EQ(texts(plants), QStringList({"None"}));
        prompter.expectMessage("Select a line with an area description");
        clickRow(areas, 0);
        clickRow(areas, 3);
        EXPECT_EQ(texts(areas), QStringList({"*---- Anne Smith ----*", "Beds",
                                             "Click on this line to ADD/Remove an area"}));
        // Pond has gone, so Beds moves up to row 1, is chosen in its place and becomes the area
        // the editor reports.
        EXPECT_EQ(areas->currentRow(), 1);
        EXPECT_EQ(s.gnareacd(), 2);
        // With no area left the closing line is chosen, not clicked again.
        clickRow(areas, 2);
        EXPECT_EQ(linksOpened, 2);
        EXPECT_EQ(texts(areas), QStringList({"Click on this line to ADD/Remove an area"}));
        EXPECT_TRUE(s.isVisible());
        click(&s, "cmdClose");
    });
    EXPECT_EQ(linksOpened, 2);
}

TEST_F(Editor, UnlinkingTheOnlyAreaClosesTheEditorWithoutItsQuestion)
{
    // Leaves the photo linked to one area, so the unlink below takes the last link and the photo's
    // own record with it.
    db().exec("UPDATE gardpics SET deleted = 1 WHERE gnareacd = 2");
    prompter.answer(Answer::Yes, "Do you wish to unlink this photo from this garden area?")
        .expectNotice("PICHEADS record has been deleted");
    edit({2, 2, 0}, [&](GardenPhotoEditorScreen& s) {
        find<QLineEdit>(s, "Phototitle")->setText("changed");
        // QLineEdit::setText() does not emit textEdited(), so a typed character follows to make
        // this a user's edit. No discard question is queued: the unlink must close the editor
        // without one.
        typeText(&s, "Phototitle", "!");
        click(&s, "Unlink");
        EXPECT_FALSE(s.isVisible());
    });
    EXPECT_EQ(db().scalar("SELECT count(*) FROM picheads WHERE deleted = 0").toInt(), 0);
}

TEST_F(Editor, TheNotesPageSavesWithItsQuestionsAndClosingAsksAboutUnsavedWork)
{
    // Gives cmdlassooed a plant to name, since it writes the plants marked on the photo into the
    // description.
    rect(7, 10, 310, 20, 320);
    edit({2, 2, 0}, [&](GardenPhotoEditorScreen& s) {
        auto* save = find<QPushButton>(s, "cmdCHANGE");
        EXPECT_FALSE(save->isEnabled());
        EXPECT_EQ(find<QLineEdit>(s, "Phototitle")->text(), "The pond");
        EXPECT_EQ(find<QLineEdit>(s, "picfxSTEM")->text(), "garden.jpg");
        click(&s, "cmdlassooed");
        EXPECT_TRUE(save->isEnabled());
        // The text begins with a line break although the description was empty.
        EXPECT_EQ(find<QPlainTextEdit>(s, "Photodesc")->toPlainText(),
                  "\nPlants which are easily recognised in this photo:\n" + rosa(*this));
        click(&s, "cmdUndo4");
        EXPECT_EQ(find<QPlainTextEdit>(s, "Photodesc")->toPlainText(), "");

        find<QLineEdit>(s, "Phototitle")->clear();
        prompter.expectPassing("Title cannot be blank");
        click(&s, "cmdCHANGE");
        typeText(&s, "Phototitle", "Lilies");
        // Answering No keeps the editor open with the typed title, which the save after it then
        // writes.
        prompter.answer(Answer::No, "Discard changes?");
        click(&s, "cmdClose");
        EXPECT_TRUE(s.isVisible());
        prompter.answer(Answer::Yes, "A Location has not been selected");
        click(&s, "cmdCHANGE");
        EXPECT_FALSE(save->isEnabled());
        // Nothing is queued for this close: after the save there is no unsaved work to ask about.
        click(&s, "cmdClose");
    });
    EXPECT_EQ(db().scalar("SELECT phototitle FROM picheads").toString(), "Lilies");
}

TEST_F(Editor, AReadOnlyDatabaseRefusesTheRectangle)
{
    f.s.closeDatabases();
    // Opens the same folder again, so the seeded photo and plants are still there. The path list
    // is filled anew for the reopened session.
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    plantdata::Q6FillPTHS(f.s);
    prompter.expectMessage("This database is READ ONLY");
    edit({1, 1, 0}, [&](GardenPhotoEditorScreen& s) {
        clickRow(find<QListWidget>(s, "plxyindx"), 1);
        drag(s.photo(), {50, 60}, {70, 90});
        click(&s, "ADDcoords");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(f.db().scalar("SELECT count(*) FROM picdets").toInt(), 0);
}

} // namespace
