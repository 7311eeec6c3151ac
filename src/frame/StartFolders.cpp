/*
 * Resolves a configured folder by exact match with two relative names, after choosing the
 * separator from the start folder's form.
 */
#include "frame/StartFolders.h"

namespace mb {

QString getGoodPath(const QString& path, const QString& startFolder)
{
    const bool stored = startFolder.startsWith(QStringLiteral("\\\\")) ||
                        (startFolder.size() >= 2 && startFolder.at(1) == ':');
    const QChar sep = stored ? QChar('\\') : QChar('/');
    QString start = startFolder;
    // Added only when missing: "D:\Prog" and "D:\Prog\" both lead to "D:\Prog\backup\".
    if (!start.endsWith(sep))
        start += sep;
    if (path == QStringLiteral(".\\"))
        return start;
    if (path == QStringLiteral(".\\backup\\"))
        return start + QStringLiteral("backup") + sep;
    return path;
}

} // namespace mb
