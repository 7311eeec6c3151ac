/*
 * Follows one plant through a rename or a delete by recording rows before and after the change.
 * The call with true starts the trace and remembers the plant's genus and species codes; the later
 * call with false uses them to look up the old rows, even when the plant has moved or gone. The
 * tests change the tables between the two calls, which must come in that order. What is not found
 * shows up as text in a row or as a notice, depending on the step.
 */
#include "frame/PlantTrace.h"

#include "platform/db/Database.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace mb;
using mb::db::Database;
using mb::test::TempFolder;

namespace {

struct TraceFixture : ::testing::Test {
    TempFolder tmp;
    // The initializer calls tmp.file(), so tmp must stay declared before db.
    std::unique_ptr<Database> db =
        Database::open(tmp.file("marrowby.sqlite"), mb::db::Location::User, {.create = true});

    // The codes and the names are stored separately in plants. The tests rely on this to tell the
    // plant's own genus from the one looked up in gendata, shown as genusG.
    qint64 plant(qint64 no, qint64 genuscd, qint64 speciescd, const QString& genus, const QString& species)
    {
        return db->insert("plants", {{"plantno", no},
                                     {"genuscd", genuscd},
                                     {"speciescd", speciescd},
                                     {"divcd", 2},
                                     {"genus", genus},
                                     {"species", species},
                                     {"cultivar", "Gold"},
                                     {"colour", "yellow"}});
    }
    qint64 genus(qint64 cd, const QString& name)
    {
        return db->insert("gendata", {{"genuscd", cd}, {"genus", name}, {"genusrem", name + " notes"}});
    }
    qint64 species(qint64 g, qint64 s, const QString& name)
    {
        return db->insert(
            "specdata",
            {{"genuscd", g}, {"speciescd", s}, {"species", name}, {"spknowledg", name + " notes"}});
    }
};

} // namespace

TEST_F(TraceFixture, RenameToAnotherGenusRecordsNewCodesThenTheOldRows)
{
    plant(7, 10, 2, "Acer", "palmatum");
    genus(10, "Acer");
    species(10, 2, "palmatum");
    // Genus 20 gets no species rows, so the later lookup of species 5 under it must fail.
    genus(20, "Betula");

    PlantTrace trace(PlantTrace::Kind::Rename);
    // The start records a single row that joins the plant with its genus and species.
    trace.tracePlant(*db, 7, true, "Before");
    ASSERT_EQ(trace.rows().size(), 1);
    EXPECT_EQ(trace.rows()[0].fixcode, "Before");
    EXPECT_EQ(trace.rows()[0].divcd, 2);
    EXPECT_EQ(trace.rows()[0].genusG, "Acer");
    EXPECT_EQ(trace.rows()[0].genusrem, "Acer notes");
    EXPECT_EQ(trace.rows()[0].speciesS, "palmatum");
    EXPECT_FALSE(trace.readyToShow());

    // The rename moved the plant; its old genus row has gone, its new species is missing.
    const qint64 rec = db->scalar("SELECT recno FROM plants WHERE plantno = 7").toLongLong();
    db->update("plants", rec, {{"genuscd", 20}, {"speciescd", 5}, {"genus", "Betula"}});
    db->markDeleted("gendata", db->scalar("SELECT recno FROM gendata WHERE genuscd = 10").toLongLong());

    // The end adds three rows to the first: the plant with its new codes 20 and 5, then the old
    // genus 10, then the old species 2. The old codes must come from the start call, because the
    // plant no longer holds them.
    trace.tracePlant(*db, 7, false, "endmulti");
    ASSERT_EQ(trace.rows().size(), 4);
    const auto& now = trace.rows()[1];
    EXPECT_EQ(now.fixcode, "endmulti");
    EXPECT_EQ(now.genuscd, 20);
    EXPECT_EQ(now.speciescd, 5);
    EXPECT_EQ(now.genusG, "Betula");
    EXPECT_EQ(trace.rows()[2].genuscd, 10);
    // The deleted genus row is not found and is reported inside the trace row. The missing new
    // species goes to the notices instead.
    EXPECT_EQ(trace.rows()[2].genusG, "NO Orig GENDATA Record");
    EXPECT_TRUE(trace.rows()[2].fixcode.isEmpty());
    EXPECT_EQ(trace.rows()[3].speciescd, 2);
    EXPECT_EQ(trace.rows()[3].speciesS, "palmatum");
    EXPECT_EQ(trace.takeNotices(), QStringList{"species record not found"});
    EXPECT_TRUE(trace.readyToShow());
    // Each table row needs one cell per column, or headings and values would shift against each
    // other.
    EXPECT_EQ(trace.columns().size(), trace.table().first().size());
    EXPECT_TRUE(trace.columns().contains("divcd"));
}

