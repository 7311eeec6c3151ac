/*
 * Checks the copying of a plant between the user's database and an attached master, together with
 * the family, genus and species rows it needs. A bench builds a small master file, attaches it to
 * the user's database and scripts the answers to questions; the tests then copy a plant and read
 * the rows and messages back. The first group uses addFromMaster, which may ask about a differing
 * colour, and the second uses copyWithMaster as the finder calls it, in both directions. Common
 * themes are how an existing plant is recognised, how new numbers are chosen and that a refused or
 * failed copy writes nothing. A change to the master file goes through a separate connection while
 * the master is detached, and it has to be attached again before the next copy.
 */
#include "plantdata/AddFromMaster.h"

#include "Fixture.h"
#include "plantdata/Masters.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "support/LockedFolder.h"
#include "support/TestPrompter.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <ostream>

// Readable failures: gtest finds this by the argument's namespace.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace mb;
using namespace mb::plantdata;

namespace {

// The user's database and a master holding the rose family: Rosa (genus 10,
// family "I  3" Rosaceae) with the species gallica (2); plants 100 Rosa
// gallica 'Officinalis' pink and 101 Rosa 'Peace' yellow.
struct Bench {
    test::OpenedFolders f;
    QString masterFile;
    test::TestPrompter prompter;

    // Writes the master through its own handle, whose life ends with the inner block, and attaches
    // the file afterwards. The user's database starts with the plant type SHRUB and no families,
    // genera, species or plants.
    Bench()
    {
        const QString folder = f.tmp.mkdir(QStringLiteral("master"));
        masterFile = QDir(folder).filePath(QString::fromLatin1(kDataFileName));
        {
            auto m = db::Database::open(masterFile, db::Location::User, {.create = true});
            m->insert("families", {{"family", "Rosaceae"}, {"famno", 3}, {"ucode", "I"}});
            // The family code joins ucode and famno, with the number set to the right in three
            // places: "I" and 3 give "I  3". A copy that renumbers the family has to write this
            // text anew in the genus row.
            m->insert("gendata", {{"genuscd", 10},
                                  {"genus", "Rosa"},
                                  {"familycd", "I  3"},
                                  {"comname", "Rose"},
                                  {"genusrem", "Prickly shrubs"}});
            // Species code 1 with a blank name stands for the genus without a species; plant 101
            // points to it.
            m->insert("specdata", {{"genuscd", 10}, {"speciescd", 1}, {"species", ""}, {"group", "SHRUB"}});
            // The species' height of 900 differs from the 1200 of plant 100, so a test can tell
            // which of the two rows a size was taken from.
            m->insert("specdata", {{"genuscd", 10},
                                   {"speciescd", 2},
                                   {"species", "gallica"},
                                   {"group", "SHRUB"},
                                   {"height1", 900},
                                   {"heightuom", "DM"},
                                   {"spknowledg", "French rose"}});
            m->insert("ssptypes", {{"sspcode", "V"}, {"ssptype", "var"}});
            m->insert("plantgrp", {{"group", "SHRUB"}, {"groupname", "Shrub"}});
            m->insert("plants", {{"plantno", 100},
                                 {"genuscd", 10},
                                 {"speciescd", 2},
                                 {"genus", "Rosa"},
                                 {"species", "gallica"},
                                 {"cultivar", "Officinalis"},
                                 {"colour", "pink"},
                                 {"comname", "Apothecary's rose"},
                                 {"height1", 1200},
                                 {"heightuom", "DM"},
                                 {"group", "SHRUB"}});
            // This plant has a collector and no plant type, unlike plant 100, so the two lead the
            // identity test down different ways.
            m->insert("plants", {{"plantno", 101},
                                 {"genuscd", 10},
                                 {"speciescd", 1},
                                 {"genus", "Rosa"},
                                 {"cultivar", "Peace"},
                                 {"colour", "yellow"},
                                 {"collector", "Meilland"}});
        }
        // The user has the plant type of the master's plant, so a copy keeps it unless a test
        // removes this row.
        f.add("plantgrp", {{"group", "SHRUB"}, {"groupname", "Shrub"}});
        attach();
    }
    // Two things make the master usable: the attached schema and the flag in the session. A test
    // for a closed master has to undo both.
    void attach()
    {
        f.db().attach(kMasterSchema, masterFile);
        f.s.puMasterOpen = true;
    }
    // The master's own tables, written behind the table layer where a test needs a bad row.
    void inMaster(const QString& sql, const QVariantList& params = {})
    {
        // The file is detached while another connection changes it. After attach the user's
        // connection reads the changed rows.
        f.db().detach(kMasterSchema);
        db::Database::open(masterFile, db::Location::User, {})->exec(sql, params);
        attach();
    }
    // Writes the plant row alone; userRose adds the genus and species rows that fit its codes. The
    // genus is in capitals where the master has "Rosa", so a match has to ignore case. A blank
    // species gets code 1, gallica gets 2.
    qint64 userPlant(qint64 plantno, const QString& cultivar, const QString& colour,
                     const QString& collector = {}, const QString& species = QStringLiteral("gallica"))
    {
        return f.add("plants", {{"plantno", plantno},
                                {"genuscd", 1},
                                {"speciescd", species.isEmpty() ? 1 : 2},
                                {"genus", "ROSA"},
                                {"species", species},
                                {"cultivar", cultivar},
                                {"colour", colour},
                                {"collector", collector}});
    }
    void userRose()
    {
        f.add("gendata", {{"genuscd", 1}, {"genus", "Rosa"}});
        f.add("specdata", {{"genuscd", 1}, {"speciescd", 1}, {"species", ""}});
        f.add("specdata", {{"genuscd", 1}, {"speciescd", 2}, {"species", "gallica"}});
    }
    int count(const QString& table) const
    {
        // Names main outright, since the attached master has tables of the same names. Rows marked
        // deleted are counted too.
        return f.db().scalar(QStringLiteral("SELECT count(*) FROM main.%1").arg(table)).toInt();
    }
    // Joins one expression per row into a single text, in record order, so that a whole table can
    // be compared at once. In SQLite joining with NULL gives NULL and group_concat leaves NULL
    // out, so a row with a NULL column in the expression would be missing from the text.
    std::string all(const QString& table, const QString& expr) const
    {
        return f.db()
            .scalar(QStringLiteral(
                        "SELECT group_concat(x, ',') FROM (SELECT %1 AS x FROM main.%2 ORDER BY recno)")
                        .arg(expr, table))
            .toString()
            .toStdString();
    }
};

// Each test gets a new bench, with its own folders, master file and prompter.
struct Copying : ::testing::Test, Bench {};

} // namespace

