// The plant photo screens over a copy of the benchmark database, on the plant
// of 1,000 links and the web page of 1,000 photos (bench/generator/BigPlant.cpp).
// - fillpics of the plant of 1,000 links beside the bare joined read of its
//   links and photos plus a stat of each thumbnail. Goal: within 2x, under 30 ms.
// - Set Main with the list built again. Goal: under 50 ms.
// - The thumbnails of the whole Plants list (every plant's disk photos, their
//   thumbnails made beforehand as files) beside the bare join of every plant's
//   disk photos plus one listing of the thumbnail folder. Goal: within 2x,
//   no stat per photo.
// - The first page of the same list, read before the window shows it (the
//   rest is read in idle moments). Goal: under 100 ms.
// - Placing a photo before the 500th of the page of 1,000: one transaction.
//   Goal: under 100 ms.
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BareRows.h"
#include "BenchSupport.h"
#include "frame/Session.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRecord.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "plantphotos/ListThumbnails.h"
#include "plantphotos/PhotoList.h"
#include "plantphotos/PhotoOrder.h"
#include "platform/db/Database.h"
#include "platform/volumes/DriveTable.h"
#include "webprojects/WebTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace mb;

namespace {

constexpr qint64 kProject = 5;

struct Bench {
    explicit Bench(std::unique_ptr<bench::BenchCopy> c) : copy(std::move(c)), s(copy->s) {}
    std::unique_ptr<bench::BenchCopy> copy;
    Session& s;
    qint64 plant = 0;  // the plant of 1,000 links
    QString thumbs;    // a folder of a thumbnail file for every disk photo
    QStringList texts; // the Plants list
    QVector<qint64> plantnos;
    bench::AnsweringPrompter prompter{Answer::Yes};

