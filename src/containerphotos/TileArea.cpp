/*
 * Measures the room for tiles with the same sums calcRowCol uses across and down.
 */
#include "containerphotos/TileArea.h"

namespace mb::containerphotos {

QSize tileArea(int windowWidth, int listRight, int imageBottom, int firstButtonTop)
{
    return {windowWidth - listRight + 2, (firstButtonTop - 2) - (imageBottom + 1)};
}

} // namespace mb::containerphotos