TEST_F(Copying, TheIdentityTestLooksAtEveryPlantOfTheSameNameAndCollector)
{
    // The rows show the order of choice. An equal colour wins without a question, even behind
    // another plant: with "red" then "pink" the second is returned. Next comes a plant with a
    // blank colour, and a plant of another colour comes last. A collector counts only where the
    // master's plant has one, so "Hort." does not keep plant 100 from matching.
    const struct {
        const char* what;
        QVector<std::tuple<const char*, const char*, const char*>> plants; // cultivar, colour, collector
        qint64 master;
        // For another colour the first answer decides whether to use the user's plant and, after
        // No, the second whether to add a new one; two times No cancels. For a blank colour there
        // is one question, whether to fill in the master's colour, and No still returns the plant.
        QVector<Answer> answers;
        int returnedRow;     // 0 = a new plant, -1 = cancelled, else the user's row (1-based)
        const char* colours; // every user plant's colour afterwards
    } cases[] = {
        {"same colour, master without collector", {{"Officinalis", "PINK", "Hort."}}, 100, {}, 1, "PINK"},
        {"master without colour takes the first",
         {{"Peace", "red", "Meilland"}, {"Peace", "yellow", "Meilland"}},
         101,
         {},
         2,
         "red,yellow"},
        {"the same colour further on is found without a question",
         {{"Officinalis", "red", ""}, {"Officinalis", "pink", ""}},
         100,
         {},
         2,
         "red,pink"},
        {"another colour used anyway", {{"Officinalis", "red", ""}}, 100, {Answer::Yes}, 1, "red"},
        {"another colour, a new plant",
         {{"Officinalis", "red", ""}},
         100,
         {Answer::No, Answer::Yes},
         0,
         "red,pink"},
        {"another colour, declined", {{"Officinalis", "red", ""}}, 100, {Answer::No, Answer::No}, -1, "red"},
        {"blank colour takes the master's", {{"Officinalis", "", ""}}, 100, {Answer::Yes}, 1, "pink"},
        {"blank colour kept", {{"Officinalis", "", ""}}, 100, {Answer::No}, 1, ""},
        {"blank colour before another colour",
         {{"Officinalis", "red", ""}, {"Officinalis", "", ""}},
         100,
         {Answer::Yes},
         2,
         "red,pink"},
        {"another collector is another plant", {{"Peace", "yellow", "Tantau"}}, 101, {}, 0, "yellow,yellow"},
    };
    for (const auto& c : cases) {
        // Erases the plants and keeps genus and species rows a former case may have brought. With
        // the table empty, the plants of each case are numbered from 1.
        f.db().exec("DELETE FROM main.plants");
        prompter.reset();
        for (const Answer a : c.answers)
            prompter.answer(a);
        QVector<qint64> rows;
        qint64 no = 1;
        for (const auto& [cultivar, colour, collector] : c.plants)
            rows << userPlant(no++, cultivar, colour, collector,
                              QString(cultivar) == "Peace" ? "" : "gallica");

        const NuPlant r = addFromMaster(f.s, prompter, c.master);
        // All scripted answers must be used up, so a question left out shows here even if the
        // right plant is returned.
        EXPECT_EQ(prompter.pending(), 0) << c.what;
        EXPECT_EQ(all("plants", "colour"), c.colours) << c.what;
        if (c.returnedRow > 0) {
            EXPECT_EQ(r.myrecnum, rows[c.returnedRow - 1]) << c.what;
            // Plants are numbered 1, 2 and so on in the order written, so the position of the
            // expected row is also its plant number.
            EXPECT_EQ(r.nuplantno, c.returnedRow) << c.what;
            EXPECT_EQ(r.myormaster, "MY");
            EXPECT_FALSE(r.added) << c.what;
        } else if (c.returnedRow == 0) {
            EXPECT_TRUE(r.added) << c.what;
            // A plant just added is the row with the highest record number.
            EXPECT_EQ(r.myrecnum, f.db().scalar("SELECT max(recno) FROM main.plants").toLongLong()) << c.what;
        } else {
            EXPECT_TRUE(r.cancelled) << c.what;
            EXPECT_FALSE(r.found()) << c.what;
        }
    }
}

