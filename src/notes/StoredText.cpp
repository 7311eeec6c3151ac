/*
 * Keeps a note in two parts: the text with each break as a single line feed, and the breaks as
 * they were stored, in order. The nth line feed of the shown text belongs to the nth entry of the
 * break list; the conversions rely on that, and an edit must go through follow to keep it. Breaks
 * without an entry take the form of new ones, which is the first break met in the stored text.
 */
#include "notes/StoredText.h"

#include <algorithm>

namespace mb::notes {

namespace {

// A paragraph separator in a stored text is a break too: the box would show
// it as one.
constexpr QChar kParagraph(0x2029);

} // namespace

StoredText::StoredText(const QString& stored)
{
    shown_.reserve(stored.size());
    for (int i = 0; i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        QString brk;
        // The pair is tested first; otherwise "\r\n" would count as two breaks and show an empty
        // line.
        if (c == u'\r' && i + 1 < stored.size() && stored.at(i + 1) == u'\n') {
            brk = QStringLiteral("\r\n");
            ++i;
        } else if (c == u'\r' || c == u'\n' || c == kParagraph) {
            brk = QString(c);
        } else {
            shown_.append(c);
            continue;
        }
        if (breaks_.isEmpty())
            newBreak_ = brk;
        breaks_.append(brk);
        shown_.append(u'\n');
    }
}

QString StoredText::stored() const
{
    QString out;
    out.reserve(shown_.size() + breaks_.size());
    int b = 0;
    for (const QChar c : shown_) {
        if (c == u'\n')
            out.append(b < breaks_.size() ? breaks_.at(b++) : newBreak_);
        else
            out.append(c);
    }
    return out;
}

int StoredText::toStored(int shownPosition) const
{
    const int end = std::clamp(shownPosition, 0, int(shown_.size()));
    int extra = 0;
    int b = 0;
    for (int i = 0; i < end; ++i)
        if (shown_.at(i) == u'\n') {
            // A line feed counts one in the shown text, so only the rest of its stored break is
            // added. For "a\r\nb", shown position 2 is stored position 3.
            extra += int(breaks_.value(b, newBreak_).size()) - 1;
            ++b;
        }
    return end + extra;
}

int StoredText::toShown(int storedPosition) const
{
    int stored = 0;
    int b = 0;
    for (int i = 0; i < shown_.size(); ++i) {
        const int width = shown_.at(i) == u'\n' ? int(breaks_.value(b++, newBreak_).size()) : 1;
        // A position inside a break falls back to the break's start: in "a\r\nb" stored position 2
        // gives shown position 1.
        if (storedPosition < stored + width)
            return i;
        stored += width;
    }
    return int(shown_.size());
}

void StoredText::follow(const QString& shown)
{
    if (shown == shown_)
        return;
    const int oldSize = int(shown_.size());
    const int newSize = int(shown.size());
    int head = 0;
    while (head < oldSize && head < newSize && shown_.at(head) == shown.at(head))
        ++head;
    int tail = 0;
    // Stopping at the head keeps the two matches from overlapping when the text repeats, as from
    // "aa" to "aaa".
    while (tail < oldSize - head && tail < newSize - head &&
           shown_.at(oldSize - 1 - tail) == shown.at(newSize - 1 - tail))
        ++tail;
    const int first = int(std::count(shown_.cbegin(), shown_.cbegin() + head, u'\n'));
    const int gone = int(std::count(shown_.cbegin() + head, shown_.cbegin() + (oldSize - tail), u'\n'));
    const int come = int(std::count(shown.cbegin() + head, shown.cbegin() + (newSize - tail), u'\n'));
    const int at = std::min(first, int(breaks_.size()));
    // Replaces just the breaks of the changed middle, so those around it keep their stored form.
    // From "a\nb" to "a\nx\nb" the first break stays and one new break goes in at index 1.
    breaks_.remove(at, std::min(gone, int(breaks_.size()) - at));
    breaks_.insert(at, come, newBreak_);
    shown_ = shown;
}

} // namespace mb::notes
