// The commands' writes over a copy of the benchmark database, each run with
// commits that wait for the disk (synchronous FULL, what the program uses)
// and with synchronous NORMAL beside it: what durable commits cost. A user's
// writes are small: one venue, one spree, one plant placed in an area.
//
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BenchSupport.h"
#include "commands/SpreeRecords.h"
#include "mainwindow/AreaPlants.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace mb;

namespace {

// A session over a private copy, so the benchmark database stays as made.
Session* session(benchmark::State& state)
{
    static std::unique_ptr<bench::BenchCopy> copy;
    if (!copy) {
        if (!bench::benchDatabaseMade(state))
            return nullptr;
        copy = bench::BenchCopy::make(QStringLiteral("commands"));
        copy->s.today = QDate(2026, 6, 1);
    }
    copy->s.data().exec(QStringLiteral("PRAGMA synchronous=%1").arg(state.range(0)));
    return &copy->s;
}

void syncLabel(benchmark::State& state)
{
    state.SetLabel(state.range(0) == 2 ? "FULL" : "NORMAL");
}

void BM_AddVenue(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    static int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(commands::addVenue(*s, QStringLiteral("Bench fair %1").arg(++n)));
    syncLabel(state);
}
BENCHMARK(BM_AddVenue)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AddAndDeleteSpree(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    const commands::VenueAdded venue =
        commands::addVenue(*s, QStringLiteral("Bench spree venue %1").arg(state.range(0)));
    for (auto _ : state) {
        const qint64 recno = commands::addSpree(*s, venue.spreeVno, s->today, s->today, 12.5);
        commands::deleteSpree(*s, recno);
    }
    syncLabel(state);
}
BENCHMARK(BM_AddAndDeleteSpree)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PlacePlantInArea(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    const auto plants = s->data().rows(
        QStringLiteral("SELECT plantno FROM plants WHERE deleted = 0 ORDER BY recno DESC LIMIT 50000"));
    const auto area =
        s->data().rows(QStringLiteral("SELECT grno, gnareacd FROM gnareas WHERE deleted = 0 LIMIT 1"));
    if (plants.isEmpty() || area.isEmpty()) {
        state.SkipWithError("no plants or areas");
        return;
    }
    static qsizetype next = 0;
    for (auto _ : state) {
        const qint64 plantno = plants[next++ % plants.size()][0].toLongLong();
        benchmark::DoNotOptimize(
            mainwindow::addPlantToArea(*s, area[0][0].toLongLong(), area[0][1].toLongLong(), plantno));
    }
    syncLabel(state);
}
BENCHMARK(BM_PlacePlantInArea)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
