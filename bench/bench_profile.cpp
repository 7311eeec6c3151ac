// The plant profile over the 100,000-plant database: loading a plant into the
// profile editor with its header's lists, the one-line screen's ADD, "<" and
// ">" in name order in the middle and at either end (goal 20 ms each), a
// keystroke in the one-line name with its look-up (goal 16 ms), and the
// plant type changed for a whole species of 1,000 plants in one transaction
// (goal 100 ms). Each figure has its bare SQLite read or write beside it.
//
// The database is copied first (beside it), since ADD and the type change
// write; the species of 1,000 plants is made in the copy from
// the largest genus. Make the database first (bench/README.md).

#include "BareRows.h"
#include "BenchSupport.h"
#include "frame/Session.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "profile/Membership.h"
#include "profile/NameParser.h"
#include "profile/OneLineEntry.h"
#include "profile/ProfileLists.h"
#include "profile/ProfileLoad.h"
#include "profile/ProfileSave.h"
#include "profile/Reviews.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

using namespace mb;
using namespace mb::profile;

namespace {

struct World {
    explicit World(std::unique_ptr<bench::BenchCopy> c) : copy(std::move(c)), s(copy->s) {}
    std::unique_ptr<bench::BenchCopy> copy;
    Session& s;
    bench::AnsweringPrompter quiet{Answer::No};
    plantdata::SubspeciesTypes types;
    std::vector<qint64> nameOrder; // every plant in name order
    qint64 middle = 0;             // a plant halfway through
    qint64 genuscd = 0;            // the species of 1,000 plants
    qint64 speciescd = 0;
    QString genus;

