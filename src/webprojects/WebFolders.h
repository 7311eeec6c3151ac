#pragma once

#include "frame/Session.h"
#include "photostore/FolderRows.h"
#include "platform/volumes/DriveTable.h"

#include <QString>
#include <QStringList>

#include <optional>

// Where a project's site is written: its parent folder (wpfoldrs row n, or
// row 1, the default, for a project without one) followed by the prefix. A
// lettered row is found again by its drive's serial under the present
// letter; a network row by its full path. Folders stay stored Windows-style
// paths; the drive table turns them into local ones.
namespace mb::webprojects {

inline const QString kInvalidDir = QStringLiteral(
    "xxxxx< INVALID- do not generate >xxxxxxx\nClick the Use Recommended Folder button\n- OR -\n"
    "Click the Get another Folder button");
inline const QString kWebProjectsFolder = QStringLiteral("VQ_webProjects");
inline constexpr qint64 kDefaultFolderRow = 1;

bool isInvalidDir(const QString& webDir);

// The parent folder a row names, ending with a backslash: a network row's
// folderPath; a lettered row's path under the letter the drive list gives
// its serial (the stored letter when no drive has it); else the invalid marker.
QString webDirOf(const photostore::FolderRow& row, const PickList& drvs);

// The recommended parent folder, VQ_webProjects in the user's documents
// folder (else the home folder), as a row in the form of the drive or share
// that holds it: nothing when no drive or share of the list holds it.
std::optional<photostore::FolderRow> recommendedFolderRow(const Session& s,
                                                          const volumes::DriveTable& drives);

// Row 1, or the recommended folder when the table has none: opening the
// builder writes nothing, and the row is stored with the first project
// (createProject). Nothing, and `failed` set, when it can be neither read
// nor made.
inline const QString kNoDefaultRow =
    QStringLiteral("ERROR: Default Web Folder record not created in WPFOLDRS");
std::optional<photostore::FolderRow> defaultFolderRow(const Session& s, const volumes::DriveTable& drives,
                                                      bool* failed = nullptr);

// The site folder: the web folder, the prefix and a backslash.
QString siteFolderOf(const QString& webDir, const QString& prefix);

// "Get another folder": the folder picked on this machine (a closing
// separator is added) checked and turned into a row. `refusal` is the
// message of a refused pick (empty: refused or stored nothing silently).
struct PickedFolder {
    std::optional<photostore::FolderRow> row;
    QString webDir;
    QString refusal;
};
PickedFolder pickedFolderRow(const Session& s, const volumes::DriveTable& drives, const QString& localFolder);

// The support files of a site: looked for (case aside), copied when missing
// from the program folder, else from the shipped files, never replaced.
struct SupportFile {
    QString lookFor, copyFrom, writeAs;
};
const QVector<SupportFile>& supportFiles();
// Gives the files that could not be written (empty when all are there).
QStringList checkFiles(const QString& programFolder, const QString& siteFolder);

} // namespace mb::webprojects
