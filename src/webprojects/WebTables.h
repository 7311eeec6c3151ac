#pragma once

#include <QString>
#include <QVector>

namespace mb::db {
class Database;
}

// The rules of the web-project tables: a project (wpheds) numbered from 2,
// its pages (wpagdets) with an identity that never changes and an order
// with gaps, and the photos placed on them (wpdets), ordered on their page.
// New numbers count deleted rows where the rule says so, and every write
// runs in one transaction, its numbers taken inside it.
namespace mb::webprojects {

inline const QString kFirstPageTitle = QStringLiteral("Edit me...");

// 2 for an empty table; else the highest of all rows, deleted ones too, + 1 (never below 2).
qint64 newProjno(const db::Database& db);

struct PageMade {
    qint64 recno = 0;
    qint64 wsPageNo = 0;
    qint64 pageseq = 0;
};

// A page at the end: the highest live wsPageNo + 1, the highest live pageseq + 1.
PageMade addPageAtEnd(const db::Database& db, qint64 projno, const QString& title);

enum class Side { Before, After };
// A page before or after the live page `wsPageNo`: the highest wsPageNo of
// every row, deleted ones too, + 1; the pageseq of that page (before) or
// one more (after), the later pages moved up by one.
PageMade insertPage(const db::Database& db, qint64 projno, qint64 wsPageNo, Side side, const QString& title);

// A photo placed on a page.
struct PlacedPhoto {
    qint64 projno = 0;
    qint64 wsPageNo = 0;
    qint64 wspicno = 0;
    QString wpictitle = {};
    QString wphotodesc = {};
    qint64 plantno = 0; // a plant link, or
    qint64 specimenno = 0;
    qint64 grno = 0; // a garden-area link
    qint64 gnareacd = 0;
    qint64 pichdrecno = 0;
};

enum class Placement {
    Append, // after the page's last live photo
    Before, // before the photo of `seq`: the page renumbered 1, 2, 3 ..., that place left free
    After,
};

// Places the photo in one transaction; gives its record number and seq.
// Before or After a seq the page has no live photo of appends.
struct Placed {
    qint64 recno = 0;
    qint64 seq = 0;
};
Placed placePhoto(const db::Database& db, const PlacedPhoto& photo, Placement where, qint64 seq = 0);

// For many photos appended inside one transaction: the seq the next photo
// appended to the page takes (one past its last live photo), and the
// placement row written at a seq as it is; gives its record number.
qint64 nextSeq(const db::Database& db, qint64 projno, qint64 wsPageNo);
qint64 insertPlacement(const db::Database& db, const PlacedPhoto& photo, qint64 seq);

// Deletes the page's live photos and then the page, in one transaction.
void removePage(const db::Database& db, qint64 projno, qint64 wsPageNo);

} // namespace mb::webprojects
