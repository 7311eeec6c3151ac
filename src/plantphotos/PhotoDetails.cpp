/*
 * Reads and writes the details of a photo, found by its photo number and not by a remembered row
 * number. Saving looks the row up again through the reading function, so both settle on the same
 * row when several live rows share a number, and a row deleted in the meantime is noticed.
 */
#include "plantphotos/PhotoDetails.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "photolink/PlantPhotoLinks.h"
#include "platform/db/Database.h"

namespace mb::plantphotos {

std::optional<PhotoDetails> readPhotoDetails(const db::Database& db, qint64 picno)
{
    // The values are taken by position below, so this column order and the indexes must change
    // together. Among several live rows the lowest recno wins.
    const QVector<QVariantList> r = db.rows(
        QStringLiteral(
            "SELECT recno, oleflag, picfname, phototitle, photodesc, picowner, locationno, photosetno, "
            "talksetno, picdate FROM picheads WHERE deleted = 0 AND picno = ? ORDER BY recno LIMIT 1"),
        {picno});
    if (r.isEmpty())
        return std::nullopt;
    const QVariantList& v = r[0];
    PhotoDetails d;
    d.recno = v[0].toLongLong();
    d.picno = picno;
    d.kind = v[1].toString().trimmed().toUpper();
    d.address = v[2].toString();
    d.title = v[3].toString();
    d.notes = v[4].toString();
    d.picowner = v[5].toLongLong();
    d.locationNo = v[6].toLongLong();
    d.photosetno = v[7].toLongLong();
    d.talksetno = v[8].toLongLong();
    // Empty text, or text that is not an ISO date, gives an invalid QDate and no error.
    d.picdate = QDate::fromString(v[9].toString().trimmed(), Qt::ISODate);
    return d;
}

bool plantStands(const db::Database& db, qint64 plantno)
{
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM plants WHERE deleted = 0 AND plantno = ?)"),
                {plantno})
        .toBool();
}

qint64 plantLinkOf(const db::Database& db, qint64 plantno, qint64 picno)
{
    for (const photolink::PlantLink& l : photolink::plantLinks(db, plantno))
        if (l.picno == picno)
            return l.recno;
    return 0;
}

DetailsSaved savePhotoDetails(const Session& s, Prompter& prompter, qint64 picno, const PhotoDetails& d)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return DetailsSaved::Refused;
    db::Transaction tx(db);
    // Looked up inside the transaction that writes. Only its recno is used; the recno, picno, kind
    // and address in `d` are ignored.
    const std::optional<PhotoDetails> row = readPhotoDetails(db, picno);
    if (!row)
        return DetailsSaved::Missing;
    db.update(QStringLiteral("picheads"), row->recno,
              {{QStringLiteral("phototitle"), d.title},
               {QStringLiteral("photodesc"), d.notes},
               {QStringLiteral("picowner"), d.picowner},
               {QStringLiteral("locationno"), d.locationNo},
               {QStringLiteral("photosetno"), d.photosetno},
               {QStringLiteral("talksetno"), d.talksetno},
               {QStringLiteral("picdate"), d.picdate}});
    tx.commit();
    return DetailsSaved::Saved;
}

} // namespace mb::plantphotos
