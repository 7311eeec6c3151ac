/*
 * A memo box in which text is edited as usual and a Ctrl+click opens the address under the mouse.
 * The hand pointer announces this, so it must follow both the mouse and the Ctrl key: each handler
 * lets MemoText act first and then calls showPointer, which tests the last position kept in
 * hover_.
 */
#include "frame/screens/LinkTextBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace mb {

LinkTextBox::LinkTextBox(QWidget* parent) : MemoText(parent)
{
    // A box of free text: tab is typed, and a plain click edits.
    setTabChangesFocus(false);
    setLinksLive(false);
    new AddressLook(document(), palette().color(QPalette::Link));
}

LinkTextBox* LinkTextBox::make(QWidget* parent, const QString& name, LinkOpener* links, bool readOnly)
{
    auto* box = new LinkTextBox(parent);
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    if (links)
        box->setLinkOpener(*links);
    return box;
}

void LinkTextBox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ControlModifier)) {
        // Without a valid address here, the click falls through and is handled as a plain one.
        const QUrl url = addressUnder(e->pos());
        if (url.isValid()) {
            e->accept();
            emit linkClicked(url);
            // A box has no prompter: an address the desktop cannot open stays text.
            openLink(linkOpener(), url);
            return;
        }
    }
    MemoText::mousePressEvent(e);
}

void LinkTextBox::mouseMoveEvent(QMouseEvent* e)
{
    MemoText::mouseMoveEvent(e);
    hover_ = e->pos();
    // While a button is held, as in selecting text, the pointer is left alone.
    if (e->buttons() == Qt::NoButton)
        showPointer(e->modifiers());
}

void LinkTextBox::keyPressEvent(QKeyEvent* e)
{
    MemoText::keyPressEvent(e);
    // Pressing Ctrl over an address must change the pointer though the mouse has not moved.
    if (e->key() == Qt::Key_Control)
        showPointer(Qt::ControlModifier);
}

void LinkTextBox::keyReleaseEvent(QKeyEvent* e)
{
    MemoText::keyReleaseEvent(e);
    if (e->key() == Qt::Key_Control)
        showPointer(Qt::NoModifier);
}

void LinkTextBox::leaveEvent(QEvent* e)
{
    MemoText::leaveEvent(e);
    // This point lies outside the viewport, so Ctrl pressed later finds no address until the mouse
    // returns.
    hover_ = {-1, -1};
    showPointer(Qt::NoModifier);
}

void LinkTextBox::showPointer(Qt::KeyboardModifiers modifiers)
{
    const bool onLink = (modifiers & Qt::ControlModifier) && viewport()->rect().contains(hover_) &&
                        addressUnder(hover_).isValid();
    viewport()->setCursor(onLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

} // namespace mb
