// Specimens: who they are and when they came (planned before the gardens, whose
// quantities hold them), their rows, batches, earlier locations and sprees.

#include "World.h"

namespace mb::bench {

namespace {

// The codes of the origins every new database gets.
constexpr int kSeed = 1;
constexpr int kPurchased = 4;

// Planting, moving between containers and dying are all cut off at this day, so no specimen has an
// event after it.
const QDate kEnd(2024, 12, 31);
const char* const kNames[] = {"Bench tree",    "By the gate", "Show tree", "Cutting",     "Seedling",
                              "Nursery stock", "Air layer",   "Club tree", "Hedge plant", "Gift"};
const char* const kVenues[] = {"Flower Show", "Plant Fair", "Nurseries open day", "Spring Festival",
                               "Bonsai Show"};

} // namespace

// Plans sprees, specimens and container stays in memory and writes no rows. Must run before
// addPeople, which needs the live quantities and then gives each specimen its place; addSpecimens
// writes the rows after that.
void planSpecimens(World& w)
{
    Rng rnd(11);
    const Sizes& n = w.n;
    w.specimensOfPlant.resize(n.plants + 1);
    // One spree for every 130 specimens, but at least 20: 13,000 specimens give 100. Each lasts
    // one or two days.
    for (int i = 0; i < std::max(20, n.specimens / 130); ++i) {
        const QDate from = rnd.date(2005, 2023);
        w.sprees << qMakePair(from, from.addDays(rnd.below(2)));
    }
    for (int i = 0; i < n.specimens; ++i) {
        Specimen s;
        s.plant = rnd.between(1, n.plants);
        // Numbers count up from 1 within each plant, so the final count is also the highest
        // number. addPhotos relies on this when it draws a specimen.
        s.no = ++w.specimensOfPlant[s.plant];
        // The second draw can give 4 as well, so about 64% are purchased in all.
        s.origin = rnd.chance(60) ? kPurchased : rnd.between(1, 9);
        s.bought = rnd.date(2000, 2023);
        if (s.origin == kPurchased && rnd.chance(5)) {
            // Spree numbers start at 1, and 0 means none. The purchase day is moved into the
            // spree, and cut to its last day when a one-day spree draws the day after.
            s.spree = rnd.between(1, int(w.sprees.size()));
            s.bought = w.sprees[s.spree - 1].first.addDays(rnd.below(2));
            if (s.bought > w.sprees[s.spree - 1].second)
                s.bought = w.sprees[s.spree - 1].second;
        }
        s.qty = rnd.chance(85) ? 1 : rnd.between(2, 5);
        // A quarter or so live in containers, a few went from there into the garden.
        if (rnd.chance(27)) {
            const bool plantedOut = rnd.chance(10);
            const int count = rnd.between(1, 3);
            // Stays form a chain in which each begins on the day the one before ended.
            QDate in = s.bought.addDays(rnd.below(30));
            for (int k = 0; k < count; ++k) {
                Stay st;
                st.specimen = i;
                st.in = in;
                // The first stay's code depends on whether the specimen came from seed; later ones
                // take '$' in about 60% of cases and '/' otherwise.
                st.code = k > 0               ? (rnd.chance(60) ? QChar('$') : QChar('/'))
                          : s.origin == kSeed ? QChar('@')
                                              : QChar('*');
                const QDate out = in.addDays(rnd.between(300, 1000));
                // The chain ends at the drawn count or when the next move would pass the end day.
                // The last stay then keeps no end date, meaning still in the container, unless the
                // specimen is planted out.
                const bool last = k == count - 1 || out >= kEnd;
                if (!last || plantedOut)
                    st.out = std::min(out, kEnd);
                // Only a stay that is still open may be spread over several pots. The specimen's
                // quantity is then replaced to agree: 3 pots with 2 in each give 6.
                if (last && !plantedOut && rnd.chance(8)) {
                    st.pots = rnd.between(2, 4);
                    st.perPot = rnd.between(1, 3);
                    s.qty = st.pots * st.perPot;
                }
                // The index is taken before the stay is appended, so it points at the new entry.
                // Swapping these two lines would make it one too high.
                s.stays << int(w.stays.size());
                w.stays << st;
                if (last)
                    break;
                in = out;
            }
            // The last stay in the list is this specimen's own, and it was given an end date
            // above, so planting follows on that same day.
            if (plantedOut)
                s.planted = w.stays.last().out;
        } else {
            s.planted = std::min(kEnd, s.bought.addDays(rnd.below(15)));
        }
        // Only specimens that reached the garden can die here; one still in a container has no
        // planting date. Death is never before planting.
        if (s.planted.isValid() && rnd.chance(8)) {
            s.perished = true;
            s.died = std::min(kEnd, s.planted.addDays(rnd.between(100, 3000)));
        }
        w.specimens << s;
    }
}

// Turns the plan into rows, then writes batches and sprees, whose totals are gathered while the
// specimens are written. addPeople must have run, because the rows use its places and supplier
// lists.
void addSpecimens(World& w)
{
    Rng rnd(12);
    const Sizes& n = w.n;
    // Some plants' specimens were raised or bought as one batch.
    QVector<int> batchOf(n.plants + 1);
    QVector<int> batchPlant, batchYear;
    // Number 2 occurs at most once per plant, so a plant has at most one batch and a plant with a
    // single specimen has none. Batch numbers start at 1, and 0 in batchOf means no batch.
    for (const Specimen& s : w.specimens)
        if (s.no == 2 && rnd.chance(25)) {
            batchPlant << s.plant;
            batchYear << s.bought.year();
            batchOf[s.plant] = int(batchPlant.size());
        }
    QVector<int> batchQty(batchPlant.size() + 1);

    Inserter specimen(w.d, "specimen",
                      {"grno",       "gnareacd",   "plantno",  "batchno",    "gardref",    "specimenno",
                       "specimende", "purchasedt", "smnsqty",  "planteddt",  "cost",       "costqty",
                       "dieddt",     "origincd",   "ordercd",  "suppliercd", "remarks",    "sellprice",
                       "sellqty",    "seedsown",   "stylecd",  "smnheight",  "smnyear",    "smnseqno",
                       "showfrom",   "showto",     "perished", "removed",    "didnotgerm", "lasts1year",
                       "parentno",   "spreeno"});
    Inserter history(w.d, "spechist", {"plantno", "specimenno", "grno", "gnareacd", "showfrom", "showto"});
    // Indexed by spree number; slot 0 is unused. It adds up the costs of the specimen rows, so a
    // spree's total agrees with them.
    QVector<double> spent(w.sprees.size() + 1);
    for (Specimen& s : w.specimens) {
        const int year = s.bought.year();
        const bool annual = w.genusGroup[w.plantGenus[s.plant] - 1] == QLatin1String("ANNUAL");
        // Only living specimens planted in the garden can be removed, so a row is never both
        // perished and removed.
        const bool removed = !s.perished && s.planted.isValid() && rnd.chance(3);
        const int batch = batchOf[s.plant];
        if (batch) // a batch holds its specimens' rows, dead or alive
            batchQty[batch] += s.qty;
        const bool bought = s.origin == kPurchased;
        const double cost = bought ? rnd.between(150, 9000) / 100.0 : 0.0;
        if (s.spree)
            spent[s.spree] += cost;
        // A specimen still in its container has no planting date and counts from the year it came.
        int showfrom = (s.planted.isValid() ? s.planted : s.bought).year();
        // Some garden specimens grew somewhere else first.
        if (s.planted.isValid() && showfrom <= 2018 && rnd.chance(10)) {
            int other = 0;
            do
                other = rnd.between(2, n.areasPerGardener);
            while (other == n.areasPerGardener / 2 || other == s.area);
            const int to = showfrom + rnd.below(3);
            history.row({s.plant, s.no, s.grno, other, showfrom, to});
            showfrom = to + 1;
        }
        const int dead = s.perished ? s.died.year() : 0;
        // 0 leaves the end open. An earlier location can push showfrom past the year of death, so
        // the later of the two is used: died in 2016 but shown from 2018 ends in 2018. Death is
        // tested first and so outranks the rule that annuals last one year.
        const int showto = s.perished ? std::max(dead, showfrom)
                           : removed  ? std::max(showfrom, std::min(2024, year + rnd.between(1, 8)))
                           : annual   ? showfrom
                                      : 0;
        const bool sown = s.origin == kSeed;
        // The values must follow the column list above in order. A supplier is drawn from the list
        // that fits the origin, plants for purchases and seed for sowings, and is 0 otherwise.
        // Only specimens that were sown and perished can be marked as not germinated.
        specimen.row(
            {s.grno,
             s.area,
             s.plant,
             batch,
             QStringLiteral("%1-%2-%3").arg(year).arg(s.plant).arg(s.no),
             s.no,
             rnd.chance(15) ? QStringLiteral("%1 %2").arg(rnd.pick(kNames)).arg(s.no) : QString(),
             dateText(s.bought),
             s.qty,
             dateText(s.planted),
             cost,
             bought ? 1 : 0,
             dateText(s.died),
             s.origin,
             bought && rnd.chance(50) ? QStringLiteral("ORD%1").arg(rnd.between(1000, 99999)) : QString(),
             bought && rnd.chance(60) ? w.plantSuppliers[rnd.below(int(w.plantSuppliers.size()))]
             : sown && rnd.chance(50) ? w.seedSuppliers[rnd.below(int(w.seedSuppliers.size()))]
                                      : 0,
             rnd.chance(10) ? noteText(rnd, 0, rnd.between(1, 2)) : QString(),
             rnd.chance(10) ? rnd.between(500, 20000) / 100.0 : 0.0,
             0,
             sown ? s.qty : 0,
             rnd.chance(10) ? rnd.between(1, 14) : 0,
             rnd.chance(20) ? QStringLiteral("%1 cm").arg(rnd.between(10, 300)) : QString(),
             year,
             s.no,
             showfrom,
             showto,
             s.perished,
             removed,
             s.perished && sown && rnd.chance(30),
             annual,
             batch && s.no > 1 && rnd.chance(30) ? 1 : 0,
             s.spree});
    }
    w.counted(specimen);
    w.counted(history);

    Inserter batches(w.d, "batches", {"batchno", "batchref", "batchqty", "batchnotes", "plantno"});
    // The quantity is up to 3 above what the specimens hold and never below it. Batch 12 from 2007
    // gets the reference "B07-12".
    for (int b = 1; b <= batchPlant.size(); ++b)
        batches.row({b, QStringLiteral("B%1-%2").arg(batchYear[b - 1] % 100, 2, 10, QChar('0')).arg(b),
                     batchQty[b] + rnd.below(4), rnd.chance(40) ? noteText(rnd, 0, 1) : QString(),
                     batchPlant[b - 1]});
    w.counted(batches);

    Inserter venues(w.d, "sprevens", {"spreevno", "venue"});
    // Sprees below draw their venue from 1 to this number, so each refers to a row written here.
    const int venueCount = 20;
    for (int v = 1; v <= venueCount; ++v)
        venues.row({v, QStringLiteral("%1 %2").arg(kTowns[v % 30], kVenues[v % std::size(kVenues)])});
    w.counted(venues);
    Inserter sprees(w.d, "sprees", {"spreeno", "spreevno", "spreedtfr", "spreedtto", "totalspent"});
    // Written last because spent is complete only after the specimen loop. Spree i is entry i - 1
    // in the list but entry i in spent.
    for (int i = 1; i <= w.sprees.size(); ++i)
        sprees.row({i, 1 + rnd.below(venueCount), dateText(w.sprees[i - 1].first),
                    dateText(w.sprees[i - 1].second), spent[i]});
    w.counted(sprees);
}

} // namespace mb::bench
