/*
 * Links garden photos to areas in gardpics, takes such links away, adds plants to areas in gardens
 * and fetches the texts an area's notes editor needs. The functions that write check for a
 * read-only database before they touch anything, and report a refusal as false. Adding and
 * removing a link share one lookup by photo, gardener and area, which decides whether the link is
 * there already or is still there.
 */
#include "gardenphotos/PhotoAreaLinks.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

namespace mb::gardenphotos {

namespace {

const QString kInvalid = QStringLiteral("Invalid selection");

// Gives 0 when there is no live link, since a null QVariant converts to 0. Both callers read 0 as
// not found, which holds as long as no row has recno 0.
qint64 linkRecno(const db::Database& db, qint64 picno, qint64 grno, qint64 gnareacd)
{
    return db
        .scalar(
            QStringLiteral("SELECT recno FROM gardpics WHERE deleted = 0 AND grno = ? AND gnareacd = ? AND "
                           "picno = ? ORDER BY recno LIMIT 1"),
            {grno, gnareacd, picno})
        .toLongLong();
}

} // namespace

bool addAreaLink(const Session& s, Prompter& prompter, qint64 picno, qint64 grno, qint64 gnareacd)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return false;
    // The search for a duplicate, the choice of seq and the insert belong to one transaction, so
    // they stand or fall together.
    db::Transaction tx(db);
    if (linkRecno(db, picno, grno, gnareacd) != 0) {
        // Ends the transaction before the message, so none is held open while the user reads it.
        tx.rollback();
        prompter.message(QStringLiteral("This area is already linked to this photo"),
                         QStringLiteral("Warning"), Icon::Exclamation);
        return false;
    }
    // Deleted links do not count: live seqs 1, 2 and 5 give 6, and an area without live links
    // gives 1.
    const qint64 seq =
        db.scalar(QStringLiteral("SELECT coalesce(max(seq), 0) + 1 FROM gardpics WHERE deleted = 0 "
                                 "AND grno = ? AND gnareacd = ?"),
                  {grno, gnareacd})
            .toLongLong();
    db.insert(QStringLiteral("gardpics"), {{QStringLiteral("picno"), picno},
                                           {QStringLiteral("grno"), grno},
                                           {QStringLiteral("gnareacd"), gnareacd},
                                           {QStringLiteral("seq"), seq}});
    tx.commit();
    return true;
}

bool removeAreaLink(const Session& s, Prompter& prompter, qint64 picno, const QVector<AreaLine>& lines,
                    int row)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return false;
    // Rows count from 0 here, and an empty list fails this test whatever the row, so lines[row]
    // below is always in range.
    if (row < 0 || row >= lines.size()) {
        prompter.message(QStringLiteral("No areas defined. Cannot delete"), kInvalid, Icon::Exclamation);
        return false;
    }
    const AreaLine& line = lines[row];
    if (line.kind != AreaLine::Area) {
        prompter.message(QStringLiteral("Select an area"), kInvalid, Icon::Exclamation);
        return false;
    }
    // Looked up before the question, so the user is not asked to confirm the removal of a link
    // that has gone.
    const qint64 recno = linkRecno(db, picno, line.grno, line.gnareacd);
    if (recno == 0) {
        prompter.message(QStringLiteral("ERROR:- Record not found in GARDPICS for this photo"),
                         QStringLiteral("Warning"), Icon::Exclamation);
        return false;
    }
    // The count comes from the caller's lines and not from a new query, so they must show the
    // photo's present links for the last area to be kept.
    if (areaLineCount(lines) <= 1) {
        prompter.message(
            QStringLiteral("Add a NEW garden area before removing THIS garden area \nThis is the "
                           "ONLY garden area defined for this Photo"),
            QStringLiteral("Tip..."), Icon::Question);
        return false;
    }
    // Any answer other than Yes leaves the link in place and says so.
    if (prompter.ask(QStringLiteral("Do you wish to remove this Garden Area link"),
                     QStringLiteral("Confirmation required"), Icon::Question, Buttons::YesNo,
                     Answer::No) != Answer::Yes) {
        prompter.message(QStringLiteral("Remove operation aborted"), QStringLiteral("Information"),
                         Icon::Information);
        return false;
    }
    // The row is marked and not erased. The queries here read rows with deleted = 0, so the same
    // link can be added again later as a new row.
    db.markDeleted(QStringLiteral("gardpics"), recno);
    return true;
}

// count(*) gives a row even when nothing matches, so a missing plant reads as 0 and not as null.
bool areaHasPlant(const db::Database& db, qint64 grno, qint64 gnareacd, qint64 plantno)
{
    return db.scalar(QStringLiteral(
                         "SELECT count(*) FROM gardens WHERE deleted = 0 AND grno = ? AND gnareacd = ? AND "
                         "plantno = ?"),
                     {grno, gnareacd, plantno})
               .toInt() > 0;
}

// Inserts without looking for the plant first; a caller that wants one row per plant has to ask
// areaHasPlant beforehand.
bool addPlantToArea(const Session& s, Prompter& prompter, qint64 grno, qint64 gnareacd, qint64 plantno)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return false;
    db.insert(QStringLiteral("gardens"), {{QStringLiteral("grno"), grno},
                                          {QStringLiteral("gnareacd"), gnareacd},
                                          {QStringLiteral("plantno"), plantno},
                                          {QStringLiteral("qty"), 1}});
    return true;
}

std::optional<AreaNotesText> areaNotesText(const db::Database& db, Prompter& prompter, qint64 grno,
                                           qint64 gnareacd)
{
    const QVector<QVariantList> gardener = db.rows(
        QStringLiteral("SELECT trim(firstname) || ' ' || trim(surname) FROM gardener WHERE deleted = 0 AND "
                       "grno = ? ORDER BY recno LIMIT 1"),
        {grno});
    const QVector<QVariantList> area = db.rows(
        QStringLiteral("SELECT trim(areadesc), areanotes FROM gnareas WHERE deleted = 0 AND grno = ? AND "
                       "gnareacd = ? ORDER BY recno LIMIT 1"),
        {grno, gnareacd});
    // Both rows are needed. When both are gone, the message names GARDENER alone.
    if (gardener.isEmpty() || area.isEmpty()) {
        prompter.message(gardener.isEmpty() ? QStringLiteral("Record not found in GARDENER")
                                            : QStringLiteral("Record not found in GNAREAS"),
                         QStringLiteral("WARNING"), Icon::Question);
        return std::nullopt;
    }
    return AreaNotesText{gardener[0][0].toString(), area[0][0].toString(), area[0][1].toString()};
}

} // namespace mb::gardenphotos
