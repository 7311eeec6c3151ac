/*
 * Works the rename screen on seeded plants, from tidying typed names to saving, moving a plant to
 * another genus and deleting it. Screens that open on top of it, such as the species picker and
 * the notes merge screens, open inside a click or key press, so their handlers and the expected
 * prompts are set up before rename is called. Widgets are checked inside the lambda while the
 * screen is open, and the stored rows afterwards through plant and get.
 */
#include "TaxonomyScreenFixture.h"
#include "notes/screens/NotesBox.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/PickLists.h"
#include "taxonomy/screens/PlantRename.h"
#include "taxonomy/screens/SpeciesPicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <algorithm>

namespace mb::test {
namespace {

using taxonomy::PlantRename;

// The multiplication sign, which marks a hybrid in front of a plant name.
const QString kX = QString(QChar(0x00D7));

// Acer (10, family Sapindaceae) with plants 1 (palmatum 'Bloodgood', var.
// dissectum, red) and 2 (rubrum, division 6 that has gone); Rosa (20) with
// gallica (notes) and plant 3; Betula (30) with plant 4 alone.
struct RenameScreen : TaxonomyScreenTest {
    // The group and subspecies type rows are added before the two fill calls that take the
    // session. The opening test depends on them when it expects "Tree" for the code TREE and
    // "var." for the code V.
    RenameScreen()
    {
        add("plantgrp", {{"groupname", "Shrub"}, {"group", "SHRUB"}});
        add("plantgrp", {{"groupname", "Tree"}, {"group", "TREE"}});
        add("ssptypes", {{"sspcode", "V"}, {"ssptype", "var"}, {"partofname", true}, {"addadot", true}});
        plantdata::fillPlantTypes(session);
        plantdata::fillSubspeciesTypes(session);
        add("families", {{"family", "Sapindaceae"}, {"famno", 5}, {"ucode", "U"}});
        // familycd joins the family's ucode and its number padded to three places, so U and 5 give
        // "U  5" with two spaces. The genus notes in genusrem are what bring up ZK100S08 when a
        // plant leaves Acer.
        add("gendata", {{"genuscd", 10}, {"genus", "Acer"}, {"familycd", "U  5"}, {"genusrem", "Maples"}});
        add("specdata",
            {{"genuscd", 10}, {"speciescd", 2}, {"species", "palmatum"}, {"spknowledg", "Japanese"}});
        add("specdata", {{"genuscd", 10}, {"speciescd", 3}, {"species", "rubrum"}});
        // Acer has a division 7 but no 6, so the divcd of plant 2 points at nothing.
        add("genstru", {{"genuscd", 10}, {"soncd", 7}, {"divdesc", "Other"}});
        add("plants", {{"plantno", 1},
                       {"genuscd", 10},
                       {"genus", "Acer"},
                       {"speciescd", 2},
                       {"species", "palmatum"},
                       {"subspecies", "dissectum"},
                       {"sspcode", "V"},
                       {"cultivar", "Bloodgood"},
                       {"colour", "red"},
                       {"group", "TREE"}});
        add("plants", {{"plantno", 2},
                       {"genuscd", 10},
                       {"genus", "Acer"},
                       {"speciescd", 3},
                       {"species", "rubrum"},
                       {"group", "TREE"},
                       {"divcd", 6}});
        add("gendata", {{"genuscd", 20}, {"genus", "Rosa"}});
        // The blank species with code 1 is the row that the species picker shows as "N/A " after
        // gallica.
        add("specdata", {{"genuscd", 20}, {"speciescd", 1}, {"species", ""}});
        add("specdata",
            {{"genuscd", 20}, {"speciescd", 2}, {"species", "gallica"}, {"spknowledg", "Old rose"}});
        add("plants", {{"plantno", 3},
                       {"genuscd", 20},
                       {"genus", "Rosa"},
                       {"speciescd", 2},
                       {"species", "gallica"},
                       {"group", "SHRUB"}});
        add("gendata", {{"genuscd", 30}, {"genus", "Betula"}});
        add("specdata",
            {{"genuscd", 30}, {"speciescd", 2}, {"species", "pendula"}, {"spknowledg", "Silver"}});
        add("plants", {{"plantno", 4},
                       {"genuscd", 30},
                       {"genus", "Betula"},
                       {"speciescd", 2},
                       {"species", "pendula"},
                       {"group", "TREE"}});
    }

