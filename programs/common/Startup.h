#pragma once

#include <QString>
#include <QStringList>

namespace mb {
class Prompter;
class Session;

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
};
struct StartResult {
    QString caption;  // the main window's caption, with the release when the data fit
    QString progname; // the name errors are logged under
};
bool startProgram(Session& s, Prompter& prompter, const StartOptions& options, const ProgramInfo& info,
                  StartResult& result);

} // namespace mb
