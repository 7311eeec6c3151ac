/*
 * Reorders the photos of a garden area and appends a photo to the first page of a web project, by
 * way of the tables gardpics and wpdets. Both functions turn away a read-only database, then read
 * and write inside one transaction that is committed after the last write. nudge takes photo
 * numbers and seqs from the list the caller loaded and looks up just the record numbers, so that
 * list has to match what is stored.
 */
#include "gardenphotos/GardenPhotoBrowserWrites.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

namespace mb::gardenphotos {

namespace {

const QString kLinks = QStringLiteral("gardpics");

// Takes the lowest live recno, so a photo linked twice to one area gives the same row at each
// call.
std::optional<qint64> linkOf(const db::Database& db, qint64 grno, qint64 gnareacd, qint64 picno)
{
    const QVariant v =
        db.scalar(QStringLiteral("SELECT recno FROM gardpics WHERE deleted = 0 AND grno = ? AND "
                                 "gnareacd = ? AND picno = ? ORDER BY recno LIMIT 1"),
                  {grno, gnareacd, picno});
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

} // namespace

int nudge(const Session& s, Prompter& prompter, const AreaPhotoList& list, int row, int direction,
          qint64 grno, qint64 gnareacd)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return 0;
    if (row < 1) {
        prompter.message(QStringLiteral("Click on a line to select"), QStringLiteral("Hint"),
                         Icon::Exclamation);
        return 0;
    }
    // An empty list counts as one row, so a nudge down from row 1 ends in the notice below and
    // list.at is not reached.
    const int rows = std::max(list.noOfPics(), 1);
    if (direction < 0) {
        if (!list.at(row).isPhoto())
            return 0;
        if (row == 1) {
            prompter.message(QStringLiteral("Cannot nudge up any further"), QStringLiteral("Information"),
                             Icon::Exclamation);
            return 0;
        }
    } else {
        if (row >= rows) {
            prompter.message(QStringLiteral("Cannot nudge down any further"), QStringLiteral("Information"),
                             Icon::Exclamation);
            return 0;
        }
        if (!list.at(row).isPhoto())
            return 0;
    }
    const int other = row + (direction < 0 ? -1 : 1);
    const AreaPhotoRow mine = list.at(row);
    const AreaPhotoRow theirs = list.at(other);
    db::Transaction tx(db);
    // Both links are looked for before either is changed.
    const std::optional<qint64> a = linkOf(db, grno, gnareacd, mine.picno);
    // A neighbour that is no photo has no link to look for; then the moved photo's link alone is
    // written.
    const std::optional<qint64> b =
        theirs.isPhoto() ? linkOf(db, grno, gnareacd, theirs.picno) : std::nullopt;
    // With seqs 3 and 4, moving the first photo down writes 4 to it and 3 to the other. Both
    // values come from the copies taken above, so the first update cannot spoil the second.
    if (a)
        db.update(kLinks, *a, {{QStringLiteral("seq"), theirs.seq}});
    if (b)
        db.update(kLinks, *b, {{QStringLiteral("seq"), mine.seq}});
    tx.commit();
    return other;
}

qint64 addToPageOne(const Session& s, Prompter& prompter, const GardenPlacement& p)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return 0;
    db::Transaction tx(db);
    // Counts over all pages of the project: a highest live seq of 12 gives 13, and a project
    // without rows gives 1.
    const qint64 seq =
        db.scalar(
              QStringLiteral("SELECT coalesce(max(seq), 0) + 1 FROM wpdets WHERE deleted = 0 AND projno = ?"),
              {p.projno})
            .toLongLong();
    db.insert(QStringLiteral("wpdets"), {{QStringLiteral("projno"), p.projno},
                                         {QStringLiteral("wspageno"), 1},
                                         {QStringLiteral("grno"), p.grno},
                                         {QStringLiteral("gnareacd"), p.gnareacd},
                                         {QStringLiteral("wspicno"), p.picno},
                                         {QStringLiteral("seq"), seq},
                                         {QStringLiteral("pichdrecno"), p.headRecno}});
    tx.commit();
    return seq;
}

} // namespace mb::gardenphotos
