/*
 * Tests the generator that makes the bench database and its photo files. The suite makes one small
 * database in a temporary folder, and the tests open it read-only. They check its rows against the
 * data rules and expected counts, compare it with a second run through a digest of the rows, and
 * then have the photo files made and load them. The same fixed drive table is used to make the
 * database and to turn its stored folders back into local paths.
 */
#include "generator/BenchDatabase.h"

#include "platform/db/Database.h"
#include "platform/paths/PathMap.h"
#include "support/DataRules.h"
#include "support/TempFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

using namespace mb;

namespace {

// "/" as drive C: with a known serial, so stored folders are predictable.
volumes::DriveTable fixedDrives()
{
    volumes::Volume root;
    root.mountPoint = QStringLiteral("/");
    root.serial = QStringLiteral("1234ABCD");
    return volumes::DriveTable({root});
}

// The exact counts expected below, such as 600 specimens and 1500 picheads, go with these 3000
// plants and must change with them.
bench::Sizes small()
{
    bench::Sizes n;
    n.plants = 3000;
    return n;
}

// Every user table's rows in record order; the photo folders' paths, which
// name the folder the database was made in, are left out.
QByteArray digest(const db::Database& d)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const db::TableDef* t : d.schema().tables(db::Location::User)) {
        // The schema may define tables this file does not have; they are left out of the digest.
        if (!d.tableExists(t->name))
            continue;
        QStringList fields{QStringLiteral("recno")};
        for (const db::FieldDef& f : t->fields)
            if (!(t->name == QLatin1String("paths") && f.name == QLatin1String("picpath")))
                fields << f.name;
        // The join closes and reopens the quotes between names: fields recno and a of table t give
        // SELECT "recno","a" FROM "t" ORDER BY recno. The fixed order matters because the hash
        // depends on it. The tab after each value keeps "ab", "c" apart from "a", "bc".
        for (const QVariantList& r : d.rows(QStringLiteral("SELECT \"%1\" FROM \"%2\" ORDER BY recno")
                                                .arg(fields.join("\",\""), t->name)))
            for (const QVariant& v : r)
                h.addData(v.toString().toUtf8() + '\t');
        // With the name added after its rows, an empty table still counts, and rows moved from one
        // table to the next change the digest.
        h.addData(t->name.toUtf8());
    }
    return h.result();
}

// The members are static because the database is made once for the whole suite and not for each
// test.
struct BenchGenTest : ::testing::Test {
    static inline std::unique_ptr<test::TempFolder> tmp;
    static inline volumes::DriveTable drives;
    static inline bench::Made made;

    static void SetUpTestSuite()
    {
        // The folder comes first, since the database is made inside it, and the drives must be set
        // before the generator gets them.
        tmp = std::make_unique<test::TempFolder>();
        drives = fixedDrives();
        made = bench::makeBenchDatabase(tmp->file("a"), small(), drives);
    }
    static void TearDownTestSuite() { tmp.reset(); }

    static int count(const db::Database& d, const QString& sql) { return d.scalar(sql).toInt(); }
};

TEST_F(BenchGenTest, RowsKeepTheRulesOfTheScreensThatReadThem)
{
    auto d = db::Database::open(made.dataFile, db::Location::User, {.readOnly = true});
    const QStringList broken = test::brokenDataRules(*d);
    EXPECT_TRUE(broken.isEmpty()) << broken.join('\n').toStdString();
    // SQLite answers with the single word ok when it finds no damage.
    EXPECT_EQ(d->scalar("PRAGMA integrity_check").toString(), "ok");
}

