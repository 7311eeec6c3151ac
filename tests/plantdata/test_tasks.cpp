/*
 * Checks taskdoneQ6, which matches work done on a specimen to an open to-do item and closes what
 * that completes. Completion moves upwards: the item first, then the task date once no other item
 * in the area holds it, then the task header once no date is open. The outcome is also written to
 * the specimen event, as a link to the task and a note in the remarks. The fixture builds these
 * rows, runs the call with a scripted prompter, and reads the flags back from the database.
 */
#include "plantdata/Tasks.h"

#include "Fixture.h"
#include "platform/db/DbError.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::plantdata;
using mb::test::OpenedFolders;

namespace {

const QDate kToday(2024, 5, 1);

// A task of care activity P (pruning) in area 20/1, planned by the tasks program.
struct Tasks : OpenedFolders {
    // Activity P needs its row because the message to the user quotes the description, Prune.
    Tasks() { add("cultures", {{"culturecd", "P"}, {"culturede", "Prune"}}); }

    // Passing false for header leaves out the taskheds row, which is where the status of the whole
    // task is kept.
    void task(int taskno, const QString& culturecd = "P", int grno = 20, int gnareacd = 1, bool header = true)
    {
        add("tasks", {{"taskno", taskno},
                      {"grno", grno},
                      {"gnareacd", gnareacd},
                      {"plantno", 1},
                      {"culturecd", culturecd}});
        if (header)
            add("taskheds", {{"taskno", taskno}, {"flag", "A"}, {"grno", grno}, {"gnareacd", gnareacd}});
    }
    // Flag A marks a date that is still open and F a finished one. The default day is the one
    // before kToday, so the planned date and the day of the work can be told apart.
    void date(int taskno, int taskdateno, const QString& flag = "A", QDate when = QDate(2024, 4, 30))
    {
        add("taskdats", {{"taskno", taskno}, {"taskdateno", taskdateno}, {"taskdt", when}, {"flag", flag}});
    }
    qint64 todo(int plantno, int specimenno, int taskno, int taskdateno, int grno = 20, int gnareacd = 1)
    {
        return add("tasktodo", {{"plantno", plantno},
                                {"specimenno", specimenno},
                                {"taskno", taskno},
                                {"taskdateno", taskdateno},
                                {"grno", grno},
                                {"gnareacd", gnareacd}});
    }
    // Returns the record number, which done() passes on so that the event can be linked to the
    // task.
    qint64 event(int plantno, int specimenno, const QString& remarks = {})
    {
        return add("spevents", {{"plantno", plantno},
                                {"specimenno", specimenno},
                                {"culturecd", "P"},
                                {"eventdt", kToday},
                                {"remarks", remarks},
                                {"statuscd", "D"}});
    }

    // Allows messages because a match is announced to the user; those texts can be read afterwards
    // from prompter.shown(). An eventRecno of 0 means there is no event to link.
    TaskDone done(int plantno, int specimenno, qint64 eventRecno, const QString& culturecd = "P",
                  int grno = 20, int gnareacd = 1)
    {
        prompter.setMessagesAllowed(true);
        return taskdoneQ6(s, prompter, plantno, specimenno, culturecd, kToday, grno, gnareacd, eventRecno);
    }

    // With taskdateno 0 the flag comes from the named table by task number alone. With a date
    // number the query goes to taskdats whatever table is named, so callers pass that name to
    // match.
    QString flagOf(const char* table, int taskno, int taskdateno = 0) const
    {
        return taskdateno == 0
                   ? db().scalar(QString("SELECT flag FROM %1 WHERE taskno = ?").arg(table), {taskno})
                         .toString()
                   : db().scalar("SELECT flag FROM taskdats WHERE taskno = ? AND taskdateno = ?",
                                 {taskno, taskdateno})
                         .toString();
    }
    // Closed items are marked as deleted, so this counts what is still to do across all tasks,
    // specimens and areas.
    int openItems() const { return db().scalar("SELECT count(*) FROM tasktodo WHERE deleted = 0").toInt(); }
    QVariantList eventRow(qint64 recno) const
    {
        return db()
            .rows("SELECT taskno, taskdateno, remarks FROM spevents WHERE recno = ?", {recno})
            .value(0);
    }

