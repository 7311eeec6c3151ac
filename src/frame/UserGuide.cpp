/*
 * Keeps the user's choice of on-line or local guide, and the local guide's folder, in the program
 * folder's tables and in the session. Both savers ask for a writable program folder first, write
 * in one transaction and change the session only after the commit, so a refused write leaves the
 * session as it was.
 */
#include "frame/UserGuide.h"

#include "frame/Session.h"
#include "frame/StartFolders.h"
#include "frame/UserPref.h"

namespace mb {

QString userGuideFolderShown(const Session& session)
{
    return getGoodPath(session.uglocpath, session.DEFDIR43);
}

bool saveUserGuideChoice(Session& session, bool online)
{
    const QString letter = online ? QStringLiteral("R") : QStringLiteral("L");
    bool found = false;
    if (session.hasSystem()) {
        const db::Database& system = session.system();
        system.requireWritable(QStringLiteral("saveUserGuideChoice"));
        db::Transaction tx(system);
        // Without a row for this user nothing is inserted: the commit is empty and the result
        // stays false.
        if (const auto row = userprefRow(system, session.puUsercd)) {
            system.update(QStringLiteral("userpref"), row->value(QStringLiteral("recno")).toLongLong(),
                          {{QStringLiteral("userguid"), letter}});
            found = true;
        }
        tx.commit();
    }
    // Reached without a program folder too; the choice then lives in the session alone.
    session.puUserGuid = letter;
    return found;
}

bool saveUserGuideLocation(Session& session, const QString& folder)
{
    const QString path = folder.trimmed();
    if (path.isEmpty())
        return false;
    const db::Database& system = session.system();
    system.requireWritable(QStringLiteral("saveUserGuideLocation"));
    db::Transaction tx(system);
    // Rows marked deleted do not count, so a table holding only those gets a new row.
    const QVariant first =
        system.scalar(QStringLiteral("SELECT recno FROM syspaths WHERE deleted = 0 ORDER BY recno LIMIT 1"));
    if (first.isValid() && !first.isNull())
        system.update(QStringLiteral("syspaths"), first.toLongLong(), {{QStringLiteral("uglocpath"), path}});
    else
        system.insert(QStringLiteral("syspaths"), {{QStringLiteral("uglocpath"), path}});
    tx.commit();
    session.uglocpath = path;
    return true;
}

} // namespace mb
