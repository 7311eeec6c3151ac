#pragma once

#include <QPixmap>
#include <QWidget>

namespace mb {

// The window shade `lbImage`: covers a screen while a child screen is open.
// Shows the suite's picture when it is installed, otherwise a translucent
// grey of our own.
class WindowShade : public QWidget {
    Q_OBJECT
public:
    // `picture` is the file of the suite's shade picture; may be absent.
    WindowShade(QWidget* screen, const QString& picture);
    // Up: over the whole screen and shown; down: 10 by 10 at the corner, hidden.
    void setUp(bool up);
    bool isUp() const { return up_; }
    bool hasPicture() const { return !picture_.isNull(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QPixmap picture_;
    bool up_ = false;
};

} // namespace mb
