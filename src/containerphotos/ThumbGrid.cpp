/*
 * Shares out the window's spare space among thumbnail columns and rows, and finds the page that
 * holds a given photo.
 */
#include "containerphotos/ThumbGrid.h"

#include "photostore/ThumbSteps.h"

#include <algorithm>

namespace mb::containerphotos {

Grid calcRowCol(int windowWidth, int listRight, int imageBottom, int firstButtonTop, int tileWidth)
{
    Grid g;
    const int across = windowWidth - listRight + 2;
    g.cols = across / kColumnStep;
    if (g.cols < 1) {
        g.cols = 2;
        g.colPadding = 1;
    } else {
        // With 402 across and 96-wide tiles, four columns use 392 and the spare 10 gives padding
        // 2.
        g.colPadding = (across - g.cols * (tileWidth + 2)) / g.cols;
    }
    const int down = (firstButtonTop - 2) - (imageBottom + 1);
    g.rows = down / kRowStep;
    if (g.rows < 1) {
        g.rows = 1;
        g.rowPadding = 0;
    } else {
        g.rowPadding = (down - g.rows * kRowStep) / g.rows;
    }
    return g;
}

plantphotos::Page pageHolding(int n, int count, int perPage)
{
    perPage = std::max(perPage, 1);
    plantphotos::Page p;
    p.showfrom = photostore::blockStart(std::max(n, 1), perPage);
    // An empty list still gives showto equal to showfrom, never below it.
    p.showto = std::max(std::min(p.showfrom + perPage - 1, count), p.showfrom);
    return p;
}

} // namespace mb::containerphotos
