/*
 * Stores, changes, deletes and looks up the rectangles that mark plants on a photo, as rows of
 * picdets. The writing methods first pass refuseReadOnly, then check the input or the stored row,
 * and only then touch the database. Adding and deleting can also change the plant's row in
 * plantpic, so both do their writes inside a transaction, while moving corners or tying a specimen
 * is a single update. The lookup runs from a point through plantUnder to a plant number, which
 * plantTip turns into text.
 */
#include "gardenphotos/RectangleEdits.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "gardenphotos/EditorNames.h"
#include "photolink/PlantPhotoLinks.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

namespace mb::gardenphotos {

namespace {

const QString kTable = QStringLiteral("picdets");
const QString kConfirm = QStringLiteral("Confirmation required");

// Only y2 is tested: 0 there stands for a rectangle not yet drawn, whatever the other three values
// are. Tells the user how to draw one and returns true, so callers stop on true.
bool nothingDrawn(Prompter& prompter, const photostore::StoredRect& r)
{
    if (r.y2 != 0)
        return false;
    prompter.message(
        QStringLiteral("No Co-ordinates yet\n\nOn the plant image, Right click in top LH corner\n\n"
                       "Then left click and drag down and to the right\n\nto make a rectangle over "
                       "the plant"),
        QStringLiteral("Warning"), Icon::Exclamation);
    return true;
}

// Holds just the four corner columns, so an update with it leaves the photo, plant, specimen and
// area of the row as they are; addRectangle adds those for a new row.
QVariantMap corners(const photostore::StoredRect& r)
{
    return {{QStringLiteral("x1"), r.x1},
            {QStringLiteral("y1"), r.y1},
            {QStringLiteral("x2"), r.x2},
            {QStringLiteral("y2"), r.y2}};
}

struct RectRow {
    qint64 picno = 0, plantno = 0, specimenno = 0;
};

// Empty for a row that is missing or already marked deleted, which lets callers use it as a plain
// test for a live rectangle as well.
std::optional<RectRow> rectRow(const db::Database& db, qint64 recno)
{
    db::Statement st = db.prepare(
        QStringLiteral("SELECT picno, plantno, specimenno FROM picdets WHERE deleted = 0 AND recno = ?"));
    st.bind(1, recno);
    if (!st.next())
        return std::nullopt;
    return RectRow{st.integer(0), st.integer(1), st.integer(2)};
}

// The live link of plant and photo, 0 when there is none; with several, the one of lowest recno.
qint64 linkOf(const db::Database& db, qint64 plantno, qint64 picno)
{
    return db
        .scalar(QStringLiteral("SELECT recno FROM plantpic WHERE deleted = 0 AND plantno = ? AND picno = ? "
                               "ORDER BY recno LIMIT 1"),
                {plantno, picno})
        .toLongLong();
}

} // namespace

qint64 addRectangle(const Session& s, Prompter& prompter, const RectangleAdd& add)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter) || nothingDrawn(prompter, add.rect))
        return 0;
    // The rectangle and the link are written together, so no rectangle is stored without its plant
    // being linked.
    db::Transaction tx(db);
    QVariantMap row = corners(add.rect);
    row.insert(QStringLiteral("picno"), add.picno);
    row.insert(QStringLiteral("plantno"), add.plantno);
    row.insert(QStringLiteral("specimenno"), add.specimenno);
    row.insert(QStringLiteral("grno"), add.grno);
    row.insert(QStringLiteral("gnareacd"), add.gnareacd);
    const qint64 recno = db.insert(kTable, row);
    // The call to appendLink sits in the else-if condition, so it runs whenever no link exists;
    // the block under it is entered only if the plant turned out to be gone.
    if (const qint64 link = linkOf(db, add.plantno, add.picno)) {
        const auto l = photolink::readLink(db, link);
        // A specimen already on the link is never replaced: a link tied to 2 stays at 2 when a
        // rectangle for specimen 3 is added, and only the rectangle's row holds the 3.
        if (l && l->specimenNo == 0 && add.specimenno > 0)
            photolink::setLinkSpecimen(s, prompter, link, add.specimenno);
    } else if (const photolink::Appended a =
                   photolink::appendLink(s, prompter, add.plantno, add.picno, add.specimenno);
               a.plantGone) {
        tx.rollback(); // no rectangle either for a plant the other program has deleted
        // Shown after the rollback, so the transaction does not stay open while the message is
        // read.
        prompter.message(photolink::kPlantGone, QStringLiteral("Warning"), Icon::Exclamation);
        return 0;
    }
    tx.commit();
    return recno;
}

bool changeRectangle(const Session& s, Prompter& prompter, qint64 recno, const photostore::StoredRect& rect)
{
    const db::Database& db = s.data();
    // The tests run left to right and stop at the first that fails, so the row is looked up only
    // for a writable database and a drawn rectangle.
    if (refuseReadOnly(s, prompter) || nothingDrawn(prompter, rect) || !rectRow(db, recno))
        return false;
    db.update(kTable, recno, corners(rect));
    return true;
}

