// The garden photo editor over the benchmark database (100,000 plants, 50,000
// photos). The database holds one garden photo with 500 rectangles over 200
// plants of one area, some tied to specimens, each plant linked to it.
// - Opening the editor's lists on that photo: the area list, the plants with
//   rectangles and the first plant's rectangles, beside the bare reads of
//   its area links, its rectangles and the plants' name rows. Goal: under
//   100 ms, within 2x the bare reads.
// - A click's hit test on that photo, and placing all 500 rectangles after a
//   resize (the conversion the redraw does). Goal: under 16 ms each.
// - Unlinking that photo with its 200 plant links, every question answered
//   Yes: one transaction (rolled back untimed). Goal: under 100 ms.
// - The folder thumbnail screen's first page on a folder of 1,000 files named
//   after the photo records of the fullest photo folder: the folder's list
//   with its records and the page's 20 existing thumbnails read, beside the
//   bare reads of the same statements, the folder's files and the same 20
//   files. Goal: under 50 ms.
// - Making that page's 20 thumbnails (12-megapixel photos) on the pool,
//   beside vipsthumbnail on the same files with as many processes as
//   workers. Goal: within 1.5x vipsthumbnail.
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BareRows.h"
#include "BenchSupport.h"
#include "frame/Session.h"
#include "gardenphotos/EditorLists.h"
#include "gardenphotos/EditorNames.h"
#include "gardenphotos/FolderThumbMaker.h"
#include "gardenphotos/PhotoUnlink.h"
#include "gardenphotos/RectangleEdits.h"
#include "generator/BenchDatabase.h"
#include "photostore/GardenPictures.h"
#include "photostore/PhotoRectangles.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace mb;

namespace {

// What the benchmarks here share: a copy of the database and the keys of the one garden photo they
// work on. A null copy marks a failed setup, whether the copy could not be made or the photo is
// not in it.
struct World {
    std::unique_ptr<bench::BenchCopy> copy;
    qint64 picno = 0;
    qint64 grno = 0, gnareacd = 0;
    qint64 firstPlant = 0;
};

// The static is filled on the first call, ahead of the caller's timed loop, and later benchmarks
// get the same object, so a change that is not rolled back would reach those that run afterwards.
// A failed setup is kept too and is not tried again. On null the benchmark is already marked as
// skipped and the caller must return.
World* world(benchmark::State& state)
{
    static std::unique_ptr<World> w = [] {
        auto made = std::make_unique<World>();
        made->copy = bench::BenchCopy::make(QStringLiteral("gardenphotos"));
        if (!made->copy)
            return made;
        Session& s = made->copy->s;
        plantdata::loadSessionVariables(s);
        plantdata::Q6openfiles(s);
        const db::Database& db = s.data();
        // With no matching row, value(0) gives an empty list instead of reading past the end, and
        // the missing values then turn into 0. That is why a picno of 0 below means the photo was
        // not found.
        const QVariantList photo =
            db.rows("SELECT h.picno, g.grno, g.gnareacd FROM picheads h JOIN gardpics g ON g.picno = h.picno "
                    "AND g.deleted = 0 WHERE h.deleted = 0 AND h.picfname = ?",
                    {QString::fromLatin1(bench::kRectanglePhoto)})
                .value(0);
        made->picno = photo.value(0).toLongLong();
        if (made->picno == 0) {
            made->copy.reset(); // a database made before the generator held this photo
            return made;
        }
        made->grno = photo.value(1).toLongLong();
        made->gnareacd = photo.value(2).toLongLong();
        made->firstPlant =
            db.scalar("SELECT min(plantno) FROM picdets WHERE deleted = 0 AND picno = ?", {made->picno})
                .toLongLong();
        return made;
    }();
    // The test stands outside the static's initialiser because SkipWithError must reach the state
    // of each benchmark that asks, not just the one that built the world.
    if (!w->copy) {
        state.SkipWithError("no benchmark database with the photo of 500 rectangles; build the target "
                            "bench_db first (mb_make_bench_db --force remakes an older one)");
        return nullptr;
    }
    return w.get();
}

void BM_EditorLists(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    const gardenphotos::EditorNames names(w->copy->s);
    for (auto _ : state) {
        const auto areas = gardenphotos::photoAreaLines(names.db(), w->picno);
        const auto plants = gardenphotos::plantLines(
            names, w->picno, gardenphotos::PlantsShown::WithRectangles, w->grno, w->gnareacd);
        // The plant list feeds this call: its first entry gives the plant number and the specimen
        // flag. Indexing plants[0] needs a list that is not empty, which rests on the photo having
        // rectangles tied to plants.
        const auto rects =
            gardenphotos::plantRectangles(names, w->picno, plants[0].plantno, plants[0].hasSpecimens, 0);
        benchmark::DoNotOptimize(areas.size() + plants.size() + rects.lines.size());
    }
}
BENCHMARK(BM_EditorLists)->Unit(benchmark::kMillisecond);

void BM_EditorListsBare(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    const db::Database& db = w->copy->s.data();
    sqlite3* h = db.handle();
    // The text is put together before the loop, so only the reading is timed. The statements all
    // call their parameter ?1, which lets the single picno in the bind list serve the four of
    // them.
    const QString names =
        QStringLiteral("SELECT ") + plantdata::plantNameColumns(db) +
        QStringLiteral(" FROM plants p WHERE p.deleted = 0 AND p.plantno IN (SELECT plantno FROM "
                       "picdets WHERE deleted = 0 AND picno = ?1)");
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::bareRows(
            h,
            {"SELECT grno, gnareacd FROM gardpics WHERE deleted = 0 AND picno = ?1",
             "SELECT recno, plantno, specimenno, x1, y1, x2, y2, grno, gnareacd FROM picdets WHERE deleted = "
             "0 AND "
             "picno = ?1 ORDER BY picno, plantno",
             names,
             "SELECT DISTINCT plantno FROM specimen WHERE deleted = 0 AND plantno IN (SELECT plantno FROM "
             "picdets "
             "WHERE deleted = 0 AND picno = ?1)"},
            {w->picno}));
}
BENCHMARK(BM_EditorListsBare)->Unit(benchmark::kMillisecond);

