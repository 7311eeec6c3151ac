/*
 * Checks raw SQL reads against a small plants table in a temporary database file, and the
 * splitting of a loop into chunks run by several threads. The query tests bind values, step
 * through rows and gather text columns in one shared byte store, from which they are read back
 * later through small per-row handles. The chunk tests tally what the callbacks did and compare
 * the tallies after the call returns or throws. What they expect depends on the machine, since the
 * number of chunks is capped by its threads as well as by eight.
 */
#include "platform/db/Chunks.h"
#include "platform/db/Database.h"
#include "platform/db/RawQuery.h"
#include "support/TempFolder.h"

#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace mb::db;
using mb::test::TempFolder;

namespace {

SchemaRegistry plantsLayout()
{
    SchemaRegistry r;
    r.parse(QStringLiteral("table plants user\n  plantno N 8 0\n  genus C 20\n  cultivar C 30\n"),
            "t.schema");
    return r;
}

} // namespace

TEST(RawQuery, ReadsTextsAsTheirBytesAndKeepsNullApartFromEmpty)
{
    TempFolder tmp;
    const SchemaRegistry schema = plantsLayout();
    auto db = Database::open(tmp.file("a.sqlite"), Location::User, schema, {.create = true});
    db->insert("plants", {{"plantno", 1}, {"genus", "Acer"}, {"cultivar", "Ōsakazuki"}});
    db->insert("plants", {{"plantno", 2}, {"genus", "Acer"}, {"cultivar", ""}});
    // Row 3 has another genus, so the query for Acer below passes it by and its NULL is read by a
    // query of its own.
    db->exec("INSERT INTO plants (plantno, genus, cultivar) VALUES (3, 'Betula', NULL)");

    RawQuery q(
        *db, "SELECT plantno, genus, cultivar FROM plants WHERE genus = ? AND plantno >= ? ORDER BY plantno");
    q.bindAll({QStringLiteral("Acer"), 1});
    RawBytes store;
    std::vector<std::pair<qint64, RawTexts<2>>> rows;
    while (q.next()) {
        RawTexts<2> t;
        // Two texts are taken starting at query column 1, so index 0 in t is genus and index 1 is
        // cultivar. They are looked up in the store after the loop, when the query has moved past
        // these rows.
        store.append(q, 1, t);
        rows.push_back({q.integer(0), t});
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, 1);
    EXPECT_EQ(QString::fromUtf8(store.text(rows[0].second, 1)), QStringLiteral("Ōsakazuki"));
    EXPECT_FALSE(rows[1].second.isNull(1)) << "an empty text is no NULL";
    EXPECT_TRUE(store.text(rows[1].second, 1).isEmpty());

    RawQuery nulls(*db, "SELECT cultivar FROM plants WHERE plantno = 3");
    ASSERT_TRUE(nulls.next());
    EXPECT_TRUE(nulls.isNull(0));
    // A caller that reads a row and then rejects it keeps the size from before the append and
    // truncates to it.
    const size_t before = store.size();
    RawTexts<1> t;
    store.append(nulls, 0, t);
    EXPECT_TRUE(t.isNull(0));
    store.truncate(before);
    EXPECT_EQ(store.size(), before) << "a row left out gives its bytes back";
    EXPECT_FALSE(nulls.next());
}

TEST(RawQuery, FailuresCarryTheTableLayersCodeAndStatement)
{
    TempFolder tmp;
    const SchemaRegistry schema = plantsLayout();
    auto db = Database::open(tmp.file("a.sqlite"), Location::User, schema, {.create = true});
    try {
        // The constructor alone must throw, without a call of next(), because the statement is
        // prepared there.
        RawQuery q(*db, "SELECT nothing FROM nowhere");
        FAIL() << "a query of a missing table was prepared";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), code::Sql);
        EXPECT_EQ(e.statement(), "SELECT nothing FROM nowhere");
    }
}

