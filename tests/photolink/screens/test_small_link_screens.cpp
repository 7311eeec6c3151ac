/*
 * Tests three small screens: the list of places where a plant grows, the choice of one plant
 * within a genus or species, and the photos of a garden area. The cases seed rows, run the real
 * screen with a lambda as its user, and check both the lines shown and the result handed back.
 * They also check that the choices travel in the arguments and the result and leave the shared
 * session alone. The lines are compared as whole texts or by their ends, so padding, trimming and
 * order count.
 */
#include "frame/FieldWidths.h"
#include "photolink/screens/AreaPhotosScreen.h"
#include "photolink/screens/PlantUsageScreen.h"
#include "photolink/screens/SelectPlantScreen.h"
#include "photostore/screens/PhotoScreenFixture.h"

using namespace mb;
using namespace mb::test;

namespace {

struct SmallScreens : PhotoScreenTest {
    SmallScreens()
    {
        opener.runReal(PlantUsageScreen::kName, PlantUsageScreen::factory());
        opener.runReal(AreaPhotosScreen::kName, AreaPhotosScreen::factory());
        opener.runReal(SelectPlantScreen::kName, SelectPlantScreen::factory());
    }
    // Static and free of fixture state, so lambdas that capture nothing can call it as well.
    static QStringList lines(Screen& s, const QString& name) { return texts(find<QListWidget>(s, name)); }
};

TEST_F(SmallScreens, WhereAPlantGrowsListsEveryPlaceInGardenerOrder)
{
    // The blanks around the first name are there to be trimmed: the expected line begins "Anne "
    // and then the padded surname.
    f.add("gardener", {{"grno", 20}, {"firstname", " Anne "}, {"surname", "Smith"}});
    f.add("gardener", {{"grno", 3}, {"firstname", "Buy"}, {"surname", "List"}});
    f.add("gnareas", {{"grno", 20}, {"gnareacd", 1}, {"areadesc", "Rose bed"}});
    f.add("gnareas", {{"grno", 20}, {"gnareacd", 2}, {"areadesc", "Pond"}});
    f.add("gnareas", {{"grno", 3}, {"gnareacd", 1}, {"areadesc", "Nursery"}});
    // A place with quantity 0 that is no longer active is still listed.
    f.add("gardens", {{"plantno", 7}, {"grno", 20}, {"gnareacd", 2}, {"qty", 0}, {"active", false}});
    f.add("gardens", {{"plantno", 7}, {"grno", 20}, {"gnareacd", 1}});
    f.add("gardens", {{"plantno", 7}, {"grno", 3}, {"gnareacd", 1}});
    // Neither gardener 44 nor its area 9 has a record. The line is still shown, with a substitute
    // text for each half, and comes last.
    f.add("gardens", {{"plantno", 7}, {"grno", 44}, {"gnareacd", 9}});
    f.add("gardens", {{"plantno", 8}, {"grno", 20}, {"gnareacd", 1}});
    // The widths are taken from the field layouts, so the expected lines follow if a layout
    // changes.
    const QString smith = QString("Smith").leftJustified(fields::layout("gardener", "surname").width);
    auto area = [](const char* a) {
        return QString(a).leftJustified(fields::layout("gnareas", "areadesc").width);
    };
    run<PlantUsageContract>({7}, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "Usage for this Plant- ZK604S04");
        const QStringList want{
            "Buy " + QString("List").leftJustified(smith.size()) + " - in - " + area("Nursery"),
            "Anne " + smith + " - in - " + area("Pond"), "Anne " + smith + " - in - " + area("Rose bed"),
            "Gardeners name not on file - in - Garden area details not found"};
        EXPECT_EQ(lines(s, "Ownrindx"), want);
        EXPECT_EQ(find<QListWidget>(s, "Ownrindx")->currentRow(), 0);
        EXPECT_FALSE(find(s, "TUT")->isVisible());
        click(&s, "cmdClose");
    });
    EXPECT_TRUE(f.s.ownr.isEmpty()) << "the places stay the screen's own";

    const auto quit = run<PlantUsageContract>({9}, [](Screen& s) {
        EXPECT_EQ(lines(s, "Ownrindx"), QStringList({"Nobody has this plant"}));
        // Closing with the right button hands back QuitChain::program, which asks for more than
        // this one screen to end.
        click(&s, "cmdClose", Qt::RightButton);
    });
    EXPECT_EQ(quit.chain, QuitChain::program);
}