TEST_F(Copying, FoundPlantsAreAnnouncedOnlyWhenAskedAndWhenNoQuestionWasAsked)
{
    userPlant(1, "Officinalis", "pink");
    // The last argument asks for the message that the plant was found. The colour is the same, so
    // there is no question before it.
    addFromMaster(f.s, prompter, 100, true);
    EXPECT_EQ(prompter.messageTexts().join('|').toStdString(), "Found in MY database");
    prompter.clearShown();
    addFromMaster(f.s, prompter, 100, false);
    EXPECT_TRUE(prompter.messageTexts().isEmpty());
}

TEST_F(Copying, ACopyBringsFamilyGenusAndSpeciesWhenNew)
{
    // The user's highest family number is 6, so Rosaceae comes in as 7 although it is 3 in the
    // master.
    f.add("families", {{"family", "Pinaceae"}, {"famno", 6}, {"ucode", "U"}});
    const NuPlant r = addFromMaster(f.s, prompter, 100);
    ASSERT_TRUE(r.added);
    EXPECT_EQ(prompter.messageTexts().last(), "Plant has been added from Master database");
    // The new number has to appear twice: the family is I7, and the genus code is rewritten from
    // "I  3" to "I  7". If the genus kept the old text, it would point to no family here.
    EXPECT_EQ(all("families", "family || ':' || ucode || famno"), "Pinaceae:U6,Rosaceae:I7");
    EXPECT_EQ(
        all("gendata", "genuscd || ':' || genus || ':' || familycd || ':' || comname || ':' || genusrem"),
        "1:Rosa:I  7:Rose:Prickly shrubs");
    // A new genus with a species gets that species only, with the species' own sizes.
    EXPECT_EQ(all("specdata",
                  "genuscd || ':' || speciescd || ':' || species || ':' || height1 || ':' || spknowledg"),
              "1:2:gallica:900:French rose");
    // The plant keeps its own height of 1200 beside the species' 900. Its codes are the user's:
    // plant 100 of genus 10 becomes plant 1 of genus 1.
    EXPECT_EQ(all("plants",
                  "plantno || ':' || genuscd || ':' || speciescd || ':' || cultivar || ':' || comname || "
                  "':' || height1 || ':' || \"group\" || ':' || colour"),
              "1:1:2:Officinalis:Apothecary's rose:1200:SHRUB:pink");
    EXPECT_EQ(r.nuplantno, 1);
}

