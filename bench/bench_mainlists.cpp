// The main window's lists over the benchmark database: a letter of the Plants
// page, the whole plant list, and one garden area of the Gardens page, each
// plain and with the specimen filters on. Budgets: a letter or an area under
// 100 ms, the whole list under 1 s.
//
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BenchSupport.h"
#include "mainwindow/GardensList.h"
#include "mainwindow/PlantsList.h"
#include "mainwindow/ScreenState.h"
#include "mainwindow/SpecimenLines.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "platform/db/RawQuery.h"
#include "platform/db/TextRules.h"

#include <QStringBuilder>

#include <benchmark/benchmark.h>

#include <memory>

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
    const int gr = plantdata::rowOfKey(s.gr, 20);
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
        benchmark::DoNotOptimize(l.lines.size());
    }
    state.counters["plants listed"] = listed;
}

void BM_PlantsLetter(benchmark::State& state)
{
    plantsList(state, "C", false);
}
BENCHMARK(BM_PlantsLetter)->Unit(benchmark::kMillisecond);

void BM_PlantsLetterFiltered(benchmark::State& state, const char* letter)
{
    plantsList(state, letter, true);
}
BENCHMARK_CAPTURE(BM_PlantsLetterFiltered, C, "C")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlantsLetterFiltered, P, "P")->Unit(benchmark::kMillisecond);

// The bare SQLite read of the same rows: the letter's plants with their name
// columns and photo links, every text's bytes touched; with the filters, also
// the live specimens and the gardener's placements of those plants.
qint64 touch(db::RawQuery& q)
{
    qint64 sum = 0;
    sqlite3_stmt* h = q.handle();
    for (int c = 0, n = sqlite3_column_count(h); c < n; ++c)
        sum += q.bytes(c).size();
    return sum;
}

void bareLetter(benchmark::State& state, const char* letter, bool filtered)
{
    Session* s = session(state);
    if (!s)
        return;
    firstGarden(*s);
    const QString low = QString::fromLatin1(letter);
    const QVariantList params{low, text::prefixUpperBound(low), low, low, text::prefixUpperBound(low), low};
    const QString where =
        QStringLiteral(" WHERE p.deleted = 0 AND ((p.upper_genus >= ? AND p.upper_genus < ? "
                       "AND substr(p.genus, 1, 1) = ?) OR (p.genus = '' AND p.upper_comname >= ? "
                       "AND p.upper_comname < ? AND substr(p.comname, 1, 1) = ?))");
    qint64 rows = 0;
    for (auto _ : state) {
        rows = 0;
        qint64 bytes = 0;
        db::RawQuery q(
            s->data(),
            QStringLiteral("SELECT p.plantno, p.genuscd, p.speciescd, p.divcd, p.genus, p.species, "
                           "p.subspecies, p.sspcode, p.cultivar, p.comname, p.colour, p.\"group\", "
                           "p.oddname, p.collector, p.recno, h.oleflag ") %
                QLatin1String("FROM plants p LEFT JOIN plantpic pp ON pp.plantno = p.plantno "
                              "AND pp.deleted = 0 LEFT JOIN picheads h ON h.picno = pp.picno "
                              "AND h.deleted = 0") %
                where);
        q.bindAll(params);
        while (q.next()) {
            bytes += touch(q);
            ++rows;
        }
        if (filtered) {
            db::RawQuery sp(s->data(), QStringLiteral("SELECT s.* FROM specimen s WHERE s.deleted = 0 AND "
                                                      "s.plantno IN (SELECT p.plantno FROM plants p") %
                                           where % QLatin1Char(')'));
            sp.bindAll(params);
            while (sp.next())
                bytes += touch(sp);
            db::RawQuery gp(s->data(), QStringLiteral("SELECT DISTINCT g.plantno FROM gardens g WHERE "
                                                      "g.deleted = 0 AND g.grno = ? AND g.plantno IN "
                                                      "(SELECT p.plantno FROM plants p") %
                                           where % QLatin1Char(')'));
            gp.bindAll(QVariantList{s->grno} + params);
            while (gp.next())
                bytes += touch(gp);
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["rows"] = double(rows);
}

void BM_LetterBare(benchmark::State& state, const char* letter)
{
    bareLetter(state, letter, false);
}
BENCHMARK_CAPTURE(BM_LetterBare, C, "C")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LetterBare, P, "P")->Unit(benchmark::kMillisecond);

void BM_LetterBareWithSpecimens(benchmark::State& state, const char* letter)
{
    bareLetter(state, letter, true);
}
BENCHMARK_CAPTURE(BM_LetterBareWithSpecimens, C, "C")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LetterBareWithSpecimens, P, "P")->Unit(benchmark::kMillisecond);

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
        benchmark::DoNotOptimize(l.lines.size());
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
