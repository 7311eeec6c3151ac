#include "platform/launch/Launcher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>

namespace mb {

LaunchResult ProcessLauncher::start(const QString& program, const QStringList& arguments,
                                    const QString& workingFolder)
{
    LaunchResult r;
    if (program.trimmed().isEmpty()) {
        r.error = QStringLiteral("No program was given to start");
        r.code = EINVAL;
        return r;
    }
    // A bare name is looked up on the PATH; a path must name an existing file.
    const bool hasFolder = program.contains(QLatin1Char('/'));
    const QString resolved = hasFolder ? program : QStandardPaths::findExecutable(program);
    if (resolved.isEmpty() || !QFileInfo(resolved).isFile()) {
        r.error = QStringLiteral("Program %1 not found").arg(program);
        r.code = ENOENT;
        return r;
    }
    if (!QFileInfo(resolved).isExecutable()) {
        r.error = QStringLiteral("Program %1 cannot be run").arg(program);
        r.code = EACCES;
        return r;
    }
    if (!workingFolder.isEmpty() && !QFileInfo(workingFolder).isDir()) {
        r.error = QStringLiteral("The folder %1 does not exist").arg(workingFolder);
        r.code = ENOENT;
        return r;
    }
    qint64 pid = 0;
    errno = 0;
    r.started = QProcess::startDetached(resolved, arguments, workingFolder, &pid);
    r.pid = pid;
    if (!r.started) {
        r.error = QStringLiteral("Program %1 could not be started").arg(program);
        r.code = errno;
    }
    return r;
}

} // namespace mb
