// The container part of the events screen and the pot usage screen over the
// benchmark database (1,000 containers of about 25 items, a quarter of the
// specimens in containers, multiple-pot placings): marking the free items of
// every container as the events screen opens, and the pot usage list of every
// item. Goals: each under 300 ms and within twice the bare grouped query of
// the same rows, printed beside them as BM_Bare*.
//
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "events/PotUsage.h"
#include "frame/Session.h"
#include "plantdata/OpenDatabase.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <memory>

using namespace mb;
using namespace mb::events;

namespace {

QString benchFolder()
{
    const QString env = qEnvironmentVariable("MARROWBY_BENCH_DB");
    return env.isEmpty() ? QStringLiteral(MB_BENCH_DB) : env;
}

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

} // namespace
