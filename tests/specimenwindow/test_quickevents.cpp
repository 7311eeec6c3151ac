/*
 * Applies quick event codes to a specimen through applyEvent, takes them back through undoEvent,
 * and checks what the database and the user see. Each test builds an ApplyRequest with request(),
 * queues the answers to any question beforehand, makes the call, then compares the returned
 * Applied with the spevents, specimen and task rows and the texts held by the prompter. An
 * eventRecno of 0 means no event row was written; a positive one is the record that undoEvent
 * takes.
 */
#include "platform/db/DbError.h"
#include "specimenwindow/QuickEvents.h"

#include "events/EventsFixture.h"
#include "plantdata/Settings.h"
#include "support/StopEachStep.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::specimenwindow;
using mb::test::EventsFixture;

namespace {

struct Quick : ::testing::Test, EventsFixture {
    const QDate day{2024, 6, 3};
    qint64 rec = 0;

    Quick()
    {
        prompter.setMessagesAllowed(true);
        plant(5, "Acer", "palmatum");
        // The quantity of 7 is what code "@" is expected to copy to seedsown. The specimen's own
        // area is 1, while request() asks for area 2.
        rec = specimen(5, 1, "A1", {{"grno", 20}, {"gnareacd", 1}, {"smnsqty", 7}});
    }
    // A recno of 0 selects the fixture's own specimen, so only tests with a second specimen pass
    // one.
    ApplyRequest request(const QString& code, qint64 recno = 0) const
    {
        ApplyRequest r;
        r.line.kind = LineKind::Specimen;
        r.line.plantno = 5;
        r.line.specimenRecno = recno ? recno : rec;
        r.code = code;
        r.date = day;
        r.grno = 20;
        // Differs from the specimen's area, so an event row holding 2 shows that the area came
        // from the request.
        r.gnareacd = 2;
        return r;
    }
    // A column name cannot be bound as a parameter, so it is joined into the SQL; pass only
    // literal column names. The row read is that of rec, whichever specimen the request named.
    QVariant field(const QString& f) const
    {
        return get("SELECT " + f + " FROM specimen WHERE recno = ?", {rec});
    }
};

} // namespace

