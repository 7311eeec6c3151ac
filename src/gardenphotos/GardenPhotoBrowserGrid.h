#pragma once

#include <QString>
#include <QVector>

#include <optional>

// The garden photo browser's grid of thumbnails: how many fit the window,
// the pages of the list and the page buttons, as pure rules. Rows count
// from 1; an empty list has the one page (0, 0).
namespace mb::gardenphotos {

inline constexpr int kTileWidth = 96;
inline constexpr int kTileHeight = 105;

struct GridLayout {
    int cols = 4;
    int rows = 1;
    int colPadding = 0;
    int rowPadding = 0;
    int tileWidth = kTileWidth;
    int tileHeight = kTileHeight;
    int perPage() const { return rows * cols; }
    int colStep() const { return tileWidth + 2 + colPadding; }
    int rowStep() const { return tileHeight + 10 + rowPadding; }
    bool operator==(const GridLayout&) const = default;
};

// The grid for a window `width` wide with `height` between the list and the
// page buttons. A window too low or narrow still has one row and two columns,
// so a page never holds nothing.
GridLayout calcrowcol(int width, int height, int tileWidth = kTileWidth, int tileHeight = kTileHeight);

struct PageBounds {
    int showfrom = 0;
    int showto = 0;
    bool operator==(const PageBounds&) const = default;
};

// The page that holds `row`: pages are runs of `perPage` rows from row 1.
PageBounds pageHolding(int row, int count, int perPage);
// Every page of the list; the single (0, 0) for an empty one.
QVector<PageBounds> pageTable(int count, int perPage);
// "21 to 40 (of 45)".
QString pageCounter(const PageBounds& page, int count);

// After a resize: the page of the current row, and the row that is current
// afterwards (the first listing of the current photo when it lies on that
// page, else the row itself). `picnos` holds each row's photo (0 for none).
struct Relayout {
    PageBounds page;
    int current = 0;
    bool operator==(const Relayout&) const = default;
};
Relayout relayout(int current, const QVector<qint64>& picnos, int perPage);

enum class PageButton { First, Prev, Next, Last };
struct PageMove {
    std::optional<PageBounds> page; // none: nothing moves
    int select = 0;                 // the row whose tile is clicked afterwards
    QString refusal;                // told when set, closing by itself
};
PageMove movePage(PageButton button, const PageBounds& shown, int count, int perPage);

} // namespace mb::gardenphotos
