/*
 * Finds web and mail addresses in plain text and makes them clickable and underlined. Clicks, the
 * pointer shape and the underlining share one pattern and toUrl, so an address the links layer
 * refuses is treated as ordinary text by all three. A mouse press only records its place; the
 * release decides whether it was a click, looks up the address there and hands it to the opener.
 */
#include "frame/screens/MemoEditorText.h"

#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextBlock>

namespace mb {

namespace {

const QRegularExpression& addressPattern()
{
    static const QRegularExpression re(QStringLiteral(R"((?:https?://|www\.|mailto:)[^\s<>"]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// A sentence's full stop or closing bracket is not part of the address.
QString withoutTrailing(QString address)
{
    while (!address.isEmpty() && QStringLiteral(".,;:!?)]'").contains(address.back()))
        address.chop(1);
    return address;
}

QUrl toUrl(const QString& found)
{
    const QUrl url = linkUrl(withoutTrailing(found));
    // A refused address becomes an empty QUrl, so callers need to test isValid() alone.
    return linkRefusal(url).isEmpty() ? url : QUrl();
}

} // namespace

MemoText::MemoText(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setMouseTracking(true);
    // The mouse events of a scroll area come from its viewport; without tracking there, moves
    // arrive only while a button is held and the hand pointer would not show.
    viewport()->setMouseTracking(true);
}

void MemoText::setLinksLive(bool on)
{
    linksLive_ = on;
    if (!on)
        viewport()->setCursor(Qt::IBeamCursor);
}

QUrl MemoText::addressAt(int position) const
{
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid())
        return {};
    const int inBlock = position - block.position();
    auto it = addressPattern().globalMatch(block.text());
    while (it.hasNext()) {
        const auto m = it.next();
        if (inBlock >= m.capturedStart() && inBlock < m.capturedEnd())
            return toUrl(m.captured());
    }
    return {};
}

QVector<std::pair<int, int>> MemoText::addressesIn(const QString& line)
{
    QVector<std::pair<int, int>> out;
    auto it = addressPattern().globalMatch(line);
    while (it.hasNext()) {
        const auto m = it.next();
        if (toUrl(m.captured()).isValid())
            out.append({int(m.capturedStart()), int(withoutTrailing(m.captured()).size())});
    }
    return out;
}

AddressLook::AddressLook(QTextDocument* doc, const QColor& colour) : QSyntaxHighlighter(doc)
{
    format_.setForeground(colour);
    format_.setFontUnderline(true);
}

void AddressLook::setShown(bool on)
{
    shown_ = on;
    rehighlight();
}

void AddressLook::highlightBlock(const QString& text)
{
    // The highlighter drops a block's old formats on each run, so returning here removes the
    // underlines.
    if (!shown_)
        return;
    for (const auto& [start, length] : MemoText::addressesIn(text))
        setFormat(start, length, format_);
}

QUrl MemoText::addressUnder(const QPoint& viewportPos) const
{
    const QTextCursor c = cursorForPosition(viewportPos);
    // cursorForPosition gives the gap nearest the point; the character is on either side.
    QUrl url = addressAt(c.position());
    if (!url.isValid() && c.position() > 0)
        url = addressAt(c.position() - 1);
    return url;
}

void MemoText::mousePressEvent(QMouseEvent* e)
{
    pressPos_ = e->pos();
    QPlainTextEdit::mousePressEvent(e);
}

void MemoText::mouseReleaseEvent(QMouseEvent* e)
{
    QPlainTextEdit::mouseReleaseEvent(e);
    // The base class has handled the release by now, so a selection made by dragging is known. A
    // move of 3 across and 2 down adds up to 5 and counts as a drag.
    if (!linksLive_ || e->button() != Qt::LeftButton || textCursor().hasSelection() ||
        (e->pos() - pressPos_).manhattanLength() > 4)
        return;
    const QUrl url = addressUnder(e->pos());
    if (!url.isValid())
        return;
    emit linkClicked(url);
    // A box has no prompter: an address the desktop cannot open stays text.
    openLink(*links_, url);
}

void MemoText::mouseMoveEvent(QMouseEvent* e)
{
    QPlainTextEdit::mouseMoveEvent(e);
    if (linksLive_ && e->buttons() == Qt::NoButton)
        viewport()->setCursor(addressUnder(e->pos()).isValid() ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

} // namespace mb
