#pragma once

#include <QPointF>
#include <QRectF>
#include <QVector>

// Rectangles marked on a photo are stored in the co-ordinates of the
// window at its design size (pixels from the client area's top-left, the
// photo control at its design place), so a stored row keeps its meaning
// whatever size the window has when it is read again. This converts
// between those stored co-ordinates and the picture as shown now: the
// photo control at any place and any width ratio (its shown width over its
// design width, applied to x and y alike).
//
//   shown  = shownPlace + (stored - designPlace) * ratio   (not rounded)
//   stored = designPlace + (point - shownPlace) / ratio    (rounded once, halves up)
//
// At ratio 1 with the control at its design place both pass values
// unchanged. A stored value shown and marked again gives itself back, so a
// rectangle that is not redrawn keeps its numbers.
namespace mb::photostore {

// x1 <= x2 and y1 <= y2 once made by storedRect(); zero width or height is
// a rectangle all the same.
struct StoredRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const StoredRect&) const = default;
};

struct PhotoPlacement {
    QPointF designPlace; // the control's top-left at the window's design size
    QPointF shownPlace;  // the control's top-left now
    double ratio = 1.0;  // the control's width now over its design width
};

// The ratio of a control `shownWidth` wide whose design width is
// `designWidth`; 1 for a design width that is not above 0.
double widthRatio(double shownWidth, double designWidth);

// Halves upward, as the stored rows have always been rounded.
int roundHalfUp(double v);

QPointF shownPoint(const PhotoPlacement& p, int storedX, int storedY);
QRectF shownRect(const PhotoPlacement& p, const StoredRect& r);

// What is drawn on the screen, in whole pixels: a point rounded halves up;
// a rectangle's top-left the same, its width and height the stored width and
// height times the ratio, rounded the same way.
QPoint shownPixel(const PhotoPlacement& p, int storedX, int storedY);
QRect shownPixels(const PhotoPlacement& p, const StoredRect& r);

int storedX(const PhotoPlacement& p, double shownX);
int storedY(const PhotoPlacement& p, double shownY);
QPoint storedPoint(const PhotoPlacement& p, QPointF shown);

// The rectangle between a press and a release at two shown points, dragged
// either way.
StoredRect storedRect(const PhotoPlacement& p, QPointF press, QPointF release);

// The one rectangle that names what lies under a stored point: it holds the
// point when x1 < x <= x2 and y1 < y <= y2 (left and top edges outside,
// right and bottom edges inside); of several, the greatest y2 wins, and of
// equal y2 the one stored last (the later index). -1 when none holds it.
int hitRectangle(const QVector<StoredRect>& stored, QPoint point);

} // namespace mb::photostore
