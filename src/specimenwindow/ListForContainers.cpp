/*
 * Puts a specimen on the contlist table and later clears out the rows that have been used.
 * addToList reads the specimen and its container afresh, then either renews the specimen's live
 * row or inserts one. The two functions meet in the isused column: addToList sets it to false, and
 * cleanContainerList removes the rows where it is not 0.
 */
#include "specimenwindow/ListForContainers.h"

#include "frame/ReadOnly.h"
#include "plantdata/Settings.h"
#include "platform/db/Database.h"

namespace mb::specimenwindow {

namespace {

const QString kContlist = QStringLiteral("contlist");

} // namespace

Listed addToList(const Session& s, const SpecimenLine& line)
{
    // The kind of line is judged before the database, so a heading gives Nothing on a read-only
    // database too.
    if (line.plantno == kInitNo || line.kind == LineKind::Placeholder ||
        line.kind == LineKind::ContainerHeading || line.kind == LineKind::AreaHeading)
        return Listed::Nothing;
    if (line.kind != LineKind::Specimen)
        return Listed::NotASpecimen;
    if (!writable(s))
        return Listed::ReadOnly;
    const db::Database& db = s.data();
    // The reads and the write share one transaction. The early returns below leave it uncommitted,
    // at a point where nothing has been written.
    db::Transaction tx(db);
    db::Statement sp = db.prepare(
        QStringLiteral("SELECT plantno, specimenno, smnsqty FROM specimen WHERE recno = ? AND deleted = 0"));
    sp.bind(1, line.specimenRecno);
    if (!sp.next())
        return Listed::Nothing;
    const qint64 plantno = sp.integer(0);
    const qint64 specimenno = sp.integer(1);
    const qint64 qty = sp.integer(2);
    // The container is read again: the line may be older than the last fill.
    if (chkForPots(db, plantno, specimenno).potcd > 0)
        return Listed::InAContainer;
    const QVariant row =
        db.scalar(QStringLiteral("SELECT recno FROM contlist WHERE deleted = 0 AND plantno = ? "
                                 "AND specimenno = ? ORDER BY recno LIMIT 1"),
                  {plantno, specimenno});
    Listed out = Listed::Added;
    if (row.isValid() && !row.isNull()) {
        // The row takes the specimen's present quantity, and isused goes back to false so that the
        // next cleanContainerList keeps it.
        db.update(kContlist, row.toLongLong(),
                  {{QStringLiteral("clistqty"), qty}, {QStringLiteral("isused"), false}});
        out = Listed::ListedAgain;
    } else {
        db.insert(kContlist, {{QStringLiteral("plantno"), plantno},
                              {QStringLiteral("specimenno"), specimenno},
                              {QStringLiteral("isused"), false},
                              {QStringLiteral("clistqty"), 0},
                              {QStringLiteral("smnsqty"), 0},
                              {QStringLiteral("contitem"), false}});
    }
    tx.commit();
    return out;
}

int cleanContainerList(const Session& s)
{
    if (!writable(s))
        return 0;
    const db::Database& db = s.data();
    db::Transaction tx(db);
    // The mark has to come before the pack, which clears out deleted rows. A row whose isused is
    // null does not meet the condition and stays.
    db.exec(QStringLiteral("UPDATE contlist SET deleted = 1 WHERE deleted = 0 AND isused <> 0"));
    const int removed = db.pack(kContlist);
    tx.commit();
    return removed;
}

} // namespace mb::specimenwindow
