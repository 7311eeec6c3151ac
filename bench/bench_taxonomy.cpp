// Plant names and taxonomy over the big genus of the benchmark database
// (Rhododendron: 1,000 plants, 40 species, 40 divisions on three levels,
// their grades, care months, photos and places), in a copy of it.
// Writes (goal: each one transaction under 100 ms): renaming the genus,
// moving one of its plants into another genus, deleting one of its plants,
// deleting the last plant of a genus that holds 1,000 species, grade and
// care rows (made here). Each write runs inside an outer transaction that is
// rolled back untimed, so every round starts from the same rows.
// Reads (goal: under 20 ms and within twice the bare read of the same rows,
// printed beside them as BM_Bare*): the rename screen's opening reads, the
// divisions screen's two lists, the species list, a keystroke of each
// suggestion list.
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BareRows.h"
#include "BenchSupport.h"
#include "frame/Session.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "taxonomy/Divisions.h"
#include "taxonomy/NameHelpers.h"
#include "taxonomy/PlantDelete.h"
#include "taxonomy/RenamePlant.h"
#include "taxonomy/RenameSave.h"
#include "taxonomy/Species.h"
#include "taxonomy/TypeAhead.h"
#include "taxonomy/Usage.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

using namespace mb;
using namespace mb::taxonomy;