TEST_F(BenchGenTest, EveryTableTheScreensReadHasRows)
{
    auto d = db::Database::open(made.dataFile, db::Location::User, {.readOnly = true});
    EXPECT_EQ(count(*d, "SELECT count(*) FROM plants"), 3000);
    EXPECT_EQ(count(*d, "SELECT count(*) FROM specimen"), 600);
    EXPECT_EQ(count(*d, "SELECT count(*) FROM picheads"), 1500);
    for (const char* table :
         {"families", "gendata",  "specdata", "genstru",  "synonyms", "cultures", "conds",
          "condclas", "prefs",    "plprefs",  "careplan", "conddata", "cultdata", "artsourc",
          "articles", "artap1",   "gardener", "gnareas",  "gardens",  "catalogs", "revucds",
          "reviews",  "specimen", "batches",  "spechist", "sprevens", "sprees",   "pottypes",
          "pots",     "potfills", "multipot", "spevents", "photogrs", "locatns",  "photoset",
          "paths",    "picheads", "plantpic", "gardpics", "potpics",  "picdets"})
        EXPECT_GT(count(*d, QStringLiteral("SELECT count(*) FROM %1").arg(table)), 0) << table;

    // The big genus: its plants, divisions on three levels, plants in and out of them.
    EXPECT_EQ(count(*d, "SELECT count(*) FROM plants WHERE genuscd = 1"), 1000);
    // Walks the divisions of genus 1 down from those without a parent. A division with dadcd 0 is
    // level 1, its son 2 and its grandson 3, so the deepest must be exactly 3.
    EXPECT_EQ(count(*d,
                    "SELECT max(lvl) FROM (WITH RECURSIVE t(c, lvl) AS (SELECT soncd, 1 FROM genstru WHERE "
                    "genuscd = 1 AND dadcd = 0 UNION ALL SELECT s.soncd, t.lvl + 1 FROM genstru s JOIN t ON "
                    "s.genuscd = 1 AND s.dadcd = t.c) SELECT lvl FROM t)"),
              3);
    EXPECT_GT(count(*d, "SELECT count(*) FROM plants WHERE genuscd = 1 AND divcd <> 0 AND speciescd = divcd"),
              0);
    EXPECT_GT(count(*d, "SELECT count(*) FROM plants WHERE genuscd = 1 AND divcd = 0"), 0);
    // Grades and care months at the three levels, in it and over all genera.
    for (const char* table : {"plprefs", "careplan"})
        for (const char* level : {"G", "S", "P"}) {
            // Genus 1 is the big one and genuscd > 1 takes in the others, so each table and level
            // is asked for twice, 12 queries in all.
            EXPECT_GT(
                count(*d, QStringLiteral("SELECT count(*) FROM %1 WHERE genuscd = 1 AND applicflag = '%2'")
                              .arg(table, level)),
                0)
                << table << level;
            EXPECT_GT(
                count(*d, QStringLiteral("SELECT count(*) FROM %1 WHERE genuscd > 1 AND applicflag = '%2'")
                              .arg(table, level)),
                0)
                << table << level;
        }
    // Sizes at plant level and at species level.
    EXPECT_GT(
        count(*d, "SELECT count(*) FROM plants p JOIN specdata s ON s.genuscd = p.genuscd AND s.speciescd = "
                  "p.speciescd WHERE p.height2 > 0 AND p.height2 = s.height2 AND p.heightuom = s.heightuom"),
        0);
    // The opposite case to the query above: plants whose own height differs from that of their
    // species.
    EXPECT_GT(
        count(*d, "SELECT count(*) FROM plants p JOIN specdata s ON s.genuscd = p.genuscd AND s.speciescd = "
                  "p.speciescd WHERE p.height2 > 0 AND p.height2 <> s.height2"),
        0);
    // About a quarter of the specimens are in a container now, some over several pots.
    const int open =
        count(*d, "SELECT count(DISTINCT plantno || '-' || specimenno) FROM spevents WHERE potcd <> 0 "
                  "AND outdate = ''");
    // An empty outdate marks a stay that has not ended, and DISTINCT counts a specimen in several
    // pots once. A quarter of 600 is 150; the limits let 101 to 199 pass.
    EXPECT_GT(open, 600 / 6);
    EXPECT_LT(open, 600 / 3);
    EXPECT_GT(count(*d, "SELECT count(*) FROM spevents WHERE multino <> 0"), 0);
    EXPECT_GT(count(*d, "SELECT count(*) FROM potfills WHERE fillno > 1"), 0);
    // Every plant supplier has a buy list.
    EXPECT_EQ(count(*d, "SELECT count(*) FROM gardener WHERE profilecd IN ('P', 'B')"),
              count(*d, "SELECT count(DISTINCT gnareacd) FROM gardens WHERE grno = 3"));
}

TEST_F(BenchGenTest, SameSizesGiveTheSameRows)
{
    // Made in another folder with the same sizes and drives, so the stored photo paths differ,
    // which is why digest skips them.
    const bench::Made again = bench::makeBenchDatabase(tmp->file("b"), small(), drives);
    auto a = db::Database::open(made.dataFile, db::Location::User, {.readOnly = true});
    auto b = db::Database::open(again.dataFile, db::Location::User, {.readOnly = true});
    EXPECT_EQ(digest(*a), digest(*b));
    EXPECT_EQ(again.counts, made.counts);
    EXPECT_GT(again.bytes, 0);

    // Making it again over an existing one replaces it.
    const bench::Made third = bench::makeBenchDatabase(tmp->file("b"), small(), drives);
    // Compared with the first database, which the later runs do not write to. Rows left over from
    // the earlier file in b would change the digest.
    auto c = db::Database::open(third.dataFile, db::Location::User, {.readOnly = true});
    EXPECT_EQ(digest(*c), digest(*a));
}

TEST_F(BenchGenTest, PhotoFilesAreRealJpegsWhereTheRecordsPoint)
{
    auto d = db::Database::open(made.dataFile, db::Location::User, {.readOnly = true});
    const auto rows =
        d->rows("SELECT p.picpath, h.picfname || '.' || h.picftype FROM picheads h JOIN paths p ON "
                "p.pathcd = h.picpathcd WHERE h.oleflag = 'L' UNION ALL SELECT p.picpath, "
                "o.picfname || '.' || o.picftype FROM pots o JOIN paths p ON p.pathcd = o.picpathcd "
                "WHERE o.picfname <> ''");
    // An assertion, because with no rows the loop below would pass without checking a file.
    ASSERT_GT(rows.size(), 1000);
    // The call returns the number of files it wrote. Equality with the rows needs a folder that
    // has no photos yet, so no other test may make them in "a" first.
    EXPECT_EQ(bench::makeBenchPhotoFiles(tmp->file("a"), drives, 4), rows.size());
    for (const auto& r : rows) {
        const QString folder = paths::toLocal(drives, r[0].toString());
        // Canonical paths resolve links, so a temporary folder reached through one still compares
        // equal. A folder that does not exist gives an empty path and fails.
        ASSERT_TRUE(
            QFileInfo(folder).canonicalFilePath().startsWith(QFileInfo(tmp->file("a")).canonicalFilePath()))
            << folder.toStdString();
        const QString file = QDir(folder).filePath(r[1].toString());
        // QImage is null both for a missing file and for one it cannot decode.
        ASSERT_FALSE(QImage(file).isNull()) << file.toStdString();
    }
    // Files that are there are kept.
    EXPECT_EQ(bench::makeBenchPhotoFiles(tmp->file("a"), drives, 4), 0);
}

} // namespace
