// Container types and lines, and the items and fills the specimens' stays
// take: an item holds one stay at a time, and its fills are numbered in the
// order of their dates.

#include "World.h"

#include <algorithm>

namespace mb::bench {

namespace {

const char* const kTypes[] = {
    "Bonsai pot, glazed", "Bonsai pot, unglazed", "Plastic pot", "Training pot", "Seed tray", "Wooden box"};
const char* const kShapes[] = {"oval", "round", "rectangle", "square", "hexagon", "drum"};
const char* const kColours[] = {"blue", "cream", "brown", "green", "grey", "black", "terracotta"};
const char* const kMixes[] = {"Akadama, pumice and lava 1:1:1",
                              "Pumice and bark 1:1",
                              "Kanuma",
                              "John Innes No. 2",
                              "Peat-free multipurpose",
                              "Multipurpose compost with grit",
                              "Seed compost",
                              "Akadama and grit 2:1"};

struct Item {
    QDate freeFrom; // invalid: never used
    bool open = false;
    int fills = 0;
};

bool freeAt(const Item& item, const QDate& in)
{
    return !item.open && (!item.freeFrom.isValid() || item.freeFrom <= in);
}

} // namespace

void addContainers(World& w)
{
    Rng rnd(13);
    Inserter types(w.d, "pottypes", {"pottypeno", "pottypede"});
    for (int t = 0; t < int(std::size(kTypes)); ++t)
        types.row({t + 1, kTypes[t]});
    w.counted(types);

    // About 25 items a line; a tenth of the lines have a photo of their own.
    Inserter pots(w.d, "pots",
                  {"potcd", "potde", "qty", "pottypeno", "buydt", "picpathcd", "picfname", "picftype"});
    QVector<QVector<Item>> items(w.n.containers + 1);
    for (int c = 1; c <= w.n.containers; ++c) {
        const int type = rnd.between(1, int(std::size(kTypes)));
        const int qty = rnd.between(1, 49);
        items[c].resize(qty + 1);
        const bool photo = rnd.chance(10);
        pots.row({c,
                  QStringLiteral("%1 %2 %3, %4 cm")
                      .arg(kTypes[type - 1], rnd.pick(kColours), rnd.pick(kShapes))
                      .arg(rnd.between(8, 60)),
                  qty, type, dateText(rnd.date(2000, 2022)), photo ? 1 : 0,
                  photo ? QStringLiteral("POT_%1").arg(c, 5, 10, QChar('0')) : QString(),
                  photo ? "jpg" : ""});
    }
    w.counted(pots);

    // Stays in date order, each given the first item free on its day from a
    // random line on, the pots of a multiple-pot placing all from one line.
    QVector<int> order(w.stays.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return w.stays[a].in < w.stays[b].in; });
    Inserter fills(w.d, "potfills", {"potcd", "potno", "fillno", "fillde"});
    Inserter multipot(w.d, "multipot", {"multino", "potcd", "potno", "fillno", "potqty", "outdate"});
    int lastMulti = 0;
    auto take = [&](Stay& st, int c, int i) {
        Item& item = items[c][i];
        item.open = !st.out.isValid();
        item.freeFrom = st.out;
        const int fillno = ++item.fills;
        fills.row({c, i, fillno, rnd.pick(kMixes)});
        w.fills.append({c, i, fillno, st.specimen});
        return fillno;
    };
    for (const int id : order) {
        Stay& st = w.stays[id];
        const int need = std::max(1, st.pots);
        const int start = rnd.between(1, w.n.containers);
        for (int k = 0; k < w.n.containers && !st.potcd; ++k) {
            const int c = (start + k - 1) % w.n.containers + 1;
            QVector<int> free;
            for (int i = 1; i < items[c].size() && free.size() < need; ++i)
                if (freeAt(items[c][i], st.in))
                    free << i;
            if (free.size() < need)
                continue;
            st.potcd = c;
            st.potno = free.first();
            if (st.pots == 0) {
                st.fillno = take(st, c, free.first());
                continue;
            }
            st.multino = ++lastMulti;
            for (const int i : free) {
                const int fillno = take(st, c, i);
                if (i == free.first())
                    st.fillno = fillno;
                multipot.row({st.multino, c, i, fillno, st.perPot, QString()});
            }
        }
    }
    w.counted(fills);
    w.counted(multipot);
}

} // namespace mb::bench
