/*
 * Keeps two forms of one text in step: the stored text with its own line breaks, and the text
 * shown in the Qt document. An edit arrives through textChanged, is followed into stored_ and
 * announced with edited(). Loads from code raise filling_ first, so that handler stays quiet.
 * Selections are translated between the two forms on the way in and out.
 */
#include "notes/screens/NotesBox.h"

#include <QContextMenuEvent>
#include <QTextBlock>

namespace mb {

NotesBox::NotesBox(QWidget* parent) : MemoText(parent)
{
    setTabChangesFocus(false);
    setAcceptDrops(true);
    look_ = new AddressLook(document(), QColor(0, 0, 238));
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (filling_)
            return;
        const QString shown = shownText();
        // A change of look only (the links' underlining) is no edit.
        if (shown == stored_.shown())
            return;
        stored_.follow(shown);
        emit edited();
    });
}

QString NotesBox::shownText() const
{
    // toRawText keeps no-break spaces, which toPlainText would turn into ordinary ones. Blocks are
    // parted by one character here, so string indexes match cursor positions.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void NotesBox::setStoredText(const QString& text)
{
    stored_ = notes::StoredText(text);
    filling_ = true;
    setPlainText(stored_.shown());
    filling_ = false;
    // The box may hold its own view of some characters; follow it.
    stored_.follow(shownText());
}

void NotesBox::replaceStoredText(const QString& text, int cursor)
{
    stored_ = notes::StoredText(text);
    filling_ = true;
    setPlainText(stored_.shown());
    filling_ = false;
    stored_.follow(shownText());
    // The cursor counts in the new stored text, so stored_ must already hold it.
    setStoredCursor(cursor);
    emit edited();
}

notes::Span NotesBox::storedSelection() const
{
    const QTextCursor c = textCursor();
    const int start = stored_.toStored(c.selectionStart());
    // With "a", CR LF, "b" stored, the b is at 2 in the box but at 3 in the stored text, so both
    // ends are translated before the length is taken.
    return {start, stored_.toStored(c.selectionEnd()) - start};
}

void NotesBox::selectStored(notes::Span span)
{
    QTextCursor c = textCursor();
    c.setPosition(stored_.toShown(span.start));
    c.setPosition(stored_.toShown(span.end()), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString NotesBox::selectedStoredText() const
{
    const notes::Span s = storedSelection();
    return storedText().mid(s.start, s.length);
}

void NotesBox::setLinksShown(bool on)
{
    setLinksLive(on);
    look_->setShown(on);
}

void NotesBox::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
    emit rightClicked();
}

} // namespace mb
