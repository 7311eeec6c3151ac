/*
 * Tests what surrounds the editor's main work: the developer's read-out, help drops, the balloon,
 * the tutorial button, links in the description, the return from another program and the set
 * lists. Session flags and table rows are set before edit where the screen needs them on opening,
 * and changed during it where the test is about the change. Mouse and application events that a
 * test run would not get by itself are sent by hand. Each callback ends with cmdClose, so one test
 * can open the editor several times.
 */
#include "EditorScreenFixture.h"
#include "frame/screens/Balloon.h"
#include "frame/screens/HelpDrop.h"

#include <QPlainTextEdit>
#include <QTextCursor>

using namespace mb;
using namespace mb::test;

namespace {

struct EditorFrame : EditorScreenTest {};

TEST_F(EditorFrame, TheDeveloperReadOutShowsTheRatioAndTheHelpDropsOnThePhoto)
{
    f.s.hollisfernguy = true;
    edit({1, 2, 0}, [&](GardenPhotoEditorScreen& s) {
        scale(s, 1.5);
        auto* ratio = find<QLineEdit>(s, "lblWratio");
        EXPECT_TRUE(ratio->isVisible());
        // Three numbers with two decimals, each filling ten columns: the ratio, then 800 and 800 x
        // 1.5 = 1200.
        EXPECT_EQ(ratio->text(), "      1.50    800.00   1200.00");
        auto* drop = s.findChild<HelpDrop*>();
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->codeAt(s.photo()), "ZK005S0401");
        EXPECT_TRUE(drop->missing().isEmpty());
        click(&s, "cmdClose");
    });
    // The flag is changed between two openings, and the second screen has to come up without the
    // read-out.
    f.s.hollisfernguy = false;
    edit({1, 2, 0}, [&](GardenPhotoEditorScreen& s) {
        EXPECT_FALSE(find<QLineEdit>(s, "lblWratio")->isVisible());
        click(&s, "cmdClose");
    });
}

TEST_F(EditorFrame, TheRectangleBalloonShowsOnlyWhileARectangleOfAPlantWithSpecimensIsUntied)
{
    f.add("specimen", {{"plantno", 7}, {"specimenno", 1}, {"gardref", "R-1"}, {"grno", 20}, {"gnareacd", 1}});
    // No specimen is given, so the rectangle starts untied although plant 7 has specimen 1 in the
    // pond.
    const qint64 r = rect(7, 10, 10, 20, 20);
    edit({1, 1, 0}, [&](GardenPhotoEditorScreen& s) {
        auto* rects = find<QListWidget>(s, "onepx");
        clickRow(find<QListWidget>(s, "plxyindx"), 1);
        // The pointer never really moves, so the events are sent by hand, to the viewport, which
        // is the part of a list that receives the mouse.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(rects->viewport(), &enter);
        EXPECT_NE(balloonOf(s), nullptr);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(rects->viewport(), &leave);
        EXPECT_EQ(balloonOf(s), nullptr);

        // The row is changed behind the open editor; choosing the plant again makes it take up the
        // tie before the pointer enters a second time.
        db().exec("UPDATE picdets SET specimenno = 1 WHERE recno = ?", {r});
        clickRow(find<QListWidget>(s, "plxyindx"), 1);
        QApplication::sendEvent(rects->viewport(), &enter);
        EXPECT_EQ(balloonOf(s), nullptr) << "every rectangle is tied";
        click(&s, "cmdClose");
    });
}

TEST_F(EditorFrame, TheTutorialButtonShowsOnlyWhileATutorialRunsAndOpensThisScreensStep)
{
    QString stepFor;
    opener.standIn("ZKT01S01", [&](const QVariantMap& args, Screen&) {
        stepFor = args.value("caller").toString();
        return ChildResult{};
    });
    // The round without a tutorial must not open the step, so the single opening counted at the
    // end comes from the second round.
    for (const bool running : {false, true}) {
        f.s.tutison = running;
        edit({1, 2, 0}, [&](GardenPhotoEditorScreen& s) {
            EXPECT_EQ(find(s, "TUT")->isVisible(), running);
            if (running)
                click(&s, "TUT");
            click(&s, "cmdClose");
        });
    }
    EXPECT_EQ(stepFor, "ZK605S04");
    EXPECT_EQ(opener.openedNames().count("ZKT01S01"), 1);
}

