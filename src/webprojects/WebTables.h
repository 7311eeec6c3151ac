#pragma once

#include <QString>
#include <QVector>

namespace mb::db {
class Database;
}

// The rules of the web-project tables: a project (wpheds) numbered from 2
// and its pages (wpagdets) with an identity that never changes and an order
// with gaps (the photos placed on them are plantphotos/WebPagePhotos).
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

// Deletes the page's live photos and then the page, in one transaction.
void removePage(const db::Database& db, qint64 projno, qint64 wsPageNo);

} // namespace mb::webprojects