TEST(Chunks, EveryItemOnceInContiguousChunksOnThePool)
{
    // The expected count is n / minChunk rounded down, kept between 1 and 8: 35 items at 10 or
    // more a chunk make 3, and 5 items make 1. With no items the callback still runs once, on an
    // empty range.
    const struct {
        size_t n, minChunk;
        int chunks;
    } cases[] = {{0, 10, 1}, {5, 10, 1}, {100, 10, 8}, {35, 10, 3}, {100000, 2048, 8}, {10, 0, 8}};
    // The chunks of a machine with eight threads or more; one with fewer runs no more chunks
    // than it has threads.
    const int threads = std::clamp(QThread::idealThreadCount(), 1, 8);
    for (const auto& c : cases) {
        std::vector<int> seen(c.n, 0);
        std::mutex m;
        std::set<int> chunkIds;
        std::vector<std::pair<size_t, size_t>> ranges;
        const int got = forChunks(c.n, c.minChunk, [&](int chunk, size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i)
                ++seen[i];
            // seen needs no lock, as chunks that do not overlap touch different elements, but the
            // set and the vector are changed as a whole.
            std::lock_guard lock(m);
            chunkIds.insert(chunk);
            ranges.push_back({begin, end});
        });
        EXPECT_EQ(got, std::min(c.chunks, threads)) << c.n << "/" << c.minChunk;
        EXPECT_EQ(int(chunkIds.size()), got);
        for (size_t i = 0; i < c.n; ++i)
            ASSERT_EQ(seen[i], 1) << "item " << i << " of " << c.n;
        // Chunks finish in any order, so their ranges are sorted by begin before neighbours are
        // compared.
        std::sort(ranges.begin(), ranges.end());
        for (size_t i = 1; i < ranges.size(); ++i)
            EXPECT_EQ(ranges[i].first, ranges[i - 1].second) << "contiguous";
    }
}

TEST(Chunks, AFailedChunkIsThrownAfterEveryChunkEnded)
{
    // One chunk a thread, up to eight; a middle one fails where there is one.
    const int chunks = std::clamp(QThread::idealThreadCount(), 1, 8);
    // With eight threads chunk 3 of 0 to 7 fails, with two threads chunk 1, and with one thread
    // chunk 0.
    const int failing = std::min(3, chunks - 1);
    std::atomic<int> ended{0};
    EXPECT_THROW(forChunks(800, 100,
                           [&](int chunk, size_t, size_t) {
                               // Counted before the throw, so the failing chunk is in the total
                               // too.
                               ++ended;
                               if (chunk == failing)
                                   throw std::runtime_error("a chunk failed");
                           }),
                 std::runtime_error);
    EXPECT_EQ(ended.load(), chunks);
}

TEST(Chunks, ChunksWithinChunksNeverWaitOnAFullPool)
{
    // Every pool thread busy with an outer chunk that starts inner chunks:
    // the inner ones the pool cannot start run on their callers.
    std::atomic<int> items{0};
    forChunks(64, 1, [&](int, size_t begin, size_t end) {
        // An outer chunk makes one inner call for an item, 64 in all, and b and e count within
        // that inner call's 800 items. The total is atomic because inner chunks of different calls
        // add to it at once.
        for (size_t i = begin; i < end; ++i)
            forChunks(800, 100, [&](int, size_t b, size_t e) { items += int(e - b); });
    });
    EXPECT_EQ(items.load(), 64 * 800);
}

TEST(Chunks, ACallerRunsTheChunksThePoolHasNotStarted)
{
    // Every pool thread held by other callers' chunks: one more caller runs
    // its own chunks itself and returns before any of them is let go.
    const int threads = QThread::idealThreadCount();
    const int pooled = std::clamp(threads, 1, 8) - 1; // chunks each holder leaves to the pool
    if (pooled < 1)
        GTEST_SKIP() << "one thread: every chunk runs on its caller";
    std::mutex m;
    std::condition_variable changed;
    int held = 0;
    bool release = false;
    auto hold = [&] {
        forChunks(8000, 1000, [&](int chunk, size_t, size_t) {
            std::unique_lock lock(m);
            // Chunk 0 is run by the holder's own thread and takes up no pool thread, so it is left
            // out of the count.
            if (chunk > 0)
                ++held;
            changed.notify_all();
            // Waiting gives up the mutex, so the other held chunks can get in and count
            // themselves.
            changed.wait(lock, [&] { return release; });
        });
    };
    std::vector<std::thread> holders;
    // Rounded up so that the holders together leave at least as many chunks as the machine has
    // threads: with 8 threads pooled is 7 and (8 + 6) / 7 gives 2 holders, which leave 14 chunks.
    for (int i = 0; i < (threads + pooled - 1) / pooled; ++i)
        holders.emplace_back(hold);
    {
        std::unique_lock lock(m);
        // Without this wait the call below could still find a free pool thread and would prove
        // nothing.
        changed.wait(lock, [&] { return held >= threads; });
    }
    std::atomic<int> items{0};
    forChunks(800, 100, [&](int, size_t begin, size_t end) { items += int(end - begin); });
    // An EXPECT and not an ASSERT: returning here would destroy threads that are still joinable,
    // which ends the whole program.
    EXPECT_EQ(items.load(), 800);
    {
        std::lock_guard lock(m);
        release = true;
    }
    changed.notify_all();
    for (std::thread& t : holders)
        t.join();
}
