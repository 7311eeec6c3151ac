/*
 * Follows a database from its folder to a filled session. Opening the folder checks and opens the
 * data file and the program's system file, loading the session variables sets start values and
 * reads the first plant and the configuration, and Q6openfiles then builds the lists and notices
 * and picks the configuration, gardener and area. The tests change rows, tables or file modes
 * between these steps and look at the session afterwards. Where opening is refused or read-only,
 * they compare the file's bytes from before and after.
 */
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"

#include "Fixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace mb;
using namespace mb::plantdata;
using mb::db::Database;
using mb::db::DbError;
using mb::test::fileBytes;
using mb::test::OpenedFolders;
using mb::test::rowsOf;
using mb::test::TempFolder;

namespace {

// A database of an older layout: opening it with today's layouts would add
// tables, so any write shows in its bytes.
QString olderDatabase(const TempFolder& tmp, const QString& dir)
{
    // The registry describes a single table with a single field. The handle returned by open is
    // dropped at once, so the file is closed before anyone reads its bytes.
    db::SchemaRegistry old;
    old.parse("table plants user\n plantno N 6 0\n", "old.schema");
    const QString file = tmp.mkdir(dir) + "/" + kDataFileName;
    Database::open(file, db::Location::User, old, {.create = true});
    return file;
}

} // namespace

TEST(OpenDatabaseFolder, RefusesBadFoldersAndFilesWithoutWritingAnything)
{
    TempFolder tmp;
    const QString goodFolder = tmp.mkdir("good");
    const QString programFolder = tmp.mkdir("prog");
    {
        // The session lives in its own block so that both new files are closed again before the
        // cases open them.
        Session s;
        openDatabaseFolder(s, goodFolder, programFolder,
                           {.createDatabase = true, .createProgramDatabase = true});
    }
    tmp.mkdir("empty");
    tmp.write("junk/marrowby.sqlite", QByteArray(4096, 'z'));
    // SQLite itself accepts a file of zero bytes as a new, empty database. Reporting it as damaged
    // therefore takes a check before SQLite may write to it.
    tmp.write("zero/marrowby.sqlite", QByteArray());
    const QString foreign = tmp.mkdir("foreign") + "/marrowby.sqlite";
    {
        // Another program's SQLite file under our name.
        db::SchemaRegistry theirs;
        theirs.parse("table stock user\n item C 10\n", "theirs.schema");
        auto d = Database::open(foreign, db::Location::User, theirs, {.create = true});
        // The file is sound SQLite, so it passes any test for damage. What gives it away is its
        // content: a foreign application id and a foreign table.
        d->exec("PRAGMA application_id = 7");
    }
    // Opening this one would bring its layout up to date, so a write would show.
    const QString older = olderDatabase(tmp, "older");
    tmp.write("badprog/system.sqlite", QByteArray(2048, 'q'));

    // The three cases with a bad program folder use the older database on purpose. If the data
    // file were opened and brought up to date before the program folder was checked, its bytes
    // would change and the case would fail.
    const struct {
        const char* name;
        QString folder;
        QString program;
        const char* expect;
        QString untouched; // a file that must keep its bytes
    } cases[] = {
        {"no folder", tmp.file("missing"), programFolder, "The database folder", {}},
        {"no program folder", tmp.file("older"), tmp.file("noprog"), "The program folder", older},
        {"no database in the folder", tmp.file("empty"), programFolder, "There is no Marrowby database", {}},
        {"damaged file", tmp.file("junk"), programFolder, "is damaged", tmp.file("junk/marrowby.sqlite")},
        {"empty file", tmp.file("zero"), programFolder, "is damaged", tmp.file("zero/marrowby.sqlite")},
        {"another program's file", tmp.file("foreign"), programFolder, "not a Marrowby database", foreign},
        {"damaged program database", tmp.file("older"), tmp.file("badprog"), "is damaged", older},
        {"program folder without system tables", tmp.file("older"), tmp.file("empty"), "system tables",
         older},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = fileBytes(c.untouched);
        Session s;
        // A good database is opened first, so that a failed second opening has something to lose.
        // The session must switch to the new files after both have been accepted, not one by one.
        openDatabaseFolder(s, goodFolder, programFolder);
        const QString openFile = s.data().file();
        try {
            openDatabaseFolder(s, c.folder, c.program);
            // Reached only when no exception came; without this line a wrongly accepted folder
            // would slip past the message check in the catch block.
            ADD_FAILURE() << "opened";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(c.expect)) << e.message().toStdString();
        }
        EXPECT_EQ(s.data().file(), openFile) << "the session keeps the database it had";
        if (!c.untouched.isEmpty()) {
            EXPECT_EQ(fileBytes(c.untouched), before);
        }
    }
    // Without the create options a missing file must stay missing. SQLite's default way of opening
    // would leave a new file behind here.
    EXPECT_FALSE(QFileInfo::exists(tmp.file("empty/marrowby.sqlite")));
    EXPECT_FALSE(QFileInfo::exists(tmp.file("empty/system.sqlite")));
}