    ScriptedPrompter prompter;
};

// Both notes carry task number 7, so tests that compare them must use that task. Each note begins
// with its own line break, which adds to the one that joins it to the remarks.
const QString kStillActive = "\rTask# 7 still has Unfinished actions\rTask NOT set to finished\r"
                             "Task is still ACTIVE for other specimens";
const QString kFinished = "\rTask# 7 has been set to Status=FINISHED";

} // namespace

TEST(TaskDone, TellsTheUserWhatWillBeFinished)
{
    Tasks f;
    f.task(7);
    f.date(7, 1);
    f.todo(1, 1, 7, 1);
    f.done(1, 1, f.event(1, 1));
    ASSERT_EQ(f.prompter.shown().size(), 1);
    const auto& shown = f.prompter.shown()[0];
    EXPECT_EQ(shown.title, "Matching task found");
    EXPECT_EQ(shown.icon, Icon::Information);
    // The date shown is the planned one from taskdats, 30 April, and not the day the work was
    // done.
    EXPECT_EQ(shown.text,
              "FOUND: Unfinished task for this specimen\r\rTask No:          7\r"
              "Task PLANNED To Do Date: 30/04/2024\rCulture: Prune\r\r"
              "This matching task FOR THE ABOVE TO-DO DATE, created in the TASKS program will be set "
              "to Finished");
}

TEST(TaskDone, NoMatchDoesNothing)
{
    struct Case {
        const char* name;
        QString culturecd;
        int grno;
        int gnareacd;
        int specimenno;
    };
    // Each row departs from the stored item in a single criterion, which shows that activity,
    // gardener, area and specimen must all agree.
    const Case cases[] = {
        {"another activity", "F", 20, 1, 1},
        {"another gardener", "P", 21, 1, 1},
        {"another area", "P", 20, 2, 1},
        {"another specimen", "P", 20, 1, 2},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps the item count and the messages from carrying over.
        Tasks f;
        f.task(7);
        f.task(8, "F", 20, 2); // an F task elsewhere does not match either
        f.date(7, 1);
        f.todo(1, 1, 7, 1);
        const qint64 ev = f.event(1, c.specimenno);
        const TaskDone d = f.done(1, c.specimenno, ev, c.culturecd, c.grno, c.gnareacd);
        EXPECT_FALSE(d.matched) << c.name;
        EXPECT_TRUE(f.prompter.shown().isEmpty()) << c.name;
        EXPECT_EQ(f.openItems(), 1) << c.name;
        EXPECT_EQ(f.eventRow(ev).value(0).toInt(), 0) << c.name;
    }
}

TEST(TaskDone, DateStaysOpenWhileAnotherSpecimenOfTheAreaHasIt)
{
    Tasks f;
    f.task(7);
    f.date(7, 1);
    // This date is already finished, so date 1 alone decides whether the task can finish.
    f.date(7, 2, "F");
    f.todo(1, 1, 7, 1);
    f.todo(2, 1, 7, 1);
    f.todo(3, 1, 7, 1, 20, 9); // the same date in another area holds nothing back

    const qint64 first = f.event(1, 1);
    // This closes the item of plant 1, but plant 2 still has the same date open in area 1, so both
    // flags stay at A.
    TaskDone d = f.done(1, 1, first);
    EXPECT_TRUE(d.matched);
    EXPECT_FALSE(d.dateFinished);
    EXPECT_FALSE(d.taskFinished);
    EXPECT_EQ(f.flagOf("taskdats", 7, 1), "A");
    EXPECT_EQ(f.flagOf("taskheds", 7), "A");
    // The event is linked even though the task stays active. Its remarks were empty, so the
    // joining line break comes first and the note's own follows it.
    EXPECT_EQ(f.eventRow(first), (QVariantList{7, 1, QString("\r") + kStillActive}));

    // Plant 2 holds the last open item of the area, so this call finishes date 1 and, with date 2
    // already at F, the task header as well.
    const qint64 second = f.event(2, 1);
    d = f.done(2, 1, second);
    EXPECT_TRUE(d.dateFinished);
    EXPECT_TRUE(d.taskFinished);
    EXPECT_EQ(f.flagOf("taskdats", 7, 1), "F");
    EXPECT_EQ(f.flagOf("taskheds", 7), "F");
    EXPECT_EQ(f.eventRow(second).value(2).toString(), QString("\r") + kFinished);
    EXPECT_EQ(f.openItems(), 1) << "the item of the other area is still to do";
}

