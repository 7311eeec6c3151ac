#pragma once

#include "platform/paths/WinPath.h"
#include "platform/volumes/DriveTable.h"

#include <QString>
#include <QStringList>

// Stored Windows-style paths to local paths and back, through the drive table:
// a letter stands for its drive's folder, a share root for the folder mapped to
// it (the deepest root that holds the path wins).
namespace mb::paths {

struct LocalPath {
    QString base;         // the drive's or share's local folder, taken as it is
    QStringList segments; // below it, letter case as stored
    bool folder = false;

    bool isValid() const { return !base.isEmpty(); }
    // base/seg/seg, with a trailing slash for a folder.
    QString path() const;
};

// Invalid when the stored text is not a stored path, its letter stands for no
// folder, or no share root holds it.
LocalPath resolveStored(const volumes::DriveTable& drives, const QString& stored);
QString toLocal(const volumes::DriveTable& drives, const QString& stored);

// The stored form of an absolute local path: the share root or letter whose
// folder holds it most closely (explicit mappings first on a tie, then share
// roots, then letters). A trailing slash gives a trailing backslash. Empty for a
// relative path or a name that holds a backslash, which a stored path cannot say.
QString toStored(const volumes::DriveTable& drives, const QString& local);

} // namespace mb::paths
