// The loads the container screens are timed on, beyond what the stays give:
// a container list of 500 specimens, one filling of 50 specimens and one of
// 100, each in an item of its own line, and one placing over 50 pots. The
// specimens taken are out of every container and alive, and go in after
// every date the generator gives.

#include "World.h"

namespace mb::bench {

void addContainerLoads(World& w)
{
    Rng rnd(29);
    QVector<int> idle; // specimens in no container now, alive
    for (int i = 0; i < w.specimens.size(); ++i) {
        const Specimen& sp = w.specimens[i];
        if (sp.perished)
            continue;
        if (!sp.stays.isEmpty() && !w.stays[sp.stays.last()].out.isValid())
            continue;
        idle << i;
    }
    const int wanted = 50 + 100 + 1 + 500;
    if (idle.size() < wanted)
        return; // a small database: none of these loads
    for (int i = idle.size() - 1; i > 0; --i)
        std::swap(idle[i], idle[rnd.between(0, i)]);

    const int first = w.n.containers + 1;
    Inserter pots(w.d, "pots", {"potcd", "potde", "qty", "pottypeno", "buydt"});
    pots.row({first, QStringLiteral("Propagation bench, 50 places"), 1, 6, dateText(QDate(2020, 3, 1))});
    pots.row({first + 1, QStringLiteral("Nursery bed, 100 places"), 1, 6, dateText(QDate(2020, 3, 1))});
    pots.row({first + 2, QStringLiteral("Plug tray of 50 cells"), 50, 5, dateText(QDate(2020, 3, 1))});
    w.counted(pots);

    const QDate in(2026, 1, 10); // after every date of the generator
    Inserter events(w.d, "spevents",
                    {"taskno", "taskdateno", "plantno", "specimenno", "culturecd", "eventdt", "remarks",
                     "statuscd", "grno", "gnareacd", "potcd", "potno", "fillno", "outdate", "multino",
                     "potsused", "qtyperpot"});
    Inserter fills(w.d, "potfills", {"potcd", "potno", "fillno", "fillde"});
    Inserter multipot(w.d, "multipot", {"multino", "potcd", "potno", "fillno", "potqty", "outdate"});
    auto stay = [&](const Specimen& sp, int potcd, int potno, int multino, int pots, int perPot) {
        events.row({0, 0, sp.plant, sp.no, "*", dateText(in), QStringLiteral("Put in for the season"), "D",
                    sp.grno, sp.area, potcd, potno, 1, QString(), multino, pots, perPot});
    };
    int next = 0;
    for (const auto& [potcd, count] : {std::pair{first, 50}, std::pair{first + 1, 100}}) {
        fills.row({potcd, 1, 1, QStringLiteral("Seed compost")});
        for (int k = 0; k < count; ++k)
            stay(w.specimens[idle[next++]], potcd, 1, 0, 0, 0);
    }
    const int multino =
        int(w.d.scalar(QStringLiteral("SELECT coalesce(max(multino), 0) FROM multipot")).toInt()) + 1;
    const Specimen& spread = w.specimens[idle[next++]];
    stay(spread, first + 2, 1, multino, 50, spread.qty > 50 ? spread.qty / 50 : 1);
    for (int item = 1; item <= 50; ++item) {
        fills.row({first + 2, item, 1, QStringLiteral("Plug compost")});
        multipot.row({multino, first + 2, item, 1, spread.qty > 50 ? spread.qty / 50 : 1, QString()});
    }
    w.counted(events);
    w.counted(fills);
    w.counted(multipot);

    Inserter list(w.d, "contlist", {"plantno", "specimenno", "isused", "clistqty", "smnsqty", "contitem"});
    for (int k = 0; k < 500; ++k) {
        const Specimen& sp = w.specimens[idle[next++]];
        list.row({sp.plant, sp.no, false, sp.qty, sp.qty, false});
    }
    w.counted(list);
}

} // namespace mb::bench