    ChildResult rename(qint64 plantno, std::function<void(Screen&)> act)
    {
        return open(PlantRename::kName, {{"plantno", plantno}}, std::move(act));
    }
    QString text(Screen& s, const QString& name) { return widget<QLineEdit>(&s, name)->text(); }
    // The field is pasted into the SQL text, so an expression such as "cultivar || '/' || colour"
    // works as well as a column name; the plant number is bound. A plant flagged as deleted is not
    // found and gives an empty string, which differs from a stored 0, returned as "0".
    QString plant(qint64 plantno, const QString& field) const
    {
        return get(QString("SELECT %1 FROM plants WHERE plantno = ? AND deleted = 0").arg(field), {plantno})
            .toString();
    }
};

TEST_F(RenameScreen, OpeningShowsThePresentNameAndClearsAGoneDivision)
{
    rename(1, [&](Screen& s) {
        // The present name carries the type prefix "var.", while the box for the new name holds
        // the bare word.
        EXPECT_EQ(text(s, "Subspecies"), "var. dissectum");
        EXPECT_EQ(text(s, "nSubSpecies"), "dissectum");
        EXPECT_EQ(text(s, "Cultivar"), "'Bloodgood'");
        EXPECT_EQ(text(s, "Family"), "Sapindaceae");
        EXPECT_EQ(text(s, "group"), "Tree");
        // Plant 1 was given no division, which reads differently from the lost division of plant 2
        // below.
        EXPECT_EQ(text(s, "DivDesc"), "None or Not defined");
        EXPECT_EQ(text(s, "oname"), "Original Plant Name = Acer palmatum dissectum 'Bloodgood' (red)");
        EXPECT_EQ(text(s, "NewName"), "Acer palmatum dissectum 'Bloodgood' (red)");
        EXPECT_FALSE(widget<QLineEdit>(&s, "nSpecies")->isEnabled());
        EXPECT_FALSE(widget<QLineEdit>(&s, "ogenuscd")->isVisible());
        click(&s, "cmdClose");
    });
    rename(2, [&](Screen& s) {
        EXPECT_EQ(text(s, "DivDesc"), "Invalid Reference:- Has been deleted");
        click(&s, "cmdClose");
    });
    // Opening alone wrote this: the screen was closed without Change, yet the stored 6 has become
    // 0.
    EXPECT_EQ(plant(2, "divcd"), "0");
}

TEST_F(RenameScreen, NothingChangedIsNotSaved)
{
    prompter.expectMessage("No changes to save");
    const ChildResult r = rename(1, [&](Screen& s) {
        // Change with nothing altered leaves the screen open, so it takes cmdClose to end it, and
        // the code is Rejected.
        click(&s, "Change");
        EXPECT_TRUE(s.isVisible());
        click(&s, "cmdClose");
    });
    EXPECT_EQ(r.code, QDialog::Rejected);
}

TEST_F(RenameScreen, TheGenusBoxTakesTheMarkAndTheSuggestion)
{
    prompter.expectMessage("This NEW Genus already exists");
    whenOpen(taxonomy::SpeciesPicker::kName, [&](Screen& p) {
        auto* list = widget<QListWidget>(&p, "SPCYx");
        // The other tests that pick from this list rely on the order: row 0 is gallica and row 1
        // is N/A.
        EXPECT_EQ(texts(list), (QStringList{"gallica", "N/A "}));
        doubleClickRow(list, 0);
    });
    rename(1, [&](Screen& s) {
        auto* genus = widget<QLineEdit>(&s, "nGenus");
        genus->selectAll();
        // The leading x is taken off and ticks the hybrid box, the name gets its capital, and the
        // two trailing blanks become one. In the full name the mark stands directly before the
        // genus, with no space.
        typeText(&s, "nGenus", "x rosa  ");
        EXPECT_EQ(genus->text(), "Rosa ");
        EXPECT_TRUE(widget<QCheckBox>(&s, "LHybridGx")->isChecked());
        EXPECT_EQ(text(s, "Text2"), "Rosa");
        EXPECT_EQ(text(s, "NewName"), kX + "Rosa palmatum dissectum 'Bloodgood' (red)");

        genus->selectAll();
        // The box keeps just the letters typed, with their case put right, while Text2 offers the
        // whole name. The genus changes to the suggestion only when Text2 is clicked.
        typeText(&s, "nGenus", "ROS");
        EXPECT_EQ(genus->text(), "Ros");
        EXPECT_EQ(text(s, "Text2"), "Rosa");
        click(&s, "Text2"); // the check runs for the suggested genus, then the picker
        EXPECT_EQ(genus->text(), "Rosa");
        // The cast is valid because rename opens the screen under PlantRename::kName.
        auto* rename = static_cast<PlantRename*>(&s);
        EXPECT_EQ(rename->ngenuscd(), 20);
        EXPECT_EQ(rename->nspeciescd(), 2);
        EXPECT_EQ(text(s, "nSpecies"), "gallica");
        // Rosa's own mark: none.
        EXPECT_FALSE(widget<QCheckBox>(&s, "LHybridGx")->isChecked());
        click(&s, "cmdClose");
    });
}

TEST_F(RenameScreen, ANewNameForASharedGenusOpensTheSpeciesForTyping)
{
    rename(1, [&](Screen& s) {
        auto* genus = widget<QLineEdit>(&s, "nGenus");
        genus->selectAll();
        typeText(&s, "nGenus", "Negundo");
        // Leaving the box with Tab runs the check on the genus. No seeded genus is called Negundo,
        // so no message is expected and ngenuscd holds session.initno, not the code of an existing
        // genus.
        pressKey(&s, "nGenus", Qt::Key_Tab);
        auto* rename = static_cast<PlantRename*>(&s);
        EXPECT_EQ(rename->ngenuscd(), session.initno);
        // This box is disabled when the screen opens. With a genus that has no species to choose
        // from, the name must be typed, and the wwSpecies button goes away.
        EXPECT_TRUE(widget<QLineEdit>(&s, "nSpecies")->isEnabled());
        EXPECT_FALSE(widget<QPushButton>(&s, "wwSpecies")->isVisible());
        widget<QLineEdit>(&s, "nSpecies")->selectAll();
        // The mark is handled as in the genus box, but a species name is put in lower case, where
        // a genus gets a capital.
        typeText(&s, "nSpecies", "X Aceroides");
        EXPECT_EQ(text(s, "nSpecies"), "aceroides");
        EXPECT_TRUE(widget<QCheckBox>(&s, "LHybridSP")->isChecked());
        click(&s, "cmdClose");
    });
}

TEST_F(RenameScreen, CultivarAndCollectorBoxesTidyWhatIsTyped)
{
    // Expected in this order: the first message belongs to the 41-letter cultivar, the second to
    // the flag typed without a collector.
    prompter.expectMessage("Cultivar Name is too long to fit")
        .expectMessage("Enter a value in the Collector field");
    rename(4, [&](Screen& s) {
        // Doubled quotes are reduced to a single pair, and each word gets a capital.
        typeText(&s, "nCultivar", "''big red''");
        pressKey(&s, "nCultivar", Qt::Key_Tab);
        EXPECT_EQ(text(s, "nCultivar"), "'Big Red'");
        // With this box ticked the first letter would become a capital, and the run of c's below
        // would not come back as typed.
        widget<QCheckBox>(&s, "CUproper")->setChecked(false);
        widget<QLineEdit>(&s, "nCultivar")->selectAll();
        typeText(&s, "nCultivar", QString(41, 'c'));
        pressKey(&s, "nCultivar", Qt::Key_Tab);
        // The limit of 40 applies to the name without its quotes: 41 letters are cut to 40, and
        // the quotes are then put round them.
        EXPECT_EQ(text(s, "nCultivar"), "'" + QString(40, 'c') + "'");
        typeText(&s, "nCOAUflag", "a");
        pressKey(&s, "nCOAUflag", Qt::Key_Tab);
        // Plant 4 has no collector, so the flag is refused and its box emptied.
        EXPECT_EQ(text(s, "nCOAUflag"), "");
        click(&s, "cmdClose");
    });
}

TEST_F(RenameScreen, SaveWritesTheNewNameAndCloses)
{
    const ChildResult r = rename(4, [&](Screen& s) {
        typeText(&s, "nColour", "white");
        typeText(&s, "nCultivar", "'jacquemontii'");
        pressKey(&s, "nCultivar", Qt::Key_Tab);
        click(&s, "Change");
    });
    EXPECT_EQ(r.code, QDialog::Accepted);
    // The quotes belong to the display only; the cultivar is stored without them, with its
    // capital.
    EXPECT_EQ(plant(4, "cultivar || '/' || colour"), "Jacquemontii/white");
}

TEST_F(RenameScreen, AMoveWhoseOldGenusHasNotesStopsWhenItsMergeScreenAborts)
{
    // The genus-notes screen answers as an abort: the move stops.
    opener.standIn("ZK100S08", ChildResult{});
    prompter.expectMessage("This NEW Genus already exists");
    whenOpen(taxonomy::SpeciesPicker::kName,
             [&](Screen& p) { doubleClickRow(widget<QListWidget>(&p, "SPCYx"), 1); }); // N/A
    // One text of every plant's genus and species codes, with the pieces 102, 103, 202 and 302.
    // Had the move gone through, the piece for plant 2 would have turned from 103 into 201, so
    // comparing the text again at the end shows that no plant moved.
    const QString before = get("SELECT group_concat(genuscd || speciescd) FROM plants").toString();
    rename(2, [&](Screen& s) {
        widget<QLineEdit>(&s, "nGenus")->selectAll();
        typeText(&s, "nGenus", "Rosa");
        pressKey(&s, "nGenus", Qt::Key_Tab);
        click(&s, "Change");
        EXPECT_TRUE(s.isVisible());
        // After the abort the screen stays open, with the focus in the subspecies box.
        EXPECT_EQ(s.focusWidget()->objectName(), "nSubSpecies");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(get("SELECT group_concat(genuscd || speciescd) FROM plants").toString(), before);
    EXPECT_TRUE(opener.openedNames().contains("ZK100S08"));
    const auto merge = std::find_if(opener.calls().begin(), opener.calls().end(),
                                    [](const auto& c) { return c.name == "ZK100S08"; });
    // A fatal check, since the lines below read through the iterator and must not do so at the end
    // of the list.
    ASSERT_NE(merge, opener.calls().end());
    EXPECT_EQ(merge->args.value("plantno").toLongLong(), 2) << "the plant being moved";
    EXPECT_EQ(merge->args.value("genuscd").toLongLong(), 10) << "its old genus";
    EXPECT_EQ(merge->args.value("ngenuscd").toLongLong(), 20);
}

TEST_F(RenameScreen, TheSpeciesMergeScreenBuildsTheNotesTheSaveWrites)
{
    // Betula's only plant moves into Rosa gallica: both species have notes.
    // The caller's plant in hand is another, and stays so.
    plantdata::makePlantCurrent(session, 1);
    prompter.expectMessage("This NEW Genus already exists");
    whenOpen(taxonomy::SpeciesPicker::kName,
             [&](Screen& p) { doubleClickRow(widget<QListWidget>(&p, "SPCYx"), 0); }); // gallica
    whenOpen("ZK100S04", [&](Screen& m) {
        // Pendula has no plant besides the one being moved, so the old side lists none. The new
        // side starts with a line for the moved plant and ends with plant 3, already in Rosa
        // gallica.
        EXPECT_EQ(texts(widget<QListWidget>(&m, "pts1x")), QStringList{"None"});
        const QStringList newPlants = texts(widget<QListWidget>(&m, "pts2x"));
        EXPECT_EQ(newPlants.value(0), " NEW NAME FOR PLANT BEING EDITED");
        EXPECT_EQ(newPlants.last(), "Rosa gallica");
        EXPECT_EQ(widget<NotesBox>(&m, "spknowledg1")->storedText(), "Silver");
        // Both additions are made and then reset. If Command1 failed to restore "Old rose", the
        // next addition would show leftover text and not exactly "Old rose\rSilver".
        click(&m, "cmdAddEnd");
        click(&m, "cmdAddBeg");
        click(&m, "Command1"); // Reset
        click(&m, "cmdAddEnd");
        EXPECT_EQ(widget<NotesBox>(&m, "spknowledg2")->storedText(), "Old rose\rSilver");
        click(&m, "Command1");
        // Additions build on what the box holds: adding at the beginning and then at the end puts
        // Silver on both sides, with a carriage return between the parts.
        click(&m, "cmdAddBeg");
        click(&m, "cmdAddEnd");
        EXPECT_EQ(widget<NotesBox>(&m, "spknowledg2")->storedText(), "Silver\rOld rose\rSilver");
        click(&m, "Command1");
        // This last round decides what is stored, so the box is reset first and Silver is added
        // once, at the end.
        click(&m, "cmdAddEnd");
        click(&m, "savechgs");
    });
    const ChildResult r = rename(4, [&](Screen& s) {
        widget<QLineEdit>(&s, "nGenus")->selectAll();
        typeText(&s, "nGenus", "Rosa");
        pressKey(&s, "nGenus", Qt::Key_Tab);
        typeText(&s, "nCultivar", "White");
        click(&s, "Change");
    });
    EXPECT_EQ(r.code, QDialog::Accepted);
    EXPECT_EQ(plant(4, "genuscd || '/' || speciescd"), "20/2");
    EXPECT_EQ(get("SELECT spknowledg FROM specdata WHERE genuscd = 20 AND speciescd = 2").toString(),
              "Old rose\rSilver");
    // Plant 4 was the only Betula, so its move also flags the genus as deleted.
    EXPECT_EQ(get("SELECT count(*) FROM gendata WHERE genuscd = 30 AND deleted = 0").toInt(), 0);
    // Plant 1 was made current before the screen opened. The move of plant 4 must not leave its
    // own data in the session.
    EXPECT_EQ(session.plant("plantno").toLongLong(), 1);
    EXPECT_EQ(session.plant("genus").toString(), "Acer");
    const auto picker = std::find_if(opener.calls().begin(), opener.calls().end(),
                                     [](const auto& c) { return c.name == "ZK100S05"; });
    ASSERT_NE(picker, opener.calls().end());
    EXPECT_EQ(picker->args.value("plantno").toLongLong(), 4) << "a species added there takes its sizes";
}

TEST_F(RenameScreen, DeleteAsksThenTakesThePlantAndCloses)
{
    // Two clicks on cmdDELETE use up this queue. The first is answered No and leaves the plant and
    // the screen in place; the second is answered Yes, and its prompt warns that the genus loses
    // its last plant.
    prompter.answer(Answer::No, "Do you wish to delete this record?")
        .expectMessage("Plant was NOT deleted")
        .answer(Answer::Yes, "This is the last plant in this Genus.")
        .expectMessage("Plant has been Deleted");
    const ChildResult r = rename(4, [&](Screen& s) {
        click(&s, "cmdDELETE");
        EXPECT_TRUE(s.isVisible());
        click(&s, "cmdDELETE");
    });
    EXPECT_EQ(r.code, QDialog::Accepted);
    EXPECT_EQ(plant(4, "plantno"), "");
    // The species goes with its last plant, so no live row is left for genus 30.
    EXPECT_EQ(get("SELECT count(*) FROM specdata WHERE genuscd = 30 AND deleted = 0").toInt(), 0);
}

TEST_F(RenameScreen, TheUsageListShowsOneKindAtATime)
{
    // These rows must exist before the screen opens, since the first check reads the list as it
    // stands on opening. The gardens row ties plant 1 to area 3 of gardener 1.
    add("gardener", {{"grno", 1}, {"firstname", "Ann"}, {"surname", "Gale"}});
    add("gnareas", {{"grno", 1}, {"gnareacd", 3}, {"areadesc", "Bed"}});
    add("gardens", {{"plantno", 1}, {"grno", 1}, {"gnareacd", 3}, {"qty", 2}});
    rename(1, [&](Screen& s) {
        auto* list = widget<QListWidget>(&s, "usagindx");
        // The quantity is padded to four places, so 2 is shown after three blanks. A line of 77
        // dashes closes the garden entries.
        EXPECT_EQ(texts(list),
                  (QStringList{"   2 of these plants in garden area Ann GaleBed", QString(77, '-')}));
        click(&s, "Photos");
        EXPECT_EQ(texts(list), QStringList{"None"});
        click(&s, "wherUSED");
        EXPECT_EQ(list->count(), 1);
        // The flag for garden use stays set although the list has since been switched to other
        // kinds.
        EXPECT_TRUE(static_cast<PlantRename*>(&s)->usageFlags().hasgard);
        click(&s, "cmdClose");
    });
}

} // namespace
} // namespace mb::test
