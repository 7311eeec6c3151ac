/*
 * Reads a photo set by its number and stores its notes by record number, so the recno from
 * readPhotoSet is what savePhotoSetNotes needs.
 */
#include "plantphotos/PhotoSets.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"

namespace mb::plantphotos {

std::optional<PhotoSet> readPhotoSet(const db::Database& db, qint64 photosetno)
{
    // Number 0 means no set and finds nothing, even if a row holds 0. Should two live rows share a
    // number, the one with the lowest recno is taken.
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral("SELECT recno, photosetno, photosetid, photosetde FROM photoset WHERE deleted = 0 AND "
                       "photosetno = ? AND photosetno <> 0 ORDER BY recno LIMIT 1"),
        {photosetno});
    if (rows.isEmpty())
        return std::nullopt;
    const QVariantList& r = rows.first();
    // The id is trimmed for display, but the notes are given exactly as stored.
    return PhotoSet{r.value(0).toLongLong(), r.value(1).toLongLong(), r.value(2).toString().trimmed(),
                    r.value(3).toString()};
}

bool savePhotoSetNotes(const Session& s, Prompter& prompter, qint64 recno, const QString& notes)
{
    const db::Database& db = s.data();
    // Refusing first means that no transaction is opened on a read-only database.
    if (refuseReadOnly(s, prompter))
        return false;
    db::Transaction tx(db);
    db.update(QStringLiteral("photoset"), recno, {{QStringLiteral("photosetde"), notes}});
    tx.commit();
    return true;
}

} // namespace mb::plantphotos
