/*
 * Checks a specimen's container history before an event is added or edited. checkPotDates looks at
 * the rows' in and out dates, the date of the event and the filling being edited, and gives a
 * verdict with an outcome, the number of the check that failed and a message. acceptPotDates shows
 * that verdict and says whether the caller may go on. Most tests build the rows in memory with
 * row() and input(); the last lets an overload read them from the database.
 */
#include "containers/PotDates.h"
#include "events/EventsFixture.h"
#include "support/ScriptedPrompter.h"

using namespace mb;
using namespace mb::containers;

namespace {

QDate mar(int day)
{
    return QDate(2024, 3, day);
}

// An empty `out` is a stay still open. The filling defaults to 1/1/1, the same as the edited one
// in input(), so a row belongs to the edited filling unless the test gives another container.
events::HistoryRow row(const QDate& in, const QDate& out, qint64 potcd = 1, qint64 potno = 1,
                       qint64 fillno = 1)
{
    events::HistoryRow r;
    r.in = in;
    r.out = out;
    r.potcd = potcd;
    r.potno = potno;
    r.fillno = fillno;
    return r;
}

// `adding` tells a new event from an edited one. An edited filling's own row is not held against
// it, which is why the same dates can pass in one mode and fail in the other.
PotDatesInput input(bool adding, QVector<events::HistoryRow> history, const QDate& date,
                    Filling edited = {1, 1, 1})
{
    return PotDatesInput{adding,
                         std::move(history),
                         edited,
                         date,
                         QStringLiteral("2024-12-1"),
                         QStringLiteral("Acer palmatum"),
                         QStringLiteral("dd/MM/yyyy")};
}

} // namespace

