// The plant finder and the add-a-plant screen over the 100,000-plant
// database: a keystroke in the finder's genus, species and cultivar boxes and
// in the add screen's predictive boxes (goal 16 ms for the rows shown first),
// List all of the largest genus and of a letter-sized one with the comparison
// (goal within 1.5 x the bare replay of the statements it ran, 20 ms for the
// letter-sized one), Within over every plant (goal 300 ms), and one save of the add screen
// and one copy from the master (goal 20 ms each). Each read is timed beside
// the statements it ran, replayed bare.
//
// The database is copied first (beside it), since the saves and copies
// write; the masters are the demo's master and a second copy of the
// benchmark database. Make the database first (bench/README.md).

#include "BareRows.h"
#include "BenchSupport.h"
#include "frame/Session.h"
#include "plantadd/AddPlant.h"
#include "plantadd/AddPlantSave.h"
#include "plantadd/PlantFinder.h"
#include "plantdata/AddFromMaster.h"
#include "plantdata/DemoDatabase.h"
#include "plantdata/Masters.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"
#include "platform/prompter/Prompter.h"

#include <QDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

using namespace mb;
using namespace mb::plantadd;

namespace {

enum class MasterKind { None = 0, Demo = 1, BenchCopy = 2 };

struct World {
    explicit World(std::unique_ptr<bench::BenchCopy> c) : copy(std::move(c)), s(copy->s) {}
    std::unique_ptr<bench::BenchCopy> copy;
    Session& s;
    QString demoMaster;
    QString benchMaster;
    MasterKind attached = MasterKind::None;
    qint64 largestGenus = 0;
    qint64 letterGenus = 0; // a genus of about a letter's share of plants
    bench::AnsweringPrompter quiet{Answer::No};

    bool make()
    {
        benchMaster = copy->copyDatabase(QStringLiteral("benchmaster"));
        demoMaster =
            QDir(copy->subfolder(QStringLiteral("demomaster"))).filePath(QString::fromLatin1(kDataFileName));
        {
            auto m = db::Database::open(demoMaster, db::Location::User, {.create = true});
            plantdata::fillMasterDatabase(*m);
        }
        plantdata::loadSessionVariables(s);
        plantdata::Q6openfiles(s);
        largestGenus =
            s.data()
                .scalar(QStringLiteral("SELECT genuscd FROM plants WHERE deleted = 0 GROUP BY genuscd "
                                       "ORDER BY count(*) DESC LIMIT 1"))
                .toLongLong();
        // A letter holds about a twentieth of the plants; the genus nearest that share.
        letterGenus =
            s.data()
                .scalar(QStringLiteral("SELECT genuscd FROM plants WHERE deleted = 0 GROUP BY genuscd "
                                       "ORDER BY abs(count(*) - 250) LIMIT 1"))
                .toLongLong();
        return true;
    }

