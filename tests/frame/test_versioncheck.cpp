/*
 * Checks how the version numbers stored per program decide whether a program counts as compatible,
 * and how a relative folder setting is expanded against the start folder. The version tests build
 * a small database from a schema written in the test, insert proglog rows and compare the lookups,
 * captions and warning texts. The folder test needs no database and works on strings alone.
 */
#include "frame/StartFolders.h"
#include "frame/VersionCheck.h"

#include "platform/db/Database.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace mb;
using mb::db::Database;
using mb::db::Location;
using mb::db::SchemaRegistry;
using mb::test::TempFolder;

namespace {

// Without proglog the schema still declares one unrelated table, so the database can be created
// while the version table is absent.
SchemaRegistry programLayout(bool withProglog = true)
{
    SchemaRegistry r;
    r.parse(withProglog ? "table proglog program\n progname C 10\n fversion N 4 0\n okversion N 4 0\n"
                          " index progname progname\n"
                        : "table messages program\n code C 30\n",
            "test.schema");
    return r;
}

// The member order matters: the database initializer uses both the folder and the layout, and
// members are initialized in the order they are declared.
struct ProgramFolder : ::testing::Test {
    TempFolder tmp;
    SchemaRegistry layout = programLayout();
    std::unique_ptr<Database> db =
        Database::open(tmp.file("system.sqlite"), Location::Program, layout, {.create = true});

    void row(const QString& prog, int fversion, int okversion, bool deleted = false)
    {
        const qint64 recno =
            db->insert("proglog", {{"progname", prog}, {"fversion", fversion}, {"okversion", okversion}});
        if (deleted)
            db->markDeleted("proglog", recno);
    }
};

const QString kCaption = QStringLiteral("ZK604S01 - Plants and Gardens");

} // namespace

TEST_F(ProgramFolder, VersionsOfEachProgramAndZeroWithoutARow)
{
    row("ZK604", 6, 6);
    row("ZK605", 6, 5);
    // The deleted row comes first and has higher numbers than the live one, so a lookup that
    // ignored the deletion mark would be likely to return 6 and 6 instead of 4 and 3.
    row("ZK629", 6, 6, true);
    row("ZK629", 4, 3);
    const struct {
        const char* program;
        // Trailing spaces in the name are ignored, but case counts, so "zk604" finds nothing and
        // gives 0.
        int fmt, okf;
    } cases[] = {
        {"ZK604", 6, 6},   {"ZK605", 6, 5}, {"ZK629", 4, 3}, // the deleted row is not seen
        {"ZK604  ", 6, 6}, {"ZK60", 0, 0},                   // a name is not found by its beginning
        {"zk604", 0, 0},   {"ZK999", 0, 0}, {"", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getFMT(*db, c.program), c.fmt) << c.program;
        EXPECT_EQ(getOKF(*db, c.program), c.okf) << c.program;
    }
}

// The program passes the data format it expects, 6, and its release, 34. Only the format is
// compared with the table; the release goes into the caption and the logged name.
TEST_F(ProgramFolder, MatchingVersionAddsTheReleaseToTheCaption)
{
    row("ZK604", 6, 6);
    const VersionCheck v = checkDataFormat(*db, "ZK604", kCaption, 6, 34);
    EXPECT_TRUE(v.compatible);
    EXPECT_EQ(v.caption, "ZK604S01 - Plants and Gardens   Prog.Version:-  34");
    EXPECT_EQ(v.progname, "ZK604/34");
    EXPECT_TRUE(v.warningText.isEmpty());
}

TEST_F(ProgramFolder, OtherOrMissingVersionWarnsAndKeepsTheCaption)
{
    // ZK604 has format 6 but accepts only 5, so a program expecting 6 is warned; ZK605 has them
    // the other way round and passes. ZK629 has no row, which reads as 0 and warns too.
    row("ZK604", 6, 5);
    row("ZK605", 5, 6); // only the accepted version counts
    const QString warning =
        "Program:- ZK604S01 - Plants and Gardens\n"
        "\n"
        "This program is out of date and incompatible\n"
        "\n"
        "The program may crash with a system error if you attempt to run it\n"
        "\n"
        "Do NOT attempt to Add, Change or Delete any data as this may cause data corruption\n"
        "\n"
        "Solution:-\n"
        "Contact your local agent\n"
        "Under the Help tab on the Menu, use the program:- Your local agent details-ZK655";
    for (const char* program : {"ZK604", "ZK629"}) {
        const VersionCheck v = checkDataFormat(*db, program, kCaption, 6, 34);
        EXPECT_FALSE(v.compatible) << program;
        EXPECT_EQ(v.caption, kCaption) << program;
        EXPECT_EQ(v.warningText, warning) << program;
        EXPECT_EQ(v.warningTitle, "Warning");
        EXPECT_EQ(v.progname, QString(program) + "/34") << "errors are logged under the release either way";
    }
    EXPECT_TRUE(checkDataFormat(*db, "ZK605", "Garden Photos - ZK605S01", 6, 18).compatible);
    EXPECT_EQ(withRelease("Garden Photos - ZK605S01", 18), "Garden Photos - ZK605S01   Prog.Version:-  18");
}

// A missing table is treated like a missing row: both versions read as 0 and the program counts as
// incompatible, without an error being raised.
TEST(VersionCheck, AProgramFolderWithoutTheTableHasNoVersions)
{
    TempFolder tmp;
    const SchemaRegistry layout = programLayout(false);
    auto db = Database::open(tmp.file("system.sqlite"), Location::Program, layout, {.create = true});
    EXPECT_EQ(getFMT(*db, "ZK604"), 0);
    EXPECT_EQ(getOKF(*db, "ZK604"), 0);
    EXPECT_FALSE(checkDataFormat(*db, "ZK604", kCaption, 6, 34).compatible);
}

// The setting must match one of the two forms exactly, so a stray space, a capital B or a missing
// final backslash leaves it unchanged. The separator follows the start folder: one starting with a
// slash gets slashes, even though the setting is written with backslashes. It is added only when
// the start folder does not already end in one, so "D:\" stays as it is.
TEST(StartFolders, OnlyTheTwoRelativeFormsAreExpanded)
{
    const struct {
        const char* path;
        const char* start;
        const char* result;
    } cases[] = {
        {".\\", "D:\\Garden\\Prog", "D:\\Garden\\Prog\\"},
        {".\\backup\\", "D:\\Garden\\Prog", "D:\\Garden\\Prog\\backup\\"},
        {".\\", "D:\\", "D:\\"},
        {".\\", "\\\\nas\\garden", "\\\\nas\\garden\\"},
        {".\\ ", "D:\\Garden\\Prog", ".\\ "},
        {".\\Backup\\", "D:\\Garden\\Prog", ".\\Backup\\"},
        {" .\\", "D:\\Garden\\Prog", " .\\"},
        {".\\backup", "D:\\Garden\\Prog", ".\\backup"},
        {"E:\\Data\\", "D:\\Garden\\Prog", "E:\\Data\\"},
        {"", "D:\\Garden\\Prog", ""},
        {".\\", "/home/anne/marrowby", "/home/anne/marrowby/"},
        {".\\backup\\", "/home/anne/marrowby/", "/home/anne/marrowby/backup/"},
        {"./", "/home/anne/marrowby", "./"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getGoodPath(c.path, c.start), c.result) << c.path << " in " << c.start;
}
