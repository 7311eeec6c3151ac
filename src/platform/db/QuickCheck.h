#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>

namespace mb::db {

// SQLite's own quick check of a whole file, on a connection of its own that
// can write nothing, so it may run on any thread while the program works.
class QuickCheck {
public:
    // `unchanging`: the file lies where no other program can change it (read-only
    // media), and is read as it stands.
    QuickCheck(QString file, bool unchanging, std::chrono::milliseconds limit);

    // What the check found: empty when the file is sound, or when it could not
    // finish within the limit or was stopped (then `finished()` is false).
    QStringList run();
    bool finished() const { return finished_; }
    // Stops a run from any thread.
    void stop() { stopped_ = true; }

private:
    QString file_;
    bool unchanging_;
    std::chrono::milliseconds limit_;
    std::atomic<bool> stopped_{false};
    bool finished_ = false;
};

} // namespace mb::db
