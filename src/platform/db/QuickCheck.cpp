/*
 * Runs SQLite's quick_check on a private read-only connection and sorts the outcome into sound,
 * damaged or unknown. The returned list has to be read together with finished(). The time limit
 * and stop() both act through one progress callback, which interrupts the running step.
 */
#include "platform/db/QuickCheck.h"

#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

namespace mb::db {

QuickCheck::QuickCheck(QString file, bool unchanging, std::chrono::milliseconds limit)
    : file_(std::move(file)), unchanging_(unchanging), limit_(limit)
{
}

QStringList QuickCheck::run()
{
    // `stopped_` is not cleared here, so a stop() that comes before the run still ends it.
    finished_ = false;
    // Encoding the path as a URL keeps a "#" or "?" in a file name from being read as the start of
    // a fragment or query.
    QUrl url = QUrl::fromLocalFile(QFileInfo(file_).absoluteFilePath());
    // With immutable=1 SQLite takes no locks and looks for no changes, which holds good only while
    // nobody writes the file.
    url.setQuery(unchanging_ ? QStringLiteral("mode=ro&immutable=1") : QStringLiteral("mode=ro"));
    sqlite3* db = nullptr;
    QStringList found;
    if (sqlite3_open_v2(url.toString(QUrl::FullyEncoded).toUtf8().constData(), &db,
                        SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        found << QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
        // A failed open can still leave a handle that must be closed.
        sqlite3_close_v2(db);
        finished_ = true;
        return found;
    }
    sqlite3_busy_timeout(db, 1000);
    // Every few thousand steps: is the time up, or was it stopped?
    const auto until = std::chrono::steady_clock::now() + limit_;
    struct Stop {
        std::chrono::steady_clock::time_point until;
        const std::atomic<bool>* stopped;
    } stop{until, &stopped_};
    sqlite3_progress_handler(
        db, 10000,
        [](void* p) -> int {
            const auto* s = static_cast<const Stop*>(p);
            return *s->stopped || std::chrono::steady_clock::now() > s->until ? 1 : 0;
        },
        &stop);
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(20)", -1, &st, nullptr);
    while (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        found << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    // Reset returns the error of the last step, which the loop above did not keep; without a
    // statement the prepare's code stands in.
    const int done = st ? sqlite3_reset(st) : rc;
    sqlite3_finalize(st);
    // Extended codes carry the primary code in the low byte: 517 & 0xFF is 5, SQLITE_BUSY.
    const int primary = done & 0xFF;
    if (primary == SQLITE_INTERRUPT || primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        found.clear(); // not checked: nothing is known
    } else {
        finished_ = true;
        // A sound file yields the single row "ok". The error text is added when no row explains
        // the failure, and must be read before the close.
        if (found == QStringList{QStringLiteral("ok")})
            found.clear();
        else if (done != SQLITE_OK && found.isEmpty())
            found << QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_close_v2(db);
    return found;
}

} // namespace mb::db
