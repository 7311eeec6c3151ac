/*
 * Makes the demo and master databases in temporary folders and checks them with queries, most of
 * them counting rows that break a rule, so that 0 means the rule holds. The DemoTest suite builds
 * one set and shares it among its tests; the DemoFolder tests each work in folders of their own.
 * Those cover which folders are accepted, how finished files are moved into place and which photo
 * names are drawn. A fixed drive table is passed in throughout the making, so that stored folder
 * names can be turned back into real paths.
 */
#include "plantdata/DemoDatabase.h"

#include "frame/Session.h"
#include "plantdata/FolderInMaking.h"
#include "plantdata/OpenDatabase.h"
#include "platform/db/DbError.h"
#include "platform/paths/PathMap.h"
#include "support/DataRules.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QMap>

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::plantdata;

namespace {

// "/" as drive C: with a known serial, so stored folders are predictable.
volumes::DriveTable fixedDrives()
{
    volumes::Volume root;
    root.mountPoint = QStringLiteral("/");
    root.serial = QStringLiteral("1234ABCD");
    return volumes::DriveTable({root});
}

int count(const db::Database& d, const QString& sql)
{
    return d.scalar(sql).toInt();
}

// Codes of plants, species, genera and families point at rows that exist.
void expectPlantTablesConsistent(const db::Database& d)
{
    // The left join keeps plants whose genus code finds no row, and those are counted too. A plant
    // may leave its genus name blank, but its code must still exist.
    EXPECT_EQ(count(d, "SELECT count(*) FROM plants p LEFT JOIN gendata g ON g.genuscd = p.genuscd "
                       "WHERE g.genuscd IS NULL OR (p.genus <> '' AND p.genus <> g.genus)"),
              0);
    EXPECT_EQ(count(d, "SELECT count(*) FROM plants p LEFT JOIN specdata s ON s.genuscd = p.genuscd "
                       "AND s.speciescd = p.speciescd WHERE s.genuscd IS NULL OR s.species <> p.species"),
              0);
    // Each genus needs a species 1 with a blank name, the row that plants without a species can
    // point to.
    EXPECT_EQ(count(d, "SELECT count(*) FROM gendata g WHERE NOT EXISTS (SELECT 1 FROM specdata s WHERE "
                       "s.genuscd = g.genuscd AND s.speciescd = 1 AND s.species = '')"),
              0);
    // A family code is ucode followed by famno padded on the left to three characters: ucode A
    // with famno 7 gives A, two spaces and 7.
    EXPECT_EQ(count(d, "SELECT count(*) FROM gendata g WHERE g.familycd <> '' AND NOT EXISTS (SELECT 1 FROM "
                       "families f WHERE f.ucode || substr('   ' || f.famno, -3) = g.familycd)"),
              0);
    EXPECT_EQ(count(d, "SELECT count(*) FROM (SELECT genuscd, speciescd FROM specdata GROUP BY 1, 2 "
                       "HAVING count(*) > 1)"),
              0);
    EXPECT_EQ(count(d, "SELECT count(*) FROM (SELECT plantno FROM plants GROUP BY 1 HAVING count(*) > 1)"),
              0);
    EXPECT_EQ(count(d, "SELECT count(*) FROM plants WHERE sspcode <> '' AND sspcode NOT IN "
                       "(SELECT sspcode FROM ssptypes)"),
              0);
    // The column name is quoted because group is a keyword in SQL.
    EXPECT_EQ(count(d, "SELECT count(*) FROM plants WHERE \"group\" NOT IN (SELECT \"group\" FROM plantgrp)"),
              0);
}

// The members are static, so all tests of the suite see the same folders and also what an earlier
// test left there. NeverOverwritesAndKeepsWhatExists registers a second demo, so it has to run
// after MasterIsLargeConsistentAndRegistered, which expects exactly one database that is not a
// master.
struct DemoTest : ::testing::Test {
    static inline std::unique_ptr<test::TempFolder> tmp;
    static inline DemoDatabases made;
    static inline volumes::DriveTable drives;

    static DemoOptions options()
    {
        DemoOptions o;
        // The options hold a pointer, not a copy, so the drive table has to outlive them; a static
        // member does.
        o.drives = &drives;
        return o;
    }

