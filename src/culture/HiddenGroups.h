#pragma once

#include "frame/Session.h"

#include <QString>
#include <QVector>

namespace mb::db {
class Database;
}

// Groups of culture requirements can be marked hidden (conds.hideme), and the
// Culture Grades screen then offers only the others while hiding is in use
// (usehide, which the hide-groups screen hands back to the culture set).
namespace mb::culture {

struct GroupLine {
    QString text; // "HIDE** " and the name for a hidden group, seven blanks before a shown one
    qint64 recno = 0;
    bool hidden = false;
};

// Every group in list order.
QVector<GroupLine> groupLines(const db::Database& db);

// Marks the groups of these records hidden or shown; one transaction.
void setGroupsHidden(const db::Database& db, const QVector<qint64>& recnos, bool hidden);
// Turns one group's mark over.
void toggleGroupHidden(const db::Database& db, qint64 recno);

// The groups the grades screen offers (conddesc, condcd), in list order,
// leaving the hidden ones out when `leaveOutHidden`; "None defined" with
// `noRecord` as its code when none is left.
PickList offeredGroups(const db::Database& db, bool leaveOutHidden, const QString& noRecord);

// What the grades screen offers after the hide-groups screen's choice, in
// `groups`. "Use Hide": the groups not hidden, and hiding is in use; with
// every group hidden the list stays as it was. "Use ALL": every group, hiding
// not in use. Each gives the usehide it leaves.
bool useHide(const Session& s, PickList& groups);
bool useAll(const Session& s, PickList& groups);

} // namespace mb::culture
