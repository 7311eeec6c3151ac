/*
 * Runs a read in parts on several connections and repeats it whole when another connection commits
 * meanwhile. readInParts passes readPartsOnce to readOneState, so the callback may see the same
 * range more than once and must start that range's result afresh. Reader connections stay in
 * readers_ for later reads; openReadersAhead starts opening them in the background, and
 * readPartsOnce collects them from opening_.
 */
#include "platform/db/Database.h"

#include "platform/db/Chunks.h"

#include <sqlite3.h>

#include <optional>
#include <utility>
#include <vector>

namespace mb::db {

bool Database::readersSeeThis() const
{
    // Another connection sees only committed data, so an open transaction here keeps the read on
    // this connection.
    return db_ && !reader_ && !readOnly_ && wal_ && !privateCopy_ && txDepth_ == 0 &&
           sqlite3_get_autocommit(db_) != 0;
}

int Database::readInParts(size_t n, size_t minPart, const PartRead& fn) const
{
    int parts = 0;
    readOneState([&] { parts = readPartsOnce(n, minPart, fn); });
    return parts;
}

void Database::readOneState(const std::function<void()>& read) const
{
    // In a nested call the outer loop does the checking, and an open transaction already holds one
    // snapshot.
    if (readingOneState_ || sqlite3_get_autocommit(db_) == 0) {
        read();
        return;
    }
    struct Reading {
        bool& flag;
        ~Reading() { flag = false; }
    } reading{readingOneState_};
    readingOneState_ = true;
    for (int i = 0; i < kReadsInParts; ++i) {
        // SQLite changes this number for commits of other connections, not for this connection's
        // own.
        const qint64 before = dataVersion();
        read();
        if (dataVersion() == before)
            return;
    }
    // Another program keeps committing: one snapshot, every part here.
    exec(QStringLiteral("BEGIN"));
    struct Ending {
        sqlite3* db;
        bool done = false;
        ~Ending()
        {
            if (!done)
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    } ending{db_};
    // The open transaction makes readersSeeThis false, so readPartsOnce leaves the readers alone.
    read();
    exec(QStringLiteral("COMMIT"));
    ending.done = true;
}

qint64 Database::dataVersion() const
{
    return scalar(QStringLiteral("PRAGMA data_version")).toLongLong();
}

int Database::readPartsOnce(size_t n, size_t minPart, const PartRead& fn) const
{
    const PartHook hook = partHook_;
    const auto run = [&](const Database& conn, int part, size_t begin, size_t end) {
        if (hook)
            hook(part, false);
        fn(conn, part, begin, end);
        if (hook)
            hook(part, true);
    };
    // The same parts here, so that each part of an earlier read is read again.
    if (!readersSeeThis())
        return forChunksHere(n, minPart,
                             [&](int part, size_t begin, size_t end) { run(*this, part, begin, end); });
    // Sized before the parts start: a part keeps a reference to its own slot, which must not move.
    readers_.resize(kMostParts);
    std::vector<std::optional<std::pair<size_t, size_t>>> failed(kMostParts);
    const int parts = forChunks(n, minPart, [&](int part, size_t begin, size_t end) {
        Q_ASSERT(part < kMostParts); // forChunks makes no more
        if (part == 0) {
            run(*this, part, begin, end);
            return;
        }
        std::unique_ptr<Database>& reader = readers_[size_t(part)];
        try {
            if (!reader && size_t(part) < opening_.size() && opening_[size_t(part)].valid()) {
                try {
                    // get() empties the future even when it throws, so a failed opening is not
                    // tried from here twice.
                    reader = opening_[size_t(part)].get();
                } catch (const DbError&) {
                    // opened again below
                }
            }
            if (!reader)
                reader = openReader();
            run(*reader, part, begin, end);
        } catch (const DbError&) {
            // The next read opens a new reader for this part; the range is read again below on
            // this connection, where an error reaches the caller.
            reader.reset();
            failed[size_t(part)] = std::pair(begin, end);
        }
    });
    for (int part = 1; part < parts; ++part)
        if (const auto& range = failed[size_t(part)])
            run(*this, part, range->first, range->second);
    return parts;
}

void Database::openReadersAhead() const
{
    if (!readersSeeThis())
        return;
    readers_.resize(kMostParts);
    opening_.resize(kMostParts);
    for (size_t part = 1; part < size_t(kMostParts); ++part) {
        if (readers_[part] || opening_[part].valid())
            continue;
        opening_[part] = std::async(std::launch::async, [this] {
            std::unique_ptr<Database> reader = openReader();
            // Makes SQLite load the schema now, in the background, instead of at the reader's
            // first real query.
            reader->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE 0"));
            return reader;
        });
    }
}

} // namespace mb::db
