/*
 * Paints a picture with an optional band over it and passes pointer events on through callbacks.
 * The band is held either as stored co-ordinates, converted afresh at each use so that it follows
 * a resize, or as window pixels while it is being drawn; setting one form drops the other.
 * Everything reported or accepted in pixels is relative to the window, and windowOrigin() is the
 * offset between that and the control's own co-ordinates.
 */
#include "photostore/screens/RectanglePhoto.h"
#include "platform/imaging/ShownPicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace mb {

RectanglePhoto::RectanglePhoto(QSize designSize, QPointF designPlace, QWidget* parent)
    : QWidget(parent), design_(designSize), designPlace_(designPlace)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Moves are reported with no button down too, so whoever sets `moved` has to look at the held
    // buttons.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

void RectanglePhoto::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

QPointF RectanglePhoto::windowOrigin() const
{
    // mapTo() needs an ancestor to map to; a control that is itself the window has its origin at
    // 0, 0.
    return window() == this ? QPointF() : QPointF(mapTo(window(), QPoint(0, 0)));
}

QPointF RectanglePhoto::inWindow(QPointF local) const
{
    return local + windowOrigin();
}

double RectanglePhoto::ratio() const
{
    return photostore::widthRatio(width(), design_.width());
}

photostore::PhotoPlacement RectanglePhoto::placement() const
{
    // Computed on each call from the control's present position and width, so a kept copy goes
    // stale once the window is laid out again.
    return {designPlace_, windowOrigin(), ratio()};
}

void RectanglePhoto::showBand(const QRectF& windowRect)
{
    storedBand_.reset();
    windowBand_ = windowRect.normalized();
    update();
    // Called after both band fields are settled, since a listener may ask parked() at once.
    if (bandMoved)
        bandMoved();
}

void RectanglePhoto::showStored(const photostore::StoredRect& stored)
{
    windowBand_.reset();
    storedBand_ = stored;
    update();
    if (bandMoved)
        bandMoved();
}

void RectanglePhoto::parkBand()
{
    storedBand_.reset();
    windowBand_.reset();
    update();
    if (bandMoved)
        bandMoved();
}

std::optional<QRectF> RectanglePhoto::band() const
{
    if (storedBand_)
        return QRectF(photostore::shownPixels(placement(), *storedBand_));
    return windowBand_;
}

QSize RectanglePhoto::sizeHint() const
{
    return design_;
}

int RectanglePhoto::heightForWidth(int w) const
{
    // A design of 400 by 300 gives height 150 for width 200. A design without width would divide
    // by zero, so the control is then square.
    return design_.width() > 0 ? qRound(double(w) * design_.height() / design_.width()) : w;
}

void RectanglePhoto::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (!picture_.isNull()) {
        const QSize fitted = imaging::fittedSize(picture_.size(), size());
        // The spare room is split evenly: a picture fitted to 300 by 300 in a control of 400 by
        // 300 starts at x 50.
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, picture_);
    }
    if (const auto b = band()) {
        // XOR with white inverts the colours beneath, so the outline shows on light and dark
        // pictures alike. The background and picture are painted anew each time, so the inversion
        // is never applied on top of an earlier one.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        // The band is in window co-ordinates while the painter works in the control's own.
        p.drawRect(b->translated(-windowOrigin()));
    }
}

void RectanglePhoto::mousePressEvent(QMouseEvent* e)
{
    if (pressed)
        pressed(inWindow(e->position()), e->button());
}

void RectanglePhoto::mouseMoveEvent(QMouseEvent* e)
{
    if (moved)
        moved(inWindow(e->position()), e->buttons());
}

void RectanglePhoto::mouseReleaseEvent(QMouseEvent* e)
{
    if (released)
        released(inWindow(e->position()), e->button());
}

void RectanglePhoto::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (doubleClicked)
        doubleClicked();
    // The base handler calls mousePressEvent(), so `pressed` is told of the second press as well,
    // after `doubleClicked`.
    QWidget::mouseDoubleClickEvent(e);
}

void RectanglePhoto::enterEvent(QEnterEvent*)
{
    if (entered)
        entered();
}

void RectanglePhoto::leaveEvent(QEvent*)
{
    if (left)
        left();
}

void RectanglePhoto::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    update();
}

} // namespace mb
