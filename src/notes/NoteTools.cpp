/*
 * Works on a note's text without changing it in place: searches answer with a span into the text
 * passed in, edits with a new string. A span therefore fits only the text it was found in. The
 * address search and the word pick-up share one rule for where a run ends, a space, carriage
 * return or line feed. The last two functions turn a note into a print row and then into a report.
 */
#include "notes/NoteTools.h"

#include "notes/TextTrim.h"

#include <QStringBuilder>

#include <array>

namespace mb::notes {

QString cutTo(const QString& text, int width)
{
    return text.size() > width ? text.left(width) : text;
}

QString withoutLineBreaks(const QString& selection)
{
    QString text = trimSpaces(selection);
    for (const QChar brk : {QChar(u'\r'), QChar(u'\n')}) {
        // Each pass removes at least the break it found, so the loop ends. "ab\r\ncdef" has its
        // return at 3 of 8 and drops to "\ncdef"; the line feed at 1 of 5 then goes too, leaving
        // "cdef".
        for (int at = int(text.indexOf(brk)); at >= 0; at = int(text.indexOf(brk))) {
            // Counted from 1, as the rule is told.
            if (at + 1 > text.size() / 2.0)
                text.truncate(at);
            else
                text.remove(0, at + 1);
        }
    }
    return text;
}

QString firstDigits(const QString& text)
{
    int start = 0;
    // Compares with '0' to '9' directly, so digits of other scripts don't count. "p. 12a3" gives
    // "12"; without a digit start reaches the end and the result is empty.
    while (start < text.size() && !(text.at(start) >= u'0' && text.at(start) <= u'9'))
        ++start;
    int end = start;
    while (end < text.size() && text.at(end) >= u'0' && text.at(end) <= u'9')
        ++end;
    return text.mid(start, end - start);
}

QString referenceText(const QString& digits)
{
    return QStringLiteral(" [") % digits % QLatin1Char(']');
}

namespace {

bool endsAddress(QChar c)
{
    return c == u' ' || c == u'\r' || c == u'\n';
}

// The start of the last address whose scheme lies wholly before `before`, -1 when none.
int lastAddressStart(const QString& text, int before)
{
    static const std::array<QString, 2> schemes{QStringLiteral("http://"), QStringLiteral("https://")};
    int best = -1;
    for (const QString& scheme : schemes) {
        const int from = before - int(scheme.size());
        // A negative start would make lastIndexOf count from the end of the text and find
        // addresses behind the point.
        if (from < 0)
            continue;
        best = std::max(best, int(text.lastIndexOf(scheme, from)));
    }
    return best;
}

} // namespace

AddressFound findWebAddress(const QString& text, int insertion)
{
    AddressFound out;
    int from = insertion <= 0 ? int(text.size()) : std::min(insertion, int(text.size()));
    int start = lastAddressStart(text, from);
    // Wrapped is set before the second search, so it is also true when the text has no address at
    // all; callers tell that case by the empty span. Only the scheme must lie before the point, so
    // a point inside the host part still finds that address.
    if (start < 0) {
        out.wrapped = true;
        start = lastAddressStart(text, int(text.size()));
    }
    if (start < 0)
        return out;
    int end = start;
    while (end < text.size() && !endsAddress(text.at(end)))
        ++end;
    out.span = Span{start, end - start};
    out.address = text.mid(start, end - start);
    return out;
}

std::optional<Span> wordAt(const QString& text, int insertion)
{
    const int at = std::clamp(insertion, 0, int(text.size()));
    // Both scans start at the point, so one just behind a word still picks it: in "ab cd" position
    // 2 gives start 0, length 2. Between two spaces neither scan moves and the word is empty.
    int start = at;
    while (start > 0 && !endsAddress(text.at(start - 1)))
        --start;
    int end = at;
    while (end < text.size() && !endsAddress(text.at(end)))
        ++end;
    if (end == text.size())
        while (end > start && text.at(end - 1) == u' ')
            --end;
    if (end <= start)
        return std::nullopt;
    return Span{start, end - start};
}

std::optional<Span> findForward(const QString& text, Span selection, const QString& find)
{
    const QString wanted = trimSpaces(find);
    if (wanted.isEmpty())
        return std::nullopt;
    // Moving one character on, not past the whole find, lets overlapping finds turn up: "ana" in
    // "anana" is found at 0, then at 2.
    const int from = selection.length > 0 ? selection.start + 1 : selection.start;
    const int at = int(text.indexOf(wanted, std::max(from, 0), Qt::CaseInsensitive));
    if (at < 0)
        return std::nullopt;
    return Span{at, int(wanted.size())};
}

std::optional<Span> findBackward(const QString& text, int insertion, const QString& find)
{
    const QString wanted = trimSpaces(find);
    if (wanted.isEmpty())
        return std::nullopt;
    const int before = insertion <= 0 ? int(trimSpaces(text).size()) : insertion;
    // The latest start at which the find still ends by the point. With the point at the start of
    // the last find, that find is not met again: "abc" in "abcabc" from 3 gives 0.
    const int from = before - int(wanted.size());
    if (from < 0)
        return std::nullopt;
    const int at = int(text.lastIndexOf(wanted, from, Qt::CaseInsensitive));
    if (at < 0)
        return std::nullopt;
    return Span{at, int(wanted.size())};
}

Inserted insertFileName(const QString& text, int insertion, const QString& path)
{
    if (insertion <= 0)
        return {text + path, int(text.size() + path.size())};
    const int at = std::min(insertion, int(text.size()));
    // "ab cd " with "P" at 2 becomes "abP\r cd", cursor 3, before the carriage return.
    return {text.left(at) % path % QLatin1Char('\r') % rtrimSpaces(text.mid(at)), at + int(path.size())};
}

NotesPrintRow NotesPrintRow::of(const QString& plname, const QString& datamode, const QString& colour,
                                const QString& notes)
{
    // The notes are passed on at full length; the other three are cut.
    return {cutTo(plname, 50), cutTo(datamode, 60), cutTo(colour, 30), notes};
}

Report notesReport(const QString& layout, const NotesPrintRow& row)
{
    Report r;
    r.layout = layout;
    // A blank name hands the title to the heading, which then also stands as a row. Blank heading
    // and colour rows are left out, but the notes row is there even when empty.
    r.title = row.plname.trimmed().isEmpty() ? row.datamode.trimmed() : row.plname.trimmed();
    if (!row.datamode.trimmed().isEmpty())
        r.rows.append({QStringLiteral("Heading"), row.datamode.trimmed()});
    if (!row.colour.trimmed().isEmpty())
        r.rows.append({QStringLiteral("Colour"), row.colour.trimmed()});
    r.rows.append({QStringLiteral("Notes"), row.artnotes});
    return r;
}

} // namespace mb::notes
