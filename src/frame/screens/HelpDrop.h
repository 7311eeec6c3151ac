#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

class QAbstractButton;
class QDrag;
class QWidget;

namespace mb {

class Screen;

// One control that gives help when the help button is dropped on it.
struct HelpTarget {
    QString control; // the control's object name
    QString code;    // the help text it opens: callcode
};

// A screen's help codes, in one table: {{"CNDSindx", code of its help}, ...}.
using HelpTargets = QVector<HelpTarget>;

// Help by drag and drop. Pressing the help button starts a drag with the
// no-drop pointer; over a control of the table the pointer becomes the
// bull's-eye, and a drop there opens the help screen ZK000S01 with the
// control's code under the window shade (offdoing "XXXX"). A drop
// anywhere else does nothing. A control of the table takes the help drop
// before its own drops (text, list items), which go on as before.
class HelpDrop : public QObject {
    Q_OBJECT
public:
    static inline const QString kMimeType = QStringLiteral("application/x-marrowby-help-drop");

    // Controls are found by object name among the screen's children now; a
    // name that names none is kept in missing().
    HelpDrop(Screen& screen, QAbstractButton* helpButton, const HelpTargets& targets);

    // The two pointers of the drag, drawn here.
    static QPixmap noDropPointer();
    static QPixmap bullseyePointer();

    // Runs a drag that has been made; the default is QDrag::exec. Tests put in
    // their own, which sends the drag's events to the controls.
    using DragRunner = std::function<void(QDrag& drag)>;
    void setDragRunner(DragRunner run) { run_ = std::move(run); }

    // The code a drop on `control` answers (the widget that receives drops for
    // a list is its viewport); empty when it gives no help.
    QString codeAt(const QWidget* control) const;
    const QStringList& missing() const { return missing_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void startDrag();

    Screen& screen_;
    // Held as a QObject: the filter still sees its events while a button is
    // half destroyed, when it is no longer a QAbstractButton.
    QPointer<QObject> button_;
    QHash<const QObject*, QString> codes_; // receiver of the drag events: code
    QStringList missing_;
    QString dropped_; // the code of the drop of the running drag
    DragRunner run_;
};

} // namespace mb
