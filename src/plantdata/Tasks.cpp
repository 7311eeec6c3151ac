/*
 * Matches a specimen's done care event to an unfinished to-do item and carries the result through
 * to the task. The lookup only reads, and returns what it found as a TaskMatch; the write works
 * from that match in one transaction, and the message is built from the same match. taskdoneQ6
 * chains them: lookup, check that the database can be written, message, write. A match whose
 * dateRecno is 0 still carries its task numbers but leads to no change.
 */
#include "plantdata/Tasks.h"

#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QStringBuilder>

namespace mb::plantdata {

namespace {

// Lines of the message and the note break with carriage returns alone.
constexpr QChar kCR = QLatin1Char('\r');

// The task number is padded on the left to ten characters, so 42 gets eight spaces before it; a
// longer number is not cut.
QString taskMessage(qint64 taskno, const QString& planned, const QString& culture)
{
    return QLatin1String("FOUND: Unfinished task for this specimen") % kCR % kCR %
           QLatin1String("Task No: ") % QString::number(taskno).rightJustified(10, QLatin1Char(' ')) % kCR %
           QLatin1String("Task PLANNED To Do Date: ") % planned % kCR % QLatin1String("Culture: ") % culture %
           kCR % kCR %
           QLatin1String(
               "This matching task FOR THE ABOVE TO-DO DATE, created in the TASKS program will be set "
               "to Finished");
}

} // namespace

std::optional<TaskMatch> findTaskToDo(const Session& s, qint64 plantno, qint64 specimenno,
                                      const QString& culturecd, qint64 grno, qint64 gnareacd)
{
    const db::Database& db = s.data();
    // The item's task is its first tasks row, which carries the care activity.
    db::Statement match = db.prepare(QStringLiteral(
        "SELECT t.recno, t.taskno, t.taskdateno FROM tasktodo t "
        "JOIN tasks k ON k.recno = (SELECT min(x.recno) FROM tasks x WHERE x.taskno = t.taskno AND x.deleted "
        "= 0) "
        "WHERE t.deleted = 0 AND t.plantno = ? AND t.specimenno = ? AND t.grno = ? AND t.gnareacd = ? "
        "AND k.culturecd = ? ORDER BY t.taskno, t.taskdateno, t.recno LIMIT 1"));
    // The positions follow the question marks in the text, so culturecd comes last: it is compared
    // with the joined tasks row and not with the to-do item.
    match.bind(1, plantno).bind(2, specimenno).bind(3, grno).bind(4, gnareacd).bind(5, culturecd);
    if (!match.next())
        return std::nullopt;
    TaskMatch m;
    m.todoRecno = match.integer(0);
    m.taskno = match.integer(1);
    m.taskdateno = match.integer(2);
    match.reset();

    // Other specimens of the same area with the same task date hold it open.
    m.lastOfDate =
        db.scalar(
              QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM tasktodo WHERE deleted = 0 AND taskno = ? "
                             "AND taskdateno = ? AND grno = ? AND gnareacd = ? LIMIT 2)"),
              {m.taskno, m.taskdateno, grno, gnareacd})
            .toLongLong() == 1;

    const QVector<QVariantList> date =
        db.rows(QStringLiteral("SELECT recno, taskdt FROM taskdats WHERE taskno = ? AND taskdateno = ? AND "
                               "deleted = 0 ORDER BY recno LIMIT 1"),
                {m.taskno, m.taskdateno});
    // This early return leaves dateRecno at 0, planned invalid and culture empty. The write and
    // the message both test for that 0.
    if (date.isEmpty())
        return m;
    m.dateRecno = date[0][0].toLongLong();
    // Text that is not an ISO date gives an invalid QDate, which tellTaskDone shows as an empty
    // date.
    m.planned = QDate::fromString(date[0][1].toString(), Qt::ISODate);
    const QVariant culture =
        db.scalar(QStringLiteral("SELECT culturede FROM cultures WHERE culturecd = ? AND "
                                 "deleted = 0 ORDER BY recno LIMIT 1"),
                  {culturecd});
    // An invalid variant means that no live cultures row has the code; the match stays usable,
    // with this text in place of the description.
    m.culture = culture.isValid() ? culture.toString() : QStringLiteral("Not found in CULTURES");
    return m;
}

