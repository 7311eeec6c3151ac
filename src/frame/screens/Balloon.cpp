/*
 * Draws a help bubble as a child of a window and shows or removes it as the pointer moves over
 * watched controls. watchBalloon puts an event filter on a control: Enter leads to
 * showHelpballoon, and Leave, a mouse press or a hide to burstBalloon. Both use the window's
 * kObjBalloon property, which burstBalloon reads before it looks for a bubble, and the child named
 * kObjectName, which stops a second one. Text is set before placing, because it decides the
 * height, and the placement then picks the pointer's corner.
 */
#include "frame/screens/Balloon.h"

#include "frame/Session.h"
#include "frame/screens/Screen.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>

#include <algorithm>

namespace mb {

namespace {

// Rows kept free of the body on the pointer's side. The layout in setPointer and the room reckoned
// in setText subtract it too, so a change here moves all three.
constexpr int kPointerDepth = 16;

// The bubble as drawn: its pointer at the top left corner.
QImage bubblePicture()
{
    QImage img(HelpBalloon::kWidth, HelpBalloon::kHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const QRectF body(1, kPointerDepth, img.width() - 2, img.height() - kPointerDepth - 1);
    path.addRoundedRect(body, 10, 10);
    // The pointer's base lies at y = 20, four pixels inside the body that starts at 16, so
    // united() gives one outline with no line between the two.
    QPainterPath pointer;
    pointer.moveTo(1, 1);
    pointer.lineTo(16, kPointerDepth + 4);
    pointer.lineTo(40, kPointerDepth + 4);
    pointer.closeSubpath();
    path = path.united(pointer);
    p.setPen(QPen(QColor(120, 120, 80), 1.2));
    p.setBrush(QColor(255, 255, 210));
    p.drawPath(path);
    return img;
}

QImage turned(const QImage& img, balloon::Pointer pointer)
{
    switch (pointer) {
    case balloon::Pointer::TopLeft:
        return img;
    case balloon::Pointer::TopRight:
        return img.mirrored(true, false);
    case balloon::Pointer::BottomRight:
        return img.mirrored(true, true); // turned 180 degrees
    case balloon::Pointer::BottomLeft:
        return img.mirrored(false, true); // turned 180 degrees and mirrored
    }
    return img;
}

// The control's rectangle in the window's coordinates, whatever pages or
// containers lie between them.
QRect rectInForm(const QWidget& form, const QWidget& control)
{
    // mapTo() needs an ancestor, so a control outside the form's tree, or the form itself, goes by
    // way of screen coordinates.
    const QPoint at = form.isAncestorOf(&control) ? control.mapTo(&form, QPoint(0, 0))
                                                  : form.mapFromGlobal(control.mapToGlobal(QPoint(0, 0)));
    return {at, control.size()};
}

// Watches one control and is its child, so it goes when the control does. It only observes:
// eventFilter returns false, and the control still gets its events.
class BalloonWatcher : public QObject {
public:
    BalloonWatcher(Screen& form, QWidget* control, QString code, QString position)
        : QObject(control), form_(&form), code_(std::move(code)), position_(std::move(position))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Once the screen's destructor has run, what is left of the window
        // is no screen: its controls still hide and leave as they go, and
        // the watch ends there.
        Screen* form = qobject_cast<Screen*>(form_.data());
        if (!form) {
            watched->removeEventFilter(this);
            return false;
        }
        auto* control = qobject_cast<QWidget*>(watched);
        switch (e->type()) {
        case QEvent::Enter:
            showHelpballoon(*form, control, code_, balloonsOn(*form), position_);
            break;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
            burstBalloon(*form);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Null once the window is gone. Held as a QWidget, so the cast in eventFilter, made anew for
    // each event, decides whether a Screen is still there.
    QPointer<QWidget> form_;
    QString code_;
    QString position_;
};

} // namespace

HelpBalloon::HelpBalloon(QWidget* form) : QWidget(form)
{
    setObjectName(balloon::kObjectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(kWidth, kHeight);

    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setScaledContents(true);
    image_->setGeometry(0, 0, kWidth, kHeight);

    shape_ = new QFrame(this);
    shape_->setObjectName(QStringLiteral("Shape1"));
    shape_->setFrameShape(QFrame::NoFrame);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("balloontxt"));
    text_->setReadOnly(true);
    text_->setFocusPolicy(Qt::NoFocus);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setStyleSheet(QStringLiteral("background: transparent;"));
    setPointer(balloon::Pointer::TopLeft, false);
}

// Lays the parts out for the present height, so it has to run again after a resize. At 96 high the
// text box is 62 high and starts at 22, or at 14 with textLow.
void HelpBalloon::setPointer(balloon::Pointer pointer, bool textLow)
{
    pointer_ = pointer;
    textLow_ = textLow;
    static const QImage picture = bubblePicture();
    image_->setPixmap(QPixmap::fromImage(turned(picture, pointer)));
    const int h = height();
    image_->setGeometry(0, 0, kWidth, h);
    // With the pointer at the bottom the body is at the top: the text moves up.
    const int shapeTop = textLow ? 10 : kPointerDepth + 6;
    const int textTop = textLow ? 20 : kPointerDepth + 12;
    shape_->setGeometry(8, shapeTop, kWidth - 16, h - kPointerDepth - 14);
    text_->setGeometry(14, textTop - 6, kWidth - 28, h - kPointerDepth - 18);
}

// With a document margin of 4 and no frame, the text wraps at 220 - 28 - 8 = 184 and has 96 - 16 -
// 18 - 8 = 54 of room. If the text and its spare line need 80, the balloon grows by 26 to 122; a
// later short text brings it back to 96.
void HelpBalloon::setText(const QString& text)
{
    text_->setPlainText(text);
    // Taller than drawn when its text needs it, in the font it shows: a help
    // text is never cut.
    const int margin = int(text_->document()->documentMargin());
    const int width = kWidth - 28 - 2 * margin - 2 * text_->frameWidth();
    const QRect needs =
        text_->fontMetrics().boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text);
    const int room = kHeight - kPointerDepth - 18 - 2 * margin - 2 * text_->frameWidth();
    // A line to spare: the box counts only lines it shows whole.
    const int lines = needs.height() + text_->fontMetrics().lineSpacing();
    resize(kWidth, kHeight + std::max(0, lines - room));
    setPointer(pointer_, textLow_);
}

QString HelpBalloon::text() const
{
    return text_->toPlainText();
}

HelpBalloon* balloonOf(const QWidget& form)
{
    return form.findChild<HelpBalloon*>(balloon::kObjectName, Qt::FindDirectChildrenOnly);
}

void showHelpballoon(QWidget& form, const Session& session, QWidget* control, const QString& code, bool on,
                     const QString& position)
{
    if (!on) {
        form.setProperty(balloon::kObjBalloon, QString());
        return;
    }
    if (!control)
        return;
    const QString text = balloon::balloonText(session.system(), code, session.PA_altlang);
    if (balloonOf(form))
        return;
    form.setProperty(balloon::kObjBalloon, balloon::kObjectName);
    auto* b = new HelpBalloon(&form);
    b->setText(text); // first: a long text makes the balloon taller
    const balloon::Placement at = balloon::placeBalloon(rectInForm(form, *control), b->size(), position);
    // The corner is known only after placing; until here the parts were laid out for the top left.
    b->setPointer(at.pointer, at.textLow);
    b->move(at.topLeft);
    b->raise();
    b->show();
}

void showHelpballoon(Screen& form, QWidget* control, const QString& code, bool on, const QString& position)
{
    showHelpballoon(form, form.session(), control, code, on, position);
}

void burstBalloon(QWidget& form)
{
    if (!form.property(balloon::kObjBalloon).toString().isEmpty())
        delete balloonOf(form);
    form.setProperty(balloon::kObjBalloon, QString());
}

void setupBalloonSwitch(Screen& form, QCheckBox* chkBalloons)
{
    form.setProperty(balloon::kObjBalloon, QString());
    if (!chkBalloons)
        return;
    chkBalloons->setChecked(form.session().pShowBalloons);
    // The slot keeps this address, so the session has to outlive the check box, whose end drops
    // the connection. A setChecked() from code does not send clicked, so it writes nothing back.
    Session* s = &form.session();
    QObject::connect(chkBalloons, &QCheckBox::clicked, chkBalloons, [s](bool on) { s->pShowBalloons = on; });
}

// The watcher asks this at each Enter, so a change of the box counts from the next control
// entered.
bool balloonsOn(const Screen& form)
{
    if (auto* box = form.findChild<QCheckBox*>(QStringLiteral("chkBalloons")))
        return box->isChecked();
    return form.session().pShowBalloons;
}

void watchBalloon(Screen& form, QWidget* control, const QString& code, const QString& position)
{
    if (!control)
        return;
    // Watching a control twice leaves both watchers in place; Qt runs the latest filter first, so
    // its text is the one shown.
    control->installEventFilter(new BalloonWatcher(form, control, code, position));
}

} // namespace mb
