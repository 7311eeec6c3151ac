#pragma once

#include "frame/Session.h"

#include <QDate>
#include <QString>

#include <optional>

namespace mb {
class Prompter;
}
namespace mb::db {
class Database;
}

// Care tasks are planned by the separate tasks program; here a done event of a
// specimen finishes the to-do item it answers.
namespace mb::plantdata {

// What finishing a to-do item did.
struct TaskDone {
    bool matched = false; // an unfinished item of the specimen was found
    qint64 taskno = 0;
    qint64 taskdateno = 0;
    bool dateFinished = false; // no other specimen of that area still had the date to do
    bool taskFinished = false; // every date of the task is finished and its header says so
    QString note;              // what was added to the event's remarks
};

// The to-do item a done event finishes, found before anything is written.
struct TaskMatch {
    qint64 todoRecno = 0;
    qint64 taskno = 0;
    qint64 taskdateno = 0;
    qint64 dateRecno = 0; // 0: the task date is missing, and nothing is finished
    bool lastOfDate = false;
    QDate planned;
    QString culture; // the to-do text, or "Not found in CULTURES"
};
// The lookup of taskdoneQ6: nothing when no item matches.
std::optional<TaskMatch> findTaskToDo(const Session& s, qint64 plantno, qint64 specimenno,
                                      const QString& culturecd, qint64 grno, qint64 gnareacd);
// The write of taskdoneQ6, inside the caller's transaction; nothing for a
// missing task date. Throws when the database is read-only.
TaskDone finishTaskToDo(const db::Database& db, const TaskMatch& match, qint64 eventRecno);
// The message of taskdoneQ6, once the write is committed.
void tellTaskDone(const Session& s, Prompter& prompter, const TaskMatch& match);

// Called right after a done event of the specimen has been recorded in the
// garden area grno/gnareacd. Finds the specimen's first unfinished to-do item
// (by task number, then date number) whose task has the event's care activity
// and whose area is the event's; with none, does nothing. Otherwise tells the
// user, and in one transaction deletes the item, finishes the task date when
// it was the area's last item for that date, finishes the task when all its
// dates are finished, and links the event row `eventRecno` (0: none) to the
// task with a note in its remarks. A task date that is missing is told and
// nothing changes. The event date takes no part in the match.
TaskDone taskdoneQ6(const Session& s, Prompter& prompter, qint64 plantno, qint64 specimenno,
                    const QString& culturecd, const QDate& eventdt, qint64 grno, qint64 gnareacd,
                    qint64 eventRecno);

} // namespace mb::plantdata
