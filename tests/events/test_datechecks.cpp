/*
 * Checks the rules that keep a specimen's container stays in order, without a database or a
 * screen. checkContainerDates weighs a proposed event against the stored stays and returns an
 * outcome, a code, a text and whether the event is appending. runContainerDateChecks puts that
 * outcome to a prompter and turns it into a yes or no for saving. The first test runs a table of
 * cases; the others cover the codes shown in developer mode and the user's answers.
 */
#include "events/DateChecks.h"

#include "support/TestPrompter.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::events;

namespace {

// Month first, then day, in a fixed year: d(3, 1) is 1 March 2024.
QDate d(int m, int day)
{
    return QDate(2024, m, day);
}

// One proposed event with its stored stays and the expected verdict. The rows of kCases are filled
// by position, so the order of these fields matters.
struct Case {
    const char* name;
    QVector<StayRow> history;
    bool adding;
    // The row being changed, or 0 when adding. One case uses 99, which is not among the stays, for
    // an event that had no container before.
    qint64 eventRecno;
    QDate in, out;
    // 0 means the event has no container, and then even an OUT date before the IN date passes.
    qint64 potcd;
    DateCheck::Outcome outcome;
    DateCheckCode code;
    bool appending;
    // Only the start of the text is compared; an empty string demands that there be no text at
    // all.
    const char* textStart;
};

// Stored stays: recno 10 in pot 1 from 1 Jan to 1 Mar, recno 11 in pot 2 from
// 1 Mar, still open.
const QVector<StayRow> kClosedThenOpen{{d(1, 1), d(3, 1), 1, 10}, {d(3, 1), {}, 2, 11}};

// A null date stands for no OUT date. Against a stay open from 1 March, an event of 15 February or
// 1 March without an OUT date is refused, while one in and out on 1 March passes. Severity differs
// too: IN on 1 February before the previous OUT of 1 March is refused (C-1a), but an OUT of 10
// March past the next IN of 1 March only warns (C-1b). Going into container 2 again straight after
// a stay there asks (C-P1).
const Case kCases[] = {
    {"first container event", {}, true, 0, d(5, 1), {}, 3, DateCheck::Passed, DateCheckCode::None, true, ""},
    {"OUT before IN",
     {},
     true,
     0,
     d(5, 1),
     d(4, 1),
     3,
     DateCheck::Refused,
     DateCheckCode::OutBeforeIn,
     false,
     "Date OUT cannot be less that date IN\n\nChange OUT date and try again"},
    {"after the open stay",
     kClosedThenOpen,
     true,
     0,
     d(6, 1),
     {},
     3,
     DateCheck::Passed,
     DateCheckCode::None,
     true,
     ""},
    {"C-2 before the open stay",
     {{d(3, 1), {}, 2, 11}},
     true,
     0,
     d(2, 15),
     {},
     3,
     DateCheck::Refused,
     DateCheckCode::C2,
     false,
     "An OUT date is required for THIS event"},
    {"C-2 on the open stay's day",
     kClosedThenOpen,
     true,
     0,
     d(3, 1),
     {},
     3,
     DateCheck::Refused,
     DateCheckCode::C2,
     false,
     "An OUT date is required for THIS event"},
    {"in and out on the open stay's day",
     {{d(3, 1), {}, 2, 11}},
     true,
     0,
     d(3, 1),
     d(3, 1),
     3,
     DateCheck::Passed,
     DateCheckCode::None,
     false,
     ""},
    {"C-4 names the first open stay",
     {{d(1, 1), {}, 1, 10}, {d(2, 1), {}, 2, 11}},
     true,
     0,
     d(6, 1),
     {},
     3,
     DateCheck::Refused,
     DateCheckCode::C4,
     true,
     "An OUT date is required for ANOTHER event\n\nRecommendation:\nEdit the event dated 01/01/2024"},
    {"C-3a changing onto an open stay's date",
     {{d(1, 1), {}, 1, 10}, {d(2, 1), d(2, 5), 2, 11}},
     false,
     11,
     d(1, 1),
     d(2, 5),
     2,
     DateCheck::Refused,
     DateCheckCode::C3a,
     true,
     "ERROR: Cannot Change this record"},
    {"C-5 another stay OUT before IN",
     {{d(1, 1), d(2, 1), 1, 10}, {d(3, 1), d(2, 20), 2, 11}},
     true,
     0,
     d(6, 1),
     {},
     3,
     DateCheck::Refused,
     DateCheckCode::C5,
     true,
     "ERROR: In another record\n\nDate OUT cannot be less that date IN\n\nRecommendation:\nEdit the event "
     "dated 01/03/2024"},
    {"C-1a IN before the previous OUT",
     {{d(1, 1), d(3, 1), 1, 10}},
     true,
     0,
     d(2, 1),
     {},
     3,
     DateCheck::Refused,
     DateCheckCode::C1a,
     true,
     "IN Date cannot be BEFORE previous OUT date"},
    {"C-1b own OUT after the next IN warns",
     {{d(3, 1), {}, 2, 11}},
     true,
     0,
     d(1, 1),
     d(3, 10),
     3,
     DateCheck::Warned,
     DateCheckCode::C1b,
     false,
     "Date OUT is LATER than next IN date"},
    {"C-1c two stored stays overlap",
     {{d(1, 1), d(3, 1), 1, 10}, {d(2, 1), {}, 2, 11}},
     true,
     0,
     d(6, 1),
     {},
     3,
     DateCheck::Refused,
     DateCheckCode::C1c,
     true,
     "ERROR In another record\n\nDate IN is Before next OUT date\n\nThe conflicting records are:\nIN date: "
     "01/01/2024 OUT date: 01/03/2024\nIN date: 01/02/2024 OUT date: Not recorded"},
    {"C-P1 the very container it is in",
     kClosedThenOpen,
     true,
     0,
     d(6, 1),
     {},
     2,
     DateCheck::Ask,
     DateCheckCode::CP1,
     true,
     "THIS Container is exactly the same as the Previous Container record"},
    {"changing an event that had no container", kClosedThenOpen, false, 99, d(2, 1), d(1, 1), 3,
     DateCheck::Refused, DateCheckCode::OutBeforeIn, false, "Date OUT"},
    {"no container checks nothing", kClosedThenOpen, true, 0, d(2, 1), d(1, 1), 0, DateCheck::Passed,
     DateCheckCode::None, false, ""},
};

} // namespace

