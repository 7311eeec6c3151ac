/*
 * Shows one line of plain text cut with "..." to the label's present width, while text() keeps it
 * whole. Painting and the tooltip both ask shownText(), so the tooltip appears just when the
 * painted text is cut.
 */
#include "frame/screens/ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace mb {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    // Markup would be measured as characters but drawn as formatting; plain text keeps the two
    // alike.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QSize ElidedLabel::minimumSizeHint() const
{
    QSize least = QLabel::minimumSizeHint();
    const int few = fontMetrics().horizontalAdvance(QStringLiteral("Mmmm...")) + contentsMargins().left() +
                    contentsMargins().right();
    // A long text lets the label shrink to a few letters; a short one keeps its smaller minimum.
    least.setWidth(std::min(least.width(), few));
    return least;
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, contentsRect().width()));
}

bool ElidedLabel::event(QEvent* e)
{
    // The whole text for a cut one, unless a tooltip of its own was set.
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty() && shownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(e);
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    style()->drawItemText(&p, contentsRect(), int(alignment()), palette(), isEnabled(), shownText(),
                          foregroundRole());
}

} // namespace mb
