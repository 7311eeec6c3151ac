/*
 * Checks the copying of one plant, with its genus, species, family and photos, from an open
 * database into the database of a second folder, and the listing of the databases that can be
 * chosen. Garden builds both sides with codes that clash on purpose, so a number carried over
 * unchanged shows up as a wrong value. The tests call the copy through Garden and read the result
 * over a separate connection to the target. Refusals and failures are judged by comparing a
 * snapshot of the target's tables from before and after.
 */
#include "commands/PlantCopy.h"

#include "plantdata/Fixture.h"
#include "plantdata/Masters.h"
#include "platform/db/Database.h"
#include "platform/volumes/DriveTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the global
// namespace, where QString lives. Without it a failed comparison would not show the text in
// readable form.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::test {
namespace {

using commands::CopyOutcome;

// Shared by the root volume and by the registrations that are meant to lie on drive C. A
// registration counts as local through its letter and this serial together, so the two uses must
// stay equal.
const QString kRootSerial = QStringLiteral("C0FFEE00");

// "/" is drive C.
volumes::DriveTable machine()
{
    volumes::Volume root;
    root.mountPoint = QStringLiteral("/");
    root.serial = kRootSerial;
    return volumes::DriveTable({root});
}

// The stored form ("C:\tmp\...\") of a local folder, in upper case.
QString storedUpper(const QString& local)
{
    // The local path already begins with a slash, so only the letter goes in front: "/tmp/second"
    // becomes "C:/tmp/second/" and then "C:\TMP\SECOND\". The upper case makes the lookup find the
    // real spelling of the folder on a file system that tells case apart.
    QString stored = QStringLiteral("C:") + local + QLatin1Char('/');
    return stored.replace(QLatin1Char('/'), QLatin1Char('\\')).toUpper();
}

// The open database (a small garden) and a second database folder to copy into.
struct Garden {
    // Members are built in the order they are declared: the second folder needs f.tmp, and the
    // target database needs that folder. Moving f down would use it before it exists. Destruction
    // runs backwards, so the target connection closes before f goes.
    OpenedFolders f;
    QString targetFolder = f.tmp.mkdir(QStringLiteral("second"));
    // The copy is given only the folder and opens the target itself. This connection is the tests'
    // own, for filling the target beforehand and reading it afterwards.
    std::unique_ptr<db::Database> target =
        db::Database::open(QDir(targetFolder).filePath(QString::fromLatin1(kDataFileName)),
                           db::Location::User, {.create = true});
    volumes::DriveTable drives = machine();
    qint64 acer = 0; // record number of the plant copied