void BM_HitTest(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    const gardenphotos::EditorNames names(w->copy->s);
    int i = 0;
    for (auto _ : state) {
        // The point moves each round, so one lucky spot cannot decide the figure. Round 1 tests
        // (17, 29) and round 46 tests (2, 174), as 782 and 1334 wrap at 780 and 580. The points
        // stay within 0..779 by 0..579 and repeat after 780 rounds.
        ++i;
        benchmark::DoNotOptimize(
            gardenphotos::plantTip(names, w->picno, QPoint((i * 17) % 780, (i * 29) % 580)));
    }
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMillisecond);

void BM_PlaceAfterResize(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    // The rectangles are read once, ahead of the loop, so the figure holds the conversion alone
    // and no database time.
    QVector<photostore::StoredRect> rects;
    for (const QVariantList& r :
         w->copy->s.data().rows("SELECT x1, y1, x2, y2 FROM picdets WHERE deleted = 0 AND "
                                "picno = ?",
                                {w->picno}))
        rects.append({r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()});
    double ratio = 1.0;
    for (auto _ : state) {
        // The ratio climbs from 1.01 in steps of 0.01 until it has passed 2, then starts again at
        // 1.0. A new ratio each round means the results of the round before cannot be reused.
        ratio = ratio > 2 ? 1.0 : ratio + 0.01;
        const photostore::PhotoPlacement place{{}, {6, 300}, ratio};
        double sum = 0;
        for (const photostore::StoredRect& r : rects)
            sum += photostore::shownRect(place, r).width();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rectangles"] = double(rects.size());
}
BENCHMARK(BM_PlaceAfterResize)->Unit(benchmark::kMicrosecond);

void BM_Unlink200(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    const db::Database& db = w->copy->s.data();
    const gardenphotos::EditorNames names(w->copy->s);
    // Read once and used in each round. The list stays right only because the rollback puts the
    // photo's links back.
    const auto areas = gardenphotos::photoAreaLines(db, w->picno);
    bench::AnsweringPrompter yes(Answer::Yes);
    for (auto _ : state) {
        // Held by pointer so that the rollback can be run by hand between the two timing calls; a
        // plain local would roll back at the end of the round, with the clock running. Opening the
        // transaction is part of the time.
        auto tx = std::make_unique<db::Transaction>(db);
        benchmark::DoNotOptimize(gardenphotos::unlinkGardenPhoto(w->copy->s, yes, names, w->picno, areas));
        state.PauseTiming();
        // Destroying the transaction without a commit undoes the unlink. Without this the second
        // round would find the links already gone and time next to nothing.
        tx.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Unlink200)->Unit(benchmark::kMillisecond);

constexpr int kFolderFiles = 1000;
constexpr int kPage = 20;
// Used for the test photo encoders, the maker's pool and the number of vipsthumbnail processes.
// The last two must stay equal or the comparison between them means nothing.
constexpr int kWorkers = 8;

// A 12-megapixel photo with smooth areas, edges and grain, as a camera's.
QImage photoScene()
{
    constexpr int w = 4000, h = 3000;
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // A cheap fixed hash of the position, so each run draws the same picture. Unsigned
            // arithmetic may wrap freely here, where signed overflow would be undefined.
            const unsigned n = (unsigned(x) * 2654435761u) ^ (unsigned(y) * 40503u);
            const int grain = int((n >> 13) & 15);
            // Red and green rise across and down the picture and wrap at 256: at x = 3999 red is
            // 254, and a grain of 15 makes it 269, which becomes 13. Blue changes between 60 and
            // 180 in diagonal bands 30 pixels wide and needs no mask, as it reaches 195 at most.
            line[x] = qRgb((x * 255 / w + grain) & 255, (y * 255 / h + grain) & 255,
                           ((x + y) / 30 % 2 ? 180 : 60) + grain);
        }
    }
    return img;
}

