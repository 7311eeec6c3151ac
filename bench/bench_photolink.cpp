// Linking photos over the benchmark database (100,000 plants, 50,000 photos
// in 50 folders).
// - 1,000 appends to one plant through the link core in one transaction
//   (rolled back untimed), beside 1,000 bare inserts. Goal: under 100 ms, the
//   last hundred as fast as the first (both printed).
// - The uses of one folder of 1,000 photos (ZK196S03), beside its own
//   statements run bare and one listing of the folder (with the photo files
//   made, bench_photos, the files are found). Goal: within 2x.
// - A keystroke in the plant linker's cultivar box (the first page of the
//   commonest two letters; the rest is read as the list is scrolled), beside
//   the bare prefix query of the whole range. Goal: under 16 ms.
// - The photo adder over the folder of most photos, its files made empty
//   under a temporary folder: Add with its relist (the link and photo
//   written in one transaction, rolled back untimed, then the folder listed
//   again) and showing one file, beside the bare listing of the folder plus
//   the bare query of its records and links. Goals: Add within the listing
//   plus 5 ms; showing a file under 16 ms. The listing itself is
//   bench_photoscreens' fillfils (the same core for both screens), as is
//   Calculate Usage.
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BareRows.h"
#include "BenchSupport.h"
#include "frame/Session.h"
#include "photolink/FolderUses.h"
#include "photolink/PlantLink.h"
#include "photolink/PlantPhotoLinks.h"
#include "photostore/DriveList.h"
#include "photostore/GardenPictures.h"
#include "photostore/PhotoRecord.h"
#include "plantdata/MatchLookup.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"
#include "platform/paths/PathMap.h"
#include "platform/volumes/DriveTable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace mb;

namespace {

bench::BenchCopy* copy(benchmark::State& state)
{
    static std::unique_ptr<bench::BenchCopy> c = [] {
        auto made = bench::BenchCopy::make(QStringLiteral("photolink"));
        if (made) {
            plantdata::loadSessionVariables(made->s);
            plantdata::Q6openfiles(made->s);
        }
        return made;
    }();
    if (!c)
        state.SkipWithError("no benchmark database; build the target bench_db first");
    return c.get();
}

void BM_Append1000(benchmark::State& state)
{
    bench::BenchCopy* c = copy(state);
    if (!c)
        return;
    const db::Database& db = c->s.data();
    const qint64 plantno = db.scalar("SELECT max(plantno) FROM plants").toLongLong() + 1;
    QVector<qint64> picnos;
    for (const QVariantList& r :
         db.rows("SELECT picno FROM picheads WHERE deleted = 0 ORDER BY picno LIMIT 1000"))
        picnos << r[0].toLongLong();
    bench::AnsweringPrompter prompter;
    double first = 0, last = 0;
    for (auto _ : state) {
        auto tx = std::make_unique<db::Transaction>(db);
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < picnos.size(); ++i) {
            if (i == 100)
                first = t.nsecsElapsed() / 1e6;
            if (i == picnos.size() - 100)
                t.restart();
            photolink::appendLink(c->s, prompter, plantno, picnos[i]);
        }
        last = t.nsecsElapsed() / 1e6;
        state.PauseTiming();
        tx.reset(); // rolled back untimed
        state.ResumeTiming();
    }
    state.counters["first_100_ms"] = first;
    state.counters["last_100_ms"] = last;
}
BENCHMARK(BM_Append1000)->Unit(benchmark::kMillisecond);

