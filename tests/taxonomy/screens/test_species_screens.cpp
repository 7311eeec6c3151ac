/*
 * Works the species picker and the species editor that opens from it. The picker is given the
 * caller's genus and species in handed, and its answer is kept in picked, which each call of pick
 * overwrites. A handler for the editor must be set with whenOpen before pick runs, because the
 * editor opens inside a click on the picker. The tests cover choosing, closing, adding, renaming
 * and refused changes.
 */
#include "TaxonomyScreenFixture.h"
#include "plantdata/PickLists.h"
#include "taxonomy/screens/SpeciesPicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace mb::test {
namespace {

using taxonomy::SpeciesEditor;
using taxonomy::SpeciesPicker;

// The hybrid mark, kept in hybridsp apart from the species name and shown before it with a space.
const QString kX = QString(QChar(0x00D7));

struct SpeciesScreens : TaxonomyScreenTest {
    // Acer gets species 2 and 3 but no blank species row, and the picker still ends its list with
    // "N/A ". The groups run Shrub, Tree, which matters where a test chooses a group with the Down
    // key.
    SpeciesScreens()
    {
        add("plantgrp", {{"groupname", "Shrub"}, {"group", "SHRUB"}});
        add("plantgrp", {{"groupname", "Tree"}, {"group", "TREE"}});
        plantdata::fillPlantTypes(session);
        add("gendata", {{"genuscd", 10}, {"genus", "Acer"}});
        add("specdata", {{"genuscd", 10}, {"speciescd", 2}, {"species", "rubrum"}, {"group", "TREE"}});
        add("specdata", {{"genuscd", 10}, {"speciescd", 3}, {"species", "freemanii"}, {"hybridsp", kX}});
        add("plants",
            {{"plantno", 1}, {"genuscd", 10}, {"genus", "Acer"}, {"speciescd", 2}, {"species", "rubrum"}});
        caller(10, 2, "rubrum");
    }
    // The genus name is Acer whatever code is passed, so a test with genus 20 hands over that name
    // too. The whole struct is replaced, so a plantno set earlier is lost.
    void caller(qint64 genuscd, qint64 speciescd, const QString& species)
    {
        handed = {genuscd, "Acer", speciescd, species};
    }
    // The picker opened on the caller's genus and species, `act` run on it.
    void pick(std::function<void(Screen&)> act)
    {
        picked = open<SpeciesPickerContract>(handed, std::move(act));
    }
    static QListWidget* list(Screen& s) { return widget<QListWidget>(&s, "SPCYx"); }
    qint64 speciescd() const { return picked.speciescd; }
    QString species() const { return picked.species; }

