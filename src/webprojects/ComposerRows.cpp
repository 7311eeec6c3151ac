/*
 * Answers questions about library rows, each call running one SELECT with bound keys on the
 * database it is given. The yes-or-no functions pass their statement and keys to any(), which
 * turns the presence of a row into a bool; the others copy columns by position into a small struct
 * or hand the rows on. Nothing is cached, so an answer holds only for the moment of the call. Rows
 * marked deleted count as absent throughout.
 */
#include "webprojects/ComposerRows.h"

#include "platform/db/Database.h"

namespace mb::webprojects {

namespace {

// Tells a missing row by the invalid QVariant from scalar(). The callers select the constant 1, so
// a stored value cannot sway the answer.
bool any(const db::Database& db, const QString& sql, const QVariantList& keys)
{
    return db.scalar(sql, keys).isValid();
}

} // namespace

bool livePhoto(const db::Database& db, qint64 picno)
{
    return any(db, QStringLiteral("SELECT 1 FROM picheads WHERE deleted = 0 AND picno = ?"), {picno});
}

bool livePhotoRecord(const db::Database& db, qint64 recno)
{
    return any(db, QStringLiteral("SELECT 1 FROM picheads WHERE recno = ? AND deleted = 0"), {recno});
}

bool livePlant(const db::Database& db, qint64 plantno)
{
    return any(db, QStringLiteral("SELECT 1 FROM plants WHERE deleted = 0 AND plantno = ?"), {plantno});
}

bool liveGardener(const db::Database& db, qint64 grno)
{
    return any(db, QStringLiteral("SELECT 1 FROM gardener WHERE deleted = 0 AND grno = ?"), {grno});
}

bool liveArea(const db::Database& db, qint64 grno, qint64 gnareacd)
{
    // An area is matched by both keys together; they are bound in the order of the question marks.
    return any(db, QStringLiteral("SELECT 1 FROM gnareas WHERE deleted = 0 AND grno = ? AND gnareacd = ?"),
               {grno, gnareacd});
}

bool livePlantLink(const db::Database& db, qint64 plantno, qint64 picno)
{
    return any(db, QStringLiteral("SELECT 1 FROM plantpic WHERE deleted = 0 AND plantno = ? AND picno = ?"),
               {plantno, picno});
}

std::optional<PhotoHead> photoHead(const db::Database& db, qint64 picno)
{
    // ORDER BY recno LIMIT 1 settles which row is used when several live rows share the number.
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral("SELECT picpathcd, picdate, photodesc, oleflag FROM picheads WHERE deleted = 0 "
                       "AND picno = ? ORDER BY recno LIMIT 1"),
        {picno});
    if (rows.isEmpty())
        return std::nullopt;
    const QVariantList& r = rows.first();
    // Fields are taken by column position, so a change to the SELECT list must be matched here.
    return PhotoHead{r[0].toLongLong(), r[1].toDate(), r[2].toString(), r[3].toString()};
}

std::optional<FolderRow> folderRow(const db::Database& db, qint64 pathcd)
{
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral("SELECT recno, picpath, pathcd FROM paths WHERE deleted = 0 AND pathcd = ? ORDER BY "
                       "recno LIMIT 1"),
        {pathcd});
    if (rows.isEmpty())
        return std::nullopt;
    const QVariantList& r = rows.first();
    return FolderRow{r[0].toLongLong(), r[1].toString(), r[2].toLongLong()};
}

bool hasGardenRef(const db::Database& db, qint64 plantno, qint64 specimenno)
{
    const QVariant ref =
        db.scalar(QStringLiteral("SELECT gardref FROM specimen WHERE deleted = 0 AND plantno = "
                                 "? AND specimenno = ? ORDER BY recno LIMIT 1"),
                  {plantno, specimenno});
    // False for no row and for a reference of blanks only: "  " trims to empty, while " A1 "
    // counts.
    return ref.isValid() && !ref.toString().trimmed().isEmpty();
}

QVector<QVariantList> pageRows(const db::Database& db)
{
    return db.rows(QStringLiteral(
        "SELECT recno, projno, wspageno, pageseq, pagetitle FROM wpagdets WHERE deleted = 0 ORDER BY recno"));
}

} // namespace mb::webprojects
