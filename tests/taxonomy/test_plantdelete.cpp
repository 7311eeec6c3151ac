/*
 * Checks what goes and what stays when a plant is deleted. deleteFacts reads what is known about
 * the plant, deleteQuestion turns that into the warning text, and deleteCascade clears the rows in
 * one transaction; deletePlant joins these with the prompts and reports the outcome. The facts
 * must be read before the cascade runs, since they decide whether the species and genus go as
 * well. Snapshots of the whole database show that a refused or failed delete changes nothing.
 */
#include "taxonomy/PlantDelete.h"

#include "TaxonomyFixture.h"
#include "support/ScriptedPrompter.h"

namespace mb::taxonomy {
namespace {

// Plant 1 is the last of genus 10 (divisions, notes, culture rows of every
// level) and has a row in every table the delete touches; plant 2 of genus 20
// shares a photo and a container filling with it.
class Cascade : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.genus(10, "Acer", {{"genusrem", "Maples"}});
        g.species(10, 1, "");
        g.species(10, 2, "palmatum", {{"spknowledg", "Japanese"}});
        // Species code 6 is also the code of division 6, so this species row holds the division's
        // notes.
        g.species(10, 6, "Red", {{"spknowledg", "Division notes"}});
        g.division(10, 6, 0, "Red-leaved");
        g.division(10, 7, 6, "Dark");
        g.f.add("cultdata", {{"genuscd", 10}, {"culturecd", "W"}});
        g.f.add("conddata", {{"genuscd", 10}, {"condcd", "S"}});
        g.plant(1, 10, "Acer", 2, "palmatum", {{"pknowledg", "Bought 1999"}, {"divcd", 6}});
        // One preference and one care row for each level: P names species 2 and plant 1, S names
        // species 2 with plant 0, and G has 0 for both.
        for (const char* level : {"P", "S", "G"}) {
            const QString l = level;
            g.f.add("plprefs", {{"genuscd", 10},
                                {"speciescd", l == "G" ? 0 : 2},
                                {"plantno", l == "P" ? 1 : 0},
                                {"condcd", "S"},
                                {"condclcd", "a"},
                                {"prefcd", "1"},
                                {"applicflag", l}});
            g.f.add("careplan", {{"genuscd", 10},
                                 {"speciescd", l == "G" ? 0 : 2},
                                 {"plantno", l == "P" ? 1 : 0},
                                 {"culturecd", "W"},
                                 {"monthno", 4},
                                 {"applicflag", l}});
        }

        g.genus(20, "Rosa");
        g.species(20, 2, "gallica");
        g.plant(2, 20, "Rosa", 2, "gallica");
        // Plant 2's own preference, which has to outlive plant 1.
        g.f.add("plprefs", {{"genuscd", 20},
                            {"speciescd", 2},
                            {"plantno", 2},
                            {"condcd", "S"},
                            {"condclcd", "a"},
                            {"prefcd", "1"},
                            {"applicflag", "P"}});

        // Photos: 100 only this plant's, 101 also a garden area's, 102 also
        // plant 2's, 103 a rectangle on a web page's photo.
        for (int picno : {100, 101, 102, 103})
            g.f.add("picheads",
                    {{"picno", picno}, {"picfname", QString("p%1").arg(picno)}, {"oleflag", "L"}});
        for (int picno : {100, 101, 102})
            g.f.add("plantpic", {{"plantno", 1}, {"picno", picno}});
        g.f.add("gardpics", {{"picno", 101}, {"grno", 1}, {"gnareacd", 1}});
        g.f.add("plantpic", {{"plantno", 2}, {"picno", 102}});
        g.f.add("picdets", {{"plantno", 1}, {"picno", 103}});
        g.f.add("wpdets", {{"wspicno", 103}});

