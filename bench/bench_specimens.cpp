// The specimen profile over the benchmark database, in a copy of it.
// Reads (goal: under 16 ms, the keystroke within twice the bare query): one
// keystroke of the accession box's list over every specimen, beside the bare
// indexed prefix query of the same rows; each style's suggestion.
// Writes (goal: one transaction under 100 ms): deleting a specimen with 1,000
// events, their fills with photos and multiple pots, and a new cultivar that
// moves a specimen's 1,000 events, beside the bare soft-delete and update of
// the same rows. Each write runs in an outer transaction that is rolled back
// untimed, so every run starts from the same rows.
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BenchSupport.h"
#include "platform/db/Database.h"
#include "specimens/Accession.h"
#include "specimens/NewCultivar.h"
#include "specimens/SpecimenRecord.h"
#include "specimens/SpecimenSave.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

using namespace mb;
using namespace mb::specimens;

namespace {

struct Bench {
    std::unique_ptr<bench::BenchCopy> copy;
    qint64 plantno = 0;
    qint64 plantRecno = 0;
    qint64 big = 0; // the specimen of 1,000 events
    int bigNo = 0;
    QString prefix; // two characters most accession numbers begin with
};

// A specimen of the first plant with 1,000 done events, each in a fill of
// its own with a photo and a multiple-pot row.
void makeBigSpecimen(Bench& b)
{
    const db::Database& db = b.copy->s.data();
    db::Transaction tx(db);
    b.plantno = db.scalar("SELECT min(plantno) FROM plants WHERE deleted = 0").toLongLong();
    b.plantRecno = db.scalar("SELECT recno FROM plants WHERE plantno = ?", {b.plantno}).toLongLong();
    b.bigNo = int(nextSpecimenNo(db, b.plantno));
    b.big = db.insert("specimen", {{"plantno", b.plantno},
                                   {"specimenno", b.bigNo},
                                   {"gardref", "BENCH-BIG-1"},
                                   {"smnsqty", 1},
                                   {"grno", 0},
                                   {"gnareacd", 0}});
    const qint64 pot = db.scalar("SELECT coalesce(max(potcd), 0) + 1 FROM pots").toLongLong();
    const qint64 multi = db.scalar("SELECT coalesce(max(multino), 0) + 1 FROM multipot").toLongLong();
    db::Statement ev =
        db.prepare("INSERT INTO spevents (plantno, specimenno, eventdt, culturecd, statuscd, potcd, "
                   "potno, fillno, multino, deleted) VALUES (?, ?, ?, 'R', 'D', ?, 1, ?, ?, 0)");
    db::Statement fill =
        db.prepare("INSERT INTO potfills (potcd, potno, fillno, deleted) VALUES (?, 1, ?, 0)");
    db::Statement pic = db.prepare("INSERT INTO potpics (potcd, potno, fillno, deleted) VALUES (?, 1, ?, 0)");
    db::Statement mp = db.prepare(
        "INSERT INTO multipot (multino, potcd, potno, fillno, potqty, deleted) VALUES (?, ?, 1, ?, 1, 0)");
    for (int i = 1; i <= 1000; ++i) {
        ev.bindAll(
              {b.plantno, b.bigNo, QDate(2000, 1, 1).addDays(i).toString(Qt::ISODate), pot, i, multi + i})
            .run();
        ev.reset();
        fill.bindAll({pot, i}).run();
        fill.reset();
        pic.bindAll({pot, i}).run();
        pic.reset();
        mp.bindAll({multi + i, pot, i}).run();
        mp.reset();
    }
    tx.commit();
}

Bench& bench()
{
    static Bench b = [] {
        Bench made;
        made.copy = bench::BenchCopy::make(QStringLiteral("specimens"));
        if (made.copy) {
            makeBigSpecimen(made);
            made.prefix =
                made.copy->s.data()
                    .scalar("SELECT substr(upper(gardref), 1, 2) AS p FROM specimen WHERE deleted = 0 "
                            "GROUP BY p ORDER BY count(*) DESC LIMIT 1")
                    .toString();
        }
        return made;
    }();
    return b;
}

bool ready(benchmark::State& state)
{
    if (!bench::benchDatabaseMade(state) || !bench().copy) {
        if (bench::benchDatabaseMade(state))
            state.SkipWithError("the copy could not be made");
        return false;
    }
    return true;
}

void BM_AccessionKeystroke(benchmark::State& state)
{
    if (!ready(state))
        return;
    const db::Database& db = bench().copy->s.data();
    std::size_t rows = 0;
    for (auto _ : state) {
        const AccessionMatches m = accessionMatches(db, bench().prefix);
        rows = std::size_t(m.rows.size());
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_AccessionKeystroke)->Unit(benchmark::kMillisecond);

// The same rows by the same index, bare: each row's text and record read,
// nothing folded, no repeated texts dropped.
void BM_BareAccessionPrefix(benchmark::State& state)
{
    if (!ready(state))
        return;
    const db::Database& db = bench().copy->s.data();
    const QByteArray t = bench().prefix.toUtf8();
    QByteArray upper = t;
    upper[upper.size() - 1] = char(upper.back() + 1);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db.handle(),
                       "SELECT gardref, recno FROM specimen WHERE upper_gardref >= ? AND upper_gardref < ? "
                       "AND deleted = 0 ORDER BY upper_gardref, recno",
                       -1, &st, nullptr);
    std::size_t rows = 0;
    for (auto _ : state) {
        sqlite3_bind_text(st, 1, t.constData(), int(t.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 2, upper.constData(), int(upper.size()), SQLITE_STATIC);
        rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(st, 0));
            benchmark::DoNotOptimize(sqlite3_column_int64(st, 1));
            ++rows;
        }
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_BareAccessionPrefix)->Unit(benchmark::kMillisecond);

void BM_SuggestYearPlant(benchmark::State& state)
{
    if (!ready(state))
        return;
    const db::Database& db = bench().copy->s.data();
    for (auto _ : state)
        benchmark::DoNotOptimize(suggestYearPlant(db, 2024, bench().plantno));
}
BENCHMARK(BM_SuggestYearPlant)->Unit(benchmark::kMillisecond);

void BM_SuggestYearAcquisition(benchmark::State& state)
{
    if (!ready(state))
        return;
    const db::Database& db = bench().copy->s.data();
    AccessionStyle style;
    style.accstyleno = 2;
    style.elt1 = QStringLiteral("Y");
    style.yesno1 = style.yesno2 = true;
    style.sep1char = style.sep2char = QStringLiteral("-");
    style.leadzeros = true;
    style.alphasmncd = true;
    for (auto _ : state) {
        AccessionFields f;
        suggestYearAcquisition(db, style, 2020, f);
        benchmark::DoNotOptimize(f.gardref);
    }
}
BENCHMARK(BM_SuggestYearAcquisition)->Unit(benchmark::kMillisecond);

void BM_SuggestFreeStyle(benchmark::State& state)
{
    if (!ready(state))
        return;
    const db::Database& db = bench().copy->s.data();
    const qint64 grno =
        db.scalar("SELECT grno FROM specimen WHERE deleted = 0 AND grno > 0 LIMIT 1").toLongLong();
    const qint64 area =
        db.scalar("SELECT gnareacd FROM specimen WHERE deleted = 0 AND grno = ? LIMIT 1", {grno})
            .toLongLong();
    for (auto _ : state)
        benchmark::DoNotOptimize(suggestFreeStyle(db, bench().plantno, grno, area));
}
BENCHMARK(BM_SuggestFreeStyle)->Unit(benchmark::kMillisecond);

// Runs `write` inside an outer transaction that is rolled back untimed.
template <class F>
void rolledBack(benchmark::State& state, F write)
{
    const db::Database& db = bench().copy->s.data();
    for (auto _ : state) {
        state.PauseTiming();
        auto outer = std::make_unique<db::Transaction>(db);
        state.ResumeTiming();
        write(db);
        state.PauseTiming();
        outer.reset();
        state.ResumeTiming();
    }
}

void BM_DeleteSpecimenOf1000Events(benchmark::State& state)
{
    if (!ready(state))
        return;
    bench::AnsweringPrompter yes(Answer::Yes);
    SpecimenLoaded l;
    l.recno = bench().big;
    rolledBack(state, [&](const db::Database&) {
        const SaveOutcome o = deleteSpecimen(bench().copy->s, yes, l);
        benchmark::DoNotOptimize(o.saved);
    });
}
BENCHMARK(BM_DeleteSpecimenOf1000Events)->Unit(benchmark::kMillisecond);

// The same rows marked deleted, bare: the specimen, its events, fills, photos and pots.
void BM_BareDeleteOf1000Events(benchmark::State& state)
{
    if (!ready(state))
        return;
    const Bench& b = bench();
    rolledBack(state, [&](const db::Database& db) {
        db::Transaction tx(db);
        db.exec("UPDATE specimen SET deleted = 1 WHERE recno = ?", {b.big});
        db.exec("UPDATE multipot SET deleted = 1 WHERE multino IN (SELECT multino FROM spevents WHERE "
                "plantno = ? "
                "AND specimenno = ?)",
                {b.plantno, b.bigNo});
        db.exec("UPDATE potfills SET deleted = 1 WHERE (potcd, potno, fillno) IN (SELECT potcd, potno, "
                "fillno FROM "
                "spevents WHERE plantno = ? AND specimenno = ?)",
                {b.plantno, b.bigNo});
        db.exec("UPDATE potpics SET deleted = 1 WHERE (potcd, potno, fillno) IN (SELECT potcd, potno, fillno "
                "FROM "
                "spevents WHERE plantno = ? AND specimenno = ?)",
                {b.plantno, b.bigNo});
        db.exec("UPDATE spevents SET deleted = 1 WHERE plantno = ? AND specimenno = ?", {b.plantno, b.bigNo});
        tx.commit();
    });
}
BENCHMARK(BM_BareDeleteOf1000Events)->Unit(benchmark::kMillisecond);

void BM_NewCultivarMoving1000Events(benchmark::State& state)
{
    if (!ready(state))
        return;
    const Bench& b = bench();
    const db::Database& db = b.copy->s.data();
    const qint64 grno = db.scalar("SELECT grno FROM gnareas WHERE deleted = 0 AND sectioner = 0 AND grno > 8 "
                                  "ORDER BY recno LIMIT 1")
                            .toLongLong();
    const qint64 area =
        db.scalar("SELECT gnareacd FROM gnareas WHERE grno = ? AND deleted = 0 AND sectioner = 0 LIMIT 1",
                  {grno})
            .toLongLong();
    NewCultivar c;
    c.plantRecno = b.plantRecno;
    c.specimenRecno = b.big;
    c.name = QStringLiteral("Benchmark Sport");
    c.grno = grno;
    c.gnareacd = area;
    c.eventDate = QDate(2024, 8, 15);
    c.plainName = QStringLiteral("Bench plant");
    c.dateFormat = QStringLiteral("dd/MM/yyyy");
    rolledBack(state, [&](const db::Database&) {
        const CultivarResult r = makeNewCultivar(b.copy->s, c);
        benchmark::DoNotOptimize(r.plantno);
    });
}
BENCHMARK(BM_NewCultivarMoving1000Events)->Unit(benchmark::kMillisecond);

// The events moved to another plant number, bare.
void BM_BareMoveOf1000Events(benchmark::State& state)
{
    if (!ready(state))
        return;
    const Bench& b = bench();
    rolledBack(state, [&](const db::Database& db) {
        db::Transaction tx(db);
        db.exec("UPDATE spevents SET plantno = 999999, specimenno = 1 WHERE plantno = ? AND specimenno = ?",
                {b.plantno, b.bigNo});
        db.exec("UPDATE specimen SET plantno = 999999, specimenno = 1 WHERE recno = ?", {b.big});
        tx.commit();
    });
}
BENCHMARK(BM_BareMoveOf1000Events)->Unit(benchmark::kMillisecond);

} // namespace
