#pragma once

#include "frame/screens/MemoEditorText.h"

namespace mb {

// An edit box whose web and mail addresses (http://, https://, www.,
// mailto:) are underlined and followed with Ctrl+click, so a plain click
// still places the cursor for editing. The pointer turns into a hand over an
// address while Ctrl is held. Only web pages and mail addresses are opened,
// through the links layer.
class LinkTextBox : public MemoText {
    Q_OBJECT
public:
    explicit LinkTextBox(QWidget* parent = nullptr);

    // A named box; its addresses go to `links`, to the desktop when none.
    static LinkTextBox* make(QWidget* parent, const QString& name, LinkOpener* links, bool readOnly = false);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void showPointer(Qt::KeyboardModifiers modifiers);

    QPoint hover_{-1, -1}; // where the pointer last stood over the text
};

} // namespace mb