TEST(TaskDone, TaskStaysActiveWhileAnotherDateIsOpen)
{
    Tasks f;
    f.task(7);
    f.date(7, 1);
    // Date 2 has no to-do item at all; its flag A is enough to keep the task active.
    f.date(7, 2);
    f.todo(1, 1, 7, 1);
    const TaskDone d = f.done(1, 1, f.event(1, 1));
    EXPECT_TRUE(d.dateFinished);
    EXPECT_FALSE(d.taskFinished);
    EXPECT_EQ(f.flagOf("taskdats", 7, 1), "F");
    EXPECT_EQ(f.flagOf("taskdats", 7, 2), "A");
    EXPECT_EQ(f.flagOf("taskheds", 7), "A");
    EXPECT_EQ(d.note, kStillActive);
}

TEST(TaskDone, LowestTaskThenDateIsFinishedFirst)
{
    Tasks f;
    // Task 9 is created before task 7, and its item is added first, so taking items in order of
    // insertion would fail here.
    for (int t : {9, 7}) {
        f.task(t);
        f.date(t, 1);
        f.date(t, 2);
    }
    f.todo(1, 1, 9, 1);
    f.todo(1, 1, 7, 2);
    f.todo(1, 1, 7, 1);
    struct Step {
        int taskno;
        int taskdateno;
    };
    for (const Step expected : {Step{7, 1}, Step{7, 2}, Step{9, 1}}) {
        // The arguments stay the same from call to call. Each call closes one item, which makes
        // the next lowest task and date the match for the following one.
        const TaskDone d = f.done(1, 1, 0);
        EXPECT_EQ(d.taskno, expected.taskno);
        EXPECT_EQ(d.taskdateno, expected.taskdateno);
    }
    EXPECT_EQ(f.openItems(), 0);
}

TEST(TaskDone, EventLinkAndRemarks)
{
    struct Case {
        const char* name;
        bool link;
        QString remarks;
        QString after;
    };
    // In the first case the event exists but its number is not passed, so it must keep task 0,
    // date 0 and its old remarks while the task still finishes. In the last case the joining line
    // break and the note's own leave a blank line after the old remarks.
    const Case cases[] = {
        {"no event row", false, "Old", "Old"},
        {"empty remarks", true, "", "\r" + kFinished},
        {"remarks kept", true, "Cut back hard", "Cut back hard\r" + kFinished},
    };
    for (const Case& c : cases) {
        Tasks f;
        f.task(7);
        f.date(7, 1);
        f.todo(1, 1, 7, 1);
        const qint64 ev = f.event(1, 1, c.remarks);
        const TaskDone d = f.done(1, 1, c.link ? ev : 0);
        EXPECT_TRUE(d.taskFinished) << c.name;
        EXPECT_EQ(f.flagOf("taskheds", 7), "F") << c.name;
        EXPECT_EQ(f.eventRow(ev), (QVariantList{c.link ? 7 : 0, c.link ? 1 : 0, c.after})) << c.name;
    }
}

