#include "platform/db/Chunks.h"

#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace mb::db {

namespace {

// The chunks' own pool: work queued on the global pool by others never
// holds a list back, and only chunks wait on chunks.
QThreadPool& chunkPool()
{
    static QThreadPool pool;
    return pool;
}

class Chunk : public QRunnable {
public:
    Chunk(const std::function<void(int, size_t, size_t)>& fn, int index, size_t begin, size_t end,
          QSemaphore& done)
        : fn_(fn), index_(index), begin_(begin), end_(end), done_(done)
    {
        setAutoDelete(false);
    }
    void run() override
    {
        try {
            fn_(index_, begin_, end_);
        } catch (...) {
            error = std::current_exception();
        }
        done_.release();
    }
    std::exception_ptr error;

private:
    const std::function<void(int, size_t, size_t)>& fn_;
    int index_;
    size_t begin_, end_;
    QSemaphore& done_;
};

// Waits for the chunks still running, yielding for a while before it
// sleeps: they are short, and a caller that slept would, on a busy machine,
// wait long for a CPU once they ended.
void awaitChunks(QSemaphore& done, int chunks)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
    while (!done.tryAcquire(chunks)) {
        if (std::chrono::steady_clock::now() >= until) {
            done.acquire(chunks);
            return;
        }
        QThread::yieldCurrentThread();
    }
}

// How many chunks [0, n) makes, and the items of each but the last.
std::pair<size_t, size_t> chunksOf(size_t n, size_t minChunk)
{
    const size_t most = std::clamp<size_t>(size_t(QThread::idealThreadCount()), 1, 8);
    const size_t chunks = std::clamp<size_t>(n / std::max<size_t>(minChunk, 1), 1, most);
    return {chunks, (n + chunks - 1) / chunks};
}

} // namespace

int forChunksHere(size_t n, size_t minChunk, const std::function<void(int, size_t, size_t)>& fn)
{
    const auto [chunks, per] = chunksOf(n, minChunk);
    for (size_t c = 0; c < chunks; ++c)
        fn(int(c), std::min(n, c * per), std::min(n, (c + 1) * per));
    return int(chunks);
}

int forChunks(size_t n, size_t minChunk, const std::function<void(int, size_t, size_t)>& fn)
{
    QThreadPool& pool = chunkPool();
    const auto [chunks, per] = chunksOf(n, minChunk);
    QSemaphore done;
    std::vector<std::unique_ptr<Chunk>> tasks;
    tasks.reserve(chunks);
    for (size_t c = 0; c < chunks; ++c)
        tasks.push_back(
            std::make_unique<Chunk>(fn, int(c), std::min(n, c * per), std::min(n, (c + 1) * per), done));
    for (size_t c = 1; c < chunks; ++c)
        pool.start(tasks[c].get());
    tasks[0]->run();
    // The pool's unstarted chunks run here: no wait for a thread that has not begun.
    for (size_t c = chunks; c-- > 1;)
        if (pool.tryTake(tasks[c].get()))
            tasks[c]->run();
    awaitChunks(done, int(chunks));
    for (const auto& t : tasks)
        if (t->error)
            std::rethrow_exception(t->error);
    return int(chunks);
}

} // namespace mb::db