TEST_F(SmallScreens, SelectingAPlantOfAGenusOrSpeciesHandsItsNumberBack)
{
    f.add("gendata", {{"genuscd", 5}, {"genus", "Rosa"}});
    f.add("specdata", {{"genuscd", 5}, {"speciescd", 2}, {"species", "canina"}});
    f.add("specdata", {{"genuscd", 5}, {"speciescd", 3}, {"species", "gallica"}});
    f.add("plants",
          {{"plantno", 1}, {"genuscd", 5}, {"speciescd", 3}, {"genus", "Rosa"}, {"species", "gallica"}});
    f.add("plants", {{"plantno", 2},
                     {"genuscd", 5},
                     {"speciescd", 2},
                     {"genus", "Rosa"},
                     {"species", "canina"},
                     {"colour", " pink "},
                     {"group", "CLIMB"}});
    f.add("plants", {{"plantno", 3},
                     {"genuscd", 5},
                     {"speciescd", 2},
                     {"genus", "Rosa"},
                     {"species", "canina"},
                     {"colour", "white"}});
    // "G" lists the whole genus 5 and does not narrow to species 2: gallica, species 3, is there
    // too. Canina sorts before gallica, so row 1 is the white canina, plant 3.
    SelectPlantContract::Result r = run<SelectPlantContract>({"G", 5, 2}, [](Screen& s) {
        const QStringList l = lines(s, "List1");
        ASSERT_EQ(l.size(), 3);
        EXPECT_TRUE(l[0].endsWith("canina ( pink ) [CLIMB]")) << l[0].toStdString();
        EXPECT_TRUE(l[1].endsWith("( white )")) << l[1].toStdString();
        EXPECT_TRUE(l[2].startsWith("Rosa gallica"));
        clickRow(find<QListWidget>(s, "List1"), 1);
        click(&s, "cmdSelect");
    });
    EXPECT_EQ(r.plantno, 3);

    // "S" keeps to the species given, so of the three plants only gallica is left.
    r = run<SelectPlantContract>({"S", 5, 3}, [](Screen& s) {
        EXPECT_EQ(lines(s, "List1").size(), 1);
        click(&s, "cmdBack");
    });
    EXPECT_EQ(r.plantno, 0) << "the opener's 0, unchanged by Back";

    r = run<SelectPlantContract>({"S", 6, 1}, [&](Screen& s) {
        EXPECT_EQ(lines(s, "List1"), QStringList({"None"}));
        // With no current row, cmdSelect has nothing to hand back; it shows the message and the
        // screen stays open. The double click on "None" then closes it.
        find<QListWidget>(s, "List1")->setCurrentRow(-1);
        prompter.expectMessage("Select a plant");
        click(&s, "cmdSelect");
        EXPECT_TRUE(s.isVisible());
        doubleClickRow(find<QListWidget>(s, "List1"), 0);
    });
    EXPECT_EQ(r.plantno, f.s.initno) << "None matches no plant";
}

TEST_F(SmallScreens, AreaPhotosStepFromAreaToAreaAndOpenAPhotoInTheViewer)
{
    f.add("gardener", {{"grno", 20}, {"firstname", "Anne"}, {"profilecd", "G"}});
    f.add("gardener", {{"grno", 21}, {"firstname", "Bert"}, {"profilecd", "G"}});
    f.add("gnareas", {{"grno", 20}, {"gnareacd", 1}, {"areadesc", "Rose bed"}, {"seq", 1}});
    f.add("gnareas", {{"grno", 20}, {"gnareacd", 2}, {"areadesc", "Pond"}, {"seq", 2}});
    f.add("picheads", {{"picno", 4}, {"picfname", "rose"}, {"picftype", "jpg"}, {"phototitle", "Roses"}});
    f.add("picheads", {{"picno", 5}, {"picfname", "pond"}, {"picftype", "jpg"}, {"phototitle", "Water"}});
    f.add("gardpics", {{"picno", 4}, {"grno", 20}, {"gnareacd", 1}, {"seq", 1}});
    f.add("gardpics", {{"picno", 5}, {"grno", 20}, {"gnareacd", 2}, {"seq", 1}});
    // Photo 9 is linked to the Pond but has no picheads row. It still takes a line in the list, so
    // the Pond shows two.
    f.add("gardpics", {{"picno", 9}, {"grno", 20}, {"gnareacd", 2}, {"seq", 2}});
    // Has to follow the gardener rows, as the list is filled from them; Bert, number 21, is then
    // the entry at index 1 of Grindx.
    plantdata::fillGardenerList(f.s);
    opener.standIn("ZK100S07", ChildResult{});
    const auto r = run<AreaPhotosContract>({20, 1}, [&](Screen& s) {
        auto* list = find<QListWidget>(s, "PICSindx");
        ASSERT_EQ(list->count(), 1);
        EXPECT_TRUE(list->item(0)->text().contains("Roses"));
        auto* areas = find<QComboBox>(s, "Areaindx");
        EXPECT_EQ(s.focusWidget(), areas);
        // The arrow key moves the combo box from Rose bed to Pond, and the photo list is refilled
        // without taking the focus.
        QTest::keyClick(areas, Qt::Key_Down);
        EXPECT_EQ(areas->currentIndex(), 1);
        ASSERT_EQ(list->count(), 2);
        EXPECT_TRUE(list->item(0)->text().contains("Water"));
        EXPECT_EQ(s.focusWidget(), areas) << "the next arrow goes on to the next area";
        // Lets the double click on the missing record pass whether or not a message appears; what
        // counts is that no viewer opens.
        prompter.setMessagesAllowed(true);
        doubleClickRow(list, 1); // the photo record is missing: nothing
        EXPECT_FALSE(opener.openedNames().contains("ZK100S07"));
        doubleClickRow(list, 0);
        ASSERT_EQ(opener.openedNames().count("ZK100S07"), 1);
        EXPECT_EQ(opener.calls().back().args.value("picno").toLongLong(), 5);
        find<QComboBox>(s, "Grindx")->setCurrentIndex(1);
        // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the
        // signal is sent by hand.
        emit find<QComboBox>(s, "Grindx")->activated(1);
        EXPECT_EQ(texts(list), QStringList({"None"})) << "a gardener without areas";
        click(&s, "cmdClose");
    });
    EXPECT_EQ(r.grno, 21) << "the gardener shown last";
    EXPECT_EQ(r.gnareacd, 0) << "who has no areas";
    EXPECT_EQ(f.s.flow().picno, 0) << "the photo went in the arguments alone";
}

} // namespace
