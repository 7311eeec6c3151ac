/*
 * Keeps the hideme mark of the conds rows and builds two lists from it: groupLines shows every
 * group with its mark, offeredGroups gives the pick list with or without the hidden ones. useHide
 * and useAll refill the caller's pick list and return whether hiding is now in use, which the
 * caller has to store.
 */
#include "culture/HiddenGroups.h"

#include "frame/PickKeys.h"
#include "platform/db/Database.h"

#include <QStringBuilder>

namespace mb::culture {

namespace {

// Shared by both lists, so that a group keeps its relative place in each; recno settles equal seq
// values.
const char* const kOrder = " ORDER BY seq, recno";

} // namespace

QVector<GroupLine> groupLines(const db::Database& db)
{
    QVector<GroupLine> out;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, conddesc, hideme FROM conds WHERE deleted = 0") %
                   QLatin1String(kOrder));
    while (st.next()) {
        const bool hidden = st.integer(2) != 0;
        out.append({(hidden ? QStringLiteral("HIDE** ") : QString(7, QLatin1Char(' '))) + st.text(1),
                    st.integer(0), hidden});
    }
    return out;
}

void setGroupsHidden(const db::Database& db, const QVector<qint64>& recnos, bool hidden)
{
    db.requireWritable(QStringLiteral("setGroupsHidden"));
    db::Transaction tx(db);
    // The marks are committed together after the last update; an empty list changes no row.
    for (qint64 r : recnos)
        db.update(QStringLiteral("conds"), r, {{QStringLiteral("hideme"), hidden}});
    tx.commit();
}

void toggleGroupHidden(const db::Database& db, qint64 recno)
{
    db.requireWritable(QStringLiteral("toggleGroupHidden"));
    // The new mark is the opposite of the stored one, not of what a list read earlier shows.
    const bool hidden =
        db.scalar(QStringLiteral("SELECT hideme FROM conds WHERE recno = ?"), {recno}).toBool();
    db.update(QStringLiteral("conds"), recno, {{QStringLiteral("hideme"), !hidden}});
}

PickList offeredGroups(const db::Database& db, bool leaveOutHidden, const QString& noRecord)
{
    PickList out;
    // A NULL mark counts as not hidden, hence the coalesce: a plain comparison with 0 would drop
    // such groups.
    db::Statement st =
        db.prepare(QStringLiteral("SELECT conddesc, condcd FROM conds WHERE deleted = 0") %
                   (leaveOutHidden ? QStringLiteral(" AND coalesce(hideme, 0) = 0") : QString()) %
                   QLatin1String(kOrder));
    while (st.next())
        out.append(PickRow{st.text(0), st.text(1), {}});
    if (out.isEmpty())
        out.append(PickRow{QStringLiteral("None defined"), noRecord, {}});
    return out;
}

bool useHide(const Session& s, PickList& groups)
{
    // Built aside first, so `groups` is still intact if only the placeholder comes back. The
    // result is true even then: hiding is in use although the list was not narrowed.
    PickList shown = offeredGroups(s.data(), true, s.initchar);
    if (!holdsOnlyPlaceholder(s, shown))
        groups = std::move(shown);
    return true;
}

bool useAll(const Session& s, PickList& groups)
{
    groups = offeredGroups(s.data(), false, s.initchar);
    return false;
}

} // namespace mb::culture
