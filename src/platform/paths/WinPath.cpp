/*
 * Turns stored Windows path text into its parts and back, by string work alone, without asking the
 * file system. parse() splits and checks, text() joins the parts into one canonical spelling, and
 * withDriveLetter changes stored text without parsing it.
 */
#include "platform/paths/WinPath.h"

namespace mb::paths {

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool splitSegments(const QString& rest, QStringList& out)
{
    out = rest.split('\\', Qt::SkipEmptyParts);
    for (const QString& s : out)
        if (s == QStringLiteral(".") || s == QStringLiteral("..") || s.contains(QChar(0)))
            return false;
    return true;
}

} // namespace

WinPath WinPath::parse(const QString& text)
{
    const QString t = QString(text).replace('/', '\\');
    WinPath p;
    // "//server/share//Photos/" gives server "server", share "share", the one segment "Photos" and
    // folder true.
    if (t.startsWith(QStringLiteral("\\\\"))) {
        QStringList parts;
        if (!splitSegments(t.mid(2), parts) || parts.isEmpty())
            return {};
        p.kind = Kind::Unc;
        p.server = parts.takeFirst();
        if (!parts.isEmpty())
            p.share = parts.takeFirst();
        p.segments = parts;
        p.folder = p.segments.isEmpty() || t.endsWith('\\');
        return p;
    }
    if (t.size() >= 2 && isAsciiLetter(t.at(0)) && t.at(1) == ':') {
        // "E:" alone passes and counts as the drive's root, so text() gives it a closing
        // backslash.
        if (t.size() > 2 && t.at(2) != '\\')
            return {};
        if (!splitSegments(t.mid(2), p.segments))
            return {};
        p.kind = Kind::Letter;
        p.letter = t.at(0).toUpper();
        p.folder = p.segments.isEmpty() || t.endsWith('\\');
        return p;
    }
    return {};
}

QString WinPath::text() const
{
    QString out;
    switch (kind) {
    case Kind::Invalid:
        return {};
    case Kind::Letter:
        out = QString(letter) + QStringLiteral(":\\");
        break;
    case Kind::Unc:
        out = QStringLiteral("\\\\") + server + '\\';
        if (!share.isEmpty())
            out += share + '\\';
        break;
    }
    out += segments.join('\\');
    // A root already ends with its separator; only a folder below it needs one added.
    if (!segments.isEmpty() && folder)
        out += '\\';
    return out;
}

QString withDriveLetter(const QString& stored, QChar letter)
{
    // The letter goes in as given, not upper-cased, and slashes stay as they are stored.
    if (stored.size() >= 2 && isAsciiLetter(stored.at(0)) && stored.at(1) == ':')
        return QString(letter) + stored.mid(1);
    return stored;
}

} // namespace mb::paths
