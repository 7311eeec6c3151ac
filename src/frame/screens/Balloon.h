#pragma once

#include "frame/Balloons.h"

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;

namespace mb {

class Screen;
class Session;

// The help balloon (helpballoontl): a speech bubble beside a control. Its
// picture is drawn with the pointer at the top left and turned to the corner
// its placement names. It never takes the pointer or the focus, so it cannot
// make the control under it lose the pointer and burst it.
class HelpBalloon : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 220;
    static constexpr int kHeight = 96; // at least; a long text makes it taller

    explicit HelpBalloon(QWidget* form);

    void setPointer(balloon::Pointer pointer, bool textLow);
    void setText(const QString& text);
    QString text() const;
    balloon::Pointer pointer() const { return pointer_; }

private:
    QLabel* image_;
    QPlainTextEdit* text_;
    QFrame* shape_;
    balloon::Pointer pointer_ = balloon::Pointer::TopLeft;
    bool textLow_ = false;
};

// Shows a balloon with the text of `code` beside `control`, when balloons are
// on; one balloon per window at a time. The control may sit on a page or in
// any nested container: it is measured in the window's own coordinates.
void showHelpballoon(QWidget& form, const Session& session, QWidget* control, const QString& code, bool on,
                     const QString& position);
void showHelpballoon(Screen& form, QWidget* control, const QString& code, bool on, const QString& position);

// Removes the window's balloon, if any.
void burstBalloon(QWidget& form);

// The balloon on a window now, or null.
HelpBalloon* balloonOf(const QWidget& form);

// The check box convention: chkBalloons starts from the session's
// pShowBalloons and writes each change back; the window's objBalloon starts empty.
void setupBalloonSwitch(Screen& form, QCheckBox* chkBalloons);

// Balloons are on for this window: its chkBalloons, else the session's choice.
bool balloonsOn(const Screen& form);

// Shows the balloon while the pointer rests on `control`; leaving it or
// pressing a mouse button on it bursts the balloon.
void watchBalloon(Screen& form, QWidget* control, const QString& code, const QString& position);

} // namespace mb
