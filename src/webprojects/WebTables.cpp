/*
 * Numbers projects and pages and writes the page rows, each change to the pages inside its own
 * transaction. A page carries two numbers: wspageno, by which it is found, and pageseq, its place
 * in the order, which insertPage shifts.
 */
#include "webprojects/WebTables.h"

#include "platform/db/Database.h"

namespace mb::webprojects {

namespace {

const QString kPages = QStringLiteral("wpagdets");

qint64 insertPageRow(const db::Database& db, qint64 projno, qint64 wsPageNo, qint64 pageseq,
                     const QString& title)
{
    return db.insert(kPages, {{QStringLiteral("projno"), projno},
                              {QStringLiteral("wspageno"), wsPageNo},
                              {QStringLiteral("pageseq"), pageseq},
                              {QStringLiteral("pagetitle"), title}});
}

} // namespace

qint64 newProjno(const db::Database& db)
{
    // The floor of 2 keeps number 1 from a project: folder rows are read by project number, and
    // row 1 is the default folder row.
    return std::max<qint64>(2, db.nextKey(QStringLiteral("wpheds"), QStringLiteral("projno")));
}

PageMade addPageAtEnd(const db::Database& db, qint64 projno, const QString& title)
{
    db::Transaction tx(db);
    PageMade p;
    p.wsPageNo =
        db.nextKey(kPages, QStringLiteral("wspageno"), false, QStringLiteral("projno = ?"), {projno});
    p.pageseq = db.nextKey(kPages, QStringLiteral("pageseq"), false, QStringLiteral("projno = ?"), {projno});
    p.recno = insertPageRow(db, projno, p.wsPageNo, p.pageseq, title);
    tx.commit();
    return p;
}

PageMade insertPage(const db::Database& db, qint64 projno, qint64 wsPageNo, Side side, const QString& title)
{
    db::Transaction tx(db);
    const QVariant at =
        db.scalar(QStringLiteral("SELECT pageseq FROM wpagdets WHERE deleted = 0 AND projno = ? "
                                 "AND wspageno = ? ORDER BY recno LIMIT 1"),
                  {projno, wsPageNo});
    PageMade p;
    // Without such a live page there is no place to insert at, so the page goes to the end,
    // numbered as addPageAtEnd does it.
    if (!at.isValid() || at.isNull()) {
        p = addPageAtEnd(db, projno, title);
        tx.commit();
        return p;
    }
    // With pages at 1, 2 and 3, After the page at 2 gives 3 and moves the old 3 to 4; Before it
    // gives 2 and moves 2 and 3 to 3 and 4.
    p.pageseq = at.toLongLong() + (side == Side::After ? 1 : 0);
    p.wsPageNo = db.nextKey(kPages, QStringLiteral("wspageno"), true, QStringLiteral("projno = ?"), {projno});
    // The shift must come before the insert, or the new row would match the condition and be moved
    // too.
    db.exec(QStringLiteral("UPDATE wpagdets SET pageseq = pageseq + 1 WHERE deleted = 0 AND projno = ? AND "
                           "pageseq >= ?"),
            {projno, p.pageseq});
    p.recno = insertPageRow(db, projno, p.wsPageNo, p.pageseq, title);
    tx.commit();
    return p;
}

void removePage(const db::Database& db, qint64 projno, qint64 wsPageNo)
{
    db::Transaction tx(db);
    // Rows are marked, not removed, so insertPage still counts the number of a deleted page.
    db.exec(QStringLiteral("UPDATE wpdets SET deleted = 1 WHERE deleted = 0 AND projno = ? AND wspageno = ?"),
            {projno, wsPageNo});
    db.exec(
        QStringLiteral("UPDATE wpagdets SET deleted = 1 WHERE deleted = 0 AND projno = ? AND wspageno = ?"),
        {projno, wsPageNo});
    tx.commit();
}

} // namespace mb::webprojects
