#pragma once

#include "plantphotos/PhotoPaging.h"

// The thumbnail grid of the container photo browser, worked out from the
// window: the columns right of the photo list, the rows between the large
// image and the page buttons, 98 and 115 a step (the tile and its gaps), and
// the spare space shared out between them.
namespace mb::containerphotos {

inline constexpr int kColumnStep = 98;
inline constexpr int kRowStep = 115;
inline constexpr int kTileWidth = 96;
inline constexpr int kTileHeight = 105;

struct Grid {
    int cols = 4, colPadding = 0;
    int rows = 1, rowPadding = 0;
    int perPage() const { return rows * cols; }
    bool operator==(const Grid&) const = default;
};

// Too narrow for one column gives two columns with padding 1; too low for
// one row gives one row without padding.
Grid calcRowCol(int windowWidth, int listRight, int imageBottom, int firstButtonTop,
                int tileWidth = kTileWidth);

// The page of `perPage` rows holding row `n` of `count` (the text of a page is
// plantphotos::pageText).
plantphotos::Page pageHolding(int n, int count, int perPage);

} // namespace mb::containerphotos
