/*
 * Exercises the state a culture screen holds for one genus, together with the notes and hidden
 * groups around it. A CultureSet reads its genus, divisions and plants when it is built;
 * snapshot() and afterProfile() then decide whether its logs survive edits made in the plant
 * profile. The remaining tests hide and offer groups, save genus notes by topic, and open and save
 * the notes behind the buttons. Plant 101 is made current in the session before each test.
 */
#include "CultureFixture.h"
#include "plantdata/CurrentPlant.h"

#include "culture/CultureNotes.h"
#include "culture/CultureSet.h"
#include "culture/HiddenGroups.h"
#include "plantdata/PlantNotes.h"

#include <gtest/gtest.h>

namespace mb::culture {
namespace {

using test::CultureFixture;

class CultureSetTest : public ::testing::Test {
protected:
    CultureFixture fx;
    const db::Database& db() { return fx.db(); }

    // The assert stops a test from running when plant 101 could not be made current.
    void SetUp() override { ASSERT_TRUE(plantdata::makePlantCurrent(fx.s(), 101)); }

    static std::string texts(const PickList& list)
    {
        QStringList out;
        for (const PickRow& r : list)
            out << r.text;
        return out.join('|').toStdString();
    }
};

TEST_F(CultureSetTest, OpensOverTheCurrentPlantsGenus)
{
    // Has to come before the set is built, because the sign is read at that point and put in front
    // of the plant names.
    db().exec("UPDATE gendata SET hybridg = '+' WHERE genuscd = 10");
    CultureSet set(fx.s(), "ZK100S36", 10, 101);
    EXPECT_EQ(set.ogenuscd, 10);
    EXPECT_EQ(set.ogenus, "Acer");
    EXPECT_EQ(set.hybGx, "+");
    EXPECT_FALSE(set.hasDivisions());
    EXPECT_EQ(texts(set.divs), "No Divisions");
    EXPECT_TRUE(set.openedByProfile());
    EXPECT_EQ(set.plants().size(), 4);
    // Index 1, as the plant shown as just "A." sorts before the named ones.
    EXPECT_EQ(set.plants()[1]->plname, "+A. palmatum 'Bloodgood'");
}

// The change logs refer to plants by code, so what matters is whether a plant left the set or
// changed species. Edited sizes or a new genus name move nobody and keep the logs; a deletion or a
// new species or genus code clears them.
TEST_F(CultureSetTest, TheProfileKeepsTheLogsUnlessAPlantOfTheSetMoved)
{
    struct Case {
        const char* what;
        const char* sql;
        // The expected return value: false once no plant of the genus is left.
        bool stays;
        bool cleared;
    };
    const Case cases[] = {
        {"sizes edited", "UPDATE plants SET spread1 = 5 WHERE plantno = 101", true, false},
        {"genus renamed", "UPDATE plants SET genus = 'Acerx'", true, false},
        {"a plant deleted", "UPDATE plants SET deleted = 1 WHERE plantno = 102", true, true},
        {"a plant to another species", "UPDATE plants SET speciescd = 3 WHERE plantno = 101", true, true},
        {"a plant to another genus", "UPDATE plants SET genuscd = 11 WHERE plantno = 104", true, true},
        {"the last plants gone", "UPDATE plants SET genuscd = 11", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes whatever the previous case's SQL did to the plants, so each case starts with the
        // same four in genus 10.
        db().exec("UPDATE plants SET deleted = 0, genuscd = 10, genus = 'Acer', spread1 = 0");
        db().exec("UPDATE plants SET speciescd = 2 WHERE plantno = 101");
        CultureSet set(fx.s(), "ZK641S01", 10, 101);
        // Narrows the work list, so the size check further down would fail if the filter were
        // still in force.
        set.filterSpecies(CultureScreen::Dimensions, "rub");
        // This and the next line put one change into each log, so a cleared log (0) can be told
        // from a kept one (1).
        ASSERT_TRUE(runGradeOperation(db(), set.gradeLog, GradeOp::ApplyGenus, {10, "S", "A", "a", {}}));
        ASSERT_TRUE(setPlantsDimension(db(), set.dimensionLog, {103}, Dimension::Height, {5, 5, "Dm", {}}));
        set.filledGlins = set.filledLins = set.filledZlins = true;

        // Must be taken before the SQL runs: afterProfile() compares it with the database as it is
        // then.
        const CultureSet::Snapshot before = set.snapshot();
        db().exec(c.sql);
        bool cleared = false;
        EXPECT_EQ(set.afterProfile(CultureScreen::Dimensions, before, &cleared), c.stays);
        EXPECT_EQ(cleared, c.cleared);
        EXPECT_EQ(set.gradeLog.changeno(), c.cleared ? 0 : 1);
        EXPECT_EQ(set.dimensionLog.changeno(), c.cleared ? 0 : 1);
        if (c.stays) {
            // The work list is built again without its filter; the others rebuild.
            EXPECT_EQ(set.plants().size(),
                      int(db().scalar("SELECT count(*) FROM plants WHERE genuscd = 10 AND "
                                      "deleted = 0")
                              .toInt()));
            // The call names the Dimensions screen. One flag is still set afterwards and the other
            // two have dropped, which marks those lists for filling again.
            EXPECT_FALSE(set.filledGlins);
            EXPECT_FALSE(set.filledLins);
            EXPECT_TRUE(set.filledZlins);
        }
        // Drops the grade written by ApplyGenus, so the next case applies it to an empty table.
        db().exec("DELETE FROM plprefs");
    }
    // After a rename the set shows the new name.
    db().exec("UPDATE plants SET deleted = 0, genuscd = 10, genus = 'Acer'");
    CultureSet set(fx.s(), "ZK641S01", 10, 101);
    const CultureSet::Snapshot before = set.snapshot();
    // Only plants is changed, so the new name must come from the plant rows. The call below also
    // leaves out the third argument, which is optional.
    db().exec("UPDATE plants SET genus = 'Aceras'");
    ASSERT_TRUE(set.afterProfile(CultureScreen::Care, before));
    EXPECT_EQ(set.ogenus, "Aceras");
}

TEST_F(CultureSetTest, HiddenGroupsAreLeftOutOnlyWhileHidingIsInUse)
{
    fx.group("W", "Water", 0);
    EXPECT_EQ(texts(offeredGroups(db(), false, fx.s().initchar)), "Water|Soil|Light");
    QVector<GroupLine> lines = groupLines(db());
    ASSERT_EQ(lines.size(), 3);
    // Seven blanks, the width of "HIDE** ", keep marked and unmarked names in line.
    EXPECT_EQ(lines[0].text, "       Water");

    // Groups are marked by record number, here Water and Light. Marking alone does not change what
    // is offered until hiding is in use.
    setGroupsHidden(db(), {lines[0].recno, lines[2].recno}, true);
    lines = groupLines(db());
    EXPECT_EQ(lines[0].text, "HIDE** Water");
    EXPECT_EQ(lines[2].text, "HIDE** Light");
    toggleGroupHidden(db(), lines[0].recno);
    EXPECT_FALSE(groupLines(db())[0].hidden);
    toggleGroupHidden(db(), lines[0].recno);
    EXPECT_TRUE(groupLines(db())[0].hidden);

    Session& s = fx.s();
    PickList groups = offeredGroups(db(), false, s.initchar);
    // The return value says whether hiding is now in use, and the list passed in is replaced to
    // match.
    EXPECT_TRUE(useHide(s, groups));
    EXPECT_EQ(texts(groups), "Soil");
    EXPECT_FALSE(useAll(s, groups));
    EXPECT_EQ(texts(groups), "Water|Soil|Light");
    EXPECT_TRUE(groupLines(db())[0].hidden); // Use ALL takes no mark off

    // With every group hidden the offer stays as it was.
    setGroupsHidden(db(), {lines[1].recno}, true);
    // Water and Light are still marked, so marking Soil hides all three. Hiding is in use, but the
    // list keeps its groups instead of shrinking to the "None defined" row that offeredGroups()
    // gives below.
    EXPECT_TRUE(useHide(s, groups));
    EXPECT_EQ(texts(groups), "Water|Soil|Light");
    const PickList none = offeredGroups(db(), true, s.initchar);
    EXPECT_EQ(texts(none), "None defined");
    // The placeholder row carries the session's no-record key, so it can be told from a real
    // group.
    EXPECT_TRUE(s.isNoRecord(none[0].key));
}

TEST_F(CultureSetTest, GenusNotesOnATopicKeepOneRowAndNoEmptyOne)
{
    using plantdata::GenusTopic;
    // Counts live rows only. The table name is put into the text because SQL cannot bind a name as
    // a parameter.
    auto rows = [&](const char* table) {
        return db().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE deleted = 0").arg(table)).toInt();
    };
    for (GenusTopic topic : {GenusTopic::Requirement, GenusTopic::Care}) {
        const char* table = topic == GenusTopic::Requirement ? "conddata" : "cultdata";
        SCOPED_TRACE(table);
        // Blanks count as empty, so nothing is stored.
        plantdata::saveGenusTopicNotes(db(), topic, 10, "S", "  ");
        EXPECT_EQ(rows(table), 0);
        plantdata::saveGenusTopicNotes(db(), topic, 10, "S", "Lime hater");
        // The second save rewrites the row of the first, so one live row remains.
        plantdata::saveGenusTopicNotes(db(), topic, 10, "S", "Hates lime");
        EXPECT_EQ(rows(table), 1);
        EXPECT_EQ(plantdata::genusTopicNotes(db(), topic, 10, "S"), "Hates lime");
        // Saving an empty text removes the row instead of keeping an empty one.
        plantdata::saveGenusTopicNotes(db(), topic, 10, "S", "");
        EXPECT_EQ(rows(table), 0);
        plantdata::saveGenusTopicNotes(db(), topic, 10, "S", "Again");
        EXPECT_EQ(rows(table), 1);
        // The deleted row stays deleted; a new one holds the notes.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt(), 2);
        EXPECT_TRUE(plantdata::genusTopicNotes(db(), topic, 11, "S").isEmpty());
    }
}

TEST_F(CultureSetTest, NotesButtonsFindTheirRowOrSayWhyNot)
{
    fx.division(10, 7, 0, "Japanese maples", "Jap", 1);
    fx.species(10, 7, "Jap");
    fx.plant(105, 10, 7, "Acer", "", "Beni", {{"divcd", 7}});
    // Division 8 has no record, so opening this plant's division notes gives both a refusal and a
    // warning.
    fx.plant(106, 10, 3, "Acer", "rubrum", "", {{"divcd", 8}});
    struct Case {
        NoteKind kind;
        qint64 plantno;
        const char* refusal;
        const char* heading;
        const char* mode;
        const char* warning;
    };
    // A refusal comes with empty heading and mode. Plant 104 has no species name but is not
    // refused; it gets the plain heading "Species Notes". The genus-wide kinds take plant number
    // 0.
    const Case cases[] = {
        {NoteKind::Species, 101, "", "Notes for Species:- palmatum", "Species", ""},
        {NoteKind::Species, 104, "", "Species Notes", "Species", ""},
        {NoteKind::Species, 999, "Plant record not found in PLANTS", "", "", ""},
        {NoteKind::Plant, 101, "", "Specific Notes for this Plant/Cultivar", "Cultivar", ""},
        {NoteKind::Division, 105, "", "Jap - Category/Division Notes", "Division", ""},
        {NoteKind::Division, 106, "Division data record not found in SPECDATA", "", "",
         "Division data record not found in GENSTRU"},
        {NoteKind::Genus, 0, "", "Genus Notes", "Genus", ""},
        {NoteKind::Cultivation, 0, "", "Cultural Notes", "Genus", ""},
        {NoteKind::Propagation, 0, "", "Propogation Notes", "Genus", ""},
        {NoteKind::Requirement, 0, "", "Cultural Requirements/Plant Property Notes for:- Soil", "Genus", ""},
        {NoteKind::Care, 0, "", "Culture Notes for:- Soil", "Genus", ""},
    };
    for (const Case& c : cases) {
        // Kind and plant in one number: the last three digits are the plant, the digits before
        // them the kind.
        SCOPED_TRACE(int(c.kind) * 1000 + c.plantno);
        const NoteRecord r = openNotes(db(), c.kind, 10, c.plantno, "S", "Soil");
        EXPECT_EQ(r.refusal.toStdString(), c.refusal);
        EXPECT_EQ(r.heading.toStdString(), c.heading);
        EXPECT_EQ(r.editMode.toStdString(), c.mode);
        EXPECT_EQ(r.genstruWarning.toStdString(), c.warning);
        // Only records that opened can be saved. The text is read back through a second
        // openNotes(), so saving and opening must agree on the row.
        if (!c.refusal[0]) {
            saveNotes(db(), c.kind, r, 10, "S", "written");
            EXPECT_EQ(openNotes(db(), c.kind, 10, c.plantno, "S", "Soil").text, "written");
        }
    }
    // Written by the Division case for plant 105: division notes sit in the species row whose code
    // equals the division's.
    EXPECT_EQ(db().scalar("SELECT spknowledg FROM specdata WHERE speciescd = 7").toString(), "written");
    EXPECT_EQ(openNotes(db(), NoteKind::Genus, 99, 0, "", "").refusal, "GENDATA record not found");
}

} // namespace
} // namespace mb::culture
