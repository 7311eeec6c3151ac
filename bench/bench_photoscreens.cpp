// The photo screens' folder work over a copy of the benchmark database (50,000
// photos in 50 folders of 1,000), on its photo files when they are made
// (bench_photos; the folder of 5,000 is then hard links to five folders'
// files), else on a matching tree of empty files made in the set-up under a
// temporary folder and removed after. Each figure prints its bare work's
// time beside it (bare_ms) and the ratio of the two (x_bare).
// - fillfils of a folder of 1,000 files and of 5,000 (four more folders' photos
//   moved into one), beside a plain listing of the folder plus the bare
//   query of its records and their links. Goal: within 2x. Also printed
//   beside the listing with a stat of each file (find -printf '%s %T@'),
//   the floor of a list that shows sizes and dates.
// - The container photo adder's list of the same folders (container links
//   count as uses, lines show sizes) beside the listing with a stat of each
//   file plus the bare query of its records and their three kinds of link.
//   Goal: within 2x.
// - Calculate Usage over the 50 folders, and listing all 50 in turn, beside a
//   listing of the whole tree plus its bare count of each folder. Goal: within 2x.
// - Merging two folders of 1,000 linked photos, and deleting one. Goal: each
//   under 300 ms. Each runs in an outer transaction rolled back untimed.
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BareRows.h"
#include "BenchSupport.h"
#include "frame/Session.h"
#include "photostore/GardenPictures.h"
#include "photostore/PhotoFolders.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "platform/db/Database.h"
#include "platform/paths/PathMap.h"
#include "platform/volumes/DriveTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <memory>

#include <unistd.h>

using namespace mb;
using namespace mb::photostore;

namespace {

struct Bench {
    explicit Bench(std::unique_ptr<bench::BenchCopy> c) : copy(std::move(c)), s(copy->s) {}
    std::unique_ptr<bench::BenchCopy> copy; // removed with the bench
    Session& s;
    QString tree;
    QHash<qint64, QString> local; // folder code -> its files' folder
    bool photoFiles = false;      // on the photo files of bench_photos
    QVector<qint64> codes;        // every photo folder
    qint64 big = 0;               // the folder of 5,000
    qint64 small = 0;             // a folder of 1,000
    qint64 kept = 0, dup = 0;     // a folder of 1,000 and its duplicate row

