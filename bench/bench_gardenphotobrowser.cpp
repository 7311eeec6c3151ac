// The garden photo browser on a copy of the benchmark database, on its big
// garden (bench/generator/BigGarden.cpp): the gardener with most photo
// links has a garden of 5,000 links with one area of 1,000, and 5,000 disk
// photos have no date. Each figure prints its bare work's time beside it
// (bare_ms) and the ratio of the two (x_bare).
// - fillpics of the area of 1,000 and of the garden of 5,000, beside the bare
//   read of the same statement plus one listing of each folder its photos
//   are in. Goal: within 2x.
// - A page of tiles of the area of 1,000 whose thumbnails exist, paged on
//   with ">>" in the browser (the first photo of the page shown large),
//   beside reading the page's thumbnail files and that photo's file.
//   Goal: under 50 ms.
// - The season and the calendar-year builds of that gardener, beside the
//   bare read of its dated links. Goal: within 2x and under 100 ms.
// - The date scan of every photo row with 5,000 undated, on the photo files
//   of bench_photos, beside dateTaken on those 5,000 files alone, one after
//   another (the scan reads each batch's files on the chunk pool). Goal:
//   within 1.5x; its slowest batch (the longest a Cancel waits) under 100 ms.
// - ZK605 from opening the database to the browser shown. Goal: under 1 s.
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BareRows.h"
#include "BenchSupport.h"
#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/ShortcutMenu.h"
#include "gardenphotos/AreaPhotoList.h"
#include "gardenphotos/PhotoSeasons.h"
#include "gardenphotos/PhotoSeasonsDateScan.h"
#include "gardenphotos/screens/GardenPhotoBrowserScreen.h"
#include "photostore/DriveList.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PicDate.h"
#include "photostore/ThumbFolder.h"
#include "photostore/screens/ThumbnailPage.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include <benchmark/benchmark.h>

#include <memory>

using namespace mb;
using namespace mb::gardenphotos;

namespace {

constexpr int kArea = 1000;
constexpr int kGarden = 5000;
constexpr int kUndated = 5000;

struct World {
    explicit World(std::unique_ptr<bench::BenchCopy> c) : copy(std::move(c)), s(copy->s) {}
    std::unique_ptr<bench::BenchCopy> copy;
    Session& s;
    std::shared_ptr<const volumes::DriveTable> drives;
    std::shared_ptr<photostore::PhotoFinder> finder;
    qint64 grno = 0;
    AreaChoice area, garden;
    QVector<qint64> undated; // picheads record numbers

    bool make()
    {
        const db::Database& db = s.data();
        plantdata::loadSessionVariables(s);
        plantdata::Q6openfiles(s);
        plantdata::Q6FillPTHS(s);
        drives = photostore::fillDRVS(s);
        finder = photostore::PhotoFinder::fromSession(s, drives);
        grno = db.scalar(
                     "SELECT grno FROM gardpics WHERE deleted = 0 GROUP BY grno ORDER BY count(*) DESC, grno "
                     "LIMIT 1")
                   .toLongLong();
        const int row = mb::rowOf(s.gr, grno);
        if (grno == 0 || row == 0)
            return false;
        plantdata::fillarea(s, row);
        garden = areasToCover(s, s.area, 1, true);
        if (garden.areas.size() < 2)
            return false;
        area.areas = {garden.areas.first()};
        const int inArea =
            db.scalar("SELECT count(*) FROM gardpics WHERE deleted = 0 AND grno = ? AND gnareacd = ?",
                      {grno, area.areas.first().gnareacd})
                .toInt();
        const int inGarden =
            db.scalar("SELECT count(*) FROM gardpics WHERE deleted = 0 AND grno = ?", {grno}).toInt();
        for (const QVariantList& r :
             db.rows("SELECT recno FROM picheads WHERE deleted = 0 AND oleflag = 'L' AND (picdate IS NULL OR "
                     "picdate = '') ORDER BY recno"))
            undated << r[0].toLongLong();
        return inArea >= kArea && inGarden >= kGarden && undated.size() >= kUndated;
    }