// What each code writes beside its event row.
TEST_F(Quick, EachCodeWritesItsRowAndWhatItCarries)
{
    struct Case {
        QString code;
        QString field;
        QVariant value;
    };
    // The expected dates follow from day: showfrom takes its year, 2024, and planteddt the whole
    // date in ISO form.
    const Case cases[] = {
        {"W", "perished", 0},
        {"\\", "perished", 0},
        {"-", "perished", 1},
        {"~", "didnotgerm", 1},
        {"@", "seedsown", 7},
        {QString(QChar(0xa3)), "showfrom", 2024},
        {"^", "planteddt", "2024-06-03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        // Clears what the previous code wrote, so that for instance the perished flag set by "-"
        // cannot satisfy the "~" round. dieddt is not reset, because it is read after the loop.
        db().exec(
            "UPDATE specimen SET perished = 0, didnotgerm = 0, seedsown = 0, planteddt = NULL, showfrom = 0");
        const Applied a = applyEvent(s, prompter, request(c.code));
        ASSERT_GT(a.eventRecno, 0);
        EXPECT_EQ(field(c.field).toString(), c.value.toString());
        // Joining the columns checks them in one comparison: "W" must give "W|20|2|D". A null in
        // any of them would make the whole text null and fail.
        EXPECT_EQ(get("SELECT culturecd || '|' || grno || '|' || gnareacd || '|' || statuscd FROM spevents "
                      "WHERE recno = ?",
                      {a.eventRecno})
                      .toString(),
                  c.code + "|20|2|D")
            << "the window's gardener and area";
        EXPECT_EQ(a.plantedOut, c.code == "^" || c.code == QString(QChar(0xa3)));
        EXPECT_EQ(prompter.messageTexts().contains("Event has been added"), true);
    }
    // This is the "~" round: not germinating also marks the specimen perished and sets its died
    // date and last show year. The message writes the date as 03/06/2024, the column holds
    // 2024-06-03.
    EXPECT_TRUE(prompter.messageTexts().contains("Plant Name: Acer palmatum\nSpecimen  : A1\n\nSpecimen "
                                                 "Profile updated:\nRecorded as \"Did NOT germinate "
                                                 "(seed)\"\nRecorded as Perished (dead)\nDied Date has been "
                                                 "set to: 03/06/2024\nShow to Year has been set "
                                                 "to: 2024\n\nWARNING:\nThis specimen will not appear in the "
                                                 "initial screen\nuntil you check \"Show dead "
                                                 "specimens\""));
    EXPECT_EQ(field("dieddt").toString(), "2024-06-03");
}

TEST_F(Quick, RefusalsWriteNothing)
{
    pot(12, "Tray", 2);
    const qint64 multi = specimen(5, 2, "A2");
    // The multino of 4 on an open stay is what puts this specimen in Multiple Pots; the empty out
    // date keeps the stay open.
    stay(5, 2, day.addDays(-9), {}, 12, 1, 1, "*", {{"multino", 4}});
    // Counted after the stay, which is itself a spevents row. The comparison at the end covers all
    // the refusals in between.
    const int events = count("spevents");
    for (const char* code : {"W", "-", "*", "_"}) {
        // Without this, first() would return the message of an earlier code.
        prompter.clearShown();
        EXPECT_EQ(applyEvent(s, prompter, request(code, multi)).eventRecno, 0);
        EXPECT_TRUE(
            prompter.messageTexts().first().startsWith("This specimen is one of a number in Multiple Pots"));
    }
    // The specimen's record number stays filled in, so the refusal rests on the line's kind alone.
    ApplyRequest plantLine = request("W");
    plantLine.line.kind = LineKind::Plant;
    applyEvent(s, prompter, plantLine);
    EXPECT_EQ(prompter.messageTexts().last(), "Select a specimen");
    applyEvent(s, prompter, request(""));
    EXPECT_EQ(prompter.messageTexts().last(), "Select an EVENT from the Events pop-up");
    applyEvent(s, prompter, request("_"));
    EXPECT_EQ(prompter.messageTexts().last(), "This specimen is not in a container");
    // Set last, since the refusals above must be reached with writing allowed. The "W" request
    // below is otherwise a valid one.
    s.VQreadonly = true;
    applyEvent(s, prompter, request("W"));
    EXPECT_EQ(prompter.messageTexts().last(), db::kReadOnlyRefusal);
    EXPECT_FALSE(undoEvent(s, prompter, 1));
    EXPECT_EQ(prompter.messageTexts().last(), db::kReadOnlyRefusal);
    EXPECT_EQ(count("spevents"), events);
}

TEST_F(Quick, RemovingFromAContainerAsksFirst)
{
    pot(12, "Tray", 2);
    const qint64 stayRow = stay(5, 1, day.addDays(-9), {}, 12, 1, 1);
    const int events = count("spevents");
    // The same request is made twice, so the answer alone decides: No leaves the row count as it
    // was, Yes writes an event.
    prompter.answer(Answer::No, "Do you wish to remove this specimen from its container?");
    EXPECT_EQ(applyEvent(s, prompter, request("_")).eventRecno, 0);
    EXPECT_EQ(count("spevents"), events);
    prompter.answer(Answer::Yes, "Do you wish to remove this specimen from its container?");
    EXPECT_GT(applyEvent(s, prompter, request("_")).eventRecno, 0);
    // Removal also closes the existing stay, giving it the request's date as its out date.
    EXPECT_EQ(get("SELECT outdate FROM spevents WHERE recno = ?", {stayRow}).toString(), "2024-06-03");
    EXPECT_TRUE(prompter.messageTexts().contains("Specimen has been removed from its container"));
}

TEST_F(Quick, ContainerCodesHandOverAndTheWaitIsClearedOnReturn)
{
    for (const char* code : {"*", "$", "/"}) {
        const int events = count("spevents");
        const Applied a = applyEvent(s, prompter, request(code));
        EXPECT_TRUE(a.handOver);
        EXPECT_EQ(count("spevents"), events) << "the events screen writes the row";
        // The request's code and date wait in this setting for the events screen, until
        // clearPendingEvent is called.
        const auto row = plantdata::readSetting(db(), kPendingEventKey);
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->l1);
        EXPECT_EQ(row->c1, code);
        EXPECT_EQ(row->dt1, day);
        clearPendingEvent(s);
        EXPECT_FALSE(plantdata::readSetting(db(), kPendingEventKey)->l1);
    }
    // Three rounds of handing over and clearing leave one row, so the setting is reused and not
    // added anew.
    EXPECT_EQ(count("settings", "settingcd = 'ZK100S2603'"), 1);
}