    static void SetUpTestSuite()
    {
        tmp = std::make_unique<test::TempFolder>();
        // The drive table must be filled before the databases are made, since the folders are
        // stored in terms of it.
        drives = fixedDrives();
        made = makeDemoDatabase(tmp->file("program"), tmp->file("data/demo"), options());
    }
    // Lets go of the folder when the suite ends instead of leaving it to the destruction of
    // statics at program exit.
    static void TearDownTestSuite() { tmp.reset(); }
};

TEST_F(DemoTest, DemoDatabaseIsRealAndConsistent)
{
    EXPECT_TRUE(made.systemCreated);
    EXPECT_TRUE(made.masterCreated);
    auto d = db::Database::open(made.dataFile, db::Location::User, {});
    EXPECT_GE(count(*d, "SELECT count(*) FROM plants"), 200);
    EXPECT_GE(count(*d, "SELECT count(DISTINCT genus) FROM plants WHERE genus <> ''"), 40);
    EXPECT_EQ(count(*d, "SELECT count(*) FROM plants WHERE genus = 'Acer' AND species = 'palmatum' "
                        "AND cultivar = 'Bloodgood'"),
              1);
    expectPlantTablesConsistent(*d);
    // Every plant has a label to print, its lines ended by carriage returns as the label screens keep them.
    EXPECT_EQ(count(*d, "SELECT count(*) FROM plants WHERE coalesce(trim(labeldata), '') = '' OR labeldata "
                        "LIKE '%' || char(10) || '%'"),
              0);
    // Shows the whole layout of a label: name, colour, group and sizes, with a carriage return
    // between the lines and none after the last.
    EXPECT_EQ(d->scalar("SELECT labeldata FROM plants WHERE plantno = 2").toString(),
              "Acer palmatum 'Bloodgood'\rColour:- Deep red-purple leaves\rTree\rHeight: 3-5m  Spread: 2-4m");

    // Specimens: unique accession numbers ignoring case, real plants, real areas.
    EXPECT_GT(count(*d, "SELECT count(*) FROM specimen"), 50);
    // mupper is not built into SQLite, so this query works only on a connection that provides it.
    // Deleted specimens do not count as holders of a number.
    EXPECT_EQ(count(*d, "SELECT count(*) FROM (SELECT mupper(gardref) FROM specimen WHERE deleted = 0 "
                        "GROUP BY 1 HAVING count(*) > 1)"),
              0);
    EXPECT_EQ(count(*d, "SELECT count(*) FROM specimen WHERE gardref = ''"), 0);
    EXPECT_EQ(count(*d, "SELECT count(*) FROM specimen s WHERE NOT EXISTS (SELECT 1 FROM plants p "
                        "WHERE p.plantno = s.plantno)"),
              0);
    // Garden number 0 means the specimen is not placed and is passed over. An area row with a
    // sectioner other than 0 is a heading and does not count as a place.
    EXPECT_EQ(
        count(*d, "SELECT count(*) FROM specimen s WHERE s.grno <> 0 AND NOT EXISTS (SELECT 1 FROM gnareas a "
                  "WHERE a.grno = s.grno AND a.gnareacd = s.gnareacd AND a.sectioner = 0)"),
        0);
    // Placements name areas, never headings, and hold at least the live specimens placed there.
    EXPECT_EQ(count(*d, "SELECT count(*) FROM gardens g WHERE NOT EXISTS (SELECT 1 FROM gnareas a "
                        "WHERE a.grno = g.grno AND a.gnareacd = g.gnareacd AND a.sectioner = 0)"),
              0);
    // The inner query adds up the living specimens of one plant in one area, and the left join
    // also catches a sum with no placement at all. Two specimens of quantity 2 and 3 need a
    // placement with qty 5 or more.
    EXPECT_EQ(count(*d,
                    "SELECT count(*) FROM (SELECT s.grno, s.gnareacd, s.plantno, sum(s.smnsqty) AS n "
                    "FROM specimen s WHERE s.perished = 0 AND s.removed = 0 AND s.grno <> 0 "
                    "GROUP BY 1, 2, 3) t LEFT JOIN gardens g ON g.grno = t.grno AND g.gnareacd = t.gnareacd "
                    "AND g.plantno = t.plantno WHERE g.qty IS NULL OR g.qty < t.n"),
              0);
    // Two gardeners, one main, each with areas under headings; reserved rows shipped.
    EXPECT_EQ(count(*d, "SELECT count(*) FROM gardener WHERE profilecd = 'G' AND sysitem = 0"), 2);
    EXPECT_EQ(count(*d, "SELECT count(*) FROM gardener WHERE maingr <> 0"), 1);
    EXPECT_EQ(count(*d, "SELECT count(*) FROM gardener WHERE grno IN (3, 7, 8) AND sysitem <> 0"), 3);
    // Headings are stored at a fixed width of 50 characters, so a shorter or longer one is counted
    // as broken.
    EXPECT_EQ(count(*d, "SELECT count(*) FROM gnareas WHERE sectioner <> 0 AND length(areadesc) <> 50"), 0);
    // Events use known codes, containers known items.
    EXPECT_EQ(count(*d, "SELECT count(*) FROM spevents e WHERE NOT EXISTS (SELECT 1 FROM cultures c "
                        "WHERE c.culturecd = e.culturecd)"),
              0);
    // Items of a container are numbered from 1 up to its quantity: with qty 3, potno 0 and 4 are
    // both wrong. Events with potcd 0 use no container.
    EXPECT_EQ(count(*d,
                    "SELECT count(*) FROM spevents e WHERE e.potcd <> 0 AND NOT EXISTS (SELECT 1 FROM pots p "
                    "WHERE p.potcd = e.potcd AND e.potno BETWEEN 1 AND p.qty)"),
              0);
    EXPECT_EQ(count(*d, "SELECT count(*) FROM grconfig WHERE main <> 0 AND param1 = 'Gardener' "
                        "AND param2 = 'Garden Area'"),
              1);
}

TEST_F(DemoTest, EveryLaterScreenHasConsistentRows)
{
    auto d = db::Database::open(made.dataFile, db::Location::User, {});
    // Something to show on each of them.
    for (const char* table : {"genstru", "conds", "condclas", "prefs", "plprefs", "careplan", "conddata",
                              "cultdata", "articles", "artsourc", "artap1", "synonyms", "catalogs", "revucds",
                              "reviews", "batches", "multipot", "potfills"})
        EXPECT_GT(count(*d, QStringLiteral("SELECT count(*) FROM %1").arg(table)), 0) << table;
    // Walks each genus' tree from the rows whose dadcd is 0, at level 1, and goes one level down
    // wherever a row's dadcd equals the soncd just reached. The deepest branch must end at level
    // 3.
    EXPECT_EQ(count(*d, "SELECT max(lvl) FROM (WITH RECURSIVE t(g, c, lvl) AS (SELECT genuscd, soncd, 1 "
                        "FROM genstru WHERE dadcd = 0 UNION ALL SELECT s.genuscd, s.soncd, t.lvl + 1 FROM "
                        "genstru s JOIN t ON s.genuscd = t.g AND s.dadcd = t.c) SELECT lvl FROM t)"),
              3);
    EXPECT_GT(count(*d, "SELECT count(*) FROM specimen WHERE spreeno <> 0"), 2);

    // Each entry is the text of one broken rule, so a failure prints all of them and not just a
    // number.
    const QStringList broken = test::brokenDataRules(*d);
    EXPECT_TRUE(broken.isEmpty()) << broken.join('\n').toStdString();
}

TEST_F(DemoTest, SpreesListTheSpecimensBoughtOnThem)
{
    auto d = db::Database::open(made.dataFile, db::Location::User, {});
    // Each spree's specimens cost what was spent on it.
    const auto rows = d->rows("SELECT p.spreeno, p.totalspent, (SELECT sum(s.cost) FROM specimen s WHERE "
                              "s.spreeno = p.spreeno AND s.deleted = 0) FROM sprees p WHERE p.deleted = 0");
    // In each row, column 1 is the amount spent and column 2 the sum of the specimens' costs. The
    // sum over no specimens is null and reads as 0, so a spree with spending but no specimens
    // fails.
    ASSERT_EQ(rows.size(), 2);
    for (const auto& r : rows)
        EXPECT_DOUBLE_EQ(r[2].toDouble(), r[1].toDouble()) << r[0].toInt();
}

TEST_F(DemoTest, PhotosAreDrawnWhereTheirFolderRowPoints)
{
    auto d = db::Database::open(made.dataFile, db::Location::User, {});
    EXPECT_EQ(count(*d, "SELECT count(*) FROM plantpic pp WHERE NOT EXISTS (SELECT 1 FROM picheads h "
                        "WHERE h.picno = pp.picno)"),
              0);
    // The folder is stored with a drive letter, so it goes through the same drive table that was
    // used in making it to become a real path.
    const QString folder =
        paths::toLocal(drives, d->scalar("SELECT picpath FROM paths WHERE pathcd = 1").toString());
    // Only picture rows with oleflag L are expected as files on disk, one file for each.
    const int disk = count(*d, "SELECT count(*) FROM picheads WHERE oleflag = 'L'");
    ASSERT_GT(disk, 0);
    ASSERT_EQ(made.photos.size(), disk);
    for (const QString& f : made.photos) {
        // Both sides are made canonical, so a temporary folder reached through a symbolic link
        // still compares equal.
        EXPECT_EQ(QFileInfo(QFileInfo(f).absolutePath()).canonicalFilePath(),
                  QFileInfo(folder).canonicalFilePath());
        // Loading the file proves that it decodes as an image, which its mere existence would not.
        EXPECT_FALSE(QImage(f).isNull()) << f.toStdString();
    }
}

TEST_F(DemoTest, MasterIsLargeConsistentAndRegistered)
{
    // The master goes beside the demo folder, not inside it: data/demo leads to data/master.
    EXPECT_EQ(QDir::cleanPath(made.masterFolder), QDir::cleanPath(tmp->file("data/master")));
    auto m = db::Database::open(QDir(made.masterFolder).filePath(kDataFileName), db::Location::User,
                                {.readOnly = true});
    EXPECT_GE(count(*m, "SELECT count(*) FROM plants"), 1000);
    EXPECT_GT(count(*m, "SELECT count(*) FROM ssptypes"), 0);
    EXPECT_GT(count(*m, "SELECT count(*) FROM plantgrp"), 0);
    expectPlantTablesConsistent(*m);

    // The list of databases lives in the system database, in the program folder, not in the master
    // itself.
    auto s = db::Database::open(made.systemFile, db::Location::Program, {});
    const auto row = s->rows("SELECT odrvletter, vserialno, folderpath, masterdb, mainmaster, shortname "
                             "FROM dblist WHERE dbno = ?",
                             {made.masterDbno});
    ASSERT_EQ(row.size(), 1);
    EXPECT_EQ(row[0][0].toString(), "C");
    EXPECT_EQ(row[0][1].toString(), "1234ABCD");
    // The letter is stored apart from the folder, so the two are joined again before translation.
    // The stored folder ends in a slash, which a canonical path lacks, hence the one added.
    EXPECT_EQ(paths::toLocal(drives, "C:" + row[0][2].toString()),
              QFileInfo(made.masterFolder).canonicalFilePath() + '/');
    EXPECT_EQ(row[0][3].toInt(), 1);
    EXPECT_EQ(row[0][4].toInt(), 1);
    EXPECT_EQ(count(*s, "SELECT count(*) FROM dblist WHERE masterdb = 0"), 1); // the demo itself
    // The demo and the master lie on the same disk, which must be registered once and not once for
    // each database.
    EXPECT_EQ(count(*s, "SELECT count(*) FROM mydisks WHERE vserialno = '1234ABCD'"), 1);
}

TEST_F(DemoTest, OpensLikeAProgramStart)
{
    Session s;
    // The calls follow the order of a program start: open the folder, load the session variables,
    // then Q6openfiles. What is checked below is the session as it stands after all three.
    openDatabaseFolder(s, tmp->file("data/demo"), tmp->file("program"));
    loadSessionVariables(s);
    Q6openfiles(s);
    EXPECT_FALSE(s.VQreadonly);
    EXPECT_TRUE(s.notices.isEmpty());
    // grindx counts from 1 while the list counts from 0. Both bounds are asserted first, because
    // the next check reads element grindx - 1 and would otherwise run outside the list.
    ASSERT_GE(s.grindx, 1);
    ASSERT_LE(s.grindx, s.gr.size());
    EXPECT_EQ(s.gr[s.grindx - 1].key.toLongLong(), 20); // the main garden
    EXPECT_GT(s.area.size(), 1);
    EXPECT_GT(s.grps.size(), 1);
    EXPECT_GT(s.ftyp.size(), 1);
}

TEST_F(DemoTest, NeverOverwritesAndKeepsWhatExists)
{
    // The demo folder holds a database now: refused, nothing changed.
    const qint64 size = QFileInfo(made.dataFile).size();
    EXPECT_THROW(makeDemoDatabase(tmp->file("program"), tmp->file("data/demo"), options()), db::DbError);
    EXPECT_EQ(QFileInfo(made.dataFile).size(), size);

    // A second demo beside it: the system rows and the master are kept, not made again.
    {
        // The row serves as a marker: it would be gone if the system database were made anew. The
        // block closes this connection before the second demo is made.
        auto s = db::Database::open(made.systemFile, db::Location::Program, {});
        s->insert("messages", {{"callcode", "ZZTEST0001"}, {"mesage", "kept"}});
    }
    const DemoDatabases again = makeDemoDatabase(tmp->file("program"), tmp->file("data/second"), options());
    EXPECT_FALSE(again.systemCreated);
    EXPECT_FALSE(again.masterCreated);
    EXPECT_EQ(again.masterDbno, made.masterDbno);
    auto s = db::Database::open(made.systemFile, db::Location::Program, {});
    EXPECT_EQ(count(*s, "SELECT count(*) FROM messages WHERE callcode = 'ZZTEST0001'"), 1);
    EXPECT_EQ(count(*s, "SELECT count(*) FROM dblist WHERE masterdb <> 0"), 1);
    EXPECT_EQ(count(*s, "SELECT count(*) FROM dblist WHERE mainmaster <> 0"), 1);
    // Three numbers in all: the first demo, the master both demos share, and the second demo.
    EXPECT_EQ(count(*s, "SELECT count(DISTINCT dbno) FROM dblist"), 3);
}

} // namespace

