// Gardens, profiles and catalogues over the benchmark database, in a copy of
// it. The copy gains one supplier with a catalogue of 5,000 items and a buy
// list of 30 plants (the generator's suppliers hold about 250 items each).
// Writes (goal: one transaction under 300 ms): deleting a gardener of 25
// areas and about 6,000 placements with its cascade, beside the bare
// soft-delete of the same rows. Each runs in an outer transaction that is
// rolled back untimed.
// Reads (goal: under 100 ms and within twice the bare query with names): the
// catalogue of 5,000 items with its buy list; an item click with the other
// suppliers' prices (goal under 20 ms, one query), beside their bare reads.
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BenchSupport.h"
#include "frame/Session.h"
#include "gardens/Catalogues.h"
#include "gardens/Profiles.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <functional>
#include <memory>

using namespace mb;
using namespace mb::gardens;

namespace {

struct Bench {
    explicit Bench(std::unique_ptr<bench::BenchCopy> c) : copy(std::move(c)), s(copy->s) {}
    std::unique_ptr<bench::BenchCopy> copy;
    Session& s;
    qint64 gardener = 0; // the gardener with the most placements
    StoredProfile gardenerRow;
    qint64 supplier = 0; // the supplier of 5,000 items
    QString supplierName;
    qint64 item = 0; // an item of a plant many suppliers sell
    int placements = 0;

    bool make();
};

// The big catalogue: 5,000 items of different plants, and a buy list of 30 of them.
void makeBigCatalogue(Bench& b)
{
    const db::Database& db = b.s.data();
    db::Transaction tx(db);
    b.supplier = nextGrno(db);
    b.supplierName = QStringLiteral("Great Catalogue Nurseries");
    db.insert("gardener", {{"grno", b.supplier},
                           {"firstname", b.supplierName},
                           {"profilecd", "P"},
                           {"webaddr", "https://great.example"}});
    const qint64 plants = db.scalar("SELECT max(plantno) FROM plants").toLongLong();
    db::Statement ins = db.prepare("INSERT INTO catalogs (suppno, catref, pageno, plantno, uom, cost, qty) "
                                   "VALUES (?, ?, ?, ?, 'Each', ?, 1)");
    for (int i = 1; i <= 5000; ++i) {
        ins.bindAll({b.supplier, QStringLiteral("GC%1").arg(i, 5, 10, QChar('0')), 1 + i / 20,
                     1 + (qint64(i) * 61) % plants, 2.5 + i % 40})
            .run();
        ins.reset();
    }
    const BuyListPlace place = nextBuyListPlace(db);
    addBuyListArea(db, b.supplierName, place);
    db::Statement buy =
        db.prepare("INSERT INTO gardens (grno, gnareacd, plantno, qty, active) VALUES (3, ?, ?, ?, 0)");
    for (int i = 1; i <= 30; ++i) {
        buy.bindAll({place.gnareacd, 1 + (qint64(i) * 61 * 7) % plants, i % 5 + 1}).run();
        buy.reset();
    }
    tx.commit();
    // The item whose plant the most other suppliers list.
    b.item =
        db.scalar("SELECT c.recno FROM catalogs c WHERE c.suppno = ? AND c.deleted = 0 ORDER BY "
                  "(SELECT count(*) FROM catalogs o WHERE o.plantno = c.plantno AND o.deleted = 0) DESC, "
                  "c.recno LIMIT 1",
                  {b.supplier})
            .toLongLong();
}

// The gardener with the most placements, and the big catalogue.
bool Bench::make()
{
    plantdata::loadSessionVariables(s);
    plantdata::Q6openfiles(s);
    const db::Database& db = s.data();
    gardener = db.scalar("SELECT g.grno FROM gardens g JOIN gardener p ON p.grno = g.grno AND "
                         "p.profilecd = 'G' WHERE g.deleted = 0 AND g.grno >= 20 GROUP BY g.grno "
                         "ORDER BY count(*) DESC LIMIT 1")
                   .toLongLong();
    gardenerRow = *readProfile(db, gardener);
    placements = db.scalar("SELECT count(*) FROM gardens WHERE grno = ? AND deleted = 0", {gardener}).toInt();
    makeBigCatalogue(*this);
    plantdata::fillsupp04(s);
    return true;
}

Bench* bench(benchmark::State& state)
{
    return bench::worldOnCopy<Bench>(state, QStringLiteral("gardens"));
}

// Times `write` (its own transaction, nested in an outer one) and rolls the
// outer one back untimed.
void timedWrite(benchmark::State& state, Bench& b, const std::function<void()>& write)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto outer = std::make_unique<db::Transaction>(b.s.data());
        state.ResumeTiming();
        write();
        state.PauseTiming();
        outer.reset(); // rolled back
        state.ResumeTiming();
    }
}

