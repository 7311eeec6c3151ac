#pragma once

#include "frame/Session.h"
#include "platform/volumes/DriveTable.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <optional>
#include <utility>

namespace mb {
class Prompter;
}

// Master reference databases and the register of known databases (dblist,
// mydisks of the program folder). A master is another database folder holding
// marrowby.sqlite; while open it is attached to the user's database as the
// schema "master", so its tables read as master.plants, master.gendata,
// master.specdata, master.ssptypes, master.families, master.plantgrp and
// master.genstru. It is attached read-only unless maintenance asks otherwise.
namespace mb::plantdata {

inline const QString kMasterSchema = QStringLiteral("master");

// The tables a master must hold to be opened.
const QStringList& masterTables();

// The master in use (what the program keeps between openMaster calls).
struct MasterInUse {
    QString vserialno; // of the last master that opened
    QString shortname;
    bool usemy = true; // no master in use: look plants up in the user's own database
};

struct MasterRequest {
    QString serial;        // empty: the main master
    QString shortname;     // with a serial: the register row's short name begins with it
    bool writable = false; // maintenance of the master itself; never for reference use
};

struct MasterOutcome {
    bool opened = false;
    bool inUse = false; // refused: it is the database in use (or lies inside it)
    QString reason;     // why no master is open
    QString folder;     // local folder of the register row examined
    qint64 dbno = 0;    // that row
};

// The known masters for pick lists into s.mdbs: text the trimmed short name,
// key the volume serial, more {mainmaster}, in register order. Without masters
// the one row "No Master databases defined on this computer", empty serial.
void fillMDBS(Session& s);

// Closes the open master (if any) and opens the registered master asked for:
// the first master row in register order that is the main master (empty
// serial) or carries the serial and short name. A local master's disk is found
// by its volume serial under whatever letter it has now; a network master by
// its share root. Sets puMasterOpen and `master`. Register rows of drive C are
// brought up to drive C's current serial first. Messages go to `prompter`;
// none when it is null.
MasterOutcome openMaster(Session& s, MasterInUse& master, const volumes::DriveTable& drives,
                         const MasterRequest& request = {}, Prompter* prompter = nullptr);

// Detaches the master and clears puMasterOpen.
void closeMaster(Session& s);

// True when the user's database has a master attached.
bool masterAttached(const db::Database& db);

// ---- Where a registered folder is now

struct RegisteredPlace {
    bool network = false;
    bool found = false;  // its disk or share answers
    QChar letter;        // the drive it is on now; a backslash for a network folder
    int driveType = 0;   // of that drive (3 for a share, as its root reports)
    QString stored;      // "F:\Masters\RHS\" or "\\nas\share\RHS\"
    QString local;       // the folder here, existing with its letter case on disk; else as mapped
    bool exists = false; // the folder exists
};

// The first ready drive (B to Z) whose volume has `serial`; null when none.
const volumes::Drive* driveWithSerial(const volumes::DriveTable& drives, const QString& serial);

// A register row's folder on the drives now. A folder path beginning with two
// backslashes (or a backslash as drive letter) is a network folder.
RegisteredPlace locateRegistered(const volumes::DriveTable& drives, const QString& odrvletter,
                                 const QString& vserialno, const QString& folderpath);

// ---- The register as the chooser shows and edits it

struct RegisterRow {
    qint64 recno = 0;
    qint64 dbno = 0;
    QString odrvletter;
    QString cdrvletter;
    QString vserialno;
    QString folderpath;
    QString trypath;
    QString shortname;
    bool masterdb = false;
    bool mainmaster = false;
};

// The live row of `dbno`.
std::optional<RegisterRow> registerRow(const db::Database& system, qint64 dbno);

struct KnownDatabase {
    QString text;     // marker | short name | path
    QString pathText; // " \\server\..." (sorts first) or "F:\..."
    QString shortname;
    qint64 recno = 0;
    qint64 dbno = 0;
    bool masterdb = false;
    bool mainmaster = false;
};

// Every register row sorted by its path text; the one placeholder row
// "Click the NEW button to begin" (record number and dbno `initno`) when empty.
QVector<KnownDatabase> knownDatabases(const db::Database& system, qint64 initno);

// A line of a known-databases list: the master mark, the short name padded
// to `width` and the place.
QString knownDatabaseLine(bool mainmaster, bool masterdb, const QString& shortname, qsizetype width,
                          const QString& place);

// Sorts a known-databases list by `place` and writes each entry's line, the
// short names padded to the longest (ten at least).
template <class Entry>
void lineUpKnownDatabases(QVector<Entry>& entries, QString Entry::*place)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [place](const Entry& a, const Entry& b) { return a.*place < b.*place; });
    qsizetype width = 10;
    for (const Entry& e : std::as_const(entries))
        width = std::max(width, e.shortname.size());
    for (Entry& e : entries)
        e.text = knownDatabaseLine(e.mainmaster, e.masterdb, e.shortname, width, e.*place);
}