        // The first link is to the plant itself, the second to its genus by name; only the first
        // belongs to the plant.
        g.f.add("artap1", {{"artno", 1}, {"plantno", 1}});
        g.f.add("artap1", {{"artno", 2}, {"genus", "Acer"}});
        g.f.add("batches", {{"batchref", "B1"}, {"plantno", 1}});
        // The batch is B1, but this specimen writes it as b1. Specimen 3 has no batch at all.
        g.f.add("specimen", {{"plantno", 1}, {"specimenno", 1}, {"batchref", "b1"}});
        g.f.add("specimen", {{"plantno", 1}, {"specimenno", 2}, {"batchref", "B1"}});
        g.f.add("specimen", {{"plantno", 1}, {"specimenno", 3}});
        g.f.add("spechist", {{"plantno", 1}, {"specimenno", 1}});
        for (const char* t : {"catalogs", "gardens", "tasks", "labldata", "reviews", "taskbtch", "tasktodo",
                              "wsgapics", "wsplpics"})
            g.f.add(t, {{"plantno", 1}});
        g.f.add("synonyms", {{"plantno", 2}, {"synplantno", 1}});

        // Fillings: (5,1,1) shared with plant 2, (5,2,1) this plant's alone;
        // a multiple-pot placing 7 without a container code.
        g.f.add("spevents", {{"plantno", 1}, {"potcd", 5}, {"potno", 1}, {"fillno", 1}});
        g.f.add("spevents", {{"plantno", 2}, {"potcd", 5}, {"potno", 1}, {"fillno", 1}});
        // The same filling is entered twice for plant 1. A repeated row of the plant's own must
        // not be mistaken for use by another plant.
        g.f.add("spevents", {{"plantno", 1}, {"potcd", 5}, {"potno", 2}, {"fillno", 1}});
        g.f.add("spevents", {{"plantno", 1}, {"potcd", 5}, {"potno", 2}, {"fillno", 1}});
        g.f.add("spevents", {{"plantno", 1}, {"multino", 7}});
        for (int potno : {1, 2}) {
            g.f.add("potfills", {{"potcd", 5}, {"potno", potno}, {"fillno", 1}});
            g.f.add("potpics", {{"potcd", 5}, {"potno", potno}, {"fillno", 1}, {"picno", 200 + potno}});
        }
        // Placing 7 covers two containers, and placing 8 shares container 7 with it. Clearing has
        // to go by multino, or placing 8 would lose its row.
        g.f.add("multipot", {{"multino", 7}, {"potcd", 6}});
        g.f.add("multipot", {{"multino", 7}, {"potcd", 7}});
        g.f.add("multipot", {{"multino", 8}, {"potcd", 7}});
    }

    // Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value. If no
    // facts are found the test is marked failed and goes on with empty ones.
    DeleteFacts facts(qint64 plantno) const
    {
        const auto f = deleteFacts(g.db(), plantno);
        EXPECT_TRUE(f.has_value());
        return f.value_or(DeleteFacts{});
    }

    test::Garden g;
};

TEST_F(Cascade, TheLastPlantOfAGenusTakesEverythingThatWasItsAlone)
{
    // Starts as true so that a false afterwards proves the cascade set it.
    bool missing = true;
    ASSERT_TRUE(deleteCascade(g.s(), facts(1), &missing));
    EXPECT_FALSE(missing);
    EXPECT_EQ(g.count("plants"), 1);
    // The genus goes whole.
    EXPECT_EQ(g.count("gendata", "genuscd = 10"), 0);
    EXPECT_EQ(g.count("genstru"), 0);
    EXPECT_EQ(g.count("specdata", "genuscd = 10"), 0);
    EXPECT_EQ(g.count("cultdata") + g.count("conddata"), 0);
    EXPECT_EQ(g.count("plprefs"), 1); // plant 2's
    EXPECT_EQ(g.count("careplan"), 0);
    // Photos other rows still name stay, and their other links too.
    EXPECT_EQ(g.get("SELECT group_concat(picno) FROM (SELECT picno FROM picheads WHERE deleted = 0 ORDER BY "
                    "picno)")
                  .toString(),
              "101,102,103");
    // The row left is plant 2's link to photo 102. That link keeps 102, the garden area keeps 101
    // and the web page keeps 103; photo 100 had plant 1 alone and goes.
    EXPECT_EQ(g.count("plantpic"), 1);
    EXPECT_EQ(g.count("picdets") + g.count("gardpics", "picno <> 101"), 0);
    EXPECT_EQ(g.count("artap1"), 1); // the genus-level link stays
    EXPECT_EQ(g.count("specimen") + g.count("batches"), 0);
    for (const char* t :
         {"catalogs", "gardens", "tasks", "labldata", "reviews", "taskbtch", "tasktodo", "wsgapics"})
        EXPECT_EQ(g.count(t), 0) << t;
    // The filling plant 2 shares stays; this plant's own goes with its photo.
    EXPECT_EQ(g.count("spevents"), 1);
    // Pot 1 is still in use by plant 2, so its filling and photo stay; pot 2 was plant 1's alone.
    EXPECT_EQ(g.get("SELECT group_concat(potno) FROM potfills WHERE deleted = 0").toString(), "1");
    EXPECT_EQ(g.get("SELECT group_concat(potno) FROM potpics WHERE deleted = 0").toString(), "1");
    EXPECT_EQ(g.get("SELECT group_concat(multino) FROM multipot WHERE deleted = 0").toString(), "8");
    // Left alone: the synonym link, earlier locations, old web-site plant photos.
    EXPECT_EQ(g.count("synonyms") + g.count("spechist") + g.count("wsplpics"), 3);
}