    void forgetDates() const
    {
        db::Transaction tx(s.data());
        s.data().exec("UPDATE picheads SET picdate = NULL, picmethod = '' WHERE recno IN (SELECT value FROM "
                      "json_each(?))",
                      {photostore::numberList(undated)});
        tx.commit();
    }
};

World* world(benchmark::State& state)
{
    return bench::worldOnCopy<World>(state, QStringLiteral("gardenphotobrowser"));
}

// The bare floor of a list: its statement read, and each folder its photos
// lie in listed once.
void bareList(const World& w, const AreaChoice& choice)
{
    QVector<qint64> codes;
    for (const AreaRef& a : choice.areas)
        codes << a.gnareacd;
    bench::bareRows(w.s.data(), areaPhotoSelect(w.s.FieldPIC), {w.grno, photostore::numberList(codes)});
    QSet<QString> folders;
    for (const QVariantList& r : w.s.data().rows(
             "SELECT DISTINCT h.picpathcd FROM gardpics g JOIN picheads h ON h.picno = g.picno AND "
             "h.deleted = 0 WHERE g.deleted = 0 AND g.grno = ? AND g.gnareacd IN (SELECT value FROM "
             "json_each(?))",
             {w.grno, photostore::numberList(codes)}))
        for (const PickRow& p : w.s.pths)
            if (p.key.toLongLong() == r[0].toLongLong())
                folders.insert(w.finder->localFolder(p.text.trimmed()));
    for (const QString& f : std::as_const(folders))
        if (!f.isEmpty())
            bench::folderFiles(f, false);
}

void fillpics(benchmark::State& state, bool wholeGarden)
{
    World* w = world(state);
    if (!w)
        return;
    const AreaChoice& choice = wholeGarden ? w->garden : w->area;
    int rows = 0;
    bench::besideBare(
        state, [&] { rows = buildAreaPhotoList(w->s, w->grno, choice, {}, {}).noOfPics(); },
        [&] { bareList(*w, choice); });
    state.counters["rows"] = rows;
}

void BM_FillpicsArea(benchmark::State& state)
{
    fillpics(state, false);
}
BENCHMARK(BM_FillpicsArea)->Unit(benchmark::kMillisecond);

void BM_FillpicsGarden(benchmark::State& state)
{
    fillpics(state, true);
}
BENCHMARK(BM_FillpicsGarden)->Unit(benchmark::kMillisecond);

void BM_PageOfTiles(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    const AreaPhotoList list = buildAreaPhotoList(w->s, w->grno, w->area, {}, {});
    const QString thumbs = photostore::defaultThumbnailFolder(w->s);
    QDir().mkpath(thumbs);
    QImage small(100, 75, QImage::Format_RGB32);
    small.fill(Qt::darkGreen);
    for (const AreaPhotoRow& r : list.rows)
        if (r.isPhoto() && !QFileInfo::exists(thumbs + photostore::thumbnailFileName(r.picno)))
            small.save(thumbs + photostore::thumbnailFileName(r.picno), "JPG");
    bench::AnsweringPrompter prompter;
    ScreenRegistry registry;
    ScriptedShortcutMenu menu;
    ScreenContext context{w->s, prompter, registry};
    GardenPhotoBrowserScreen browser(
        context, {QStringLiteral("ZK604"), w->grno, w->area.areas.first().gnareacd}, w->drives, &menu);
    browser.resize(1280, 960);
    browser.show();
    QCoreApplication::processEvents();
    auto* next = browser.findChild<QPushButton*>(QStringLiteral("NEXTpic"));
    auto* first = browser.findChild<QPushButton*>(QStringLiteral("FIRSTpic"));
    if (!next || !first || list.noOfPics() < kArea) {
        state.SkipWithError("the browser did not list the area of 1,000");
        return;
    }
    int tiles = 0;
    bench::besideBare(
        state,
        [&] {
            next->click();
            QCoreApplication::processEvents();
        },
        [&] {
            const QList<photostore::ThumbTile*> shown = browser.findChildren<photostore::ThumbTile*>();
            tiles = int(shown.size());
            int top = 0;
            for (const photostore::ThumbTile* t : shown) {
                const AreaPhotoRow& r = list.at(t->row());
                top = top == 0 ? t->row() : std::min(top, t->row());
                benchmark::DoNotOptimize(QImage(thumbs + photostore::thumbnailFileName(r.picno)));
            }
            if (top > 0) {
                const AreaPhotoRow& r = list.at(top);
                benchmark::DoNotOptimize(QImage(w->finder->find(r.picpathcd, r.fname, r.ftype).local));
            }
            if (!next->isEnabled()) {
                first->click();
                QCoreApplication::processEvents();
            }
        });
    state.counters["tiles"] = tiles;
    browser.close();
}
BENCHMARK(BM_PageOfTiles)->Unit(benchmark::kMillisecond);

void builds(benchmark::State& state, bool seasons)
{
    World* w = world(state);
    if (!w)
        return;
    int rows = 0;
    bench::besideBare(
        state,
        [&] {
            rows = int((seasons ? buildSeasons(w->s.data(), w->grno, QDate(2000, 3, 21))
                                : buildYears(w->s.data(), w->grno))
                           .rows.size());
        },
        [&] { bench::bareRows(w->s.data(), datedLinksSelect(), {w->grno}); });
    state.counters["rows"] = rows;
}

void BM_SeasonBuild(benchmark::State& state)
{
    builds(state, true);
}
BENCHMARK(BM_SeasonBuild)->Unit(benchmark::kMillisecond);

void BM_YearBuild(benchmark::State& state)
{
    builds(state, false);
}
BENCHMARK(BM_YearBuild)->Unit(benchmark::kMillisecond);

void BM_DateScan(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    QStringList files;
    for (const QVariantList& r :
         w->s.data().rows("SELECT picpathcd, picfname, picftype FROM picheads WHERE recno IN "
                          "(SELECT value FROM json_each(?))",
                          {photostore::numberList(w->undated)})) {
        const photostore::PhotoFile f =
            w->finder->find(r[0].toLongLong(), r[1].toString().trimmed(), r[2].toString().trimmed());
        if (f.found())
            files << f.local;
    }
    if (files.size() < w->undated.size() / 2) {
        state.SkipWithError("no photo files: build the target bench_photos first");
        return;
    }
    double worst = 0;
    DateScanCounts counts;
    bench::besideBare(
        state,
        [&] {
            PhotoDateScan scan(w->s, w->finder);
            QElapsedTimer t;
            while (!scan.finished()) {
                t.start();
                scan.step();
                worst = std::max(worst, double(t.nsecsElapsed()) / 1e6);
            }
            counts = scan.counts();
        },
        [&] {
            for (const QString& f : std::as_const(files))
                benchmark::DoNotOptimize(photostore::dateTaken(f));
            w->forgetDates(); // for the next iteration, untimed
        });
    state.counters["scanned"] = counts.scanned;
    state.counters["dated"] = counts.method1 + counts.method2;
    state.counters["worstBatchMs"] = worst;
}
BENCHMARK(BM_DateScan)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ZK605StartToUsableBrowser(benchmark::State& state)
{
    if (!bench::benchDatabaseMade(state))
        return;
    bench::AnsweringPrompter prompter;
    ScreenRegistry registry;
    ScriptedShortcutMenu menu;
    int rows = 0;
    for (auto _ : state) {
        Session s;
        plantdata::openDatabaseFolder(s, bench::benchFolder(),
                                      QDir(bench::benchFolder()).filePath(QStringLiteral("program")));
        loadUserPreferences(s);
        plantdata::loadSessionVariables(s);
        plantdata::Q6openfiles(s);
        plantdata::Q6FillPTHS(s);
        const std::shared_ptr<const volumes::DriveTable> drives = photostore::fillDRVS(s);
        ScreenContext context{s, prompter, registry};
        auto browser = std::make_unique<GardenPhotoBrowserScreen>(context, GardenPhotoBrowserContract::Args{},
                                                                  drives, &menu);
        browser->show();
        QCoreApplication::processEvents();
        rows = browser->findChildren<QObject*>().size();
        state.PauseTiming();
        browser->hide();
        browser.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = rows;
}
BENCHMARK(BM_ZK605StartToUsableBrowser)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return bench::runWithApplication<Application>(argc, argv);
}
