/*
 * Strips blanks from the ends of a text by moving an index inward, so an all-blank text comes back
 * empty.
 */
#include "notes/TextTrim.h"

namespace mb::notes {

QString rtrimSpaces(const QString& text)
{
    int end = int(text.size());
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

QString trimSpaces(const QString& text)
{
    int start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    return rtrimSpaces(text.mid(start));
}

} // namespace mb::notes
