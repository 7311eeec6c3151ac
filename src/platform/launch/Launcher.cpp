/*
 * Starts other programs as separate processes, either left to themselves or watched for their end.
 * Both ways first pass through resolve(), which finds the program file or fills in the error, so
 * an empty path means the result is ready to return. A watched process is an object that deletes
 * itself through its own signals, which needs a running event loop on the starting thread.
 */
#include "platform/launch/Launcher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>

namespace mb {

namespace {

// The program file to run, or the reason it cannot be run in `r`.
QString resolve(const QString& program, const QString& workingFolder, LaunchResult& r)
{
    if (program.trimmed().isEmpty()) {
        r.error = QStringLiteral("No program was given to start");
        r.code = EINVAL;
        return {};
    }
    // A bare name is looked up on the PATH; a path must name an existing file.
    const bool hasFolder = program.contains(QLatin1Char('/'));
    const QString resolved = hasFolder ? program : QStandardPaths::findExecutable(program);
    if (resolved.isEmpty() || !QFileInfo(resolved).isFile()) {
        r.error = QStringLiteral("Program %1 not found").arg(program);
        r.code = ENOENT;
        return {};
    }
    if (!QFileInfo(resolved).isExecutable()) {
        r.error = QStringLiteral("Program %1 cannot be run").arg(program);
        r.code = EACCES;
        return {};
    }
    // Checked here so that the message names the folder instead of blaming the program.
    if (!workingFolder.isEmpty() && !QFileInfo(workingFolder).isDir()) {
        r.error = QStringLiteral("The folder %1 does not exist").arg(workingFolder);
        r.code = ENOENT;
        return {};
    }
    return resolved;
}

} // namespace

LaunchResult ProcessLauncher::start(const QString& program, const QStringList& arguments,
                                    const QString& workingFolder)
{
    LaunchResult r;
    const QString resolved = resolve(program, workingFolder, r);
    if (resolved.isEmpty())
        return r;
    qint64 pid = 0;
    // Cleared so that a failed start does not report an error number left by some earlier call; 0
    // then means none is known.
    errno = 0;
    r.started = QProcess::startDetached(resolved, arguments, workingFolder, &pid);
    r.pid = pid;
    if (!r.started) {
        r.error = QStringLiteral("Program %1 could not be started").arg(program);
        r.code = errno;
    }
    return r;
}

LaunchResult ProcessLauncher::startWatched(const QString& program, const QStringList& arguments,
                                           QObject* receiver, Ended ended)
{
    LaunchResult r;
    const QString resolved = resolve(program, {}, r);
    if (resolved.isEmpty())
        return r;
    // The process belongs to no window, so closing one never ends it; it
    // goes once it has ended.
    auto* process = new QProcess;
    process->setProgram(resolved);
    process->setArguments(arguments);
    // The program reads an end of file at once instead of sharing this program's input, while its
    // output goes to this program's own.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // A process that failed to start never emits finished(), so it needs this second way to be
    // deleted.
    QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            process->deleteLater();
    });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    // With `receiver` as the context, the call runs on its thread and the connection goes when it
    // is destroyed; the process itself runs on.
    if (receiver && ended)
        QObject::connect(process, &QProcess::finished, receiver,
                         [ended](int code, QProcess::ExitStatus status) {
                             ended(status == QProcess::NormalExit ? code : -1);
                         });
    process->start();
    // Waits for the start only, not for the end. On a failed start errorOccurred has already
    // scheduled the deletion, so `process` must not be deleted here as well.
    if (!process->waitForStarted()) {
        r.error = QStringLiteral("Program %1 could not be started").arg(program);
        r.code = ENOEXEC;
        return r;
    }
    r.started = true;
    r.pid = process->processId();
    return r;
}

} // namespace mb
