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

} // namespace

void fitOnScreen(QWidget& form, const QRect& available)
{
    if (!available.isValid())
        return;
    // The title bar comes on top of the window's own size.
    const int titleBar = form.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QSize room(available.width(), std::max(1, available.height() - titleBar));
    shrinkToFit(form, room);
    const QSize fitted = form.size().boundedTo(room).expandedTo(leastSize(form).boundedTo(room));
    if (fitted != form.size())
        form.resize(fitted);
    QPoint at = form.pos();
    at.setX(std::clamp(at.x(), available.left(),
                       std::max(available.left(), available.right() + 1 - form.width())));
    at.setY(std::clamp(at.y(), available.top(),
                       std::max(available.top(), available.bottom() + 1 - form.height() - titleBar)));
    if (at != form.pos())
        form.move(at);
}

void fitOnScreen(QWidget& form)
{
    if (QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen())
        fitOnScreen(form, screen->availableGeometry());
}

} // namespace mb
