/*
 * Turns caught exceptions into an ErrorInfo, logs them to the errfile table and decides whether
 * the program carries on. guard and tryFolder run a step and pass what it throws to handle, which
 * may return quietly, show a box or end in shutDown. The session carries the program name and the
 * announced code that handle reads, and shuttingDown_ keeps an error raised during the shutdown
 * from starting a second one. The errtrap functions at the end stand apart: they answer coded
 * errors on the spot, without the handler or the log.
 */
#include "frame/ErrorHandler.h"

#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QFileInfo>

#include <QtDebug>
#include <algorithm>

namespace mb {

namespace {

constexpr int kLoggedTextWidth = 100;

// A width of 0 means no limit, which matches what fieldWidth returns for a field it cannot find.
QString cut(const QString& s, int width)
{
    return width > 0 && s.size() > width ? s.left(width) : s;
}

int fieldWidth(const db::Database& system, const char* field)
{
    const db::TableDef* t = system.schema().table(QStringLiteral("errfile"));
    const db::FieldDef* f = t ? t->field(QString::fromLatin1(field)) : nullptr;
    return f ? f->width : 0;
}

// Numbers in the system's boxes stand right-aligned in ten characters.
QString number10(qint64 n)
{
    // Pads on the left, so 1705 gets six blanks in front; a number longer than ten characters is
    // not cut.
    return QStringLiteral("%1").arg(n, 10);
}

} // namespace

// The message is kept twice: as a standard string for what(), and as the QString that describe
// reads.
AppError::AppError(int code, const QString& message, const QString& statement, std::source_location where)
    : std::runtime_error(message.toStdString()), code_(code), message_(message), statement_(statement),
      procedure_(QString::fromUtf8(where.function_name())), line_(int(where.line()))
{
}

// The caller's location is handed on, so the error names the place passed in and not this
// function.
void requireFolder(const QString& folder, std::source_location where)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        throw AppError(errcode::InvalidFolder, QStringLiteral("Invalid path or folder: %1").arg(folder),
                       QStringLiteral("requireFolder(\"%1\")").arg(folder), where);
}

ErrorInfo describe(std::exception_ptr error)
{
    // Fields that a branch does not set keep their defaults: a database error brings no line
    // number, and an exception of an unknown kind brings no code.
    ErrorInfo info;
    try {
        // Rethrowing is the way to get at the type behind an exception_ptr; the pointer must not
        // be null. The AppError branch has to stand before std::exception, its base, or its code
        // and statement would be lost.
        std::rethrow_exception(error);
    } catch (const db::DbError& e) {
        info.code = e.code();
        info.message = e.message();
        info.statement = e.statement();
        info.procedure = e.procedure();
        info.answered = e.answered();
    } catch (const AppError& e) {
        info.code = e.code();
        info.message = e.message();
        info.statement = e.statement();
        info.procedure = e.procedure();
        info.line = e.line();
    } catch (const std::exception& e) {
        info.message = QString::fromUtf8(e.what());
        info.procedure = QStringLiteral("(unexpected exception)");
    } catch (...) {
        info.message = QStringLiteral("An unknown exception");
        info.procedure = QStringLiteral("(unexpected exception)");
    }
    return info;
}

bool isCoded(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const db::DbError&) {
        return true;
    } catch (const AppError&) {
        return true;
    } catch (...) {
        return false;
    }
}

void writeErrorLog(const db::Database& system, const QString& program, const ErrorInfo& error,
                   const QDateTime& when)
{
    // The two texts are cut to 100 characters, or to a narrower field.
    auto loggedWidth = [&](const char* field) {
        // A field 60 wide gives 60, one 254 wide gives 100, and an unknown width of 0 also gives
        // 100. The program and procedure names are cut to their field widths alone.
        const int w = fieldWidth(system, field);
        return w > 0 ? std::min(w, kLoggedTextWidth) : kLoggedTextWidth;
    };
    // The row must always fit: a cut name is better than a lost error.
    system.insert(QStringLiteral("errfile"),
                  {
                      {QStringLiteral("program"), cut(program, fieldWidth(system, "program"))},
                      {QStringLiteral("errnum"), error.code},
                      {QStringLiteral("ermesage"), cut(error.message, loggedWidth("ermesage"))},
                      {QStringLiteral("linenumb"), error.line},
                      {QStringLiteral("progcode"), cut(error.statement, loggedWidth("progcode"))},
                      {QStringLiteral("progproc"), cut(error.procedure, fieldWidth(system, "progproc"))},
                      {QStringLiteral("errdate"), when.date()},
                      {QStringLiteral("errtime"), when.time().toString(QStringLiteral("HH:mm:ss"))},
                  });
}

