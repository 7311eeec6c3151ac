// The knowledge notes over the big genus of the benchmark database
// (Rhododendron: 1,000 plants, 40 divisions on three levels, notes at every
// level), in a copy of it. The knowledge-notes screen's plant list of the
// genus, and a step to the next plant with its record and articles (goal:
// under 20 ms and within twice the bare read of the same rows, printed
// beside them as BM_Bare*); the rows of the knowledge-notes report and of
// the culture report for the whole genus (goal: under 300 ms each, the
// preview's layout apart).
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BareRows.h"
#include "BenchSupport.h"
#include "frame/Session.h"
#include "notes/KnowledgeNotes.h"
#include "notes/KnowledgeReport.h"
#include "plantdata/CultureReport.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

using namespace mb;
using namespace mb::notes;

namespace {

constexpr qint64 kGenus = 1;

struct Bench {
    explicit Bench(std::unique_ptr<bench::BenchCopy> c) : copy(std::move(c)), s(copy->s) {}
    std::unique_ptr<bench::BenchCopy> copy;
    Session& s;
    QString genus;
    qint64 plant = 0; // a plant in a third-level division
    qint64 next = 0;  // the plant after it in name order
    NameRules names;
    RecordList records;
};

// Made once: the copy, and notes of the genus on every requirement and activity.
Bench* bench(benchmark::State& state)
{
    static std::unique_ptr<Bench> b = [] {
        std::unique_ptr<bench::BenchCopy> copy = bench::BenchCopy::make(QStringLiteral("notes"));
        if (!copy)
            return std::unique_ptr<Bench>();
        auto made = std::make_unique<Bench>(std::move(copy));
        const db::Database& db = made->s.data();
        {
            db::Transaction tx(db);
            db.exec(QStringLiteral("DELETE FROM conddata WHERE genuscd = ?"), {kGenus});
            db.exec(QStringLiteral("DELETE FROM cultdata WHERE genuscd = ?"), {kGenus});
            db.exec(QStringLiteral("INSERT INTO conddata (genuscd, condcd, cultnotes) SELECT ?, condcd, "
                                   "'Notes on ' || conddesc FROM conds WHERE deleted = 0"),
                    {kGenus});
            db.exec(
                QStringLiteral("INSERT INTO cultdata (genuscd, culturecd, cultnotes) SELECT ?, culturecd, "
                               "'Notes on ' || culturede FROM cultures WHERE deleted = 0"),
                {kGenus});
            tx.commit();
        }
        made->genus = db.scalar("SELECT genus FROM gendata WHERE genuscd = ?", {kGenus}).toString();
        made->plant =
            db.scalar("SELECT p.plantno FROM plants p JOIN genstru g ON g.genuscd = p.genuscd AND g.soncd = "
                      "p.divcd JOIN genstru d ON d.genuscd = g.genuscd AND d.soncd = g.dadcd WHERE p.genuscd "
                      "= ? AND d.dadcd <> 0 AND p.deleted = 0 ORDER BY p.plantno LIMIT 1",
                      {kGenus})
                .toLongLong();
        made->names = {plantdata::NamePreferences::from(made->s), plantdata::SubspeciesTypes::load(db), {}};
        made->records = dataRecords(db, made->s.initchar);
        const QVector<GenusPlant> list =
            genusPlants(db, made->genus, {}, made->names.prefs, made->names.types);
        for (int i = 0; i < list.size(); ++i)
            if (list[i].plantno == made->plant)
                made->next = list[(i + 1) % list.size()].plantno;
        plantdata::makePlantCurrent(made->s, made->plant);
        return made;
    }();
    if (!b)
        state.SkipWithError("no benchmark database; build the target bench_db first");
    return b.get();
}

void BM_GenusPlantList(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    int rows = 0;
    for (auto _ : state)
        rows = int(genusPlants(b->s.data(), b->genus, {}, b->names.prefs, b->names.types).size());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_GenusPlantList)->Unit(benchmark::kMillisecond);

void BM_BareGenusPlantList(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    const QString sql = QStringLiteral("SELECT %1 FROM plants p WHERE p.upper_genus = ? AND p.deleted = 0 "
                                       "ORDER BY p.upper_genus, p.upper_species, p.upper_subspecies, "
                                       "p.upper_cultivar, p.recno")
                            .arg(plantdata::plantNameColumns(b->s.data()));
    int rows = 0;
    for (auto _ : state)
        rows = bench::bareRows(b->s.data().handle(), {sql}, {b->genus.toUpper()});
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BareGenusPlantList)->Unit(benchmark::kMillisecond);

// ">": the next plant read, its own notes shown and its articles listed.
void BM_StepToNextPlant(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    const db::Database& db = b->s.data();
    const RecordRow& plantRow = b->records.rows[3];
    int lines = 0;
    for (auto _ : state) {
        const ShownPlant shown = *readShownPlant(db, b->next);
        const RecordView v = loadRecord(db, b->names, plantRow, shown);
        benchmark::DoNotOptimize(v.text);
        lines = int(articleLines(db, shown.plantno, shown.genus).size());
    }
    state.counters["articles"] = lines;
}
BENCHMARK(BM_StepToNextPlant)->Unit(benchmark::kMillisecond);

void BM_BareStepToNextPlant(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    const QStringList sqls = {
        "SELECT * FROM plants WHERE plantno = ?1 AND deleted = 0",
        "SELECT * FROM artap1 l JOIN articles a ON a.artno = l.artno LEFT JOIN artsourc s ON s.bookmagno = "
        "a.bookmagno WHERE l.plantno = ?1 AND l.deleted = 0",
        "SELECT * FROM artap1 l JOIN articles a ON a.artno = l.artno LEFT JOIN artsourc s ON s.bookmagno = "
        "a.bookmagno WHERE mupper(trim(l.genus)) = ?2 AND l.deleted = 0"};
    int rows = 0;
    for (auto _ : state)
        rows = bench::bareRows(b->s.data().handle(), sqls, {b->next, b->genus.trimmed().toUpper()});
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BareStepToNextPlant)->Unit(benchmark::kMillisecond);

// The knowledge-notes report of the whole genus with every box ticked.
void BM_KnowledgeReportRows(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    const ReportPlant plant = reportPlant(b->s, b->plant);
    ReportChoices all = defaultChoices(QStringLiteral("ZK022S02"));
    all.requirementSupport = all.careSupport = true;
    all.plants = PlantChoice::Genus;
    int rows = 0;
    for (auto _ : state)
        rows = int(knowledgeRows(b->s, plant, all).rows.size());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_KnowledgeReportRows)->Unit(benchmark::kMillisecond);

void BM_BareKnowledgeReportRows(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    const QStringList sqls = {
        "SELECT * FROM plants WHERE genuscd = ?1 AND deleted = 0 ORDER BY genuscd, speciescd",
        "SELECT * FROM genstru WHERE genuscd = ?1 AND deleted = 0",
        "SELECT * FROM specdata WHERE genuscd = ?1 AND deleted = 0",
        "SELECT * FROM conddata n JOIN conds c ON c.condcd = n.condcd WHERE n.genuscd = ?1 AND n.deleted = 0",
        "SELECT * FROM cultdata n JOIN cultures c ON c.culturecd = n.culturecd WHERE n.genuscd = ?1 AND "
        "n.deleted = 0"};
    int rows = 0;
    for (auto _ : state)
        rows = bench::bareRows(b->s.data().handle(), sqls, {kGenus});
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BareKnowledgeReportRows)->Unit(benchmark::kMillisecond);

// The culture report's lines for the whole genus, grades and care.
void BM_CultureReportRows(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    const ReportPlant plant = reportPlant(b->s, b->plant);
    const plantdata::CultureRequest request{
        true, true, plant.plantno, plant.genuscd, plant.divcd, plant.speciescd, 2, 1};
    int rows = 0;
    for (auto _ : state)
        rows = int(plantdata::cultureLines(b->s, request).lines.size());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_CultureReportRows)->Unit(benchmark::kMillisecond);

} // namespace
