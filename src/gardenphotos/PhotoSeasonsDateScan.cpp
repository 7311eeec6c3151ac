/*
 * Finds the dates on which undated photos were taken and stores them in picheads, a batch at a
 * time. The constructor reads the live photos once and queues those without a date; each step then
 * reads the files of one batch, writes the dates found in one transaction and updates the counts
 * for the report. The time a step takes sets the size of the next batch, so calls stay short on
 * slow storage and grow on fast.
 */
#include "gardenphotos/PhotoSeasonsDateScan.h"

#include "frame/Session.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PicDate.h"
#include "platform/db/Chunks.h"
#include "platform/db/Database.h"

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace mb::gardenphotos {

namespace {

QString counted(int n, const QString& text)
{
    return QString::number(n).rightJustified(8, u' ') + text;
}

constexpr double kBatchMs = 30;
constexpr int kMaxBatch = 1000;
constexpr int kMaxGrowth = 4;

} // namespace

// Scales the batch to fit the target time, within limits. With first 10 and 10 rows done, 15 ms
// gives 30 * 10 / 15 = 20 rows; 100 ms would give 3 and is raised to 10; 5 ms would give 60 and is
// held to 40, four times the last batch.
int nextDateScanBatch(int first, int rows, double elapsedMs)
{
    first = std::max(first, 1);
    rows = std::max(rows, 1);
    const int most = std::max(first, std::min(kMaxBatch, rows * kMaxGrowth));
    // A time of zero would mean dividing by zero, so the batch grows as far as allowed.
    if (elapsedMs <= 0)
        return most;
    const double fits = kBatchMs * rows / elapsedMs;
    // Compared as a double first, so a very large result is never converted to int.
    return fits >= most ? most : std::max(first, int(fits));
}

QString dateScanQuestion()
{
    return QStringLiteral(
        "Click OK to allow Marrowby to automatically\nfind the dates your photos were taken");
}

QString dateScanReport(const DateScanCounts& c)
{
    return QStringList{
        counted(c.scanned, QStringLiteral("Photos in total were scanned")),
        counted(
            c.method1,
            QStringLiteral(" photos dates were found and added successfully to photo records (Method 1)")),
        counted(
            c.method2,
            QStringLiteral(" photos dates were found and added successfully to photo records (Method 2)")),
        QString(),
        counted(c.hadDates, QStringLiteral(" photos already had dates")),
        counted(c.notProcessed, QStringLiteral(" photos could not be processed"))}
        .join(u'\n');
}

PhotoDateScan::PhotoDateScan(const Session& s, std::shared_ptr<const photostore::PhotoFinder> finder,
                             int batch)
    : s_(s), finder_(std::move(finder)), first_(std::max(batch, 1)), batch_(first_)
{
    const db::Database& db = s.data();
    // strpic is named in the statement only when the column exists; otherwise a constant 0 takes
    // its place, and the column positions below stay the same.
    const bool stored = s.FieldPIC && db.hasField(QStringLiteral("picheads"), QStringLiteral("strpic"));
    db::Statement st = db.prepare(
        QStringLiteral("SELECT recno, picpathcd, picfname, picftype, oleflag, %1, (picdate IS NOT NULL AND "
                       "picdate <> '') FROM picheads WHERE deleted = 0 ORDER BY recno")
            .arg(stored ? QStringLiteral("(strpic IS NOT NULL AND length(strpic) > 0)")
                        : QStringLiteral("0")));
    while (st.next()) {
        ++total_;
        if (st.integer(6) != 0) {
            ++counts_.hadDates;
            continue;
        }
        undated_ << Undated{st.integer(0),
                            st.integer(1),
                            st.text(2).trimmed(),
                            st.text(3).trimmed(),
                            st.text(4).trimmed().toUpper(),
                            st.integer(5) != 0};
    }
    counts_.scanned = total_;
    // Photos that already had dates count as done from the start, so done_ reaches total_ when the
    // queue is used up.
    done_ = counts_.hadDates;
}

void PhotoDateScan::step()
{
    struct Found {
        qint64 recno;
        photostore::DateTaken date;
    };
    QElapsedTimer took;
    took.start();
    const int start = next_;
    const int end = std::min(int(undated_.size()), next_ + batch_);
    // The files are found and read on the chunk pool, each row's date in its
    // own place, so the batch's results do not hang on the threads.
    std::vector<photostore::DateTaken> dates(size_t(end - start));
    // Several threads may call the finder at once, so it must allow that. The counts and the
    // database are left alone until the chunks have finished.
    db::forChunks(dates.size(), 8, [&](int, size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            const Undated& u = undated_.at(start + int(i));
            // A web photo's name is an address and finds no file.
            if (u.stored || u.oleflag == u"W" || !finder_)
                continue;
            const photostore::PhotoFile file = finder_->find(u.picpathcd, u.fname, u.ftype);
            if (file.found())
                dates[i] = photostore::dateTaken(file.local);
        }
    });
    QVector<Found> found;
    for (; next_ < end; ++next_, ++done_) {
        const photostore::DateTaken& d = dates[size_t(next_ - start)];
        // Rows skipped above kept an empty date, so they are counted here along with files that
        // were missing or gave no date.
        if (!d.date.isValid()) {
            ++counts_.notProcessed;
            continue;
        }
        found << Found{undated_.at(next_).recno, d};
    }
    // A batch without any dates opens no transaction.
    if (!found.isEmpty()) {
        const db::Database& db = s_.data();
        db::Transaction tx(db);
        for (const Found& f : std::as_const(found))
            db.update(
                QStringLiteral("picheads"), f.recno,
                {{QStringLiteral("picdate"), f.date.date}, {QStringLiteral("picmethod"), f.date.picmethod}});
        tx.commit();
        // Counted after the commit, so the report covers only dates that were stored.
        for (const Found& f : std::as_const(found))
            ++(f.date.picmethod == u"1" ? counts_.method1 : counts_.method2);
    }
    // The time includes the database writes as well as reading the files.
    batch_ = nextDateScanBatch(first_, end - start, double(took.nsecsElapsed()) / 1e6);
}

} // namespace mb::gardenphotos
