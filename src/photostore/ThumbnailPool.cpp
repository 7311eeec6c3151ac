/*
 * Takes requests for thumbnails on the pool's own thread, makes each on a worker and brings the
 * result back through a mailbox to ready(). Each request becomes a Job, kept in jobs_ under photo
 * number and copy name until it is delivered or cancelled; that table also stops a second request
 * for the same key. Worker and pool share the Job's atomic state, which settles whether a cancel
 * or the start of the work came first. Workers touch neither jobs_ nor setup_, since the pool may
 * be gone before they finish.
 */
#include "photostore/ThumbnailPool.h"

#include "frame/Session.h"
#include "photostore/Mailbox.h"

#include <QSet>
#include <QThread>

#include <atomic>

namespace mb::photostore {

// Shared by jobs_, the worker's closure and the posted result, so it lives until the last of them
// lets go. `work` is filled before queueing and only read afterwards; the two atomics carry what
// both threads need to know.
struct ThumbnailPool::Job {
    enum State { Queued, Running, Cancelled };
    ThumbJob work;
    std::atomic<int> state{Queued};
    std::atomic<bool> dropped{false};
};

ThumbnailPool::ThumbnailPool(ThumbnailSetup setup, QObject* parent)
    : QObject(parent), setup_(std::move(setup)), box_(std::make_shared<Mailbox>(this)),
      workers_(std::make_unique<QThreadPool>())
{
    // Registered once per process so that a ThumbResult can travel through a queued connection to
    // a receiver on another thread.
    static const int registered = qRegisterMetaType<ThumbResult>();
    Q_UNUSED(registered);
    workers_->setMaxThreadCount(setup_.threads > 0 ? setup_.threads : QThread::idealThreadCount());
}

ThumbnailPool::~ThumbnailPool()
{
    // The box is closed first, so a worker finishing during the steps below cannot have its result
    // delivered to a pool half taken down.
    box_->close();
    cancelAll();
    workers_->clear();
    // A screen closing while a large picture is decoded must not wait for
    // it: the thumbnails in hand finish on their workers, their results
    // finding the box closed, and the workers are let go on a thread of
    // Qt's own pool, which the application waits for as it ends.
    QThreadPool* workers = workers_.release();
    // Deleting a QThreadPool waits for its running threads, so it is done here only when none is
    // active.
    if (workers->activeThreadCount() == 0)
        delete workers;
    else
        QThreadPool::globalInstance()->start([workers] { delete workers; });
}

void ThumbnailPool::follow(const Session& s)
{
    followSession(setup_.finder, s); // jobs queued keep the finder they were given
}

int ThumbnailPool::request(const Session& s, const QVector<qint64>& picnos, bool refresh)
{
    follow(s);
    const QVector<PhotoRecord> rows = readPhotos(s, picnos);
    QSet<qint64> have;
    int count = 0;
    for (const PhotoRecord& r : rows) {
        have.insert(r.picno);
        count += request(r, refresh) ? 1 : 0;
    }
    QSet<qint64> answered;
    for (qint64 n : picnos) {
        if (have.contains(n) || answered.contains(n) || jobs_.contains({n, {}}))
            continue;
        answered.insert(n);
        // A number without a row gets a job too, though no worker sees it: it counts as pending
        // and can be cancelled until the posted answer arrives.
        auto job = std::make_shared<Job>();
        job->work.photo.picno = n;
        jobs_.insert({n, {}}, job);
        ThumbResult missing;
        missing.picno = n;
        missing.status = ThumbStatus::NotFound;
        // Answered later like every other result, so callers see one order of events.
        box_->post([this, job, missing] { deliver(job, missing); });
        ++count;
    }
    return count;
}

bool ThumbnailPool::request(const PhotoRecord& photo, bool refresh)
{
    return request(photo, {setup_.folder, setup_.size, {}, false, refresh}, setup_.wantImages);
}

bool ThumbnailPool::request(const PhotoRecord& photo, const CopyRequest& copy)
{
    return request(photo, copy, false);
}

bool ThumbnailPool::request(const PhotoRecord& photo, const CopyRequest& copy, bool wantImage)
{
    auto job = std::make_shared<Job>();
    job->work.photo = photo;
    job->work.finder = setup_.finder;
    job->work.folder = copy.folder;
    job->work.types = setup_.types;
    job->work.size = copy.size;
    job->work.quality = setup_.quality;
    job->work.refresh = copy.refresh;
    job->work.wantImage = wantImage;
    job->work.name = copy.name;
    job->work.asIs = copy.asIs;
    return add(job);
}

bool ThumbnailPool::add(const std::shared_ptr<Job>& job)
{
    const Key key{job->work.photo.picno, job->work.name};
    if (jobs_.contains(key))
        return false;
    jobs_.insert(key, job);
    queue(job);
    return true;
}

void ThumbnailPool::queue(const std::shared_ptr<Job>& job)
{
    std::weak_ptr<Mailbox> weakBox = box_;
    // The worker holds all it needs: it may outlive the pool.
    workers_->start([this, job, weakBox, make = setup_.make] {
        // Only one of the worker and cancel() can move the state away from Queued. If the worker
        // wins, cancel() can still set `dropped`, and deliver() then keeps the result back.
        int expected = Job::Queued;
        if (!job->state.compare_exchange_strong(expected, Job::Running))
            return; // cancelled while it waited
        ThumbResult result = make ? make(job->work) : makeThumbnail(job->work);
        if (auto box = weakBox.lock())
            box->post([this, job, result = std::move(result)]() mutable { deliver(job, std::move(result)); });
    });
}

void ThumbnailPool::deliver(const std::shared_ptr<Job>& job, ThumbResult result)
{
    // The key may by now belong to a newer job, asked for after this one was cancelled, so the
    // entry is removed only when it is this very job.
    auto it = jobs_.find({result.picno, result.name});
    if (it != jobs_.end() && it.value() == job)
        jobs_.erase(it);
    if (job->dropped.load() || job->state.load() == Job::Cancelled)
        return;
    emit ready(result);
}

int ThumbnailPool::cancel(qint64 picno)
{
    return cancel(Key{picno, {}});
}

int ThumbnailPool::cancel(const Key& key)
{
    auto it = jobs_.find(key);
    if (it == jobs_.end())
        return 0;
    const std::shared_ptr<Job> job = it.value();
    jobs_.erase(it);
    // Set even when the job is already running. The return value is 1 only for work that had not
    // started.
    job->dropped = true;
    int expected = Job::Queued;
    return job->state.compare_exchange_strong(expected, Job::Cancelled) ? 1 : 0;
}

int ThumbnailPool::cancelAll()
{
    int n = 0;
    // cancel() erases from jobs_, so the loop runs over a copy of the keys.
    const QList<Key> keys = jobs_.keys();
    for (const Key& key : keys)
        n += cancel(key);
    return n;
}

QMetaObject::Connection ThumbnailPool::onReady(QObject* context, std::function<void(const ThumbResult&)> fn)
{
    return connect(this, &ThumbnailPool::ready, context,
                   [fn = std::move(fn)](const ThumbResult& r) { fn(r); });
}

} // namespace mb::photostore
