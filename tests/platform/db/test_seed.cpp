/*
 * Loads tab-separated seed text into database tables and checks the values that arrive. The first
 * line names the fields and the lines after it hold the rows; a folder is loaded by taking its
 * .tsv files, named after their tables. A load happens as a whole or not at all, so the refusal
 * tests look at the row count and the transaction depth after the error. The last test loads the
 * program's own seed folders into two newly made databases and looks for particular rows.
 */
#include "platform/db/Seed.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace mb::db;

namespace {

// things is a user table with a field for each type letter the tests need; knobs belongs to the
// program location, so that the folder test can see its file passed over.
const char* kLayout = R"(
table things user
  name       C 10
  notes      M
  keep       L
  qty        N 4 0
  pic        G
table knobs program
  knob       C 5
)";

struct SeedTest : ::testing::Test {
    // Members are destroyed in reverse order: first the database, then the registry, and last the
    // folder that holds the database file.
    mb::test::TempFolder tmp;
    SchemaRegistry reg;
    std::unique_ptr<Database> db;
    void SetUp() override
    {
        reg.parse(QString::fromLatin1(kLayout), "test.schema");
        db = Database::open(tmp.file("t.sqlite"), Location::User, reg, {.create = true});
    }
    int count() const { return db->scalar("SELECT count(*) FROM things").toInt(); }
};

TEST_F(SeedTest, LoadsValuesWithEscapesLogicalsAndDefaults)
{
    const QString text = QString::fromUtf8("name\tnotes\tkeep\tqty\tpic\r\n"
                                           "Åsa\tone\\ttwo\\nthree \\\\ four\\rfive\tT\t12\t") +
                         QString::fromLatin1(QByteArray("PNG").toBase64()) + "\n\nPlain\t\tno\t\t\n";
    // The blank line between the two rows is skipped and not counted.
    EXPECT_EQ(loadSeedText(*db, "things", text, "things.tsv"), 2);
    const auto rows = db->rows("SELECT name, notes, keep, qty, pic FROM things ORDER BY recno");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][0].toString(), QString::fromUtf8("Åsa"));
    EXPECT_EQ(rows[0][1].toString(), "one\ttwo\nthree \\ four\rfive");
    EXPECT_EQ(rows[0][2].toInt(), 1);
    EXPECT_EQ(rows[0][3].toInt(), 12);
    EXPECT_EQ(rows[0][4].toByteArray(), "PNG");
    // Values left blank become an empty text here and the number 0 for qty below.
    EXPECT_EQ(rows[1][1].toString(), "");
    EXPECT_EQ(rows[1][2].toInt(), 0);
    EXPECT_EQ(rows[1][3].toInt(), 0);
}

TEST_F(SeedTest, RefusesBadFilesNamingFileAndLineAndLoadsNothing)
{
    // Lines count from 1, the header included. ElevenChars has 11 characters for a field of width
    // 10, and 12345 has five digits for N 4 0.
    struct Case {
        const char* text;
        const char* where;
        const char* what;
    } cases[] = {
        {"name\tcolour\nx\ty\n", "bad.tsv, line 1", "no field \"colour\""},
        {"name\tnotes\nok\tfine\nx\tsee \\q here\n", "bad.tsv, line 3", "unknown escape \\q"},
        {"name\tnotes\nok\tends \\\n", "bad.tsv, line 2", "backslash ends a value"},
        {"name\nok\nElevenChars\n", "bad.tsv, line 3", "does not fit the field things.name"},
        {"name\tqty\nok\t12345\n", "bad.tsv, line 2", "does not fit the field things.qty"},
        {"name\tkeep\nok\tmaybe\n", "bad.tsv, line 2", "not a logical value"},
        {"name\tnotes\nok\n", "bad.tsv, line 2", "1 values for 2 fields"},
        {"name\tname\n", "bad.tsv, line 1", "named twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            loadSeedText(*db, "things", QString::fromUtf8(c.text), "bad.tsv");
            ADD_FAILURE() << "no error";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().startsWith(c.where)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(c.what)) << e.message().toStdString();
        }
        // This covers good rows ahead of the bad line too, such as ok / fine in the second case,
        // and shows that the next case starts with an empty table.
        EXPECT_EQ(count(), 0);
        EXPECT_EQ(db->transactionDepth(), 0);
    }
}

TEST_F(SeedTest, FolderLoadsItsOwnLocationAndRefusesUnknownTables)
{
    tmp.mkdir("seed");
    tmp.write("seed/things.tsv", "name\none\ntwo\n");
    tmp.write("seed/knobs.tsv", "knob\nleft\n"); // a program-folder table: not for this file
    tmp.write("seed/readme.txt", "not a table");
    // The 2 are the rows of things.tsv; knobs.tsv is passed over for its location and readme.txt
    // is not a table file.
    EXPECT_EQ(loadSeedFolder(*db, tmp.file("seed")), 2);

    tmp.write("seed/nosuch.tsv", "name\nx\n");
    // things.tsv is still in the folder, so rows of it kept from the failed run would raise the
    // count to 4.
    EXPECT_THROW(loadSeedFolder(*db, tmp.file("seed")), DbError);
    EXPECT_EQ(count(), 2); // the failed folder left nothing behind
    EXPECT_THROW(loadSeedFolder(*db, tmp.file("missing")), DbError);
}

TEST(ShippedSeed, LoadsIntoNewDatabases)
{
    mb::test::TempFolder tmp;
    auto system = Database::open(tmp.file("system.sqlite"), Location::Program, {.create = true});
    EXPECT_GT(loadSeedFolder(*system, kSystemSeed), 0);
    EXPECT_EQ(system->scalar("SELECT okversion FROM proglog WHERE progname = 'ZK604'").toInt(), 6);
    EXPECT_EQ(system->scalar("SELECT okversion FROM proglog WHERE progname = 'ZK629'").toInt(), 6);
    // The first message row names the language row.
    const int lang = system->scalar("SELECT altlangno FROM messages ORDER BY callcode LIMIT 1").toInt();
    // The number comes from the message with the lowest callcode and must match exactly one
    // language row.
    EXPECT_EQ(system->scalar("SELECT count(*) FROM language WHERE altlangno = ?", {lang}).toInt(), 1);
    EXPECT_EQ(system->scalar("SELECT count(*) FROM userpref WHERE usercd = 1").toInt(), 1);

    auto data = Database::open(tmp.file("marrowby.sqlite"), Location::User, {.create = true});
    EXPECT_GT(loadSeedFolder(*data, kNewDatabaseSeed), 0);
    QStringList codes;
    // In LIKE the star is an ordinary character and % the wildcard, so this finds descriptions
    // that begin with a star. The order by recno matters, as the codes are joined and compared as
    // one string.
    for (const auto& r :
         data->rows("SELECT culturecd FROM cultures WHERE culturede LIKE '*%' ORDER BY recno"))
        codes << r[0].toString();
    EXPECT_EQ(codes.join(""), QString::fromUtf8("*_@£-$^/\\~"));
    EXPECT_EQ(data->scalar("SELECT phototyp FROM phototyp WHERE maintyp <> 0").toString(), "jpg");
    EXPECT_EQ(data->scalar("SELECT count(*) FROM grconfig WHERE main <> 0").toInt(), 1);
}

} // namespace