// The clock is held as a function, so the time is read afresh for each error logged.
ErrorHandler::ErrorHandler(Session& session, Prompter& prompter, const QString& program)
    : session_(session), prompter_(prompter), now_([] { return QDateTime::currentDateTime(); })
{
    session_.progname = program;
}

void ErrorHandler::setProgram(const QString& program)
{
    session_.progname = program;
}

const QString& ErrorHandler::program() const
{
    return session_.progname;
}

QString ErrorHandler::explanation(int code)
{
    switch (code) {
    case errcode::AccessDenied:
        return QStringLiteral(
            "File access is denied\n\nCheck if Marrowby files are in use in another session");
    case errcode::DeviceNotReady:
        return QStringLiteral("Device is not ready\n\nCheck if CD has been inserted in the correct drive");
    case errcode::WriteRecord:
        return QStringLiteral(
            "Error writing record \n\nTo update files on a CD drive you must use a Rewritable drive");
    case errcode::ReadOnlyMedia:
        return QStringLiteral("Critical Error:\n\nYou cannot change the files on this media e.g. CD");
    case errcode::FileNotFound:
        return QStringLiteral(
            "File does not exist on this Drive or in this Directory\n-OR-\nServer is not ready\n\n"
            "If attempting to read from CD check if correct CD has been inserted");
    case errcode::Hyperlink:
        return QStringLiteral("Error in hyperlink\n\nEdit the hyperlink");
    case errcode::DatabaseBusy:
        return QStringLiteral("The database is in use by another program\n\n"
                              "Nothing was changed. Try again when the other program has finished");
    default:
        return QStringLiteral("SYSTEM ERROR. See Error File for details");
    }
}

bool ErrorHandler::continuesAfter(int code)
{
    // For any other code that gets as far as this test, handle shuts the program down.
    return code == errcode::AccessDenied || code == errcode::Hyperlink || code == errcode::DatabaseBusy;
}

// The order of the tests matters: the cases that return Passed come before the log, so they leave
// no row in errfile. Everything after them is logged first, even during a shutdown, and only then
// shown.
ErrorHandler::Outcome ErrorHandler::handle(const ErrorInfo& error)
{
    // Cleared for each error, so afterwards it is true only if this one was an announced invalid
    // folder.
    err202_ = false;
    if (error.code == errcode::PrinterNotReady) {
        prompter_.warn(QStringLiteral("Printer is not ready"));
        return Outcome::Passed;
    }
    // Whole codes: a help code, or a code cut to the old ten characters, is no
    // announcement of the protocol.
    const QString announced = session_.callcode.trimmed();
    // Both parts are needed: an invalid folder that nobody announced through callcode goes on to
    // the log and ends in a shutdown.
    if (error.code == errcode::InvalidFolder && (announced == kAllowGoBack || announced == kBadStartFolder)) {
        err202_ = true;
        if (announced == kAllowGoBack)
            prompter_.warn(
                QStringLiteral("Most recently used photos folder not found\n\nDrive may not be connected\n\n"
                               "Marrowby will now allow you to choose a photo from another folder"));
        else
            prompter_.warn(
                QStringLiteral("The START folder is Invalid.\n\nMarrowby will use another setting"));
        return Outcome::Passed;
    }
    if (error.code == errcode::DatabaseBusy && error.answered)
        return Outcome::Passed; // the user chose Cancel: everything is as it was

    // Tables stay open: the log goes through the program folder's open
    // database, and after 1705 or 1881 the screen carries on with its data.
    QString logFailure;
    // A database error while logging is kept as text and added to the box below, so that it does
    // not hide the error being handled.
    try {
        writeErrorLog(session_.system(), session_.progname, error, now_());
    } catch (const db::DbError& e) {
        logFailure = e.message();
    }
    qWarning().noquote() << "error" << error.code << error.message << "in" << error.procedure << "line"
                         << error.line
                         << (logFailure.isEmpty() ? QString() : "(not logged: " + logFailure + ")");

    if (shuttingDown_)
        return Outcome::ShutDown; // already on the way out: no second box or shutdown screen

    // A damaged file's own message names it and says how to check a copy.
    QString text = error.code == errcode::DatabaseDamaged && !error.message.isEmpty()
                       ? error.message
                       : explanation(error.code);
    if (!logFailure.isEmpty())
        text += QStringLiteral("\n\nThe error could not be written to the error file:\n") + logFailure;
    prompter_.warn(text);
    if (continuesAfter(error.code))
        return Outcome::Continued;
    // Reached only after the user has closed the box, so the explanation is read before the
    // screens go away.
    shutDown();
    return Outcome::ShutDown;
}