namespace {

// Says Yes to every question and lets every message pass, as a user who
// agrees to everything would.
// The merge screens accept what they are shown.
class Accepting : public RenameChildren {
public:
    // Gives the same text whatever the request holds, so a round never waits for a person and each
    // round writes equal notes.
    std::optional<QString> mergeSpeciesNotes(const SpeciesMergeRequest&) override
    {
        return QStringLiteral("merged");
    }
    std::optional<GenusNotes> mergeGenusNotes(const GenusMergeRequest&) override
    {
        return GenusNotes{QStringLiteral("merged"), {}, {}};
    }
};

// The one set of state that the benchmarks here share: the copied database, its session and the
// keys of the rows to work on. bench() fills it once. The writes may change rows in the copy only
// inside timedWrite, which puts them back, so the keys stay good for the benchmarks that follow.
struct Bench {
    // Members are initialised in the order they are declared, so copy must stay declared above s:
    // s is bound through the member copy, since the parameter c is already empty after the move.
    explicit Bench(std::unique_ptr<bench::BenchCopy> c) : copy(std::move(c)), s(copy->s) {}
    // Owns what s refers to, so it must live as long as s is used.
    std::unique_ptr<bench::BenchCopy> copy;
    Session& s;
    qint64 genus = 0; // the big genus
    QString genusName;
    qint64 plant = 0;      // one of its plants, with a species and a cultivar
    qint64 otherGenus = 0; // where that plant moves
    qint64 otherSpecies = 0;
    qint64 lonely = 0; // the only plant of a genus of 1,000 species, grades and care months
    plantdata::NamePreferences prefs;
    plantdata::SubspeciesTypes types;
};

// Adds the genus with a single plant that BM_DeleteTheLastPlantOfAGenus deletes. The rows are
// committed to the copy, so they are part of the state that each rollback in timedWrite returns
// to.
void makeLonelyGenus(Bench& b)
{
    const db::Database& db = b.s.data();
    // One transaction holds all 3,002 inserts (the genus, the plant and 1,000 rows in each of
    // three tables). Without it SQLite would commit every insert by itself, which makes the set-up
    // far slower.
    db::Transaction tx(db);
    const qint64 genus = db.nextKey("gendata", "genuscd");
    b.lonely = db.nextKey("plants", "plantno");
    db.exec("INSERT INTO gendata (genuscd, genus, genusrem) VALUES (?, 'Solitaria', 'notes')", {genus});
    // The plant takes species code 2, for which the loop below makes a species row, a grade row
    // and a care row when i is 2.
    db.exec("INSERT INTO plants (plantno, genuscd, genus, speciescd, species) VALUES (?, ?, 'Solitaria', 2, "
            "'unica')",
            {b.lonely, genus});
    db::Statement sp = db.prepare("INSERT INTO specdata (genuscd, speciescd, species) VALUES (?, ?, ?)");
    // Grade and care rows are written with plantno 0 and not the plant's own number, so they are
    // tied to the genus and a species code and cannot be found by looking for the plant's number.
    db::Statement gr =
        db.prepare("INSERT INTO plprefs (genuscd, speciescd, plantno, condcd, condclcd, prefcd, "
                   "applicflag) VALUES (?, ?, 0, 'Z', ?, 'a', 'S')");
    db::Statement cp = db.prepare("INSERT INTO careplan (genuscd, speciescd, plantno, culturecd, monthno, "
                                  "applicflag) VALUES (?, ?, 0, 'Z', ?, 'S')");
    // Each turn makes one species and its one grade and one care month, all three under the same
    // code i, so the codes run from 1 to 1,000 without a gap.
    for (int i = 1; i <= 1000; ++i) {
        sp.bindAll({genus, i, QStringLiteral("species%1").arg(i)}).run();
        // SQLite refuses new values for a statement that has run and has not been reset, so the
        // reset has to come before the next turn's bindAll.
        sp.reset();
        // The remainder keeps the letter within a to z: i = 1 gives b, i = 25 gives z and i = 26
        // starts again at a.
        gr.bindAll({genus, i, QString(QChar(u'a' + i % 26))}).run();
        gr.reset();
        // Adding 1 after the remainder keeps the month within 1 to 12: i = 1 gives 2, i = 11 gives
        // 12 and i = 12 gives 1.
        cp.bindAll({genus, i, 1 + i % 12}).run();
        cp.reset();
    }
    tx.commit();
}

// Returns the shared state, or null when the database could not be copied; callers must test for
// null and return before their loop. The library may call one benchmark function several times
// while it settles the number of rounds, so the set-up must not depend on being run once per call.
Bench* bench(benchmark::State& state)
{
    // A function static is initialised at the first call only. A null result is kept as well, so a
    // copy that failed is not tried again by the next benchmark.
    static std::unique_ptr<Bench> b = []() -> std::unique_ptr<Bench> {
        std::unique_ptr<bench::BenchCopy> copy = bench::BenchCopy::make(QStringLiteral("taxonomy"));
        if (!copy)
            return nullptr;
        auto made = std::make_unique<Bench>(std::move(copy));
        // The session is set up before it is used: the queries below go through its database, and
        // the name preferences are built from it at the end.
        plantdata::loadSessionVariables(made->s);
        plantdata::Q6openfiles(made->s);
        const db::Database& db = made->s.data();
        made->genus = db.scalar("SELECT genuscd FROM gendata WHERE genus = 'Rhododendron' AND deleted = 0")
                          .toLongLong();
        made->genusName = db.scalar("SELECT genus FROM gendata WHERE genuscd = ?", {made->genus}).toString();
        // Ordering by recno makes the choice the same in each run over the same database. The
        // plant must have a cultivar, because unchanged() then fills the cultivar box in its
        // quoted form.
        made->plant =
            db.scalar("SELECT plantno FROM plants WHERE genuscd = ? AND speciescd > 1 AND divcd = 0 AND "
                      "cultivar <> '' AND deleted = 0 ORDER BY recno LIMIT 1",
                      {made->genus})
                .toLongLong();
        // Takes the genus of the first plant, by recno, that is outside the big genus and has a
        // genus name. This runs before makeLonelyGenus, so the genus made there cannot be picked.
        made->otherGenus =
            db.scalar("SELECT genuscd FROM plants WHERE genuscd <> ? AND deleted = 0 AND genus <> '' "
                      "ORDER BY recno LIMIT 1",
                      {made->genus})
                .toLongLong();
        // The lowest species code above 1 in that genus, so that the move names a species row that
        // exists there.
        made->otherSpecies =
            db.scalar("SELECT speciescd FROM specdata WHERE genuscd = ? AND speciescd > 1 AND "
                      "deleted = 0 ORDER BY speciescd LIMIT 1",
                      {made->otherGenus})
                .toLongLong();
        makeLonelyGenus(*made);
        made->prefs = plantdata::NamePreferences::from(made->s);
        made->types = plantdata::SubspeciesTypes::load(db);
        return made;
    }();
    // Asked at each call that finds no state, not only at the first, because every benchmark comes
    // with a state object of its own.
    if (!b)
        bench::benchDatabaseMade(state);
    return b.get();
}

// Times `write` (its own transaction, nested in an outer one) and rolls the
// outer one back untimed.
void timedWrite(benchmark::State& state, Bench& b, const std::function<void()>& write)
{
    // Each round opens the outer transaction, runs the write and throws the outer one away. The
    // figure covers the write with its nested transaction; the outer one never commits, so no such
    // commit is in the time.
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that it can be ended at a chosen point, while the timer is stopped,
        // and not at the closing brace, where the timer runs again.
        auto outer = std::make_unique<db::Transaction>(b.s.data());
        state.ResumeTiming();
        write();
        state.PauseTiming();
        // Destroying the transaction without a commit undoes what the write did, even though the
        // write committed its nested one. Left out of the pause, the undo would count as part of
        // the write.
        outer.reset(); // rolled back
        // The timer must be running when the loop takes its next step or ends, because the library
        // stops it itself after the last round.
        state.ResumeTiming();
    }
}

