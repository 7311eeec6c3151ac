/*
 * Lays a picture, or a translucent grey, over a screen widget. The constructor makes the shade as
 * a hidden child and starts watching the screen's events, setUp sizes and shows it, and
 * eventFilter uses the up_ flag to refit it when the screen is resized.
 */
#include "frame/screens/WindowShade.h"
#include "platform/imaging/PixelCeiling.h"

#include <QEvent>
#include <QFileInfo>
#include <QPainter>

namespace mb {

WindowShade::WindowShade(QWidget* screen, const QString& picture) : QWidget(screen)
{
    setObjectName(QStringLiteral("lbImage"));
    if (!picture.isEmpty() && QFileInfo::exists(picture))
        picture_ = QPixmap::fromImage(imaging::readPicture(picture));
    setGeometry(0, 0, 10, 10);
    hide();
    // Without this filter a resize would leave part of the screen uncovered while the shade is up.
    screen->installEventFilter(this);
}

void WindowShade::setUp(bool up)
{
    up_ = up;
    if (up) {
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
        raise();
        show();
    } else {
        setGeometry(0, 0, 10, 10);
        hide();
    }
}

void WindowShade::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!picture_.isNull())
        p.drawPixmap(rect(), picture_);
    else
        p.fillRect(rect(), QColor(64, 64, 64, 96));
}

bool WindowShade::eventFilter(QObject* watched, QEvent* e)
{
    // Keeps covering the whole screen when it is resized while up.
    if (watched == parentWidget() && e->type() == QEvent::Resize && up_)
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    return QWidget::eventFilter(watched, e);
}

} // namespace mb