TEST(ContainerDates, TheWalkOverTheStays)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A fresh input for each case, with developer left at its default, so the expected texts
        // carry no code in front.
        DateCheckInput in;
        in.history = c.history;
        in.adding = c.adding;
        in.eventRecno = c.eventRecno;
        in.in = c.in;
        in.out = c.out;
        in.potcd = c.potcd;
        const DateCheck r = checkContainerDates(in);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.code, c.code);
        // appending is compared only for events with a container.
        if (c.potcd) {
            EXPECT_EQ(r.appending, c.appending);
        }
        // Tests the first character, so an empty textStart goes to the branch that wants no text.
        if (*c.textStart)
            EXPECT_TRUE(r.text.startsWith(QString::fromUtf8(c.textStart))) << r.text.toStdString();
        else
            EXPECT_TRUE(r.text.isEmpty()) << r.text.toStdString();
    }
}

// In developer mode the text starts with the code of the rule that stopped the event. The plain
// test of OUT against IN gives its text without one.
TEST(ContainerDates, DeveloperModeShowsTheCodesButNotOnTheFirstTest)
{
    DateCheckInput in;
    in.history = {{d(3, 1), {}, 2, 11}};
    in.in = d(2, 15);
    in.potcd = 3;
    in.developer = true;
    EXPECT_TRUE(checkContainerDates(in).text.startsWith("C-2 An OUT date is required"))
        << checkContainerDates(in).text.toStdString();
    in.history = {{d(3, 1), {}, 2, 11}};
    in.in = d(1, 1);
    // The stay of 1 January to 10 March runs past the next IN date of 1 March, which gives C-1b.
    in.out = d(3, 10);
    EXPECT_TRUE(checkContainerDates(in).text.startsWith("C-1b Date OUT"));
    // 31 December 2023, one day before the IN date, so the OUT before IN test answers first and no
    // code is shown.
    in.out = d(1, 1).addDays(-1);
    EXPECT_TRUE(checkContainerDates(in).text.startsWith("Date OUT cannot"));
}

// The user's answer decides when the outcome is Ask: Yes lets the save go on and No stops it.
TEST(ContainerDates, TheSameContainerIsAskedAndNoRefuses)
{
    DateCheckInput in;
    // The last stored stay is open in container 2, the same container that is proposed below.
    in.history = kClosedThenOpen;
    in.in = d(6, 1);
    in.potcd = 2;
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        // A new prompter for each pass, so that the answer queued for Yes cannot serve the pass
        // for No.
        test::TestPrompter prompter;
        prompter.answer(yes ? Answer::Yes : Answer::No, "THIS Container is exactly the same");
        bool appending = false;
        EXPECT_EQ(runContainerDateChecks(in, prompter, &appending), yes);
        // appending is filled in through the pointer even when the answer is No.
        EXPECT_TRUE(appending);
        // The queued answer was used, so the question was really asked.
        EXPECT_TRUE(prompter.verifyDone());
    }
    // The C-1b warning is shown and the save goes on.
    test::TestPrompter prompter;
    in.history = {{d(3, 1), {}, 2, 11}};
    in.in = d(1, 1);
    in.out = d(3, 10);
    // The pointer for appending may be left out. OUT on 10 March is later than the next IN on 1
    // March, which warns without asking, so the result is true.
    EXPECT_TRUE(runContainerDateChecks(in, prompter));
    // Exactly one message: the warning was shown and not passed over in silence.
    ASSERT_EQ(prompter.messageTexts().size(), 1);
}