TEST_F(TraceFixture, RenameOfAMissingPlantStopsWithAnEmptyTrace)
{
    PlantTrace trace(PlantTrace::Kind::Rename);
    trace.tracePlant(*db, 99, true, "Before");
    EXPECT_TRUE(trace.rows().isEmpty());
    EXPECT_EQ(trace.notices(), QStringList{"plants=fatal error"});
    // Without a recorded start there are no old codes to look up, so the end call adds nothing and
    // the trace stays unfit to show.
    trace.tracePlant(*db, 99, false, "endcomon");
    EXPECT_TRUE(trace.rows().isEmpty());
    EXPECT_FALSE(trace.readyToShow());
}

TEST_F(TraceFixture, DeleteLooksUpTheRememberedGenusAndSpeciesAfterThePlantHasGone)
{
    plant(7, 10, 2, "Acer", "palmatum");
    genus(10, "Acer");
    species(10, 2, "palmatum");

    PlantTrace trace(PlantTrace::Kind::Delete);
    trace.tracePlant(*db, 7, true, "Before");
    // The plant row is marked deleted between the calls, so genus 10 in the next rows can only
    // come from what the start remembered.
    db->markDeleted("plants", db->scalar("SELECT recno FROM plants WHERE plantno = 7").toLongLong());
    trace.tracePlant(*db, 7, false, "end ");

    ASSERT_EQ(trace.rows().size(), 4);
    EXPECT_EQ(trace.rows()[1].genus, "NO Orig PLANTS Record");
    EXPECT_EQ(trace.rows()[1].plantno, 7);
    EXPECT_EQ(trace.rows()[1].genuscd, 10);
    EXPECT_EQ(trace.rows()[2].genusG, "Acer");
    // In a delete trace the genus row carries the step name, with its trailing blank kept; in a
    // rename trace the same row leaves it empty.
    EXPECT_EQ(trace.rows()[2].fixcode, "end ");
    EXPECT_EQ(trace.rows()[3].speciesS, "palmatum");
    EXPECT_FALSE(trace.columns().contains("divcd"));
    EXPECT_EQ(trace.columns().size(), trace.table().first().size());
}

TEST_F(TraceFixture, DeleteStartRecordsWhatIsMissing)
{
    // The plant is stored without its genus and species rows. The start still records it and puts
    // a text into genus and speciesS in place of the missing names.
    plant(7, 10, 2, "Acer", "palmatum");
    PlantTrace trace(PlantTrace::Kind::Delete);
    trace.tracePlant(*db, 7, true, "Before");
    ASSERT_EQ(trace.rows().size(), 1);
    EXPECT_EQ(trace.rows()[0].genus, "genus record not found");
    EXPECT_EQ(trace.rows()[0].speciesS, "species record not found");

    // A second start replaces the trace instead of adding to it, so the count stays at 1 and row 0
    // now belongs to plant 8.
    trace.tracePlant(*db, 8, true, "Before");
    ASSERT_EQ(trace.rows().size(), 1);
    EXPECT_EQ(trace.rows()[0].genus, "plant record notfound");
    EXPECT_EQ(trace.rows()[0].plantno, 8);
}
