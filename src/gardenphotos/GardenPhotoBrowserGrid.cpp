/*
 * Works out page bounds and the current row from the shared pageHolding() rule, without keeping
 * any state.
 */
#include "gardenphotos/GardenPhotoBrowserGrid.h"

#include <algorithm>

namespace mb::gardenphotos {

using photostore::PageBounds;

QVector<PageBounds> pageTable(int count, int perPage)
{
    if (count <= 0)
        return {PageBounds{}};
    QVector<PageBounds> out;
    // Each page starts one row after the last, so the loop ends only because a page's showto is
    // never before its first row.
    for (int from = 1; from <= count; from = out.last().showto + 1)
        out << photostore::pageHolding(from, count, perPage);
    return out;
}

Relayout relayout(int current, const QVector<qint64>& picnos, int perPage)
{
    const int count = int(picnos.size());
    if (count == 0)
        return {};
    current = std::clamp(current, 1, count);
    Relayout out{photostore::pageHolding(current, count, perPage), current};
    const qint64 picno = picnos.at(current - 1);
    // Only the first listing counts. For photos 5, 7, 5 and current row 3, a page of rows 1 to 3
    // makes row 1 current, while a page starting at row 3 leaves row 3.
    for (int r = 1; r <= count; ++r)
        if (picnos.at(r - 1) == picno) {
            if (r >= out.page.showfrom && r <= out.page.showto)
                out.current = r;
            break;
        }
    return out;
}

} // namespace mb::gardenphotos
