// The culture screens over one genus of 1,000 plants in a copy of the
// benchmark database: the work list, a grade-matrix page, the care and size
// lines (goals: under 20 ms and within twice the replay of the statements
// each ran, printed beside it as bare_ms and x_bare), a filter beside an SQL
// read of its rows (BM_BareFilterAndOrder), and the writes that touch about
// a thousand rows with their undo (goal: one transaction under 100 ms).
//
// The genus is made here, in the copy: the generator has none of this shape.
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BareRows.h"
#include "BenchSupport.h"
#include "culture/CareChanges.h"
#include "culture/CareLines.h"
#include "culture/CultureSet.h"
#include "culture/DimensionChanges.h"
#include "culture/GradeChanges.h"
#include "culture/GradeLines.h"
#include "culture/SizeLines.h"
#include "frame/Session.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

using namespace mb;
using namespace mb::culture;

namespace {

// The genus: 900 plants of species 2, five plants in each of species 3 to 12,
// and ten placed directly in each of five divisions on three levels. Group
// 'Z' has ten classes: class 0 a genus row, 1 a row per species, 2 a row per
// plant, the rest mixed; activity 'Z' has genus, species and plant months.
constexpr int kSpecies2 = 900;
constexpr char kGroup[] = "Z";
constexpr char kActivity[] = "Z";

struct Bench {
    explicit Bench(std::unique_ptr<bench::BenchCopy> c) : copy(std::move(c)), s(copy->s) {}
    std::unique_ptr<bench::BenchCopy> copy;
    Session& s;
    qint64 genus = 0;
    std::unique_ptr<CultureSet> set;
    QVector<PlantCodes> species2; // the plants of species 2
};

void exec(const db::Database& db, const QString& sql, const QVariantList& params)
{
    db::Statement st = db.prepare(sql);
    st.bindAll(params);
    st.run();
}

void makeGenus(Bench& b)
{
    const db::Database& db = b.s.data();
    db::Transaction tx(db);
    b.genus = db.nextKey("gendata", "genuscd");
    qint64 plantno = db.nextKey("plants", "plantno");
    exec(db, "INSERT INTO gendata (genuscd, genus) VALUES (?, 'Benchia')", {b.genus});
    for (int sp = 1; sp <= 12; ++sp)
        exec(db,
             "INSERT INTO specdata (genuscd, speciescd, species, height1, height2, heightuom) VALUES (?, ?, "
             "?, "
             "300, 450, 'DC')",
             {b.genus, sp, sp == 1 ? QString() : QStringLiteral("species%1").arg(sp)});
    // Divisions 20 > 21 > 22, 23 > 24.
    const int divisions[][3] = {{20, 0, 1}, {21, 20, 1}, {22, 21, 1}, {23, 0, 2}, {24, 23, 1}};
    for (const auto& d : divisions) {
        exec(db,
             "INSERT INTO genstru (genuscd, soncd, dadcd, divdesc, abrdesc, seq) VALUES (?, ?, ?, ?, ?, ?)",
             {b.genus, d[0], d[1], QStringLiteral("Division %1").arg(d[0]), QStringLiteral("D%1").arg(d[0]),
              d[2]});
        exec(db, "INSERT INTO specdata (genuscd, speciescd, species) VALUES (?, ?, ?)",
             {b.genus, d[0], QStringLiteral("D%1").arg(d[0])});
    }
    auto plant = [&](qint64 species, qint64 divcd, int n) {
        exec(db,
             "INSERT INTO plants (plantno, genuscd, speciescd, divcd, genus, species, cultivar, colour, "
             "height1, "
             "height2, heightuom, spread1, spread2, spreaduom) VALUES (?, ?, ?, ?, 'Benchia', ?, ?, ?, ?, ?, "
             "'DC', "
             "200, 200, 'DC')",
             {plantno, b.genus, species, divcd,
              species < 20 && species > 1 ? QStringLiteral("species%1").arg(species) : QString(),
              QStringLiteral("%1 Cultivar %2").arg(QChar(u'A' + n % 26)).arg(n), n % 3 ? QString() : "Red",
              n % 2 ? 300 : 100, 450});
        if (species == 2)
            b.species2.append({plantno, species, divcd});
        ++plantno;
    };
    int n = 0;
    for (int i = 0; i < kSpecies2; ++i)
        plant(2, 0, n++);
    for (int sp = 3; sp <= 12; ++sp)
        for (int i = 0; i < 5; ++i)
            plant(sp, 0, n++);
    for (const auto& d : divisions)
        for (int i = 0; i < 10; ++i)
            plant(d[0], d[0], n++);

    exec(db, "DELETE FROM conds WHERE condcd = ?", {kGroup});
    exec(db, "INSERT INTO conds (condcd, conddesc, seq) VALUES (?, 'Bench group', 99)", {kGroup});
    for (int c = 0; c < 10; ++c) {
        const QString cls = QString::number(c);
        exec(db, "INSERT INTO condclas (condcd, condclcd, condclabde, condclde, seq) VALUES (?, ?, ?, ?, ?)",
             {kGroup, cls, QStringLiteral("Class%1").arg(c), QStringLiteral("Bench class %1").arg(c), c});
        for (const char* g : {"a", "b", "c"})
            exec(db,
                 "INSERT INTO prefs (condcd, condclcd, prefcd, prefdesc, prefabde) VALUES (?, ?, ?, ?, ?)",
                 {kGroup, cls, g, QStringLiteral("Grade %1").arg(g), g});
    }
    auto grade = [&](qint64 species, qint64 plantno, const QString& cls, const char* level) {
        exec(db,
             "INSERT INTO plprefs (genuscd, speciescd, plantno, condcd, condclcd, prefcd, applicflag) VALUES "
             "(?, ?, ?, ?, ?, 'a', ?)",
             {b.genus, species, plantno, kGroup, cls, level});
    };
    grade(0, 0, "0", "G");
    db::Statement sp = db.prepare("SELECT DISTINCT speciescd FROM specdata WHERE genuscd = ?");
    sp.bind(1, b.genus);
    QVector<qint64> codes;
    while (sp.next())
        codes.append(sp.integer(0));
    for (qint64 c : codes)
        grade(c, 0, "1", "S");
    db::Statement pl = db.prepare("SELECT plantno, speciescd FROM plants WHERE genuscd = ?");
    pl.bind(1, b.genus);
    int i = 0;
    while (pl.next()) {
        grade(pl.integer(1), pl.integer(0), "2", "P");
        if (i++ % 4 == 0)
            grade(pl.integer(1), pl.integer(0), "3", "P");
    }
    grade(0, 0, "3", "G");

    exec(db, "DELETE FROM cultures WHERE culturecd = ?", {kActivity});
    exec(db, "INSERT INTO cultures (culturecd, culturede) VALUES (?, 'Bench feeding')", {kActivity});
    auto month = [&](qint64 species, qint64 plantno, int m, const char* level) {
        exec(db,
             "INSERT INTO careplan (genuscd, speciescd, plantno, culturecd, monthno, applicflag) VALUES "
             "(?, ?, ?, ?, ?, ?)",
             {b.genus, species, plantno, kActivity, m, level});
    };
    month(0, 0, 3, "G");
    month(0, 0, 4, "G");
    for (qint64 c : codes)
        month(c, 0, 5, "S");
    pl.reset();
    pl.bind(1, b.genus);
    while (pl.next())
        month(pl.integer(1), pl.integer(0), 6, "P");
    tx.commit();
}

Bench* bench(benchmark::State& state)
{
    static std::unique_ptr<Bench> b = []() -> std::unique_ptr<Bench> {
        std::unique_ptr<bench::BenchCopy> copy = bench::BenchCopy::make(QStringLiteral("culture"));
        if (!copy)
            return nullptr;
        auto made = std::make_unique<Bench>(std::move(copy));
        plantdata::loadSessionVariables(made->s);
        plantdata::Q6openfiles(made->s);
        makeGenus(*made);
        made->set = std::make_unique<CultureSet>(made->s, "ZK641S01", made->genus, 0);
        return made;
    }();
    if (!b)
        bench::benchDatabaseMade(state);
    return b.get();
}

void bare(benchmark::State& state, const char* sql)
{
    Bench* b = bench(state);
    if (!b)
        return;
    int rows = 0;
    for (auto _ : state)
        rows = bench::bareRows(b->s.data(), QString::fromLatin1(sql),
                               QVariantList(QByteArrayView(sql).count('?'), b->genus));
    state.counters["rows"] = rows;
}

// ------------------------------------------------------------------ reads

void BM_WorkList(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    // Beside it, the statements it ran (the genus' plants and their marks), replayed bare.
    bench::besideItsStatements(state, b->s.data(), [&] { b->set->rebuildWorkList(); });
    state.counters["plants"] = double(b->set->work.rows().size());
}
BENCHMARK(BM_WorkList)->Unit(benchmark::kMillisecond);

void BM_GradePage(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    const QVector<ClassColumn> classes = groupClasses(b->s.data(), kGroup);
    int lines = 0;
    bench::besideItsStatements(state, b->s.data(), [&] {
        lines = int(gradeLines(b->s.data(), b->genus, kGroup, classes, firstClassPage(int(classes.size())),
                               b->set->plants())
                        .size());
    });
    state.counters["lines"] = lines;
}
BENCHMARK(BM_GradePage)->Unit(benchmark::kMillisecond);

void BM_CareLines(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    bench::besideItsStatements(state, b->s.data(), [&] {
        benchmark::DoNotOptimize(
            careLines(b->s.data(), b->genus, kActivity, b->set->plants(), true, "N", b->s.mths).size());
    });
}
BENCHMARK(BM_CareLines)->Unit(benchmark::kMillisecond);

void BM_SizeLines(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    bench::besideItsStatements(state, b->s.data(), [&] {
        benchmark::DoNotOptimize(sizeLines(b->s.data(), b->genus, b->set->plants(), true, "M").size());
    });
}
BENCHMARK(BM_SizeLines)->Unit(benchmark::kMillisecond);

// A filter and the order it is shown in, with the lines of a screen rebuilt.
void BM_FilterAndOrder(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    int shown = 0;
    for (auto _ : state) {
        b->set->filterCultivar(CultureScreen::Care, "a");
        b->set->setOrder(CultureScreen::Care, DisplayOrder::ByDivision);
        shown = int(b->set->plants().size());
        b->set->showAll(CultureScreen::Care);
        b->set->setOrder(CultureScreen::Care, DisplayOrder::ByName);
        benchmark::DoNotOptimize(b->set->plants().size());
    }
    state.counters["shown"] = shown;
}
BENCHMARK(BM_FilterAndOrder)->Unit(benchmark::kMillisecond);

void BM_BareFilterAndOrder(benchmark::State& state)
{
    bare(state, "SELECT plantno FROM plants WHERE genuscd = ? AND deleted = 0 AND upper(cultivar) LIKE 'A%' "
                "ORDER BY divcd, upper(species), upper(cultivar)");
}
BENCHMARK(BM_BareFilterAndOrder)->Unit(benchmark::kMillisecond);

// ----------------------------------------------------------------- writes

// Times `write` or its undo (the other runs untimed, so every round starts
// from the same rows).
template <typename Write, typename Undo>
void writeAndUndo(benchmark::State& state, Write write, Undo undo, bool timeUndo)
{
    for (auto _ : state) {
        if (timeUndo)
            state.PauseTiming();
        write();
        if (timeUndo)
            state.ResumeTiming();
        else
            state.PauseTiming();
        undo();
        if (!timeUndo)
            state.ResumeTiming();
    }
}

// Apply to the genus over a class with a row for every plant (argument 1: its undo).
void BM_GradeGenusOverPlantRows(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    GradeLog log;
    const GradeAction a{b->genus, kGroup, "2", "b", {}};
    writeAndUndo(
        state, [&] { runGradeOperation(b->s.data(), log, GradeOp::ApplyGenus, a); },
        [&] { undoGrades(b->s.data(), log); }, state.range(0) != 0);
    state.counters["rows"] = 1001;
}
BENCHMARK(BM_GradeGenusOverPlantRows)->ArgName("undo")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One plant under the genus row: the row is pushed down to every other
// species and every other plant of its species.
void BM_GradePushDown(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    GradeLog log;
    const GradeAction a{b->genus, kGroup, "0", "b", {b->species2.first()}};
    writeAndUndo(
        state, [&] { runGradeOperation(b->s.data(), log, GradeOp::ApplyPlants, a); },
        [&] { undoGrades(b->s.data(), log); }, state.range(0) != 0);
    state.counters["plantRows"] = kSpecies2;
}
BENCHMARK(BM_GradePushDown)->ArgName("undo")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CareGenusOverwrite(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    CareLog log;
    const CareAction a{b->genus, kActivity, {1, 2}, true, {}};
    writeAndUndo(
        state, [&] { runCareOperation(b->s.data(), log, CareOp::ApplyGenus, a); },
        [&] { undoCare(b->s.data(), log); }, state.range(0) != 0);
    state.counters["rows"] = 1000 + 19 + 4;
}
BENCHMARK(BM_CareGenusOverwrite)->ArgName("undo")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SpeciesSize(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    DimensionLog log;
    writeAndUndo(
        state,
        [&] {
            setSpeciesDimension(b->s.data(), log, b->genus, 2, Dimension::Height, {1000, 1500, "DM", {}});
        },
        [&] { undoDimensions(b->s.data(), log, b->genus); }, state.range(0) != 0);
    state.counters["plants"] = kSpecies2;
}
BENCHMARK(BM_SpeciesSize)->ArgName("undo")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The bare engine writing as many rows in one transaction: a thousand inserts
// and a thousand single-row updates by record number.
void BM_BareThousandWrites(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    sqlite3* db = b->s.data().handle();
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(
            db,
            "INSERT INTO plprefs (genuscd, speciescd, plantno, condcd, condclcd, prefcd, applicflag) "
            "VALUES (?, 2, ?, 'Y', '1', 'a', 'P')",
            -1, &st, nullptr);
        for (const PlantCodes& p : b->species2) {
            sqlite3_bind_int64(st, 1, b->genus);
            sqlite3_bind_int64(st, 2, p.plantno);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_prepare_v2(db, "UPDATE plprefs SET deleted = 1 WHERE recno = ?", -1, &st, nullptr);
        const qint64 last = sqlite3_last_insert_rowid(db);
        for (qint64 r = last - b->species2.size() + 1; r <= last; ++r) {
            sqlite3_bind_int64(st, 1, r);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_exec(db, "DELETE FROM plprefs WHERE condcd = 'Y'", nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(b->species2.size()) * 2;
}
BENCHMARK(BM_BareThousandWrites)->Unit(benchmark::kMillisecond);

} // namespace
