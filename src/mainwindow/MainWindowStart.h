#pragma once

#include "plantdata/Masters.h"

#include <QString>

#include <memory>

namespace mb {

class Prompter;
class Session;

namespace mainwindow {
// ZK604's main window and the data format and release its check compares.
inline constexpr char kZK604Name[] = "ZK604S01";
inline constexpr char kZK604Caption[] = "ZK604S01 - Plants and Gardens";
inline constexpr int kZK604DataFormat = 6;
inline constexpr int kZK604Release = 34;
} // namespace mainwindow

// Where ZK604 starts and what it was given.
struct ZK604Start {
    QString programFolder;
    QString databaseFolder;
    bool makeDemo = false; // make the demo database when the folder has none
    int user = 1;
    // Drives to look on; scanned when null.
    std::shared_ptr<const volumes::DriveTable> drives;
};

struct ZK604Opened {
    bool ok = false;
    QString caption;  // the window caption, with the release when the data fit
    QString progname; // ZK604, then ZK604/34 after the version check
    bool compatible = false;
    std::shared_ptr<const volumes::DriveTable> drives;
    plantdata::MasterInUse master; // the main master, when one opened
};

// The program's start up to the main window, in the system's order: the
// session variables, the data-format check (an out-of-date program opens the
// database read-only after its warning), applyUpdates, the drives, the known
// and main master databases, every table with its pick lists and the photo
// folders. Messages go through the prompter; ok false when the program
// cannot go on (the reason shown).
ZK604Opened openZK604(Session& s, Prompter& prompter, const ZK604Start& start);

// The user's userpref row gets the photo-date text and the name-display
// switches when they are blank on a row that predates them (the table layer
// has already added the fields). Shared access; nothing on a read-only
// program folder. Gives whether it wrote.
bool applyUpdates(Session& s);

} // namespace mb
