#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace mb {
class ErrorHandler;
class LinkOpener;
class Prompter;
class Session;
namespace db {
class Database;
}

// What a program was asked to start on.
struct StartOptions {
    QString programFolder;  // system tables shared by every database
    QString databaseFolder; // the user's database
    bool makeDemo = false;  // make the demo database when the folder has none
    int user = 1;
};

// Reads the options, with XDG defaults (~/.local/share/marrowby/program and
// .../demo) and MARROWBY_PROGRAM / MARROWBY_DATABASE from the environment.
// Gives false with a message in `error` on an unknown option.
bool parseStartOptions(const QStringList& args, StartOptions& out, QString& error);

// The start of a program up to its main window: makes the demo database when
// asked and missing, opens the program folder and the database folder, reads
// the user's preferences, checks the data-format version and opens every
// table with its pick lists. Messages go through the prompter; gives false
// when the program cannot go on.
struct ProgramInfo {
    QString program;    // ZK604 or ZK629
    QString caption;    // main window caption before the release is added
    int dataFormat = 6; // data-format version the program needs
    int release = 34;
    bool versionCheck = true;
    bool embedsBrowser = false; // the window shows web pages in an embedded browser
};
struct StartResult {
    QString caption;  // the main window's caption, with the release when the data fit
    QString progname; // the name errors are logged under
};
bool startProgram(Session& s, Prompter& prompter, const StartOptions& options, const ProgramInfo& info,
                  StartResult& result);

// What runProgram has set up for the program's own start.
struct ProgramParts {
    Session& session;
    Prompter& prompter;
    LinkOpener& links; // the desktop's; lives until the program ends
    const StartOptions& options;
};
struct ProgramWindow {
    std::unique_ptr<QWidget> window; // none: the start failed and the user has been told
    QString progname;                // the name errors are logged under from then on
};
// Opens the program's database and makes its main window.
using MakeWindow = std::function<ProgramWindow(ProgramParts& parts)>;

// Makes the program's window under the error handler and shows it: whatever
// fails on the way (a damaged database read while the window fills its
// lists) is logged, explained and shuts the program down as any other error
// does, and gives no window.
ProgramWindow buildWindow(ProgramParts& parts, ErrorHandler& handler, const MakeWindow& makeWindow);

// What a program asks when another program holds its database past the busy
// time-out: the user reads that the database is in use and answers Retry or
// Cancel. True for Retry.
std::function<bool(const db::Database&)> busyPrompt(Prompter& prompter);

// The whole life of a program: the application, the prompter, the options,
// the session, the error handler and its shutdown steps; then the window
// `makeWindow` gives is shown until the program ends. Its exit code: 2 for
// bad options, 1 when the start failed.
int runProgram(int argc, char** argv, const ProgramInfo& info, const MakeWindow& makeWindow);

} // namespace mb
