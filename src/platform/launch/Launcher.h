#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QObject;

namespace mb {

struct LaunchResult {
    bool started = false;
    qint64 pid = 0;
    QString error; // for the user, when not started
    int code = 0;  // the system's error number of a failed start (errno), 0 when none is known
};

// Starts another program from a program file and an argument list, never
// through a shell, so no argument is ever read as a command. Tests put a
// recorder in place of the real one.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual LaunchResult start(const QString& program, const QStringList& arguments,
                               const QString& workingFolder = {}) = 0;

    // Starts a program whose end the caller wants to hear of, without waiting
    // for it: `ended` gets its exit status (-1 when it crashed) on the thread
    // of `receiver`, unless the receiver has gone by then. The program goes on
    // when the receiver goes. By default the end is not heard of.
    using Ended = std::function<void(int exitStatus)>;
    virtual LaunchResult startWatched(const QString& program, const QStringList& arguments, QObject* receiver,
                                      Ended ended)
    {
        (void)receiver;
        (void)ended;
        return start(program, arguments);
    }
};

// The desktop's "open with the preferred program", given an argument list.
inline const QString kDesktopOpener = QStringLiteral("xdg-open");
// Whether the desktop's opener ended saying it found no program for what it
// was given, or could not run the one it found (its statuses 3 and 4).
inline bool openerFoundNoProgram(int exitStatus)
{
    return exitStatus == 3 || exitStatus == 4;
}

class ProcessLauncher : public Launcher {
public:
    LaunchResult start(const QString& program, const QStringList& arguments,
                       const QString& workingFolder = {}) override;
    LaunchResult startWatched(const QString& program, const QStringList& arguments, QObject* receiver,
                              Ended ended) override;
};

class RecordingLauncher : public Launcher {
public:
    struct Call {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };
    LaunchResult start(const QString& program, const QStringList& arguments,
                       const QString& workingFolder = {}) override
    {
        calls.append({program, arguments, workingFolder});
        LaunchResult r;
        r.started = result;
        if (!result) {
            r.error = QStringLiteral("Program %1 could not be started").arg(program);
            r.code = failureCode;
        }
        return r;
    }
    // Recorded like start(); the test ends the program with end().
    LaunchResult startWatched(const QString& program, const QStringList& arguments, QObject* receiver,
                              Ended ended) override
    {
        const LaunchResult r = start(program, arguments);
        if (r.started)
            running.append({receiver, std::move(ended)});
        return r;
    }
    // Ends the oldest watched program that still runs with `exitStatus`.
    void end(int exitStatus)
    {
        if (running.isEmpty())
            return;
        const Ended ended = running.takeFirst().ended;
        if (ended)
            ended(exitStatus);
    }
    struct Running {
        QObject* receiver = nullptr;
        Ended ended;
    };
    QVector<Running> running;
    QVector<Call> calls;
    bool result = true;  // what starting answers
    int failureCode = 8; // the error number of a refused start (ENOEXEC)
};

} // namespace mb
