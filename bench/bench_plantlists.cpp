// Plant lists over the benchmark database: every plant with display names and
// photo kinds, sorted (goal under 300 ms), one letter (goal under 20 ms), one
// genus, and one garden area of the Gardens page.
//
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BenchSupport.h"
#include "frame/Session.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "plantdata/PlantLists.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace mb;
using namespace mb::plantdata;

namespace {

// The session of a started program, opened once for every benchmark here.
Session* session(benchmark::State& state)
{
    return bench::benchSession(state);
}

void listOf(benchmark::State& state, PlantListQuery q)
{
    Session* s = session(state);
    if (!s)
        return;
    const NamePreferences prefs = NamePreferences::from(*s);
    const SubspeciesTypes types = SubspeciesTypes::load(s->data());
    q.switches = NameSwitches::all();
    int rows = 0;
    for (auto _ : state) {
        const PlantOrder order = listPlants(s->data(), q, prefs, types);
        rows = order.size();
        benchmark::DoNotOptimize(order.rows().constData());
    }
    state.counters["plants"] = rows;
}

// Argument "photos": 1 with the photo kinds the Plants page shows, 0 without.
void BM_AllPlantsSorted(benchmark::State& state)
{
    PlantListQuery q;
    q.photoKinds = state.range(0) != 0;
    listOf(state, q);
}
BENCHMARK(BM_AllPlantsSorted)->ArgName("photos")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_OneLetter(benchmark::State& state)
{
    PlantListQuery q;
    q.kind = PlantListQuery::Kind::Letter;
    q.letter = QChar(char16_t(state.range(0)));
    q.photoKinds = state.range(1) != 0;
    state.SetLabel(std::string(1, char(state.range(0))));
    listOf(state, q);
}
BENCHMARK(BM_OneLetter)
    ->ArgNames({"letter", "photos"})
    ->ArgsProduct({{'A', 'P', 'X'}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

void BM_OneGenus(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    // The genus with the most plants.
    const QString genus =
        s->data()
            .scalar(QStringLiteral("SELECT genus FROM plants WHERE deleted = 0 AND genus <> '' "
                                   "GROUP BY upper_genus ORDER BY count(*) DESC LIMIT 1"))
            .toString();
    int rows = 0;
    for (auto _ : state) {
        const PlantOrder order = fillplts(*s, genus);
        rows = order.size();
    }
    state.SetLabel(genus.toStdString());
    state.counters["plants"] = rows;
}
BENCHMARK(BM_OneGenus)->Unit(benchmark::kMillisecond);

void BM_GardenArea(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    // The area with the most plants, as rows of gr and area.
    const auto top = s->data().rows(QStringLiteral("SELECT grno, gnareacd FROM gardens WHERE deleted = 0 "
                                                   "GROUP BY grno, gnareacd ORDER BY count(*) DESC LIMIT 1"));
    if (top.isEmpty()) {
        state.SkipWithError("no garden rows");
        return;
    }
    fillgr(*s);
    int grRow = 0;
    for (int i = 0; i < s->gr.size(); ++i)
        if (s->gr[i].key.toLongLong() == top[0][0].toLongLong())
            grRow = i + 1;
    if (grRow == 0) {
        state.SkipWithError("the area's gardener is not in the list");
        return;
    }
    fillarea(*s, grRow);
    int areaRow = 0;
    for (int i = 0; i < s->area.size(); ++i)
        if (s->area[i].key.toLongLong() == top[0][1].toLongLong())
            areaRow = i + 1;
    PlantOrder order;
    for (auto _ : state)
        fillplts2(*s, grRow, areaRow, order);
    state.counters["plants"] = order.size();
}
BENCHMARK(BM_GardenArea)->Unit(benchmark::kMillisecond);

} // namespace
