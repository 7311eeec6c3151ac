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
// - Pages of thumbnails as the screens lay them out: 15 that exist (needs
//   bench_photos), 15 missing of 12-megapixel photos beside vipsthumbnail,
//   ZK100S56's 20 over a folder of 1,000 files and over 12-megapixel files.
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BareRows.h"
#include "BenchSupport.h"
#include "TwelveMegapixel.h"
#include "frame/Session.h"
#include "photostore/DriveList.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRecord.h"
#include "photostore/ThumbnailPool.h"
#include "photostore/Thumbnails.h"
#include "photostore/screens/FolderPages.h"
#include "photostore/screens/ThumbnailPage.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "plantphotos/ListThumbnails.h"
#include "plantphotos/PhotoList.h"
#include "plantphotos/PhotoOrder.h"
#include "plantphotos/WebPagePhotos.h"
#include "platform/db/Database.h"
#include "platform/volumes/DriveTable.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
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
        plantdata::loadSessionVariables(s);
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
        plantphotos::markLine(b->s, b->prompter, list, n, plantphotos::Mark::Main, QString());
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
        const plantphotos::Placed placed = plantphotos::placePhoto(
            b->s.data(), {kProject, 2, picno, {}, {}, b->plant}, plantphotos::Placement::Before, 500);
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

// Pages of thumbnails as the screens lay them out, in a window of their own.
struct PageHost : photostore::ThumbnailHost {
    QVector<qint64> picnos;
    int rows = 0;
    int now = 0;
    int nowShowing() const override { return now; }
    void setNowShowing(int r) override { now = r; }
    int noOfPics() const override { return rows; }
    bool showRow(int) override { return true; }
    qint64 picnoOf(int row) const override { return picnos.value(row - 1); }
};

double msSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Runs the event loop until `done` holds; gives the longest the window's
// thread went without a turn of its loop, in ms.
double waitLive(const std::function<bool()>& done)
{
    double longest = 0;
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    while (!done()) {
        if (msSince(start) > 60000)
            break; // something never answered: the figures say so
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const auto now = std::chrono::steady_clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    return longest;
}

// ZK604S15's page of 15 disk photos (of the generator's photo files), every
// thumbnail made before, filled by the pool as the screen fills it, beside
// reading the same 15 files. Goal: under 30 ms. Needs bench_photos.
void BM_PageOf15ExistingThumbnails(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    PageHost host;
    for (const QVariantList& r :
         b->s.data().rows(QStringLiteral("SELECT picno FROM picheads WHERE deleted = 0 AND oleflag = 'L' AND "
                                         "picfname NOT LIKE 'IMG_BIG%' ORDER BY picno LIMIT 15")))
        host.picnos << r[0].toLongLong();
    host.rows = int(host.picnos.size());
    const QString folder = b->copy->subfolder(QStringLiteral("pagethumbs")) + QLatin1Char('/');
    QImage img(100, 75, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QStringList files;
    for (qint64 picno : std::as_const(host.picnos)) {
        files << folder + QString::number(picno) + QStringLiteral("-100.jpg");
        img.save(files.last(), "JPG");
    }
    const auto drives = std::make_shared<volumes::DriveTable>(volumes::DriveTable::scan());
    photostore::fillDRVS(b->s, *drives);
    plantdata::Q6FillPTHS(b->s);
    const auto finder = photostore::PhotoFinder::fromSession(b->s, drives);
    const std::unique_ptr<photostore::ThumbnailPool> pool = plantphotos::thumbnailPool(b->s, folder, finder);
    QWidget window;
    auto* page = new photostore::ThumbnailPage(photostore::ThumbClass::Thumbnail, host, &window);
    page->setBlockSize(15);
    page->setColumns(5);
    page->setPool(pool.get(), &b->s);
    int delivered = 0;
    int answered = 0;
    pool->onReady(&window, [&](const photostore::ThumbResult& r) {
        ++answered;
        delivered += r.hasThumbnail() ? 1 : 0;
    });
    window.resize(600, 400);
    window.show();
    bench::besideBare(
        state,
        [&] {
            delivered = answered = 0;
            page->showBlock(1, [](int r) { return QString::number(r); });
            waitLive([&] { return answered >= host.rows; });
        },
        [&] {
            for (const QString& f : std::as_const(files))
                benchmark::DoNotOptimize(QImage(f));
        });
    state.counters["thumbnails"] = delivered;
    if (delivered < host.rows)
        state.SkipWithError("the photos' files are missing: make them with the target bench_photos");
}
BENCHMARK(BM_PageOf15ExistingThumbnails)->Unit(benchmark::kMillisecond);

// Twelve-megapixel photos in a folder of their own, made once per run.
struct BigPhotos {
    QTemporaryDir dir;
    QString photos = dir.filePath(QStringLiteral("Photos"));
    QStringList files = bench::writeTwelveMegapixelPhotos(photos, 20, 8);
    std::shared_ptr<const photostore::PhotoFinder> finder = std::make_shared<photostore::PhotoFinder>(
        std::make_shared<const volumes::DriveTable>(QVector<volumes::Volume>{},
                                                    QVector<volumes::DriveMapping>{{'E', {}, dir.path()}}),
        PickList{}, PickList{PickRow{"E:\\Photos\\", 1, {}}}, QString());
};
BigPhotos& bigPhotos()
{
    static BigPhotos p;
    return p;
}

// A page of 15 twelve-megapixel photos without thumbnails: the pool makes
// them on one worker a core, the window's loop turning meanwhile, beside
// vipsthumbnail on the same files and cores. Goal: the pool's rate of
// bench_thumbnails (1.4 x vipsthumbnail), the window never held.
void BM_PageOf15Missing12MP(benchmark::State& state)
{
    BigPhotos& p = bigPhotos();
    constexpr int cores = 8; // as bench_thumbnails
    QVector<photostore::PhotoRecord> records;
    for (int i = 1; i <= 15; ++i) {
        photostore::PhotoRecord r;
        r.picno = i;
        r.picpathcd = 1;
        r.picfname = bench::photoName(i).chopped(4);
        r.picftype = QStringLiteral("jpg");
        r.oleflag = QStringLiteral("L");
        records << r;
    }
    double longest = 0, best = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(p.dir.filePath(QStringLiteral("thumbs"))).removeRecursively();
        QDir().mkpath(p.dir.filePath(QStringLiteral("thumbs")));
        photostore::ThumbnailSetup setup;
        setup.folder = p.dir.filePath(QStringLiteral("thumbs"));
        setup.finder = p.finder;
        setup.threads = cores;
        photostore::ThumbnailPool pool(setup);
        QObject receiver;
        int made = 0;
        pool.onReady(&receiver, [&](const photostore::ThumbResult& r) { made += r.hasThumbnail() ? 1 : 0; });
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        for (const photostore::PhotoRecord& r : std::as_const(records))
            pool.request(r);
        longest = std::max(longest, waitLive([&] { return made >= int(records.size()); }));
        best = std::max(best, records.size() / (msSince(t0) / 1000));
    }
    const double vips =
        bench::vipsthumbnailSeconds(p.files.mid(0, 15), p.dir.filePath(QStringLiteral("vips")), cores);
    state.counters["thumbs_per_s"] = best;
    state.counters["longest_wait_ms"] = longest;
    if (vips > 0) {
        state.counters["vips_per_s"] = 15 / vips;
        state.counters["x_vips"] = best / (15 / vips);
    }
    state.counters["cores"] = cores;
}
BENCHMARK(BM_PageOf15Missing12MP)->Unit(benchmark::kMillisecond)->Iterations(3);

// ZK100S56's page of 20 over a folder of 1,000 files, each decoded at its
// cell's size on the window's thread, beside reading the same 20 files
// whole. Goal: under 50 ms. Arg: the page's first row.
void BM_FolderGridPageOf1000(benchmark::State& state)
{
    static QTemporaryDir dir;
    static const QStringList names = [] {
        QStringList out;
        QImage img(160, 120, QImage::Format_RGB32);
        for (int i = 1; i <= 1000; ++i) {
            img.fill(QColor::fromHsv(i % 360, 160, 200));
            out << bench::photoName(i);
            img.save(dir.filePath(out.last()), "JPG");
        }
        return out;
    }();
    PageHost host;
    host.rows = int(names.size());
    bench::AnsweringPrompter prompter;
    QWidget window;
    photostore::FolderPages pages(
        photostore::ThumbClass::Thumbnail, host, prompter, &window, dir.path() + QLatin1Char('/'),
        [](int row) { return names.value(row - 1); }, 104);
    window.resize(600, 800);
    window.show();
    const int from = int(state.range(0));
    bench::besideBare(
        state,
        [&] {
            pages.show(from);
            QCoreApplication::processEvents();
        },
        [&] {
            for (int r = from; r < from + 20; ++r)
                benchmark::DoNotOptimize(QImage(dir.filePath(names[r - 1])));
        });
}
BENCHMARK(BM_FolderGridPageOf1000)->Arg(1)->Arg(981)->Unit(benchmark::kMillisecond);

// The same page over twenty twelve-megapixel files, beside vipsthumbnail
// making their thumbnails on the one core the page decodes on. Goal: within
// 1.2 x vipsthumbnail.
void BM_FolderGridPage12MP(benchmark::State& state)
{
    BigPhotos& p = bigPhotos();
    PageHost host;
    host.rows = int(p.files.size());
    bench::AnsweringPrompter prompter;
    QWidget window;
    photostore::FolderPages pages(
        photostore::ThumbClass::Thumbnail, host, prompter, &window, p.photos + QLatin1Char('/'),
        [](int row) { return bench::photoName(row); }, 104);
    window.resize(600, 800);
    window.show();
    double best = 1e9;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        pages.show(1);
        QCoreApplication::processEvents();
        best = std::min(best, msSince(t0));
    }
    const double vips = bench::vipsthumbnailSeconds(p.files, p.dir.filePath(QStringLiteral("vips20")), 1);
    state.counters["thumbs_per_s"] = p.files.size() / (best / 1000);
    if (vips > 0) {
        state.counters["vips_per_s"] = p.files.size() / vips;
        state.counters["x_vips"] = (best / 1000) / vips;
    }
}
BENCHMARK(BM_FolderGridPage12MP)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return bench::runWithApplication<QApplication>(argc, argv);
}