namespace {

// Every file and folder under `root`, with the bytes of each file.
QMap<QString, QByteArray> contentsOf(const QString& root)
{
    QMap<QString, QByteArray> out;
    // Hidden and system entries are asked for explicitly, since Qt leaves them out by default and
    // a file such as .keep would go unnoticed.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // A folder is entered with a marker instead of bytes, so an empty subfolder still shows in
        // a comparison. A file that cannot be opened is entered as a question mark.
        out.insert(QDir(root).relativeFilePath(path),
                   QFileInfo(path).isDir() ? QByteArray("<folder>")
                                           : (f.open(QIODevice::ReadOnly) ? f.readAll() : "?"));
    }
    return out;
}

} // namespace

TEST(DemoFolder, IsMadeOnlyInAMissingOrEmptyFolderAndNothingThereIsTouched)
{
    const volumes::DriveTable drives = fixedDrives();
    const struct {
        const char* name;
        QStringList files; // under the database folder; a name ending in "/" is a folder
        bool made;
    } cases[] = {
        {"missing", {}, true},
        {"empty", {"./"}, true},
        {"own photos", {"Photos/my-own-photo.jpg", "Photos/holiday/beach.jpg"}, false},
        {"a hidden file", {".keep"}, false},
        {"a file beside", {"notes.txt"}, false},
        {"an empty subfolder", {"Photos/"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder tmp;
        const QString folder = tmp.file("demo");
        // The entry "./" makes the database folder itself and nothing in it; with no entries the
        // folder does not exist at all.
        for (const QString& f : c.files) {
            if (f.endsWith('/'))
                ASSERT_TRUE(QDir().mkpath(QDir(folder).filePath(f)));
            else
                tmp.write("demo/" + f, "mine: " + f.toUtf8());
        }
        // Taken after the case's own files are written and before the attempt, so the later
        // comparison shows whatever the attempt changed. A missing folder gives an empty map.
        const QMap<QString, QByteArray> before = contentsOf(folder);
        DemoOptions o;
        o.drives = &drives;
        if (c.made) {
            const DemoDatabases made = makeDemoDatabase(tmp.file("program"), folder, o);
            EXPECT_TRUE(QFileInfo::exists(made.dataFile));
            EXPECT_EQ(QDir(folder + "/Photos").entryList(QDir::Files).size(), made.photos.size());
            // The checks further down are for refused folders only.
            continue;
        }
        // Caught by hand, not with EXPECT_THROW, because the message has to be checked too.
        try {
            makeDemoDatabase(tmp.file("program"), folder, o);
            ADD_FAILURE() << "made in a folder that holds files";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.message().contains("is not empty")) << e.message().toStdString();
        }
        EXPECT_EQ(contentsOf(folder), before) << "nothing in the folder is added, replaced or removed";
        // The master would have gone beside the demo folder, so its absence, like that of the
        // system database, shows that the refusal comes first.
        EXPECT_FALSE(QFileInfo::exists(tmp.file("master"))) << "refused before anything is made";
        EXPECT_FALSE(QFileInfo::exists(tmp.file("program/system.sqlite")));
    }
}

TEST(DemoFolder, APlacedFolderGoesBesideWhatIsThereAndNeverReplacesIt)
{
    test::TempFolder tmp;
    const QString target = tmp.mkdir("program");
    tmp.write("program/keep.txt", "mine");
    tmp.write("program/b", "mine too");
    {
        // The inner block ends the life of the folder being made before the checks, so they also
        // see what its destructor leaves behind.
        FolderInMaking folder(target);
        // The temporary file object closes at the end of the statement and leaves an empty file,
        // enough for a test of names.
        QFile(folder.file("a")).open(QIODevice::WriteOnly);
        QFile(folder.file("b")).open(QIODevice::WriteOnly);
        EXPECT_THROW(folder.putInPlace("b"), db::DbError) << "an entry of the same name";
    }
    EXPECT_EQ(contentsOf(target), (QMap<QString, QByteArray>{{"keep.txt", "mine"}, {"b", "mine too"}}))
        << "nothing moved in, nothing replaced";
    // Only program may remain in the parent folder: no working folder is left beside it after the
    // failed move.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"program"});

    {
        FolderInMaking folder(target);
        QFile a(folder.file("a"));
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write("made");
        // Closing writes out the buffered bytes before the file is moved, so the contents compared
        // below are complete.
        a.close();
        folder.putInPlace("a");
    }
    EXPECT_EQ(contentsOf(target),
              (QMap<QString, QByteArray>{{"keep.txt", "mine"}, {"b", "mine too"}, {"a", "made"}}));
}

TEST(DemoFolder, APhotoIsDrawnOnlyUnderAPlainNameInItsFolder)
{
    test::TempFolder tmp;
    tmp.mkdir("db");
    auto d = db::Database::open(tmp.file("db/marrowby.sqlite"), db::Location::User, {.create = true});
    // Only Acer is a plain name. The others hold a path separator, a backslash or a control
    // character, or begin with a dot, and each must be passed over without stopping the run.
    const QStringList names{"Acer", "../Up", "sub/Down", "back\\slash", "new\nline", "tab\there", ".hidden"};
    qint64 picno = 1;
    for (const QString& n : names)
        d->insert(
            "picheads",
            {{"picno", picno++}, {"picpathcd", 1}, {"picfname", n}, {"picftype", "jpg"}, {"oleflag", "L"}});
    const QString folder = tmp.file("db/Photos");
    // The 1 is the path code given to the picture rows above. The Photos folder does not exist
    // beforehand, so drawing has to make it.
    EXPECT_EQ(drawDemoPhotos(*d, 1, folder), QStringList{folder + "/Acer.jpg"});
    EXPECT_EQ(contentsOf(folder).keys(), QStringList{"Acer.jpg"});
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"db"});
    // The name ../Up.jpg taken from Photos would land in db, so that folder is searched as well,
    // hidden files included.
    EXPECT_EQ(QDir(tmp.file("db")).entryList({"*.jpg"}, QDir::Files | QDir::Hidden), QStringList{});
}