TEST_F(Cascade, TheLastPlantOfASpeciesTakesItsSpeciesOnly)
{
    // Plant 3 of Acer, without a species, sits in division 6 by its code.
    g.plant(3, 10, "Acer", 6, "", {{"divcd", 6}});
    g.f.add("careplan",
            {{"genuscd", 10}, {"speciescd", 6}, {"culturecd", "W"}, {"monthno", 5}, {"applicflag", "S"}});
    const DeleteFacts f = facts(3);
    // Plants 1 and 3 make two in Acer, so the genus stays; plant 3 is the only one with species
    // code 6, so that species goes.
    EXPECT_EQ(f.plantcount, 2);
    EXPECT_TRUE(f.oneOldSC);
    ASSERT_TRUE(deleteCascade(g.s(), f));
    EXPECT_EQ(g.count("gendata", "genuscd = 10"), 1);
    EXPECT_EQ(g.count("specdata", "genuscd = 10 AND speciescd = 6"), 0); // the division's notes row
    EXPECT_EQ(g.count("genstru"), 2);                                    // the division stays
    EXPECT_EQ(g.count("careplan", "speciescd = 6"), 0);
    // The P, S and G rows from the setup, none of which carry species code 6.
    EXPECT_EQ(g.count("careplan", "genuscd = 10"), 3);
}

TEST_F(Cascade, OlderOptionalTablesAreClearedOnlyWhereTheDatabaseHasThem)
{
    g.db().exec("CREATE TABLE catplts (plantno INTEGER, item TEXT)");
    // This table has no deleted column, so plant 1's row must really be removed. The wsurls table
    // below has one, so its row only needs to be marked.
    g.db().exec("INSERT INTO catplts VALUES (1, 'a'), (2, 'b')");
    g.db().exec(
        "CREATE TABLE wsurls (recno INTEGER PRIMARY KEY, deleted INTEGER DEFAULT 0, plantno INTEGER)");
    g.db().exec("INSERT INTO wsurls (plantno) VALUES (1), (2)");
    ASSERT_TRUE(deleteCascade(g.s(), facts(1)));
    EXPECT_EQ(g.get("SELECT group_concat(plantno) FROM catplts").toString(), "2");
    EXPECT_EQ(g.get("SELECT group_concat(plantno) FROM wsurls WHERE deleted = 0").toString(), "2");
    // A table the database lacks is passed over and not created.
    EXPECT_FALSE(g.db().tableExists("WSLPICS"));
}

TEST_F(Cascade, AFailureAtTheLastTableLeavesEveryTableAsItWas)
{
    const QString before = g.snapshot();
    // Makes marking a row of wsgapics as deleted fail, so that whatever the delete had cleared
    // before that point has to be rolled back.
    g.failOn("BEFORE UPDATE OF deleted ON wsgapics");
    EXPECT_THROW(deleteCascade(g.s(), facts(1)), db::DbError);
    // No transaction may be left open after the exception, or later writes would end up inside it.
    EXPECT_EQ(g.db().transactionDepth(), 0);
    g.healed();
    EXPECT_EQ(g.snapshot(), before);
}