    bool make();
};

QString folderOf(const Bench& b, qint64 code)
{
    return b.local.value(code);
}

// The folder's disk photos as files: empty ones, or hard links to the photo
// files of the folders they came from.
void makeFiles(const Bench& b, qint64 code, const QHash<qint64, QString>& madeIn)
{
    const QString folder = folderOf(b, code);
    QDir().mkpath(folder);
    db::Statement st = b.s.data().prepare("SELECT picfname, picftype, picno FROM picheads WHERE deleted = 0 "
                                          "AND picpathcd = ? AND oleflag IN ('L', 'M')");
    st.bind(1, code);
    while (st.next()) {
        const QString name = st.text(0).trimmed() + '.' + st.text(1).trimmed();
        const QString from = madeIn.value(st.integer(2));
        if (from.isEmpty() || ::link(QFile::encodeName(from + name).constData(),
                                     QFile::encodeName(folder + name).constData()) != 0) {
            QFile f(folder + name);
            f.open(QIODevice::WriteOnly);
        }
    }
}

// Five folders' photos made one of 5,000, a duplicate row of a folder, and
// the files on disk.
bool Bench::make()
{
    tree = copy->subfolder(QStringLiteral("tree"));
    plantdata::loadSessionVariables(s);
    plantdata::Q6openfiles(s);
    const db::Database& db = s.data();
    const volumes::DriveTable drives = volumes::DriveTable::scan();
    photoFiles = true;
    for (const QVariantList& r :
         db.rows("SELECT pathcd, picpath FROM paths WHERE deleted = 0 AND pathp <> 0 ORDER BY pathcd")) {
        codes << r[0].toLongLong();
        const QString made = paths::toLocal(drives, r[1].toString().trimmed());
        photoFiles = photoFiles && !made.isEmpty() && QFileInfo(made).isDir();
        local.insert(codes.back(), made.endsWith('/') ? made : made + '/');
    }
    if (codes.size() < 6)
        return false;
    small = codes[0];
    big = codes[1];
    kept = codes[0];
    // Where each photo of the five folders lies now, for the links.
    QHash<qint64, QString> madeIn;
    if (photoFiles) {
        db::Statement st =
            db.prepare(QStringLiteral("SELECT picno, picpathcd FROM picheads WHERE deleted = 0 "
                                      "AND picpathcd IN (?, ?, ?, ?, ?)"));
        st.bindAll({big, codes[2], codes[3], codes[4], codes[5]});
        while (st.next())
            madeIn.insert(st.integer(0), local.value(st.integer(1)));
        tree = QFileInfo(local.value(small)).dir().absolutePath();
        local[big] = copy->subfolder(QStringLiteral("five")) + '/';
    } else {
        for (qint64 code : codes)
            local[code] = QDir(tree).filePath(QString::number(code)) + QLatin1Char('/');
    }
    // Four more folders' photos into one: 5,000.
    db.exec(QStringLiteral("UPDATE picheads SET picpathcd = ? WHERE picpathcd IN (?, ?, ?, ?)"),
            {big, codes[2], codes[3], codes[4], codes[5]});
    db.exec(QStringLiteral("UPDATE paths SET deleted = 1 WHERE pathcd IN (?, ?, ?, ?)"),
            {codes[2], codes[3], codes[4], codes[5]});
    codes.remove(2, 4);
    // A duplicate row of the kept folder holding a copy of its photos and plant links.
    dup = db.nextKey("paths", "pathcd", false);
    db.exec(QStringLiteral("INSERT INTO paths (pathcd, picpath, pathp) SELECT ?, picpath, 1 FROM paths WHERE "
                           "pathcd = ? AND deleted = 0"),
            {dup, kept});
    const qint64 offset = db.scalar("SELECT max(picno) FROM picheads").toLongLong();
    db.exec(QStringLiteral("INSERT INTO picheads (picno, picpathcd, picfname, picftype, oleflag, phototitle) "
                           "SELECT picno + ?, ?, picfname, picftype, oleflag, phototitle FROM picheads WHERE "
                           "deleted = 0 AND picpathcd = ?"),
            {offset, dup, kept});
    db.exec(QStringLiteral(
                "INSERT INTO plantpic (plantno, picno, seq) SELECT plantno + 1, picno + ?, seq FROM "
                "plantpic WHERE deleted = 0 AND picno IN (SELECT picno FROM picheads WHERE deleted = 0 "
                "AND picpathcd = ?)"),
            {offset, kept});
    for (qint64 code : codes)
        if (!photoFiles || code == big)
            makeFiles(*this, code, madeIn);
    plantdata::Q6FillPTHS(s);
    return true;
}

Bench* bench(benchmark::State& state)
{
    return bench::worldOnCopy<Bench>(state, QStringLiteral("photoscreens"));
}

// The bare work of one folder: the plain files (with their stats when
// `stats`), the records and their link counts.
int bareFolder(const Bench& b, qint64 code, bool stats = false, bool containers = false)
{
    int n = 0;
    if (stats)
        n = bench::folderFiles(folderOf(b, code), true);
    else
        for (QDirIterator it(folderOf(b, code), QDir::Files); it.hasNext(); it.next())
            ++n;
    sqlite3* h = b.s.data().handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h,
                       "SELECT h.picno, h.picfname, h.picftype, h.picowner, h.locationno, "
                       "(SELECT count(*) FROM plantpic p WHERE p.deleted = 0 AND p.picno = h.picno), "
                       "(SELECT count(*) FROM gardpics g WHERE g.deleted = 0 AND g.picno = h.picno) "
                       "FROM picheads h WHERE h.deleted = 0 AND h.picpathcd = ?",
                       -1, &st, nullptr);
    if (containers) {
        sqlite3_finalize(st);
        sqlite3_prepare_v2(h,
                           "SELECT h.picno, h.picfname, h.picftype, h.picowner, h.locationno, "
                           "(SELECT count(*) FROM plantpic p WHERE p.deleted = 0 AND p.picno = h.picno), "
                           "(SELECT count(*) FROM gardpics g WHERE g.deleted = 0 AND g.picno = h.picno), "
                           "(SELECT count(*) FROM potpics c WHERE c.deleted = 0 AND c.picno = h.picno) "
                           "FROM picheads h WHERE h.deleted = 0 AND h.picpathcd = ?",
                           -1, &st, nullptr);
    }
    sqlite3_bind_int64(st, 1, code);
    while (sqlite3_step(st) == SQLITE_ROW)
        ++n;
    sqlite3_finalize(st);
    return n;
}

void BM_fillfils(benchmark::State& state, bool big)
{
    Bench* b = bench(state);
    if (!b)
        return;
    bench::AnsweringPrompter quiet;
    const qint64 code = big ? b->big : b->small;
    int files = 0;
    bench::besideBare(
        state,
        [&] {
            const FolderListing l =
                listFolderFiles(b->s.data(), quiet, folderOf(*b, code), code, {}, "dd/MM/yyyy");
            files = int(l.files.size());
            benchmark::DoNotOptimize(l);
        },
        [&] { benchmark::DoNotOptimize(bareFolder(*b, code, true)); });
    state.counters["files"] = files;
    state.counters["photo files"] = b->photoFiles;
}

