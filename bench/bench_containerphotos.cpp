// The container photo browser over the benchmark database (at least 5,000
// container-photo links, one fill of 45 photos), each beside its bare read.
// - Activation on "All" and on the fill of 45: the pickers' lists, the photo
//   list with its photo rows, and the files of the first page looked for
//   (the photo and its thumbnail), as the browser does it; beside the bare
//   query of the fills in use, of the links with their photo rows and the
//   same file checks. Goals: under 300 ms and 50 ms, each within 2x.
// - A page of 20 existing thumbnails, and the last page of the fill of 45,
//   laid out and filled by the pool (thumbnails made once in the set-up in a
//   folder of the run's own). Goal: under 50 ms each.
// - An insertion into a web page of 100 photos, before its 50th (one
//   transaction: the page renumbered and the new row). Goal: under 20 ms.
// - The photo adder's Add: a new file linked to the fill of 45 (its photo
//   row, the link and the folder's stamp in one transaction), on a copy.
//   Goal: under 20 ms. The adder's file list is timed in bench_photoscreens.
// - The photo editor on a copy's photo of the fill of 45 with 50 rectangles:
//   its start to the window shown (beside the bare reads of the photo, the
//   fill's contents, the rectangles and the photographers; goal under
//   100 ms), a click's hit test (goal under 1 ms) and each rectangle write
//   (add with its plant link, change, delete with the unlink; one
//   transaction each, goal under 20 ms).
// The photo files come with the target bench_photos; without them the file
// checks find nothing and the page shows no thumbnails (its counter says so).

#include "BareRows.h"
#include "BenchSupport.h"
#include "containerphotos/FillPickers.h"
#include "containerphotos/PhotoLinks.h"
#include "containerphotos/PhotoListing.h"
#include "containerphotos/screens/ContainerPhotoEditorScreen.h"
#include "frame/Session.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/ShortcutMenu.h"
#include "gardenphotos/EditorNames.h"
#include "gardenphotos/RectangleEdits.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRecord.h"
#include "photostore/ThumbFolder.h"
#include "photostore/ThumbnailPool.h"
#include "photostore/screens/ThumbnailPage.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "plantphotos/WebPlacement.h"
#include "platform/db/Database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QListWidget>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace mb;
using namespace mb::containerphotos;

