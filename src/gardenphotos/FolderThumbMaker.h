#pragma once

#include "photostore/ThumbnailPool.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

namespace mb::db {
class Database;
}

// The folder thumbnail screen's own thumbnails: "thumb" + the photo's file
// name, at most 90 pixels on the longer side, in a folder of their own. Each
// photo folder has its own thumbnail folder, so files of one name in two
// photo folders never share a thumbnail.
namespace mb::gardenphotos {

inline constexpr int kFolderThumbSize = 90;

// Below the database folder: "VQdata_sets/", then one folder per photo
// folder, named after it and told apart by a hash of its full path. Ends
// with a separator; empty without a database folder.
QString folderThumbsDir(const QString& databaseFolder, const QString& photoFolder);
// Makes the parent and then the folder itself, one level each; true when
// the folder is there afterwards.
bool makeFolderThumbsDir(const QString& dir);

// "thumb" followed by the file's name, its extension kept.
QString folderThumbName(const QString& file);
// Only files with the extension JPG, in any letter case, get a thumbnail.
bool getsFolderThumb(const QString& file);

// One keepthumbs row per path, even when the path is there already, in one
// transaction. A read-only database records nothing: the files are the
// thumbnails, the rows only a log.
void recordFolderThumbs(const db::Database& db, const QStringList& paths);

// Makes thumbnails of a folder's files on the photo store's worker pool,
// off the window's thread, and records each file written. Rows are the
// folder list's, from 1; `file` gives a row's file name.
class FolderThumbMaker : public QObject {
    Q_OBJECT
public:
    struct Batch {
        int made = 0;       // written or copied
        int unreadable = 0; // a JPG file that is not a picture we can read (or has gone)
        int unwritable = 0; // the thumbnail folder could not be written
    };

    FolderThumbMaker(const db::Database& db, const QString& photoFolder, QString thumbsDir,
                     std::function<QString(int)> file, int threads = 0, QObject* parent = nullptr);
    // What is still queued is dropped; the thumbnails being made are finished.
    ~FolderThumbMaker() override;
    // Drops every queued row and records what was written (at closing).
    void stop();

    const QString& thumbsDir() const { return dir_; }
    // The row's thumbnail file, whether or not it is there; empty without a folder.
    QString thumbOf(int row) const;

    // Queues the rows whose files get a thumbnail; `again` makes those that
    // are there already anew, otherwise a row with a thumbnail, or one found
    // unreadable before, is left out. Gives the number queued.
    int make(const QVector<int>& rows, bool again);
    // Drops the rows still queued of a batch that was not asked `again`.
    void dropQueued();
    int pending() const { return int(pending_.size()); }
    bool isPending(int row) const { return pending_.contains(row); }
    // The lowest row still being made; 0 when none.
    int firstPending() const;

    // A row's thumbnail has been written.
    std::function<void(int row, const QString& thumb)> made;
    // Called after each result while rows are pending, and once when the
    // last of them is done, with what that run of work made and failed.
    std::function<void()> progressed;
    std::function<void(const Batch&)> finished;

private:
    void ready(const photostore::ThumbResult& r);
    void flush();

    const db::Database& db_;
    QString dir_;
    std::function<QString(int)> file_;
    std::unique_ptr<photostore::ThumbnailPool> pool_;
    QSet<int> pending_;
    QSet<int> again_;      // rows of a batch made anew: kept when a page changes
    QSet<int> unreadable_; // not asked again unless made anew
    QStringList written_;  // not yet recorded
    Batch batch_;
};

} // namespace mb::gardenphotos