// One statement straight through SQLite; gives the rows it read or changed.
int bareRun(const db::Database& db, const char* sql, const std::function<void(sqlite3_stmt*)>& bind,
            const std::function<void(sqlite3_stmt*)>& row = {})
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db.handle(), sql, -1, &st, nullptr);
    bind(st);
    int n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (row)
            row(st);
        ++n;
    }
    n = std::max(n, sqlite3_changes(db.handle()));
    sqlite3_finalize(st);
    return n;
}

// ------------------------------------------------------------------ writes

void BM_DeleteGardener(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    bench::AnsweringPrompter yes(Answer::Yes);
    const ProfileFields& f = b->gardenerRow.fields;
    const QString oname = f.firstname.trimmed() + f.surname.trimmed();
    timedWrite(state, *b, [&] {
        benchmark::DoNotOptimize(deleteProfile(b->s, yes, "G", b->gardener, oname, f.firstname, f).done);
    });
    state.counters["placements"] = b->placements;
}
BENCHMARK(BM_DeleteGardener)->Unit(benchmark::kMillisecond);

void BM_BareSoftDeleteOfAGardener(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    const qint64 grno = b->gardener;
    timedWrite(state, *b, [&] {
        for (const char* sql : {"UPDATE gardens SET deleted = 1 WHERE grno = ?",
                                "UPDATE gnareas SET deleted = 1 WHERE grno = ?",
                                "UPDATE gardener SET deleted = 1 WHERE grno = ?"})
            bareRun(b->s.data(), sql, [grno](sqlite3_stmt* st) { sqlite3_bind_int64(st, 1, grno); });
    });
}
BENCHMARK(BM_BareSoftDeleteOfAGardener)->Unit(benchmark::kMillisecond);

// ------------------------------------------------------------------- reads

void BM_CatalogueAndBuyList(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    bench::AnsweringPrompter quiet(Answer::Yes);
    int lines = 0;
    for (auto _ : state) {
        OrphanRows orphans;
        const QVector<CatalogueLine> cat =
            catalogueOf(b->s, quiet, b->supplier, CatalogueOrder::Name, orphans);
        const BuyList buy = buyListOf(b->s, quiet, b->supplierName, orphans);
        lines = int(cat.size() + buy.lines.size());
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_CatalogueAndBuyList)->Unit(benchmark::kMillisecond);

// The same rows read straight through SQLite, each plant named as the list names it.
void BM_BareCatalogueAndBuyListWithNames(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    const db::Database& db = b->s.data();
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(b->s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    const QString cat =
        QStringLiteral("SELECT c.catref, c.pageno, c.cost, %1 FROM catalogs c JOIN plants p ON "
                       "p.plantno = c.plantno AND p.deleted = 0 WHERE c.suppno = ? AND c.deleted = 0")
            .arg(plantdata::plantNameColumns(db));
    const QString buy =
        QStringLiteral("SELECT g.qty, %1 FROM gardens g JOIN plants p ON p.plantno = g.plantno AND "
                       "p.deleted = 0 WHERE g.grno = 3 AND g.gnareacd = ? AND g.deleted = 0")
            .arg(plantdata::plantNameColumns(db));
    const qint64 area = buyListArea(db, b->supplierName);
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const auto& [sql, key, first] : {std::tuple{&cat, b->supplier, 3}, std::tuple{&buy, area, 1}}) {
            db::Statement st = db.prepare(*sql);
            st.bind(1, key);
            while (st.next()) {
                const plantdata::PlantNameParts p = plantdata::plantNamePartsAt(st, first);
                benchmark::DoNotOptimize(plantdata::getPlname(p, {}, prefs, types));
                benchmark::DoNotOptimize(plantdata::getPlxname(p, prefs, types));
                ++rows;
            }
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BareCatalogueAndBuyListWithNames)->Unit(benchmark::kMillisecond);

void BM_ItemClick(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    int others = 0;
    for (auto _ : state) {
        const std::optional<ItemDetails> d = itemDetails(b->s.data(), b->item, b->s.supp, b->supplier);
        others = d ? int(d->others.size()) : 0;
        benchmark::DoNotOptimize(others);
    }
    state.counters["other suppliers"] = others;
}
BENCHMARK(BM_ItemClick)->Unit(benchmark::kMicrosecond);

void BM_BareItemClick(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    const db::Database& db = b->s.data();
    const qint64 plantno = db.scalar("SELECT plantno FROM catalogs WHERE recno = ?", {b->item}).toLongLong();
    for (auto _ : state)
        benchmark::DoNotOptimize(bareRun(
            db,
            "SELECT suppno, catref, cost, uom FROM catalogs WHERE plantno = ? AND deleted = 0 ORDER BY "
            "suppno",
            [plantno](sqlite3_stmt* st) { sqlite3_bind_int64(st, 1, plantno); },
            [](sqlite3_stmt* st) { benchmark::DoNotOptimize(sqlite3_column_text(st, 1)); }));
}
BENCHMARK(BM_BareItemClick)->Unit(benchmark::kMicrosecond);

} // namespace
