/*
 * Keeps names and paths within a folder at two levels. isPlainName and confinedPath judge the text
 * alone and never touch the disk, so they cannot see links. staysInside resolves both paths on
 * disk through resolveExisting and compares the results.
 */
#include "platform/paths/Confine.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace mb::paths {

namespace {

// The deepest part of `path` that exists, with its links followed, plus the rest.
QString resolveExisting(const QString& path)
{
    if (path.isEmpty())
        return {};
    QString head = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList tail;
    for (;;) {
        // If only "/d" exists, "/d/x/y" moves "y" and then "x" into tail, and the result is the
        // real path of "/d" plus "/x/y". exists() follows links, so a dangling link falls through
        // to the test below.
        const QFileInfo fi(head);
        if (fi.exists()) {
            QString real = fi.canonicalFilePath();
            for (const QString& t : std::as_const(tail))
                real += '/' + t;
            return QDir::cleanPath(real);
        }
        if (fi.isSymLink() || head == QStringLiteral("/"))
            return {}; // a dangling link: where it leads is unknown
        const int slash = int(head.lastIndexOf('/'));
        tail.prepend(head.mid(slash + 1));
        head = slash <= 0 ? QStringLiteral("/") : head.left(slash);
    }
}

} // namespace

bool isPlainName(const QString& name)
{
    // A control character cuts a name short (NUL) or hides in it unseen.
    const bool control =
        std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.contains('/') && !name.contains('\\') && !control;
}

QString confinedPath(const QString& folder, const QString& relative)
{
    if (folder.isEmpty() || relative.isEmpty())
        return {};
    const QString r = QString(relative).replace('\\', '/');
    // The colon test refuses "C:\x" and also "C:x", which has no slash after the letter.
    if (r.startsWith('/') || (r.size() >= 2 && r.at(1) == ':'))
        return {};
    const QStringList parts = r.split('/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    QString out = QDir::cleanPath(folder);
    // Any ".." is refused, even in "a/../b", which would end up inside again.
    for (const QString& p : parts) {
        if (p == QStringLiteral(".."))
            return {};
        if (p == QStringLiteral(".") || p.contains(QChar(0)))
            return {};
        out += (out.endsWith('/') ? QString() : QStringLiteral("/")) + p;
    }
    return out;
}

bool staysInside(const QString& folder, const QString& path)
{
    const QString f = resolveExisting(folder);
    const QString p = resolveExisting(path);
    // A path that cannot be resolved counts as outside.
    if (f.isEmpty() || p.isEmpty())
        return false;
    // The added slash keeps "/data/ab" from passing as inside "/data/a". The folder itself counts
    // as inside.
    return f == QStringLiteral("/") || p == f || p.startsWith(f + '/');
}

} // namespace mb::paths
