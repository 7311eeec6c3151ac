/*
 * Makes a temporary folder whose name carries the process id, and clears away those whose process
 * has ended. makeRunFolder sweeps first, so leftovers of a run that could not clean up go at the
 * next start.
 */
#include "platform/paths/RunFolders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace mb::paths {

std::unique_ptr<QTemporaryDir> makeRunFolder(const QString& in, const QString& prefix)
{
    removeEndedRunFolders(in, prefix);
    // The folder is deleted along with the returned object. The pointer is never null, but
    // creation can fail, which isValid() tells.
    return std::make_unique<QTemporaryDir>(
        QDir(in).filePath(QStringLiteral("%1-%2-XXXXXX").arg(prefix).arg(qint64(::getpid()))));
}

void removeEndedRunFolders(const QString& in, const QString& prefix)
{
    // Fits names such as "prefix-4711-a1B2c3". The first digit is never 0, since kill with process
    // id 0 addresses the caller's whole group.
    const QRegularExpression ours(
        QStringLiteral("^%1-([1-9][0-9]{0,9})-[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(prefix)));
    const QDir dir(in);
    for (const QString& name :
         dir.entryList({prefix + QStringLiteral("-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch m = ours.match(name);
        if (!m.hasMatch())
            continue;
        const QString path = dir.filePath(name);
        struct stat st {};
        // lstat keeps a link from passing as the folder it points to.
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::getuid())
            continue;
        bool fits = false;
        const qint64 pid = m.captured(1).toLongLong(&fits);
        // Ten digits can exceed pid_t, and a wrapped number would ask about another process.
        if (!fits || pid > std::numeric_limits<pid_t>::max())
            continue;
        // Only a process that is gone: one of another user's answers EPERM.
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue;
        QDir(path).removeRecursively();
    }
}

} // namespace mb::paths