// Fills the rename form with the plant's present name and codes. A benchmark then overwrites just
// the fields it wants to change, so the save sees those differences and no others.
NewPlantName unchanged(const RenamePlant& o)
{
    NewPlantName n;
    n.ngenuscd = o.genuscd;
    n.nspeciescd = o.speciescd;
    n.genus = o.genus;
    n.species = o.species;
    n.subspecies = o.subspecies;
    // The box holds the cultivar in single quotes: Bloom becomes 'Bloom'. An empty cultivar stays
    // empty and does not become a pair of quotes.
    n.cultivarBox = o.cultivar.isEmpty() ? QString() : "'" + o.cultivar + "'";
    n.comname = o.comname;
    n.colour = o.colour;
    n.family = o.family;
    n.hybridG = o.hybridG;
    n.hybridSP = o.hybridSP;
    n.groupCode = o.group;
    n.sspcode = o.sspcode;
    // The name counts as complex exactly when oddname holds text; its full and short forms are
    // split out of that one field below.
    n.complexName = !o.oddname.isEmpty();
    const OddName odd = splitOddName(o.oddname);
    n.fullName = odd.full;
    n.shortName = odd.shortName;
    n.collector = o.collector;
    n.coauflag = o.coauflag;
    return n;
}

// ------------------------------------------------------------------ writes

void BM_RenameGenus(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    bench::AnsweringPrompter yes(Answer::Yes);
    Accepting screens;
    // Read once, outside the timing. It stays true for each round because timedWrite restores the
    // plant before the next one.
    const RenamePlant old = *readRenamePlant(b->s.data(), b->plant);
    NewPlantName n = unchanged(old);
    // Both codes are replaced by the session's initno, so the form no longer carries the codes of
    // the old genus and species; the new genus is given by its text alone, here Rhododendronx.
    n.ngenuscd = b->s.initno;
    n.nspeciescd = b->s.initno;
    n.genus = b->genusName + QStringLiteral("x");
    timedWrite(state, *b, [&] { benchmark::DoNotOptimize(saveRename(b->s, yes, screens, old, n).saved); });
    state.counters["plants"] = old.plantcount;
}
BENCHMARK(BM_RenameGenus)->Unit(benchmark::kMillisecond);

void BM_MoveIntoAnotherGenus(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    bench::AnsweringPrompter yes(Answer::Yes);
    Accepting screens;
    const RenamePlant old = *readRenamePlant(b->s.data(), b->plant);
    NewPlantName n = unchanged(old);
    // Codes and names have to describe the same genus and species, so the codes are set here and
    // the two names are then read from the rows that carry them.
    n.ngenuscd = b->otherGenus;
    n.nspeciescd = b->otherSpecies;
    n.genus =
        b->s.data().scalar("SELECT genus FROM plants WHERE genuscd = ? LIMIT 1", {b->otherGenus}).toString();
    n.species = b->s.data()
                    .scalar("SELECT species FROM specdata WHERE genuscd = ? AND speciescd = ?",
                            {b->otherGenus, b->otherSpecies})
                    .toString();
    // Written with quotes, as unchanged() fills the box. The cultivar therefore changes together
    // with the genus and species.
    n.cultivarBox = QStringLiteral("'Moved Here'");
    bool saved = false;
    timedWrite(state, *b, [&] { saved = saveRename(b->s, yes, screens, old, n).saved; });
    // Shows 1 when the last round's save went through and 0 when it did not, so a short time that
    // comes from a refused save can be told from a fast one.
    state.counters["saved"] = saved;
}
BENCHMARK(BM_MoveIntoAnotherGenus)->Unit(benchmark::kMillisecond);

