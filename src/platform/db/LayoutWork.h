#pragma once

#include <QElapsedTimer>

struct sqlite3;

namespace mb::db {

class SchemaProgress;

// A connection's page cache, in KiB: lists scan the plant table whole, and a
// larger cache keeps a 100,000-plant database off the disk after the first pass.
constexpr int kCacheKiB = 65536;

// Held while a connection brings its file up to the layout: sets the
// connection up for building indexes and, on the thread that set a
// `SchemaProgress`, tells it how far the change has gone. While one statement
// runs long (an index over a large table), SQLite's progress handler says the
// same count again now and then, so the window is repainted.
class LayoutWork {
public:
    LayoutWork(sqlite3* db, int total);
    ~LayoutWork();
    LayoutWork(const LayoutWork&) = delete;
    LayoutWork& operator=(const LayoutWork&) = delete;

    void stepDone();

private:
    static int pulse(void* self);

    sqlite3* db_;
    SchemaProgress* progress_ = nullptr;
    int done_ = 0;
    QElapsedTimer sincePulse_;
};

} // namespace mb::db
