// One keystroke of the type-ahead boxes over 100,000 plants: from the typed
// text to the rows the match list shows at once (the first page of
// cultivars, species, common names and accessions). Budget: 16 ms a keystroke. The
// two-letter cases take the prefix that most cultivars (or species) begin
// with, the worst a user can type. The whole list of such a prefix, which
// the match list reads a page at a time while the window is idle, is timed too.
//
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BareRows.h"
#include "BenchSupport.h"
#include "frame/Session.h"
#include "mainwindow/SearchLookups.h"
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

// What a keystroke of a paged box reads: the first page, the whole list
// page by page, or the whole look-up at once.
enum class Read { FirstPage, WholeList, WholeRead };

// A keystroke of a paged box over `key`, timed beside its own statements,
// captured as it ran them and replayed bare.
template <typename Feed, typename Whole>
void timeKeystroke(benchmark::State& state, sqlite3* handle, const QString& key, Read read, Feed feed,
                   Whole whole)
{
    qsizetype rows = 0;
    auto run = [&] {
        MatchRows found;
        if (read == Read::WholeRead) {
            found = whole(key);
        } else {
            auto matches = feed(key);
            found = read == Read::WholeList ? matches.all() : matches.next(kFirstPage);
        }
        rows = found.size();
        benchmark::DoNotOptimize(found.data());
    };
    const QStringList statements = bench::captureStatements(handle, run);
    bench::besideBare(state, run, [&] { benchmark::DoNotOptimize(bench::bareRows(handle, statements)); });
    state.SetLabel(key.toStdString());
    state.counters["rows"] = double(rows);
}

// A paged box over the commonest two letters of `field` in `table`.
template <typename Feed, typename Whole>
void pagedKeystroke(benchmark::State& state, const QString& table, const QString& field, Read read, Feed feed,
                    Whole whole)
{
    const db::Database* db = database(state);
    if (!db)
        return;
    timeKeystroke(
        state, db->handle(), matchKey(commonestPrefix(*db, table, field, 2)), read,
        [&](const QString& key) { return feed(*db, key); },
        [&](const QString& key) { return whole(*db, key); });
}

// The species box of the Gardens page.
void speciesKeystroke(benchmark::State& state, Read read)
{
    pagedKeystroke(
        state, QStringLiteral("specdata"), QStringLiteral("species"), read,
        [](const db::Database& db, const QString& key) { return SpeciesMatches(db, key, MatchSource::Mine); },
        [](const db::Database& db, const QString& key) { return lookupSpecies(db, key, MatchSource::Mine); });
}

void BM_SpeciesKeystroke2(benchmark::State& state)
{
    speciesKeystroke(state, Read::FirstPage);
}
BENCHMARK(BM_SpeciesKeystroke2)->Unit(benchmark::kMillisecond);

void BM_SpeciesWholeList2(benchmark::State& state)
{
    speciesKeystroke(state, Read::WholeList);
}
BENCHMARK(BM_SpeciesWholeList2)->Unit(benchmark::kMillisecond);

// The whole read at once, as the boxes that are not paged still read it.
void BM_SpeciesWholeRead2(benchmark::State& state)
{
    speciesKeystroke(state, Read::WholeRead);
}
BENCHMARK(BM_SpeciesWholeRead2)->Unit(benchmark::kMillisecond);

// The common-name box of the Search page and the specimens window.
void commonNameKeystroke(benchmark::State& state, Read read)
{
    pagedKeystroke(
        state, QStringLiteral("plants"), QStringLiteral("comname"), read,
        [](const db::Database& db, const QString& key) { return CommonNameMatches(db, key); },
        [](const db::Database& db, const QString& key) { return lookupCommonNames(db, key); });
}

void BM_CommonNameKeystroke2(benchmark::State& state)
{
    commonNameKeystroke(state, Read::FirstPage);
}
BENCHMARK(BM_CommonNameKeystroke2)->Unit(benchmark::kMillisecond);

void BM_CommonNameWholeList2(benchmark::State& state)
{
    commonNameKeystroke(state, Read::WholeList);
}
BENCHMARK(BM_CommonNameWholeList2)->Unit(benchmark::kMillisecond);

void BM_CommonNameWholeRead2(benchmark::State& state)
{
    commonNameKeystroke(state, Read::WholeRead);
}
BENCHMARK(BM_CommonNameWholeRead2)->Unit(benchmark::kMillisecond);

// The Search page's accession box: every accession number of the
// benchmark database begins with its year, so two letters match every
// specimen. Its first page, the whole list page by page, or the whole read
// at once, each beside its statements replayed bare.
void accessionKeystroke(benchmark::State& state, Read read)
{
    Session* s = bench::benchSession(state);
    if (!s)
        return;
    timeKeystroke(
        state, s->data().handle(),
        matchKey(commonestPrefix(s->data(), QStringLiteral("specimen"), QStringLiteral("gardref"), 2)), read,
        [&](const QString& key) { return mainwindow::AccessionMatches(*s, key); },
        [&](const QString& key) { return mainwindow::lookupAccessions(*s, key); });
}

void BM_AccessionKeystroke2(benchmark::State& state)
{
    accessionKeystroke(state, Read::FirstPage);
}
BENCHMARK(BM_AccessionKeystroke2)->Unit(benchmark::kMillisecond);

void BM_AccessionWholeList2(benchmark::State& state)
{
    accessionKeystroke(state, Read::WholeList);
}
BENCHMARK(BM_AccessionWholeList2)->Unit(benchmark::kMillisecond);

void BM_AccessionWholeRead2(benchmark::State& state)
{
    accessionKeystroke(state, Read::WholeRead);
}
BENCHMARK(BM_AccessionWholeRead2)->Unit(benchmark::kMillisecond);

} // namespace