    bool make()
    {
        plantdata::setpubvars(s);
        plantdata::Q6openfiles(s);
        const db::Database& db = s.data();
        plant = db.scalar(QStringLiteral("SELECT plantno FROM plantpic WHERE deleted = 0 GROUP BY plantno "
                                         "HAVING count(*) >= 1000 ORDER BY plantno LIMIT 1"))
                    .toLongLong();
        if (plant == 0 || db.scalar(QStringLiteral("SELECT count(*) FROM wpdets WHERE projno = ? AND "
                                                   "wspageno = 2"),
                                    {kProject})
                                  .toInt() < 1000)
            return false;
        thumbs = copy->subfolder(QStringLiteral("thumbs")) + QLatin1Char('/');
        for (const QVariantList& r :
             db.rows(QStringLiteral("SELECT picno FROM picheads WHERE deleted = 0 AND oleflag = 'L'"))) {
            QFile f(thumbs + r[0].toString() + QStringLiteral("-100.jpg"));
            f.open(QIODevice::WriteOnly);
        }
        for (const QVariantList& r : db.rows(QStringLiteral(
                 "SELECT plantno, genus || ' ' || species FROM plants WHERE deleted = 0 ORDER BY "
                 "genus, species, plantno"))) {
            plantnos << r[0].toLongLong();
            texts << r[1].toString();
        }
        return true;
    }
};

Bench* bench(benchmark::State& state)
{
    return bench::worldOnCopy<Bench>(state, QStringLiteral("plantphotos"));
}

void BM_FillpicsOf1000Links(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    int lines = 0;
    for (auto _ : state) {
        const plantphotos::PhotoList list =
            plantphotos::buildPhotoList(b->s.data(), b->plant, {}, b->thumbs, b->s.FieldPIC);
        lines = int(list.lines.size());
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_FillpicsOf1000Links)->Unit(benchmark::kMillisecond);

// The same links and photos through the same indexes, and a stat of each thumbnail.
void BM_FillpicsOf1000LinksBare(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    int rows = 0;
    for (auto _ : state) {
        db::Statement st = b->s.data().prepare(QStringLiteral(
            "SELECT l.recno, l.seq, l.picno, l.mainpic, l.specimenno, h.recno, h.picfname, h.oleflag, "
            "h.phototitle FROM plantpic l LEFT JOIN picheads h ON h.picno = l.picno AND h.deleted = 0 "
            "WHERE l.deleted = 0 AND l.plantno = ? ORDER BY l.picno, l.recno"));
        st.bind(1, b->plant);
        rows = 0;
        while (st.next()) {
            ++rows;
            benchmark::DoNotOptimize(
                QFileInfo::exists(b->thumbs + QString::number(st.integer(2)) + QStringLiteral("-100.jpg")));
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_FillpicsOf1000LinksBare)->Unit(benchmark::kMillisecond);

void BM_SetMainWithRebuild(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    plantphotos::PhotoList list =
        plantphotos::buildPhotoList(b->s.data(), b->plant, {}, b->thumbs, b->s.FieldPIC);
    int n = 500;
    for (auto _ : state) {
        plantphotos::markLine(b->s.data(), b->prompter, list, n, plantphotos::Mark::Main, QString());
        list = plantphotos::buildPhotoList(b->s.data(), b->plant, {}, b->thumbs, b->s.FieldPIC);
        n = n == 500 ? 501 : 500;
    }
}
BENCHMARK(BM_SetMainWithRebuild)->Unit(benchmark::kMillisecond);

void BM_ThumbnailsOfThePlantsList(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    const auto finder = photostore::PhotoFinder::fromSession(
        b->s, std::make_shared<volumes::DriveTable>(volumes::DriveTable::scan()));
    int entries = 0;
    for (auto _ : state) {
        const plantphotos::ListThumbs l =
            plantphotos::listThumbs(b->s, *finder, b->thumbs, b->texts, b->plantnos);
        entries = int(l.entries.size());
        benchmark::DoNotOptimize(entries);
    }
    state.counters["photos"] = entries;
    state.counters["plants"] = double(b->plantnos.size());
}
BENCHMARK(BM_ThumbnailsOfThePlantsList)->Unit(benchmark::kMillisecond);

// The first page of a large window (72 cells) and the entry after it, as the
// screen reads them before it shows, beside the statements that part ran,
// replayed bare, plus a stat of each of its thumbnails. Goal: under 100 ms.
void BM_ThumbnailsFirstPage(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    constexpr int kCells = 72;
    const auto finder = photostore::PhotoFinder::fromSession(
        b->s, std::make_shared<volumes::DriveTable>(volumes::DriveTable::scan()));
    QStringList statements;
    QStringList files;
    {
        plantphotos::ListThumbsBuilder probe(b->s, *finder, b->thumbs, b->texts, b->plantnos);
        statements = bench::captureStatements(b->s.data().handle(), [&] { probe.buildTo(kCells + 1); });
        for (const plantphotos::ListThumb& e : probe.list().entries)
            files << e.thumbFile;
    }
    int entries = 0;
    bench::besideBare(
        state,
        [&] {
            plantphotos::ListThumbsBuilder builder(b->s, *finder, b->thumbs, b->texts, b->plantnos);
            builder.buildTo(kCells + 1);
            entries = int(builder.list().entries.size());
            benchmark::DoNotOptimize(entries);
        },
        [&] {
            benchmark::DoNotOptimize(bench::bareRows(b->s.data().handle(), statements));
            for (const QString& f : std::as_const(files))
                benchmark::DoNotOptimize(QFileInfo::exists(f));
        });
    state.counters["photos"] = entries;
}
BENCHMARK(BM_ThumbnailsFirstPage)->Unit(benchmark::kMillisecond);

// The whole list as the screen reads it: the first page, then parts in idle
// moments; the slowest part is how long the window can be kept waiting.
void BM_ThumbnailsInIdleParts(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    const auto finder = photostore::PhotoFinder::fromSession(
        b->s, std::make_shared<volumes::DriveTable>(volumes::DriveTable::scan()));
    double slowest = 0;
    int parts = 0;
    for (auto _ : state) {
        plantphotos::ListThumbsBuilder builder(b->s, *finder, b->thumbs, b->texts, b->plantnos);
        builder.buildTo(73);
        parts = 0;
        for (bool more = true; more; ++parts) {
            const auto t0 = std::chrono::steady_clock::now();
            more = builder.buildSome();
            slowest = std::max(
                slowest,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        benchmark::DoNotOptimize(builder.list().entries.size());
    }
    state.counters["parts"] = parts;
    state.counters["slowest_part_ms"] = slowest;
}
BENCHMARK(BM_ThumbnailsInIdleParts)->Unit(benchmark::kMillisecond);

// Every listed plant's disk photos in one join, and one listing of the folder.
void BM_ThumbnailsOfThePlantsListBare(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    int rows = 0;
    for (auto _ : state) {
        db::Statement st = b->s.data().prepare(QStringLiteral(
            "SELECT l.plantno, l.seq, l.picno, l.mainpic, h.recno, h.picpathcd, h.picfname, h.picftype "
            "FROM json_each(?) j JOIN plantpic l ON l.plantno = j.value AND l.deleted = 0 JOIN picheads h ON "
            "h.picno = l.picno AND h.deleted = 0 AND h.oleflag = 'L' ORDER BY l.plantno, l.picno"));
        st.bind(1, photostore::numberList(b->plantnos));
        rows = 0;
        while (st.next())
            ++rows;
        benchmark::DoNotOptimize(bench::folderFiles(b->thumbs, false));
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ThumbnailsOfThePlantsListBare)->Unit(benchmark::kMillisecond);

void BM_PlaceInThePageOf1000(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    const qint64 picno =
        b->s.data()
            .scalar(QStringLiteral("SELECT min(wspicno) FROM wpdets WHERE projno = ?"), {kProject})
            .toLongLong();
    for (auto _ : state) {
        const webprojects::Placed placed = webprojects::placePhoto(
            b->s.data(), {kProject, 2, picno, {}, {}, b->plant}, webprojects::Placement::Before, 500);
        benchmark::DoNotOptimize(placed.seq);
    }
    state.counters["page"] =
        b->s.data()
            .scalar(QStringLiteral("SELECT count(*) FROM wpdets WHERE deleted = 0 AND projno = ? AND "
                                   "wspageno = 2"),
                    {kProject})
            .toDouble();
}
BENCHMARK(BM_PlaceInThePageOf1000)->Unit(benchmark::kMillisecond);

} // namespace
