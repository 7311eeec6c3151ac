/*
 * Places and draws a small notice window at once, and closes it on a timer or on the next key
 * press or click in the program. The constructor puts an event filter on the application and the
 * destructor takes it off, so the box watches input for as long as it lives. showNow() comes
 * first, then closeAfter() when the box is to go by itself.
 */
#include "platform/prompter/PassingBox.h"

#include "platform/prompter/QtPrompter.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

namespace mb {

PassingBox::PassingBox(const QString& text, const QString& title, const QPixmap& icon, QWidget* over)
    : QWidget(over ? over->window() : nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), over_(over)
{
    setObjectName(QStringLiteral("passingNotice"));
    // close() then deletes the box, so it has to be made with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(title);
    auto* row = new QHBoxLayout(this);
    if (!icon.isNull()) {
        auto* picture = new QLabel(this);
        picture->setPixmap(icon);
        row->addWidget(picture);
    }
    auto* label = new QLabel(displayText(text), this);
    label->setObjectName(QStringLiteral("passingText"));
    row->addWidget(label, 1);
    qApp->installEventFilter(this);
}

PassingBox::~PassingBox()
{
    qApp->removeEventFilter(this);
}

void PassingBox::showNow()
{
    adjustSize();
    const QWidget* w = over_ ? over_->window() : nullptr;
    QRect area = w ? w->frameGeometry() : QRect();
    if (area.isEmpty())
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
    QRect box(QPoint(), size());
    box.moveCenter(area.center());
    move(box.topLeft());
    show();
    // The work it tells of runs on this thread: the window is drawn before it
    // starts, taking no input meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PassingBox::closeAfter(Clock& clock, int ms)
{
    // close() deletes the box later, through the event loop, so the timer is not destroyed within
    // its own callback.
    closing_ = clock.timer([this] { close(); });
    closing_->start(ms);
}

bool PassingBox::eventFilter(QObject*, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The filter still runs between close() and the deletion; a hidden box is not closed
        // again.
        if (isVisible())
            close();
        break;
    default:
        break;
    }
    return false;
}

} // namespace mb
