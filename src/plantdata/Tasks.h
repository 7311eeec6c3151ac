#pragma once

#include "frame/Session.h"

#include <QDate>
#include <QString>

namespace mb {
class Prompter;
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
