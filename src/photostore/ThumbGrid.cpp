/*
 * Works out how many tiles fit a space and spreads the spare pixels as padding.
 */
#include "photostore/ThumbGrid.h"

#include <algorithm>

namespace mb::photostore {

Grid calcRowCol(int width, int height, int tileWidth, int tileHeight)
{
    Grid g;
    g.tileWidth = tileWidth;
    g.tileHeight = tileHeight;
    g.cols = std::max(width, 0) / kColumnStep;
    if (g.cols == 0) {
        g.cols = 2;
        g.colPadding = 1;
    } else {
        // Width 500 gives 5 columns using 490, so each gets 2 of the 10 spare pixels.
        g.colPadding = std::max(0, (width - g.cols * (tileWidth + 2)) / g.cols);
    }
    g.rows = std::max(height, 0) / kRowStep;
    if (g.rows == 0) {
        g.rows = 1;
        g.rowPadding = 0;
    } else {
        g.rowPadding = std::max(0, (height - g.rows * kRowStep) / g.rows);
    }
    return g;
}

} // namespace mb::photostore
