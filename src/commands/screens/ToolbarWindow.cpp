/*
 * Runs a frameless, non-modal window whose opener still waits for it, and supplies a label that
 * acts like a link. exec() starts a nested event loop and an application-wide event filter;
 * stopWaiting() ends both and is called on closing, hiding and destruction. While the loop runs, a
 * mouse press outside the window closes it. Dragging the background moves the window and reports
 * once, at release.
 */
#include "commands/screens/ToolbarWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace mb {

// ------------------------------------------------------------ the frame

ToolbarWindow::ToolbarWindow(ScreenContext& context, const QString& formName, QWidget* parent)
    : Screen(context, formName, parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
}

ToolbarWindow::~ToolbarWindow()
{
    stopWaiting();
}

int ToolbarWindow::exec()
{
    // Preset so that a window merely hidden, without done(), reports a rejection.
    QDialog::setResult(QDialog::Rejected);
    setWindowModality(Qt::NonModal);
    // The toolbar may be deleted while the loop runs, for instance with its parent; after that no
    // member may be touched.
    QPointer<ToolbarWindow> guard(this);
    QEventLoop loop;
    loop_ = &loop;
    qApp->installEventFilter(this);
    show();
    // If the window was hidden again during show(), the wait is already over, and entering the
    // loop now would never end.
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (!guard)
        return QDialog::Rejected;
    stopWaiting();
    return result();
}

void ToolbarWindow::done(int result)
{
    Screen::done(result);
    stopWaiting();
}

void ToolbarWindow::stopWaiting()
{
    // Several paths lead here for one closing; after the first, loop_ is null and the rest do
    // nothing.
    if (!loop_)
        return;
    qApp->removeEventFilter(this);
    loop_->exit();
    loop_ = nullptr;
}

void ToolbarWindow::hideEvent(QHideEvent* e)
{
    Screen::hideEvent(e);
    stopWaiting();
}

bool ToolbarWindow::ownsWindowOf(const QWidget* w) const
{
    // The toolbar's own message boxes and menus are windows of their own
    // whose parents lead back to it.
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p == this)
            return true;
    return false;
}

bool ToolbarWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (loop_ && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
        auto* w = qobject_cast<QWidget*>(watched);
        // While a message box is up nothing else can be clicked anyway.
        if (w && isVisible() && !ownsWindowOf(w) && !QApplication::activeModalWidget()) {
            close();
            return false;
        }
    }
    return Screen::eventFilter(watched, e);
}

void ToolbarWindow::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        dragging_ = true;
        dragMoved_ = false;
        // Pressed at (130,70) on a window at (100,50), the offset is (30,20); a move to (200,100)
        // then places the window at (170,80).
        dragOffset_ = e->globalPosition().toPoint() - pos();
        e->accept();
        return;
    }
    Screen::mousePressEvent(e);
}

void ToolbarWindow::mouseMoveEvent(QMouseEvent* e)
{
    if (dragging_ && (e->buttons() & Qt::LeftButton)) {
        const QPoint to = e->globalPosition().toPoint() - dragOffset_;
        // A press without real movement leaves dragMoved_ false, so a plain click does not call
        // dragged().
        if (to != pos()) {
            move(to);
            dragMoved_ = true;
        }
        e->accept();
        return;
    }
    Screen::mouseMoveEvent(e);
}

void ToolbarWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (dragging_ && e->button() == Qt::LeftButton) {
        dragging_ = false;
        if (dragMoved_)
            dragged();
        e->accept();
        return;
    }
    Screen::mouseReleaseEvent(e);
}

void ToolbarWindow::paintEvent(QPaintEvent* e)
{
    Screen::paintEvent(e);
    // Without a window frame the edge is drawn, also across a shrunk toolbar.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    // A one-pixel pen draws the right and bottom lines just outside the rectangle given, hence the
    // -1.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ------------------------------------------------------------ entries

EntryLabel::EntryLabel(const QString& name, const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void EntryLabel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(e);
        return;
    }
    pressed_ = true;
    e->accept();
}

void EntryLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !pressed_) {
        QLabel::mouseReleaseEvent(e);
        return;
    }
    pressed_ = false;
    e->accept();
    // Releasing outside the label cancels the click. The signal comes last, since a slot may close
    // the toolbar.
    if (rect().contains(e->position().toPoint()))
        emit clicked();
}

void EntryLabel::enterEvent(QEnterEvent* e)
{
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QLabel::enterEvent(e);
}

void EntryLabel::leaveEvent(QEvent* e)
{
    QFont f = font();
    f.setUnderline(false);
    setFont(f);
    QLabel::leaveEvent(e);
}

} // namespace mb