struct RegisterCheck {
    bool found = false; // its drive or share is ready
    QChar letter;
    QString fullPath; // stored form under the letter it has now
    QString local;
    bool folderExists = false;
    // Actual and expected drive types when they differ (local disks only).
    std::optional<std::pair<int, int>> typeMismatch;
};

// Tests the drive and folder of a register row as a click on it does, and
// notes where the disk was found in cdrvletter (emptied first, left empty
// when it is not found). cdrvletter is not written on a read-only register.
RegisterCheck checkRegistered(const db::Database& system, const volumes::DriveTable& drives,
                              const RegisterRow& row);

// The warning for a disk found on a drive of another type than the one its
// register row expects.
QString driveTypeMismatchMessage(const QString& letter, const std::pair<int, int>& actualExpected);

enum class RegisterSave { Saved, NotFound, BlankName, MainKept };

// "Save Changes": the short name and flags of row `dbno`, in one transaction.
// The main master keeps its place until another row takes it: clearing its
// MAIN or master box is refused with nothing written. Ticking MAIN makes the
// row a master and the only main master. Throws the read-only error.
RegisterSave saveKnownDatabase(const db::Database& system, qint64 dbno, const QString& shortname, bool master,
                               bool mainmaster);

// How a message of the chooser is shown.
enum class MessageStyle { Plain, Warning, Red, Green };

struct StyledText {
    QString text;
    MessageStyle style = MessageStyle::Plain;
};

// What a folder picked by "Search for ANOTHER database" is.
struct FolderSearch {
    bool accepted = false; // the search got as far as enabling "Use This"
    QString question;      // a message box (icon 32, "Warning") that stopped it
    StyledText folderMessage;
    StyledText driveMessage;
    QString path; // the stored path shown in the path box

    bool network = false;
    QString shareRoot; // "\\server\share\" of a network folder
    QString serial;    // eight hex digits
    int driveType = 0;
    QString diskName;
    QString letter;        // the new drive letter; a backslash for a network folder
    QString folderpath;    // without drive letter; the whole path for a network folder
    QString shortname;     // default short name of a new register row
    bool newDisk = false;  // a mydisks row is needed
    bool newEntry = false; // a dblist row is needed
    qint64 dbno = 0;       // the register row of the folder when it has one
};

// Examines a folder the user picked (a local path); nothing is written.
FolderSearch examineFolder(const db::Database& system, const volumes::DriveTable& drives,
                           const QString& chosen);

struct Registration {
    bool added = false;
    qint64 dbno = 0; // the new row
    QString refusal; // message when refused as a duplicate
};

// Registers a searched folder: option 1 as a master, 2 as the main master.
// A disk row that was missing is added even when the folder is refused as a
// duplicate. Throws the read-only error.
Registration registerFolder(const db::Database& system, const FolderSearch& search, int option);

} // namespace mb::plantdata