TEST_F(Copying, GeneraAndSpeciesAreFoundByNameEvenWithoutPlants)
{
    f.add("gendata", {{"genuscd", 5}, {"genus", "ROSA"}});
    f.add("specdata", {{"genuscd", 5}, {"speciescd", 4}, {"species", "Gallica"}});
    // No plant stands under genus 5, so the genus and species can be found by their own tables
    // alone. This plant of another genus sets the highest plant number, which makes the new one
    // 31.
    f.add("plants", {{"plantno", 30}, {"genuscd", 8}, {"speciescd", 1}, {"genus", "Malus"}});
    const NuPlant r = addFromMaster(f.s, prompter, 100);
    ASSERT_TRUE(r.added);
    EXPECT_EQ(count("gendata"), 1);
    EXPECT_EQ(count("specdata"), 1);
    // The new plant takes the user's spelling, ROSA and Gallica, along with the codes 5 and 4.
    EXPECT_EQ(
        all("plants", "plantno || ':' || genuscd || ':' || speciescd || ':' || genus || ':' || species"),
        "30:8:1:Malus:,31:5:4:ROSA:Gallica");
}

TEST_F(Copying, NewKeysAreAboveEveryCodeEverHandedOut)
{
    f.add("gendata", {{"genuscd", 12}, {"genus", "Malus"}});
    // This plant is marked deleted, yet both its numbers still count: 40 for the next plant and 15
    // for the next genus. Using them again would tie new rows to whatever still refers to the old
    // ones.
    const qint64 gone = f.add("plants", {{"plantno", 40}, {"genuscd", 15}, {"genus", "Pyrus"}});
    f.db().markDeleted("plants", gone);
    userRose();
    f.add("specdata", {{"genuscd", 1}, {"speciescd", 6}, {"species", "canina"}});
    const qint64 oldSpecies = f.add("specdata", {{"genuscd", 1}, {"speciescd", 9}, {"species", "old"}});
    f.db().markDeleted("specdata", oldSpecies);
    // The species name stands in the plant row and in the species row, so both are changed. Rugosa
    // is unknown to the user, which forces a new species code: the highest is 9, on a deleted row,
    // so the new one is 10.
    inMaster("UPDATE plants SET species = 'rugosa' WHERE plantno = 100");
    inMaster("UPDATE specdata SET species = 'rugosa' WHERE speciescd = 2");
    const NuPlant r = addFromMaster(f.s, prompter, 100);
    ASSERT_TRUE(r.added);
    EXPECT_EQ(r.nuplantno, 41);
    EXPECT_EQ(f.db().scalar("SELECT speciescd FROM main.plants WHERE plantno = 41").toInt(), 10);

    // A new genus goes above the plants' and gendata's codes, deleted rows included.
    f.db().exec("UPDATE main.gendata SET genus = 'Rosa old' WHERE genuscd = 1");
    f.db().exec("DELETE FROM main.plants WHERE plantno = 41");
    const NuPlant again = addFromMaster(f.s, prompter, 100);
    EXPECT_EQ(f.db().scalar("SELECT genuscd FROM main.plants WHERE plantno = ?", {again.nuplantno}).toInt(),
              16);
}

TEST_F(Copying, AnEmptyDatabaseStartsEveryNumberAtOne)
{
    // Plant 101 has no species, so here the species row with code 1 is the one that comes along.
    const NuPlant r = addFromMaster(f.s, prompter, 101);
    ASSERT_TRUE(r.added);
    EXPECT_EQ(all("families", "ucode || famno"), "I1");
    EXPECT_EQ(all("gendata", "genuscd || familycd"), "1I  1");
    EXPECT_EQ(all("specdata", "speciescd"), "1");
    EXPECT_EQ(all("plants", "plantno || ':' || genuscd || ':' || speciescd"), "1:1:1");
}

