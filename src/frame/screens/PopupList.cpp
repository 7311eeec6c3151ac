#include "frame/screens/PopupList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace mb {

namespace {

// Watches the list; while it shows, also every click of the program and the
// keys of the box it serves.
class PopupGuard : public QObject {
public:
    explicit PopupGuard(QAbstractItemView& list) : QObject(&list), list_(list)
    {
        list.installEventFilter(this);
        if (list.isVisible())
            opened();
    }
    ~PopupGuard() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Show:
            if (watched == &list_)
                opened();
            return false;
        case QEvent::Hide:
            if (watched == &list_)
                closed();
            return false;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            return (watched == &list_ || watched == box_.data()) && escaped(static_cast<QKeyEvent*>(e));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Seen as it reaches each widget; only a press outside the list closes it.
            if (watched->isWidgetType() && list_.isVisible() &&
                !list_.rect().contains(
                    list_.mapFromGlobal(static_cast<QMouseEvent*>(e)->globalPosition().toPoint())))
                list_.hide();
            return false;
        default:
            return false;
        }
    }

private:
    void opened()
    {
        QWidget* typing = QApplication::focusWidget();
        box_ = typing && typing != &list_ && !list_.isAncestorOf(typing) ? typing : nullptr;
        if (box_)
            box_->installEventFilter(this);
        qApp->installEventFilter(this);
    }

    void closed()
    {
        qApp->removeEventFilter(this);
        if (!box_)
            return;
        box_->removeEventFilter(this);
        // Before Qt hands the keyboard to the next control in the Tab order.
        QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == &list_ || list_.isAncestorOf(focus)) && box_->isVisible() && box_->isEnabled())
            box_->setFocus(Qt::OtherFocusReason);
    }

    bool escaped(QKeyEvent* k)
    {
        if (k->key() != Qt::Key_Escape || !list_.isVisible())
            return false;
        // No shortcut of the screen (a Close on Escape) fires; the key press follows.
        if (k->type() == QEvent::ShortcutOverride) {
            k->accept();
            return true;
        }
        list_.hide();
        return true;
    }

    QAbstractItemView& list_;
    QPointer<QWidget> box_; // the box typed in when the list opened
};

} // namespace

void actAsPopup(QAbstractItemView& list)
{
    new PopupGuard(list);
}

} // namespace mb
