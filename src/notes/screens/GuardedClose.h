#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;

namespace mb {

class Screen;

// A Close button that first asks whether unsaved changes may go: a click
// closes, a right-click closes the program's screens, the mouse wheel over it
// closes the screens back to the main window, each only when `mayLeave` says so. The screen's
// own close box then lets the close through without asking again.
class GuardedClose : public QObject {
    Q_OBJECT
public:
    GuardedClose(Screen& screen, QAbstractButton* button, std::function<bool()> mayLeave);

    // True while a close this button allowed is going on.
    bool approved() const { return approved_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void leave(int how);

    Screen& screen_;
    std::function<bool()> mayLeave_;
    bool approved_ = false;
};

} // namespace mb
