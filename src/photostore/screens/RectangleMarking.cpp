/*
 * Turns the pointer callbacks of a RectanglePhoto into one marked rectangle. A press records a
 * corner, moves with the left button held show the band between that corner and the pointer, and
 * the release fixes the rectangle and passes it back to the photo as stored values. Two flags
 * steer this: drawing_ says whether a press begins a stroke, stroke_ whether one has begun. While
 * the photo shows no band, a small widget beside a host's button is visible and leads to
 * startDrawing().
 */
#include "photostore/screens/RectangleMarking.h"

#include "frame/screens/Controls.h"
#include "photostore/screens/RectanglePhoto.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

namespace mb {

namespace {

QLineEdit* readOut(QWidget* parent, const QString& name)
{
    QLineEdit* box = shownBox(parent, name, {});
    box->setMaximumWidth(80);
    return box;
}

// The band while parked: a small outline kept beside its anchor, which tells
// when the pointer comes over it.
class ParkedBand : public QWidget {
public:
    // The band is a sibling of its anchor, not its child, so the anchor's x() and y() can be used
    // for move() as they are. The anchor therefore needs a parent, and that parent owns the band.
    ParkedBand(QWidget* anchor, std::function<void()> touched)
        : QWidget(anchor->parentWidget()), anchor_(anchor), touched_(std::move(touched))
    {
        setObjectName(QStringLiteral("parkedBand"));
        // Without tracking, moves would arrive only with a button held. They matter because a
        // choice made while the pointer already rests here brings no new enter event.
        setMouseTracking(true);
        resize(13, 12);
        anchor->installEventFilter(this);
        follow();
    }

    void follow()
    {
        if (!anchor_)
            return;
        // An anchor at x 100 with width 60 puts the band at x 161, one pixel clear of it.
        move(anchor_->x() + anchor_->width() + 1, anchor_->y());
        raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == anchor_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize))
            follow();
        // The base filter returns false, so the anchor still handles the event itself.
        return QWidget::eventFilter(watched, e);
    }
    void enterEvent(QEnterEvent*) override { touched_(); }
    void mouseMoveEvent(QMouseEvent*) override { touched_(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(palette().windowText(), 2));
        // The 2-pixel pen lies half on each side of the line, so the inset of 1 keeps the whole
        // outline inside the 13 by 12 widget.
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }

private:
    QPointer<QWidget> anchor_;
    std::function<void()> touched_;
};

} // namespace

RectangleMarking::RectangleMarking(RectanglePhoto* photo, QWidget* readoutParent)
    : photo_(photo), first_(readOut(readoutParent, QStringLiteral("mouseposn1"))),
      second_(readOut(readoutParent, QStringLiteral("mouseposn2")))
{
    // The photo has one slot for each event, and these lambdas hold a bare pointer to this object.
    // That is why the destructor empties the slots and why the class cannot be copied. The button
    // is dropped here, so a right press also sets press_.
    photo_->pressed = [this](QPointF at, Qt::MouseButton) { pressed(at); };
    photo_->moved = [this](QPointF at, Qt::MouseButtons held) { moved(at, held); };
    photo_->released = [this](QPointF at, Qt::MouseButton b) { released(at, b); };
    photo_->entered = [this] { entered(); };
    photo_->left = [this] { drawing_ = false; };
    photo_->doubleClicked = [this] { photo_->setToolTip({}); };
}

RectangleMarking::~RectangleMarking()
{
    // The photo may outlive its marking while its window is taken down.
    if (photo_) {
        photo_->pressed = {};
        photo_->moved = {};
        photo_->released = {};
        photo_->entered = {};
        photo_->left = {};
        photo_->doubleClicked = {};
        photo_->bandMoved = {};
    }
    // Its callback points at this object too, so it has to go now. The QPointer is already null if
    // the parent widget deleted the band first.
    delete parked_;
}

