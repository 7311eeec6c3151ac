#pragma once

#include "frame/screens/Screen.h"

#include <QLabel>
#include <QPoint>

class QEventLoop;

namespace mb {

// The frame of the two pop-up toolbars: no title bar, a child of the caller,
// moved by dragging its background, and gone without a code at the first
// click anywhere outside it. The opener waits for it as for any child, but
// the caller's window stays live so that the click that ends the toolbar can
// land on it (a modal window would swallow that click, and a popup grab would
// close the toolbar whenever it shows a message of its own).
class ToolbarWindow : public Screen {
    Q_OBJECT
public:
    ToolbarWindow(ScreenContext& context, const QString& formName, QWidget* parent);
    ~ToolbarWindow() override;

    int exec() override;
    void done(int result) override;

protected:
    // After the user has dragged the toolbar to a new place.
    virtual void dragged() {}

    bool eventFilter(QObject* watched, QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool ownsWindowOf(const QWidget* w) const;
    void stopWaiting();

    QEventLoop* loop_ = nullptr;
    QPoint dragOffset_;
    bool dragging_ = false;
    bool dragMoved_ = false;
};

// A caption that acts on a click, as the toolbar's entries do.
class EntryLabel : public QLabel {
    Q_OBJECT
public:
    EntryLabel(const QString& name, const QString& caption, QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    bool pressed_ = false;
};

} // namespace mb
