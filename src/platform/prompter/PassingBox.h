#pragma once

#include "platform/clock/Clock.h"

#include <QWidget>

#include <memory>

class QPixmap;

namespace mb {

// The small window of a passing notice: an icon and a text, no button. It
// shows without taking the focus and is never modal; the next key press or
// click anywhere in the program closes it (the input goes on to where it was
// aimed). Closed, it deletes itself.
class PassingBox : public QWidget {
public:
    // `icon` may be null: no picture.
    PassingBox(const QString& text, const QString& title, const QPixmap& icon, QWidget* over);
    ~PassingBox() override;

    // Shows the box centred over `over`'s window (or its screen) and has it
    // drawn before the caller's work goes on.
    void showNow();
    // Closes the box after `ms` on `clock`.
    void closeAfter(Clock& clock, int ms);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* over_;
    std::unique_ptr<Timer> closing_;
};

} // namespace mb