TEST_F(Quick, ApplyFinishesTheTaskAndUndoNamesItsOwnSpecimen)
{
    add("tasks", {{"taskno", 4}, {"culturecd", "W"}, {"grno", 20}, {"gnareacd", 1}});
    add("taskdats", {{"taskno", 4}, {"taskdateno", 1}, {"taskdt", day}, {"flag", "A"}});
    // The task lies in area 1 and the request names area 2, yet applying "W" finishes it: the
    // match does not depend on the request's area.
    add("tasktodo",
        {{"plantno", 5}, {"specimenno", 1}, {"taskno", 4}, {"taskdateno", 1}, {"grno", 20}, {"gnareacd", 1}});
    const Applied a = applyEvent(s, prompter, request("W"));
    EXPECT_EQ(count("tasktodo"), 0);
    EXPECT_EQ(get("SELECT taskno FROM spevents WHERE recno = ?", {a.eventRecno}).toInt(), 4);
    const QStringList shown = prompter.messageTexts();
    EXPECT_EQ(shown.last(), "Event has been added") << "told after the commit, the task before it";

    // With a second specimen present, the undo question must still name A1, the specimen of the
    // event being undone.
    plant(6, "Buxus");
    specimen(6, 1, "B1");
    prompter.answer(Answer::Yes, "Plant Name: Acer palmatum\nSpecimen: A1\nEvent: ");
    EXPECT_TRUE(undoEvent(s, prompter, a.eventRecno));
    EXPECT_EQ(count("spevents"), 0);
    EXPECT_TRUE(prompter.verifyDone());
    // 0 is also what a refused applyEvent returns, so undoing after a refusal ends in this
    // message.
    EXPECT_FALSE(undoEvent(s, prompter, 0));
    EXPECT_EQ(prompter.messageTexts().last(), "No last event record found");
}

TEST_F(Quick, ApplyAndUndoAreEachOneTransaction)
{
    pot(12, "Tray", 2);
    stay(5, 1, day.addDays(-9), {}, 12, 1, 1);
    // A matching task makes the "-" event touch the task tables as well as spevents and specimen,
    // giving the transaction more steps to be stopped at.
    add("tasks", {{"taskno", 4}, {"culturecd", "-"}, {"grno", 20}, {"gnareacd", 1}});
    add("taskdats", {{"taskno", 4}, {"taskdateno", 1}, {"taskdt", day}, {"flag", "A"}});
    add("tasktodo",
        {{"plantno", 5}, {"specimenno", 1}, {"taskno", 4}, {"taskdateno", 1}, {"grno", 20}, {"gnareacd", 1}});
    prompter.setMessagesAllowed(true);
    qint64 added = 0;
    EXPECT_GT(test::stopAtEachStep(db(), [&] { added = applyEvent(s, prompter, request("-")).eventRecno; }),
              3);
    EXPECT_GT(test::stopAtEachStep(db(),
                                   [&] {
                                       // The lambda can run more than once, and a run stopped
                                       // before the question leaves its answer queued. Adding one
                                       // only when none waits keeps answers from piling up.
                                       if (prompter.pending() == 0)
                                           prompter.answer(
                                               Answer::Yes,
                                               "Do you wish to remove this specimen from its container?");
                                       applyEvent(s, prompter, request("_"));
                                   }),
              2);
    // Undoing record 0 would merely report that there is no event, so the steps below would prove
    // nothing.
    ASSERT_GT(added, 0);
    EXPECT_GT(test::stopAtEachStep(db(),
                                   [&] {
                                       if (prompter.pending() == 0)
                                           prompter.answer(Answer::Yes, "Do you wish to UNDO");
                                       undoEvent(s, prompter, added);
                                   }),
              0);
}