TEST(OpenDatabaseFolder, SetsTheFolderAndOpensBothFiles)
{
    OpenedFolders f;
    // The folder is kept with a separator at its end, so file names can be appended to it
    // directly.
    EXPECT_EQ(f.s.fipath, QDir::toNativeSeparators(QDir(f.folder).absolutePath()) + QDir::separator());
    EXPECT_TRUE(f.s.data().file().endsWith("/db/marrowby.sqlite"));
    EXPECT_TRUE(f.s.system().file().endsWith("/prog/system.sqlite"));
    EXPECT_FALSE(f.s.data().isReadOnly());
    EXPECT_TRUE(f.s.data().tableExists("plants"));
    EXPECT_TRUE(f.s.system().tableExists("userpref"));
}

TEST(Q6openfiles, CompleteDatabaseOpensWithoutNoticeAndSetsTheSessionValues)
{
    OpenedFolders f;
    // A value that differs from the expected one, so the check below proves that the opening sets
    // it.
    f.s.initno = 1;
    f.open();
    EXPECT_TRUE(f.s.notices.isEmpty());
    EXPECT_TRUE(f.s.newfiles);
    EXPECT_FALSE(f.s.filemissing);
    EXPECT_EQ(f.s.initno, 99999999999LL);
    EXPECT_EQ(f.s.initchar, "xxxxxxxxxxxxxx");
    EXPECT_EQ(f.s.src, f.s.fipath);
    EXPECT_FALSE(f.s.VQreadonly);
    EXPECT_TRUE(f.s.hasSSPindx);
    EXPECT_TRUE(f.s.FieldPIC);
    EXPECT_EQ(f.s.ngrindx, 1);
    EXPECT_EQ(f.s.vwmode, 1);
    // The placeholder's key is the session's own sentinel: plts uses the number in initno, grps
    // the text in initchar. If either sentinel changes, the lists have to be rebuilt, or
    // comparisons with it no longer match.
    EXPECT_EQ(rowsOf(f.s.plts), "None=99999999999");
    EXPECT_EQ(rowsOf(f.s.ssp), "None of these=z");
    EXPECT_EQ(rowsOf(f.s.picset), "Undefined=0") << "an empty photoset";
    EXPECT_EQ(rowsOf(f.s.tlkset), "Undefined=0");
    EXPECT_EQ(rowsOf(f.s.grps), "None=xxxxxxxxxxxxxx");
    EXPECT_TRUE(f.s.ftyp.isEmpty());
    EXPECT_EQ(f.s.mainftypx, 1);
}

