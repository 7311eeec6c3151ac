#pragma once

#include <QDateTime>
#include <QString>

#include <exception>
#include <functional>
#include <source_location>
#include <stdexcept>

namespace mb {

class Prompter;
class Session;
namespace db {
class Database;
}

// Run-time error codes the handlers tell apart (the table layer's own codes
// are in db::code).
namespace errcode {
inline constexpr int Unexpected = 0; // an exception that carries no code
inline constexpr int FileNotFound = 1;
inline constexpr int FileInUse = 3;
inline constexpr int DatabaseDamaged = 15; // db::code::NotATable
inline constexpr int ReadOnlyMedia = 111;
inline constexpr int PrinterNotReady = 125;
inline constexpr int InvalidFolder = 202;
inline constexpr int DeviceNotReady = 1002;
inline constexpr int WriteRecord = 1105;
inline constexpr int MailControl = 1429;
inline constexpr int AccessDenied = 1705;
inline constexpr int Hyperlink = 1881;
inline constexpr int DatabaseBusy = 1502; // db::code::Busy
} // namespace errcode

// A failing step of the program's own code, with the system's error code.
// It records where it was raised, so the log has a procedure and a line.
class AppError : public std::runtime_error {
public:
    AppError(int code, const QString& message, const QString& statement = {},
             std::source_location where = std::source_location::current());

    int code() const { return code_; }
    const QString& message() const { return message_; }
    const QString& statement() const { return statement_; }
    const QString& procedure() const { return procedure_; }
    int line() const { return line_; }

private:
    int code_;
    QString message_;
    QString statement_;
    QString procedure_;
    int line_;
};

// Raises error 202 when `folder` is not an existing folder.
void requireFolder(const QString& folder, std::source_location where = std::source_location::current());

// What an error tells the handler (the program name is the handler's own).
struct ErrorInfo {
    int code = errcode::Unexpected;
    QString message;
    int line = 0;
    QString statement;
    QString procedure;
    bool answered = false; // the user was asked already and chose to give up
};

// The error an exception stands for: DbError and AppError carry their code;
// any other exception is an unexpected one.
ErrorInfo describe(std::exception_ptr error);
// True for the exceptions that carry a system error code.
bool isCoded(std::exception_ptr error);

// One row of the error log `errfile`: message and statement cut to their first
// 100 characters, every text cut to its field. Throws DbError when the log
// cannot be written.
void writeErrorLog(const db::Database& system, const QString& program, const ErrorInfo& error,
                   const QDateTime& when);

// The folder-protocol codes a caller announces in callcode.
inline const QString kAllowGoBack = QStringLiteral("ALLOWGOBACK");
inline const QString kBadStartFolder = QStringLiteral("BADSTARTFOLDER");

// The application-wide handler (errtrapa). Every exception that escapes an
// event handler ends here: codes 125 and 202 (under the folder protocol)
// pass with a warning and no log; a busy database (1502) the user has
// already answered passes quietly; every other error writes one errfile row
// and is explained (a damaged database by its own message, which names the
// file); after 1705, 1881 and 1502 the program goes on with its tables
// open, after anything else it shuts down through ZK000S00.
class ErrorHandler {
public:
    enum class Outcome { Passed, Continued, ShutDown };

    // How the program shuts down; the screens layer fills these in.
    struct Shutdown {
        std::function<void()> closeScreens; // close every open screen
        // ZK000S00 with the session's mesage, waited for.
        std::function<void(const QString& mesage)> showShutdownScreen;
        std::function<void()> quit; // end the event loop
    };

    // `program` goes into the session's progname, which errors are logged under.
    ErrorHandler(Session& session, Prompter& prompter, const QString& program);

    void setProgram(const QString& program);
    const QString& program() const;
    void setShutdown(Shutdown steps) { shutdown_ = std::move(steps); }
    // The clock of the log rows.
    void setClock(std::function<QDateTime()> now) { now_ = std::move(now); }

    Session& session() const { return session_; }
    Prompter& prompter() const { return prompter_; }

    Outcome handle(const ErrorInfo& error);
    Outcome handle(std::exception_ptr error);

    // Runs `step`; an exception escaping it is handled here. True when the step
    // ran to its end.
    bool guard(const std::function<void()>& step);

    // The folder protocol: announces `protocolCode` in callcode, runs the
    // folder change and clears callcode again on every way out. False when the
    // folder was invalid (error 202); the user has been told. Other errors go on up.
    bool tryFolder(const QString& protocolCode, const std::function<void()>& change);

    // A box shown while this program held the write lock of `file`: a fault
    // of its own, as the other program waits for as long as the box is up.
    // Writes one errfile row with the box's text; shows nothing, throws nothing.
    void logPromptUnderLock(const QString& file, const QString& prompt);

    // The last handled error was a 202 under the folder protocol.
    bool err202() const { return err202_; }
    bool shuttingDown() const { return shuttingDown_; }

    // The explanation of a logged error code.
    static QString explanation(int code);
    // True for the logged codes after which the program goes on.
    static bool continuesAfter(int code);

private:
    void shutDown();

    Session& session_;
    Prompter& prompter_;
    Shutdown shutdown_;
    std::function<QDateTime()> now_;
    bool err202_ = false;
    bool shuttingDown_ = false;
    bool loggingLock_ = false; // the log's own write may ask (a busy file)
};

// Expected failures, caught at the step that expects them. Only errors that
// carry a system code are caught; a fault of the program itself still goes up.

// A readiness probe of a drive or share: true when it ran without error, no
// message, no log (errtrapUNC).
bool errtrapUNC(const std::function<void()>& probe);

// Opening another database's tables (errtrapFileInUse): clears ERRtrapd, runs
// the step; on an error sets ERRtrapd, says the operation was cancelled and
// gives false.
bool errtrapFileInUse(Session& session, Prompter& prompter, const std::function<void()>& step);

// Signing on to mail and sending (errtrap46): on an error tells the user and
// gives false. Code 1429 (the mail program gave up) is a self-closing notice.
bool errtrap46(Prompter& prompter, const std::function<void()>& step);

} // namespace mb
