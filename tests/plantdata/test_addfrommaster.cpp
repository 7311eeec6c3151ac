#include "plantdata/AddFromMaster.h"

#include "Fixture.h"
#include "plantdata/Masters.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/prompter/Prompter.h"

#include <QDir>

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

// Answers questions from a queue and records every prompt.
struct Script : Prompter {
    QVector<Answer> answers;
    QStringList messages;
    QStringList questions;
    void message(const QString& text, const QString&, Icon) override { messages << text; }
    void notice(const QString& text, const QString&, Icon, int) override { messages << text; }
    Answer ask(const QString& text, const QString&, Icon, Buttons, Answer) override
    {
        questions << text;
        if (answers.isEmpty()) {
            ADD_FAILURE() << "unexpected question " << text.toStdString();
            return Answer::No;
        }
        return answers.takeFirst();
    }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QStringList> openFiles(const QString&, const QString&, const QString&) override
    {
        return {};
    }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return {}; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return {}; }
    bool choosePrinter(QPrinter&, const QString&) override { return false; }
};

// The user's database and a master holding the rose family: Rosa (genus 10,
// family "I  3" Rosaceae) with the species gallica (2); plants 100 Rosa
// gallica 'Officinalis' pink and 101 Rosa 'Peace' yellow.
struct Bench {
    test::OpenedFolders f;
    QString masterFile;
    Script prompter;

    Bench()
    {
        const QString folder = f.tmp.mkdir(QStringLiteral("master"));
        masterFile = QDir(folder).filePath(QString::fromLatin1(kDataFileName));
        {
            auto m = db::Database::open(masterFile, db::Location::User, {.create = true});
            m->insert("families", {{"family", "Rosaceae"}, {"famno", 3}, {"ucode", "I"}});
            m->insert("gendata", {{"genuscd", 10},
                                  {"genus", "Rosa"},
                                  {"familycd", "I  3"},
                                  {"comname", "Rose"},
                                  {"genusrem", "Prickly shrubs"}});
            m->insert("specdata", {{"genuscd", 10}, {"speciescd", 1}, {"species", ""}, {"group", "SHRUB"}});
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
            m->insert("plants", {{"plantno", 101},
                                 {"genuscd", 10},
                                 {"speciescd", 1},
                                 {"genus", "Rosa"},
                                 {"cultivar", "Peace"},
                                 {"colour", "yellow"},
                                 {"collector", "Meilland"}});
        }
        f.add("plantgrp", {{"group", "SHRUB"}, {"groupname", "Shrub"}});
        attach();
    }
    void attach()
    {
        f.db().attach(kMasterSchema, masterFile);
        f.s.puMasterOpen = true;
    }
    // The master's own tables, written behind the table layer where a test needs a bad row.
    void inMaster(const QString& sql, const QVariantList& params = {})
    {
        f.db().detach(kMasterSchema);
        db::Database::open(masterFile, db::Location::User, {})->exec(sql, params);
        attach();
    }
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
        return f.db().scalar(QStringLiteral("SELECT count(*) FROM main.%1").arg(table)).toInt();
    }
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

struct Copying : ::testing::Test, Bench {};

} // namespace