TEST(Q6openfiles, MissingOptionalTableLeavesOneNotice)
{
    for (const char* table : {"ssptypes", "pottypes", "potfills", "potpics"}) {
        SCOPED_TRACE(table);
        OpenedFolders f;
        // The row makes the two outcomes for ssp differ: with the table present the list holds
        // var. and the closing entry, and with ssptypes dropped it shrinks to N/F with an empty
        // key.
        f.add("ssptypes", {{"sspcode", "V"}, {"ssptype", "var"}});
        f.db().exec(QStringLiteral("DROP TABLE %1").arg(table));
        // A table file of the old kind beside the database changes nothing.
        f.tmp.write(QStringLiteral("db/%1.dbf").arg(table), "old");
        f.open();
        ASSERT_EQ(f.s.notices.size(), 1);
        EXPECT_EQ(f.s.notices[0].text,
                  "One or more new files are missing\n\nUnder the File tab use program Special-ZK912\n"
                  "The latest version will create the missing files");
        EXPECT_EQ(f.s.notices[0].title, "Important Information");
        EXPECT_EQ(f.s.notices[0].icon, kIconInformation);
        // The two flags move in opposite directions; on a complete database newfiles is set and
        // filemissing is not.
        EXPECT_TRUE(f.s.filemissing);
        EXPECT_FALSE(f.s.newfiles);
        EXPECT_EQ(rowsOf(f.s.ssp), std::string(table) == "ssptypes" ? "N/F=" : "var.=V|None of these=z");
    }
}

TEST(Q6openfiles, OptionalTagAndStoredPictureFieldAreDetected)
{
    OpenedFolders f;
    // Both changes are made on a database that is already open, so the next opening has to look at
    // the actual tables again and cannot rely on the layout it was created with.
    f.db().exec("DROP INDEX plants_subspecies");
    f.db().exec("ALTER TABLE picheads DROP COLUMN strpic");
    f.open();
    EXPECT_FALSE(f.s.hasSSPindx);
    EXPECT_FALSE(f.s.FieldPIC);
}

