#include "EditorScreenFixture.h"
#include "frame/screens/Balloon.h"
#include "frame/screens/HelpDrop.h"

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
        EXPECT_EQ(ratio->text(), "      1.50    800.00   1200.00");
        auto* drop = s.findChild<HelpDrop*>();
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->codeAt(s.photo()), "ZK005S0401");
        EXPECT_TRUE(drop->missing().isEmpty());
        click(&s, "cmdClose");
    });
    f.s.hollisfernguy = false;
    edit({1, 2, 0}, [&](GardenPhotoEditorScreen& s) {
        EXPECT_FALSE(find<QLineEdit>(s, "lblWratio")->isVisible());
        click(&s, "cmdClose");
    });
}

TEST_F(EditorFrame, TheRectangleBalloonShowsOnlyWhileARectangleOfAPlantWithSpecimensIsUntied)
{
    f.add("specimen", {{"plantno", 7}, {"specimenno", 1}, {"gardref", "R-1"}, {"grno", 20}, {"gnareacd", 1}});
    const qint64 r = rect(7, 10, 10, 20, 20);
    edit({1, 1, 0}, [&](GardenPhotoEditorScreen& s) {
        auto* rects = find<QListWidget>(s, "onepx");
        clickRow(find<QListWidget>(s, "plxyindx"), 1);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(rects->viewport(), &enter);
        EXPECT_NE(balloonOf(s), nullptr);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(rects->viewport(), &leave);
        EXPECT_EQ(balloonOf(s), nullptr);

        db().exec("UPDATE picdets SET specimenno = 1 WHERE recno = ?", {r});
        clickRow(find<QListWidget>(s, "plxyindx"), 1);
        QApplication::sendEvent(rects->viewport(), &enter);
        EXPECT_EQ(balloonOf(s), nullptr) << "every rectangle is tied";
        click(&s, "cmdClose");
    });
}

} // namespace
