/*
 * Builds the single mailto: address and the argument list for the mail program, and offers the
 * checks a caller needs beforehand: handedLength for the size limit, handsOnUnchanged for a file's
 * path and handOffName for the name of a copy. Nothing is started here.
 */
#include "platform/mail/MailHandOff.h"

#include <QByteArray>

namespace mb::mail {

namespace {

// Percent-encoding leaves plain ASCII, so reading it as Latin-1 loses nothing. A "&" in a subject
// becomes "%26" and cannot start a new field.
QString encoded(const QString& text, const QByteArray& keep = {})
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(keep));
}

// Shared by handsOnUnchanged and handOffName, so a name cleaned by the one passes the other.
bool altered(QChar c)
{
    return c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
}

} // namespace

QString mailtoAddress(const QString& address, const QString& subject, const QString& body)
{
    QString out = QStringLiteral("mailto:") + encoded(address, "@");
    QStringList fields;
    if (!subject.isEmpty())
        fields << QStringLiteral("subject=") + encoded(subject);
    if (!body.isEmpty())
        fields << QStringLiteral("body=") + encoded(body);
    if (!fields.isEmpty())
        out += QLatin1Char('?') + fields.join(QLatin1Char('&'));
    return out;
}

QStringList handOffArguments(const QString& mailto, const QStringList& files)
{
    QStringList args{QStringLiteral("--utf8")};
    for (const QString& f : files)
        args << QStringLiteral("--attach") << f;
    args << mailto;
    return args;
}

qsizetype handedLength(const QString& mailto, const QStringList& files)
{
    // For a 20-character mailto and the file "/a b" this gives 20 + 1 + 8 for "attach=&" + 6 for
    // "/a%20b" = 35.
    qsizetype n = mailto.size() + 1; // a "?" or "&" before the first attachment
    // The script encodes all but letters, digits and "@.-\/".
    for (const QString& f : files)
        n += qsizetype(sizeof("attach=&") - 1) + f.toUtf8().toPercentEncoding("@/", "_~").size();
    return n;
}

bool handsOnUnchanged(const QString& path)
{
    for (const QChar c : path)
        if (altered(c))
            return false;
    return true;
}

QString handOffName(const QString& name)
{
    QString out = name;
    for (QChar& c : out)
        if (altered(c))
            c = QLatin1Char('_');
    return out;
}

} // namespace mb::mail