TEST(Q6openfiles, MainConfigurationRecord)
{
    struct Row {
        QString opmode;
        bool main;
        QString param1;
        bool deleted = false;
    };
    // Live rows are taken in opmode order, marked ones first. With A and B both marked, A wins and
    // both marks stay. With none marked, A is used and gets the mark. The deleted row 0 would come
    // first in order and is marked, but it is passed over; D then beats C because D has the mark.
    const struct {
        const char* name;
        QVector<Row> rows;
        QString expectParam1;
        QString expectMarked; // param1 of the marked rows afterwards, in opmode order
    } cases[] = {
        {"two rows marked main",
         {{"B", true, "Second"}, {"A", true, "First"}, {"0", false, "Plain"}},
         "First",
         "First|Second"},
        {"no row marked", {{"B", false, "Bee"}, {"A", false, "Ay"}}, "Ay", "Ay"},
        {"a deleted marked row",
         {{"0", true, "Gone", true}, {"C", false, "Cee"}, {"D", true, "Dee"}},
         "Dee",
         "Dee"},
        {"empty table", {}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenedFolders f;
        for (const Row& r : c.rows) {
            // The second parameter is derived from the first (First gives First area), so the test
            // can tell whether both values come from the same row.
            const qint64 recno = f.add("grconfig", {{"opmode", r.opmode},
                                                    {"main", r.main},
                                                    {"param1", r.param1},
                                                    {"param2", r.param1 + " area"}});
            if (r.deleted)
                f.db().markDeleted("grconfig", recno);
        }
        f.open();
        EXPECT_EQ(f.s.param1(), c.expectParam1);
        EXPECT_EQ(f.s.param2(), c.expectParam1.isEmpty() ? "" : c.expectParam1 + " area");
        EXPECT_TRUE(f.s.config.contains("defacnfg")) << "every field is a configuration variable";
        QStringList marked;
        // Reads the table and not the session, because choosing an unmarked row must also store
        // the mark in the file.
        for (const auto& row : f.db().rows("SELECT param1 FROM grconfig WHERE deleted = 0 AND main <> 0 "
                                           "ORDER BY opmode"))
            marked << row[0].toString();
        EXPECT_EQ(marked.join('|'), c.expectMarked);
    }
}

TEST(Q6openfiles, GardenerAndAreaChosenAtOpening)
{
    {
        SCOPED_TRACE("no gardener of profile B or G");
        OpenedFolders f;
        // A gardener of profile S does not enter the list. Gardener 1 has an area, yet that must
        // not appear either, since nobody is selected.
        f.add("gardener", {{"grno", 1}, {"firstname", "Seeds Ltd"}, {"profilecd", "S"}});
        f.add("gnareas", {{"grno", 1}, {"gnareacd", 1}, {"areadesc", "Stock"}, {"seq", 1}});
        f.open();
        EXPECT_EQ(rowsOf(f.s.gr), "=99999999999");
        EXPECT_EQ(rowsOf(f.s.area), "None=99999999999");
        // The placeholder row still has three entries in more, so reading them by position stays
        // in range when there are no areas.
        EXPECT_EQ(f.s.area[0].more.size(), 3);
        EXPECT_EQ(f.s.grindx, 1);
        EXPECT_EQ(f.s.areaindx, 1);
    }
    {
        SCOPED_TRACE("main gardener whose first area is a heading");
        OpenedFolders f;
        f.add("gardener", {{"grno", 1}, {"firstname", "Ann"}, {"profilecd", "G"}});
        // Ann comes first and has an area too. Ben is chosen because of maingr, and the area list
        // then holds his areas without hers.
        f.add("gardener", {{"grno", 2}, {"firstname", "Ben"}, {"profilecd", "B"}, {"maingr", true}});
        f.add("gnareas", {{"grno", 1}, {"gnareacd", 1}, {"areadesc", "Ann's"}, {"seq", 1}});
        // The heading stays in the list but cannot be the selected area. The index counts from 1,
        // so position 2 is Lawn.
        f.add("gnareas",
              {{"grno", 2}, {"gnareacd", 4}, {"areadesc", "-- Front --"}, {"seq", 1}, {"sectioner", true}});
        f.add("gnareas", {{"grno", 2}, {"gnareacd", 5}, {"areadesc", "Lawn"}, {"seq", 2}});
        f.open();
        EXPECT_EQ(f.s.maingrx, 2);
        EXPECT_EQ(f.s.grindx, 2);
        EXPECT_EQ(rowsOf(f.s.area), "-- Front --=4|Lawn=5");
        EXPECT_EQ(f.s.areaindx, 2);
    }
}

TEST(Q6openfiles, ReadOnlyDatabaseOpensLoadsTheConfigurationAndWritesNothing)
{
    TempFolder tmp;
    QString folder;
    QString program;
    {
        OpenedFolders f;
        // Neither row is marked main. A writable opening would mark row A; this one has to use it
        // and leave the file alone.
        f.add("grconfig", {{"opmode", "B"}, {"param1", "Garden"}});
        f.add("grconfig", {{"opmode", "A"}, {"param1", "Plot"}});
        f.add("gardener", {{"grno", 1}, {"firstname", "Ann"}, {"profilecd", "G"}});
        folder = tmp.mkdir("db");
        program = tmp.mkdir("prog");
        // The databases are closed before copying so that the copies hold everything written so
        // far.
        f.s.closeDatabases();
        QFile::copy(f.folder + "/" + kDataFileName, folder + "/" + kDataFileName);
        QFile::copy(f.program + "/" + kSystemFileName, program + "/" + kSystemFileName);
    }
    const QString file = folder + "/" + kDataFileName;
    const QByteArray before = fileBytes(file);

    Session s;
    openDatabaseFolder(s, folder, program, {.readOnly = true});
    loadSessionVariables(s);
    Q6openfiles(s);
    EXPECT_TRUE(s.VQreadonly);
    EXPECT_EQ(s.param1(), "Plot") << "the first row in opmode order is used though it cannot be marked";
    // Confirms in the table that the chosen row was left unmarked.
    EXPECT_EQ(s.data().scalar("SELECT count(*) FROM grconfig WHERE main <> 0").toInt(), 0);
    EXPECT_EQ(rowsOf(s.gr), "Ann=1");
    EXPECT_THROW(s.data().insert("plants", {{"plantno", 1}}), DbError);
    s.closeDatabases();
    // Compared after closing, since closing a database can itself write to its file.
    EXPECT_EQ(fileBytes(file), before);
}

TEST(Q6openfiles, DatabaseFileThatCannotBeWrittenOpensReadOnly)
{
    // For root the chmod below would have no effect, the file would open for writing, and the test
    // would fail for the wrong reason.
    if (geteuid() == 0)
        GTEST_SKIP() << "file modes do not bind root";
    TempFolder tmp;
    QString folder;
    QString program;
    {
        OpenedFolders f;
        f.s.closeDatabases();
        folder = tmp.mkdir("db");
        program = tmp.mkdir("prog");
        QFile::copy(f.folder + "/" + kDataFileName, folder + "/" + kDataFileName);
        QFile::copy(f.program + "/" + kSystemFileName, program + "/" + kSystemFileName);
    }
    const QString file = folder + "/" + kDataFileName;
    ASSERT_EQ(chmod(file.toLocal8Bit().constData(), 0444), 0);
    Session s;
    // No readOnly option is passed, so the session has to find out from the file itself that it
    // cannot write.
    openDatabaseFolder(s, folder, program);
    Q6openfiles(s);
    EXPECT_TRUE(s.VQreadonly);
}

TEST(Setpubvars, EmptyPlantsTableGivesEveryFieldItsEmptyValue)
{
    OpenedFolders f;
    loadSessionVariables(f.s);
    const db::TableDef* plants = f.db().schema().table("plants");
    ASSERT_NE(plants, nullptr);
    // Even without a row each field of the layout has an entry, so code that asks for a plant
    // field gets a typed value: empty text, 0, false or an invalid date.
    EXPECT_EQ(f.s.flow().plantFields.size(), plants->fields.size());
    EXPECT_EQ(f.s.plant("genus").typeId(), QMetaType::QString);
    EXPECT_EQ(f.s.plant("genus").toString(), "");
    EXPECT_EQ(f.s.plant("plantno").toLongLong(), 0);
    EXPECT_EQ(f.s.plant("agm").typeId(), QMetaType::Bool);
    EXPECT_FALSE(f.s.plant("lastupdate").toDate().isValid());
    EXPECT_EQ(f.s.plant("pknowledg").toString(), "");
}

TEST(Setpubvars, LoadsTheFirstLivePlantAndClearsTheNameParts)
{
    OpenedFolders f;
    // The deleted plant is added first and so has the lowest record number. Taking the first
    // record without looking at the deleted mark would load Gone.
    f.db().markDeleted("plants", f.add("plants", {{"plantno", 9}, {"genus", "Gone"}}));
    f.add("plants", {{"plantno", 3},
                     {"genus", "Acer"},
                     {"collector", "BSWJ 1234"},
                     {"oddname", "odd"},
                     {"coauflag", "C"},
                     {"heighttxt", "tall"},
                     {"mplantno", 55},
                     {"agm", true},
                     {"sspcode", "T"},
                     {"lastupdate", QDate(2023, 4, 5)},
                     {"pknowledg", "notes"}});
    f.add("plants", {{"plantno", 4}, {"genus", "Betula"}});
    loadSessionVariables(f.s);
    EXPECT_EQ(f.s.plant("plantno").toLongLong(), 3);
    // Field names are looked up without regard to case.
    EXPECT_EQ(f.s.plant("GENUS").toString(), "Acer");
    EXPECT_EQ(f.s.plant("pknowledg").toString(), "notes") << "memo fields are loaded";
    EXPECT_EQ(f.s.plant("lastupdate").toDate(), QDate(2023, 4, 5));
    EXPECT_TRUE(f.s.plant("agm").toBool());
    EXPECT_EQ(f.s.plant("sspcode").toString(), "T");
    // These fields hold text in the row, so an empty result means they were cleared after loading.
    // The number mplantno is treated the same way and goes from 55 to 0.
    for (const char* cleared : {"collector", "oddname", "coauflag", "heighttxt"})
        EXPECT_EQ(f.s.plant(cleared).toString(), "") << cleared;
    EXPECT_EQ(f.s.plant("mplantno").toLongLong(), 0);
}

TEST(Setpubvars, ConfigurationMemoFieldsHoldFalse)
{
    TempFolder tmp;
    db::SchemaRegistry reg;
    // A small layout of its own gives grconfig a memo field. It also shows that loading the
    // variables needs no tables beyond these two.
    reg.parse("table plants user\n plantno N 6 0\n"
              "table grconfig user\n main L\n opmode C 10\n param1 C 30\n cfgnotes M\n index opmode opmode\n",
              "test.schema");
    Session s;
    s.setData(Database::open(tmp.file("x.sqlite"), db::Location::User, reg, {.create = true}));
    s.data().insert("grconfig", {{"param1", "Garden"}, {"cfgnotes", "text"}});
    loadSessionVariables(s);
    EXPECT_EQ(s.param1(), "Garden");
    ASSERT_TRUE(s.config.contains("cfgnotes"));
    // The row stores text in the memo, but the variable is the boolean false. Code that reads a
    // configuration memo through the session gets neither the text nor a string.
    EXPECT_EQ(s.configValue("cfgnotes").typeId(), QMetaType::Bool);
    EXPECT_FALSE(s.configValue("cfgnotes").toBool());
}

TEST(Setpubvars, StartValuesSentinelsAndHostDefaults)
{
    OpenedFolders f;
    // Set before loading, to tell apart what the host owns and what loading resets: the user code
    // survives, while the old notice is removed.
    f.s.puUsercd = 7;
    f.s.notices.append(Notice{});
    loadSessionVariables(f.s);
    EXPECT_EQ(f.s.puUsercd, 7) << "host variables are the host's";
    EXPECT_TRUE(f.s.notices.isEmpty());
    // The start sentinel has nine nines; Q6openfiles later replaces it with one of eleven.
    EXPECT_EQ(f.s.initno, 999999999);
    EXPECT_EQ(f.s.initchar, "x");
    EXPECT_EQ(f.s.callcode, "          ");
    EXPECT_EQ(f.s.DEFDIR43, QDir::toNativeSeparators(QDir::currentPath()));
    // In the root folder the path is just the separator, so the rule that it does not end in one
    // cannot hold there.
    if (QDir::currentPath() != "/") {
        EXPECT_FALSE(f.s.DEFDIR43.endsWith(QDir::separator()));
    }
    EXPECT_EQ(f.s.logpots, false);
    EXPECT_EQ(f.s.picdupwarn, true);
    EXPECT_EQ(f.s.pictaker, QString());
    EXPECT_EQ(f.s.strtfolder, QString());

    // A list built before the opening carries the start sentinel.
    fillGardenerList(f.s);
    EXPECT_EQ(f.s.gr[0].key.toLongLong(), 999999999);
    // Opening rebuilds the gardener list with the new sentinel. A list left from before would keep
    // the shorter key and no longer match initno.
    Q6openfiles(f.s);
    EXPECT_EQ(f.s.gr[0].key.toLongLong(), 99999999999LL);

    OpenedFolders host;
    // These defaults are filled in as a group, and logpots decides: once the host has set it, the
    // other values stay unset, even those the host did not supply. Code that reads them must allow
    // for an empty optional.
    host.s.logpots = true;
    loadSessionVariables(host.s);
    EXPECT_EQ(host.s.logpots, true);
    EXPECT_FALSE(host.s.picdupwarn.has_value()) << "the host defined logpots, so nothing is filled in";
    EXPECT_FALSE(host.s.sebit1.has_value());
}
