/*
 * Turns a click, a right press or a wheel turn on one button into a single path, leave(), which
 * asks mayLeave_ first and then starts the screen's quitChain with the matching extent.
 */
#include "notes/screens/GuardedClose.h"

#include "frame/screens/Screen.h"

#include <QAbstractButton>
#include <QMouseEvent>

namespace mb {

namespace {
enum How { Click, Quit, Home };
}

GuardedClose::GuardedClose(Screen& screen, QAbstractButton* button, std::function<bool()> mayLeave)
    : QObject(button), screen_(screen), mayLeave_(std::move(mayLeave))
{
    connect(button, &QAbstractButton::clicked, this, [this] { leave(Click); });
    button->installEventFilter(this);
}

void GuardedClose::leave(int how)
{
    if (!mayLeave_())
        return;
    approved_ = true;
    // approved_ is true only during this call, so a closeEvent reached from inside it can tell the
    // question was already answered.
    screen_.quitChain(how == Quit ? QuitChain::program : how == Home ? QuitChain::home : QuitChain::none);
    approved_ = false;
}

bool GuardedClose::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            leave(Quit);
            return true;
        }
        break;
    case QEvent::ContextMenu:
        return true;
    case QEvent::Wheel:
        leave(Home);
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, e);
}

} // namespace mb
