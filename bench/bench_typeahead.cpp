// One keystroke of the Gardens page's type-ahead boxes over 100,000 plants:
// from the typed text to the rows the match list shows at once (the first
// page of cultivars; the species whole). Budget: 16 ms a keystroke. The
// two-letter cases take the prefix that most cultivars (or species) begin
// with, the worst a user can type. The whole list of such a prefix, which
// the match list reads a page at a time while the window is idle, is timed too.
//
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BareRows.h"
#include "BenchSupport.h"
#include "frame/Session.h"
#include "plantdata/MatchLookup.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace mb;

namespace {

const db::Database* database(benchmark::State& state)
{
    static std::unique_ptr<db::Database> db;
    if (!db && bench::benchDatabaseMade(state))
        db = db::Database::open(bench::benchDataFile(), db::Location::User,
                                {.create = false, .readOnly = true});
    return db.get();
}

// The most common beginning of `field` in `table`, `letters` long.
QString commonestPrefix(const db::Database& db, const QString& table, const QString& field, int letters)
{
    return db
        .scalar(
            QStringLiteral("SELECT substr(upper_%1, 1, ?) AS k FROM %2 WHERE deleted = 0 AND length(%1) >= ? "
                           "GROUP BY k ORDER BY count(*) DESC LIMIT 1")
                .arg(field, table),
            {letters, letters})
        .toString();
}

// The rows the match list reads at a keystroke (MatchList::kFirstPage).
constexpr int kFirstPage = 100;

void cultivarKeystroke(benchmark::State& state, int letters, bool whole)
{
    const db::Database* db = database(state);
    if (!db)
        return;
    const QString typed =
        commonestPrefix(*db, QStringLiteral("plants"), QStringLiteral("cultivar"), letters).toLower();
    qsizetype rows = 0;
    for (auto _ : state) {
        CultivarMatches matches(*db, matchKey(typed), MatchSource::Mine, true);
        const MatchRows found = whole ? matches.all() : matches.next(kFirstPage);
        rows = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.SetLabel(typed.toStdString());
    state.counters["rows"] = double(rows);
}

void BM_CultivarKeystroke2(benchmark::State& state)
{
    cultivarKeystroke(state, 2, false);
}
BENCHMARK(BM_CultivarKeystroke2)->Unit(benchmark::kMillisecond);

void BM_CultivarKeystroke3(benchmark::State& state)
{
    cultivarKeystroke(state, 3, false);
}
BENCHMARK(BM_CultivarKeystroke3)->Unit(benchmark::kMillisecond);

void BM_CultivarWholeList2(benchmark::State& state)
{
    cultivarKeystroke(state, 2, true);
}
BENCHMARK(BM_CultivarWholeList2)->Unit(benchmark::kMillisecond);

// The species box: the first page of the commonest two letters as the list
// reads it at a keystroke (`paged`), or the whole list. Each is timed beside
// its own statements, captured as it ran them and replayed bare.
void speciesKeystroke(benchmark::State& state, bool paged, bool whole)
{
    const db::Database* db = database(state);
    if (!db)
        return;
    const QString typed =
        commonestPrefix(*db, QStringLiteral("specdata"), QStringLiteral("species"), 2).toLower();
    qsizetype rows = 0;
    auto run = [&] {
        MatchRows found;
        if (!paged) {
            found = lookupSpecies(*db, matchKey(typed), MatchSource::Mine);
        } else {
            SpeciesMatches matches(*db, matchKey(typed), MatchSource::Mine);
            found = whole ? matches.all() : matches.next(kFirstPage);
        }
        rows = found.size();
        benchmark::DoNotOptimize(found.data());
    };
    const QStringList statements = bench::captureStatements(db->handle(), run);
    bench::besideBare(state, run,
                      [&] { benchmark::DoNotOptimize(bench::bareRows(db->handle(), statements)); });
    state.SetLabel(typed.toStdString());
    state.counters["rows"] = double(rows);
}

void BM_SpeciesKeystroke2(benchmark::State& state)
{
    speciesKeystroke(state, true, false);
}
BENCHMARK(BM_SpeciesKeystroke2)->Unit(benchmark::kMillisecond);

void BM_SpeciesWholeList2(benchmark::State& state)
{
    speciesKeystroke(state, true, true);
}
BENCHMARK(BM_SpeciesWholeList2)->Unit(benchmark::kMillisecond);

// The whole read at once, as the boxes that are not paged still read it.
void BM_SpeciesWholeRead2(benchmark::State& state)
{
    speciesKeystroke(state, false, true);
}
BENCHMARK(BM_SpeciesWholeRead2)->Unit(benchmark::kMillisecond);

} // namespace
