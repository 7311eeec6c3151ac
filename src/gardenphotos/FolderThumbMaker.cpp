/*
 * Makes small copies of a folder's JPG files on a worker pool and logs the written ones in
 * keepthumbs. A row goes from make() into the pool and the pending set, and comes back through
 * ready(), which counts the result, tells the callbacks and records paths in groups. The pending
 * set decides what counts: a result for a row no longer in it is ignored, which is how
 * dropQueued() and stop() shut out late results. The counts run until the pending set empties,
 * then go to `finished` and start again from 0.
 */
#include "gardenphotos/FolderThumbMaker.h"

#include "frame/Session.h"
#include "photostore/ImageTypes.h"
#include "photostore/PhotoFinder.h"
#include "platform/db/Database.h"
#include "platform/paths/Confine.h"
#include "platform/volumes/DriveTable.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace mb::gardenphotos {

namespace {

constexpr QChar kLetter = QLatin1Char('F');
constexpr qint64 kFolderCode = 1;
constexpr int kRecordEvery = 100; // rows a transaction while a long run goes on

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The pool finds photos through a finder: this one has one drive letter that
// stands for the photo folder, and one folder code for that drive's root.
std::shared_ptr<const photostore::PhotoFinder> folderFinder(const QString& photoFolder)
{
    // The drive letter F is mapped to the photo folder and folder code 1 to "F:\", so a record
    // with code 1 and a bare file name leads to a file in that folder.
    auto drives = std::make_shared<const volumes::DriveTable>(
        QVector<volumes::Volume>{}, QVector<volumes::DriveMapping>{{kLetter, {}, photoFolder}});
    return std::make_shared<photostore::PhotoFinder>(
        drives, PickList{}, PickList{PickRow{QString(kLetter) + QStringLiteral(":\\"), kFolderCode, {}}},
        QString());
}

} // namespace