void BM_DeleteAPlant(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    // The facts are gathered before the timing, so the figure is the cascade alone. They hold for
    // each round because the plant is back after each rollback.
    const DeleteFacts facts = *deleteFacts(b->s.data(), b->plant);
    timedWrite(state, *b, [&] { benchmark::DoNotOptimize(deleteCascade(b->s, facts)); });
}
BENCHMARK(BM_DeleteAPlant)->Unit(benchmark::kMillisecond);

void BM_DeleteTheLastPlantOfAGenus(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    const DeleteFacts facts = *deleteFacts(b->s.data(), b->lonely);
    timedWrite(state, *b, [&] { benchmark::DoNotOptimize(deleteCascade(b->s, facts)); });
    // Counted after the last rollback, so it gives the 1,000 species rows that a round starts
    // with, not what a delete leaves behind.
    state.counters["species"] =
        b->s.data().scalar("SELECT count(*) FROM specdata WHERE genuscd = ?", {facts.genuscd}).toInt();
}
BENCHMARK(BM_DeleteTheLastPlantOfAGenus)->Unit(benchmark::kMillisecond);

// ------------------------------------------------------------------ reads

void bare(benchmark::State& state, const QStringList& sqls,
          const std::function<QVariantList(const Bench&)>& params)
{
    Bench* b = bench(state);
    if (!b)
        return;
    // The parameters are worked out once before the loop, so a query made to find them, as in
    // BM_BareOpenRename, is not in the time.
    const QVariantList p = params(*b);
    int rows = 0;
    for (auto _ : state)
        rows = bench::bareRows(b->s.data().handle(), sqls, p);
    state.counters["rows"] = rows;
}

void BM_OpenRename(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    int rows = 0;
    for (auto _ : state) {
        // Read again in each round, unlike in the write benchmarks, because this read is part of
        // what opening the screen costs.
        const RenamePlant p = *readRenamePlant(b->s.data(), b->plant);
        // A new list for each round, so nothing from the round before shortens the fill.
        UsageList usage(b->s.data(), b->s.initno);
        usage.fillAll(UsagePlant{p.plantno, p.genus, p.comname});
        rows = int(usage.rows().size());
    }
    state.counters["usage"] = rows;
}
BENCHMARK(BM_OpenRename)->Unit(benchmark::kMillisecond);

void BM_BareOpenRename(benchmark::State& state)
{
    // The numbered parameters let one list serve all eight statements: ?1 is the plant, ?2 the
    // genus and ?3 the species code, and each statement names the ones it needs.
    bare(state,
         {"SELECT * FROM plants WHERE plantno = ?1 AND deleted = 0",
          "SELECT * FROM gendata WHERE genuscd = ?2 AND deleted = 0",
          "SELECT * FROM specdata WHERE genuscd = ?2 AND speciescd = ?3 AND deleted = 0",
          "SELECT * FROM genstru WHERE genuscd = ?2 AND deleted = 0 LIMIT 1",
          "SELECT plantno, speciescd FROM plants WHERE genuscd = ?2 AND deleted = 0",
          "SELECT * FROM gardens WHERE plantno = ?1 AND deleted = 0",
          "SELECT * FROM plantpic l JOIN picheads h ON h.picno = l.picno WHERE l.plantno = ?1 AND l.deleted "
          "= 0",
          "SELECT * FROM artap1 WHERE plantno = ?1 AND deleted = 0"},
         [](const Bench& b) {
             const QVariant species =
                 b.s.data().scalar("SELECT speciescd FROM plants WHERE plantno = ?", {b.plant});
             return QVariantList{b.plant, b.genus, species};
         });
}
BENCHMARK(BM_BareOpenRename)->Unit(benchmark::kMillisecond);

