#pragma once

#include "frame/screens/MemoEditorText.h"
#include "notes/NoteTools.h"
#include "notes/StoredText.h"

namespace mb {

// The one box every notes screen edits its notes in. It keeps the text as
// stored, its line breaks (CR LF, CR or LF) as they were, while it shows each
// as a line; positions and selections are counted in the stored text. The
// tab key types a tab; dropped text goes in where it is dropped; while links
// are shown, web and mail addresses are underlined and a click opens one
// through the links layer (web pages and mail only). A right-click opens no
// menu: it is the screen's to act on.
class NotesBox : public MemoText {
    Q_OBJECT
public:
    explicit NotesBox(QWidget* parent = nullptr);

    // The text as stored; setting it is not an edit.
    void setStoredText(const QString& text);
    QString storedText() const { return stored_.stored(); }
    // The text put in by a tool: an edit like typing.
    void replaceStoredText(const QString& text, int cursor);

    // The selection in the stored text; its start is the insertion point.
    notes::Span storedSelection() const;
    void selectStored(notes::Span span);
    void setStoredCursor(int position) { selectStored({position, 0}); }
    QString selectedStoredText() const;

    void setLinksShown(bool on);
    bool linksShown() const { return linksLive(); }

signals:
    // The user changed the text: typing, a drop, a paste, a tool.
    void edited();
    void rightClicked();

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    QString shownText() const;

    notes::StoredText stored_;
    bool filling_ = false;
    AddressLook* look_ = nullptr;
};

} // namespace mb