QString folderThumbsDir(const QString& databaseFolder, const QString& photoFolder)
{
    if (databaseFolder.isEmpty())
        return {};
    // Cleaning the absolute path makes "Roses" and "Roses/" give one hash, and keeps the trailing
    // slash from leaving fileName() empty.
    const QString full = QDir::cleanPath(QFileInfo(photoFolder).absoluteFilePath());
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(full.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
    const QString name = QFileInfo(full).fileName();
    // A folder "Roses" becomes "Roses_" and 12 hex digits; a name that isPlainName() refuses
    // leaves the digits alone.
    const QString own = paths::isPlainName(name) ? name + QLatin1Char('_') + hash : hash;
    return withSlash(QDir(databaseFolder).filePath(QStringLiteral("VQdata_sets/") + own));
}

bool makeFolderThumbsDir(const QString& dir)
{
    if (dir.isEmpty())
        return false;
    // The trailing separator has to go first, or path() would give the folder itself instead of
    // its parent. With mkdir rather than mkpath, a missing database folder makes this fail instead
    // of being created.
    const QString folder = QDir::cleanPath(dir);
    const QString parent = QFileInfo(folder).path();
    if (!QFileInfo(parent).isDir() && !QDir().mkdir(parent))
        return false;
    return QFileInfo(folder).isDir() || QDir().mkdir(folder);
}

QString folderThumbName(const QString& file)
{
    return QStringLiteral("thumb") + file;
}

bool getsFolderThumb(const QString& file)
{
    return photostore::extensionOf(file).compare(QLatin1String("JPG"), Qt::CaseInsensitive) == 0;
}

void recordFolderThumbs(const db::Database& db, const QStringList& paths)
{
    if (paths.isEmpty() || db.isReadOnly())
        return;
    db::Transaction tx(db);
    for (const QString& p : paths)
        db.insert(QStringLiteral("keepthumbs"), {{QStringLiteral("thumfilena"), p}});
    tx.commit();
}

FolderThumbMaker::FolderThumbMaker(const db::Database& db, const QString& photoFolder, QString thumbsDir,
                                   std::function<QString(int)> file, int threads, QObject* parent)
    : QObject(parent), db_(db), dir_(std::move(thumbsDir)), file_(std::move(file))
{
    photostore::ThumbnailSetup setup;
    setup.folder = dir_;
    setup.finder = folderFinder(photoFolder);
    setup.size = kFolderThumbSize;
    setup.threads = threads;
    setup.wantImages = false;
    pool_ = std::make_unique<photostore::ThumbnailPool>(setup);
    pool_->onReady(this, [this](const photostore::ThumbResult& r) { ready(r); });
}

// Nothing is recorded here, so stop() has to come first if thumbnails already written are to get
// their rows.
FolderThumbMaker::~FolderThumbMaker() = default;

// Clearing the batch without calling `finished` makes this a silent end, unlike dropQueued().
void FolderThumbMaker::stop()
{
    pool_->cancelAll();
    pending_.clear();
    again_.clear();
    batch_ = {};
    flush();
}

QString FolderThumbMaker::thumbOf(int row) const
{
    // Without a folder there is no thumbnail, not a name in the current folder.
    return dir_.isEmpty() ? QString() : dir_ + folderThumbName(file_(row));
}

int FolderThumbMaker::make(const QVector<int>& rows, bool again)
{
    if (dir_.isEmpty())
        return 0;
    int queued = 0;
    for (int row : rows) {
        const QString name = file_(row);
        if (!getsFolderThumb(name) || pending_.contains(row))
            continue;
        // Without `again`, a row is skipped when its thumbnail file exists or an earlier try
        // failed to read the photo; with it, both checks are passed over.
        if (!again && (unreadable_.contains(row) || QFileInfo(thumbOf(row)).isFile()))
            continue;
        const QFileInfo info(name);
        photostore::PhotoRecord photo;
        // The row travels as the photo number, and ready() turns it back into a row.
        photo.picno = row;
        photo.picpathcd = kFolderCode;
        // Only the last dot splits the name: "rose.bed.jpg" gives "rose.bed" and "jpg".
        photo.picfname = info.completeBaseName();
        photo.picftype = info.suffix();
        photo.oleflag = QStringLiteral("L");
        // Made anew even when a thumbnail of that name is there.
        if (!pool_->request(
                photo, photostore::CopyRequest{dir_, kFolderThumbSize, folderThumbName(name), false, true}))
            continue;
        // Only a request the pool accepted becomes pending; a refused one would never bring a
        // result, and the batch would not end.
        pending_.insert(row);
        if (again)
            again_.insert(row);
        ++queued;
    }
    return queued;
}

void FolderThumbMaker::dropQueued()
{
    // One unfinished row made anew keeps the whole queue, other rows included. With nothing
    // pending, `finished` is not called a second time.
    if (!again_.isEmpty() || pending_.isEmpty())
        return;
    pool_->cancelAll();
    pending_.clear();
    flush();
    // The exchange resets the counts before the callback runs, so a batch started from inside it
    // counts from 0.
    if (finished)
        finished(std::exchange(batch_, {}));
}

int FolderThumbMaker::firstPending() const
{
    return pending_.isEmpty() ? 0 : *std::min_element(pending_.cbegin(), pending_.cend());
}

void FolderThumbMaker::ready(const photostore::ThumbResult& r)
{
    const int row = int(r.picno);
    if (!pending_.remove(row))
        return;
    again_.remove(row);
    using photostore::ThumbStatus;
    switch (r.status) {
    case ThumbStatus::Made:
    case ThumbStatus::Copied:
        ++batch_.made;
        unreadable_.remove(row);
        written_ << r.thumbnail;
        // With 250 thumbnails written in one run, rows are recorded at 100 and 200, and the last
        // 50 when nothing is pending.
        if (written_.size() >= kRecordEvery)
            flush();
        if (made)
            made(row, r.thumbnail);
        break;
    // Nothing was written, so the row is shown but neither counted nor recorded.
    case ThumbStatus::Existing:
        if (made)
            made(row, r.thumbnail);
        break;
    case ThumbStatus::NoFolder:
        ++batch_.unwritable;
        break;
    case ThumbStatus::Cancelled:
        break;
    default: // not a picture, gone, or a name that cannot be found by
        ++batch_.unreadable;
        // Remembered so that later calls of make() skip the row; a successful remake takes it out
        // again.
        unreadable_.insert(row);
        break;
    }
    if (!pending_.isEmpty()) {
        if (progressed)
            progressed();
        return;
    }
    // Recording comes before `finished`, so the callback finds the log rows already handed to the
    // database.
    flush();
    if (finished)
        finished(std::exchange(batch_, {}));
}

void FolderThumbMaker::flush()
{
    recordFolderThumbs(db_, std::exchange(written_, {}));
}

} // namespace mb::gardenphotos