TEST_F(Copying, APlantTypeTheUserLacksIsLeftOut)
{
    // Takes away the one plant type the bench gave the user. The copy still goes ahead, tells the
    // user and leaves the type blank, so that the new plant names no type missing from the table.
    f.db().exec("DELETE FROM main.plantgrp");
    const NuPlant r = addFromMaster(f.s, prompter, 100);
    ASSERT_TRUE(r.added);
    ASSERT_FALSE(prompter.messageTexts().isEmpty());
    EXPECT_TRUE(prompter.messageTexts()[0].startsWith("Plant Type for NEW plant is: SHRUB\n\n"
                                                      "This Plant Type was not found in your database"));
    EXPECT_EQ(all("plants", "\"group\""), "");
}

TEST_F(Copying, MissingMasterRowsStopTheCopyBeforeAnyWrite)
{
    const struct {
        const char* sql;
        const char* message;
    } cases[] = {
        {"UPDATE plants SET deleted = 1 WHERE plantno = 100", "Error: MGENDATA record not found"},
        {"UPDATE gendata SET genuscd = 11", "Error: GENDATA record not found"},
        {"UPDATE plants SET sspcode = 'Q' WHERE plantno = 100", "Error: SSPTYPES record not found"},
        {"UPDATE specdata SET speciescd = 3 WHERE speciescd = 2", "Error: MSPECDATA record not found"},
    };
    for (const auto& c : cases) {
        // Each case damages the master file, so each has a bench of its own; the fixture's bench
        // is not used here.
        Bench t;
        t.inMaster(c.sql);
        const NuPlant r = addFromMaster(t.f.s, t.prompter, 100);
        EXPECT_FALSE(r.found()) << c.sql;
        // The texts are compared whole, so one message must appear and no second one after it.
        EXPECT_EQ(t.prompter.messageTexts().join('|').toStdString(), c.message) << c.sql;
        // The user's four tables start empty, so a count of 0 shows that no family, genus or
        // species row was left behind by a copy that stopped.
        for (const char* table : {"plants", "gendata", "specdata", "families"})
            EXPECT_EQ(t.count(table), 0) << c.sql << " " << table;
    }
}

TEST_F(Copying, AFailureMidwayLeavesNothingWritten)
{
    // The master's plant breaks a width of the user's layout, so the plant row
    // fails after its family, genus and species rows have been written.
    inMaster("UPDATE plants SET oddname = ? WHERE plantno = 100", {QString(200, 'x')});
    EXPECT_THROW(addFromMaster(f.s, prompter, 100), db::DbError);
    for (const char* table : {"plants", "gendata", "specdata", "families"})
        EXPECT_EQ(count(table), 0) << table;
    // A transaction left open would take in the next copy, whose rows would then depend on
    // somebody else's commit.
    EXPECT_EQ(f.db().transactionDepth(), 0);
    // And the next copy works.
    inMaster("UPDATE plants SET oddname = '' WHERE plantno = 100");
    EXPECT_TRUE(addFromMaster(f.s, prompter, 100).added);
}

TEST_F(Copying, NothingIsCopiedWithoutAMasterOrIntoAReadOnlyDatabase)
{
    f.db().detach(kMasterSchema);
    f.s.puMasterOpen = false;
    NuPlant r = addFromMaster(f.s, prompter, 100);
    EXPECT_FALSE(r.found());
    ASSERT_EQ(prompter.messageTexts().size(), 1);
    EXPECT_TRUE(prompter.messageTexts()[0].startsWith("Master database is not open"));

    const QString file = f.dataFile();
    // An attached schema belongs to its connection, so the newly opened database has to attach the
    // master again. This time the master is open and the user's database is what stops the copy.
    f.s.setData(db::Database::open(file, db::Location::User, {.readOnly = true}));
    f.s.VQreadonly = true;
    attach();
    prompter.clearShown();
    r = addFromMaster(f.s, prompter, 100);
    EXPECT_FALSE(r.found());
    EXPECT_EQ(prompter.messageTexts().join('|'), db::kReadOnlyRefusal);
    EXPECT_EQ(count("plants"), 0);
}