// The order inside matters: the date's flag is set before the dates are counted, and the header is
// settled before the note is written to the event. The numbers are filled in even when nothing is
// finished, so callers tell the cases apart by `matched`.
TaskDone finishTaskToDo(const db::Database& db, const TaskMatch& m, qint64 eventRecno)
{
    TaskDone done;
    done.taskno = m.taskno;
    done.taskdateno = m.taskdateno;
    // Leaves before the writable check, so a missing task date does not throw on a read-only
    // database.
    if (m.dateRecno == 0)
        return done;
    db.requireWritable(QStringLiteral("taskdoneQ6"));
    done.matched = true;

    db::Transaction tx(db);
    // The lookup's count included the matched item itself and stopped at two rows, so exactly 1
    // means that no other live item of this area waits for the date. With a second specimen still
    // open the count is 2 and the date keeps its flag.
    if (m.lastOfDate) {
        db.exec(QStringLiteral("UPDATE taskdats SET flag = 'F' WHERE recno = ?"), {m.dateRecno});
        done.dateFinished = true;
    }
    // The lookup reads only rows with deleted = 0, so the next event of the same kind takes the
    // next matching item.
    db.markDeleted(QStringLiteral("tasktodo"), m.todoRecno);

    // Looks at the live dates of the whole task, whatever the area. It has to run after the update
    // above: with three dates, two already at F and the third just set, it is true, while before
    // the update it would still be false.
    const bool allDatesFinished =
        db.scalar(
              QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM taskdats WHERE taskno = ? AND deleted = 0 AND "
                             "flag <> 'F')"),
              {done.taskno})
            .toLongLong() != 0;
    const QString number = QString::number(done.taskno);
    if (allDatesFinished) {
        // Only the header row with the lowest recno is changed. When the task has no live header
        // the count is 0, taskFinished stays false and the note stays empty.
        const int headers =
            db.exec(QStringLiteral("UPDATE taskheds SET flag = 'F' WHERE recno = (SELECT min(recno) "
                                   "FROM taskheds WHERE taskno = ? AND deleted = 0)"),
                    {done.taskno});
        done.taskFinished = headers > 0;
        if (done.taskFinished)
            done.note =
                kCR % QLatin1String("Task# ") % number % QLatin1String(" has been set to Status=FINISHED");
    } else {
        done.note = kCR % QLatin1String("Task# ") % number % QLatin1String(" still has Unfinished actions") %
                    kCR % QLatin1String("Task NOT set to finished") % kCR %
                    QLatin1String("Task is still ACTIVE for other specimens");
    }

    // The note starts with a carriage return and one more goes before it, so a blank line parts it
    // from earlier remarks. The coalesce is needed because joining text to a null in SQL gives
    // null, which would lose the note.
    if (eventRecno > 0) {
        const QString addition = done.note.isEmpty() ? QString() : QString(kCR) + done.note;
        db.exec(QStringLiteral(
                    "UPDATE spevents SET taskno = ?, taskdateno = ?, remarks = coalesce(remarks, '') || ? "
                    "WHERE recno = ? AND deleted = 0"),
                {done.taskno, done.taskdateno, addition, eventRecno});
    }
    tx.commit();
    return done;
}

void tellTaskDone(const Session& s, Prompter& prompter, const TaskMatch& m)
{
    if (m.dateRecno == 0) {
        prompter.message(QStringLiteral("Not found in taskdats"), QStringLiteral("Info"), Icon::Information);
        return;
    }
    prompter.message(
        taskMessage(m.taskno, m.planned.isValid() ? m.planned.toString(s.datefmt) : QString(), m.culture),
        QStringLiteral("Matching task found"), Icon::Information);
}

// A result with `matched` false has two forms: all zeros when no item was found, or the task
// numbers filled in when the item exists but its date row does not.
TaskDone taskdoneQ6(const Session& s, Prompter& prompter, qint64 plantno, qint64 specimenno,
                    const QString& culturecd, const QDate& /*eventdt*/, qint64 grno, qint64 gnareacd,
                    qint64 eventRecno)
{
    const std::optional<TaskMatch> m = findTaskToDo(s, plantno, specimenno, culturecd, grno, gnareacd);
    if (!m)
        return {};
    if (m->dateRecno == 0) {
        tellTaskDone(s, prompter, *m);
        TaskDone none;
        none.taskno = m->taskno;
        none.taskdateno = m->taskdateno;
        return none;
    }
    // Nothing is said about a change that a read-only database would refuse.
    s.data().requireWritable(QStringLiteral("taskdoneQ6"));
    tellTaskDone(s, prompter, *m);
    return finishTaskToDo(s.data(), *m, eventRecno);
}

} // namespace mb::plantdata
