#include "frame/screens/ScreenFit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace mb {

namespace {

// Fonts are not made smaller than this.
constexpr double kSmallestPoints = 6;

bool fits(const QSize& least, const QSize& room)
{
    return least.width() <= room.width() && least.height() <= room.height();
}

QSize leastSize(QWidget& form)
{
    if (QLayout* l = form.layout())
        l->activate();
    return form.minimumSizeHint().expandedTo(form.minimumSize());
}

// Makes the window's fonts, and those its controls set of their own, smaller
// by the ratio its layout is too large, until it fits or cannot shrink more.
void shrinkToFit(QWidget& form, const QSize& room)
{
    for (int round = 0; round < 8; ++round) {
        const QSize least = leastSize(form);
        if (!least.isValid() || fits(least, room))
            return;
        const double ratio = std::min(
            std::min(double(room.width()) / least.width(), double(room.height()) / least.height()), 1.0);
        QList<QWidget*> fonted{&form};
        for (QWidget* w : form.findChildren<QWidget*>())
            if (w->testAttribute(Qt::WA_SetFont) && !w->isWindow())
                fonted << w;
        const double before = form.font().pointSizeF();
        bool shrunk = false;
        for (QWidget* w : fonted) {
            QFont f = w->font();
            const double points = f.pointSizeF();
            if (points <= kSmallestPoints)
                continue;
            f.setPointSizeF(std::max(kSmallestPoints, std::min(points - 0.5, points * ratio)));
            w->setFont(f);
            shrunk = true;
        }
        if (!shrunk)
            return;
        // Boxes widened for their values shrink with their text.
        if (before > 0 && form.font().pointSizeF() < before) {
            const double by = form.font().pointSizeF() / before;
            for (QLineEdit* box : form.findChildren<QLineEdit*>())
                if (box->minimumWidth() > 0 && box->maximumWidth() > box->minimumWidth())
                    box->setMinimumWidth(int(box->minimumWidth() * by));
        }
    }
}

// The margins the window manager has reported; none before the window is mapped.
QMargins knownMargins(const QWidget& w)
{
    if (!w.testAttribute(Qt::WA_WState_Created))
        return {};
    const QRect frame = w.frameGeometry();
    const QRect inner = w.geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

bool decorated(const QWidget& w)
{
    if (!w.isWindow() || w.windowFlags().testFlag(Qt::FramelessWindowHint))
        return false;
    switch (w.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

} // namespace

QMargins frameMargins(const QWidget& window)
{
    if (!decorated(window))
        return {};
    const QMargins known = knownMargins(window);
    if (!known.isNull())
        return known;
    return QMargins(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
}

QRect frameRect(const QWidget& window)
{
    if (!window.isWindow())
        return window.geometry();
    const QMargins m = frameMargins(window);
    if (!window.testAttribute(Qt::WA_WState_Created))
        return QRect(window.pos(), window.size().grownBy(m));
    return window.geometry().marginsAdded(m);
}

void placeFrame(QWidget& window, const QPoint& at)
{
    if (!window.isWindow() || !window.testAttribute(Qt::WA_WState_Created)) {
        // Not made yet: Qt puts the frame's corner where it was moved to.
        window.move(at);
        return;
    }
    // Made: move() goes by the frame Qt knows of, none before the window
    // manager has framed it, so the title bar's room is added by hand.
    const QMargins m = frameMargins(window);
    const QMargins known = knownMargins(window);
    window.move(at + QPoint(m.left() - known.left(), m.top() - known.top()));
}

void fitOnScreen(QWidget& form, const QRect& available)
{
    if (!available.isValid())
        return;
    const QMargins m = frameMargins(form);
    const QSize room(std::max(1, available.width() - m.left() - m.right()),
                     std::max(1, available.height() - m.top() - m.bottom()));
    shrinkToFit(form, room);
    const QSize fitted = form.size().boundedTo(room).expandedTo(leastSize(form).boundedTo(room));
    if (fitted != form.size())
        form.resize(fitted);
    const QRect frame = frameRect(form);
    QPoint at = frame.topLeft();
    at.setX(std::clamp(at.x(), available.left(),
                       std::max(available.left(), available.right() + 1 - frame.width())));
    at.setY(std::clamp(at.y(), available.top(),
                       std::max(available.top(), available.bottom() + 1 - frame.height())));
    if (at != frame.topLeft())
        placeFrame(form, at);
}

void fitOnScreen(QWidget& form)
{
    if (QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen())
        fitOnScreen(form, screen->availableGeometry());
}

} // namespace mb
