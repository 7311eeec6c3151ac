#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Questions to the file system that may never come back (a network mount whose
// server has gone): each runs on a worker of its own and is given up at a deadline.
namespace mb::volumes {

using Clock = std::chrono::steady_clock;

// Answers whether a folder answers at all. Runs on a worker thread.
using Probe = std::function<bool(const QString& folder)>;

// statvfs() and search access of the folder.
bool defaultProbe(const QString& folder);

// A question handed to a worker. A worker that overruns its deadline cannot be
// stopped (the call inside the kernel does not return); it is left to finish on
// its own and its answer is dropped.
class PendingJob {
public:
    // Starts `job` now. With a `key`, a job of the same key that is still running
    // from an earlier call is not started again: the answer is then "no answer",
    // so a hung mount never collects a thread per call.
    PendingJob(std::function<void()> job, const QString& key = {});
    // True when the job finished by `deadline`; false when it overran, threw or
    // could not be started.
    bool waitUntil(Clock::time_point deadline) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Runs `fn` off the calling thread; nothing when it has not answered by `deadline`.
template <class T>
std::optional<T> runWithDeadline(std::function<T()> fn, Clock::time_point deadline, const QString& key = {})
{
    auto out = std::make_shared<std::optional<T>>();
    PendingJob job([out, fn = std::move(fn)] { *out = fn(); }, key);
    if (!job.waitUntil(deadline))
        return std::nullopt;
    return *out;
}

// Probes every folder at once, each on its own worker, all against one deadline.
// A folder that has not answered by then is not ready.
QVector<bool> probeAll(const QStringList& folders, Clock::time_point deadline,
                       const Probe& probe = defaultProbe);

// One folder; not ready when it has not answered within `timeout`.
bool probeReady(const QString& folder, std::chrono::milliseconds timeout, const Probe& probe = defaultProbe);

} // namespace mb::volumes
