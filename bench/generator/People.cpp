// Gardeners with their areas and placements, suppliers with catalogues and
// buy lists, reviewers with their titles and reviews.

#include "World.h"

#include <QSet>

namespace mb::bench {

namespace {

// "Each" stands twice to give it two chances in six. The catalogue loop draws with below(6), so
// that number must follow the length of this list.
const char* const kUnits[] = {"Each", "Each", "9 cm pot", "2 L pot", "3 L pot", "Bare root"};

// Placements hold at least the live specimens placed there.
QVector<int> liveQuantities(const World& w)
{
    // Plant numbers start at 1, so slot 0 is unused. A plant without live specimens keeps 0, which
    // leaves its drawn quantity unchanged later.
    QVector<int> out(w.n.plants + 1);
    // Specimens in containers count here too. Those that addSpecimens marks as removed also count,
    // because that mark is drawn only later.
    for (const Specimen& s : w.specimens)
        if (!s.perished)
            out[s.plant] += s.qty;
    return out;
}

} // namespace

// Gardeners, suppliers and reviewers share one table and one run of numbers starting at 20: with 5
// gardeners and 40 suppliers they take 20 to 24, 25 to 64, and 65 upwards. Must run after
// planSpecimens, whose quantities the placements hold, and before addSpecimens and addPhotos,
// which read the people, places and areas set here.
void addPeople(World& w)
{
    Rng rnd(10);
    const Sizes& n = w.n;
    Inserter gardener(w.d, "gardener",
                      {"grno", "firstname", "surname", "addr1", "addr2", "addr3", "addr4", "postcode",
                       "phone", "email", "webaddr", "website", "maingr", "profilecd", "springdate"});
    // The surname index moves in steps of 7, which shares no factor with 30, so the first 30
    // gardeners get 30 different surnames and the pairing with first names looks irregular. The
    // first gardener alone gets the maingr mark.
    for (int g = 0; g < n.gardeners; ++g) {
        const int grno = 20 + g;
        w.gardeners << grno;
        const QString first = QString::fromLatin1(kFirstNames[g % 30]);
        const QString surname = QString::fromLatin1(kSurnames[(g * 7) % 30]);
        gardener.row({grno, first, surname, QStringLiteral("%1 Church Lane").arg(g + 1), QString(),
                      kTowns[g % 30], "England", QStringLiteral("AB%1 1AA").arg(g + 1),
                      QStringLiteral("01000 %1").arg(g, 6, 10, QChar('0')),
                      QStringLiteral("%1.%2@example.org").arg(first.toLower(), surname.toLower()), QString(),
                      rnd.chance(50) ? noteText(rnd, 0, 1) : QString(), g == 0, "G",
                      QStringLiteral("2000-03-%1").arg(rnd.between(10, 28))});
    }
    // Suppliers: most sell plants, some seed, one both gardens and plants.
    QVector<QString> supplierNames;
    for (int s = 0; s < n.suppliers; ++s) {
        const int grno = 20 + n.gardeners + s;
        // The last quarter of the suppliers sell seed, except the very last, which is the mixed
        // one. Of 40 suppliers, positions 0 to 29 sell plants, 30 to 38 seed, and 39 both.
        const bool seed = s >= n.suppliers * 3 / 4 && s < n.suppliers - 1;
        const bool both = s == n.suppliers - 1;
        const QString town = QString::fromLatin1(kTowns[(s * 11) % 30]);
        const QString name = seed   ? QStringLiteral("%1 Seed Company").arg(town)
                             : both ? QStringLiteral("%1 Garden Centre").arg(town)
                                    : QStringLiteral("%1 Nurseries %2").arg(town).arg(s + 1);
        // Names are kept by supplier position, found again later as grno - 20 - n.gardeners. The
        // mixed supplier joins plantSuppliers, so it gets a buy list and its catalogue sells
        // plants, not packets.
        supplierNames << name;
        (seed ? w.seedSuppliers : w.plantSuppliers) << grno;
        gardener.row(
            {grno, name, QString(), QStringLiteral("Unit %1").arg(s + 1), QStringLiteral("Station Yard"),
             town, "England", QStringLiteral("CD%1 2BB").arg(s + 1),
             QStringLiteral("01200 %1").arg(s, 6, 10, QChar('0')),
             QStringLiteral("sales%1@example.com").arg(s + 1),
             rnd.chance(80) ? QStringLiteral("https://www.example.com/shop%1/").arg(s + 1) : QString(),
             QString(), false,
             seed   ? "S"
             : both ? "B"
                    : "P",
             QString()});
    }
    for (int r = 0; r < n.reviewers; ++r) {
        const int grno = 20 + n.gardeners + n.suppliers + r;
        w.reviewers << grno;
        gardener.row(
            {grno, QStringLiteral("%1 %2").arg(kFirstNames[(r * 13 + 5) % 30], kSurnames[(r * 11 + 3) % 30]),
             QString(), QString(), QString(), kTowns[(r * 17) % 30], "England", QString(), QString(),
             QString(), QString(), QStringLiteral("Writes plant trials for a gardening magazine."), false,
             "O", QString()});
    }
    w.counted(gardener);

    // Garden areas, each gardener's list under two division headings.
    Inserter areas(w.d, "gnareas", {"grno", "gnareacd", "areadesc", "seq", "sectioner"});
    for (const int grno : w.gardeners) {
        for (int a = 1; a <= n.areasPerGardener; ++a) {
            // The same test for headings is repeated in areaOf, addPhotos and addSpecimens, which
            // must skip these areas. With 20 areas the headings are 1 and 10.
            const bool heading = a == 1 || a == n.areasPerGardener / 2;
            const QString name =
                heading ? QStringLiteral("Division %1").arg(a) : QStringLiteral("Area %1").arg(a);
            // Headings are filled with dashes to 50 characters. "Division 10" has 11, so 19 dashes
            // go before it and 20 after; the right side takes the odd one.
            const int pad = (50 - int(name.size())) / 2;
            areas.row({grno, a,
                       heading ? QString(pad, '-') + name + QString(50 - name.size() - pad, '-') : name, a,
                       heading});
        }
    }
    // Every plant supplier's buy list is an area of gardener 3 named by it.
    QVector<int> buyArea(n.suppliers);
    // Number 3 lies below the numbers given to gardeners, so these areas cannot clash with theirs.
    // Area codes follow the order of plantSuppliers, while buyArea is indexed by supplier
    // position; seed suppliers keep 0 there and are never looked up.
    for (int i = 0; i < w.plantSuppliers.size(); ++i) {
        const int s = w.plantSuppliers[i] - 20 - n.gardeners;
        buyArea[s] = i + 1;
        areas.row({3, i + 1, supplierNames[s], i + 1, false});
    }
    w.counted(areas);

    // Draws again until the area is not a heading. This needs at least two areas per gardener,
    // since with one the loop would not end.
    auto areaOf = [&]() {
        int a = 0;
        do
            a = rnd.between(1, n.areasPerGardener);
        while (a == 1 || a == n.areasPerGardener / 2); // headings hold no plants
        return a;
    };
    // Placements: each plant in an area of one or two gardeners; the first holds
    // its specimens.
    const QVector<int> live = liveQuantities(w);
    Inserter gardens(w.d, "gardens", {"grno", "gnareacd", "plantno", "qty", "active"});
    // placeOf remembers the first placement of each plant, the one that holds its specimens.
    // plantsIn lists the plants of an area from both placements, so a plant can be in an area
    // without having its specimens there.
    w.placeOf.resize(n.plants + 1);
    for (int p = 1; p <= n.plants; ++p) {
        const int g = rnd.below(n.gardeners);
        const int a = areaOf();
        w.placeOf[p] = {w.gardeners[g], a};
        w.plantsIn[World::key(w.gardeners[g], a)] << p;
        // The quantity is raised to the live count when the draw is lower: a draw of 3 with 7 live
        // specimens gives 7. A second placement has no specimens behind it and holds 1.
        gardens.row({w.gardeners[g], a, p, std::max(rnd.between(1, 5), live[p]), true});
        if (rnd.chance(20)) {
            // The second placement goes to the next gardener in the list, wrapping from the last
            // to the first.
            const int g2 = w.gardeners[(g + 1) % n.gardeners];
            const int a2 = areaOf();
            w.plantsIn[World::key(g2, a2)] << p;
            gardens.row({g2, a2, p, 1, true});
        }
    }
    // Specimens were planned without a place and get it now, once every plant has one.
    // addSpecimens writes these two values into its rows.
    for (Specimen& s : w.specimens) {
        s.grno = w.placeOf[s.plant].grno;
        s.area = w.placeOf[s.plant].code;
    }

    // Catalogues: some plants sold by many suppliers, so that a plant's other
    // suppliers are found; seed suppliers sell by the packet.
    Inserter catalogs(
        w.d, "catalogs",
        {"suppno", "catref", "pageno", "plantno", "uom", "cost", "qty", "suppdets", "webpage", "picurl"});
    const QVector<int> suppliers = w.plantSuppliers + w.seedSuppliers;
    // The total is shared out evenly, rounded down. The guard avoids dividing by zero when there
    // are no suppliers.
    const int perSupplier = n.catalogItems / std::max(1, int(suppliers.size()));
    // One plant in sixty is popular, and at least one. With 6,000 plants that is 100.
    const int popular = std::max(1, n.plants / 60);
    // Kept after the catalogue rows are written, because buy lists and suppliers' reviews below
    // may name only plants the supplier really lists.
    QHash<int, QVector<int>> catalogue; // supplier: its plants
    for (const int grno : suppliers) {
        const bool seed = w.seedSuppliers.contains(grno);
        QSet<int> listed;
        for (int i = 1; i <= perSupplier; ++i) {
            // The popular plants are spread over the whole range 60 apart: with 6,000 plants they
            // are 1, 61, 121 and so on up to 5941. They draw 60% of the picks, and the rest fall
            // on any plant.
            const int p = rnd.chance(60) ? 1 + rnd.below(popular) * 60 % n.plants : rnd.between(1, n.plants);
            // A repeated plant uses up its turn, so a catalogue can be shorter than perSupplier
            // and its references can have gaps. They stay unique within the supplier because they
            // follow i.
            if (listed.contains(p))
                continue;
            listed.insert(p);
            catalogue[grno] << p;
            const QString ref = QStringLiteral("%1%2").arg(seed ? "SD" : "PL").arg(i, 5, 10, QChar('0'));
            // Page numbers rise every twelve turns: items 1 to 11 are on page 1 and item 12 opens
            // page 2. Prices are drawn in hundredths, giving 1.50 to 4.50 for seed and 4.50 to
            // 65.00 for plants.
            catalogs.row(
                {grno, ref, 1 + i / 12, p, seed ? "Packet" : kUnits[rnd.below(6)],
                 seed ? rnd.between(150, 450) / 100.0 : rnd.between(450, 6500) / 100.0,
                 seed             ? rnd.between(20, 500)
                 : rnd.chance(90) ? 1
                                  : 3,
                 rnd.chance(30) ? noteText(rnd, 0, 1) : QString(),
                 rnd.chance(20) ? QStringLiteral("https://www.example.com/shop/%1").arg(ref) : QString(),
                 rnd.chance(5) ? QStringLiteral("https://www.example.com/pics/%1.jpg").arg(ref) : QString()});
        }
    }
    w.counted(catalogs);
    // Buy lists: plants from each supplier's own catalogue.
    for (const int grno : w.plantSuppliers) {
        // The reference stays valid because nothing is added to catalogue while it is in use. A
        // supplier without listed plants gives an empty list, and the loop condition then prevents
        // a draw from it.
        const QVector<int>& own = catalogue[grno];
        QSet<int> chosen;
        for (int i = rnd.between(10, 30); i > 0 && !own.isEmpty(); --i) {
            const int p = own[rnd.below(int(own.size()))];
            if (chosen.contains(p))
                continue;
            chosen.insert(p);
            // Buy list rows go into the same table as the placements but with active false. For
            // this reason gardens is counted only after both parts are written.
            gardens.row({3, buyArea[grno - 20 - n.gardeners], p, rnd.between(1, 5), false});
        }
    }
    w.counted(gardens);

    // Review titles and reviews; suppliers' titles carry their kind of supply,
    // and their reviews are offers of plants from their catalogues.
    Inserter titles(w.d, "revucds", {"revuer", "revucd", "revude", "remarks", "seq", "revucdflag"});
    Inserter reviews(w.d, "reviews",
                     {"revuer", "revucd", "plantno", "revunotes", "sorpflag", "webpage", "webpic"});
    // One entry for each reviewer, title and plant already written. Reviewer and title are packed
    // into one number, 70 and 3 giving 70003, which stays unambiguous while titles are below 1000.
    QSet<qint64> reviewed;
    // Skips a plant already reviewed under the same title, so callers can draw plants freely and
    // their counts are upper limits. Pages and pictures are filled only for offers.
    auto review = [&](int revuer, int revucd, int p, const QString& flag, bool offer) {
        if (reviewed.contains(World::key(revuer * 1000 + revucd, p)))
            return;
        reviewed.insert(World::key(revuer * 1000 + revucd, p));
        reviews.row(
            {revuer, revucd, p, noteText(rnd, 0, rnd.between(1, 2)), flag,
             offer && rnd.chance(50) ? QStringLiteral("https://www.example.com/buy/%1").arg(p) : QString(),
             offer && rnd.chance(20) ? QStringLiteral("https://www.example.com/pic/%1.jpg").arg(p)
                                     : QString()});
    };
    // Each reviewer has two to four titles three years apart, from 2013 for the first to 2022 for
    // the fourth.
    for (const int grno : w.reviewers) {
        const int count = rnd.between(2, 4);
        for (int t = 1; t <= count; ++t) {
            titles.row({grno, t,
                        QStringLiteral("%1 trials %2: %3")
                            .arg(rnd.pick(kWordsA))
                            .arg(2010 + t * 3)
                            .arg(w.genusNames[rnd.below(int(w.genusNames.size()))]),
                        rnd.chance(40) ? noteText(rnd, 0, 1) : QString(), t, QString()});
            for (int i = rnd.between(20, 120); i > 0; --i)
                review(grno, t, rnd.between(1, n.plants), QString(), false);
        }
    }
    for (const int grno : suppliers) {
        // The mixed supplier is not among the seed suppliers, so it carries "P". Reviewers and
        // gardeners pass an empty flag.
        const QString flag = w.seedSuppliers.contains(grno) ? QStringLiteral("S") : QStringLiteral("P");
        titles.row({grno, 1,
                    QStringLiteral("%1 catalogue descriptions").arg(supplierNames[grno - 20 - n.gardeners]),
                    QString(), 1, flag});
        // About 30% of the listed plants become offers, all under title 1. The catalogue holds
        // each plant once, so no offer is skipped as a repeat.
        for (const int p : catalogue[grno])
            if (rnd.chance(30))
                review(grno, 1, p, flag, true);
    }
    for (const int grno : w.gardeners) {
        titles.row({grno, 1, QStringLiteral("Reviews by this gardener"), QString(), 1, QString()});
        for (int i = rnd.between(10, 60); i > 0; --i)
            review(grno, 1, rnd.between(1, n.plants), QString(), false);
    }
    w.counted(titles);
    w.counted(reviews);
}

} // namespace mb::bench
