/*
 * Places photos on the pages of a web project and keeps their seq numbers in order. placePhoto
 * opens its own transaction, reads the page's live rows, settles the new place, renumbers the page
 * when the photo goes beside another, and writes it through insertPlacement. nextSeq and
 * insertPlacement open no transaction, so a caller that uses them for many photos has to hold one
 * around them all.
 */
#include "plantphotos/WebPagePhotos.h"

#include "platform/db/Database.h"

#include <QVector>

namespace mb::plantphotos {

namespace {

const QString kPhotos = QStringLiteral("wpdets");

} // namespace

Placed placePhoto(const db::Database& db, const PlacedPhoto& photo, Placement where, qint64 seq)
{
    db::Transaction tx(db);
    Placed placed;
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral("SELECT recno, seq FROM wpdets WHERE deleted = 0 AND projno = ? AND wspageno = ? "
                       "ORDER BY seq, recno"),
        {photo.projno, photo.wsPageNo});
    int anchor = -1;
    // Append never looks at seq. If several photos share the wanted seq, the one with the lowest
    // recno is the anchor, because the rows are sorted by seq and then recno.
    if (where != Placement::Append)
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i][1].toLongLong() == seq) {
                anchor = i;
                break;
            }
    if (anchor < 0) {
        // Appending leaves the other rows and any gaps alone: a page with seqs 2 and 5 gives the
        // new photo 6, and an empty page gives 1.
        placed.seq = rows.isEmpty() ? 1 : rows.last()[1].toLongLong() + 1;
    } else {
        const int freeAt = where == Placement::Before ? anchor : anchor + 1; // 0-based place left free
        for (int i = 0; i < rows.size(); ++i) {
            // Rows from the free place on move one further. With seqs 10, 20, 30 and Before 20,
            // freeAt is 1, the rows become 1, 3, 4 and the new photo takes 2. With After 20 they
            // become 1, 2, 4 and it takes 3.
            const qint64 wanted = i + 1 + (i >= freeAt ? 1 : 0);
            // Rows that already have the right number are not written again.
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
    // An empty page has no maximum, so coalesce supplies 0 and the first photo gets 1.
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

} // namespace mb::plantphotos
