#pragma once

#include "photostore/PhotoRectangles.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <functional>

class QLineEdit;
class QWidget;

namespace mb {

class RectanglePhoto;

// Marking one rectangle on a photo with the pointer, as the photo editors
// do it: a right-click switches drawing on (when the host has chosen what
// the rectangle is for), a drag with the left button draws the band, the
// release keeps it as stored co-ordinates so it stays on the plant when the
// window is resized; leaving the photo switches drawing off, coming back
// with drawing off forgets what was drawn. A left click with drawing off
// hands the host the stored point. The two read-outs `mouseposn1` and
// `mouseposn2` show the corners. While no rectangle is shown the band waits
// beside a button of the host, and passing the pointer over it there
// switches drawing on as a right-click would, without the refusal's box.
class RectangleMarking {
public:
    RectangleMarking(RectanglePhoto* photo, QWidget* readoutParent);
    ~RectangleMarking();
    RectangleMarking(const RectangleMarking&) = delete;
    RectangleMarking& operator=(const RectangleMarking&) = delete;

    // Whether a right-click may switch drawing on; `refused` is told when not.
    std::function<bool()> canMark;
    std::function<void()> refused;
    // A left click with drawing off, at the stored point of its press.
    std::function<void(QPoint stored)> clicked;

    QLineEdit* first() const { return first_; }
    QLineEdit* second() const { return second_; }

    // The rectangle drawn last, in stored co-ordinates; all 0 when none.
    photostore::StoredRect drawnStored() const;
    bool drawing() const { return drawing_; }

    // Shows a stored rectangle with its corners in the read-outs.
    void showStored(const photostore::StoredRect& r);
    // Parks the band, clears the read-outs and forgets what was drawn.
    void clear();
    // Where the band waits while parked: just right of `anchor`'s right edge.
    void parkBeside(QWidget* anchor);
    QWidget* parkedBand() const { return parked_; }

    // Drawing off.
    void stop() { drawing_ = false; }
    void clearReadouts();

    // A corner as the read-outs show it: x and y in three places each,
    // "***" for a value that does not fit.
    static QString readout(int x, int y);

private:
    void pressed(QPointF at);
    void moved(QPointF at, Qt::MouseButtons held);
    void released(QPointF at, Qt::MouseButton button);
    void entered();
    void startDrawing();

    QPointer<RectanglePhoto> photo_;
    QLineEdit* first_;
    QLineEdit* second_;
    QPointer<QWidget> parked_;
    bool drawing_ = false; // drawing is on
    bool stroke_ = false;  // a stroke is under way
    QPointF press_;        // the last press on the photo, window pixels
    QRectF drawn_;         // the rectangle drawn, window pixels
    bool hasDrawn_ = false;
};

} // namespace mb
