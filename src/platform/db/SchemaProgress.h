#pragma once

namespace mb::db {

// Told how far an open has gone in bringing a file up to its layout, so that
// a program can show it is working through a long change. Its calls come
// while the connection is in the middle of that work: they must not touch
// any database, and must not throw.
class SchemaProgress {
public:
    virtual ~SchemaProgress() = default;
    // `total` steps are to be made: the copy taken before the layout changes,
    // each change of columns, keys and indexes, and the commit. Nothing is
    // said of a file that is already up to date.
    virtual void begin(int total) = 0;
    // `done` steps are made; said again now and then while one long step
    // runs, with the same count, so a window can be repainted.
    virtual void step(int done) = 0;
    // The work is over: committed whole, or rolled back by a failure.
    virtual void end() = 0;
};

// The reporter of every open from then on, on the thread that sets it (opens
// on other threads tell nothing); none when null. It must outlive every open
// made while it is set.
void setSchemaProgress(SchemaProgress* progress);

} // namespace mb::db