    // Kept between calls, so a test can change one field, such as plantno, and pick again.
    SpeciesPickerContract::Args handed;
    SpeciesPickerContract::Result picked;
};

TEST_F(SpeciesScreens, APickHandsTheSpeciesBack)
{
    // The caller's current plant is another: the pick leaves it as it was.
    session.setPlant("genuscd", 7);
    session.setPlant("speciescd", 9);
    session.setPlant("species", "vulgaris");
    pick([&](Screen& s) {
        // The mark plays no part in the order: freemanii comes before rubrum, whereas × as a
        // character would sort after r.
        EXPECT_EQ(texts(list(s)), (QStringList{kX + " freemanii", "rubrum", "N/A "}));
        doubleClickRow(list(s), 0);
    });
    EXPECT_EQ(picked.code, QDialog::Accepted);
    EXPECT_EQ(speciescd(), 3);
    // The name comes back without its mark, which is handed over separately in hybridSP.
    EXPECT_EQ(species(), "freemanii");
    EXPECT_EQ(picked.hybridSP, kX);
    EXPECT_EQ(session.plant("genuscd").toLongLong(), 7);
    EXPECT_EQ(session.plant("speciescd").toLongLong(), 9);
    EXPECT_EQ(session.plant("species").toString(), "vulgaris");
}

TEST_F(SpeciesScreens, TheBlankSpeciesOfAGenusWithoutSpeciesIsMadeWhenPicked)
{
    caller(20, 1, "");
    pick([&](Screen& s) {
        EXPECT_EQ(texts(list(s)), QStringList{"N/A"});
        // No row is clicked first: the single line is already the choice.
        click(&s, "cmdSelect");
    });
    EXPECT_EQ(speciescd(), 1);
    // The blank species is handed back as 30 spaces, not as an empty string.
    EXPECT_EQ(species(), QString(30, ' '));
    EXPECT_EQ(get("SELECT count(*) FROM specdata WHERE genuscd = 20 AND speciescd = 1").toInt(), 1);
}

TEST_F(SpeciesScreens, CloseHandsBackTheCallersSpeciesAsItStandsNow)
{
    pick([&](Screen& s) {
        // The row changes while the picker is open, and Close gives the new name, so the species
        // is read again at that point and not taken from handed.
        db().exec("UPDATE specdata SET species = 'rubra' WHERE speciescd = 2");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(speciescd(), 2);
    EXPECT_EQ(species(), "rubra");

    db().exec("UPDATE specdata SET deleted = 1 WHERE speciescd = 2");
    pick([&](Screen& s) { click(&s, "cmdClose"); });
    // Species 2 is now flagged as deleted, so Close falls back to the blank species, code 1,
    // although handed still names rubrum.
    EXPECT_EQ(speciescd(), 1);
    EXPECT_EQ(species(), QString(30, ' '));
}

TEST_F(SpeciesScreens, ASpeciesAddedThroughTheEditorIsChosen)
{
    whenOpen(SpeciesEditor::kName, [&](Screen& e) {
        EXPECT_EQ(widget<QLineEdit>(&e, "modemsg")->text(), "Adding a NEW species");
        EXPECT_FALSE(widget<QPushButton>(&e, "cmdChange")->isEnabled());
        typeText(&e, "Species", "X Saccharinum");
        EXPECT_EQ(widget<QLineEdit>(&e, "Species")->text(), "saccharinum");
        EXPECT_TRUE(widget<QCheckBox>(&e, "LHybridSP")->isChecked());
        auto* types = widget<QComboBox>(&e, "Grpsindx");
        types->setFocus();
        // One step down from no choice selects Shrub, stored as SHRUB.
        QTest::keyClick(types, Qt::Key_Down);
        click(&e, "cmdAdd");
    });
    pick([&](Screen& s) { click(&s, "cmdAdd"); });
    // The highest code in Acer was 3, so the new species gets 4.
    EXPECT_EQ(speciescd(), 4);
    EXPECT_EQ(species(), "saccharinum");
    EXPECT_EQ(get("SELECT hybridsp || \"group\" FROM specdata WHERE speciescd = 4").toString(), kX + "SHRUB");
}

// A new species starts with the sizes of the plant the picker was opened
// for, else with those of the program's current plant.
TEST_F(SpeciesScreens, ANewSpeciesStartsWithThePlantsSizes)
{
    db().exec("UPDATE plants SET height1 = 3000, heightuom = 'DM' WHERE plantno = 1");
    // The session holds these sizes in both cases. The first case gets 3000 DM all the same, which
    // shows that the plant handed over comes before the current one; with plantno 0 the new
    // species takes 70 DC.
    session.setPlant("height1", 70);
    session.setPlant("heightuom", "DC");
    const struct {
        qint64 plantno;
        const char* species;
        int height;
        const char* unit;
    } cases[] = {{1, "saccharum", 3000, "DM"}, {0, "negundo", 70, "DC"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.species);
        handed.plantno = c.plantno;
        whenOpen(SpeciesEditor::kName, [&](Screen& e) {
            typeText(&e, "Species", c.species);
            auto* types = widget<QComboBox>(&e, "Grpsindx");
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Down);
            click(&e, "cmdAdd");
        });
        pick([&](Screen& s) { click(&s, "cmdAdd"); });
        EXPECT_EQ(species(), c.species);
        EXPECT_EQ(get("SELECT height1 FROM specdata WHERE species = ?", {c.species}).toInt(), c.height);
        EXPECT_EQ(get("SELECT heightuom FROM specdata WHERE species = ?", {c.species}).toString(), c.unit);
    }
}

TEST_F(SpeciesScreens, TheEditorRefusesAndRenamesThePlantsOfASpecies)
{
    // The order follows the clicks: N/A is refused, FREEMANII clashes with freemanii whatever its
    // case and mark, and the delete, though answered Yes, is stopped because plant 1 uses rubrum.
    // The rename to rubra then needs no prompt.
    prompter.expectMessage("N/A species is System Controlled")
        .expectMessage("This species already exists")
        .answer(Answer::Yes, "Do you wish to delete this Species")
        .expectMessage("This species has associated plants");
    int editor = 0;
    whenOpen(SpeciesEditor::kName, [&](Screen& e) {
        ++editor;
        EXPECT_EQ(widget<QLineEdit>(&e, "Species")->text(), "rubrum");
        EXPECT_EQ(widget<QComboBox>(&e, "Grpsindx")->currentText(), "Tree");
        auto* box = widget<QLineEdit>(&e, "Species");
        if (editor == 1) {
            box->selectAll();
            typeText(&e, "Species", "FREEMANII");
            click(&e, "cmdChange");
            click(&e, "cmdDelete");
            box->selectAll();
            typeText(&e, "Species", "rubra");
            click(&e, "cmdChange");
        }
    });
    pick([&](Screen& s) {
        // Row 2 is N/A. The editor must not open for it, since the handler expects to find rubrum.
        clickRow(list(s), 2);
        click(&s, "cmdEdit"); // N/A
        clickRow(list(s), 1);
        click(&s, "cmdEdit");
        EXPECT_EQ(texts(list(s)), (QStringList{kX + " freemanii", "rubra", "N/A "}));
        click(&s, "cmdClose");
    });
    // Plants hold their own copy of the species name, so the rename has to reach that row as well.
    EXPECT_EQ(get("SELECT species FROM plants WHERE plantno = 1").toString(), "rubra");
}

TEST_F(SpeciesScreens, AReadOnlyDatabaseRefusesTheEditorsWrites)
{
    // The seeded rows were written through the normal connection. It is closed first, and the same
    // file is then opened again read-only.
    session.closeDatabases();
    session.setData(db::Database::open(QDir(databaseFolder).filePath(kDataFileName), db::Location::User,
                                       {.readOnly = true}));
    prompter.expectMessage("This database is READ ONLY");
    whenOpen(SpeciesEditor::kName, [&](Screen& e) {
        typeText(&e, "Species", "newone");
        auto* types = widget<QComboBox>(&e, "Grpsindx");
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);
        click(&e, "cmdAdd");
        // The refused Add leaves the editor open, and then the picker, so each needs its own
        // close.
        click(&e, "cmdClose");
    });
    pick([&](Screen& s) {
        click(&s, "cmdAdd");
        click(&s, "cmdClose");
    });
    // Deleted rows would be counted too, so 2 means that just the seeded rubrum and freemanii are
    // there.
    EXPECT_EQ(get("SELECT count(*) FROM specdata").toInt(), 2);
}

} // namespace
} // namespace mb::test