namespace {

// The finder's copies, both ways.
struct FinderBench : Bench {
    // Calls copyWithMaster as the finder does. The plant number belongs to the database copied
    // from: the master's for FromMaster, the user's for ToMaster.
    NuPlant copy(CopyWay way, qint64 plantno)
    {
        MasterCopy c;
        c.way = way;
        c.caller = CopyCaller::Finder;
        c.plantno = plantno;
        return copyWithMaster(f.s, prompter, c);
    }
    // Does for the attached master what all does for the user's tables, with the rows in record
    // order.
    std::string master(const QString& table, const QString& expr) const
    {
        return f.db()
            .scalar(QStringLiteral("SELECT group_concat(x, ',') FROM (SELECT %1 AS x FROM master.%2 ORDER BY "
                                   "recno)")
                        .arg(expr, table))
            .toString()
            .toStdString();
    }
    // Rosa 'Officinalis' in the user's database under genus 1 species 2.
    void userOfficinalis(const QString& colour, const QString& collector = {})
    {
        // The genus and species rows come along, so a copied plant can use the codes 1 and 2 and
        // needs no new rows.
        userRose();
        userPlant(1, "Officinalis", colour, collector);
    }
};

// Like Copying, with a bench that can copy both ways.
struct FinderCopying : ::testing::Test, FinderBench {};

} // namespace

TEST_F(FinderCopying, FromMasterHandsBackTheSamePlantAndCopiesAnotherColourWithoutAsking)
{
    // The finder is stricter than addFromMaster and never asks in these cases. Blanks at the end
    // and the case of the colour are ignored, but "Hort." against a master plant without a
    // collector makes another plant, where addFromMaster takes it for the same one.
    const struct {
        const char* what;
        const char* colour;
        const char* collector;
        bool added;
    } cases[] = {
        {"same plant, another case", "PINK ", "", false},
        {"another colour", "red", "", true},
        {"another collector", "pink", "Hort.", true},
    };
    for (const auto& c : cases) {
        FinderBench t;
        t.userOfficinalis(c.colour, c.collector);
        const NuPlant r = t.copy(CopyWay::FromMaster, 100);
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(t.prompter.texts(ScriptedPrompter::Kind::Question).isEmpty());
        EXPECT_EQ(r.added, c.added);
        EXPECT_EQ(t.count("plants"), c.added ? 2 : 1);
        if (!c.added) {
            EXPECT_EQ(r.nuplantno, 1);
            EXPECT_TRUE(t.prompter.messageTexts().isEmpty());
        } else {
            // Into the user's genus and species, no new rows.
            EXPECT_EQ(t.prompter.messageTexts().join('|').toStdString(),
                      "Plant has been added from Master database");
            // The new plant has the genus as the user's plant row spells it, ROSA, though both the
            // master and the user's genus row have Rosa.
            EXPECT_EQ(t.all("plants", "genuscd || ':' || speciescd || ':' || genus"), "1:2:ROSA,1:2:ROSA");
            EXPECT_EQ(t.count("gendata"), 1);
            EXPECT_EQ(t.count("specdata"), 2);
        }
    }
}

TEST_F(FinderCopying, AMasterPlantKnownByItsCommonNameGetsAGenusRowOfItsOwn)
{
    // Plants without a scientific name share the genus name Common Name Plants and are told apart
    // by the common name. A genus looked up by its name alone would put the Foxglove under the row
    // of the Heather.
    f.add("gendata", {{"genuscd", 1}, {"genus", "Common Name Plants"}, {"comname", "Heather"}});
    f.add("specdata", {{"genuscd", 1}, {"speciescd", 1}});
    f.add("plants", {{"plantno", 1}, {"genuscd", 1}, {"speciescd", 1}, {"comname", "Heather"}});
    inMaster("INSERT INTO gendata (genuscd, genus, comname) VALUES (20, 'Common Name Plants', 'Foxglove')");
    inMaster("INSERT INTO specdata (genuscd, speciescd, species) VALUES (20, 1, '')");
    inMaster(
        "INSERT INTO plants (plantno, genuscd, speciescd, comname, colour) VALUES (200, 20, 1, 'Foxglove', "
        "'Purple')");
    const NuPlant r = copy(CopyWay::FromMaster, 200);
    ASSERT_TRUE(r.added);
    // The new genus row has code 2 and the Foxglove's common name. The genus name is in the genus
    // row and not in the plant row, which stays blank there.
    EXPECT_EQ(all("gendata", "genuscd || ':' || genus || ':' || comname"),
              "1:Common Name Plants:Heather,2:Common Name Plants:Foxglove");
    EXPECT_EQ(all("plants", "genuscd || ':' || speciescd || ':' || genus || ':' || comname"),
              "1:1::Heather,2:1::Foxglove");
    // The same common name and colour is the same plant.
    prompter.clearShown();
    EXPECT_FALSE(copy(CopyWay::FromMaster, 200).added);
}

