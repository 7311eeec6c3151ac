// Plant lists over the benchmark database: every plant with display names and
// photo kinds, sorted (goal under 300 ms), one letter (goal under 20 ms), one
// genus, and one garden area of the Gardens page. The plant stream of the
// Plants page: its first screen (goal under 50 ms at 100,000 plants, 100 ms for
// the whole list at a million) and its whole order, each beside the bare read,
// and a check that its rows are those of the whole build.
//
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BareRows.h"
#include "BenchSupport.h"
#include "frame/Session.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "plantdata/PlantLists.h"
#include "plantdata/PlantStream.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>

using namespace mb;
using namespace mb::plantdata;

namespace {

// SQLite counts its own heap in this benchmark alone (the program leaves the
// count off), so that bytes/row can leave its page cache out.
[[maybe_unused]] const bool kHeapCounted = [] {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 1);
    return sqlite3_initialize() == SQLITE_OK;
}();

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
        const PlantOrder order = fillGenusPlants(*s, genus);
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
    fillGardenerList(*s);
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
        fillAreaPlants(*s, grRow, areaRow, order);
    state.counters["plants"] = order.size();
}
BENCHMARK(BM_GardenArea)->Unit(benchmark::kMillisecond);

// ------------------------------------------------------------ plant stream

// Argument "letter": 0 for the whole list, else the letter.
PlantListQuery streamQuery(benchmark::State& state)
{
    PlantListQuery q;
    q.switches = NameSwitches::all();
    if (state.range(0) != 0) {
        q.kind = PlantListQuery::Kind::Letter;
        q.letter = QChar(char16_t(state.range(0)));
        state.SetLabel(std::string(1, char(state.range(0))));
    } else {
        state.SetLabel("all");
    }
    return q;
}

constexpr int kScreenRows = 40;

void BM_StreamFirstScreen(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    const PlantListQuery q = streamQuery(state);
    const NamePreferences prefs = NamePreferences::from(*s);
    const SubspeciesTypes types = SubspeciesTypes::load(s->data());
    int rows = 0;
    for (auto _ : state) {
        auto stream = PlantStream::open(*s, q, prefs, types);
        const QVector<PlantOrderRow> screen = stream->rowsAt(0, kScreenRows);
        benchmark::DoNotOptimize(screen.constData());
        rows = stream->size();
    }
    state.counters["plants"] = rows;
}
BENCHMARK(BM_StreamFirstScreen)->ArgName("letter")->Arg(0)->Arg('C')->Arg('P')->Unit(benchmark::kMillisecond);

// The first screen's rows as SQLite reads them along the name index.
void BM_BareFirstScreen(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    const PlantListQuery q = streamQuery(state);
    QString where;
    QStringList params;
    if (q.kind == PlantListQuery::Kind::Letter) {
        const QString low = QString(q.letter).toUpper();
        where = QStringLiteral(" AND upper_genus >= ? AND upper_genus < ? AND substr(genus, 1, 1) = ?");
        params << low << text::prefixUpperBound(low) << QString(q.letter);
    }
    const QString sql = QStringLiteral("SELECT ") +
                        plantListColumns().toString().remove(QStringLiteral("p.")) +
                        QStringLiteral(" FROM plants WHERE deleted = 0") + where +
                        QStringLiteral(" ORDER BY upper_genus LIMIT %1").arg(kScreenRows);
    int rows = 0;
    for (auto _ : state)
        rows = bench::bareRows(s->data(), sql, QVariantList(params.begin(), params.end()));
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BareFirstScreen)->ArgName("letter")->Arg(0)->Arg('C')->Arg('P')->Unit(benchmark::kMillisecond);

