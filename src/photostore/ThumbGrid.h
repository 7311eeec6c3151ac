#pragma once

// The grid of thumbnail tiles that fits the space a photo screen gives it:
// a column every 98 and a row every 115 (a tile of 96 by 105 and the least
// gaps of 2 across and 10 down), the spare space shared out evenly.
namespace mb::photostore {

inline constexpr int kTileWidth = 96;
inline constexpr int kTileHeight = 105;
inline constexpr int kColumnStep = 98;
inline constexpr int kRowStep = 115;

struct Grid {
    int cols = 4;
    int rows = 1;
    int colPadding = 0;
    int rowPadding = 0;
    int tileWidth = kTileWidth;
    int tileHeight = kTileHeight;
    int perPage() const { return rows * cols; }
    int colStep() const { return tileWidth + 2 + colPadding; }
    int rowStep() const { return tileHeight + 10 + rowPadding; }
    bool operator==(const Grid&) const = default;
};

// The grid for a space `width` across and `height` down. Too narrow for
// one column gives two with padding 1 (running past the space's edge); too
// low for one row gives one row without padding; so a page never holds
// nothing.
Grid calcRowCol(int width, int height, int tileWidth = kTileWidth, int tileHeight = kTileHeight);

} // namespace mb::photostore
