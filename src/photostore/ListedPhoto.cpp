/*
 * Gathers what is shown for one photo of a plant and lays it out as text. The picheads row gives
 * the number by which the photo record is read, and the title and notes; the plant's link adds the
 * accession. A missing row or record gives no result.
 */
#include "photostore/ListedPhoto.h"

#include "frame/Session.h"
#include "platform/db/Database.h"

namespace mb::photostore {

std::optional<ListedPhoto> listedPhoto(const Session& s, qint64 recno, qint64 picno, qint64 plantno)
{
    const db::Database& db = s.data();
    const QVector<QVariantList> r = db.rows(
        QStringLiteral("SELECT picno, phototitle, photodesc FROM picheads WHERE deleted = 0 AND recno = ?"),
        {recno});
    if (r.isEmpty())
        return std::nullopt;
    std::optional<PhotoRecord> photo = readPhoto(s, r[0][0].toLongLong());
    if (!photo)
        return std::nullopt;
    ListedPhoto out{*photo, r[0][1].toString(), r[0][2].toString(), {}};
    // The link is sought by the caller's picno, not the row's. Where several links name a
    // specimen, the lowest link recno wins; no match leaves the accession empty.
    const QVariant gardref =
        db.scalar(QStringLiteral(
                      "SELECT s.gardref FROM plantpic l JOIN specimen s ON s.plantno = l.plantno AND "
                      "s.specimenno = l.specimenno AND s.deleted = 0 WHERE l.deleted = 0 AND l.picno = ? AND "
                      "l.plantno = ? AND l.specimenno > 0 ORDER BY l.recno, s.recno LIMIT 1"),
                  {picno, plantno});
    if (gardref.isValid())
        out.accession = gardref.toString();
    return out;
}

QString listedPlantDetails(const QString& plantText, const ListedPhoto& p)
{
    QString text = plantText + QStringLiteral("\n\n");
    if (!p.accession.isEmpty())
        text += QStringLiteral("Photo of Accession No:- ") + p.accession + QStringLiteral("\n\n");
    return text + p.title + QLatin1Char('\n') + p.notes;
}

} // namespace mb::photostore