TEST(PotDates, VerdictsOfTheHistory)
{
    struct Case {
        const char* what;
        PotDatesInput in;
        PotDatesVerdict::Outcome outcome;
        // The number of the failed check, which also begins the message's heading; 0 when the
        // history passes.
        int check;
    };
    // Stays may touch but not overlap: for a stay from 1 to 10 March the 1st, 5th and 9th are
    // refused and the 10th passes, since one may begin on the day another ends. An open stay is
    // accepted only as the last row and only for its own filling. Of the failures, only an overlap
    // between two earlier rows is a date error that the user may override; the others are fatal.
    const Case cases[] = {
        {"no container rows", input(true, {}, mar(1)), PotDatesVerdict::Passed, 0},
        {"adding while the last row is open", input(true, {row(mar(1), {})}, mar(12)), PotDatesVerdict::Fatal,
         6},
        {"editing the open last row, its own filling", input(false, {row(mar(1), {})}, mar(12)),
         PotDatesVerdict::Passed, 0},
        {"editing an open row that a later row follows",
         input(false, {row(mar(1), {}), row(mar(5), mar(8), 2, 1, 1)}, mar(12)), PotDatesVerdict::Fatal, 1},
        {"an out date equal to the next in date",
         input(false, {row(mar(1), mar(10), 2, 1, 1), row(mar(10), {})}, mar(12)), PotDatesVerdict::Passed,
         0},
        {"a previous out date after the next in date",
         input(true, {row(mar(1), mar(10)), row(mar(5), mar(20), 2, 1, 1)}, QDate(2024, 4, 1)),
         PotDatesVerdict::DateErrors, 2},
        {"on the in date of a closed row", input(true, {row(mar(1), mar(10))}, mar(1)),
         PotDatesVerdict::Fatal, 3},
        {"within a closed row", input(true, {row(mar(1), mar(10))}, mar(5)), PotDatesVerdict::Fatal, 3},
        {"the day before its out date", input(true, {row(mar(1), mar(10))}, mar(9)), PotDatesVerdict::Fatal,
         3},
        {"on its out date", input(true, {row(mar(1), mar(10))}, mar(10)), PotDatesVerdict::Passed, 0},
        {"within the edited filling's own closed row", input(false, {row(mar(1), mar(10))}, mar(5)),
         PotDatesVerdict::Passed, 0},
        {"out before in", input(true, {row(mar(10), mar(1))}, mar(20)), PotDatesVerdict::Fatal, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PotDatesVerdict v = checkPotDates(c.in);
        EXPECT_EQ(v.outcome, c.outcome);
        EXPECT_EQ(v.check, c.check);
        // Text is present exactly when a check failed.
        EXPECT_EQ(v.text.isEmpty(), c.check == 0);
    }
}

TEST(PotDates, MessagesNameTheSpecimenAndTheRows)
{
    // The first stay ends on 10 March, after the second began on the 5th. Both rows are quoted
    // with their dates so the user can find them.
    const PotDatesVerdict two =
        checkPotDates(input(true, {row(mar(1), mar(10)), row(mar(5), mar(20), 2)}, QDate(2024, 4, 1)));
    EXPECT_EQ(two.title, "Warning");
    EXPECT_EQ(two.text, "2. Error in previous records\nPlant Name: Acer palmatum\nSpecimen  : 2024-12-1\n\n"
                        "A Previous OUTdate is later than the NEXT INdate\n"
                        "Event Date/Indate 01/03/2024   Outdate: 10/03/2024\n"
                        "Event Date/Indate 05/03/2024   Outdate: 20/03/2024\n\n"
                        "Edit Events for this specimen in screen ZK100S26\n"
                        "Fix the events for this Plant Specimen and try again");
    const PotDatesVerdict four = checkPotDates(input(true, {row(mar(10), mar(1))}, mar(20)));
    EXPECT_EQ(four.title, "Cannot Save Changes");
    EXPECT_TRUE(four.text.startsWith("Cannot continue\n4. ERROR In another record\n"));
    const PotDatesVerdict six = checkPotDates(input(true, {row(mar(1), {})}, mar(12)));
    // An open stay has no out date to print, so the line ends after the label.
    EXPECT_TRUE(six.text.contains("\nEvent Date/Indate 01/03/2024   Outdate: \n\n"));
}

TEST(PotDates, DateErrorsAskAndFatalOnesStop)
{
    ScriptedPrompter p;
    const PotDatesVerdict errors =
        checkPotDates(input(true, {row(mar(1), mar(10)), row(mar(5), mar(20), 2)}, QDate(2024, 4, 1)));
    // Each answer is tied to a part of the question it belongs to.
    p.answer(Answer::No, "Date errors were detected\n\n");
    EXPECT_FALSE(acceptPotDates(errors, p));
    p.answer(Answer::Yes, "Do you wish to continue anyway?");
    EXPECT_TRUE(acceptPotDates(errors, p));
    // Each of the two calls shows the message first and then the question, which makes 4. Entry 1
    // is therefore the first question, with No as its default.
    ASSERT_EQ(p.shown().size(), 4);
    EXPECT_EQ(p.shown()[1].icon, Icon::Stop);
    EXPECT_EQ(p.shown()[1].title, "Confirmation required");
    EXPECT_EQ(p.shown()[1].defaultAnswer, Answer::No);

    EXPECT_FALSE(acceptPotDates(checkPotDates(input(true, {row(mar(1), {})}, mar(12))), p));
    // A fatal verdict adds its message but no question, and a passing one shows nothing, so the
    // count stops at 5.
    EXPECT_EQ(p.shown().size(), 5);
    EXPECT_TRUE(acceptPotDates({}, p));
    EXPECT_EQ(p.shown().size(), 5);
    EXPECT_TRUE(p.verifyDone());
}

TEST(PotDates, ReadsTheSpecimensRowsWithoutContainers)
{
    mb::test::EventsFixture f;
    f.stay(5, 1, mar(1), mar(10), 1, 1, 1);
    f.event(5, 1, mar(4), "W"); // no container: passed over
    f.stay(5, 1, mar(10), {}, 99, 2, 1);
    f.stay(5, 2, mar(1), {}, 1, 1, 1); // another specimen
    // The edited filling 99/2/1 is the open last row, so its stay does not block the change. With
    // adding set instead, the same row fails check 6.
    const PotDatesVerdict v =
        checkPotDates(f.db(), false, 5, 1, {99, 2, 1}, mar(12), "x", "y", QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(v.outcome, PotDatesVerdict::Passed);
    EXPECT_EQ(checkPotDates(f.db(), true, 5, 1, {}, mar(12), "x", "y", QStringLiteral("dd/MM/yyyy")).check,
              6);
}
