#include "EditorScreenFixture.h"

using namespace mb;
using namespace mb::test;

namespace {

// Adds a plant that is not in the pond, so that there is one left to find and add.
struct EditorCommands : EditorScreenTest {
    EditorCommands() { f.add("plants", {{"plantno", 9}, {"genuscd", 7}, {"genus", "Buxus"}}); }
    // The arguments come in the order of the openings; a screen that was not opened gives an empty
    // list.
    QVector<QVariantMap> argsOf(const QString& name) const
    {
        QVector<QVariantMap> out;
        for (const ScriptedOpener::Call& c : opener.calls())
            if (c.name == name)
                out << c.args;
        return out;
    }
    // Counts rows instead of asking whether one exists, so a plant added twice shows as 2.
    int inPond(qint64 plantno) const
    {
        return db()
            .scalar("SELECT count(*) FROM gardens WHERE deleted = 0 AND grno = 20 AND gnareacd = 1 AND "
                    "plantno = ?",
                    {plantno})
            .toInt();
    }
};

TEST_F(EditorCommands, APlantFoundIsAddedToTheChosenAreaAfterItsQuestion)
{
    qint64 picked = 9;
    opener.standIn("ZK100S00", [&](const QVariantMap&, Screen&) {
        return ChildResult{1, {{"newplantno", picked}}};
    });
    edit({1, 1, 0}, [&](GardenPhotoEditorScreen& s) {
        auto* plants = find<QListWidget>(s, "plxyindx");
        prompter.answer(Answer::No, "This plant will be added to this garden area");
        click(&s, "GetAplant");
        // Two plants make four lines because the list also holds lines that are no plant, such as
        // the blank row 2. One more plant makes five.
        EXPECT_EQ(texts(plants).size(), 4) << "declined: nothing added";
        prompter.answer(Answer::Yes, "This plant will be added to this garden area");
        click(&s, "cmdAddaPlant");
        EXPECT_EQ(texts(plants).size(), 5);
        picked = 7; // already in the area: no question
        click(&s, "GetAplant");
        // Row 0 of the area list has no area: clicking it gives the first message, and asking for
        // a plant after it gives the second.
        prompter.expectMessage("Select a line with an area description")
            .expectMessage("Select a valid garden area before you get a plant");
        clickRow(find<QListWidget>(s, "ar1x"), 0);
        click(&s, "GetAplant");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(inPond(9), 1);
    EXPECT_EQ(inPond(7), 1);
    const auto calls = argsOf("ZK100S00");
    // Four clicks ask for a plant, but the last is refused before the finder opens, which leaves
    // three calls.
    ASSERT_EQ(calls.size(), 3);
    // GetAplant opens the finder in mode S, cmdAddaPlant in mode A.
    EXPECT_EQ(calls[0].value("mode"), "S");
    EXPECT_EQ(calls[1].value("mode"), "A");
}

TEST_F(EditorCommands, GetAPlantStartsTheFinderOnTheGenusOfThePlantItIsGiven)
{
    // The plant in hand is another one than the caller's.
    f.s.setPlant("plantno", 7);
    f.s.setPlant("genus", "Rosa");
    // Plant number 0 means that nothing was picked, so no question about adding it has to be
    // answered.
    opener.standIn("ZK100S00", ChildResult{1, {{"newplantno", 0}}});
    const struct {
        qint64 finderPlantno;
        const char* genus;
    } cases[] = {
        {9, "Buxus"}, // the caller's plant
        {0, "Rosa"},  // none given: the plant in hand's
        {77, "Rosa"}, // a plant no longer there: the plant in hand's
    };
    for (const auto& c : cases) {
        edit({1, 1, 0, c.finderPlantno}, [&](GardenPhotoEditorScreen& s) {
            click(&s, "GetAplant");
            click(&s, "cmdClose");
        });
        const auto calls = argsOf("ZK100S00");
        ASSERT_FALSE(calls.isEmpty()) << c.finderPlantno;
        EXPECT_EQ(calls.last().value("genus").toString(), c.genus) << c.finderPlantno;
        // A species added on the way takes that plant's sizes.
        EXPECT_EQ(calls.last().value("sizesPlantno").toLongLong(), c.finderPlantno);
    }
    EXPECT_EQ(argsOf("ZK100S00").size(), 3);
}

TEST_F(EditorCommands, ThePlantMenuEditsThePlantOrAddsASpecimenShownAfterwards)
{
    opener.standIn("ZK100S02", ChildResult{});
    opener.standIn("ZK100S23", [&](const QVariantMap&, Screen&) {
        f.add("specimen",
              {{"plantno", 8}, {"specimenno", 1}, {"gardref", "A-1"}, {"grno", 20}, {"gnareacd", 1}});
        return ChildResult{1, {{"wasadded", true}}};
    });
    edit({1, 1, 0}, [&](GardenPhotoEditorScreen& s) {
        auto* plants = find<QListWidget>(s, "plxyindx");
        // The choice is queued first because the right click opens the menu and takes its answer
        // at once.
        menu.choose("Edit Plant Profile");
        clickRow(plants, 0, Qt::RightButton);
        menu.choose("Add a Specimen");
        clickRow(plants, 0, Qt::RightButton);
        EXPECT_TRUE(find<QListWidget>(s, "smnsindx")->isVisible()) << "the new specimen is listed";
        EXPECT_TRUE(texts(find<QListWidget>(s, "smnsindx"))[0].startsWith("A-1"));
        clickRow(plants, 2, Qt::RightButton); // the blank line: no menu
        click(&s, "EditPLANT");               // nor a profile
        clickRow(plants, 0);
        click(&s, "EditPLANT");
        click(&s, "cmdClose");
    });
    // Two openings: one from the menu and one from the button after row 0 is chosen again. The
    // button on the blank line adds none.
    ASSERT_EQ(argsOf("ZK100S02").size(), 2);
    EXPECT_EQ(argsOf("ZK100S02")[0].value("plantno").toLongLong(), 8);
    const auto added = argsOf("ZK100S23");
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(added[0].value("adding").toBool());
    EXPECT_EQ(added[0].value("plantno").toLongLong(), 8);
}

TEST_F(EditorCommands, AreaNotesAreStoredWhenAcceptedAndZoomShowsThePhoto)
{
    // The new text comes back in info, together with acceptchg to say that it is to be stored.
    opener.standIn("ZK100S09", [&](const QVariantMap&, Screen&) {
        return ChildResult{1, {{"acceptchg", true}, {"info", "Lilies in June"}}};
    });
    opener.standIn("ZK100S07", ChildResult{});
    edit({1, 1, 0}, [&](GardenPhotoEditorScreen& s) {
        click(&s, "Command4");
        // Queued only now, since the first click on Command4 worked on area 1, which the editor
        // was opened on. Row 0 takes that area away, so the second click opens no notes.
        prompter.expectMessage("Select a line with an area description");
        clickRow(find<QListWidget>(s, "ar1x"), 0);
        click(&s, "Command4");
        click(&s, "ZOOM");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(db().scalar("SELECT areanotes FROM gnareas WHERE grno = 20 AND gnareacd = 1").toString(),
              "Lilies in June");
    const auto notes = argsOf("ZK100S09");
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].value("mode"), "G_AREA_NOTES");
    // value(0) gives an empty map when zoom was never opened, so the comparison fails instead of
    // reading past the end.
    EXPECT_EQ(argsOf("ZK100S07").value(0).value("picno").toLongLong(), 5);
    EXPECT_EQ(opener.openedNames().count("ZK100S07"), 1);
}

} // namespace