TEST_F(EditorFrame, TheDescriptionFollowsOnlyWebAndMailAddresses)
{
    edit({2, 1, 0}, [&](GardenPhotoEditorScreen& s) {
        auto* box = find<QPlainTextEdit>(s, "Photodesc");
        // The file address stands between the two that may be followed, so a click that wrongly
        // opened it would show in the middle of the recorded list.
        const QString text = "See https://roses.example/pond or file:///etc/passwd, mailto:anne@example.org";
        box->setPlainText(text);
        auto ctrlClick = [&](const QString& at) {
            QTextCursor c(box->document());
            c.setPosition(int(text.indexOf(at)) + 3);
            // The cursor's rectangle is a thin bar before its character; one pixel to the right
            // puts the click on the character itself.
            QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              box->cursorRect(c).center() + QPoint(1, 0));
        };
        ctrlClick("https://");
        ctrlClick("file://");
        ctrlClick("mailto:");
        EXPECT_EQ(links.opened,
                  QList<QUrl>({QUrl("https://roses.example/pond"), QUrl("mailto:anne@example.org")}));
        EXPECT_EQ(box->toPlainText(), text) << "the text stays as typed";
        // Setting the text above counts as a change, so closing asks before it drops it.
        prompter.answer(Answer::Yes, "Discard changes?");
        click(&s, "cmdClose");
    });
}

TEST_F(EditorFrame, ComingBackFromAnotherProgramChoosesThePlantAgainUnlessARectangleIsInHand)
{
    f.add("specimen", {{"plantno", 7}, {"specimenno", 1}, {"gardref", "R-1"}, {"grno", 20}, {"gnareacd", 1}});
    rect(7, 10, 10, 20, 20);
    edit({1, 1, 0}, [&](GardenPhotoEditorScreen& s) {
        scale(s, 1);
        auto* rects = find<QListWidget>(s, "onepx");
        clickRow(find<QListWidget>(s, "plxyindx"), 1);
        const QStringList plants = texts(rects);
        clickRow(find<QListWidget>(s, "smnsindx"), 0);
        // The one rectangle belongs to plant 7 but to no specimen, so choosing specimen 1 leaves
        // nothing to list.
        ASSERT_EQ(texts(rects), QStringList({"None for this specimen"}));
        // Sent by hand in place of a real switch between programs. It drops the specimen's choice,
        // and the list goes back to the plant's rectangle.
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        EXPECT_EQ(texts(rects), plants) << "the specimen's choice ends: the plant's rectangles";

        clickRow(find<QListWidget>(s, "smnsindx"), 0);
        // The drawn rectangle is not stored yet. Choosing the plant again now would take away the
        // specimen it is being drawn for, so the list has to stay as it is.
        drag(s.photo(), {50, 60}, {70, 90});
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        EXPECT_EQ(texts(rects), QStringList({"None for this specimen"})) << "a drawn rectangle waits";
        click(&s, "cmdClose");
    });
}

TEST_F(EditorFrame, TheSetListsShowTheSetsThePhotoBelongsTo)
{
    // The numbers run against the alphabet: Roses is set 1 but stands at place 2, after Undefined
    // at 0 and Autumn at 1. Using the set number as a place in the list would show Autumn for 1.
    f.add("photoset", {{"photosetno", 1}, {"photosetid", "Roses"}, {"settype", "P"}});
    f.add("photoset", {{"photosetno", 3}, {"photosetid", "Autumn"}, {"settype", "P"}});
    // An empty settype puts a set in the talk list, P in the photo list.
    f.add("photoset", {{"photosetno", 2}, {"photosetid", "Club talk"}, {"settype", ""}});
    plantdata::fillPhotoSets(f.s); // Undefined, Autumn, Roses; Undefined, Club talk
    const struct {
        qint64 photoset, talkset;
        const char *photoShown, *talkShown;
    } cases[] = {
        {1, 2, "Roses", "Club talk"},
        {3, 0, "Autumn", "Undefined"},
        {9, 8, "Undefined", "Undefined"}, // sets no longer listed
    };
    for (const auto& c : cases) {
        // The sets are read when the editor opens, so each case updates the photo first and then
        // opens it anew.
        db().exec("UPDATE picheads SET photosetno = ?, talksetno = ? WHERE picno = 5",
                  {c.photoset, c.talkset});
        edit({1, 2, 0}, [&](GardenPhotoEditorScreen& s) {
            EXPECT_EQ(find<QComboBox>(s, "PicSetX")->currentText(), c.photoShown) << c.photoset;
            EXPECT_EQ(find<QComboBox>(s, "TLKSETx")->currentText(), c.talkShown) << c.talkset;
            click(&s, "cmdClose");
        });
    }
}

} // namespace