RectangleDelete deleteRectangle(const Session& s, Prompter& prompter, const EditorNames& names, qint64 recno,
                                bool lastOfList)
{
    const db::Database& db = s.data();
    RectangleDelete out;
    if (refuseReadOnly(s, prompter))
        return out;
    // Read before anything is marked: the plant and photo numbers are needed for the second
    // question and for finding the other rectangles.
    const auto rect = rectRow(db, recno);
    if (!rect)
        return out;
    if (prompter.ask(QStringLiteral("Do you wish to delete this co-ordinates record"), kConfirm,
                     Icon::Question, Buttons::YesNo, Answer::No) != Answer::Yes)
        return out;
    // When other rectangles remain in the list, link stays 0 and the unlink question is not asked.
    const qint64 link = lastOfList ? linkOf(db, rect->plantno, rect->picno) : 0;
    const bool unlink =
        link != 0 && prompter.ask(names.unlinkName(rect->plantno) +
                                      QStringLiteral("\n\nUnlink this plant from this photo ?"),
                                  kConfirm, Icon::Question, Buttons::YesNo, Answer::No) == Answer::Yes;
    // Declared outside the block because its outcome is reported after the commit.
    photolink::Unlinked unlinked;
    {
        db::Transaction tx(db);
        // Marked first, so the query below, which wants deleted = 0, finds just the plant's
        // remaining rectangles.
        db.markDeleted(kTable, recno);
        if (unlink) {
            // The link goes with every rectangle of the plant left on the photo.
            for (const QVariantList& r :
                 db.rows(QStringLiteral(
                             "SELECT recno FROM picdets WHERE deleted = 0 AND picno = ? AND plantno = ?"),
                         {rect->picno, rect->plantno}))
                db.markDeleted(kTable, r[0].toLongLong());
            unlinked = photolink::unlinkPhoto(s, prompter, link, photolink::PhotoRow::Keep);
        }
        tx.commit();
    }
    out.deleted = true;
    out.unlinked = unlinked.done;
    // A newMainPicno other than 0 means another photo became the plant's main one, and the message
    // then says so.
    if (unlinked.done)
        prompter.message(unlinked.newMainPicno != 0
                             ? QStringLiteral("Record was un-linked\n\nNOTE: BEST PIC has been automatically "
                                              "reset\nCheck your BEST PIC settings in ZK004.")
                             : QStringLiteral("Record was un-linked"),
                         QStringLiteral("Operation successful"), Icon::Exclamation);
    return out;
}

// The query tests only the right and bottom edges. For the point 120,80 a rectangle from 150,60 to
// 200,100 is still read, although it starts to the right of the point; the left and top edges are
// left to hitRectangle.
std::optional<qint64> plantUnder(const db::Database& db, qint64 picno, QPoint stored)
{
    // Rectangles that end before the point are never read.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT plantno, x1, y1, x2, y2 FROM picdets WHERE picno = ?1 AND x2 >= ?2 AND deleted = 0 AND "
        "y2 >= ?3 ORDER BY recno"));
    st.bind(1, picno).bind(2, stored.x()).bind(3, stored.y());
    QVector<photostore::StoredRect> rects;
    // Filled in step with rects, so the index hitRectangle returns for a rectangle also finds its
    // plant. Both follow recno order.
    QVector<qint64> plants;
    while (st.next()) {
        plants.append(st.integer(0));
        rects.append({int(st.integer(1)), int(st.integer(2)), int(st.integer(3)), int(st.integer(4))});
    }
    const int hit = photostore::hitRectangle(rects, stored);
    if (hit < 0)
        return std::nullopt;
    return plants[hit];
}

// Two different misses have their own texts: no rectangle at the point, and a rectangle whose
// plant has no name to show.
QString plantTip(const EditorNames& names, qint64 picno, QPoint stored)
{
    const auto plantno = plantUnder(names.db(), picno, stored);
    if (!plantno)
        return QStringLiteral("Try again");
    return names.tipName(*plantno).value_or(QStringLiteral("ERROR:- Plant name cannot be found"));
}

bool tieRectangle(const Session& s, Prompter& prompter, qint64 rectRecno, qint64 specimenRecno)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter) || !rectRow(db, rectRecno))
        return false;
    // The caller passes a record number, but picdets stores the specimen's number: if record 57
    // has specimenno 3, the rectangle gets 3. A missing or deleted specimen gives a null value and
    // nothing is written.
    const QVariant specimenno = db.scalar(
        QStringLiteral("SELECT specimenno FROM specimen WHERE deleted = 0 AND recno = ?"), {specimenRecno});
    if (specimenno.isNull())
        return false;
    db.update(kTable, rectRecno, {{QStringLiteral("specimenno"), specimenno.toLongLong()}});
    return true;
}

} // namespace mb::gardenphotos