namespace {

constexpr int kPage = 20;

struct World {
    Session* s = nullptr;
    std::shared_ptr<const volumes::DriveTable> drives;
    std::shared_ptr<photostore::PhotoFinder> finder;
    FillKey big;
    QTemporaryDir thumbs;
    QString thumbFolder;
};

World* world(benchmark::State& state)
{
    static std::unique_ptr<World> w = [&]() -> std::unique_ptr<World> {
        Session* s = bench::benchSession(state);
        if (!s)
            return nullptr;
        auto made = std::make_unique<World>();
        made->s = s;
        made->drives = std::make_shared<const volumes::DriveTable>(volumes::DriveTable::scan());
        plantdata::Q6FillPTHS(*s);
        made->finder = photostore::PhotoFinder::fromSession(*s, made->drives);
        const QVector<QVariantList> r = s->data().rows("SELECT potcd, potno, fillno FROM potpics WHERE "
                                                       "deleted = 0 GROUP BY 1, 2, 3 HAVING count(*) >= 45 "
                                                       "ORDER BY 1, 2, 3 LIMIT 1");
        if (r.isEmpty())
            return nullptr;
        made->big = {r[0][0].toLongLong(), r[0][1].toLongLong(), r[0][2].toLongLong()};
        made->thumbFolder = made->thumbs.path() + QLatin1Char('/');
        return made;
    }();
    if (!w)
        state.SkipWithError("no benchmark database, or no fill of 45 photos in it");
    return w.get();
}

// What an activation does on the window's thread up to the first page.
int activate(World& w, const FillKey& scope)
{
    const db::Database& db = w.s->data();
    const QVector<FillKey> used = fillsInUse(db);
    const QVector<PickLine> pots = containerLines(db, used, true, 0);
    QVector<qint64> codes;
    for (const PickLine& p : pots)
        codes << p.key;
    if (scope.potcd) {
        benchmark::DoNotOptimize(itemLines(used, scope.potcd));
        benchmark::DoNotOptimize(fillLines(db, used, scope.potcd, scope.potno));
        benchmark::DoNotOptimize(fillContents(*w.s, scope));
    }
    const Listing l = listPhotos(*w.s, scope, codes, w.thumbFolder);
    QVector<qint64> page;
    for (int i = 0; i < std::min<int>(kPage, l.photos.size()); ++i)
        page << l.photos[i].picno;
    int found = 0;
    for (const photostore::PhotoRecord& r : photostore::readPhotos(*w.s, page)) {
        found += w.finder->find(r).found();
        benchmark::DoNotOptimize(QFileInfo::exists(w.thumbFolder + photostore::thumbnailFileName(r.picno)));
    }
    return int(l.photos.size()) + found;
}

// The same statements stepped bare (the fills in use, the pots, the links
// with their photo rows as the list reads them) and the same files looked
// at by their local paths, found once beforehand.
int bareActivation(World& w, const FillKey& scope)
{
    static QHash<qint64, QStringList> files; // by container code of the scope
    QStringList& local = files[scope.potcd];
    static const QString codes = [&] {
        QVector<qint64> all;
        for (const PickLine& p : containerLines(w.s->data(), fillsInUse(w.s->data()), true, 0))
            if (p.key)
                all << p.key;
        return photostore::numberList(all);
    }();
    if (local.isEmpty()) {
        const Listing l = listPhotos(*w.s, scope, {}, w.thumbFolder);
        QVector<qint64> page;
        for (int i = 0; i < std::min<int>(kPage, l.photos.size()); ++i)
            page << l.photos[i].picno;
        for (const photostore::PhotoRecord& r : photostore::readPhotos(*w.s, page))
            local << w.finder->find(r).local << w.thumbFolder + photostore::thumbnailFileName(r.picno);
    }
    sqlite3* raw = w.s->data().handle();
    int rows = bench::bareRows(
        raw, {"SELECT DISTINCT potcd, potno, fillno FROM spevents WHERE deleted = 0 AND "
              "potcd > 0 ORDER BY potcd, potno, fillno",
              "SELECT potcd, qty, potde, pottypeno FROM pots WHERE deleted = 0 ORDER BY recno"});
    const QString where = scope.potcd ? QStringLiteral("l.potcd = ? AND l.potno = ? AND l.fillno = ?")
                                      : QStringLiteral("l.potcd IN (SELECT value FROM json_each(?))");
    rows += bench::bareRows(
        raw,
        {QStringLiteral(
             "SELECT l.recno, l.potcd, l.potno, l.fillno, l.picno, l.seq, l.mainpic, h.recno, h.oleflag, "
             "h.picdate, h.phototitle, h.picfname, 0, EXISTS (SELECT 1 FROM picdets d WHERE d.deleted = 0 "
             "AND d.picno = l.picno) FROM potpics l LEFT JOIN picheads h ON h.picno = l.picno AND "
             "h.deleted = 0 WHERE l.deleted = 0 AND %1 ORDER BY l.potcd, l.potno, l.fillno, l.picno, "
             "l.recno, h.recno")
             .arg(where)},
        scope.potcd ? QVariantList{scope.potcd, scope.potno, scope.fillno} : QVariantList{codes});
    for (const QString& f : std::as_const(local))
        rows += QFileInfo::exists(f);
    return rows;
}

void BM_ActivationAll(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(activate(*w, {}));
}

void BM_ActivationAllBare(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(bareActivation(*w, {}));
}

void BM_ActivationFill45(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(activate(*w, w->big));
}

void BM_ActivationFill45Bare(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(bareActivation(*w, w->big));
}

// The page of thumbs05 tiles over the fill of 45, the pool reading the
// thumbnails it made in the set-up.
struct PageHost : photostore::ThumbnailHost {
    QVector<qint64> picnos;
    int now = 0;
    int nowShowing() const override { return now; }
    void setNowShowing(int row) override { now = row; }
    int noOfPics() const override { return int(picnos.size()); }
    bool showRow(int) override { return true; }
    qint64 picnoOf(int row) const override { return picnos.value(row - 1); }
};

struct Page {
    PageHost host;
    QWidget window;
    std::unique_ptr<photostore::ThumbnailPage> page;
    std::unique_ptr<photostore::ThumbnailPool> pool;
    int delivered = 0, pictures = 0;
};

// Made at first use and ended by main() while the application stands.
std::unique_ptr<Page>& thePage()
{
    static std::unique_ptr<Page> p;
    return p;
}

Page* page(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return nullptr;
    std::unique_ptr<Page>& p = thePage();
    if (!p) {
        auto made = std::make_unique<Page>();
        for (const ListedPhoto& l : listPhotos(*w->s, w->big, {}, w->thumbFolder).photos)
            made->host.picnos << l.picno;
        photostore::ThumbnailSetup setup;
        setup.folder = w->thumbFolder;
        setup.finder = w->finder;
        made->pool = std::make_unique<photostore::ThumbnailPool>(setup);
        made->pool->request(*w->s, made->host.picnos); // the thumbnails exist before the timing
        while (made->pool->pending() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        made->page = std::make_unique<photostore::ThumbnailPage>(photostore::ThumbClass::Thumbs05, made->host,
                                                                 &made->window);
        made->page->setBlockSize(kPage);
        made->page->setColumns(5);
        made->page->setPool(made->pool.get(), w->s);
        made->pool->onReady(&made->window, [m = made.get()](const photostore::ThumbResult& r) {
            ++m->delivered;
            m->pictures += r.hasThumbnail();
        });
        made->window.resize(600, 600);
        made->window.show();
        p = std::move(made);
    }
    return p.get();
}

void placePage(benchmark::State& state, int row)
{
    Page* p = page(state);
    if (!p)
        return;
    World* w = world(state);
    for (auto _ : state) {
        p->delivered = p->pictures = 0;
        p->page->showBlock(row, [](int r) { return QString::number(r); });
        const int wanted = p->page->showto() - p->page->showfrom() + 1;
        while (p->delivered < wanted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    state.counters["thumbnails"] = p->pictures;
    benchmark::DoNotOptimize(w);
}

void BM_PageOf20Thumbnails(benchmark::State& state)
{
    placePage(state, 1);
}

void BM_LastPageOfTheFillOf45(benchmark::State& state)
{
    placePage(state, 41);
}

// A page of 100 photos in a project of a copy; each insertion goes before
// its 50th photo.
struct Web {
    explicit Web(std::unique_ptr<bench::BenchCopy> c) : copy(std::move(c)) {}
    std::unique_ptr<bench::BenchCopy> copy;
    qint64 projno = 0, page = 0;
    bool make()
    {
        const db::Database& db = copy->s.data();
        projno = db.scalar("SELECT coalesce(max(projno), 1) + 1 FROM wpheds").toLongLong();
        page = 1;
        db::Transaction tx(db);
        db.insert("wpheds", {{"projno", projno}, {"websitecd", "pots"}});
        db.insert("wpagdets", {{"projno", projno}, {"wspageno", page}, {"pageseq", 1}});
        for (int i = 1; i <= 100; ++i)
            db.insert("wpdets", {{"projno", projno}, {"wspageno", page}, {"wspicno", i}, {"seq", i}});
        tx.commit();
        return true;
    }
};

void BM_WebInsertionBefore50Of100(benchmark::State& state)
{
    Web* w = bench::worldOnCopy<Web>(state, QStringLiteral("containerphotos"));
    if (!w)
        return;
    bench::AnsweringPrompter quiet;
    const db::Database& db = w->copy->s.data();
    for (auto _ : state) {
        plantphotos::placeInProject(w->copy->s, quiet, {w->projno, w->page, 0, 0, 7, 1},
                                    plantphotos::Where::Before, 50);
        state.PauseTiming();
        db.exec("DELETE FROM wpdets WHERE projno = ? AND wspageno = ? AND seq = 50", {w->projno, w->page});
        db.exec("UPDATE wpdets SET seq = seq - 1 WHERE projno = ? AND wspageno = ? AND seq > 50",
                {w->projno, w->page});
        state.ResumeTiming();
    }
}

// The fill of 45 and a photo folder on a copy, for the adder's Add.
struct Adding {
    explicit Adding(std::unique_ptr<bench::BenchCopy> c) : copy(std::move(c)) {}
    std::unique_ptr<bench::BenchCopy> copy;
    FillKey fill;
    qint64 pathcd = 0;
    bool make()
    {
        Session& s = copy->s;
        plantdata::loadSessionVariables(s);
        plantdata::Q6openfiles(s);
        const QVector<QVariantList> r = s.data().rows("SELECT potcd, potno, fillno FROM potpics WHERE "
                                                      "deleted = 0 GROUP BY 1, 2, 3 HAVING count(*) >= 45 "
                                                      "ORDER BY 1, 2, 3 LIMIT 1");
        pathcd =
            s.data().scalar("SELECT min(pathcd) FROM paths WHERE deleted = 0 AND pathp <> 0").toLongLong();
        if (r.isEmpty() || pathcd == 0)
            return false;
        fill = {r[0][0].toLongLong(), r[0][1].toLongLong(), r[0][2].toLongLong()};
        return true;
    }
};

void BM_AdderAddToTheFillOf45(benchmark::State& state)
{
    Adding* w = bench::worldOnCopy<Adding>(state, QStringLiteral("containerphotos_add"));
    if (!w)
        return;
    static int n = 0; // the runs of one program go on numbering
    qint64 seq = 0;
    for (auto _ : state) {
        const LinkDone done =
            linkToFill(w->copy->s, w->fill, {w->pathcd, QStringLiteral("added %1").arg(++n), "jpg", {}, 0},
                       QDateTime::currentDateTime());
        if (!done.linked()) {
            state.SkipWithError(
                ("the file was not linked: outcome " + std::to_string(int(done.outcome))).c_str());
            break;
        }
        seq = done.seq;
    }
    state.counters["last seq"] = double(seq);
}

// The container photo editor on a copy: the fill of 45 gains one photo with
// 50 rectangles over the specimens still in it (or over the first plants of
// the database when it holds fewer), each plant linked to the photo.
struct Editor {
    explicit Editor(std::unique_ptr<bench::BenchCopy> c) : copy(std::move(c)) {}
    std::unique_ptr<bench::BenchCopy> copy;
    FillKey fill;
    qint64 picno = 0;
    QVector<std::pair<qint64, qint64>> specimens; // plant, specimen
    std::shared_ptr<const volumes::DriveTable> drives;
    bool make()
    {
        Session& s = copy->s;
        plantdata::loadSessionVariables(s);
        plantdata::Q6openfiles(s);
        plantdata::Q6FillPTHS(s);
        drives = std::make_shared<const volumes::DriveTable>(volumes::DriveTable::scan());
        const db::Database& db = s.data();
        const QVector<QVariantList> r =
            db.rows("SELECT potcd, potno, fillno FROM potpics WHERE deleted = 0 "
                    "GROUP BY 1, 2, 3 HAVING count(*) >= 45 ORDER BY 1, 2, 3 LIMIT 1");
        if (r.isEmpty())
            return false;
        fill = {r[0][0].toLongLong(), r[0][1].toLongLong(), r[0][2].toLongLong()};
        for (const QVariantList& e : db.rows(
                 "SELECT plantno, specimenno FROM spevents WHERE deleted = 0 AND potcd = ? AND potno = ? AND "
                 "fillno = ? AND outdate IS NULL",
                 {fill.potcd, fill.potno, fill.fillno}))
            specimens << std::pair{e[0].toLongLong(), e[1].toLongLong()};
        if (specimens.size() < 5)
            for (const QVariantList& p : db.rows(
                     "SELECT plantno, specimenno FROM specimen WHERE deleted = 0 ORDER BY recno LIMIT 10"))
                specimens << std::pair{p[0].toLongLong(), p[1].toLongLong()};
        db::Transaction tx(db);
        picno = photostore::newPicno(db);
        db.insert("picheads", {{"picno", picno},
                               {"picpathcd", 1},
                               {"picfname", "TRAY_50"},
                               {"picftype", "jpg"},
                               {"oleflag", "L"},
                               {"phototitle", "Fifty marks"}});
        db.insert("potpics",
                  {{"potcd", fill.potcd}, {"potno", fill.potno}, {"fillno", fill.fillno}, {"picno", picno}});
        QSet<qint64> linked;
        for (int i = 0; i < 50; ++i) {
            const auto [plantno, specimenno] = specimens[i % specimens.size()];
            const int x1 = (i * 37) % 700, y1 = (i * 53) % 520;
            db.insert("picdets", {{"picno", picno},
                                  {"plantno", plantno},
                                  {"specimenno", specimenno},
                                  {"x1", x1},
                                  {"y1", y1},
                                  {"x2", x1 + 20 + i % 80},
                                  {"y2", y1 + 20 + i % 60}});
            if (!linked.contains(plantno))
                db.insert("plantpic", {{"plantno", plantno}, {"picno", picno}, {"seq", 900 + i}});
            linked.insert(plantno);
        }
        tx.commit();
        return true;
    }
};

Editor* editor(benchmark::State& state)
{
    return bench::worldOnCopy<Editor>(state, QStringLiteral("containerphotos-editor"));
}

// From nothing to the editor shown on the photo, its lists built and the
// photo looked for; beside the bare reads of the photo row, the fill's
// events with their specimens and plants, the photo's rectangles and the
// photographers.
void BM_EditorStartOn50Rectangles(benchmark::State& state)
{
    Editor* w = editor(state);
    if (!w)
        return;
    Session& s = w->copy->s;
    bench::AnsweringPrompter quiet;
    ScreenRegistry registry;
    ScriptedShortcutMenu menu;
    ProgramServices services;
    services.drives = w->drives;
    services.menu = &menu;
    ScreenContext context{s, quiet, registry};
    int lines = 0;
    sqlite3* raw = s.data().handle();
    bench::besideBare(
        state,
        [&] {
            s.flow().picno = w->picno;
            auto screen = std::make_unique<ContainerPhotoEditorScreen>(
                context,
                ContainerPhotoEditorContract::Args{w->picno, 1, 1, w->fill.potcd, w->fill.potno,
                                                   w->fill.fillno},
                services);
            screen->show();
            QCoreApplication::processEvents();
            lines = screen->findChild<QListWidget*>(QStringLiteral("splistx"))->count();
            screen->hide();
        },
        [&] {
            bench::bareRows(
                raw,
                {"SELECT * FROM picheads WHERE deleted = 0 AND picno = ?1",
                 "SELECT e.plantno, e.specimenno, m.smnsqty, m.recno, m.batchref, m.gardref, m.specimende, "
                 "p.* FROM spevents e LEFT JOIN specimen m ON m.deleted = 0 AND m.plantno = e.plantno AND "
                 "m.specimenno = e.specimenno LEFT JOIN plants p ON p.deleted = 0 AND p.plantno = e.plantno "
                 "WHERE e.deleted = 0 AND e.potcd = ?2 AND e.potno = ?3 AND e.fillno = ?4",
                 "SELECT recno, plantno, specimenno, x1, y1, x2, y2 FROM picdets WHERE deleted = 0 AND "
                 "picno = ?1 ORDER BY picno, plantno, recno",
                 "SELECT picownerna, picowner, recno FROM photogrs WHERE deleted = 0 ORDER BY picownerna"},
                {w->picno, w->fill.potcd, w->fill.potno, w->fill.fillno});
        });
    state.counters["lines"] = lines;
}
BENCHMARK(BM_EditorStartOn50Rectangles)->Unit(benchmark::kMillisecond);

void BM_EditorHitTest(benchmark::State& state)
{
    Editor* w = editor(state);
    if (!w)
        return;
    const gardenphotos::EditorNames names(w->copy->s);
    int i = 0;
    for (auto _ : state) {
        ++i;
        benchmark::DoNotOptimize(
            gardenphotos::plantTip(names, w->picno, QPoint((i * 17) % 780, (i * 29) % 580)));
    }
}
BENCHMARK(BM_EditorHitTest)->Unit(benchmark::kMillisecond);

// Each write of a rectangle as its button makes it, rolled back untimed:
// an add that links a plant new to the photo, a change, and the delete of
// a plant's last rectangle that unlinks it with the others.
void BM_EditorRectangleWrite(benchmark::State& state)
{
    Editor* w = editor(state);
    if (!w)
        return;
    const db::Database& db = w->copy->s.data();
    const gardenphotos::EditorNames names(w->copy->s);
    bench::AnsweringPrompter yes(Answer::Yes);
    const qint64 stranger =
        db.scalar("SELECT plantno FROM plants WHERE deleted = 0 AND plantno NOT IN (SELECT plantno FROM "
                  "plantpic WHERE deleted = 0 AND picno = ?) ORDER BY recno DESC LIMIT 1",
                  {w->picno})
            .toLongLong();
    const qint64 recno =
        db.scalar("SELECT recno FROM picdets WHERE deleted = 0 AND picno = ? ORDER BY recno LIMIT 1",
                  {w->picno})
            .toLongLong();
    const int which = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto tx = std::make_unique<db::Transaction>(db);
        state.ResumeTiming();
        if (which == 0)
            benchmark::DoNotOptimize(
                gardenphotos::addRectangle(w->copy->s, yes, {w->picno, stranger, 1, 0, 0, {10, 10, 60, 70}}));
        else if (which == 1)
            benchmark::DoNotOptimize(gardenphotos::changeRectangle(w->copy->s, yes, recno, {12, 14, 50, 60}));
        else
            benchmark::DoNotOptimize(
                gardenphotos::deleteRectangle(w->copy->s, yes, names, recno, true).unlinked);
        state.PauseTiming();
        tx.reset();
        state.ResumeTiming();
    }
    state.SetLabel(which == 0 ? "add with a new link" : which == 1 ? "change" : "delete with unlink");
}
BENCHMARK(BM_EditorRectangleWrite)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK(BM_ActivationAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActivationAllBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActivationFill45)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActivationFill45Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageOf20Thumbnails)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LastPageOfTheFillOf45)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WebInsertionBefore50Of100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdderAddToTheFillOf45)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::runWithApplication<QApplication>(argc, argv, [] { thePage().reset(); });
}
