#pragma once

#include <QSize>

// Where the container photo browser's tiles go: right of the photo list and
// between the bottom of the large image and the page buttons. The grid that
// fits it is photostore's.
namespace mb::containerphotos {

QSize tileArea(int windowWidth, int listRight, int imageBottom, int firstButtonTop);

} // namespace mb::containerphotos
