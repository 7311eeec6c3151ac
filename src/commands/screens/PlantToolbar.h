#pragma once

#include "frame/screens/Screen.h"

#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QVector>

class QEventLoop;
class QPushButton;
class QVBoxLayout;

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

// ZK100S70: the plant toolbar. Opened over the plant of a clicked line with
// args "recno" (plants), "dockTop" and "dockLeft" (global coordinates of the
// point where a shrunk toolbar docks, its top right corner). A click on an
// entry leaves the entry's code as the result "PLToption" and closes it;
// Close, or a click outside it, leaves no "PLToption".
class PlantToolbar : public ToolbarWindow {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("ZK100S70");

    struct Entry {
        QString caption;
        QString code;
        bool remembered; // Do Last repeats it
    };
    // The entries, in the order the table of codes lists them.
    static const QVector<Entry>& entries();
    // Object name of an entry's label.
    static QString entryName(const QString& code);

    PlantToolbar(ScreenContext& context, qint64 plantRecno, int dockTop, int dockLeft,
                 QWidget* parent = nullptr);
    ~PlantToolbar() override;

    static ScreenFactory factory();

    qint64 plantRecno() const { return plantRecno_; }
    QSize normalSize() const { return QSize(Normwidth_, NormHeight_); }
    bool isShrunk() const { return shrunk_; }

    void shrink();
    void normal();
    void done(int result) override;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void dragged() override;

private:
    void choose(const Entry& entry);
    void doLast();
    void activated();
    void takeNormalSize();

    qint64 plantRecno_ = 0;
    int dockTop_ = 0;
    int dockleft_ = 0;
    int NormHeight_ = 0;
    int Normwidth_ = 0;
    bool shrunk_ = false;
    QVBoxLayout* layout_ = nullptr;
    QPushButton* shrinkButton_ = nullptr;
};

} // namespace mb
