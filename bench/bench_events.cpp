// The container part of the events screen and the pot usage screen over the
// benchmark database (1,000 containers of about 25 items, a quarter of the
// specimens in containers, multiple-pot placings): marking the free items of
// every container as the events screen opens, and the pot usage list of every
// item. Goals: each under 300 ms and within twice the bare grouped query of
// the same rows, printed beside them as BM_Bare*. Then the events report
// over the whole plant list: its lines (goal under 1 s) and every entry with
// its chain, events and tasks (goal under 2 s), beside the bare read of the
// specimens and events.
//
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BenchSupport.h"
#include "events/EventsReport.h"
#include "events/PotUsage.h"
#include "frame/Session.h"
#include "plantdata/OpenDatabase.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace mb;
using namespace mb::events;

namespace {

Session* session(benchmark::State& state)
{
    return bench::benchSession(state);
}

// findfreepots over every container.
void BM_MarkFreeItems(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    int free = 0;
    for (auto _ : state) {
        const QVector<ContainerChoice> list = containerChoices(s->data(), true, true);
        free = int(std::count_if(list.begin(), list.end(), [](const ContainerChoice& c) { return c.free; }));
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["free containers"] = free;
}
BENCHMARK(BM_MarkFreeItems)->Unit(benchmark::kMillisecond);

// The open items and the highest fills, bare: the two grouped queries alone.
void BM_BareOpenItemsAndFills(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    for (auto _ : state) {
        int rows = 0;
        for (const char* sql :
             {"SELECT potcd, potno FROM spevents WHERE deleted = 0 AND potcd <> 0 AND coalesce(outdate, '') "
              "= '' "
              "UNION SELECT potcd, potno FROM multipot WHERE deleted = 0 AND coalesce(outdate, '') = ''",
              "SELECT potcd, potno, max(fillno) FROM (SELECT potcd, potno, fillno FROM spevents WHERE "
              "deleted = 0 "
              "AND potcd <> 0 UNION ALL SELECT potcd, potno, fillno FROM multipot WHERE deleted = 0) GROUP "
              "BY "
              "potcd, potno",
              "SELECT recno, potcd, potde, qty FROM pots WHERE deleted = 0 ORDER BY potcd, recno"}) {
            db::Statement st = s->data().prepare(QString::fromLatin1(sql));
            while (st.next())
                ++rows;
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_BareOpenItemsAndFills)->Unit(benchmark::kMillisecond);

// ZK100S45's list of every item, with its occupancy.
void BM_PotUsageAll(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    int items = 0;
    for (auto _ : state) {
        const UsageList list = usageList(occupancy(s->data()), QStringLiteral("ALL"));
        items = list.items;
        benchmark::DoNotOptimize(list.lines.data());
    }
    state.counters["items"] = items;
}
BENCHMARK(BM_PotUsageAll)->Unit(benchmark::kMillisecond);

// The grouped queries the occupancy reads, bare.
void BM_BareOccupancy(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    for (auto _ : state) {
        int rows = 0;
        for (const char* sql :
             {"SELECT potcd, potno, sum(multino = 0 AND coalesce(outdate, '') = ''), max(multino > 0) FROM "
              "spevents WHERE deleted = 0 AND potcd <> 0 GROUP BY potcd, potno",
              "SELECT potcd, potno, potqty, multino FROM multipot WHERE deleted = 0 AND coalesce(outdate, "
              "'') = '' "
              "ORDER BY potcd, potno, fillno, recno",
              "SELECT recno, potcd, potde, qty FROM pots WHERE deleted = 0 ORDER BY potcd, recno"}) {
            db::Statement st = s->data().prepare(QString::fromLatin1(sql));
            while (st.next())
                ++rows;
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_BareOccupancy)->Unit(benchmark::kMillisecond);

// Every plant of the database, as the main window's whole list hands them over.
QVector<qint64> allPlants(Session& s)
{
    QVector<qint64> out;
    db::Statement st =
        s.data().prepare(QStringLiteral("SELECT plantno FROM plants WHERE deleted = 0 ORDER BY recno"));
    while (st.next())
        out << st.integer(0);
    return out;
}

// ZK629S02 over the whole plant list: its lines.
void BM_ReportList(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    const QVector<qint64> plants = allPlants(*s);
    int lines = 0;
    for (auto _ : state) {
        const QVector<ReportRow> rows = reportRows(*s, plants);
        lines = int(rows.size());
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_ReportList)->Unit(benchmark::kMillisecond);

// Every entry with its chain, events and tasks.
void BM_ReportEntries(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    const QVector<ReportRow> rows = reportRows(*s, allPlants(*s));
    const ReportOptions o;
    int entries = 0;
    for (auto _ : state) {
        const QVector<QString> e = reportEntries(*s, rows, o, [](int, int) { return true; });
        entries = int(e.size());
        benchmark::DoNotOptimize(e.data());
    }
    state.counters["entries"] = entries;
}
BENCHMARK(BM_ReportEntries)->Unit(benchmark::kMillisecond);

// The rows they read, bare: every specimen and every event.
void BM_BareSpecimensAndEvents(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    for (auto _ : state) {
        int rows = 0;
        for (const char* sql :
             {"SELECT recno, plantno, specimenno, parentno, smnsqty, gardref, purchasedt, planteddt, "
              "dieddt, grno, gnareacd, batchno FROM specimen WHERE deleted = 0 ORDER BY plantno, "
              "specimenno",
              "SELECT plantno, specimenno, eventdt, statuscd, culturecd FROM spevents WHERE deleted "
              "= 0 ORDER BY plantno, specimenno, eventdt, recno"}) {
            db::Statement st = s->data().prepare(QString::fromLatin1(sql));
            while (st.next())
                ++rows;
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_BareSpecimensAndEvents)->Unit(benchmark::kMillisecond);

} // namespace