TEST_F(Copying, TheIdentityTestLooksAtEveryPlantOfTheSameNameAndCollector)
{
    const struct {
        const char* what;
        QVector<std::tuple<const char*, const char*, const char*>> plants; // cultivar, colour, collector
        qint64 master;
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
        f.db().exec("DELETE FROM main.plants");
        prompter = Script();
        prompter.answers = c.answers;
        QVector<qint64> rows;
        qint64 no = 1;
        for (const auto& [cultivar, colour, collector] : c.plants)
            rows << userPlant(no++, cultivar, colour, collector,
                              QString(cultivar) == "Peace" ? "" : "gallica");

        const NuPlant r = addFromMaster(f.s, prompter, c.master);
        EXPECT_TRUE(prompter.answers.isEmpty()) << c.what;
        EXPECT_EQ(all("plants", "colour"), c.colours) << c.what;
        if (c.returnedRow > 0) {
            EXPECT_EQ(r.myrecnum, rows[c.returnedRow - 1]) << c.what;
            EXPECT_EQ(r.nuplantno, c.returnedRow) << c.what;
            EXPECT_EQ(r.myormaster, "MY");
            EXPECT_FALSE(r.added) << c.what;
        } else if (c.returnedRow == 0) {
            EXPECT_TRUE(r.added) << c.what;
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
    addFromMaster(f.s, prompter, 100, true);
    EXPECT_EQ(prompter.messages.join('|').toStdString(), "Found in MY database");
    prompter.messages.clear();
    addFromMaster(f.s, prompter, 100, false);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(Copying, ACopyBringsFamilyGenusAndSpeciesWhenNew)
{
    f.add("families", {{"family", "Pinaceae"}, {"famno", 6}, {"ucode", "U"}});
    const NuPlant r = addFromMaster(f.s, prompter, 100);
    ASSERT_TRUE(r.added);
    EXPECT_EQ(prompter.messages.last(), "Plant has been added from Master database");
    EXPECT_EQ(all("families", "family || ':' || ucode || famno"), "Pinaceae:U6,Rosaceae:I7");
    EXPECT_EQ(
        all("gendata", "genuscd || ':' || genus || ':' || familycd || ':' || comname || ':' || genusrem"),
        "1:Rosa:I  7:Rose:Prickly shrubs");
    // A new genus with a species gets that species only, with the species' own sizes.
    EXPECT_EQ(all("specdata",
                  "genuscd || ':' || speciescd || ':' || species || ':' || height1 || ':' || spknowledg"),
              "1:2:gallica:900:French rose");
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
    f.add("plants", {{"plantno", 30}, {"genuscd", 8}, {"speciescd", 1}, {"genus", "Malus"}});
    const NuPlant r = addFromMaster(f.s, prompter, 100);
    ASSERT_TRUE(r.added);
    EXPECT_EQ(count("gendata"), 1);
    EXPECT_EQ(count("specdata"), 1);
    EXPECT_EQ(
        all("plants", "plantno || ':' || genuscd || ':' || speciescd || ':' || genus || ':' || species"),
        "30:8:1:Malus:,31:5:4:ROSA:Gallica");
}

TEST_F(Copying, NewKeysAreAboveEveryCodeEverHandedOut)
{
    f.add("gendata", {{"genuscd", 12}, {"genus", "Malus"}});
    const qint64 gone = f.add("plants", {{"plantno", 40}, {"genuscd", 15}, {"genus", "Pyrus"}});
    f.db().markDeleted("plants", gone);
    userRose();
    f.add("specdata", {{"genuscd", 1}, {"speciescd", 6}, {"species", "canina"}});
    const qint64 oldSpecies = f.add("specdata", {{"genuscd", 1}, {"speciescd", 9}, {"species", "old"}});
    f.db().markDeleted("specdata", oldSpecies);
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
    const NuPlant r = addFromMaster(f.s, prompter, 101);
    ASSERT_TRUE(r.added);
    EXPECT_EQ(all("families", "ucode || famno"), "I1");
    EXPECT_EQ(all("gendata", "genuscd || familycd"), "1I  1");
    EXPECT_EQ(all("specdata", "speciescd"), "1");
    EXPECT_EQ(all("plants", "plantno || ':' || genuscd || ':' || speciescd"), "1:1:1");
}

TEST_F(Copying, APlantTypeTheUserLacksIsLeftOut)
{
    f.db().exec("DELETE FROM main.plantgrp");
    const NuPlant r = addFromMaster(f.s, prompter, 100);
    ASSERT_TRUE(r.added);
    ASSERT_FALSE(prompter.messages.isEmpty());
    EXPECT_TRUE(prompter.messages[0].startsWith("Plant Type for NEW plant is: SHRUB\n\n"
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
        Bench t;
        t.inMaster(c.sql);
        const NuPlant r = addFromMaster(t.f.s, t.prompter, 100);
        EXPECT_FALSE(r.found()) << c.sql;
        EXPECT_EQ(t.prompter.messages.join('|').toStdString(), c.message) << c.sql;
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
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith("Master database is not open"));

    const QString file = f.dataFile();
    f.s.setData(db::Database::open(file, db::Location::User, {.readOnly = true}));
    f.s.VQreadonly = true;
    attach();
    prompter.messages.clear();
    r = addFromMaster(f.s, prompter, 100);
    EXPECT_FALSE(r.found());
    EXPECT_EQ(prompter.messages.join('|').toStdString(), "This database is READ ONLY");
    EXPECT_EQ(count("plants"), 0);
}
