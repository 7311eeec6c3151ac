/*
 * Turns a press on the help button into a drag and a drop on a listed control into an opened help
 * screen. The constructor maps each control that receives drops to its help code and filters its
 * events. startDrag runs the drag, and while it runs eventFilter notes the code of the control
 * dropped on in dropped_; startDrag reads that once the drag returns. The two therefore work only
 * as a pair, on one drag at a time.
 */
#include "frame/screens/HelpDrop.h"

#include "frame/Session.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/Screen.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace mb {

namespace {

constexpr int kPointer = 32;

QPixmap blankPointer()
{
    QPixmap pm(kPointer, kPointer);
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

QPixmap HelpDrop::noDropPointer()
{
    // A red ring with a bar across it.
    QPixmap pm = blankPointer();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring(4, 4, kPointer - 8, kPointer - 8);
    // The wider white stroke goes down first and leaves a rim of 1.5 pixels on both sides of the
    // red one, which keeps the ring visible on a dark or red ground.
    p.setPen(QPen(Qt::white, 7));
    p.drawEllipse(ring);
    p.drawLine(QPointF(9, 9), QPointF(kPointer - 9, kPointer - 9));
    p.setPen(QPen(QColor(200, 0, 0), 4));
    p.drawEllipse(ring);
    p.drawLine(QPointF(9, 9), QPointF(kPointer - 9, kPointer - 9));
    return pm;
}

QPixmap HelpDrop::bullseyePointer()
{
    // Rings of red and white about a red centre.
    QPixmap pm = blankPointer();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor red(200, 0, 0);
    int ring = 0;
    // The largest disc is drawn first, as each later one covers its middle: 15 red, 12 white, 9
    // red, 6 white, 3 red.
    for (const int r : {15, 12, 9, 6, 3}) {
        p.setBrush(ring++ % 2 ? QColor(Qt::white) : red);
        p.drawEllipse(QPointF(kPointer / 2.0, kPointer / 2.0), r, r);
    }
    return pm;
}

HelpDrop::HelpDrop(Screen& screen, QAbstractButton* helpButton, const HelpTargets& targets)
    : QObject(&screen), screen_(screen), button_(helpButton),
      run_([](QDrag& drag) { drag.exec(Qt::CopyAction); })
{
    if (helpButton)
        helpButton->installEventFilter(this);
    for (const HelpTarget& t : targets) {
        QWidget* control = screen.findChild<QWidget*>(t.control);
        if (!control) {
            missing_ << t.control;
            continue;
        }
        // A list's drops arrive at its viewport.
        QWidget* receiver = control;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
            receiver = area->viewport();
        control->setAcceptDrops(true);
        receiver->setAcceptDrops(true);
        receiver->installEventFilter(this);
        // Events are looked up by receiver, while codeAt may be asked about the list itself, so a
        // list has two entries. For other controls both inserts write the same one.
        codes_.insert(receiver, t.code);
        codes_.insert(control, t.code);
    }
}

QString HelpDrop::codeAt(const QWidget* control) const
{
    return codes_.value(control);
}

bool HelpDrop::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == button_ && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        startDrag();
        // The press ends here, so the mouse gives the button no click of its own.
        return true;
    }
    switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(e);
        if (!drop->mimeData() || !drop->mimeData()->hasFormat(kMimeType) || !codes_.contains(watched))
            return false; // the control's own drops
        // The drag offers only a copy, and the bull's-eye pointer is tied to that action, so any
        // other action proposed is replaced.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (e->type() == QEvent::Drop)
            dropped_ = codes_.value(watched);
        return true;
    }
    default:
        return false;
    }
}

void HelpDrop::startDrag()
{
    if (!button_)
        return;
    auto* drag = new QDrag(button_);
    auto* data = new QMimeData;
    data->setData(kMimeType, screen_.formName().toUtf8());
    drag->setMimeData(data);
    // No drop target answers: no-drop; a control of the table accepts: bull's-eye.
    drag->setDragCursor(noDropPointer(), Qt::IgnoreAction);
    drag->setDragCursor(bullseyePointer(), Qt::CopyAction);
    // Cleared before the run so that a drag dropped nowhere cannot reuse an earlier code; the
    // filter fills it before run_ returns.
    dropped_.clear();
    run_(*drag);
    drag->deleteLater();
    const QString code = dropped_;
    dropped_.clear();
    if (code.isEmpty())
        return;
    // After the drag has wound up, as a click's work would run.
    QMetaObject::invokeMethod(
        this, [this, code] { screen_.openChild<HelpContract>(QStringLiteral("XXXX"), {.callcode = code}); },
        Qt::QueuedConnection);
}

} // namespace mb