TEST_F(FinderCopying, FromMasterRefusesAReadOnlyDatabaseFirst)
{
    // Just the flag is set; the database itself could still be written. The refusal therefore has
    // to come from the flag.
    f.s.VQreadonly = true;
    const NuPlant r = copy(CopyWay::FromMaster, 100);
    EXPECT_FALSE(r.found());
    EXPECT_EQ(prompter.messageTexts().join('|'), db::kReadOnlyRefusal);
}

TEST_F(FinderCopying, ToMasterBringsNewTaxaAndReusesKnownOnes)
{
    // The user's Malus (family Rosaceae in another case) is new to the master;
    // the user's Rosa gallica is not.
    f.add("families", {{"family", "ROSACEAE"}, {"famno", 2}, {"ucode", "U"}});
    // Malus belongs to this family through its code "U  3". The master has no Pomaceae, so the
    // copy has to bring a family, a genus and a species row.
    f.add("families", {{"family", "Pomaceae"}, {"famno", 3}, {"ucode", "U"}});
    f.add("gendata", {{"genuscd", 1}, {"genus", "Rosa"}});
    f.add("gendata", {{"genuscd", 2}, {"genus", "Malus"}, {"familycd", "U  3"}, {"comname", "Apple"}});
    f.add("specdata", {{"genuscd", 1}, {"speciescd", 2}, {"species", "gallica"}});
    f.add("specdata", {{"genuscd", 2}, {"speciescd", 1}, {"species", ""}, {"group", "SHRUB"}});
    f.add("plants", {{"plantno", 7},
                     {"genuscd", 1},
                     {"speciescd", 2},
                     {"genus", "Rosa"},
                     {"species", "gallica"},
                     {"cultivar", "Complicata"},
                     {"comname", "Rose"}});
    f.add("plants", {{"plantno", 8},
                     {"genuscd", 2},
                     {"speciescd", 1},
                     {"genus", "Malus"},
                     {"cultivar", "Evereste"},
                     {"comname", "Crab apple"},
                     {"colour", "White"}});

    NuPlant r = copy(CopyWay::ToMaster, 7);
    ASSERT_TRUE(r.added);
    // The master's highest plant number is 101. The genus and species are known there by name, so
    // the plant gets the master's codes 10 and 2 in place of the user's 1 and 2.
    EXPECT_EQ(r.nuplantno, 102);
    EXPECT_EQ(prompter.messageTexts().join('|').toStdString(), "Plant has been added to Master database");
    EXPECT_EQ(master("plants", "plantno || ':' || genuscd || ':' || speciescd"),
              "100:10:2,101:10:1,102:10:2");

    r = copy(CopyWay::ToMaster, 8);
    ASSERT_TRUE(r.added);
    EXPECT_EQ(master("families", "family || ':' || ucode || famno"), "Rosaceae:I3,Pomaceae:I4");
    EXPECT_EQ(master("gendata", "genuscd || ':' || genus || ':' || familycd"), "10:Rosa:I  3,11:Malus:I  4");
    EXPECT_EQ(master("specdata", "genuscd || ':' || speciescd"), "10:1,10:2,11:1");
    // The user's Malus plant has no plant type of its own; the SHRUB on plant 103 stands in the
    // user's species row. Plant 102 stays without one, since neither the user's plant nor the
    // user's gallica has a type.
    EXPECT_EQ(master("plants", "plantno || ':' || genuscd || ':' || comname || ':' || \"group\""),
              "100:10:Apothecary's rose:SHRUB,101:10::,102:10:Rose:,103:11:Crab apple:SHRUB");
    // The user's database is only read.
    EXPECT_EQ(count("plants"), 2);
    EXPECT_EQ(count("families"), 2);

    // Copied once, it is the same plant.
    prompter.clearShown();
    r = copy(CopyWay::ToMaster, 8);
    EXPECT_FALSE(r.added);
    EXPECT_EQ(r.nuplantno, 103);
    EXPECT_TRUE(prompter.messageTexts().isEmpty());
}