// The whole order; "bytes/row" is what the stream holds after it, per row
// (the heap's growth less SQLite's own, its page cache filling as it reads).
void BM_StreamOrderAll(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    PlantListQuery q = streamQuery(state);
    q.photoKinds = state.range(1) != 0;
    const NamePreferences prefs = NamePreferences::from(*s);
    const SubspeciesTypes types = SubspeciesTypes::load(s->data());
    int rows = 0;
    double bytes = 0;
    for (auto _ : state) {
        // Heap in use, large blocks (mapped apart) included, less SQLite's.
        const auto held = [] {
            const struct mallinfo2 m = mallinfo2();
            return double(m.uordblks) + double(m.hblkhd) - double(sqlite3_memory_used());
        };
        malloc_trim(0);
        const double before = held();
        auto stream = PlantStream::open(*s, q, prefs, types);
        stream->orderAll();
        rows = stream->size();
        bytes = held() - before;
    }
    state.counters["plants"] = rows;
    state.counters["bytes/row"] = rows ? bytes / rows : 0;
}
BENCHMARK(BM_StreamOrderAll)
    ->ArgNames({"letter", "photos"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);

// The longest single call while the order is read in idle slices, and while
// 400 jumps spread over the list each read on to their row.
void BM_StreamSlices(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    const PlantListQuery q = streamQuery(state);
    const NamePreferences prefs = NamePreferences::from(*s);
    const SubspeciesTypes types = SubspeciesTypes::load(s->data());
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    double worstIdle = 0, worstJump = 0;
    int calls = 0;
    for (auto _ : state) {
        auto idle = PlantStream::open(*s, q, prefs, types);
        for (bool more = true; more;) {
            const auto t = Clock::now();
            more = idle->orderSome();
            worstIdle = std::max(worstIdle, ms(Clock::now() - t));
            ++calls;
        }
        auto jumps = PlantStream::open(*s, q, prefs, types);
        const int n = jumps->size();
        constexpr int kJumps = 400;
        for (int j = 1; j <= kJumps; ++j) {
            const auto t = Clock::now();
            benchmark::DoNotOptimize(jumps->rowsAt(int(qint64(n) * j / kJumps) - kScreenRows, kScreenRows));
            worstJump = std::max(worstJump, ms(Clock::now() - t));
        }
    }
    state.counters["slices"] = calls;
    state.counters["worst slice ms"] = worstIdle;
    state.counters["worst jump ms"] = worstJump;
}
BENCHMARK(BM_StreamSlices)->ArgName("letter")->Arg(0)->Arg('C')->Iterations(1)->Unit(benchmark::kMillisecond);

// Every row's key columns read along the name index.
void BM_BareOrderAll(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    int rows = 0;
    for (auto _ : state)
        rows = bench::bareRows(
            s->data(),
            QStringLiteral("SELECT genus, species, subspecies, sspcode, cultivar, comname, colour, "
                           "recno FROM plants WHERE deleted = 0 ORDER BY upper_genus"),
            {});
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BareOrderAll)->Unit(benchmark::kMillisecond);

// Fails the run when the stream's rows are not the whole build's, row for row.
void BM_StreamMatchesWholeBuild(benchmark::State& state)
{
    Session* s = session(state);
    if (!s)
        return;
    const PlantListQuery q = streamQuery(state);
    const NamePreferences prefs = NamePreferences::from(*s);
    const SubspeciesTypes types = SubspeciesTypes::load(s->data());
    for (auto _ : state) {
        PlantListBuild build;
        build.ties = PlantTies::FoldedName;
        const PlantOrder whole = buildPlantList(s->data(), q, prefs, types, build);
        auto stream = PlantStream::open(*s, q, prefs, types);
        stream->orderAll();
        if (stream->size() != whole.size()) {
            state.SkipWithError(qPrintable(QStringLiteral("the stream has %1 rows, the whole build %2")
                                               .arg(stream->size())
                                               .arg(whole.size())));
            return;
        }
        constexpr int kWindow = 2000;
        for (int first = 0; first < whole.size(); first += kWindow) {
            const QVector<PlantOrderRow> rows = stream->rowsAt(first, kWindow);
            for (int i = 0; i < rows.size(); ++i) {
                const PlantOrderRow& a = rows[i];
                const PlantOrderRow& b = whole.rows()[first + i];
                if (a.plname != b.plname || a.plantno != b.plantno || a.plixname != b.plixname ||
                    a.abrcollect != b.abrcollect || a.plgroup != b.plgroup || a.colour != b.colour ||
                    a.lhaslpics != b.lhaslpics || a.lhaswpics != b.lhaswpics || a.recnum != b.recnum) {
                    state.SkipWithError(
                        qPrintable(QStringLiteral("row %1 differs: %2 (record %3), whole build %4 "
                                                  "(record %5)")
                                       .arg(first + i)
                                       .arg(a.plname)
                                       .arg(a.recnum)
                                       .arg(b.plname)
                                       .arg(b.recnum)));
                    return;
                }
            }
        }
        state.counters["plants"] = whole.size();
    }
}
BENCHMARK(BM_StreamMatchesWholeBuild)
    ->ArgName("letter")
    ->Arg(0)
    ->Arg('C')
    ->Arg('P')
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
