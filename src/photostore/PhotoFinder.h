#pragma once

#include "frame/Session.h"
#include "photostore/PhotoRecord.h"
#include "platform/paths/CaseLookup.h"
#include "platform/volumes/DriveTable.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

// Where a photo's file is now. A photo row names a folder code and a file name;
// the folder (paths) keeps the drive letter it had, so when that letter no longer
// holds the file the photo drive and then the other drives are tried with the
// same path below the letter. A network folder is only ever found at its own
// path. The search never changes a row: the next lookup searches again.
namespace mb::photostore {

struct PhotoFile {
    enum class Where {
        Stored,     // the picture is in the row itself
        Own,        // at the folder's own drive letter or share
        PhotoDrive, // under the session's photo drive letter
        OtherDrive, // under another drive of the drive list
        NotFound,
        NoFolder, // the folder code names no photo folder
        Refused,  // the row names a path that would leave its folder
    };
    Where where = Where::NotFound;
    QString local;    // the file on this machine, when found
    QString stored;   // Windows-style path that held it, "F:\Photos\img.jpg"
    QString expected; // the row's own path, for messages; empty without a folder

    bool found() const
    {
        return where == Where::Own || where == Where::PhotoDrive || where == Where::OtherDrive;
    }
};

// Told of each drive letter a search stands in for the folder's own, just
// before the file is looked for there (the photo drive, then the others), so
// a screen can say where it is searching. Not told when the file is at its own
// place or the folder is a share.
using DriveTried = std::function<void(QChar letter, PhotoFile::Where where)>;

// A snapshot of the drives, the drive list, the photo folders and the photo
// drive, safe to share between threads. Folders are resolved once per
// snapshot (clear() forgets them); files are looked up on every call.
class PhotoFinder {
public:
    PhotoFinder(std::shared_ptr<const volumes::DriveTable> drives, PickList drvs, PickList pths,
                QString photodrive);
    // From the session's drvs, pths and photodrive.
    static std::shared_ptr<PhotoFinder> fromSession(const Session& s,
                                                    std::shared_ptr<const volumes::DriveTable> drives);
    // True while the session's drvs, pths and photodrive are still those this
    // snapshot was made from. A screen left open while a child adds or changes
    // a folder sees the change here.
    bool follows(const Session& s) const;
    // A snapshot of the session as it stands, over the same drives.
    std::shared_ptr<PhotoFinder> renewed(const Session& s) const;

    PhotoFile find(const PhotoRecord& photo, const DriveTried& tried = {}) const;
    PhotoFile find(qint64 picpathcd, const QString& picfname, const QString& picftype,
                   const DriveTried& tried = {}) const;
    // A full stored path (a video's still picture) at its own place only; empty when absent.
    QString findStored(const QString& storedFile) const;
    // The local folder of a stored folder at its own letter or share, when its
    // drive is ready; empty otherwise.
    QString localFolder(const QString& storedFolder) const;

    void clear();
    const volumes::DriveTable& drives() const { return *drives_; }

private:
    struct Candidate {
        QString local;  // folder on this machine; empty when that drive lacks it
        QString stored; // the stored folder with the letter that found it
        PhotoFile::Where where;
        QChar letter; // the letter standing in; none for the own place
    };
    struct Folder {
        bool valid = false;
        QVector<Candidate> candidates;
    };
    Folder folder(const QString& text) const;
    Folder resolve(const QString& text) const;
    bool driveReady(QChar letter) const;

    std::shared_ptr<const volumes::DriveTable> drives_;
    PickList drvs_;
    QHash<qint64, QString> pths_;                // folder code -> folder text, trimmed
    QVector<std::pair<qint64, QString>> source_; // the folder rows as given, for follows()
    QChar photodrive_;
    mutable paths::CaseFinder names_;
    mutable std::mutex m_;
    mutable QHash<QString, Folder> folders_;
};

// Makes `finder` a snapshot of the session as it stands: kept while it
// follows, renewed over the same drives otherwise. True when renewed.
template <class Finder>
bool followSession(std::shared_ptr<Finder>& finder, const Session& s)
{
    if (!finder || finder->follows(s))
        return false;
    finder = finder->renewed(s);
    return true;
}

} // namespace mb::photostore