// The maker looks names up in files through a pointer, so the object must stay at one address. The
// maker is declared last and is therefore destroyed first, while files still exists.
struct FolderWorld {
    QString photos, thumbs;
    qint64 pathcd = 0;
    QVector<photostore::FolderFile> files; // in the screen's order
    QStringList statements;                // what the list reads, captured
    std::unique_ptr<gardenphotos::FolderThumbMaker> maker;
};

// Waits for the maker's run; gives its seconds.
double makePage(gardenphotos::FolderThumbMaker& maker)
{
    // Rows count from 1, as the maker's name lookup subtracts 1 to index the file list.
    QVector<int> rows;
    for (int r = 1; r <= kPage; ++r)
        rows << r;
    QEventLoop loop;
    // Ends the wait below. A quit sent before exec has started is lost, so this relies on finished
    // being called from the running event loop and not from inside make.
    maker.finished = [&](const gardenphotos::FolderThumbMaker::Batch&) { loop.quit(); };
    const auto start = std::chrono::steady_clock::now();
    // The loop is entered only when make reports work; otherwise there may be no call of finished
    // to end it. The clock started before make, so queuing the work is counted.
    if (maker.make(rows, true) > 0)
        loop.exec();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The callback refers to the local loop, which is gone after the return, so it must not stay
    // in the maker.
    maker.finished = {};
    return s;
}

