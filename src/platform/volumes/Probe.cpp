/*
 * Runs blocking file-system questions on detached worker threads and waits for them only up to a
 * deadline. probeAll starts one PendingJob per distinct folder and then collects the answers;
 * probeReady takes the same path for one folder. Worker and caller share a State through
 * shared_ptr, so either may finish first, and a process-wide set of keys holds back a second job
 * while one with the same key runs.
 */
#include "platform/volumes/Probe.h"

#include <QFile>
#include <QHash>

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include <sys/statvfs.h>
#include <unistd.h>

namespace mb::volumes {

namespace {

// Keys of jobs still running. Never destroyed: a worker that outlives main()
// must still find it.
struct Running {
    std::mutex m;
    std::set<QString> keys;
};

Running& running()
{
    static Running* r = new Running;
    return *r;
}

} // namespace

struct PendingJob::State {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    bool ok = false;
    bool started = false;
};

bool defaultProbe(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct statvfs st {};
    return ::statvfs(path.constData(), &st) == 0 && ::access(path.constData(), X_OK) == 0;
}

PendingJob::PendingJob(std::function<void()> job, const QString& key) : state_(std::make_shared<State>())
{
    // The early return leaves started false, so waitUntil answers false without waiting. Jobs with
    // an empty key may run side by side.
    if (!key.isEmpty()) {
        std::lock_guard lk(running().m);
        if (!running().keys.insert(key).second)
            return; // the last question to this key is still unanswered
    }
    auto st = state_;
    try {
        std::thread([st, job = std::move(job), key] {
            bool ok = false;
            // A probe that throws has not answered; an exception must not end the program
            // from a worker nobody waits for.
            try {
                job();
                ok = true;
            } catch (...) {
            }
            // The key goes before done is set, so a caller that has seen the job finish can start
            // the same key again at once.
            if (!key.isEmpty()) {
                std::lock_guard lk(running().m);
                running().keys.erase(key);
            }
            {
                std::lock_guard lk(st->m);
                st->done = true;
                st->ok = ok;
            }
            st->cv.notify_all();
        }).detach();
        state_->started = true;
    } catch (const std::system_error&) {
        // No worker exists to erase the key, and a key left behind would block later jobs of that
        // name.
        if (!key.isEmpty()) {
            std::lock_guard lk(running().m);
            running().keys.erase(key);
        }
    }
}

bool PendingJob::waitUntil(Clock::time_point deadline) const
{
    if (!state_->started)
        return false;
    std::unique_lock lk(state_->m);
    state_->cv.wait_until(lk, deadline, [this] { return state_->done; });
    return state_->done && state_->ok;
}

QVector<bool> probeAll(const QStringList& folders, Clock::time_point deadline, const Probe& probe)
{
    struct Asked {
        std::shared_ptr<bool> answer;
        std::unique_ptr<PendingJob> job;
    };
    std::vector<Asked> asked;
    asked.reserve(folders.size());
    QHash<QString, int> first; // a folder listed twice is asked once
    QVector<int> slot;
    for (const QString& f : folders) {
        if (first.contains(f)) {
            slot.push_back(first.value(f));
            continue;
        }
        first.insert(f, int(asked.size()));
        slot.push_back(int(asked.size()));
        auto answer = std::make_shared<bool>(false);
        // The worker may outlive this call, so it holds copies and a shared answer, no references
        // to locals.
        auto job = std::make_unique<PendingJob>([answer, probe, f] { *answer = probe(f); },
                                                QStringLiteral("probe:") + f);
        asked.push_back({answer, std::move(job)});
    }
    std::vector<char> ready;
    ready.reserve(asked.size());
    // The waits run in turn but share one deadline, so ten hung folders cost one timeout, not ten.
    // The answer is read only after waitUntil returned true, since a late worker may still write
    // it.
    for (const Asked& a : asked)
        ready.push_back(a.job->waitUntil(deadline) && *a.answer);
    QVector<bool> out;
    out.reserve(folders.size());
    for (int i : slot)
        out.push_back(ready[size_t(i)] != 0);
    return out;
}

bool probeReady(const QString& folder, std::chrono::milliseconds timeout, const Probe& probe)
{
    return probeAll({folder}, Clock::now() + timeout, probe).value(0);
}

} // namespace mb::volumes
