/*
 * Maps points and rectangles between stored and shown co-ordinates and finds the stored rectangle
 * under a point. shownPoint is the base of the drawing side; storedX and storedY are its inverse
 * and round only at the end. A press goes through storedPoint before hitRectangle, which compares
 * stored values.
 */
#include "photostore/PhotoRectangles.h"

#include <algorithm>
#include <cmath>

namespace mb::photostore {

double widthRatio(double shownWidth, double designWidth)
{
    return designWidth > 0 ? shownWidth / designWidth : 1.0;
}

// Floor sends halves upward below zero too: -2.5 gives -2, where std::round gives -3.
int roundHalfUp(double v)
{
    // A division that should land on a half can fall a hair short of it.
    return static_cast<int>(std::floor(v + 0.5 + 1e-9));
}

QPointF shownPoint(const PhotoPlacement& p, int storedX, int storedY)
{
    // With design 10, shown 30 and ratio 2, stored 25 gives 30 + 15 * 2 = 60, and storedX turns 60
    // back into 25.
    return {p.shownPlace.x() + (storedX - p.designPlace.x()) * p.ratio,
            p.shownPlace.y() + (storedY - p.designPlace.y()) * p.ratio};
}

QRectF shownRect(const PhotoPlacement& p, const StoredRect& r)
{
    return {shownPoint(p, r.x1, r.y1), shownPoint(p, r.x2, r.y2)};
}

QPoint shownPixel(const PhotoPlacement& p, int storedX, int storedY)
{
    const QPointF at = shownPoint(p, storedX, storedY);
    return {roundHalfUp(at.x()), roundHalfUp(at.y())};
}

QRect shownPixels(const PhotoPlacement& p, const StoredRect& r)
{
    // The size is scaled from the stored size, not taken from rounded corners: at ratio 1.5 with
    // both places at 0, x 1 to 4 starts at 2 and is 5 wide, though the corners round to 2 and 6.
    return {shownPixel(p, r.x1, r.y1),
            QSize(roundHalfUp((r.x2 - r.x1) * p.ratio), roundHalfUp((r.y2 - r.y1) * p.ratio))};
}

static double safeRatio(const PhotoPlacement& p)
{
    return p.ratio > 0 ? p.ratio : 1.0;
}

int storedX(const PhotoPlacement& p, double shownX)
{
    return roundHalfUp(p.designPlace.x() + (shownX - p.shownPlace.x()) / safeRatio(p));
}

int storedY(const PhotoPlacement& p, double shownY)
{
    return roundHalfUp(p.designPlace.y() + (shownY - p.shownPlace.y()) / safeRatio(p));
}

QPoint storedPoint(const PhotoPlacement& p, QPointF shown)
{
    return {storedX(p, shown.x()), storedY(p, shown.y())};
}

StoredRect storedRect(const PhotoPlacement& p, QPointF press, QPointF release)
{
    const QPoint a = storedPoint(p, press);
    const QPoint b = storedPoint(p, release);
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
}

int hitRectangle(const QVector<StoredRect>& stored, QPoint point)
{
    int winner = -1;
    for (int i = 0; i < stored.size(); ++i) {
        const StoredRect& r = stored[i];
        // The strict left and top tests mean a rectangle of zero width or height is never hit.
        if (!(r.x1 < point.x() && point.x() <= r.x2 && r.y1 < point.y() && point.y() <= r.y2))
            continue;
        if (winner < 0 || r.y2 >= stored[winner].y2)
            winner = i;
    }
    return winner;
}

} // namespace mb::photostore