    void use(MasterKind kind)
    {
        if (kind == attached)
            return;
        plantdata::closeMaster(s);
        if (kind != MasterKind::None) {
            s.data().attach(plantdata::kMasterSchema, kind == MasterKind::Demo ? demoMaster : benchMaster);
            s.puMasterOpen = true;
        }
        attached = kind;
    }
};

World* world(benchmark::State& state)
{
    return bench::worldOnCopy<World>(state, QStringLiteral("plantadd"), {.createProgramDatabase = true});
}

// The genus a finder box keystroke is typed in: 0 every genus, 1 the largest,
// 2 one of about a letter's share of plants.
qint64 finderGenus(const World& w, int64_t which)
{
    return which == 1 ? w.largestGenus : which == 2 ? w.letterGenus : 0;
}

// The most common beginning of `field`, `letters` long, optionally in one genus.
QString commonestPrefix(const db::Database& db, const QString& table, const QString& field, int letters,
                        qint64 genuscd = 0)
{
    return db
        .scalar(
            QStringLiteral("SELECT substr(upper_%1, 1, ?) AS k FROM %2 WHERE deleted = 0 AND length(%1) >= ? "
                           "%3 GROUP BY k ORDER BY count(*) DESC LIMIT 1")
                .arg(field, table, genuscd > 0 ? QStringLiteral("AND genuscd = %1").arg(genuscd) : QString()),
            {letters, letters})
        .toString();
}

// ---------------------------------------------------------------- keystrokes

void BM_FinderGenusKey(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    w->use(MasterKind(state.range(0)));
    const QString typed = commonestPrefix(w->s.data(), "gendata", "genus", 2);
    const PlantFinder finder(w->s);
    qsizetype rows = 0;
    bench::besideItsStatements(state, w->s.data(), [&] { rows = finder.genusList(typed).size(); });
    state.SetLabel(typed.toStdString());
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_FinderGenusKey)->ArgName("master")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_FinderSpeciesKey(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    w->use(MasterKind::BenchCopy);
    const qint64 genuscd = finderGenus(*w, state.range(0));
    const QString typed = commonestPrefix(w->s.data(), "specdata", "species", 2, genuscd);
    const PlantFinder finder(w->s);
    qsizetype rows = 0;
    bench::besideItsStatements(state, w->s.data(),
                               [&] { rows = finder.speciesList(LookIn::My, typed, genuscd).size(); });
    state.SetLabel(typed.toStdString());
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_FinderSpeciesKey)->ArgName("genus")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_FinderCultivarKey(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    w->use(MasterKind::BenchCopy);
    const qint64 genuscd = finderGenus(*w, state.range(0));
    const QString typed = commonestPrefix(w->s.data(), "plants", "cultivar", 2, genuscd);
    const PlantFinder finder(w->s);
    qsizetype rows = 0;
    bench::besideItsStatements(state, w->s.data(),
                               [&] { rows = finder.cultivarList(LookIn::My, typed, genuscd).size(); });
    state.SetLabel(typed.toStdString());
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_FinderCultivarKey)->ArgName("genus")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

const struct {
    PredictiveBox box;
    const char* table;
    const char* field;
} kBoxes[] = {
    {PredictiveBox::Genus, "gendata", "genus"},      {PredictiveBox::Species, "specdata", "species"},
    {PredictiveBox::Cultivar, "plants", "cultivar"}, {PredictiveBox::CommonName, "plants", "comname"},
    {PredictiveBox::Family, "families", "family"},
};

void BM_AddScreenPredictive(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    const auto& b = kBoxes[state.range(0)];
    w->use(MasterKind::BenchCopy);
    const QString schema = state.range(1) ? plantdata::kMasterSchema : QString();
    const QString typed = commonestPrefix(w->s.data(), b.table, b.field, 2);
    qsizetype rows = 0;
    bench::besideItsStatements(state, w->s.data(),
                               [&] { rows = predictiveList(w->s.data(), schema, b.box, typed).size(); });
    state.SetLabel(QStringLiteral("%1 %2").arg(QLatin1String(b.field), typed).toStdString());
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_AddScreenPredictive)
    ->ArgNames({"box", "master"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- listings

void BM_ListAll(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    w->use(MasterKind(state.range(1)));
    const qint64 genuscd = state.range(0) ? w->largestGenus : w->letterGenus;
    const PlantFinder finder(w->s);
    qsizetype rows = 0;
    // Beside it, the statements it ran (the genus' plants, their marks and
    // divisions, the other database's plants of the genus), replayed bare.
    bench::besideItsStatements(state, w->s.data(), [&] {
        rows = finder.listGenus(LookIn::My, genuscd, DisplayOrder::PlantName).size();
    });
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_ListAll)
    ->ArgNames({"largest", "master"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

const QString kWithinText = QStringLiteral("bell");

void BM_WithinAll(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    w->use(MasterKind(state.range(0)));
    const PlantFinder finder(w->s);
    qsizetype rows = 0;
    bench::besideItsStatements(state, w->s.data(), [&] {
        rows = finder.listWithin(LookIn::My, kWithinText, 0, DisplayOrder::PlantName).size();
    });
    state.SetLabel(kWithinText.toStdString());
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_WithinAll)->ArgName("master")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- writes

void BM_AddPlantSave(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    w->use(MasterKind::None);
    const QString genus =
        w->s.data()
            .scalar(QStringLiteral("SELECT genus FROM gendata WHERE genuscd = ?"), {w->largestGenus})
            .toString();
    const QString group =
        w->s.data().scalar(QStringLiteral("SELECT \"group\" FROM plantgrp LIMIT 1")).toString();
    static int n = 0; // the names stay new across the runs
    for (auto _ : state) {
        AddPlantDraft d = openAddPlant(w->s, genus, 0);
        d.cultivar = QStringLiteral("Bench Save %1").arg(++n);
        d.group = group;
        SaveRequest rq;
        rq.draft = &d;
        rq.groupName = group;
        const SaveOutcome o = saveNewPlant(w->s, w->quiet, rq);
        if (!o.saved())
            state.SkipWithError(qPrintable(QStringLiteral("the save was refused: %1").arg(int(o.stop))));
    }
}
BENCHMARK(BM_AddPlantSave)->Unit(benchmark::kMillisecond);

void BM_AddPlantSave_Bare(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    static int n = 0; // the names stay new across the runs
    for (auto _ : state) {
        db::Transaction tx(w->s.data());
        bench::bareRows(
            w->s.data(),
            "INSERT INTO plants (plantno, genuscd, speciescd, genus, cultivar) SELECT max(plantno) + 1, "
            "?, 1, "
            "'Bare', ? FROM plants",
            {w->largestGenus, QStringLiteral("Bare %1").arg(++n)});
        tx.commit();
    }
}
BENCHMARK(BM_AddPlantSave_Bare)->Unit(benchmark::kMillisecond);

void BM_AddFromMaster(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    w->use(MasterKind::Demo);
    QVector<qint64> recnos;
    for (const auto& r :
         w->s.data().rows(QStringLiteral("SELECT recno FROM master.plants WHERE deleted = 0 AND "
                                         "trim(genus) <> '' ORDER BY recno")))
        recnos << r[0].toLongLong();
    int next = 0;
    for (auto _ : state) {
        if (next >= recnos.size()) {
            state.SkipWithError("the master's plants are all copied");
            break;
        }
        plantdata::MasterCopy c;
        c.way = plantdata::CopyWay::FromMaster;
        c.caller = plantdata::CopyCaller::Finder;
        c.recno = recnos[next++];
        benchmark::DoNotOptimize(plantdata::copyWithMaster(w->s, w->quiet, c));
    }
    state.counters["copied"] = next;
}
BENCHMARK(BM_AddFromMaster)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
