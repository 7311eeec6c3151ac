/*
 * Wraps a widget in an area that scrolls only up and down, and works out its size hints from that
 * widget.
 */
#include "frame/screens/ScrollColumn.h"

#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace mb {

ScrollColumn::ScrollColumn(QWidget* content, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(content);
    // Its groups paint on the window's own background.
    viewport()->setAutoFillBackground(false);
    // Must follow setWidget, which turns this property on.
    content->setAutoFillBackground(false);
}

int ScrollColumn::besides() const
{
    return 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

QSize ScrollColumn::minimumSizeHint() const
{
    const QSize least = widget() ? widget()->minimumSizeHint() : QSize();
    return QSize(least.width() + besides(), std::min(least.height(), 8 * fontMetrics().height()));
}

// Asks for the full height, so nothing scrolls while there is room.
QSize ScrollColumn::sizeHint() const
{
    const QSize wanted = widget() ? widget()->sizeHint() : QSize();
    return QSize(wanted.width() + besides(), wanted.height() + 2 * frameWidth());
}

} // namespace mb
