#pragma once

#include "photostore/Thumbnails.h"

#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <QVector>

#include <functional>
#include <memory>

namespace mb {
class Session;
}

// Thumbnails made off the window's thread. Requests go by photo number; each
// is made once on a worker (reduced-size decoding, JPEG save) and its result
// comes back on the pool's own thread through ready(). Queued work can be
// cancelled; a result whose pool or receiver has gone is dropped.
namespace mb::photostore {

class Mailbox;

// A copy of a photo in a folder of its own (a web site): its size limit and
// file name, or the file copied as it is (a video).
struct CopyRequest {
    QString folder;
    int size = kThumbnailSize;
    QString name;
    bool asIs = false;
    bool refresh = false;
};

struct ThumbnailSetup {
    QString folder; // the thumbnail folder on this machine
    std::shared_ptr<const PhotoFinder> finder;
    ImageTypes types;
    int size = kThumbnailSize;
    int quality = -1;       // JPEG quality; -1 the library's default
    int threads = 0;        // workers; 0 one per core
    bool wantImages = true; // results carry the thumbnail decoded
    // What makes one thumbnail on a worker; empty: makeThumbnail (a test stands in a slow one).
    std::function<ThumbResult(const ThumbJob&)> make;
};

class ThumbnailPool : public QObject {
    Q_OBJECT

public:
    explicit ThumbnailPool(ThumbnailSetup setup, QObject* parent = nullptr);
    // Drops what is queued and never waits: a thumbnail being made now is
    // finished on its worker and dropped, and the workers go after it.
    ~ThumbnailPool() override;

    // Reads the photos' rows in one query (on this thread, where the database
    // lives) and queues them, after follow(). A number without a row answers NotFound; a
    // number already queued is not queued twice. Gives the number of results to come.
    int request(const Session& s, const QVector<qint64>& picnos, bool refresh = false);
    // Queues one photo whose row the caller has; false when it is queued already.
    bool request(const PhotoRecord& photo, bool refresh = false);
    // Queues a copy of its own; its result carries the copy's name. False
    // when a copy of that photo and name is queued already.
    bool request(const PhotoRecord& photo, const CopyRequest& copy);

    // Queued work that has not started is dropped and answers nothing; a
    // thumbnail being made is finished but its result is dropped too.
    // cancel() drops the photo's thumbnail, cancelAll() every job.
    int cancel(qint64 picno);
    int cancelAll();

    // Photos asked for whose results have not been delivered.
    int pending() const { return int(jobs_.size()); }
    bool isPending(qint64 picno) const { return jobs_.contains({picno, {}}); }

    // Calls `fn` on `context`'s thread for every result until `context` goes.
    QMetaObject::Connection onReady(QObject* context, std::function<void(const ThumbResult&)> fn);

    const ThumbnailSetup& setup() const { return setup_; }
    void setFinder(std::shared_ptr<const PhotoFinder> finder) { setup_.finder = std::move(finder); }
    // Renews the finder when the session's folders or drives have changed
    // since it was made, so a photo of a folder added meanwhile is found.
    void follow(const Session& s);

signals:
    void ready(const mb::photostore::ThumbResult& result);

private:
    struct Job;
    using Key = std::pair<qint64, QString>; // photo, copy name (empty for a thumbnail)
    bool request(const PhotoRecord& photo, const CopyRequest& copy, bool wantImage);
    bool add(const std::shared_ptr<Job>& job);
    int cancel(const Key& key);
    void queue(const std::shared_ptr<Job>& job);
    void deliver(const std::shared_ptr<Job>& job, ThumbResult result);

    ThumbnailSetup setup_;
    std::shared_ptr<Mailbox> box_;
    QHash<Key, std::shared_ptr<Job>> jobs_; // this thread only
    std::unique_ptr<QThreadPool> workers_;
};

} // namespace mb::photostore
