#include "gardenphotos/GardenPhotoBrowserGrid.h"

#include <algorithm>

namespace mb::gardenphotos {

GridLayout calcrowcol(int width, int height, int tileWidth, int tileHeight)
{
    GridLayout g;
    g.tileWidth = tileWidth;
    g.tileHeight = tileHeight;
    g.cols = std::max(width, 0) / 98;
    if (g.cols == 0) {
        g.cols = 2;
        g.colPadding = 1;
    } else {
        g.colPadding = std::max(0, (width - g.cols * (tileWidth + 2)) / g.cols);
    }
    g.rows = std::max(height, 0) / 115;
    if (g.rows == 0) {
        g.rows = 1; // a page always holds at least one row
        g.rowPadding = 0;
    } else {
        g.rowPadding = std::max(0, (height - g.rows * 115) / g.rows);
    }
    return g;
}

PageBounds pageHolding(int row, int count, int perPage)
{
    if (count <= 0)
        return {};
    perPage = std::max(perPage, 1);
    row = std::clamp(row, 1, count);
    const int from = ((row - 1) / perPage) * perPage + 1;
    return {from, std::min(count, from + perPage - 1)};
}

QVector<PageBounds> pageTable(int count, int perPage)
{
    if (count <= 0)
        return {PageBounds{}};
    perPage = std::max(perPage, 1);
    QVector<PageBounds> out;
    for (int from = 1; from <= count; from += perPage)
        out << PageBounds{from, std::min(count, from + perPage - 1)};
    return out;
}

QString pageCounter(const PageBounds& page, int count)
{
    return QStringLiteral("%1 to %2 (of %3)").arg(page.showfrom).arg(page.showto).arg(count);
}

Relayout relayout(int current, const QVector<qint64>& picnos, int perPage)
{
    const int count = int(picnos.size());
    if (count == 0)
        return {};
    current = std::clamp(current, 1, count);
    Relayout out{pageHolding(current, count, perPage), current};
    const qint64 picno = picnos.at(current - 1);
    for (int r = 1; r <= count; ++r)
        if (picnos.at(r - 1) == picno) {
            if (r >= out.page.showfrom && r <= out.page.showto)
                out.current = r;
            break;
        }
    return out;
}

PageMove movePage(PageButton button, const PageBounds& shown, int count, int perPage)
{
    perPage = std::max(perPage, 1);
    PageMove m;
    if (count <= 0) {
        if (button == PageButton::First)
            m.page = PageBounds{};
        return m;
    }
    switch (button) {
    case PageButton::First:
        m.page = PageBounds{1, std::min(count, perPage)};
        m.select = 1;
        break;
    case PageButton::Prev:
        if (shown.showfrom <= 1) {
            m.refusal = QStringLiteral("Already at first images");
            break;
        }
        m.page = pageHolding(std::max(1, shown.showfrom - perPage), count, perPage);
        m.select = m.page->showto;
        break;
    case PageButton::Next:
        if (shown.showto >= count) {
            m.refusal = QStringLiteral("Already at LAST images");
            break;
        }
        m.page = pageHolding(shown.showto + 1, count, perPage);
        m.select = m.page->showfrom;
        break;
    case PageButton::Last:
        m.page = pageHolding(count, count, perPage);
        m.select = m.page->showfrom;
        break;
    }
    return m;
}

} // namespace mb::gardenphotos
