// The main window's lists over the benchmark database: a letter of the Plants
// page, the whole plant list, and one garden area of the Gardens page, each
// plain and with the specimen filters on. Budgets: a letter or an area under
// 100 ms, the whole list under 1 s.
//
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "mainwindow/GardensList.h"
#include "mainwindow/PlantsList.h"
#include "mainwindow/ScreenState.h"
#include "mainwindow/SpecimenLines.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"

#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <memory>

using namespace mb;
using namespace mb::mainwindow;

namespace {

QString benchFolder()
{
    const QString env = qEnvironmentVariable("MARROWBY_BENCH_DB");
    return env.isEmpty() ? QStringLiteral(MB_BENCH_DB) : env;
}

// One session opened as the program opens it, kept for every benchmark.
Session* session(benchmark::State& state)
{
    static std::unique_ptr<Session> s;
    if (s)
        return s.get();
    if (!QFileInfo::exists(QDir(benchFolder()).filePath(QString::fromLatin1(kDataFileName)))) {
        state.SkipWithError(qPrintable(
            QStringLiteral("no database in %1; build the target bench_db first").arg(benchFolder())));
        return nullptr;
    }
    s = std::make_unique<Session>();
    plantdata::openDatabaseFolder(*s, benchFolder(), QDir(benchFolder()).filePath(QStringLiteral("program")));
    plantdata::setpubvars(*s);
    plantdata::Q6openfiles(*s);
    return s.get();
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
    const int gr = rowOfKey(s.gr, 20);
    plantdata::fillarea(s, gr);
    return {gr, int(s.nPubVar1)};
}

void plantsList(benchmark::State& state, const char* code, bool filtered)
{
    Session* s = session(state);
    if (!s)
        return;
    const ListOptions o = options(filtered);
    const auto [gr, area] = firstGarden(*s);
    int listed = 0;
    for (auto _ : state) {
        const PlantsList l = fillmyplts(*s, o, QLatin1String(code), gr, area);
        listed = l.listed;
        benchmark::DoNotOptimize(l.lines.data());
    }
    state.counters["plants listed"] = listed;
}

void BM_PlantsLetter(benchmark::State& state)
{
    plantsList(state, "C", false);
}
BENCHMARK(BM_PlantsLetter)->Unit(benchmark::kMillisecond);

void BM_PlantsLetterFiltered(benchmark::State& state)
{
    plantsList(state, "C", true);
}
BENCHMARK(BM_PlantsLetterFiltered)->Unit(benchmark::kMillisecond);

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
    for (auto _ : state) {
        const GardensList l = fillgaplts(*s, o, gr, area);
        showing = l.showing;
        benchmark::DoNotOptimize(l.lines.data());
    }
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
        const SpecimenLines l = getsmns(*s, o, {plantno, Page::Gardens, false, {20, 2}, 1});
        lines = l.lines.size();
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_SpecimenLinesOfAPlant)->Unit(benchmark::kMicrosecond);

} // namespace