    bool make()
    {
        plantdata::loadSessionVariables(s);
        plantdata::Q6openfiles(s);
        types = plantdata::SubspeciesTypes::load(s.data());
        plantdata::fillGardenerList(s);
        plantdata::fillarea(s, 1);
        s.grindx = 1;
        s.areaindx = 1;
        const db::Database& db = s.data();
        db::Statement st = db.prepare(QStringLiteral(
            "SELECT plantno FROM plants WHERE deleted = 0 ORDER BY upper_genus, upper_species, "
            "upper_subspecies, upper_cultivar, recno"));
        while (st.next())
            nameOrder.push_back(st.integer(0));
        middle = nameOrder[nameOrder.size() / 2];
        // The largest genus' plants made one species.
        genuscd = db.scalar(QStringLiteral("SELECT genuscd FROM plants WHERE deleted = 0 GROUP BY genuscd "
                                           "ORDER BY count(*) DESC LIMIT 1"))
                      .toLongLong();
        // Past every species and division code the genus uses.
        speciescd =
            std::max(
                db.scalar(QStringLiteral("SELECT max(speciescd) FROM specdata WHERE genuscd = ?"), {genuscd})
                    .toLongLong(),
                db.scalar(QStringLiteral("SELECT max(max(speciescd), max(divcd)) FROM plants WHERE "
                                         "genuscd = ?"),
                          {genuscd})
                    .toLongLong()) +
            1;
        genus =
            db.scalar(QStringLiteral("SELECT genus FROM gendata WHERE genuscd = ?"), {genuscd}).toString();
        db.insert(QStringLiteral("specdata"), {{QStringLiteral("genuscd"), genuscd},
                                               {QStringLiteral("speciescd"), speciescd},
                                               {QStringLiteral("species"), QStringLiteral("benchmarkii")}});
        db.exec(QStringLiteral("UPDATE plants SET speciescd = ?, species = 'benchmarkii' WHERE recno IN "
                               "(SELECT recno FROM plants WHERE genuscd = ? AND deleted = 0 LIMIT 1000)"),
                {speciescd, genuscd});
        return true;
    }
};

World* world(benchmark::State& state)
{
    return bench::worldOnCopy<World>(state, QStringLiteral("profile"), {.createProgramDatabase = true});
}

// ---------------------------------------------------------------- loading

void BM_LoadProfile(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    const Place place{w->s.grindx, w->s.areaindx, w->s.area};
    size_t i = 0;
    for (auto _ : state) {
        const qint64 plantno = w->nameOrder[(i += 7919) % w->nameOrder.size()];
        const auto p = loadProfilePlant(w->s, plantno, w->types);
        benchmark::DoNotOptimize(membershipOf(w->s, place, plantno));
        benchmark::DoNotOptimize(specimenLines(w->s, plantno));
        benchmark::DoNotOptimize(reviewLines(w->s, plantno));
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_LoadProfile)->Unit(benchmark::kMillisecond);

void BM_LoadProfile_Bare(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    size_t i = 0;
    for (auto _ : state) {
        const qint64 plantno = w->nameOrder[(i += 7919) % w->nameOrder.size()];
        bench::bareRows(w->s.data(), "SELECT * FROM plants WHERE plantno = ? AND deleted = 0", {plantno});
    }
}
BENCHMARK(BM_LoadProfile_Bare)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- stepping

// Arg: 0 the middle, 1 the first plant, 2 the last; "<" and ">" each.
qint64 stepFrom(const World& w, int where)
{
    return where == 0 ? w.middle : where == 1 ? w.nameOrder.front() : w.nameOrder.back();
}

void BM_Step(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    const qint64 from = stepFrom(*w, int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(neighbourInNameOrder(w->s.data(), from, true));
        benchmark::DoNotOptimize(neighbourInNameOrder(w->s.data(), from, false));
    }
}
BENCHMARK(BM_Step)->ArgName("middle0_first1_last2")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_Step_Bare(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    for (auto _ : state) {
        bench::bareRows(w->s.data(),
                        "SELECT plantno FROM plants WHERE deleted = 0 ORDER BY upper_genus, upper_species, "
                        "upper_subspecies, upper_cultivar, recno LIMIT 1",
                        {});
        bench::bareRows(
            w->s.data(),
            "SELECT plantno FROM plants WHERE deleted = 0 ORDER BY upper_genus DESC, upper_species DESC, "
            "upper_subspecies DESC, upper_cultivar DESC, recno DESC LIMIT 1",
            {});
    }
}
BENCHMARK(BM_Step_Bare)->Unit(benchmark::kMillisecond);

// ------------------------------------------------------- one-line name and ADD

// A keystroke: the line split and the suggestion of the word being typed.
void BM_NameKeystroke(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    const QString line = state.range(0) == 0 ? w->genus.left(3) : w->genus + QStringLiteral(" bench");
    NameParts before;
    for (auto _ : state) {
        const Split sp = splitNameLine(line, int(line.size()), before, w->s.ssp);
        if (sp.typing == Split::Typing::Genus)
            benchmark::DoNotOptimize(genusSuggestion(w->s.data(), sp.parts.genus.trimmed()));
        else if (sp.typing == Split::Typing::Species)
            benchmark::DoNotOptimize(
                speciesSuggestion(w->s.data(), sp.parts.genus, sp.parts.species.trimmed()));
    }
    state.SetLabel(line.toStdString());
}
BENCHMARK(BM_NameKeystroke)->ArgName("genus0_species1")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_NameKeystroke_Bare(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    const QString typed = w->genus.left(3).toUpper();
    for (auto _ : state)
        bench::bareRows(
            w->s.data(),
            "SELECT genus FROM plants WHERE upper_genus >= ? AND deleted = 0 ORDER BY upper_genus, "
            "upper_species, upper_subspecies, upper_cultivar LIMIT 1",
            {typed});
}
BENCHMARK(BM_NameKeystroke_Bare)->Unit(benchmark::kMillisecond);

// ADD of a new cultivar of the largest genus, a new name each time (its
// species made by the first).
void BM_OneLineAdd(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    static int n = 0; // names stay new over every run of the loop
    for (auto _ : state) {
        NewPlant in;
        in.parts.genus = w->genus;
        in.parts.species = QStringLiteral("addedii");
        in.parts.cultivar = QStringLiteral("'Bench %1'").arg(++n);
        in.colour = QStringLiteral("Red");
        const AddOutcome out = addOneLinePlant(w->s, w->quiet, in);
        if (!out.added())
            state.SkipWithError(qPrintable(QStringLiteral("ADD refused: ") + w->quiet.lastMessage()));
    }
}
BENCHMARK(BM_OneLineAdd)->Unit(benchmark::kMillisecond);

void BM_OneLineAdd_Bare(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    sqlite3* h = w->s.data().handle();
    static int n = 0; // names stay new over every run of the loop
    for (auto _ : state) {
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(
            h,
            "INSERT INTO plants (plantno, genuscd, speciescd, genus, cultivar, deleted) VALUES "
            "((SELECT max(plantno) + 1 FROM plants), ?, ?, 'Bare', ?, 1)",
            -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, w->genuscd);
        sqlite3_bind_int64(st, 2, w->speciescd);
        const QByteArray name = QByteArray("Bare ") + QByteArray::number(++n);
        sqlite3_bind_text(st, 3, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_finalize(st);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
}
BENCHMARK(BM_OneLineAdd_Bare)->Unit(benchmark::kMillisecond);

// --------------------------------------------------------- whole-species type

void BM_SpeciesTypeChange(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    int changed = 0;
    bool shrub = false;
    for (auto _ : state)
        changed = masschange(w->s.data(), w->genuscd, w->speciescd,
                             (shrub = !shrub) ? QStringLiteral("SHRUB") : QStringLiteral("TREE"));
    state.counters["plants"] = changed;
}
BENCHMARK(BM_SpeciesTypeChange)->Unit(benchmark::kMillisecond);

void BM_SpeciesTypeChange_Bare(benchmark::State& state)
{
    World* w = world(state);
    if (!w)
        return;
    sqlite3* h = w->s.data().handle();
    bool shrub = false;
    for (auto _ : state) {
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(
            h, "UPDATE plants SET \"group\" = ? WHERE genuscd = ? AND speciescd = ? AND deleted = 0", -1, &st,
            nullptr);
        sqlite3_bind_text(st, 1, (shrub = !shrub) ? "SHRUB" : "TREE", -1, SQLITE_STATIC);
        sqlite3_bind_int64(st, 2, w->genuscd);
        sqlite3_bind_int64(st, 3, w->speciescd);
        sqlite3_step(st);
        sqlite3_finalize(st);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
}
BENCHMARK(BM_SpeciesTypeChange_Bare)->Unit(benchmark::kMillisecond);

} // namespace