void BM_BareInsert1000(benchmark::State& state)
{
    bench::BenchCopy* c = copy(state);
    if (!c)
        return;
    const db::Database& db = c->s.data();
    for (auto _ : state) {
        auto tx = std::make_unique<db::Transaction>(db);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db.handle(),
                           "INSERT INTO plantpic (plantno, picno, seq, mainpic) VALUES (?, ?, ?, 0)", -1, &st,
                           nullptr);
        for (int i = 1; i <= 1000; ++i) {
            sqlite3_bind_int64(st, 1, 999999);
            sqlite3_bind_int64(st, 2, i);
            sqlite3_bind_int64(st, 3, i);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        state.PauseTiming();
        tx.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareInsert1000)->Unit(benchmark::kMillisecond);

qint64 firstFolder(const db::Database& db)
{
    return db
        .scalar("SELECT picpathcd FROM picheads WHERE deleted = 0 GROUP BY picpathcd ORDER BY count(*) DESC "
                "LIMIT 1")
        .toLongLong();
}

// The folder's files as the uses see them (on the photo-file tree when it is made).
QString localFolderOf(const Session& s, const volumes::DriveTable& drives, qint64 code)
{
    const QString stored =
        s.data().scalar("SELECT picpath FROM paths WHERE deleted = 0 AND pathcd = ?", {code}).toString();
    return paths::toLocal(drives, stored.trimmed());
}

void BM_FolderUses(benchmark::State& state)
{
    bench::BenchCopy* c = copy(state);
    if (!c)
        return;
    const qint64 code = firstFolder(c->s.data());
    auto drives = std::make_shared<volumes::DriveTable>(volumes::DriveTable::scan());
    photostore::fillDRVS(c->s, *drives);
    // The bare read: the core's own statements, their lists bound as it binds
    // them, and one listing of the folder.
    const photolink::FolderUseStatements q = photolink::folderUseStatements();
    const QString names = photolink::folderUseNamesStatement(c->s.data());
    QVector<qint64> picnos, plantnos;
    for (const QVariantList& r : c->s.data().rows(q.photos, {code}))
        picnos << r[0].toLongLong();
    const QString ofFolder = photostore::numberList(picnos);
    for (const QString& sql : {q.plants, q.projects, q.sitePlants})
        for (const QVariantList& r : c->s.data().rows(sql, {ofFolder}))
            if (r[1].toLongLong() > 0 && !plantnos.contains(r[1].toLongLong()))
                plantnos << r[1].toLongLong();
    const QString ofPlants = photostore::numberList(plantnos);
    const QString local = localFolderOf(c->s, *drives, code);
    int lines = 0, found = 0, rows = 0;
    bench::besideBare(
        state,
        [&] {
            const photolink::FolderUses u = photolink::folderUses(c->s, drives, code);
            lines = int(u.lines.size());
            found = int(std::count_if(u.lines.begin(), u.lines.end(), [](const photolink::FolderUse& l) {
                return l.found.startsWith(QLatin1String("File Exists"));
            }));
        },
        [&] {
            sqlite3* h = c->s.data().handle();
            rows = bench::bareRows(h, {q.photos}, {code}) + bench::bareRows(h, q.uses(), {ofFolder}) +
                   bench::bareRows(h, {names}, {ofPlants}) + bench::folderFiles(local, false);
        });
    state.counters["lines"] = lines;
    state.counters["found"] = found;
    state.counters["bare rows"] = rows;
}
BENCHMARK(BM_FolderUses)->Unit(benchmark::kMillisecond);

QString commonest(const db::Database& db)
{
    return db
        .scalar("SELECT substr(upper_cultivar, 1, 2) AS k FROM plants WHERE deleted = 0 AND length(cultivar) "
                ">= 2 "
                "GROUP BY k ORDER BY count(*) DESC LIMIT 1")
        .toString();
}

void BM_LinkerCultivarKeystroke(benchmark::State& state)
{
    bench::BenchCopy* c = copy(state);
    if (!c)
        return;
    const QString key = commonest(c->s.data());
    qsizetype rows = 0;
    for (auto _ : state) {
        CultivarMatches matches(c->s.data(), key, MatchSource::Mine, c->s.hasSSPindx);
        const MatchRows found = matches.next(100); // the page a keystroke shows
        rows = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_LinkerCultivarKeystroke)->Unit(benchmark::kMillisecond);

void BM_LinkerCultivarBare(benchmark::State& state)
{
    bench::BenchCopy* c = copy(state);
    if (!c)
        return;
    const QString key = commonest(c->s.data());
    int rows = 0;
    for (auto _ : state)
        rows = bench::bareRows(
            c->s.data().handle(),
            {"SELECT recno, cultivar, species, genuscd, genus FROM plants WHERE upper_cultivar >= ? "
             "AND upper_cultivar < ? AND deleted = 0 ORDER BY upper_cultivar, genus, recno"},
            {key, text::prefixUpperBound(key)});
    state.counters["rows"] = rows;
}
BENCHMARK(BM_LinkerCultivarBare)->Unit(benchmark::kMillisecond);

// The folder of most photos with its files on disk (empty), and one file
// more that no record names, for Add.
struct AdderFolder {
    QTemporaryDir tree;
    qint64 code = 0;
    qint64 plantno = 0;
    QString local;
    QString shownName;
};

AdderFolder* adderFolder(benchmark::State& state)
{
    static std::unique_ptr<AdderFolder> a = [&]() -> std::unique_ptr<AdderFolder> {
        bench::BenchCopy* c = copy(state);
        if (!c)
            return nullptr;
        auto made = std::make_unique<AdderFolder>();
        const db::Database& db = c->s.data();
        made->code = firstFolder(db);
        made->plantno = db.scalar("SELECT min(plantno) FROM plants WHERE deleted = 0").toLongLong();
        made->local = made->tree.path() + QLatin1Char('/');
        db::Statement st = db.prepare(
            "SELECT picfname, picftype FROM picheads WHERE deleted = 0 AND picpathcd = ? ORDER BY picfname");
        st.bind(1, made->code);
        while (st.next()) {
            const QString name = st.text(0).trimmed() + QLatin1Char('.') + st.text(1).trimmed();
            if (made->shownName.isEmpty())
                made->shownName = name;
            QFile f(made->local + name);
            f.open(QIODevice::WriteOnly);
        }
        QFile added(made->local + QStringLiteral("zz-new-photo.jpg"));
        added.open(QIODevice::WriteOnly);
        return made;
    }();
    return a.get();
}

void BM_AdderAddWithRelist(benchmark::State& state)
{
    bench::BenchCopy* c = copy(state);
    AdderFolder* a = c ? adderFolder(state) : nullptr;
    if (!a)
        return;
    bench::AnsweringPrompter prompter(Answer::Yes);
    photolink::PlantLinkRequest r;
    r.adder = true;
    r.plantno = a->plantno;
    r.pathcd = a->code;
    r.fname = QStringLiteral("zz-new-photo");
    r.ftype = QStringLiteral("jpg");
    r.picowner = 0;
    r.locationno = 0;
    int files = 0;
    for (auto _ : state) {
        auto tx = std::make_unique<db::Transaction>(c->s.data());
        const photolink::PlantLinked done = photolink::linkFileToPlant(c->s, prompter, r);
        const photostore::FolderListing l = photostore::listFolderFiles(
            c->s.data(), prompter, a->local, a->code, {}, QStringLiteral("dd/MM/yyyy"));
        files = int(l.files.size());
        benchmark::DoNotOptimize(done.picno);
        state.PauseTiming();
        tx.reset(); // rolled back untimed
        state.ResumeTiming();
    }
    state.counters["files"] = files;
}
BENCHMARK(BM_AdderAddWithRelist)->Unit(benchmark::kMillisecond);

void BM_AdderShowFile(benchmark::State& state)
{
    bench::BenchCopy* c = copy(state);
    AdderFolder* a = c ? adderFolder(state) : nullptr;
    if (!a)
        return;
    const QString stem = a->shownName.section(QLatin1Char('.'), 0, -2);
    const QString type = a->shownName.section(QLatin1Char('.'), -1);
    for (auto _ : state) {
        const photostore::ShownPhoto shown =
            photostore::showphoto(c->s, a->code, stem, type, a->local + a->shownName, {});
        benchmark::DoNotOptimize(shown.recno);
    }
}
BENCHMARK(BM_AdderShowFile)->Unit(benchmark::kMillisecond);

void BM_AdderListBare(benchmark::State& state)
{
    bench::BenchCopy* c = copy(state);
    AdderFolder* a = c ? adderFolder(state) : nullptr;
    if (!a)
        return;
    for (auto _ : state) {
        int n = int(QDir(a->local).entryList(QDir::Files).size());
        n += bench::bareRows(c->s.data().handle(),
                             {"SELECT h.picno, h.picfname, h.picftype, h.picowner, h.locationno, "
                              "(SELECT count(*) FROM plantpic p WHERE p.deleted = 0 AND p.picno = h.picno), "
                              "(SELECT count(*) FROM gardpics g WHERE g.deleted = 0 AND g.picno = h.picno) "
                              "FROM picheads h WHERE h.deleted = 0 AND h.picpathcd = ?"},
                             {a->code});
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_AdderListBare)->Unit(benchmark::kMillisecond);

} // namespace