    Garden()
    {
        f.open();
        // A genus names its family by the letter followed by the number right-aligned in three
        // places, so U and 5 give the "U  5" stored in the genus row below.
        f.add("families", {{"family", "Sapindaceae"}, {"famno", 5}, {"ucode", "U"}});
        f.add("gendata", {{"genuscd", 10},
                          {"genus", "Acer"},
                          {"familycd", "U  5"},
                          {"comname", "Maple"},
                          {"genusrem", "Genus notes"}});
        // Type and default height differ from those of the plant below (TRE and 5000 DM against
        // SHR and 3000 DC), so a test can tell from which record a copied value came.
        f.add("specdata", {{"genuscd", 10},
                           {"speciescd", 2},
                           {"species", "palmatum"},
                           {"group", "TRE"},
                           {"height1", 5000},
                           {"heightuom", "DM"},
                           {"spknowledg", "Species notes"}});
        // The division code is set to 3 so that the 0 expected in the copy proves it was dropped
        // and not merely empty from the start.
        acer = f.add("plants", {{"plantno", 101},
                                {"genuscd", 10},
                                {"speciescd", 2},
                                {"divcd", 3},
                                {"genus", "Acer"},
                                {"species", "palmatum"},
                                {"cultivar", "Bloodgood"},
                                {"group", "SHR"},
                                {"comname", "Japanese maple"},
                                {"height1", 3000},
                                {"heightuom", "DC"},
                                {"colour", "Red"}});
        // Folder code 1 and photographer code 1 are also taken in the target, where they mean
        // another folder and another person. The copy has to match by content and give out new
        // codes.
        f.add("paths", {{"pathcd", 1}, {"picpath", "E:\\Photos\\"}, {"pathp", true}});
        f.add("photogrs", {{"picowner", 1}, {"picownerna", "Anne Gard"}, {"piccredits", "Photo: Anne"}});
        f.add("locatns", {{"locationno", 3}, {"locationna", "Kew"}});
        f.add("picheads", {{"picno", 7},
                           {"picpathcd", 1},
                           {"picfname", "ACER1"},
                           {"picftype", "JPG"},
                           {"oleflag", "L"},
                           {"picowner", 1},
                           {"locationno", 3},
                           {"phototitle", "Autumn"}});
        // A photo held as a web address: no folder, photographer or location. Its zero codes must
        // stay zero in the copy.
        f.add("picheads",
              {{"picno", 9}, {"picpathcd", 0}, {"picfname", "https://example.org/a.jpg"}, {"oleflag", "W"}});
        f.add("plantpic", {{"plantno", 101}, {"picno", 7}, {"seq", 1}, {"mainpic", true}});
        f.add("plantpic", {{"plantno", 101}, {"picno", 8}, {"seq", 2}}); // its photo record is gone
        // Sequence 3 and specimen 4 test two different rules: the sequence survives the copy with
        // its gap, the specimen number becomes 0.
        f.add("plantpic", {{"plantno", 101}, {"picno", 9}, {"seq", 3}, {"specimenno", 4}});

        // Only the plant's own type SHR is known here. The species' type TRE has no row, yet it is
        // expected to arrive unchanged in the species record.
        tadd("plantgrp", {{"group", "SHR"}, {"groupname", "Shrub"}});
        tadd("gendata", {{"genuscd", 7}, {"genus", "Rosa"}});
        tadd("specdata", {{"genuscd", 7}, {"speciescd", 1}});
        tadd("plants", {{"plantno", 40}, {"genuscd", 7}, {"speciescd", 1}, {"genus", "Rosa"}});
        // A genus without species or plants. It raises the highest genus code from 7 to 12, which
        // makes 13 the next free one.
        tadd("gendata", {{"genuscd", 12}, {"genus", "Betula"}});
        tadd("families", {{"family", "Rosaceae"}, {"famno", 3}, {"ucode", "U"}});
        // Codes that mean something else here than in the open database.
        tadd("paths", {{"pathcd", 1}, {"picpath", "D:\\Other\\"}, {"pathp", true}});
        tadd("photogrs", {{"picowner", 1}, {"picownerna", "Bob"}});
        tadd("picheads", {{"picno", 50}, {"picfname", "ROSE"}, {"oleflag", "L"}});
        // The row is marked deleted but still occupies its number, so new photos start at 61 and
        // not at 51.
        const qint64 gone = tadd("picheads", {{"picno", 60}, {"picfname", "GONE"}, {"oleflag", "L"}});
        target->markDeleted("picheads", gone);
    }