void RectangleMarking::parkBeside(QWidget* anchor)
{
    delete parked_;
    parked_ = new ParkedBand(anchor, [this] { startDrawing(); });
    parked_->setVisible(photo_->parked());
    // The photo calls this after changing its band, so parked() already gives the new state: the
    // waiting band hides when a rectangle appears and returns when it is parked.
    photo_->bandMoved = [this] {
        if (parked_)
            parked_->setVisible(photo_->parked());
    };
}

void RectangleMarking::startDrawing()
{
    // Passing over the band asks nothing: without a choice it stays off.
    if (drawing_ || (canMark && !canMark()))
        return;
    drawing_ = true;
    stroke_ = false;
}

QString RectangleMarking::readout(int x, int y)
{
    auto three = [](int n) {
        // Three places hold -99 to 999, so readout(7, 1024) gives "  7 ***".
        return n > 999 || n < -99 ? QStringLiteral("***") : QString::number(n).rightJustified(3);
    };
    return three(x) + QLatin1Char(' ') + three(y);
}

void RectangleMarking::clearReadouts()
{
    first_->clear();
    second_->clear();
}

void RectangleMarking::showStored(const photostore::StoredRect& r)
{
    // This is display only: drawn_ and hasDrawn_ stay as they were, so drawnStored() does not take
    // up the rectangle shown here.
    photo_->showStored(r);
    first_->setText(readout(r.x1, r.y1));
    second_->setText(readout(r.x2, r.y2));
}

void RectangleMarking::clear()
{
    hasDrawn_ = false;
    clearReadouts();
    photo_->parkBand();
}

photostore::StoredRect RectangleMarking::drawnStored() const
{
    if (!hasDrawn_)
        return {};
    return photostore::storedRect(photo_->placement(), drawn_.topLeft(), drawn_.bottomRight());
}

void RectangleMarking::pressed(QPointF at)
{
    press_ = at;
    if (!drawing_)
        return;
    stroke_ = true;
    first_->setText(readout(qRound(at.x()), qRound(at.y())));
    second_->clear();
}

void RectangleMarking::moved(QPointF at, Qt::MouseButtons held)
{
    // The photo reports moves without a button as well, so the held buttons must be tested.
    if (!drawing_ || !stroke_ || !(held & Qt::LeftButton))
        return;
    // A drag from (300, 200) to (250, 260) becomes left 250, top 200, right 300, bottom 260. The
    // first read-out therefore follows the top-left corner, not the press.
    const QRectF band = QRectF(press_, at).normalized();
    photo_->showBand(band);
    first_->setText(readout(qRound(band.left()), qRound(band.top())));
}

void RectangleMarking::released(QPointF at, Qt::MouseButton button)
{
    if (drawing_) {
        // The stroke ends: its corners are stored values from now on, so
        // the band stays on the plant when the window is resized.
        drawn_ = QRectF(press_, at).normalized();
        // Must be set before drawnStored() is called, which otherwise answers with an empty
        // rectangle.
        hasDrawn_ = true;
        photo_->showStored(drawnStored());
        first_->setText(readout(qRound(drawn_.left()), qRound(drawn_.top())));
        second_->setText(readout(qRound(drawn_.right()), qRound(drawn_.bottom())));
        stroke_ = false;
    } else if (button == Qt::LeftButton && clicked) {
        clicked(photostore::storedPoint(photo_->placement(), press_));
    }
    if (button != Qt::RightButton)
        return;
    // This comes after the branch above, so the right-click that switches drawing on is not itself
    // taken as a stroke. With no canMark set, drawing is allowed.
    if (canMark && !canMark()) {
        if (refused)
            refused();
        return;
    }
    drawing_ = true;
    stroke_ = false;
}

void RectangleMarking::entered()
{
    // Drawing can already be on when the pointer arrives, because the parked band switches it on
    // without a click on the photo. Clearing is then skipped.
    if (drawing_)
        return;
    clear();
    stroke_ = false;
    photo_->setToolTip({});
}

} // namespace mb