void ErrorHandler::logPromptUnderLock(const QString& file, const QString& prompt)
{
    // If writing the row leads to another box and so back to here, the inner call returns at once
    // instead of logging without end.
    if (loggingLock_)
        return;
    loggingLock_ = true;
    // The code is left at its default, since this row records an event and not a caught error.
    ErrorInfo e;
    e.message =
        QStringLiteral("A box showed while the write lock of %1 was held").arg(QFileInfo(file).fileName());
    e.statement = prompt;
    e.procedure = QStringLiteral("Prompter");
    try {
        writeErrorLog(session_.system(), session_.progname, e, now_());
    } catch (const db::DbError& failed) {
        qWarning().noquote() << e.message << "(not logged:" << failed.message() << ")";
    }
    loggingLock_ = false;
}

ErrorHandler::Outcome ErrorHandler::handle(std::exception_ptr error)
{
    return handle(describe(error));
}

void ErrorHandler::shutDown()
{
    // Set before any screen is closed: closing may raise errors of its own, and handle then logs
    // them and returns without a box or a second shutdown.
    shuttingDown_ = true;
    session_.puDoShutCode = false;
    if (shutdown_.closeScreens)
        shutdown_.closeScreens();
    // The list of open forms is replaced only after closeScreens has run, and before the shutdown
    // screen shows, leaving MAINFORM as the single entry.
    session_.pfrms = {OpenForm{QStringLiteral("MAINFORM"), false, nullptr}};
    if (shutdown_.showShutdownScreen)
        shutdown_.showShutdownScreen(session_.mesage);
    // Cleared a second time because the callbacks above have run since, and quit must find it
    // false whatever they did.
    session_.puDoShutCode = false;
    if (shutdown_.quit)
        shutdown_.quit();
}

// False means that the step threw, not that the program is ending: after a file access error, for
// example, handle returns Continued and the caller carries on. The outcome itself is not passed
// on.
bool ErrorHandler::guard(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (...) {
        handle(std::current_exception());
        return false;
    }
}

bool ErrorHandler::tryFolder(const QString& protocolCode, const std::function<void()>& change)
{
    // The destructor clears callcode on every way out, also when the exception is thrown on. Since
    // it runs at the end of the function, handle still finds the code while it deals with the
    // error.
    struct Announce {
        Session& s;
        ~Announce() { s.callcode.clear(); }
    } announce{session_};
    session_.callcode = protocolCode;
    // A change that succeeds does not reach handle, so a value left from an earlier error has to
    // be cleared here.
    err202_ = false;
    try {
        change();
        return true;
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        // Only a coded invalid-folder error belongs to this protocol. Anything else, such as a
        // busy database, goes up to the caller with its type intact.
        if (!isCoded(e) || describe(e).code != errcode::InvalidFolder)
            throw;
        handle(e);
        return false;
    }
}

namespace {

// Runs `step`; an error that carries a system code goes to `onError` and gives
// false, any other goes on up.
bool trapCoded(const std::function<void()>& step, const std::function<void(const ErrorInfo&)>& onError)
{
    try {
        step();
        return true;
    } catch (...) {
        // Kept in a variable because isCoded and describe each rethrow and catch it again; the
        // plain throw below still passes on the exception first caught.
        const std::exception_ptr e = std::current_exception();
        if (!isCoded(e))
            throw;
        onError(describe(e));
        return false;
    }
}

} // namespace

// Only answers whether the probe got through: a coded error gives false with no box and no log
// row.
bool errtrapUNC(const std::function<void()>& probe)
{
    return trapCoded(probe, [](const ErrorInfo&) {});
}

bool errtrapFileInUse(Session& session, Prompter& prompter, const std::function<void()>& step)
{
    // Reset first, so the flag speaks for this step alone. It stays false if the step throws an
    // error without a code, which leaves this function as an exception.
    session.ERRtrapd = false;
    return trapCoded(step, [&](const ErrorInfo& info) {
        session.ERRtrapd = true;
        prompter.message(info.code == errcode::FileInUse
                             ? QStringLiteral("Operation cancelled. File is in use")
                             : QStringLiteral("Operation cancelled. File cannot be opened"),
                         QStringLiteral("Warning"), Icon::Question);
    });
}

// False covers two cases that look different to the user: a mail control error brings a notice
// that the email was not sent, any other coded error a box with its number, message and line. For
// a database error that line is the default, because describe has none to copy.
bool errtrap46(Prompter& prompter, const std::function<void()>& step)
{
    return trapCoded(step, [&](const ErrorInfo& info) {
        if (info.code == errcode::MailControl)
            prompter.notice(QStringLiteral("Email was not sent. Cancelled"), QStringLiteral("Information"),
                            Icon::Question, 1000);
        else
            prompter.message(QStringLiteral("Error trapped. In error trapping routine\nerror()= %1\n"
                                            "Error message= %2\nLine No= %3")
                                 .arg(number10(info.code), info.message, number10(info.line)),
                             QStringLiteral("Warning"), Icon::Question);
    });
}

} // namespace mb
