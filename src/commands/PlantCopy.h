#pragma once

#include "frame/Session.h"

#include <QString>
#include <QVector>

namespace mb::volumes {
class DriveTable;
}

// Copying one plant of the open database into another database folder, and
// the list of known databases that may receive it. The open database is only
// read; the target is opened on a connection of its own for the one copy,
// brought up to the layouts, and written in one transaction.
namespace mb::commands {

enum class CopyOutcome {
    Copied,
    NoPlant,        // the record is not a live plant
    NoGenus,        // the plant's genus record is missing
    NoSpecies,      // the plant's species record is missing
    SameDatabase,   // the target is the open database, however its folder is spelt
    MasterTarget,   // the target is a master database
    FilesNotFound,  // no Marrowby database in the folder (or no such folder)
    CannotOpen,     // damaged or not ours
    InUse,          // another program holds the target
    ReadOnlyTarget, // the target cannot be written: nothing is written
    Failed,         // a write failed: nothing was written
};

struct PlantCopy {
    CopyOutcome outcome = CopyOutcome::Failed;
    QString detail; // the failure's text, for Failed and CannotOpen

    // In the target, after a copy.
    qint64 plantno = 0;
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    QString familycd;
    bool genusAdded = false;
    bool speciesAdded = false;
    bool familyAdded = false;
    QVector<qint64> picnos; // new photo numbers, in the source's photo order
    QString droppedGroup;   // the plant type the target does not know; cleared
};

// The local folder a chosen folder text stands for: an absolute local path,
// or a stored path ("C:\Gardens\Second\") placed through the drive table,
// with the letter case found on disk when only the case differs. Empty when
// it cannot be placed.
QString localFolderOf(const volumes::DriveTable* drives, const QString& chosen);

// True when two folders are one folder on disk: links followed, spelling,
// "..", a trailing separator and hard links or bind mounts aside.
bool sameFolder(const QString& a, const QString& b);

// Why `folder` (local) may not receive a copy: SameDatabase, MasterTarget
// (a registered master found on the drives now, or the master attached to
// the open database), FilesNotFound; Copied when nothing stands in the way.
CopyOutcome checkTarget(const Session& s, const QString& folder, const volumes::DriveTable* drives);

// Copies the live plant at record `recno` of the open database into the
// database of `folder` (local): its genus, species and family when the
// target has no such names yet (found by name, ignoring case), the plant
// under a new number, and its photo records and links. A photo keeps its
// folder, photographer, location and photo set only as the target's own rows
// of the same name (added when missing; a set is never added), so no code
// means something else there. Divisions and specimen links are not carried.
// A plant known by its common name only stays so, with a genus record of its
// own. Every read of the open database comes before the first write.
PlantCopy copyPlant(const Session& s, qint64 recno, const QString& folder, const volumes::DriveTable* drives);

// ---- The known databases that may receive a copy

struct TargetEntry {
    QString text;     // mark | short name | location
    QString location; // the folder here, "/home/anne/Gardens/Second" ("C:\Gardens\Second\" stored)
    QString shortname;
    qint64 recno = 0; // dblist record; initno on the placeholder
    qint64 dbno = 0;
    bool masterdb = false;
    bool mainmaster = false;
    bool core = false; // the database of the program folder, not registered
    QString localPath; // the core database's folder here
};

// The databases registered on drive C, and the core database (a database in
// the program folder itself) when there is one and the program folder is not
// registered, sorted by location; the one placeholder "Click the NEW button
// to begin" when none. Locations are the folders as they are here.
QVector<TargetEntry> targetDatabases(const Session& s, const volumes::DriveTable& drives,
                                     const QString& programFolder);

// A stored folder as the user knows it here: the local folder it stands for
// (the stored text when no drive or share of this machine holds it).
QString shownFolder(const volumes::DriveTable& drives, const QString& stored);

} // namespace mb::commands
