// About ten done events a specimen: care activities between its coming and its
// end, its container stays, planting out and death, in date order.

#include "World.h"

#include <algorithm>

namespace mb::bench {

namespace {

const QDate kEnd(2024, 12, 31);
const char* const kRemarks[] = {"Done in the evening", "Half strength",     "Light trim only",
                                "Before the rain",     "Checked for pests", "Second time this year"};

struct Event {
    QDate date;
    QChar code;
    // Points into w.stays, which must not grow while the list is in use; null for events that have
    // no container.
    const Stay* stay = nullptr;
};

} // namespace

void addEvents(World& w)
{
    Rng rnd(14);
    const QString care = QString::fromLatin1(kCareCodes);
    Inserter events(w.d, "spevents",
                    {"taskno", "taskdateno", "plantno", "specimenno", "culturecd", "eventdt", "remarks",
                     "statuscd", "grno", "gnareacd", "potcd", "potno", "fillno", "outdate", "multino",
                     "potsused", "qtyperpot"});
    QVector<Event> list;
    for (const Specimen& s : w.specimens) {
        list.clear();
        const QDate last = s.perished ? s.died : kEnd;
        // Offsets run from 0 to span - 1, so care falls before the last day: bought on 29 December
        // 2024 and alive gives span 2, the 29th or 30th. The minimum of 1 keeps the range from
        // being empty when both days are the same.
        const int span = std::max(1, int(s.bought.daysTo(last)));
        for (int i = rnd.between(6, 10); i > 0; --i)
            list.append({s.bought.addDays(rnd.below(span)), care[rnd.below(int(care.size()))], nullptr});
        // addContainers sets potcd, so it has to run before this; a stay that found no free item
        // keeps 0 and gets no event.
        for (const int id : s.stays)
            if (w.stays[id].potcd) // an item was free for it
                list.append({w.stays[id].in, w.stays[id].code, &w.stays[id]});
        if (s.planted.isValid() && (!s.stays.isEmpty() || rnd.chance(70)))
            list.append({s.planted, QChar(0x00A3), nullptr}); // planted out
        if (s.perished)
            list.append({s.died, QChar('-'), nullptr});
        // Stability matters on a shared day: events keep the order they were appended in, so death
        // still comes last.
        std::stable_sort(list.begin(), list.end(),
                         [](const Event& a, const Event& b) { return a.date < b.date; });
        for (const Event& e : list) {
            const Stay* st = e.stay;
            // A stay over several pots is one event here, with its first pot in potno and the
            // number of pots in potsused; the single pots are in multipot.
            events.row({0, 0, s.plant, s.no, QString(e.code), dateText(e.date),
                        rnd.chance(10) ? QString::fromLatin1(rnd.pick(kRemarks)) : QString(), "D", s.grno,
                        s.area, st ? st->potcd : 0, st ? st->potno : 0, st ? st->fillno : 0,
                        st ? dateText(st->out) : QString(), st ? st->multino : 0,
                        st && st->multino ? st->pots : 0, st && st->multino ? st->perPot : 0});
        }
    }
    w.counted(events);
}

} // namespace mb::bench
