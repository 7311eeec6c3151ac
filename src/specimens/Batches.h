#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}

// Batches of specimens: the reference suggestion, the batch page's member
// lines, and the page's own save. A reference is unique over the live
// batches, compared in upper case; a new batch number counts deleted rows.
namespace mb::specimens {

inline constexpr int kBatchRefWidth = 12;

struct BatchRow {
    qint64 recno = 0;
    qint64 batchno = 0;
    QString batchref;
    int batchqty = 0;
    QString batchnotes;
    qint64 plantno = 0;
};

// The live batch of that number.
std::optional<BatchRow> batchByNumber(const db::Database& db, qint64 batchno);
// The next batch number: the highest counting deleted rows + 1, 1 for an empty table.
qint64 nextBatchNo(const db::Database& db);
// True when a live batch other than `exceptRecno` has the reference.
bool batchRefInUse(const db::Database& db, const QString& ref, qint64 exceptRecno = 0);

// The consonants of `rest` shortened to three, with the end rules of the
// reference suggestion; a text of three characters or fewer comes back whole.
QString stripVowels(const QString& rest);
// Suggest: the plant's name letters, the year's last two digits and the first
// free sequence; when the box holds exactly that already, the next batch
// number as digits. Nothing for a missing plant or one without a name part.
std::optional<QString> suggestBatchRef(const db::Database& db, qint64 plantno, const QDate& today,
                                       const QString& inBox);

// The batch page: one line per member in the batch's order.
struct BatchMember {
    QString line;
    qint64 recno = 0;
};
struct BatchMembers {
    QVector<BatchMember> rows;
    int total = 0; // sum of the members' quantities
};
BatchMembers batchMembers(const db::Database& db, qint64 batchno, const QString& dateFormat);
QString batchColumnTitles();

// The batch page's Apply Changes.
enum class BatchRefusal {
    None,
    BlankRef,     // "Batch Reference cannot be blank"
    ZeroQty,      // "Batch Quantity cannot be Zero"
    BelowMembers, // "Batch Quantity cannot be less than Total Number of Specimens"
    RefInUse,     // "This Batch Reference already exists"
};
QString batchRefusalText(BatchRefusal r);
// Checks and writes the batch row. The members' total is the sum of the
// batch's live specimens; the checks run again inside the transaction, so a
// reference another program took meanwhile is refused too.
BatchRefusal applyBatch(const Session& s, qint64 batchRecno, const QString& ref, int qty,
                        const QString& notes);

} // namespace mb::specimens
