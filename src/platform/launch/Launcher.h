#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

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
};

class ProcessLauncher : public Launcher {
public:
    LaunchResult start(const QString& program, const QStringList& arguments,
                       const QString& workingFolder = {}) override;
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
    QVector<Call> calls;
    bool result = true;  // what starting answers
    int failureCode = 8; // the error number of a refused start (ENOEXEC)
};

} // namespace mb
