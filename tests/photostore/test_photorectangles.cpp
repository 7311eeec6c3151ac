/*
 * Checks the conversion between rectangles drawn on a scaled photo and the whole numbers stored
 * for them at design scale, in both directions. A PhotoPlacement holds the control's design
 * position, its shown position and the ratio between the two scales; storing divides by the ratio
 * and rounds, showing multiplies by it. The last test uses stored rectangles to decide which one a
 * click belongs to.
 */
#include "photostore/PhotoRectangles.h"

#include <gtest/gtest.h>

using namespace mb::photostore;

namespace {

// Without positions the control sits at the origin in both scales, so the ratio alone decides the
// result.
PhotoPlacement at(double ratio, QPointF design = {}, QPointF shown = {})
{
    return {design, shown, ratio};
}

} // namespace

TEST(PhotoRectangles, DragsStoreAtDesignScaleAndShowBackWhereDrawn)
{
    const struct {
        const char* what;
        // A stored coordinate is the design position plus the distance from the shown position
        // divided by the ratio. With ratio 1.5, design (10, 20) and shown (10, 30), a press at
        // (160, 330) gives 10 + 150 / 1.5 = 110 and 20 + 300 / 1.5 = 220.
        PhotoPlacement place;
        QPointF press, release;
        StoredRect stored;
    } cases[] = {
        {"ratio 1, control at its design place", at(1), {150, 300}, {450, 600}, {150, 300, 450, 600}},
        {"ratio 1.5", at(1.5), {150, 300}, {450, 600}, {100, 200, 300, 400}},
        {"ratio 1.5 dragged up and left", at(1.5), {450, 600}, {150, 300}, {100, 200, 300, 400}},
        {"ratio 1.5 dragged down and left", at(1.5), {450, 300}, {150, 600}, {100, 200, 300, 400}},
        {"ratio 2", at(2), {200, 100}, {400, 300}, {100, 50, 200, 150}},
        {"ratio 0.75", at(0.75), {75, 150}, {225, 300}, {100, 200, 300, 400}},
        {"control moved at ratio 1", at(1, {10, 20}, {40, 70}), {140, 270}, {340, 470}, {110, 220, 310, 420}},
        {"control off the origin at 1.5",
         at(1.5, {10, 20}, {10, 30}),
         {160, 330},
         {460, 630},
         {110, 220, 310, 420}},
        {"control off the origin at 0.75",
         at(0.75, {10, 20}, {10, 15}),
         {85, 165},
         {235, 315},
         {110, 220, 310, 420}},
        {"control off the origin at 2",
         at(2, {10, 20}, {10, 40}),
         {210, 440},
         {610, 840},
         {110, 220, 310, 420}},
        {"press and release at one point", at(1.5), {150, 300}, {150, 300}, {100, 200, 100, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StoredRect r = storedRect(c.place, c.press, c.release);
        EXPECT_EQ(r, c.stored);
        const QRectF shown = shownRect(c.place, r);
        // The drag may run in any direction, so the shown corners are compared with the smaller
        // and larger of the two points. They match exactly because the cases divide without a
        // remainder.
        EXPECT_DOUBLE_EQ(shown.left(), std::min(c.press.x(), c.release.x()));
        EXPECT_DOUBLE_EQ(shown.top(), std::min(c.press.y(), c.release.y()));
        EXPECT_DOUBLE_EQ(shown.right(), std::max(c.press.x(), c.release.x()));
        EXPECT_DOUBLE_EQ(shown.bottom(), std::max(c.press.y(), c.release.y()));
    }
}

TEST(PhotoRectangles, StoringRoundsOnceHalvesUp)
{
    const struct {
        const char* what;
        PhotoPlacement place;
        // Rounding happens once, after dividing: 100.9 at 2 is 50.45 and stores 50, whereas
        // rounding to 101 first would give 50.5 and store 51. With an offset, 131 becomes 10 +
        // (131 - 30) / 2 = 60.5 and stores 61.
        double shown;
        int stored;
    } cases[] = {
        {"101 at 2 is 50.5", at(2), 101, 51},
        {"100.9 at 2", at(2), 100.9, 50},
        {"66.67 at 1.5 rounds up", at(1.5), 100, 67},
        {"66.33 at 1.5 rounds down", at(1.5), 99.5, 66},
        {"a half after dividing by 0.75", at(0.75), 0.375, 1},
        {"an offset control, half up", at(2, {10, 10}, {30, 30}), 131, 61},
        {"left of the control", at(2, {10, 10}, {30, 30}), 20, 5},
        {"a ratio of 0 divides by 1", at(0), 12.5, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(storedPoint(c.place, {c.shown, c.shown}), QPoint(c.stored, c.stored));
    }
}

TEST(PhotoRectangles, AStoredRectangleNotRedrawnKeepsItsNumbers)
{
    const PhotoPlacement places[] = {
        at(1), at(1.5), at(2), at(0.75), at(1.37, {12, 34}, {12, 46.58}), at(3.1, {7, 9}, {19, 3})};
    const StoredRect rects[] = {{0, 0, 0, 0}, {100, 200, 300, 400}, {1, 2, 3, 4}, {333, 111, 999, 777}};
    for (const auto& p : places) {
        for (const auto& r : rects) {
            SCOPED_TRACE(testing::Message() << p.ratio << " " << r.x1 << "," << r.y1);
            const QRectF shown = shownRect(p, r);
            // This holds because shownRect keeps fractions. At 0.75 a stored 2 shows at 1.5;
            // rounded to pixel 2 it would come back as 2.67 and be stored as 3.
            EXPECT_EQ(storedRect(p, shown.topLeft(), shown.bottomRight()), r);
        }
    }
    EXPECT_EQ(shownPoint(at(1.5), 100, 80), QPointF(150, 120));
    EXPECT_EQ(shownPoint(at(1.5), 200, 160), QPointF(300, 240));
}

// Drawn in whole pixels: corners rounded halves up, sizes the rounded
// product of the stored size and the ratio.
TEST(PhotoRectangles, AStoredRectangleIsDrawnInWholePixels)
{
    const struct {
        const char* what;
        PhotoPlacement place;
        StoredRect stored;
        // Width and height are rounded on their own. At 1.5 the stored corners 1 and 2 are drawn
        // at 2 and 3, one pixel apart, but the stored size 1 gives 1.5 and is drawn 2 wide.
        QRect drawn; // left, top, width, height
    } cases[] = {
        {"ratio 1 passes values", at(1), {100, 80, 200, 160}, {100, 80, 100, 80}},
        {"a quarter rounds down", at(1.25), {101, 33, 103, 37}, {126, 41, 3, 5}},
        {"halves round up", at(1.5), {101, 33, 102, 36}, {152, 50, 2, 5}},
        {"three quarters round up", at(0.75), {1, 3, 2, 4}, {1, 2, 1, 1}},
        {"the size from the stored size, not from the rounded corners", at(1.5), {1, 1, 2, 2}, {2, 2, 2, 2}},
        {"a rectangle of no size", at(1.5), {7, 7, 7, 7}, {11, 11, 0, 0}},
        {"an offset control", at(1.5, {10, 20}, {10, 30}), {111, 221, 112, 222}, {162, 332, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect r = shownPixels(c.place, c.stored);
        EXPECT_EQ(QList<int>({r.left(), r.top(), r.width(), r.height()}),
                  QList<int>({c.drawn.left(), c.drawn.top(), c.drawn.width(), c.drawn.height()}));
        // A single point has to land on the same pixel as the rectangle's corner, or the two would
        // drift apart on screen.
        EXPECT_EQ(shownPixel(c.place, c.stored.x1, c.stored.y1), r.topLeft());
    }
}

TEST(PhotoRectangles, TheRatioIsTheShownWidthOverTheDesignWidth)
{
    EXPECT_DOUBLE_EQ(widthRatio(900, 600), 1.5);
    EXPECT_DOUBLE_EQ(widthRatio(450, 600), 0.75);
    // A design width of 0 gives 1 instead of a division by zero.
    EXPECT_DOUBLE_EQ(widthRatio(450, 0), 1.0);
}

TEST(PhotoRectangles, AClickNamesTheLowestRectangleThatHoldsIt)
{
    // A rectangle holds a point when x1 < x <= x2 and y1 < y <= y2, so left and top edges are
    // outside, and one of no size holds nothing. Among those that hold it the greatest y2 wins,
    // then the later row: (50, 50) lies in 0, 1 and 2, whose bottoms are 50, 90 and 90, so the
    // answer is 2.
    const QVector<StoredRect> stored = {
        {10, 10, 50, 50},     // 0
        {30, 30, 80, 90},     // 1: reaches lower than 0
        {30, 30, 70, 90},     // 2: the same bottom as 1, stored later
        {100, 100, 120, 120}, // 3
        {200, 200, 200, 200}, // 4: no size
    };
    const struct {
        const char* what;
        QPoint point;
        int hit;
    } cases[] = {
        {"inside one only", {15, 15}, 0},
        {"on the left edge", {10, 20}, -1},
        {"on the top edge", {20, 10}, -1},
        {"on the right and bottom edges", {50, 50}, 2},
        {"on the right edge only of 0", {50, 20}, 0},
        {"bottom-right corner of 3", {120, 120}, 3},
        {"just past the right edge", {121, 110}, -1},
        {"held by three: greatest y2, then last stored", {40, 40}, 2},
        {"held by 1 only past 2's right edge", {75, 40}, 1},
        {"a rectangle of no size holds nothing", {200, 200}, -1},
        {"outside them all", {500, 5}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The result is the index in the stored list, with -1 for no hit.
        EXPECT_EQ(hitRectangle(stored, c.point), c.hit);
    }
    EXPECT_EQ(hitRectangle({}, {1, 1}), -1);
    EXPECT_EQ(hitRectangle({{0, 0, 10, 10}, {0, 0, 10, 10}}, {5, 5}), 1) << "two equal rows: the later";
}