TEST_F(Cascade, TheQuestionTellsWhatWillGo)
{
    // Only two usage flags are set here, so the lines on reviews, tasks, events, specimens and
    // catalogs come from the facts read from the database.
    UsageFlags u;
    u.haslpics = true;
    u.hasgard = true;
    const QString q = deleteQuestion(facts(1), u);
    for (const char* line :
         {"Do you wish to delete this record?", "The plant has Plant data. It will be deleted",
          "This is the last plant in this Genus.", "The GENUS has Divisions. They will be deleted",
          "The GENUS record contains Genus data. It will be deleted",
          "This is the last plant of this species in the Genus.",
          "The SPECIES record contains Species data. It will be deleted",
          "REVIEW(s) exist and will be deleted", "TASK(s) exist and will be deleted",
          "EVENT(s) exist and will be deleted",
          "The photo references will be deleted. The actual photos will NOT be deleted",
          "GARDEN AREA references exist and will be deleted", "SPECIMEN(s) exist and will be deleted",
          "Supplier CATALOG references exist and will be deleted"})
        EXPECT_TRUE(q.contains(line)) << line;
    EXPECT_FALSE(q.contains("Embedded"));
    EXPECT_FALSE(q.contains("ARTICLE"));
    EXPECT_TRUE(q.endsWith("\n\nDo you wish to continue?"));

    // Plant 2's genus and species were added without notes, so the wording says they have no data.
    // For plant 1, "Maples" and "Japanese" give the wording that data will be lost.
    const QString other = deleteQuestion(facts(2), {});
    EXPECT_TRUE(other.contains("The GENUS record (has no Genus data) will be deleted"));
    EXPECT_TRUE(other.contains("The SPECIES record (has no Species data) will be deleted"));
}

TEST_F(Cascade, TheButtonAsksFirstAndTellsTheOutcome)
{
    ScriptedPrompter p;
    // Taken before three attempts that must each change nothing: one answered No, one for a plant
    // that does not exist and one in read-only mode.
    const QString before = g.snapshot();
    p.answer(Answer::No, "Do you wish to delete this record?");
    EXPECT_EQ(deletePlant(g.s(), p, 1, {}), DeleteEnd::Cancelled);
    EXPECT_EQ(p.last()->text, "Plant was NOT deleted");
    EXPECT_EQ(p.last()->title, "Operation cancelled");
    // No answer is queued for this attempt or the read-only one, because both end before the
    // question is asked.
    EXPECT_EQ(deletePlant(g.s(), p, 99, {}), DeleteEnd::NotFound);
    g.s().VQreadonly = true;
    EXPECT_EQ(deletePlant(g.s(), p, 1, {}), DeleteEnd::ReadOnly);
    EXPECT_TRUE(p.last()->text.startsWith("This database is READ ONLY"));
    EXPECT_EQ(g.snapshot(), before);

    g.s().VQreadonly = false;
    g.s().devmode = true;
    PlantTrace trace(PlantTrace::Kind::Delete);
    p.answer(Answer::Yes, "Do you wish to delete this record?");
    EXPECT_EQ(deletePlant(g.s(), p, 1, {}, &trace), DeleteEnd::Deleted);
    EXPECT_EQ(p.last()->text, "Plant has been Deleted");
    EXPECT_TRUE(trace.readyToShow());
    // After the delete the second trace row finds no plants record, and says so in its genus
    // column.
    EXPECT_EQ(trace.rows()[1].genus, "NO Orig PLANTS Record");
    // Confirms that the queued answers were used, so the question really was asked both times.
    EXPECT_TRUE(p.verifyDone());
}

TEST_F(Cascade, APlantThatVanishedIsNotDeletedAndNothingChanges)
{
    // The facts are read while the plant still exists and are out of date once it is marked
    // deleted. The cascade has to notice that itself and return false before it touches the
    // plant's other rows.
    const DeleteFacts f = facts(1);
    g.db().exec("UPDATE plants SET deleted = 1 WHERE plantno = 1");
    const QString before = g.snapshot();
    EXPECT_FALSE(deleteCascade(g.s(), f));
    EXPECT_EQ(g.snapshot(), before);
}

} // namespace
} // namespace mb::taxonomy
