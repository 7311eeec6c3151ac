#pragma once

#include "platform/db/Database.h"

#include <condition_variable>
#include <functional>
#include <mutex>

namespace mb::test {

// Another program's commit between two parts of a read in parts on `db`:
// `commit` runs (on the reading thread) once the first part of a read has
// read and before any other part of it reads, so those parts see the
// commit and the first does not. Only in the first read, unless `everyRead`.
class CommitBetweenParts {
public:
    CommitBetweenParts(const db::Database& db, std::function<void()> commit, bool everyRead = false)
        : db_(db), commit_(std::move(commit)), everyRead_(everyRead)
    {
        db_.setPartHook([this](int part, bool done) {
            std::unique_lock lock(mutex_);
            if (part == 0 && done) {
                if (everyRead_ || commits_ == 0) {
                    commit_();
                    ++commits_;
                }
                committed_.notify_all();
            } else if (part > 0 && !done) {
                committed_.wait(lock, [this] { return commits_ > 0; });
            }
        });
    }
    ~CommitBetweenParts() { db_.setPartHook({}); }
    CommitBetweenParts(const CommitBetweenParts&) = delete;
    CommitBetweenParts& operator=(const CommitBetweenParts&) = delete;

    int commits() const
    {
        std::lock_guard lock(mutex_);
        return commits_;
    }

private:
    const db::Database& db_;
    std::function<void()> commit_;
    const bool everyRead_;
    mutable std::mutex mutex_;
    std::condition_variable committed_;
    int commits_ = 0;
};

} // namespace mb::test