TEST_F(FinderCopying, ToMasterLeavesOutAPlantTypeTheMasterLacks)
{
    // The user has this plant type and the master has SHRUB alone, so the type can't go along with
    // the plant.
    f.add("plantgrp", {{"group", "BULB"}, {"groupname", "Bulb"}});
    f.add("gendata", {{"genuscd", 1}, {"genus", "Tulipa"}});
    f.add("specdata", {{"genuscd", 1}, {"speciescd", 1}, {"group", "BULB"}});
    f.add("plants",
          {{"plantno", 1}, {"genuscd", 1}, {"speciescd", 1}, {"genus", "Tulipa"}, {"group", "BULB"}});
    ASSERT_TRUE(copy(CopyWay::ToMaster, 1).added);
    // Two messages are expected: first that the type was left out, then that the plant was added.
    ASSERT_EQ(prompter.messageTexts().size(), 2);
    EXPECT_TRUE(
        prompter.messageTexts()[0].startsWith("Plant Type for NEW plant is: BULB\n\n"
                                              "This Plant Type was not found in the Master database and was "
                                              "not copied"));
    EXPECT_EQ(master("plants", "\"group\""), "SHRUB,,");
}

TEST_F(FinderCopying, ToMasterMissingRowsAndAReadOnlyMasterWriteNothing)
{
    f.add("gendata", {{"genuscd", 1}, {"genus", "Tulipa"}});
    f.add("specdata", {{"genuscd", 1}, {"speciescd", 1}});
    f.add("plants", {{"plantno", 1}, {"genuscd", 1}, {"speciescd", 1}, {"genus", "Tulipa"}});
    const std::string before = master("plants", "plantno");
    // The changes are not undone between the cases, so they also show the order of the checks. In
    // the second case the species row is still wrong but the genus is reported, and in the third
    // the missing plant is reported before both.
    const struct {
        const char* sql;
        const char* message;
    } cases[] = {
        {"UPDATE main.specdata SET speciescd = 5", "Error: SPECDATA record not found"},
        {"UPDATE main.gendata SET genuscd = 5", "Error: GENDATA record not found"},
        {"UPDATE main.plants SET plantno = 5", "Error: PLANTS record not found"},
    };
    for (const auto& c : cases) {
        f.db().exec(c.sql);
        prompter.clearShown();
        EXPECT_FALSE(copy(CopyWay::ToMaster, 1).found()) << c.sql;
        EXPECT_EQ(prompter.messageTexts().join('|').toStdString(), c.message);
    }
    EXPECT_EQ(master("plants", "plantno"), before);

    // Repairs all three rows, so that the folder is the one thing left that can stop the last
    // copy.
    f.db().exec("UPDATE main.plants SET plantno = 1");
    f.db().exec("UPDATE main.gendata SET genuscd = 1");
    f.db().exec("UPDATE main.specdata SET speciescd = 1");
    f.db().detach(kMasterSchema);
    {
        auto m = db::Database::open(masterFile, db::Location::User, {});
        // Moves what the write-ahead log holds into the database file and empties the log. Once
        // the folder is locked, SQLite can't create or change files beside the database, so the
        // file has to be complete by itself.
        m->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    // The lock has to stand before the file is attached again, so that the master is opened from a
    // folder that can't be written.
    test::LockedFolder lock(QFileInfo(masterFile).absolutePath());
    if (!lock.locked())
        GTEST_SKIP() << "this file system cannot make a folder unwritable";
    attach();
    prompter.clearShown();
    EXPECT_FALSE(copy(CopyWay::ToMaster, 1).found());
    EXPECT_EQ(prompter.messageTexts().join('|'), db::kReadOnlyRefusal);
    EXPECT_EQ(master("plants", "plantno"), before);
}

TEST_F(Copying, ANewFamilyWithoutANumberLeftStopsBeforeAnyWrite)
{
    // The next number would be 1000, and the family code has three places for it. The count of 1
    // at the end is this row, so neither the new family nor anything else was written.
    f.add("families", {{"family", "Zygophyllaceae"}, {"famno", 999}, {"ucode", "U"}});
    const NuPlant r = addFromMaster(f.s, prompter, 100);
    EXPECT_FALSE(r.found());
    ASSERT_EQ(prompter.messageTexts().size(), 1);
    EXPECT_TRUE(prompter.messageTexts()[0].startsWith("Cannot add a NEW family"));
    EXPECT_EQ(count("families"), 1);
    EXPECT_EQ(count("plants"), 0);
}
