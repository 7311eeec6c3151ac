// The main window's lists over the benchmark database: a letter of the Plants
// page, the whole plant list, the largest genus, and one garden area of the
// Gardens page, each plain and with the specimen filters on. Each is timed to
// its whole order (a streamed list read on to its end; its first screen and
// its longest idle slice printed too) beside the statements it ran, captured
// in a first run and replayed bare (bare_ms, x_bare; an area's every part,
// prepared once and bound per run, as the list runs them, and beside it the
// area with every part on the list's connection, one_conn_ms). Budgets: a
// letter or an area under 100 ms, the whole list under 1 s; the whole order
// within 1.5 x its bare read; no idle slice over 50 ms.
//
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BareRows.h"
#include "BenchSupport.h"
#include "frame/PickKeys.h"
#include "mainwindow/GardensList.h"
#include "mainwindow/PlantsList.h"
#include "mainwindow/ScreenState.h"
#include "mainwindow/SpecimenLines.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace mb;
using namespace mb::mainwindow;

namespace {

// One session opened as the program opens it, kept for every benchmark.
Session* session(benchmark::State& state)
{
    return bench::benchSession(state);
}

ListOptions options(bool filtered)
{
    ListOptions o;
    o.prefs.showPicInfo = true;
    if (filtered) {
        o.prefs.filters = FilterFlags::defaults();
        o.photos = PhotoFilter::DiscOrWeb;
    }
    return o;
}

// The gardener of grno 20 and its first real area.
std::pair<int, int> firstGarden(Session& s)
{
    const int gr = mb::rowOf(s.gr, 20);
    return {gr, plantdata::fillarea(s, gr)};
}

// The lines of a first screen.
constexpr int kScreenLines = 40;

// One list as the Plants page asks for it: the list, its first screen of
// lines, then (a streamed list) the rest of its order, as the idle slices
// read it. Beside it, the statements it ran replayed bare; also printed: the
// first screen's time.
void plantsList(benchmark::State& state, const char* code, bool filtered, qint64 genuscd = 0,
                bool stream = true)
{
    Session* s = session(state);
    if (!s)
        return;
    ListOptions o = options(filtered);
    o.streamLists = stream;
    const auto [gr, area] = firstGarden(*s);
    int listed = 0;
    std::vector<double> firsts;
    double longest = 0; // the longest idle slice
    auto run = [&] {
        const auto t0 = std::chrono::steady_clock::now();
        PlantsList l = fillPlantsList(*s, o, QLatin1String(code), gr, area, genuscd);
        for (qsizetype i = 0; i < std::min<qsizetype>(kScreenLines, l.lines.size()); ++i)
            benchmark::DoNotOptimize(l.lines.at(i).text);
        firsts.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        for (bool more = bool(l.streamed); more;) {
            const auto t = std::chrono::steady_clock::now();
            more = l.streamed->orderSome();
            longest = std::max(
                longest,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count());
        }
        listed = countListedPlants(l.lines, s->initno); // read to its end by now
        benchmark::DoNotOptimize(l.lines.size());
    };
    sqlite3* h = s->data().handle();
    const QStringList statements = bench::captureStatements(h, run);
    firsts.clear();
    longest = 0;
    bench::besideBare(state, run, [&] { benchmark::DoNotOptimize(bench::bareRows(h, statements)); });
    std::nth_element(firsts.begin(), firsts.begin() + qsizetype(firsts.size() / 2), firsts.end());
    state.counters["first screen ms"] = firsts.empty() ? 0 : firsts[firsts.size() / 2];
    state.counters["plants listed"] = listed;
    state.counters["statements"] = double(statements.size());
    state.counters["longest slice ms"] = longest;
}

void BM_PlantsLetter(benchmark::State& state, const char* letter)
{
    plantsList(state, letter, false);
}
BENCHMARK_CAPTURE(BM_PlantsLetter, C, "C")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlantsLetter, P, "P")->Unit(benchmark::kMillisecond);

void BM_PlantsLetterFiltered(benchmark::State& state, const char* letter)
{
    plantsList(state, letter, true);
}
BENCHMARK_CAPTURE(BM_PlantsLetterFiltered, C, "C")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlantsLetterFiltered, P, "P")->Unit(benchmark::kMillisecond);

void BM_PlantsAll(benchmark::State& state)
{
    plantsList(state, kShowAll, false);
}
BENCHMARK(BM_PlantsAll)->Unit(benchmark::kMillisecond);

void BM_PlantsAllFiltered(benchmark::State& state)
{
    plantsList(state, kShowAll, true);
}
BENCHMARK(BM_PlantsAllFiltered)->Unit(benchmark::kMillisecond);

// The same list built whole before it shows, as it was before it was streamed.
void BM_PlantsAllFilteredBuiltWhole(benchmark::State& state)
{
    plantsList(state, kShowAll, true, 0, false);
}
BENCHMARK(BM_PlantsAllFilteredBuiltWhole)->Unit(benchmark::kMillisecond);

// The genus of the generator's big genus (1,000 plants at every size).
void BM_PlantsGenus(benchmark::State& state)
{
    plantsList(state, kShowGenus, false, 1);
}
BENCHMARK(BM_PlantsGenus)->Unit(benchmark::kMillisecond);

void BM_PlantsGenusFiltered(benchmark::State& state)
{
    plantsList(state, kShowGenus, true, 1);
}
BENCHMARK(BM_PlantsGenusFiltered)->Unit(benchmark::kMillisecond);

void gardensList(benchmark::State& state, bool filtered)
{
    Session* s = session(state);
    if (!s)
        return;
    ListOptions o = options(filtered);
    if (filtered) {
        o.prefs.totalSell = true;
        o.snapyear = 2015;
    }
    const auto [gr, area] = firstGarden(*s);
    int showing = 0;
    // Its plants are read in parts: every statement, the readers' too, is
    // replayed as the list runs it.
    bench::besideItsStatementsInParts(state, s->data(), [&] {
        const GardensList l = fillGardensList(*s, o, gr, area);
        benchmark::DoNotOptimize(l.lines.wholeSize()); // read to its end
        showing = l.showing();
    });
    state.counters["plants listed"] = showing;
}

void BM_GardensArea(benchmark::State& state)
{
    gardensList(state, false);
}
BENCHMARK(BM_GardensArea)->Unit(benchmark::kMillisecond);

void BM_GardensAreaFilteredWithTotals(benchmark::State& state)
{
    gardensList(state, true);
}
BENCHMARK(BM_GardensAreaFilteredWithTotals)->Unit(benchmark::kMillisecond);

void BM_SpecimenLinesOfAPlant(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    const ListOptions o = options(true);
    const qint64 plantno =
        s->data()
            .scalar("SELECT plantno FROM specimen WHERE deleted = 0 GROUP BY plantno ORDER BY count(*) DESC "
                    "LIMIT 1")
            .toLongLong();
    qsizetype lines = 0;
    for (auto _ : state) {
        const SpecimenLines l = buildSpecimenLines(*s, o, {plantno, Page::Gardens, false, {20, 2}, 1});
        lines = l.lines.size();
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_SpecimenLinesOfAPlant)->Unit(benchmark::kMicrosecond);

} // namespace
