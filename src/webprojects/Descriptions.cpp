/*
 * Builds the HTML of one photo description from left to right in a single string: the date line,
 * then stretches of stored text alternating with the links their references stand for. The links
 * meant for every description are put around that result last. Stored text goes through
 * textWithBreaks() and links through link(), so the markup in the result is put there by the code.
 */
#include "webprojects/Descriptions.h"

#include "webprojects/PageFormat.h"

#include <QRegularExpression>

namespace mb::webprojects {

namespace {

// Trims both parts and notes a refused address if the caller passed a list; the returned text is
// used either way.
QString link(const QString& address, const QString& name, QStringList* refused)
{
    bool no = false;
    const QString html = linkElement(address.trimmed(), name.trimmed(), &no);
    if (no && refused)
        refused->append(address.trimmed());
    return html;
}

} // namespace

QString textWithBreaks(const QString& text)
{
    static const QRegularExpression br(QStringLiteral("<br\\s*/?>"),
                                       QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype from = 0;
    // Escaping comes first; the other way round, the inserted <BR> would itself be escaped.
    auto plain = [&out](const QString& part) {
        QString e = escapeHtml(part);
        e.replace(QLatin1Char('\r'), QStringLiteral("<BR>"));
        out += e;
    };
    for (auto it = br.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // For "a<br/>b" the match spans 1 to 6: "a" is written, then the break, and "b" is left
        // for the call after the loop.
        plain(text.mid(from, m.capturedStart() - from));
        out += QStringLiteral("<BR>");
        from = m.capturedEnd();
    }
    plain(text.mid(from));
    return out;
}

QString descriptionHtml(const QString& stored, const QString& dateText, const LinkLookup& lookup,
                        const QVector<EveryLink>& every, QStringList* refused)
{
    QString out;
    if (!dateText.isEmpty())
        out += QStringLiteral("Date taken:- ") + escapeHtml(dateText) + QStringLiteral("<BR>");
    qsizetype pos = 0;
    while (true) {
        const qsizetype start = stored.indexOf(QLatin1String("<LINK"), pos, Qt::CaseInsensitive);
        if (start < 0)
            break;
        const qsizetype close = stored.indexOf(QLatin1Char('>'), start);
        // A reference without a closing bracket runs to the end of the text.
        const qsizetype end = close < 0 ? stored.size() : close + 1;
        const QString reference = stored.mid(start, end - start);
        const NamedLink* found =
            reference.size() <= kLongestReference && lookup ? lookup(reference) : nullptr;
        // A reference that is too long or has no link ends the search: it and all text after it,
        // later references included, are written as plain text below.
        if (!found)
            break;
        out += textWithBreaks(stored.mid(pos, start - pos));
        out += link(found->address, found->name, refused);
        // On after the link: a link text that holds a reference is not read again.
        pos = end;
    }
    out += textWithBreaks(stored.mid(pos));

    for (const EveryLink& e : every) {
        QString l;
        if (!e.prefix.isEmpty())
            l = textWithBreaks(e.prefix) + QLatin1Char(' ');
        l += link(e.address, e.name, refused);
        // Each such link goes in front of what is there already, so A then B gives B, A, text;
        // links after the text keep their order.
        if (e.before)
            out = l + QStringLiteral("<BR>") + out;
        if (e.after)
            out = out + QStringLiteral("<BR>") + l;
    }
    return out;
}

} // namespace mb::webprojects
