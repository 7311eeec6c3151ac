#include "support/screen/WindowFit.h"

#include "frame/screens/ScreenFit.h"
#include "support/screen/CutTexts.h"

#include <QAbstractScrollArea>
#include <QWidget>

namespace mb::test {

namespace {

QString describe(const QWidget& w)
{
    const QString name = w.objectName().isEmpty() ? QStringLiteral("(unnamed)") : w.objectName();
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w.metaObject()->className()), name);
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The view of a scrolling area: what lies in it may lie beyond its edges.
bool scrollsItsContent(const QWidget& w)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(w.parentWidget());
    return area && area->viewport() == &w;
}

} // namespace

QStringList outsideFaults(const QWidget& window, const QRect& available)
{
    QStringList out;
    // A full-screen window is put on its display by the window manager,
    // wherever it asked to be (the offscreen platform keeps the asked place).
    const QRect frame = frameRect(window);
    if (!window.isFullScreen() && !available.contains(frame))
        out << QStringLiteral("the window's frame %1 lies outside the display's %2")
                   .arg(describe(frame), describe(available));
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&window) || w->width() <= 0 || w->height() <= 0)
            continue;
        // Its place in each box that holds it, out to the window or to a scrolling view.
        QRect r(QPoint(0, 0), w->size());
        const QWidget* at = w;
        while (at != &window) {
            const QWidget* holder = at->parentWidget();
            if (scrollsItsContent(*holder))
                break;
            r.translate(at->pos());
            if (!QRect(QPoint(0, 0), holder->size()).contains(r)) {
                out << QStringLiteral("%1 at %2 lies outside %3 of %4x%5")
                           .arg(describe(*w), describe(r), describe(*holder))
                           .arg(holder->width())
                           .arg(holder->height());
                break;
            }
            at = holder;
        }
    }
    return out;
}

QStringList windowFaults(const QWidget& window, const QRect& available)
{
    QStringList out = outsideFaults(window, available);
    out << cutTexts(window);
    out << misreadCaptions(window);
    return out;
}

} // namespace mb::test
