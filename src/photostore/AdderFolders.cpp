/*
 * Counts the links that a folder's photos carry and makes one folder the main one, both by path
 * code straight against the database.
 */
#include "photostore/AdderFolders.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"

namespace mb::photostore {

// Counts links, not photos: a photo linked to two plants and one garden area adds 3. A link counts
// only while neither it nor its photo record is marked deleted.
qint64 folderLinkCount(const db::Database& db, qint64 pathcd)
{
    return db
        .scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM plantpic l JOIN picheads h ON h.picno = l.picno "
                               "WHERE h.deleted = 0 AND l.deleted = 0 AND h.picpathcd = ?1) + "
                               "(SELECT COUNT(*) FROM gardpics g JOIN picheads h ON h.picno = g.picno "
                               "WHERE h.deleted = 0 AND g.deleted = 0 AND h.picpathcd = ?1)"),
                {pathcd})
        .toLongLong();
}

// A missing folder is found out before the read-only test, so it gives NotFound without a message.
// In the update the comparison is true for the given folder alone, which clears the old mark in
// the step that sets the new one.
MainSet setMainFolder(const Session& s, Prompter& prompter, qint64 pathcd)
{
    const db::Database& db = s.data();
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM paths WHERE deleted = 0 AND pathcd = ?"), {pathcd})
            .toLongLong() == 0)
        return MainSet::NotFound;
    if (refuseReadOnly(s, prompter))
        return MainSet::Refused;
    // One statement: every row changes or none.
    db.exec(QStringLiteral("UPDATE paths SET mainpathP = (pathcd = ?) WHERE deleted = 0"), {pathcd});
    return MainSet::Done;
}

} // namespace mb::photostore