// The container photo adder's list: container links count, sizes shown.
void BM_adderList(benchmark::State& state, bool big)
{
    Bench* b = bench(state);
    if (!b)
        return;
    bench::AnsweringPrompter quiet;
    const qint64 code = big ? b->big : b->small;
    ListFilter filter;
    filter.containerLinksUsed = true;
    filter.withSize = true;
    filter.warnLongNames = false;
    int files = 0, used = 0;
    bench::besideBare(
        state,
        [&] {
            const FolderListing l =
                listFolderFiles(b->s.data(), quiet, folderOf(*b, code), code, filter, "dd/MM/yyyy");
            files = int(l.files.size());
            used = int(std::count_if(l.files.cbegin(), l.files.cend(),
                                     [](const FolderFile& f) { return f.linked; }));
            benchmark::DoNotOptimize(l);
        },
        [&] { benchmark::DoNotOptimize(bareFolder(*b, code, true, true)); });
    state.counters["files"] = files;
    state.counters["used"] = used;
    state.counters["photo files"] = b->photoFiles;
}

void BM_fillfilsBare(benchmark::State& state, bool big)
{
    Bench* b = bench(state);
    if (!b)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(bareFolder(*b, big ? b->big : b->small));
}

void BM_fillfilsBareWithStats(benchmark::State& state, bool big)
{
    Bench* b = bench(state);
    if (!b)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(bareFolder(*b, big ? b->big : b->small, true));
}

// The bare work of the whole tree: every file's name (and stat when
// `stats`) and Calculate Usage's count of each listed folder.
int bareTree(const Bench& b, bool stats)
{
    int n = 0;
    if (stats)
        for (qint64 code : b.codes)
            n += bench::folderFiles(folderOf(b, code), true);
    else
        for (QDirIterator it(b.tree, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
            ++n;
    for (qint64 code : b.codes)
        n += bench::bareRows(
            b.s.data(),
            QStringLiteral("SELECT count(*), "
                           "coalesce(sum((SELECT count(*) FROM gardpics g WHERE g.deleted = 0 "
                           "AND g.picno = h.picno)), 0), "
                           "coalesce(sum((SELECT count(*) FROM plantpic p WHERE p.deleted = 0 "
                           "AND p.picno = h.picno)), 0) "
                           "FROM picheads h WHERE h.deleted = 0 AND h.picpathcd = ?"),
            {code});
    return n;
}

void BM_CalculateUsage(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    const volumes::DriveTable drives = volumes::DriveTable::scan();
    bench::besideBare(
        state,
        [&] {
            const auto lines = calculateUsage(b->s.data(), b->codes, [&](const QString& stored) {
                return QFileInfo(paths::toLocal(drives, stored)).isDir();
            });
            benchmark::DoNotOptimize(lines);
        },
        [&] { benchmark::DoNotOptimize(bareTree(*b, false)); });
    state.counters["photo files"] = b->photoFiles;
}

void BM_ListEveryFolder(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    bench::AnsweringPrompter quiet;
    for (auto _ : state)
        for (qint64 code : b->codes)
            benchmark::DoNotOptimize(
                listFolderFiles(b->s.data(), quiet, folderOf(*b, code), code, {}, "dd/MM/yyyy"));
}

void BM_TreeBare(benchmark::State& state, bool stats)
{
    Bench* b = bench(state);
    if (!b)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(bareTree(*b, stats));
}

void timedWrite(benchmark::State& state, Bench& b, const std::function<void()>& write)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto outer = std::make_unique<db::Transaction>(b.s.data());
        state.ResumeTiming();
        write();
        state.PauseTiming();
        outer.reset(); // rolled back
        state.ResumeTiming();
    }
}

void BM_MergeFolders(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    bench::AnsweringPrompter yes(Answer::Yes);
    timedWrite(state, *b, [&] {
        if (mergeFolders(b->s, yes, b->kept, b->dup) != FolderAnswer::Deleted)
            state.SkipWithError("the merge did not run");
    });
}

void BM_DeleteFolder(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    bench::AnsweringPrompter yes(Answer::Yes);
    const auto info = readFolder(b->s.data(), b->dup);
    timedWrite(state, *b, [&] {
        if (deleteFolder(b->s, yes, b->dup, info->picpath, info->picpath) != FolderAnswer::Deleted)
            state.SkipWithError("the delete did not run");
    });
}

} // namespace

BENCHMARK_CAPTURE(BM_fillfils, folder_of_1000, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_fillfilsBare, folder_of_1000, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_fillfilsBareWithStats, folder_of_1000, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_fillfils, folder_of_5000, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_fillfilsBare, folder_of_5000, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_fillfilsBareWithStats, folder_of_5000, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_adderList, folder_of_1000, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_adderList, folder_of_5000, true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateUsage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListEveryFolder)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TreeBare, names, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TreeBare, with_stats, true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeFolders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteFolder)->Unit(benchmark::kMillisecond);
