#pragma once

#include <QString>
#include <QVector>

#include <memory>

namespace mb {
class Session;
}
namespace mb::photostore {
class PhotoFinder;
}

// Filling the missing photo dates from the files, after the spring date was
// edited: every photo row is scanned, an undated one whose file is found
// takes the camera's date (method 1) or the file's date (method 2). The
// work goes in batches, each one transaction, so the window stays live
// between them and Cancel keeps what the finished batches wrote.
namespace mb::gardenphotos {

struct DateScanCounts {
    int scanned = 0;
    int method1 = 0;
    int method2 = 0;
    int hadDates = 0;
    int notProcessed = 0;
    bool operator==(const DateScanCounts&) const = default;
};

// The closing message's five lines.
QString dateScanReport(const DateScanCounts& c);
// The question asked before anything is read.
QString dateScanQuestion();

// The rows of the batch after one of `rows` that took `elapsedMs`: as many
// as fill about 30 ms at that pace, never fewer than the first batch, at
// most four times the last and 1,000. Every batch ends in a commit that
// waits for the disk, so fifty at a time spent more on commits than on
// the files; a Cancel is still heard within a batch.
int nextDateScanBatch(int first, int rows, double elapsedMs);

class PhotoDateScan {
public:
    // Reads the list of photo rows (not their files). The first batch has
    // `batch` rows; the later ones follow nextDateScanBatch.
    PhotoDateScan(const Session& s, std::shared_ptr<const photostore::PhotoFinder> finder, int batch = 50);

    int total() const { return total_; }
    int done() const { return done_; }
    bool finished() const { return next_ >= undated_.size(); }
    // Reads the next batch's files and writes their dates in one transaction.
    void step();
    const DateScanCounts& counts() const { return counts_; }

private:
    struct Undated {
        qint64 recno = 0;
        qint64 picpathcd = 0;
        QString fname, ftype, oleflag;
        bool stored = false;
    };
    const Session& s_;
    std::shared_ptr<const photostore::PhotoFinder> finder_;
    int first_;
    int batch_;
    QVector<Undated> undated_;
    int next_ = 0;
    int total_ = 0;
    int done_ = 0;
    DateScanCounts counts_;
};

} // namespace mb::gardenphotos
