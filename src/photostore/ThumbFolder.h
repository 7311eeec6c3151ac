#pragma once

#include "frame/Session.h"
#include "platform/volumes/DriveTable.h"

#include <QString>

// The database's thumbnail folder (row 0 of wpfoldrs, kept with its drive's
// volume serial so a re-lettered drive is still recognised) and its files.
namespace mb::photostore {

inline const QString kThumbnailFolderName = QStringLiteral("VQ_thumbnails");

// "<picno>-100.jpg".
QString thumbnailFileName(qint64 picno);

// The thumbnail folder as a stored path ending with a backslash: for a
// lettered folder the present letter of the drive whose serial row 0 keeps
// (from drvs, so lower case), ":" and noDRVpath; for a network folder its
// folderPath, untested. Empty when there is no usable row 0 or its drive is
// not in drvs. The stored drvletter is never used.
QString getTNpath(const Session& s);

// The folder the thumbnail screens offer: the database folder's VQ_thumbnails.
QString defaultThumbnailFolder(const Session& s);

enum class MissingThumbnailFolder {
    None,          // no folder when the database records none
    CreateDefault, // the database folder's VQ_thumbnails, made when missing
};

// The thumbnail folder on this machine, ending with a slash, when it exists:
// getTNpath through the drive table (letter case of the names aside; a drive
// or share that is not ready is not asked). A database that records no folder
// gets the default folder when `missing` says so.
QString thumbnailFolder(const Session& s, const volumes::DriveTable& drives,
                        MissingThumbnailFolder missing = MissingThumbnailFolder::None);

} // namespace mb::photostore