TEST(TaskDone, MissingTaskDateIsToldAndNothingChanges)
{
    Tasks f;
    f.task(7);
    // Only date 2 exists, while the item below points to date 1, so the item matches but its date
    // cannot be found.
    f.date(7, 2);
    f.todo(1, 1, 7, 1);
    const qint64 ev = f.event(1, 1);
    // The call bypasses done(), which would allow messages in general; here the one expected text
    // is scripted instead.
    f.prompter.setMessagesAllowed(false);
    f.prompter.expectMessage("Not found in taskdats");
    const TaskDone d = taskdoneQ6(f.s, f.prompter, 1, 1, "P", kToday, 20, 1, ev);
    EXPECT_TRUE(f.prompter.verifyDone());
    EXPECT_EQ(f.prompter.last()->title, "Info");
    EXPECT_FALSE(d.matched);
    EXPECT_EQ(f.openItems(), 1);
    EXPECT_EQ(f.eventRow(ev).value(0).toInt(), 0);
}

TEST(TaskDone, UnknownActivityIsNamedAndTheTaskStillFinishes)
{
    Tasks f;
    // The fixture adds no cultures row for Q. The description serves only the message, so its
    // absence must not stop the task from finishing.
    f.task(7, "Q");
    f.date(7, 1);
    f.todo(1, 1, 7, 1);
    const TaskDone d = f.done(1, 1, 0, "Q");
    ASSERT_EQ(f.prompter.shown().size(), 1);
    EXPECT_TRUE(f.prompter.shown()[0].text.contains("Culture: Not found in CULTURES\r"));
    EXPECT_TRUE(d.taskFinished);
}

TEST(TaskDone, TaskWithoutHeaderGivesNoNote)
{
    Tasks f;
    f.task(7, "P", 20, 1, false);
    f.date(7, 1);
    f.todo(1, 1, 7, 1);
    const qint64 ev = f.event(1, 1, "Old");
    // Without a header there is no task status to set, so the date finishes but taskFinished stays
    // false and the note is empty. The event still gets its link to 7 and 1, and its remarks gain
    // no stray line break.
    const TaskDone d = f.done(1, 1, ev);
    EXPECT_TRUE(d.dateFinished);
    EXPECT_FALSE(d.taskFinished);
    EXPECT_EQ(d.note, "");
    EXPECT_EQ(f.eventRow(ev), (QVariantList{7, 1, "Old"}));
}

TEST(TaskDone, ReadOnlyDatabaseIsRefusedBeforeAnythingIsSaid)
{
    test::TempFolder tmp;
    const QString folder = tmp.mkdir("db");
    const QString prog = tmp.mkdir("prog");
    {
        // The inner scope ends the writable session before the folder is opened again as
        // read-only.
        Session s;
        openDatabaseFolder(s, folder, prog, {.createDatabase = true, .createProgramDatabase = true});
        s.data().insert("tasks", {{"taskno", 7}, {"grno", 20}, {"gnareacd", 1}, {"culturecd", "P"}});
        s.data().insert("taskdats", {{"taskno", 7}, {"taskdateno", 1}, {"flag", "A"}});
        // This item matches the call below in full, so the exception cannot be put down to a
        // search that found nothing.
        s.data().insert("tasktodo", {{"plantno", 1},
                                     {"specimenno", 1},
                                     {"taskno", 7},
                                     {"taskdateno", 1},
                                     {"grno", 20},
                                     {"gnareacd", 1}});
    }
    Session s;
    openDatabaseFolder(s, folder, prog, {.readOnly = true});
    ScriptedPrompter prompter;
    prompter.setMessagesAllowed(false);
    // The refusal has to come before the message, or the user would be told that a task will be
    // finished when nothing can be written.
    EXPECT_THROW(taskdoneQ6(s, prompter, 1, 1, "P", kToday, 20, 1, 0), db::DbError);
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(s.data().scalar("SELECT count(*) FROM tasktodo WHERE deleted = 0").toInt(), 1);
}
