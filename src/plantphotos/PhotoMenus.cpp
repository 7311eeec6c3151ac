/*
 * Supplies the database answers behind the photo menus: which folders to offer when adding a
 * photo, and how a photo stands with garden areas. It also carries out one action, removing a
 * plant's link to a photo whose own row is gone. The two look-ups only read; the removal asks
 * first and then unlinks through photolink.
 */
#include "plantphotos/PhotoMenus.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "photolink/PlantPhotoLinks.h"
#include "photostore/PhotoUsage.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

namespace mb::plantphotos {

AddChoices addChoices(const db::Database& db, qint64 picno)
{
    AddChoices out;
    out.lastFolder = db.scalar(QStringLiteral("SELECT pathcd FROM paths WHERE deleted = 0 "
                                              "ORDER BY lastdttime DESC, recno LIMIT 1"))
                         .toLongLong();
    if (picno <= 0)
        return out;
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral(
            "SELECT p.pathcd, p.picpath FROM picheads h JOIN paths p ON p.recno = (SELECT min(x.recno) "
            "FROM paths x WHERE x.pathcd = h.picpathcd AND x.deleted = 0) "
            "WHERE h.deleted = 0 AND h.picno = ? ORDER BY h.recno LIMIT 1"),
        {picno});
    if (rows.isEmpty())
        return out;
    QString path = rows.first().value(1).toString().trimmed();
    // One closing backslash is dropped so that the last part is a name: "C:\Photos\Roses\" becomes
    // "C:\Photos\Roses" and gives "Roses". "C:\" becomes "C:", which has no backslash left, so
    // only lastFolder is given.
    if (path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    const qsizetype cut = path.lastIndexOf(QLatin1Char('\\'));
    if (cut < 0)
        return out;
    out.photoFolder = rows.first().value(0).toLongLong();
    out.photoFolderName = path.mid(cut + 1);
    return out;
}

GardenState gardenState(const db::Database& db, qint64 picno, qint64 plantno)
{
    GardenState g;
    g.gardenPhoto =
        db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM gardpics WHERE deleted = 0 AND picno = ?)"),
                  {picno})
            .toBool();
    // The lasso look-up is made only for a photo in a garden area; otherwise the answer is false.
    g.lassoed = g.gardenPhoto && photostore::getLasooed(db, picno, plantno);
    return g;
}

// The caller must already know that the photo row is missing, as it is not checked here.
bool removeOrphan(const Session& s, Prompter& prompter, qint64 plantno, qint64 picno)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return false;
    if (prompter.ask(
            QStringLiteral(
                "ERROR: Record not found in PICHEADS\n\nDo you wish to delete this orphaned record?"),
            QStringLiteral("Confirmation Required"), Icon::Exclamation, Buttons::YesNo,
            Answer::No) != Answer::Yes)
        return false;
    // The first of the plant's links to the photo in photo-number order.
    qint64 recno = 0;
    bool wasMain = false;
    // Whatever order the links come in, the lowest recno for this photo wins. Its main mark is
    // noted before the unlinking, because the closing message depends on it together with
    // newMainPicno.
    for (const photolink::PlantLink& l : photolink::plantLinks(db, plantno))
        if (l.picno == picno && (recno == 0 || l.recno < recno)) {
            recno = l.recno;
            wasMain = l.mainpic;
        }
    if (recno == 0)
        return false;
    const photolink::Unlinked u = photolink::unlinkPhoto(s, prompter, recno, photolink::PhotoRow::Keep);
    if (!u.done)
        return false;
    prompter.message(
        wasMain && u.newMainPicno != 0
            ? QStringLiteral("Record was Unlinked\n\nNOTE: BEST PIC for this plant has been automatically "
                             "reset\nCheck your BEST PIC settings for this plant")
            : QStringLiteral("Record was un-linked"),
        QStringLiteral("Operation successful"), Icon::Exclamation);
    return true;
}

} // namespace mb::plantphotos
