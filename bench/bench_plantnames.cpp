// Plant display names and sort keys: the pure builders over 100,000 rows in
// hand, the whole plant list of the benchmark database read with one query,
// and one plant by number. Figures are names per second; the builders' budget
// is a million names a second.
//
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BenchSupport.h"
#include "frame/Session.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace mb;
using namespace mb::plantdata;

namespace {

// Times the name builders on two kinds of input. In the first, makePlant derives each row from its
// index alone, plants() keeps the rows for the whole process, and the benchmarks walk that one
// vector. In the second, benchDatabase hands out one shared read-only connection, and the type
// table is loaded from it before timing starts. Each benchmark does its setup ahead of its state
// loop, counts the plants it handled in n, and passes the total to namesPerSecond after the loop.
constexpr int kPlants = 100000;

const char* const kGenera[] = {"Acer",   "Clematis",  "Dahlia",   "Euphorbia", "Geranium", "Hosta",
                               "Iris",   "Lavandula", "Malus",    "Narcissus", "Paeonia",  "Rosa",
                               "Salvia", "Tulipa",    "Viburnum", "Camellia",  "Fuchsia",  "Hebe"};
const char* const kSpecies[] = {"palmatum",   "montana",     "coccinea",   "characias",
                                "sanguineum", "sieboldiana", "sibirica",   "angustifolia",
                                "domestica",  "poeticus",    "lactiflora", "gallica"};
const char* const kCultivars[] = {"Bloodgood",
                                  "Elizabeth",
                                  "Bishop of Llandaff",
                                  "Silver Swan",
                                  "Album",
                                  "Frances Williams",
                                  "Caesar's Brother",
                                  "Hidcote",
                                  "Bramley's Seedling",
                                  "Actaea",
                                  "Sarah Bernhardt",
                                  "Versicolor",
                                  ""};
const char* const kColours[] = {"deep red",    "white", "pale pink flushed with apricot",
                                "violet-blue", "",      "yellow"};
const char* const kGroups[] = {"SHRUB", "CLIMB", "PEREN", "BULB", "TREE", ""};

// A small deterministic mix: most plants are genus, species and cultivar; some
// carry a type, a trade name, a group, an odd name, or only a common name.
PlantNameParts makePlant(int i)
{
    // Row 0 starts at zero, and the mix keeps zero at zero, so each draw gives 0: Acer palmatum
    // 'Bloodgood', deep red, SHRUB, type S, with every flag set. The multiplier is odd, so
    // different indexes start from different values.
    unsigned x = unsigned(i) * 2654435761u;
    // Each call changes the captured x, so the order of the draws is part of the data. Adding,
    // removing or moving a pick changes the fields drawn after it and makes figures incomparable
    // with earlier runs.
    auto pick = [&x](unsigned n) {
        x ^= x >> 13;
        x *= 0x5bd1e995u;
        x ^= x >> 15;
        return x % n;
    };
    PlantNameParts p;
    p.plantno = i + 1;
    // Codes count from 1 while the array counts from 0, hence the subtraction on the next line.
    p.genuscd = pick(std::size(kGenera)) + 1;
    p.genus = QString::fromLatin1(kGenera[p.genuscd - 1]);
    p.species = QString::fromLatin1(kSpecies[pick(std::size(kSpecies))]);
    p.cultivar = QString::fromLatin1(kCultivars[pick(std::size(kCultivars))]);
    p.colour = QString::fromLatin1(kColours[pick(std::size(kColours))]);
    p.group = QString::fromLatin1(kGroups[pick(std::size(kGroups))]);
    // Cases 0 to 4 take about one row in twenty each, leaving about three quarters of the rows
    // undecorated.
    switch (pick(20)) {
    case 0:
        p.sspcode = QStringLiteral("S");
        p.subspecies = QStringLiteral("minor");
        break;
    case 1:
        p.sspcode = QStringLiteral("T");
        p.subspecies = QStringLiteral("SUNSET DREAM");
        break;
    case 2:
        p.sspcode = QStringLiteral("G");
        p.subspecies = QStringLiteral("Dwarf Group");
        break;
    case 3:
        p.oddname = QStringLiteral("cross of rubra and alba***rubra cross");
        break;
    case 4:
        // Only the genus text goes; genuscd, species and cultivar keep the values drawn above.
        p.genus.clear();
        p.comname = QStringLiteral("Meadow mix");
        break;
    default:
        break;
    }
    p.pbr = pick(10) == 0;
    p.agm = pick(6) == 0;
    p.doublefl = pick(8) == 0;
    p.variegated = pick(12) == 0;
    // U+00D7 is the multiplication sign.
    p.hybridsp = pick(30) == 0 ? QString(QChar(0x00D7)) : QString();
    p.divcd = pick(10) == 0 ? 4 : 0;
    // The division code, its flag and its abbreviation are set together from one draw, so they
    // never disagree.
    p.hasDivision = p.divcd != 0;
    p.abrdesc = p.hasDivision ? QStringLiteral("Dwf") : QString();
    return p;
}

const std::vector<PlantNameParts>& plants()
{
    // Built on the first call and then shared. Callers take the reference before their timed loop,
    // so building the rows is not measured.
    static const std::vector<PlantNameParts> all = [] {
        std::vector<PlantNameParts> v;
        v.reserve(kPlants);
        for (int i = 0; i < kPlants; ++i)
            v.push_back(makePlant(i));
        return v;
    }();
    return all;
}

// The codes S, T and G are the ones makePlant puts in sspcode; a new code there needs an entry
// here.
SubspeciesTypes types()
{
    return SubspeciesTypes(
        {{"S", "subsp", true, true}, {"T", "trade", false, false}, {"G", "group", false, false}});
}

// The count must be the total over all iterations, since the rate divides it by the time of the
// whole run: three passes over 100,000 rows pass 300,000.
void namesPerSecond(benchmark::State& state, qint64 names)
{
    state.SetItemsProcessed(names);
    state.counters["names/s"] = benchmark::Counter(double(names), benchmark::Counter::kIsRate);
}

void BM_getPlname(benchmark::State& state, NameSwitches switches)
{
    const auto& all = plants();
    const SubspeciesTypes t = types();
    const NamePreferences prefs;
    qint64 n = 0;
    for (auto _ : state) {
        for (const PlantNameParts& p : all)
            benchmark::DoNotOptimize(getPlname(p, switches, prefs, t));
        n += qint64(all.size());
    }
    namesPerSecond(state, n);
}
BENCHMARK_CAPTURE(BM_getPlname, plain, NameSwitches{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_getPlname, all_decorations, NameSwitches::all())->Unit(benchmark::kMillisecond);

void BM_getPlxname(benchmark::State& state)
{
    const auto& all = plants();
    const SubspeciesTypes t = types();
    const NamePreferences prefs;
    qint64 n = 0;
    for (auto _ : state) {
        for (const PlantNameParts& p : all)
            benchmark::DoNotOptimize(getPlxname(p, prefs, t));
        n += qint64(all.size());
    }
    namesPerSecond(state, n);
}
BENCHMARK(BM_getPlxname)->Unit(benchmark::kMillisecond);

// The generated database (bench/README.md), opened once for the run.
const db::Database* benchDatabase(benchmark::State& state)
{
    // The result of the first call is kept, even a null one, so a database made later in the same
    // run is not picked up. The lambda names its return type because its two returns differ in
    // type.
    static const std::unique_ptr<db::Database> d = []() -> std::unique_ptr<db::Database> {
        if (!QFileInfo::exists(bench::benchDataFile()))
            return nullptr;
        return db::Database::open(bench::benchDataFile(), db::Location::User, {.readOnly = true});
    }();
    // Stands outside the initialiser so that every benchmark without a database passes on its own
    // state, not just the first.
    if (!d)
        bench::benchDatabaseMade(state);
    return d.get();
}

// A list builder's path: one query over every plant, each named and keyed.
void BM_plantListFromDatabase(benchmark::State& state)
{
    const db::Database* db = benchDatabase(state);
    if (!db)
        return;
    const db::Database& d = *db;
    const SubspeciesTypes t = SubspeciesTypes::load(d);
    const NamePreferences prefs;
    // plantNamePartsAt reads the rows of this select list, so the two must change together.
    const QString sql = QStringLiteral("SELECT ") + plantNameColumns(d) +
                        QStringLiteral(" FROM plants p WHERE p.deleted = 0");
    qint64 n = 0;
    for (auto _ : state) {
        // Prepared inside the loop, so each pass pays for the preparation as well as the read.
        db::Statement st = d.prepare(sql);
        while (st.next()) {
            const PlantNameParts p = plantNamePartsAt(st);
            benchmark::DoNotOptimize(getPlname(p, NameSwitches::all(), prefs, t));
            benchmark::DoNotOptimize(getPlxname(p, prefs, t));
            // Counts plants, not strings: a row adds one although both its name and its sort key
            // are built.
            ++n;
        }
    }
    namesPerSecond(state, n);
}
BENCHMARK(BM_plantListFromDatabase)->Unit(benchmark::kMillisecond);

// One plant by number, as a screen header names it.
void BM_getPlnameByNumber(benchmark::State& state)
{
    const db::Database* db = benchDatabase(state);
    if (!db)
        return;
    const db::Database& d = *db;
    const SubspeciesTypes t = SubspeciesTypes::load(d);
    const NamePreferences prefs;
    // Deleted plants count too, unlike in the list query. The numbers asked for run from 1 to this
    // count, so they match the plants only where plantno does the same.
    const qint64 plants = d.scalar(QStringLiteral("SELECT count(*) FROM plants")).toLongLong();
    qint64 n = 0;
    // Stepping by 7919 spreads the lookups instead of reading neighbours in turn. With 100,000
    // plants the numbers go 1, 7920, 15839, and the fourteenth wraps to 2948. The max avoids a
    // division by zero on an empty table, where plant 1 is asked for each time.
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            getPlname(d, 1 + (n * 7919) % std::max<qint64>(plants, 1), NameSwitches::all(), prefs, t));
        ++n;
    }
    namesPerSecond(state, n);
}
BENCHMARK(BM_getPlnameByNumber);

} // namespace
