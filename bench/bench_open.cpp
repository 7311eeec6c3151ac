// Opening the benchmark database: the table layer's open alone, and a whole
// program start's opening (both files, the session variables, every pick list
// and the photo folders). Budget: ZK604 usable within 1 s.
//
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BenchSupport.h"
#include "frame/Session.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QDir>

#include <benchmark/benchmark.h>

using namespace mb;

namespace {

void BM_DatabaseOpen(benchmark::State& state)
{
    if (!bench::benchDatabaseMade(state))
        return;
    const QString file = bench::benchDataFile();
    for (auto _ : state) {
        auto db = db::Database::open(file, db::Location::User, {});
        benchmark::DoNotOptimize(db.get());
    }
}
BENCHMARK(BM_DatabaseOpen)->Unit(benchmark::kMillisecond);

void BM_OpenFolderWithPickLists(benchmark::State& state)
{
    if (!bench::benchDatabaseMade(state))
        return;
    const QString program = QDir(bench::benchFolder()).filePath(QStringLiteral("program"));
    qsizetype rows = 0;
    for (auto _ : state) {
        Session s;
        plantdata::openDatabaseFolder(s, bench::benchFolder(), program);
        plantdata::loadSessionVariables(s);
        plantdata::Q6openfiles(s);
        plantdata::Q6FillPTHS(s);
        rows = s.gr.size() + s.area.size() + s.grps.size() + s.ftyp.size() + s.ssp.size() + s.pths.size();
        s.closeDatabases();
    }
    state.counters["pick list rows"] = double(rows);
}
BENCHMARK(BM_OpenFolderWithPickLists)->Unit(benchmark::kMillisecond);

} // namespace