void BM_DivisionLists(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    const DivisionNaming naming{b->prefs, b->types};
    int lines = 0;
    for (auto _ : state) {
        // One read of the plants feeds both lists, the tree and the plants outside it, which is
        // why the bare counterpart has a single statement on plants.
        const GenusPlants plants = readGenusPlants(b->s.data(), b->genusName, naming);
        // Assigned here and added to on the next line, so the count is that of one round and does
        // not grow with the rounds.
        lines = int(divisionTree(b->s.data(), b->genus, b->genusName, &plants, b->s.initno).size());
        lines += int(plantsOutsideDivisions(plants, b->genusName, b->s.initno).size());
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_DivisionLists)->Unit(benchmark::kMillisecond);

void BM_BareDivisionLists(benchmark::State& state)
{
    bare(
        state,
        {"SELECT recno, soncd, dadcd, divdesc FROM genstru WHERE genuscd = ?1 AND deleted = 0 ORDER BY "
         "dadcd, "
         "upper_divdesc",
         "SELECT plantno, genuscd, speciescd, divcd, genus, species, subspecies, sspcode, cultivar, comname, "
         "colour, \"group\", oddname, collector FROM plants WHERE upper_genus = ?2 AND deleted = 0"},
        [](const Bench& b) {
            // The statement compares with upper_genus, so the name is turned to capitals first:
            // Rhododendron is looked up as RHODODENDRON.
            return QVariantList{b.genus, b.genusName.toUpper()};
        });
}
BENCHMARK(BM_BareDivisionLists)->Unit(benchmark::kMillisecond);

void BM_SpeciesList(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    int lines = 0;
    for (auto _ : state)
        lines = int(speciesList(b->s.data(), b->genus).size());
    state.counters["lines"] = lines;
}
BENCHMARK(BM_SpeciesList)->Unit(benchmark::kMillisecond);

void BM_BareSpeciesList(benchmark::State& state)
{
    bare(state,
         {"SELECT speciescd, species, hybridsp FROM specdata WHERE genuscd = ?1 AND deleted = 0 ORDER BY "
          "speciescd"},
         [](const Bench& b) { return QVariantList{b.genus}; });
}
BENCHMARK(BM_BareSpeciesList)->Unit(benchmark::kMillisecond);

// The callable gets the database and returns a count, not the list, so that look-ups with
// different result types can share this loop.
template <class F>
void keystroke(benchmark::State& state, F suggest)
{
    Bench* b = bench(state);
    if (!b)
        return;
    int entries = 0;
    for (auto _ : state)
        entries = int(suggest(b->s.data()));
    state.counters["entries"] = entries;
}
void BM_GenusKeystroke(benchmark::State& state)
{
    keystroke(state, [](const db::Database& db) { return genusSuggestions(db, "RH").size(); });
}
BENCHMARK(BM_GenusKeystroke)->Unit(benchmark::kMillisecond);
void BM_SpeciesKeystroke(benchmark::State& state)
{
    keystroke(state, [](const db::Database& db) { return speciesSuggestions(db, "PA").size(); });
}
BENCHMARK(BM_SpeciesKeystroke)->Unit(benchmark::kMillisecond);
// What the picker reads at the keystroke: the first page; the rest follows while idle.
void BM_SpeciesKeystrokeFirstPage(benchmark::State& state)
{
    // The pages object is made anew in each round, so next(100) always reads from the start of the
    // list. It is a temporary that lasts until size() has been taken.
    keystroke(state,
              [](const db::Database& db) { return SpeciesSuggestionPages(db, "PA").next(100).size(); });
}
BENCHMARK(BM_SpeciesKeystrokeFirstPage)->Unit(benchmark::kMillisecond);
void BM_CultivarKeystroke(benchmark::State& state)
{
    keystroke(state, [](const db::Database& db) { return cultivarSuggestions(db, "BL").size(); });
}
BENCHMARK(BM_CultivarKeystroke)->Unit(benchmark::kMillisecond);
// The picker's cultivar box at the keystroke: the first page of 100.
void BM_CultivarKeystrokeFirstPage(benchmark::State& state)
{
    keystroke(state,
              [](const db::Database& db) { return CultivarSuggestionPages(db, "BL").next(100).size(); });
}
BENCHMARK(BM_CultivarKeystrokeFirstPage)->Unit(benchmark::kMillisecond);
// The first page and then the idle slices of 400 to the end; `slice_ms` is
// the longest slice.
void BM_CultivarWholeList(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    int entries = 0;
    // Kept outside the loop, so it is the longest slice over all rounds. It stays 0 when the first
    // page already ends the list.
    double slowest = 0;
    for (auto _ : state) {
        CultivarSuggestionPages pages(b->s.data(), "BL");
        entries = int(pages.next(100).size());
        // With 1,000 entries and full pages, the first page takes 100 and this loop takes slices
        // of 400, 400 and 100. Only these slices go into slowest, not the first page.
        while (!pages.atEnd()) {
            const auto t0 = std::chrono::steady_clock::now();
            entries += int(pages.next(400).size());
            slowest = std::max(
                slowest,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    state.counters["entries"] = entries;
    state.counters["slice_ms"] = slowest;
}
BENCHMARK(BM_CultivarWholeList)->Unit(benchmark::kMillisecond);
// The bare read under the first page: the plants of the prefix's first
// cultivar key (at a million, about 600), which the first page reads.
void BM_BareCultivarFirstName(benchmark::State& state)
{
    bare(
        state,
        {QStringLiteral("SELECT genus, genuscd, speciescd, plantno, recno FROM plants WHERE upper_cultivar = "
                        "(SELECT upper_cultivar FROM plants WHERE upper_cultivar >= ? AND upper_cultivar < ? "
                        "AND deleted = 0 ORDER BY upper_cultivar LIMIT 1) AND deleted = 0")},
        [](const Bench&) {
            // The range includes BL and stops before BM, so it holds just the keys that begin with
            // BL: BLUE is in it, BM is not.
            return QVariantList{QStringLiteral("BL"), QStringLiteral("BM")};
        });
}
BENCHMARK(BM_BareCultivarFirstName)->Unit(benchmark::kMillisecond);
void BM_RenameGenusKeystroke(benchmark::State& state)
{
    // This look-up gives one suggestion or none, so it is counted as 1 or 0.
    keystroke(state, [](const db::Database& db) { return suggestGenus(db, "Rho") ? 1 : 0; });
}
BENCHMARK(BM_RenameGenusKeystroke)->Unit(benchmark::kMillisecond);

// One keystroke of each suggestion list: the picker's three boxes and the
// rename screen's genus box.
void BM_Keystroke(benchmark::State& state)
{
    Bench* b = bench(state);
    if (!b)
        return;
    const db::Database& db = b->s.data();
    int entries = 0;
    for (auto _ : state) {
        // The time of a round is the sum of all four look-ups, but the count covers the three
        // lists only; the result of suggestGenus is merely kept from being optimised away.
        entries = int(genusSuggestions(db, "RH").size() + speciesSuggestions(db, "PA").size() +
                      cultivarSuggestions(db, "BL").size());
        benchmark::DoNotOptimize(suggestGenus(db, "Rho"));
    }
    state.counters["entries"] = entries;
}
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMillisecond);

void BM_BareKeystroke(benchmark::State& state)
{
    // U+FFFF after a prefix gives an upper bound for the names that begin with it: RHODO sorts
    // below RH plus this character, and RI sorts above it.
    const QString high = QString(QChar(0xFFFF));
    bare(state,
         {"SELECT genus, genuscd FROM gendata WHERE upper_genus >= 'RH' AND upper_genus < ?1 AND deleted "
          "= 0 "
          "ORDER BY upper_genus",
          "SELECT species, genuscd, speciescd FROM specdata WHERE upper_species >= 'PA' AND "
          "upper_species < ?2 "
          "AND deleted = 0 ORDER BY upper_species",
          "SELECT cultivar, genus, plantno FROM plants WHERE upper_cultivar >= 'BL' AND upper_cultivar < "
          "?3 AND "
          "deleted = 0 ORDER BY upper_cultivar",
          "SELECT genus, genuscd FROM plants WHERE upper_genus >= 'RHO' AND upper_genus < ?4 AND deleted "
          "= 0 "
          "ORDER BY upper_genus, upper_species, upper_subspecies, upper_cultivar LIMIT 1"},
         [high](const Bench&) {
             // One upper bound for each statement, in the order ?1 to ?4; the lower bounds stand
             // in the SQL text itself.
             return QVariantList{QString("RH") + high, QString("PA") + high, QString("BL") + high,
                                 QString("RHO") + high};
         });
}
BENCHMARK(BM_BareKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
