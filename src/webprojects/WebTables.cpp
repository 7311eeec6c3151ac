#include "webprojects/WebTables.h"

#include "platform/db/Database.h"

namespace mb::webprojects {

namespace {

const QString kPages = QStringLiteral("wpagdets");
const QString kPhotos = QStringLiteral("wpdets");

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
    if (!at.isValid() || at.isNull()) {
        p = addPageAtEnd(db, projno, title);
        tx.commit();
        return p;
    }
    p.pageseq = at.toLongLong() + (side == Side::After ? 1 : 0);
    p.wsPageNo = db.nextKey(kPages, QStringLiteral("wspageno"), true, QStringLiteral("projno = ?"), {projno});
    db.exec(QStringLiteral("UPDATE wpagdets SET pageseq = pageseq + 1 WHERE deleted = 0 AND projno = ? AND "
                           "pageseq >= ?"),
            {projno, p.pageseq});
    p.recno = insertPageRow(db, projno, p.wsPageNo, p.pageseq, title);
    tx.commit();
    return p;
}

Placed placePhoto(const db::Database& db, const PlacedPhoto& photo, Placement where, qint64 seq)
{
    db::Transaction tx(db);
    Placed placed;
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral("SELECT recno, seq FROM wpdets WHERE deleted = 0 AND projno = ? AND wspageno = ? "
                       "ORDER BY seq, recno"),
        {photo.projno, photo.wsPageNo});
    int anchor = -1;
    if (where != Placement::Append)
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i][1].toLongLong() == seq) {
                anchor = i;
                break;
            }
    if (anchor < 0) {
        placed.seq = rows.isEmpty() ? 1 : rows.last()[1].toLongLong() + 1;
    } else {
        const int freeAt = where == Placement::Before ? anchor : anchor + 1; // 0-based place left free
        for (int i = 0; i < rows.size(); ++i) {
            const qint64 wanted = i + 1 + (i >= freeAt ? 1 : 0);
            if (rows[i][1].toLongLong() != wanted)
                db.update(kPhotos, rows[i][0].toLongLong(), {{QStringLiteral("seq"), wanted}});
        }
        placed.seq = freeAt + 1;
    }
    placed.recno = insertPlacement(db, photo, placed.seq);
    tx.commit();
    return placed;
}

qint64 nextSeq(const db::Database& db, qint64 projno, qint64 wsPageNo)
{
    return db.scalar(QStringLiteral("SELECT coalesce(max(seq), 0) FROM wpdets WHERE deleted = 0 AND "
                                    "projno = ? AND wspageno = ?"),
                     {projno, wsPageNo})
               .toLongLong() +
           1;
}

qint64 insertPlacement(const db::Database& db, const PlacedPhoto& photo, qint64 seq)
{
    return db.insert(kPhotos, {{QStringLiteral("projno"), photo.projno},
                               {QStringLiteral("wspageno"), photo.wsPageNo},
                               {QStringLiteral("wspicno"), photo.wspicno},
                               {QStringLiteral("seq"), seq},
                               {QStringLiteral("wpictitle"), photo.wpictitle},
                               {QStringLiteral("wphotodesc"), photo.wphotodesc},
                               {QStringLiteral("plantno"), photo.plantno},
                               {QStringLiteral("specimenno"), photo.specimenno},
                               {QStringLiteral("grno"), photo.grno},
                               {QStringLiteral("gnareacd"), photo.gnareacd},
                               {QStringLiteral("pichdrecno"), photo.pichdrecno}});
}

void removePage(const db::Database& db, qint64 projno, qint64 wsPageNo)
{
    db::Transaction tx(db);
    db.exec(QStringLiteral("UPDATE wpdets SET deleted = 1 WHERE deleted = 0 AND projno = ? AND wspageno = ?"),
            {projno, wsPageNo});
    db.exec(
        QStringLiteral("UPDATE wpagdets SET deleted = 1 WHERE deleted = 0 AND projno = ? AND wspageno = ?"),
        {projno, wsPageNo});
    tx.commit();
}

} // namespace mb::webprojects
