#include "platform/db/SchemaProgress.h"

#include "platform/db/LayoutWork.h"

#include <QByteArray>

#include <sqlite3.h>

#include <mutex>
#include <thread>

namespace mb::db {

namespace {

struct Reporter {
    std::mutex lock;
    SchemaProgress* progress = nullptr;
    std::thread::id thread;
};

Reporter& schemaReporter()
{
    static Reporter r;
    return r;
}

// SQLite's sorter takes its memory from the cache: while the layout changes it
// sorts an index in runs this small, one at a time, where a run of the whole
// cache held it in one call for two seconds without a word at a million plants,
// and was no faster.
constexpr int kLayoutCacheKiB = 2000;
// Helper threads sort an index's runs beside the one that reads the table:
// a new index over a million plants is made in about half the time.
constexpr int kLayoutSortThreads = 4;
// A check costs one reading of the clock; a thousand steps of SQLite's
// machine take well under a millisecond.
constexpr int kOpsPerCheck = 1000;
constexpr int kPulseMs = 40;

void setPragma(sqlite3* db, const char* name, int value)
{
    sqlite3_exec(db, (QByteArray("PRAGMA ") + name + '=' + QByteArray::number(value)).constData(), nullptr,
                 nullptr, nullptr);
}

} // namespace

void setSchemaProgress(SchemaProgress* progress)
{
    Reporter& r = schemaReporter();
    const std::lock_guard<std::mutex> held(r.lock);
    r.progress = progress;
    r.thread = std::this_thread::get_id();
}

LayoutWork::LayoutWork(sqlite3* db, int total) : db_(db)
{
    setPragma(db_, "cache_size", -kLayoutCacheKiB);
    setPragma(db_, "threads", kLayoutSortThreads);
    Reporter& r = schemaReporter();
    {
        const std::lock_guard<std::mutex> held(r.lock);
        if (r.thread == std::this_thread::get_id())
            progress_ = r.progress;
    }
    if (!progress_)
        return;
    progress_->begin(total);
    sincePulse_.start();
    sqlite3_progress_handler(db_, kOpsPerCheck, &LayoutWork::pulse, this);
}

LayoutWork::~LayoutWork()
{
    setPragma(db_, "cache_size", -kCacheKiB);
    setPragma(db_, "threads", 0);
    if (!progress_)
        return;
    sqlite3_progress_handler(db_, 0, nullptr, nullptr);
    progress_->end();
}

void LayoutWork::stepDone()
{
    if (!progress_)
        return;
    progress_->step(++done_);
    sincePulse_.restart();
}

int LayoutWork::pulse(void* self)
{
    auto* w = static_cast<LayoutWork*>(self);
    if (w->sincePulse_.elapsed() >= kPulseMs) {
        w->progress_->step(w->done_);
        w->sincePulse_.restart();
    }
    return 0; // never stops the work: it finishes or rolls back whole
}

} // namespace mb::db
