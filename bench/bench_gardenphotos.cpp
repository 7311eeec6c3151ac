// The garden photo editor over the benchmark database (100,000 plants, 50,000
// photos). Its copy gains one garden photo with 500 rectangles over 200
// plants of one area, some tied to specimens, each plant linked to it.
// - Opening the editor's lists on that photo: the area list, the plants with
//   rectangles and the first plant's rectangles, beside the bare reads of
//   its area links, its rectangles and the plants' name rows. Goal: under
//   100 ms, within 2x the bare reads.
// - A click's hit test on that photo, and placing all 500 rectangles after a
//   resize (the conversion the redraw does). Goal: under 16 ms each.
// - Unlinking that photo with its 200 plant links, every question answered
//   Yes: one transaction (rolled back untimed). Goal: under 100 ms.
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BareRows.h"
#include "BenchSupport.h"
#include "frame/Session.h"
#include "gardenphotos/EditorLists.h"
#include "gardenphotos/EditorNames.h"
#include "gardenphotos/PhotoUnlink.h"
#include "gardenphotos/RectangleEdits.h"
#include "photostore/PhotoRectangles.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace mb;

namespace {

struct World {
    std::unique_ptr<bench::BenchCopy> copy;
    qint64 picno = 0;
    qint64 grno = 0, gnareacd = 0;
    qint64 firstPlant = 0;
};

World* world(benchmark::State& state)
{
    static std::unique_ptr<World> w = [] {
        auto made = std::make_unique<World>();
        made->copy = bench::BenchCopy::make(QStringLiteral("gardenphotos"));
        if (!made->copy)
            return made;
        Session& s = made->copy->s;
        plantdata::setpubvars(s);
        plantdata::Q6openfiles(s);
        const db::Database& db = s.data();
        const QVariantList area =
            db.rows("SELECT grno, gnareacd FROM gardens WHERE deleted = 0 GROUP BY grno, gnareacd "
                    "ORDER BY count(*) DESC LIMIT 1")
                .value(0);
        made->grno = area.value(0).toLongLong();
        made->gnareacd = area.value(1).toLongLong();
        QVector<qint64> plants;
        for (const QVariantList& r :
             db.rows("SELECT plantno FROM plants WHERE deleted = 0 ORDER BY plantno LIMIT 200"))
            plants << r[0].toLongLong();
        made->firstPlant = plants.value(0);
        db::Transaction tx(db);
        made->picno = db.scalar("SELECT max(picno) + 1 FROM picheads").toLongLong();
        db.insert("picheads", {{"picno", made->picno},
                               {"picpathcd", 1},
                               {"picfname", "IMG_BIG"},
                               {"picftype", "jpg"},
                               {"oleflag", "L"},
                               {"phototitle", "The whole garden"}});
        db.insert("gardpics",
                  {{"picno", made->picno}, {"grno", made->grno}, {"gnareacd", made->gnareacd}, {"seq", 999}});
        for (int i = 0; i < 500; ++i) {
            const qint64 plantno = plants[i % plants.size()];
            const int x1 = (i * 37) % 700, y1 = (i * 53) % 520;
            db.insert("picdets", {{"picno", made->picno},
                                  {"plantno", plantno},
                                  {"specimenno", i % 7 == 0 ? 1 : 0},
                                  {"grno", made->grno},
                                  {"gnareacd", made->gnareacd},
                                  {"x1", x1},
                                  {"y1", y1},
                                  {"x2", x1 + 20 + i % 80},
                                  {"y2", y1 + 20 + i % 60}});
        }
        for (int i = 0; i < plants.size(); ++i)
            db.insert("plantpic", {{"plantno", plants[i]}, {"picno", made->picno}, {"seq", 900 + i}});
        tx.commit();
        return made;
    }();
    if (!w->copy) {
        state.SkipWithError("no benchmark database; build the target bench_db first");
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
    QVector<photostore::StoredRect> rects;
    for (const QVariantList& r :
         w->copy->s.data().rows("SELECT x1, y1, x2, y2 FROM picdets WHERE deleted = 0 AND "
                                "picno = ?",
                                {w->picno}))
        rects.append({r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()});
    double ratio = 1.0;
    for (auto _ : state) {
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
    const auto areas = gardenphotos::photoAreaLines(db, w->picno);
    bench::AnsweringPrompter yes(Answer::Yes);
    for (auto _ : state) {
        auto tx = std::make_unique<db::Transaction>(db);
        benchmark::DoNotOptimize(gardenphotos::unlinkGardenPhoto(db, yes, names, w->picno, areas));
        state.PauseTiming();
        tx.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Unlink200)->Unit(benchmark::kMillisecond);

} // namespace