FolderWorld* folderWorld(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return nullptr;
    static std::unique_ptr<FolderWorld> fw = [w] {
        auto made = std::make_unique<FolderWorld>();
        const db::Database& db = w->copy->s.data();
        made->pathcd = db.scalar("SELECT picpathcd FROM picheads WHERE deleted = 0 AND oleflag = 'L' "
                                 "GROUP BY picpathcd ORDER BY count(*) DESC LIMIT 1")
                           .toLongLong();
        QStringList names;
        for (const QVariantList& r :
             db.rows("SELECT DISTINCT picfname, picftype FROM picheads WHERE deleted = "
                     "0 AND picpathcd = ? ORDER BY picfname LIMIT ?",
                     {made->pathcd, kFolderFiles}))
            names << r[0].toString().trimmed() + '.' + r[1].toString().trimmed();
        // Fills the folder up to 1,000 names when the records give fewer: with 990 names from the
        // database this adds EXTRA_0990.jpg to EXTRA_0999.jpg.
        for (int i = int(names.size()); i < kFolderFiles; ++i)
            names << QStringLiteral("EXTRA_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        made->photos = w->copy->subfolder(QStringLiteral("folder_photos")) + '/';
        QImage small(160, 120, QImage::Format_RGB32);
        small.fill(Qt::darkGreen);
        // One small file is encoded and then copied, which is much quicker than encoding 1,000.
        // The format is named because the extension comes from the record and need not be a JPEG
        // one. QFile::copy does not overwrite, so a repeated name gives one file fewer.
        small.save(made->photos + names[0], "JPG");
        for (int i = 1; i < names.size(); ++i)
            QFile::copy(made->photos + names[0], made->photos + names[i]);
        bench::AnsweringPrompter quiet;
        // Listed before the large photos are written, because the page is the first 20 entries in
        // this order, which may differ from the order of names.
        made->files =
            photostore::listFolderFiles(db, quiet, made->photos, made->pathcd, {}, w->copy->s.datefmt).files;
        // The first page's photos are full-sized, no two alike.
        const QImage base = photoScene();
        QThreadPool encoders;
        encoders.setMaxThreadCount(kWorkers);
        // Each task paints a black box at its own place, from (0, 0) to (1900, 1520). The copy of
        // base shares its pixels until the painter writes, so base stays unchanged for the other
        // tasks. The tasks hold references to locals, so waitForDone must come before anything
        // they use goes away.
        for (int i = 0; i < kPage && i < made->files.size(); ++i)
            encoders.start([&, i] {
                QImage img = base;
                QPainter(&img).fillRect(i * 100, i * 80, 400, 300, Qt::black);
                img.save(made->photos + made->files[i].name, "JPG", 90);
            });
        encoders.waitForDone();
        // This second listing is run just to record its SQL, which the bare side replays with no
        // values bound.
        made->statements = bench::captureStatements(db.handle(), [&] {
            photostore::listFolderFiles(db, quiet, made->photos, made->pathcd, {}, w->copy->s.datefmt);
        });
        made->thumbs = gardenphotos::folderThumbsDir(w->copy->s.fipath, made->photos);
        gardenphotos::makeFolderThumbsDir(made->thumbs);
        auto* files = &made->files;
        // The lookup gets a pointer to the list and not to the local made, which is moved from on
        // return. A row outside the list gives an empty name, as value() does not fail on a bad
        // index.
        made->maker = std::make_unique<gardenphotos::FolderThumbMaker>(
            db, made->photos, made->thumbs, [files](int row) { return files->value(row - 1).name; },
            kWorkers);
        // Makes the page once up front, so the first-page benchmark finds its thumbnails on disk
        // even when it runs alone.
        makePage(*made->maker);
        return made;
    }();
    // Later code indexes the first 20 files without a check, so a shorter list has to stop here.
    if (fw->files.size() < kPage) {
        state.SkipWithError("the folder of the benchmark has too few files");
        return nullptr;
    }
    return fw.get();
}

void BM_FolderThumbsFirstPage(benchmark::State& state)
{
    FolderWorld* fw = folderWorld(state);
    if (!fw)
        return;
    World* w = world(state);
    const db::Database& db = w->copy->s.data();
    bench::AnsweringPrompter quiet;
    bench::besideBare(
        state,
        [&] {
            const auto listing =
                photostore::listFolderFiles(db, quiet, fw->photos, fw->pathcd, {}, w->copy->s.datefmt);
            // The thumbnails are loaded into a QImage on both sides, so decoding weighs equally
            // and the difference lies in the listing and in finding the paths.
            for (int r = 1; r <= kPage; ++r)
                benchmark::DoNotOptimize(QImage(fw->maker->thumbOf(r)).width());
            benchmark::DoNotOptimize(listing.files.size());
        },
        [&] {
            benchmark::DoNotOptimize(bench::bareRows(db.handle(), fw->statements));
            benchmark::DoNotOptimize(bench::folderFiles(fw->photos, true));
            for (int r = 1; r <= kPage; ++r)
                benchmark::DoNotOptimize(
                    QImage(fw->thumbs + gardenphotos::folderThumbName(fw->files[r - 1].name)).width());
        });
    state.counters["files"] = double(fw->files.size());
}
BENCHMARK(BM_FolderThumbsFirstPage)->Unit(benchmark::kMillisecond);

// Carries the best time to the vipsthumbnail benchmark, which must therefore be registered after
// the one that sets it. It stays 0 when that one has not run, for example under a filter.
double oursPageSeconds = 0;

void BM_FolderThumbsMakePage(benchmark::State& state)
{
    FolderWorld* fw = folderWorld(state);
    if (!fw)
        return;
    double best = 0;
    for (auto _ : state) {
        const double s = makePage(*fw->maker);
        // Under UseManualTime this value is what gets reported, so making the row list and the
        // event loop in makePage is left out.
        state.SetIterationTime(s);
        best = best == 0 ? s : std::min(best, s);
    }
    oursPageSeconds = best;
    state.SetLabel(
        QStringLiteral("%1 photos of 4000x3000, %2 workers").arg(kPage).arg(kWorkers).toStdString());
}
BENCHMARK(BM_FolderThumbsMakePage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// vipsthumbnail with one thread each, in as many processes as the pool has workers.
void BM_FolderThumbsMakePageVips(benchmark::State& state)
{
    FolderWorld* fw = folderWorld(state);
    if (!fw)
        return;
    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    if (vips.isEmpty()) {
        state.SkipWithError("vipsthumbnail is not installed (Debian package libvips-tools)");
        return;
    }
    const QString out = QDir(fw->thumbs).filePath(QStringLiteral("../vips"));
    QDir().mkpath(out);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VIPS_CONCURRENCY"), QStringLiteral("1"));
    double best = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<QProcess>> procs;
        const auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < kWorkers; ++k) {
            QStringList args{QStringLiteral("-s"), QStringLiteral("90x90"), QStringLiteral("-o"),
                             out + QStringLiteral("/thumb%s.jpg")};
            // Deals the files out in turn: process 0 gets files 0, 8 and 16, process 3 gets 3, 11
            // and 19, and processes 4 to 7 get two each, 20 in all.
            for (int i = k; i < kPage; i += kWorkers)
                args << fw->photos + fw->files[i].name;
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(env);
            // start does not wait for the program to end, so the processes run side by side. Their
            // launch is inside the measured time.
            p->start(vips, args);
            procs.push_back(std::move(p));
        }
        bool ok = true;
        // ok comes last in the chain so that each process is still waited for after an earlier one
        // has failed. The -1 sets no time limit.
        for (auto& p : procs)
            ok =
                p->waitForFinished(-1) && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0 && ok;
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        if (!ok) {
            state.SkipWithError("vipsthumbnail failed");
            return;
        }
        best = best == 0 ? s : std::min(best, s);
    }
    // The ratio needs our own time from the earlier benchmark. For example, 0.30 s against 0.25 s
    // shows as 1.20, inside the goal of 1.5.
    if (oursPageSeconds > 0) {
        state.counters["ours_x_vips"] = oursPageSeconds / best;
        state.SetLabel(QStringLiteral("ours %1 ms, vips %2 ms: ours/vips = %3")
                           .arg(oursPageSeconds * 1000, 0, 'f', 1)
                           .arg(best * 1000, 0, 'f', 1)
                           .arg(oursPageSeconds / best, 0, 'f', 2)
                           .toStdString());
    }
}
BENCHMARK(BM_FolderThumbsMakePageVips)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // makePage waits in a QEventLoop, which needs an application object. No window is shown, so
    // the core one is enough.
    return bench::runWithApplication<QCoreApplication>(argc, argv);
}