    // Returns the record number, not the plant or photo number held in the row. Marking a row
    // deleted needs the record number.
    qint64 tadd(const QString& table, const QVariantMap& v) const { return target->insert(table, v); }
    QVariant tget(const QString& sql, const QVariantList& params = {}) const
    {
        return target->scalar(sql, params);
    }
    // Counts rows not marked deleted. The condition is pasted into the SQL behind an AND, so one
    // that contains OR needs brackets of its own. The default "1" is true for each row.
    int tcount(const QString& table, const QString& where = QStringLiteral("1")) const
    {
        return tget(QStringLiteral("SELECT count(*) FROM %1 WHERE deleted = 0 AND %2").arg(table, where))
            .toInt();
    }
    // Record number 0 stands for the maple made in the constructor. The member target is not used
    // here, so this also works after a test has closed it.
    commands::PlantCopy copy(qint64 recno = 0) const
    {
        return commands::copyPlant(f.s, recno ? recno : acer, targetFolder, &drives);
    }
    // Every live row of the tables a copy writes, for "nothing was written".
    QString snapshot() const
    {
        QStringList out;
        // Each table adds its row count and highest record number, such as "plants=1:1". There is
        // no filter on deleted, so marked rows count too. An inserted row changes the text even if
        // it is marked deleted later. The coalesce keeps an empty table at "0:0", where a null
        // maximum would blank the whole entry.
        for (const char* t : {"families", "gendata", "specdata", "plants", "picheads", "plantpic", "paths",
                              "photogrs", "locatns"})
            out << QString::fromLatin1(t) + QLatin1Char('=') +
                       tget(QStringLiteral("SELECT count(*) || ':' || coalesce(max(recno), 0) FROM %1")
                                .arg(QString::fromLatin1(t)))
                           .toString();
        return out.join(QLatin1Char(' '));
    }
};

// Inheriting from Garden lets the tests use its members directly, with a fresh pair of databases
// for each test. Garden itself stays free of GoogleTest, so a test can also build further ones in
// a loop.
struct PlantCopyTest : ::testing::Test, Garden {};

TEST_F(PlantCopyTest, NewGenusSpeciesFamilyPlantAndPhotos)
{
    const commands::PlantCopy c = copy();
    ASSERT_EQ(c.outcome, CopyOutcome::Copied) << c.detail.toStdString();

    // Above every genus code of plants and gendata, deleted rows counted.
    EXPECT_EQ(c.genuscd, 13);
    // Acer is absent from the target, so the genus row is new, and 13 follows from the highest
    // code there, Betula's 12. The source code 10 plays no part.
    EXPECT_TRUE(c.genusAdded);
    EXPECT_EQ(c.speciescd, 2); // a new genus with a named species
    EXPECT_TRUE(c.speciesAdded);
    // The highest family number in the target is 3, so the new one is 4. The letter changes as
    // well: the source row has U, the copied row gets I.
    EXPECT_EQ(c.familycd, "I  4");
    EXPECT_TRUE(c.familyAdded);
    EXPECT_EQ(c.plantno, 41);
    EXPECT_EQ(c.picnos, (QVector<qint64>{61, 62})); // above the deleted 60; the missing photo skipped
    EXPECT_TRUE(c.droppedGroup.isEmpty());

    EXPECT_EQ(tget("SELECT family || '/' || ucode FROM families WHERE famno = 4").toString(),
              "Sapindaceae/I");
    EXPECT_EQ(tget("SELECT genus || '/' || familycd || '/' || comname || '/' || genusrem FROM gendata WHERE "
                   "genuscd = 13")
                  .toString(),
              "Acer/I  4/Maple/Genus notes");
    // The species keeps its own default sizes and type.
    EXPECT_EQ(
        tget("SELECT species || '/' || height1 || '/' || heightuom || '/' || \"group\" || '/' || spknowledg "
             "FROM specdata WHERE genuscd = 13 AND speciescd = 2")
            .toString(),
        "palmatum/5000/DM/TRE/Species notes");
    // Exactly one species row: adding a genus with a named species must not also add a row for
    // species code 1.
    EXPECT_EQ(tcount("specdata", "genuscd = 13"), 1);
    // The plant keeps its own common name, sizes and type; divisions are not carried.
    EXPECT_EQ(
        tget(
            "SELECT genus || '/' || species || '/' || cultivar || '/' || comname || '/' || height1 || '/' || "
            "heightuom || '/' || \"group\" || '/' || divcd || '/' || genuscd || '/' || speciescd || '/' || "
            "colour FROM plants WHERE plantno = 41")
            .toString(),
        "Acer/palmatum/Bloodgood/Japanese maple/3000/DC/SHR/0/13/2/Red");

    // The photos point at the same folder, photographer and location by name.
    const qint64 folder = tget("SELECT picpathcd FROM picheads WHERE picno = 61").toLongLong();
    // Code 1 is the target's "D:\Other\". If the source code had been carried over, the photo
    // would point into that folder, so a different code with the right path is required.
    EXPECT_NE(folder, 1);
    EXPECT_EQ(tget("SELECT picpath FROM paths WHERE pathcd = ?", {folder}).toString(), "E:\\Photos\\");
    // Joining through the photo's own code shows that the link leads to the right person; the
    // target's photographer 1 is Bob.
    EXPECT_EQ(
        tget("SELECT p.picownerna || '/' || p.piccredits FROM picheads h JOIN photogrs p ON p.picowner = "
             "h.picowner WHERE h.picno = 61")
            .toString(),
        "Anne Gard/Photo: Anne");
    EXPECT_EQ(tget("SELECT l.locationna FROM picheads h JOIN locatns l ON l.locationno = h.locationno WHERE "
                   "h.picno = 61")
                  .toString(),
              "Kew");
    EXPECT_EQ(tget("SELECT picfname || '/' || picftype || '/' || phototitle FROM picheads WHERE picno = 61")
                  .toString(),
              "ACER1/JPG/Autumn");
    // Zero means that nothing is set, so it must not be translated into a real folder,
    // photographer or location.
    EXPECT_EQ(tget("SELECT picpathcd || '/' || picowner || '/' || locationno FROM picheads WHERE picno = 62")
                  .toString(),
              "0/0/0");
    // Links: order and main mark kept; the specimen is not copied, so the link is the plant's.
    EXPECT_EQ(
        tget("SELECT group_concat(picno || ':' || seq || ':' || mainpic || ':' || specimenno, ' ') FROM "
             "(SELECT * FROM plantpic WHERE plantno = 41 ORDER BY picno)")
            .toString(),
        "61:1:1:0 62:3:0:0");

    // Copied again: a second plant and a second set of photos, no second genus or family.
    const commands::PlantCopy again = copy();
    // The second run meets the rows written by the first, so genus, species and family are now
    // found by name. Plant and photos are never matched that way and take the next numbers: 42,
    // then 63 and 64.
    ASSERT_EQ(again.outcome, CopyOutcome::Copied);
    EXPECT_EQ(again.plantno, 42);
    EXPECT_EQ(again.genuscd, 13);
    EXPECT_FALSE(again.genusAdded || again.speciesAdded || again.familyAdded);
    EXPECT_EQ(again.picnos, (QVector<qint64>{63, 64}));
    EXPECT_EQ(tcount("paths", "picpath = 'E:\\Photos\\'"), 1);
    // Bob was there from the start and Anne came with the first copy. A third row would mean that
    // the second copy failed to find her by name.
    EXPECT_EQ(tcount("photogrs"), 2);
    EXPECT_EQ(tcount("locatns"), 1);

    // The open database is only read.
    EXPECT_EQ(f.db().scalar("SELECT count(*) FROM plants").toInt(), 1);
}

// What the target already holds decides which genus and species rows are added.
TEST_F(PlantCopyTest, ReusesGenusSpeciesAndFamilyByName)
{
    struct Case {
        const char* name;
        // Runs on a Garden that is already filled, so each case only adds what makes it special.
        // The numbers and flags that follow are what the copy should report after that.
        std::function<void(Garden&)> setup;
        qint64 genuscd;
        qint64 speciescd;
        bool genusAdded;
        bool speciesAdded;
        const char* plantNames; // genus/species as the new plant carries them
    };
    // The cases differ in where the target knows the name from: plants, bare genus and species
    // rows, a division row, or plants without a genus row. The source is the same Acer palmatum
    // throughout.
    const QVector<Case> cases{
        {"plants of genus and species in another case",
         [](Garden& t) {
             t.tadd("gendata", {{"genuscd", 20}, {"genus", "ACER"}});
             t.tadd("specdata", {{"genuscd", 20}, {"speciescd", 4}, {"species", "PALMATUM"}});
             t.tadd("plants", {{"plantno", 41},
                               {"genuscd", 20},
                               {"speciescd", 4},
                               {"genus", "ACER"},
                               {"species", "PALMATUM"}});
         },
         20, 4, false, false, "ACER/PALMATUM"},
        {"plants of the genus only: next species code, above its divisions",
         [](Garden& t) {
             t.tadd("gendata", {{"genuscd", 20}, {"genus", "Acer"}});
             t.tadd("specdata", {{"genuscd", 20}, {"speciescd", 3}, {"species", "rubrum"}});
             // The division's code 6 counts in the same sequence as the species codes. With
             // species 3 and division 6 present, the next species gets 7 and not 4.
             t.tadd("genstru", {{"genuscd", 20}, {"soncd", 6}, {"divdesc", "Section"}});
             t.tadd("plants", {{"plantno", 41},
                               {"genuscd", 20},
                               {"speciescd", 3},
                               {"genus", "Acer"},
                               {"species", "rubrum"}});
         },
         20, 7, false, true, "Acer/palmatum"},
        {"genus and species rows without plants are used, not doubled",
         [](Garden& t) {
             t.tadd("gendata", {{"genuscd", 30}, {"genus", "acer"}});
             t.tadd("specdata", {{"genuscd", 30}, {"speciescd", 5}, {"species", "Palmatum"}});
         },
         30, 5, false, false, "acer/Palmatum"},
        {"a division row of the same name is no species",
         [](Garden& t) {
             t.tadd("gendata", {{"genuscd", 30}, {"genus", "Acer"}});
             // The division code makes this row a division although it carries the species' name.
             // It is passed over in the search by name, but its code 5 is still taken, hence 6.
             t.tadd("specdata", {{"genuscd", 30}, {"speciescd", 5}, {"divcd", 5}, {"species", "palmatum"}});
         },
         30, 6, false, true, "Acer/palmatum"},
        {"a genus known only from plants gets its row under their code",
         [](Garden& t) {
             // No genus row exists for code 25, so the copy keeps the code of the plants and adds
             // the missing row under it. Species 1 is used by that plant, which leaves 2 for
             // palmatum.
             t.tadd("plants", {{"plantno", 41}, {"genuscd", 25}, {"speciescd", 1}, {"genus", "Acer"}});
         },
         25, 2, true, true, "Acer/palmatum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs untouched databases, since the rows of one would change the codes
        // expected in the next. The fixture's own Garden is not used in this loop.
        Garden t;
        c.setup(t);
        // Counted after the setup and before the copy, so the differences below come from the copy
        // alone.
        const int genera = t.tcount("gendata");
        const int species = t.tcount("specdata");
        const commands::PlantCopy r = t.copy();
        ASSERT_EQ(r.outcome, CopyOutcome::Copied) << r.detail.toStdString();
        EXPECT_EQ(r.genuscd, c.genuscd);
        EXPECT_EQ(r.speciescd, c.speciescd);
        EXPECT_EQ(r.genusAdded, c.genusAdded);
        EXPECT_EQ(r.speciesAdded, c.speciesAdded);
        EXPECT_EQ(t.tcount("gendata"), genera + (c.genusAdded ? 1 : 0));
        EXPECT_EQ(t.tcount("specdata"), species + (c.speciesAdded ? 1 : 0));
        // Whether the genus was found or added, its code must belong to exactly one live row; two
        // would make the lookup by code ambiguous.
        EXPECT_EQ(t.tcount("gendata", QStringLiteral("genuscd = %1").arg(c.genuscd)), 1);
        // The new plant takes the spelling the target already uses, so "ACER/PALMATUM" wins over
        // the source's "Acer/palmatum". Where a name is new to the target, the source's spelling
        // is kept.
        EXPECT_EQ(
            t.tget("SELECT genus || '/' || species FROM plants WHERE plantno = ?", {r.plantno}).toString(),
            c.plantNames);
        // A known genus brings no family along.
        EXPECT_EQ(r.familyAdded, c.genusAdded);
    }
}

TEST_F(PlantCopyTest, FamilyInAnotherCaseIsReused)
{
    // Found by name regardless of case, the family keeps its own letter and number, which gives
    // the new genus "U  8". The count of 2 below is this row and Rosaceae.
    tadd("families", {{"family", "SAPINDACEAE"}, {"famno", 8}, {"ucode", "U"}});
    const commands::PlantCopy c = copy();
    ASSERT_EQ(c.outcome, CopyOutcome::Copied);
    EXPECT_EQ(c.familycd, "U  8");
    EXPECT_FALSE(c.familyAdded);
    EXPECT_EQ(tcount("families"), 2);
}

TEST_F(PlantCopyTest, BlankSpeciesAddsTheSpeciesOneRowOnce)
{
    f.add("gendata", {{"genuscd", 11}, {"genus", "Rosa"}});
    // A plant without a species name refers to species code 1. The height of 900 serves as a
    // marker to show that the added row was filled from this one.
    f.add("specdata", {{"genuscd", 11}, {"speciescd", 1}, {"height1", 900}});
    const qint64 rosa = f.add(
        "plants",
        {{"plantno", 102}, {"genuscd", 11}, {"speciescd", 1}, {"genus", "Rosa"}, {"cultivar", "Peace"}});
    // Leaves the target with a rose plant under genus 7 but without its species row. The first
    // copy must supply it under code 1, and the second must find it there.
    target->exec("DELETE FROM specdata WHERE genuscd = 7");

    const commands::PlantCopy first = copy(rosa);
    ASSERT_EQ(first.outcome, CopyOutcome::Copied);
    EXPECT_EQ(first.genuscd, 7);
    EXPECT_EQ(first.speciescd, 1);
    EXPECT_TRUE(first.speciesAdded);
    EXPECT_EQ(tget("SELECT height1 FROM specdata WHERE genuscd = 7 AND speciescd = 1").toInt(), 900);

    const commands::PlantCopy second = copy(rosa);
    ASSERT_EQ(second.outcome, CopyOutcome::Copied);
    EXPECT_FALSE(second.speciesAdded);
    EXPECT_EQ(tcount("specdata", "genuscd = 7"), 1);
    // The rose that was there from the start, plus one plant for each of the two copies.
    EXPECT_EQ(tcount("plants", "genuscd = 7"), 3);
}

TEST_F(PlantCopyTest, UnknownPlantTypeIsCleared)
{
    // With no types left in the target, SHR would refer to nothing. The copy goes ahead with an
    // empty type, reports the dropped code to the caller and does not add the type to the list.
    target->exec("DELETE FROM plantgrp");
    const commands::PlantCopy c = copy();
    ASSERT_EQ(c.outcome, CopyOutcome::Copied);
    EXPECT_EQ(c.droppedGroup, "SHR");
    EXPECT_EQ(tget("SELECT \"group\" FROM plants WHERE plantno = ?", {c.plantno}).toString(), "");
    EXPECT_EQ(tcount("plantgrp"), 0);
}

TEST_F(PlantCopyTest, CommonNamePlantStaysOneWithAGenusRowOfItsOwn)
{
    // Plants known only by a common name share this genus name, while the plant row leaves its
    // genus empty. Matching by genus name would therefore throw lavender and heather together.
    f.add("gendata", {{"genuscd", 900}, {"genus", "Common Name Plants"}, {"comname", "Lavender"}});
    f.add("specdata", {{"genuscd", 900}, {"speciescd", 1}});
    const qint64 lavender =
        f.add("plants", {{"plantno", 103}, {"genuscd", 900}, {"speciescd", 1}, {"comname", "Lavender"}});
    tadd("gendata", {{"genuscd", 14}, {"genus", "Common Name Plants"}, {"comname", "Heather"}});

    const commands::PlantCopy one = copy(lavender);
    const commands::PlantCopy two = copy(lavender);
    ASSERT_EQ(one.outcome, CopyOutcome::Copied);
    ASSERT_EQ(two.outcome, CopyOutcome::Copied);
    // Heather holds 14, so each copy opens a genus of its own, 15 and then 16. Even the second
    // copy of the same plant does not reuse the first one's row.
    EXPECT_EQ(one.genuscd, 15);
    EXPECT_EQ(two.genuscd, 16);
    EXPECT_EQ(tget("SELECT genus || '/' || comname || '/' || speciescd FROM plants WHERE plantno = ?",
                   {one.plantno})
                  .toString(),
              "/Lavender/1");
    EXPECT_EQ(tget("SELECT genus || '/' || comname FROM gendata WHERE genuscd = 15").toString(),
              "Common Name Plants/Lavender");
    EXPECT_EQ(tcount("specdata", "genuscd IN (15, 16) AND speciescd = 1"), 2);
}

TEST_F(PlantCopyTest, MissingSourceRecordsStopBeforeTheTargetIsTouched)
{
    const QString before = snapshot();
    // Records are removed from the species upwards and the removals add up. The last call finds
    // all three missing and reports the plant; the second reports the genus although the species
    // is gone too. That fixes the order of the checks: plant, genus, species.
    f.db().exec("UPDATE specdata SET deleted = 1");
    EXPECT_EQ(copy().outcome, CopyOutcome::NoSpecies);
    f.db().exec("UPDATE gendata SET deleted = 1");
    EXPECT_EQ(copy().outcome, CopyOutcome::NoGenus);
    f.db().exec("UPDATE plants SET deleted = 1");
    EXPECT_EQ(copy().outcome, CopyOutcome::NoPlant);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PlantCopyTest, FailureMidwayWritesNothing)
{
    // The photo links are the last rows written; the copy opens the target
    // itself, which removes any trigger of another hand, so the write is
    // stopped on that connection.
    db::Database::setDefaultStepHook([](const QString& sql) {
        if (sql.startsWith(QLatin1String("INSERT INTO \"plantpic\"")))
            throw db::DbError(db::code::Sql, QStringLiteral("disk full"));
    });
    const QString before = snapshot();
    const commands::PlantCopy c = copy();
    // Must be cleared before the copy is tried again below. Left in place, it would also break
    // later tests that write photo links.
    db::Database::setDefaultStepHook({});
    EXPECT_EQ(c.outcome, CopyOutcome::Failed);
    EXPECT_TRUE(c.detail.contains("disk full")) << c.detail.toStdString();
    // The rows written before the failure are rolled back, so the result must not name a plant
    // number that does not exist. For the same reason the later attempt gets 41 again.
    EXPECT_EQ(c.plantno, 0);
    EXPECT_EQ(snapshot(), before);

    // Once the fault is gone the copy goes through with the same new keys.
    const commands::PlantCopy ok = copy();
    ASSERT_EQ(ok.outcome, CopyOutcome::Copied);
    EXPECT_EQ(ok.plantno, 41);
}

TEST_F(PlantCopyTest, TheOpenDatabaseIsNeverTheTargetHoweverSpelt)
{
    const QString open = f.folder;
    const QString linked = f.tmp.file(QStringLiteral("linked"));
    // A symbolic link gives the folder a second path, which a comparison of cleaned path texts
    // would take for a different place.
    ASSERT_TRUE(QFile::link(open, linked));
    // A folder of its own whose database file is the open one.
    const QString decoy = f.tmp.mkdir(QStringLiteral("decoy"));
    ASSERT_TRUE(QFile::link(f.dataFile(), QDir(decoy).filePath(QString::fromLatin1(kDataFileName))));

    // Some spellings rely on the open folder being named "db": "/../db" leads back to it, and the
    // replacement doubles the slash before it. The last two pass through localFolderOf in upper
    // case. An empty result there would give a different outcome, so they also check that the
    // folder was found.
    const QStringList spellings{
        open,
        open + QLatin1Char('/'),
        open + QStringLiteral("/../db"),
        QString(open).replace(QStringLiteral("/db"), QStringLiteral("//db")),
        linked,
        decoy,
        commands::localFolderOf(&drives, storedUpper(open)),
        commands::localFolderOf(&drives, open.toUpper()),
    };
    const QString before = snapshot();
    for (const QString& s : spellings) {
        SCOPED_TRACE(s.toStdString());
        EXPECT_EQ(commands::checkTarget(f.s, s, &drives), CopyOutcome::SameDatabase);
        EXPECT_EQ(commands::copyPlant(f.s, acer, s, &drives).outcome, CopyOutcome::SameDatabase);
    }
    EXPECT_EQ(f.db().scalar("SELECT count(*) FROM plants").toInt(), 1);
    EXPECT_EQ(snapshot(), before);
    // From checkTarget, Copied means only that the folder may serve as a target; nothing has been
    // written. It also shows that the refusals above do not come from a check that rejects
    // everything.
    EXPECT_EQ(commands::checkTarget(f.s, targetFolder, &drives), CopyOutcome::Copied);
}

TEST_F(PlantCopyTest, LocalFolderOfStoredAndLocalTexts)
{
    // The letter is replaced by the mount point, the real case is restored and the closing
    // separator is dropped.
    EXPECT_EQ(commands::localFolderOf(&drives, storedUpper(targetFolder)), QDir::cleanPath(targetFolder));
    EXPECT_EQ(commands::localFolderOf(&drives, targetFolder + QStringLiteral("/")),
              QDir::cleanPath(targetFolder));
    // Without a drive table a text with a drive letter cannot be placed, and the answer is empty
    // rather than a guess. Blank and relative texts end the same way.
    EXPECT_EQ(commands::localFolderOf(nullptr, QStringLiteral("C:\\x\\")), "");
    EXPECT_EQ(commands::localFolderOf(&drives, QStringLiteral("  ")), "");
    EXPECT_EQ(commands::localFolderOf(&drives, QStringLiteral("relative\\folder\\")), "");
}

TEST_F(PlantCopyTest, MastersAreNeverTargets)
{
    const QString before = snapshot();
    // Registered as a master on drive C.
    const QString stored =
        QStringLiteral("C:") + QString(targetFolder).replace('/', '\\') + QLatin1Char('\\');
    // Letter and path are stored in separate columns, so mid(2) cuts off the "C:" and leaves a
    // path that begins with a backslash.
    f.s.system().insert("dblist", {{"dbno", 1},
                                   {"odrvletter", "C"},
                                   {"vserialno", kRootSerial},
                                   {"folderpath", stored.mid(2)},
                                   {"shortname", "Second"},
                                   {"masterdb", true}});
    EXPECT_EQ(commands::copyPlant(f.s, acer, targetFolder, &drives).outcome, CopyOutcome::MasterTarget);
    // The same registration without the master mark is accepted, so it is the mark that blocks the
    // copy and not the mere presence in the list.
    f.s.system().exec("UPDATE dblist SET masterdb = 0");
    EXPECT_EQ(commands::checkTarget(f.s, targetFolder, &drives), CopyOutcome::Copied);

    // Attached to the open database as its master.
    f.db().attach(plantdata::kMasterSchema, target->file());
    EXPECT_EQ(commands::copyPlant(f.s, acer, targetFolder, &drives).outcome, CopyOutcome::MasterTarget);
    f.db().detach(plantdata::kMasterSchema);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PlantCopyTest, FolderWithoutADatabase)
{
    const QString empty = f.tmp.mkdir(QStringLiteral("empty"));
    EXPECT_EQ(commands::copyPlant(f.s, acer, empty, &drives).outcome, CopyOutcome::FilesNotFound);
    EXPECT_EQ(commands::copyPlant(f.s, acer, empty + QStringLiteral("/none"), &drives).outcome,
              CopyOutcome::FilesNotFound);
    // Qt reads an empty directory path as the current directory, so an empty folder needs a
    // refusal of its own and must not lead to whatever lies in the working directory.
    EXPECT_EQ(commands::copyPlant(f.s, acer, QString(), &drives).outcome, CopyOutcome::FilesNotFound);
    // Opening a database file can create it. A refused copy must not leave a new, empty database
    // in a folder that had none.
    EXPECT_FALSE(QFileInfo::exists(QDir(empty).filePath(QString::fromLatin1(kDataFileName))));

    const QString foreign = f.tmp.mkdir(QStringLiteral("foreign"));
    // Here the file exists under the right name but has the wrong content, which is reported
    // differently from a missing file.
    f.tmp.write(QStringLiteral("foreign/") + QString::fromLatin1(kDataFileName), "not a database at all");
    EXPECT_EQ(commands::copyPlant(f.s, acer, foreign, &drives).outcome, CopyOutcome::CannotOpen);
}

TEST_F(PlantCopyTest, ReadOnlyTargetIsNotWritten)
{
    const QString file = target->file();
    // Closes the test's connection before the permissions change. From here on target is null, so
    // the tget and tcount helpers must not be called, and the file is compared byte by byte.
    target.reset();
    const QFile::Permissions ro = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(file, ro);
    // The execute bits keep the folder enterable; taking away write permission also stops new
    // files from being created beside the database.
    QFile::setPermissions(targetFolder, ro | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    // A privileged user such as root can write in spite of the permission bits, and the test would
    // then prove nothing. The folder is made writable again before skipping so that its contents
    // can be removed.
    if (QFileInfo(file).isWritable()) {
        QFile::setPermissions(targetFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "permissions do not hold for this user";
    }
    const QByteArray bytes = fileBytes(file);
    EXPECT_EQ(copy().outcome, CopyOutcome::ReadOnlyTarget);
    EXPECT_EQ(fileBytes(file), bytes);
    // The folder must be writable again, or the temporary files in it could not be deleted at the
    // end.
    QFile::setPermissions(targetFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

// ---- The known databases

class TargetListTest : public PlantCopyTest {
protected:
    // Takes the location in the three parts the list stores: drive letter, volume serial and path
    // without the letter. The two flags at the end mark a master and the main master.
    void reg(int dbno, const QString& letter, const QString& serial, const QString& folderpath,
             const QString& name, bool master = false, bool main = false) const
    {
        f.s.system().insert("dblist", {{"dbno", dbno},
                                       {"odrvletter", letter},
                                       {"vserialno", serial},
                                       {"folderpath", folderpath},
                                       {"shortname", name},
                                       {"masterdb", master},
                                       {"mainmaster", main}});
    }
    // Keeps the order of the entries, so comparing the texts checks the sorting as well as the
    // column layout.
    QStringList texts() const
    {
        QStringList out;
        for (const commands::TargetEntry& e : commands::targetDatabases(f.s, drives, f.program))
            out << e.text;
        return out;
    }
    QString progStored() const { return QString(f.program).replace('/', '\\') + QLatin1Char('\\'); }
};

TEST_F(TargetListTest, CoreDatabaseAndDriveCRegistrations)
{
    // Of the four only 1 and 4 have both the letter C and the root volume's serial. Number 2 lies
    // on another drive and number 3 on a network share, and neither may appear in the list.
    reg(1, "C", kRootSerial, "\\Gardens\\Second\\", "Second");
    reg(2, "E", "ABCD1234", "\\Gardens\\Card\\", "Card");
    reg(3, "\\", "5A5A0001", "\\\\nas\\share\\Db\\", "Share");
    reg(4, "C", kRootSerial, "\\Gardens\\Ref\\", "Reference", true, true);
    // As wide as "MainMaster", so that the columns of entries without a mark line up with those
    // that have one. The name column is ten wide at first, though "Reference" needs only nine, and
    // grows to thirteen with "Core Database".
    const QString blanks(10, QLatin1Char(' '));
    // Folders as they are here ("/" is C:), sorted; no core database while the
    // program folder holds none.
    EXPECT_EQ(texts(), (QStringList{"MainMaster | Reference  | /Gardens/Ref",
                                    blanks + " | Second     | /Gardens/Second"}));

    // With a database of its own, the program folder is offered; the short-name
    // column is as wide as "Core Database" (the temporary folder sorts after /Gardens).
    db::Database::open(QDir(f.program).filePath(QString::fromLatin1(kDataFileName)), db::Location::User,
                       {.create = true});
    // The list expected below puts the program folder last, which holds only if its path sorts
    // after "/Gardens/Second". Failing here points to the machine's temporary path and not to the
    // list.
    ASSERT_GT(QDir::cleanPath(f.program), QStringLiteral("/Gardens/Second"));
    EXPECT_EQ(texts(), (QStringList{"MainMaster | Reference     | /Gardens/Ref",
                                    blanks + " | Second        | /Gardens/Second",
                                    blanks + " | Core Database | " + QDir::cleanPath(f.program)}));
    const auto entries = commands::targetDatabases(f.s, drives, f.program);
    const auto core = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.core; });
    ASSERT_NE(core, entries.end());
    EXPECT_EQ(core->localPath, QDir::cleanPath(f.program));

    // Registered, the program folder is listed like any other database.
    reg(5, "C", kRootSerial, progStored().toLower(), "Home");
    const QStringList now = texts();
    EXPECT_EQ(now.filter("Core Database").size(), 0);
    EXPECT_EQ(now.filter(" | Home ").size(), 1);
}

TEST_F(TargetListTest, PlaceholderWhenNothingCanBeListed)
{
    // The program folder registered under another letter, nothing on drive C.
    reg(1, "E", kRootSerial, progStored(), "Elsewhere");
    EXPECT_EQ(texts(), QStringList{QString(10, QLatin1Char(' ')) + " |  | Click the NEW button to begin"});
    // The list still has one entry when there is nothing to offer, and that entry carries the
    // session's initno as its record number.
    EXPECT_EQ(commands::targetDatabases(f.s, drives, f.program).first().recno, f.s.initno);
}

} // namespace
} // namespace mb::test
