/*
 * Checks the text lines that the container and specimen histories are made of, calling the
 * functions directly without a screen. containerUsage lists the stays in one container,
 * specimenPotHistory the stays of one specimen, and specimenLine gives the name and accession
 * number. All read the rows set up by the fixture's constructor. Both lists return their lines
 * together with a count of placings, which differs from the number of lines because a placing can
 * take several.
 */
#include "EventsFixture.h"
#include "events/ContainerHistory.h"

using namespace mb;
using namespace mb::events;
using mb::test::EventsFixture;

namespace {

// Closes each placing's block in the full view; the dates only view has no separators.
const QString kSep(60, '-');

// Container 1: item 2 holds specimen 5/1 (in the Border) before and after
// specimen 5/2 stood in item 1; 5/3 is dead without name or accession number.
struct ContainerHistory : ::testing::Test, EventsFixture {
    // stay takes plant, specimen, IN, OUT, container, item and fill. The rows are made out of date
    // order on purpose, so that the tests can tell sorting by date from sorting by the order of
    // making.
    ContainerHistory()
    {
        gardener(20, "Ann");
        area(20, 1, "Border");
        plant(5, "Acer", "palmatum");
        pot(1, "Seed tray", 3);
        pot(2, "Bonsai pot", 1);
        specimen(5, 1, "A-1", {{"specimende", "Big one"}, {"grno", 20}, {"gnareacd", 1}});
        // No area 9 is set up, so this specimen's location prints as an empty text after its
        // label.
        specimen(5, 2, "A-2", {{"grno", 20}, {"gnareacd", 9}});
        specimen(5, 3, "", {{"perished", true}});
        stay(5, 1, QDate(2020, 1, 1), QDate(2021, 1, 1), 1, 2, 1);
        // An OUT date far ahead still counts as closed: the NOW view leaves this stay out.
        stay(5, 2, QDate(2020, 6, 1), QDate(2099, 1, 1), 1, 1, 1);
        stay(5, 1, QDate(2021, 1, 1), {}, 1, 2, 2);
        stay(5, 3, QDate(2019, 1, 1), QDate(2019, 6, 1), 1, 2, 9); // made later, dated earlier
        // There is no specimen 5/9, which brings out the error line, and the multino makes the
        // placing read "Multiple pots" instead of an item number.
        stay(5, 9, QDate(2022, 1, 1), {}, 1, 3, 1, "*", {{"multino", 4}});
    }
};

} // namespace

// Placings are ordered by item and, within an item, by the order they were made. That is why item
// 2's stay of 2019, made last, follows the one of 2021. The dead specimen without name or number
// gets its plant name but neither a specimen nor a location line.
TEST_F(ContainerHistory, APlacingsLinesGroupedByItem)
{
    const HistoryList all = containerUsage(s, 1, {});
    EXPECT_EQ(all.placings, 5);
    EXPECT_EQ(all.lines, (QVector<QString>{"From 01/06/2020 to 01/01/2099 in Container Item#: 1 Fill No: 1",
                                           "Acer palmatum",
                                           "   : A-2",
                                           "CURRENT garden location: ",
                                           kSep,
                                           "From 01/01/2020 to 01/01/2021 in Container Item#: 2 Fill No: 1",
                                           "Acer palmatum",
                                           "  Big one : A-1",
                                           "CURRENT garden location: Border",
                                           kSep,
                                           "From 01/01/2021 to NOW in Container Item#: 2 Fill No: 2",
                                           "Acer palmatum",
                                           "  Big one : A-1",
                                           "CURRENT garden location: Border",
                                           kSep,
                                           "From 01/01/2019 to 01/06/2019 in Container Item#: 2 Fill No: 9",
                                           "Acer palmatum",
                                           kSep,
                                           "From 01/01/2022 to NOW in Multiple pots",
                                           "ERROR: Not found in SPECIMEN",
                                           kSep}));
    struct Case {
        const char* name;
        // In order: open stays only, one item only, the item's number, dates only. The number
        // counts only when the second flag is set, so the last case gives item 1 and still lists
        // all 5 placings.
        UsageChoice choice;
        int placings;
        int lines;
    };
    // NOW keeps the open stay in item 2 with 5 lines and the multiple pots placing with 3, hence
    // 8. Item 2 has 3 placings at one line each with dates only. An item without stays has 0
    // placings but still 1 line, the message.
    const Case cases[] = {
        {"NOW passes over a future OUT date", {true, false, 1, false}, 2, 8},
        {"one item", {false, true, 2, true}, 3, 3},
        {"an item the container lacks", {false, true, 0, false}, 0, 1},
        {"dates only", {false, false, 1, true}, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HistoryList h = containerUsage(s, 1, c.choice);
        EXPECT_EQ(h.placings, c.placings);
        EXPECT_EQ(h.lines.size(), c.lines);
    }
    EXPECT_EQ(containerUsage(s, 1, {false, true, 0, false}).lines[0], "No usage history for this container");
}

TEST_F(ContainerHistory, ASpecimensPotHistory)
{
    // Starts on the same day as the open stay but was made later, so it sorts after it. Container
    // 77 does not exist, which gives the error text in place of a name.
    stay(5, 1, QDate(2021, 1, 1), QDate(2021, 1, 1), 77, 1, 1); // same day, made later
    // An event without a container, which must not show up as a placing.
    event(5, 1, QDate(2020, 5, 1), "P");
    const HistoryList h = specimenPotHistory(s, 5, 1, false, false);
    EXPECT_EQ(h.placings, 3);
    EXPECT_EQ(h.lines, (QVector<QString>{"From 01/01/2020 to 01/01/2021", "Seed tray", kSep,
                                         "From 01/01/2021 to NOW", "Seed tray", kSep,
                                         "From 01/01/2021 to 01/01/2021", "ERROR: Not found in POTS", kSep}));
    // Open stays only and dates only: the container's name joins the date line and the separator
    // goes. The stay in container 77 ended on the day it began, so it is not open.
    EXPECT_EQ(specimenPotHistory(s, 5, 1, true, true).lines,
              QVector<QString>{"From 01/01/2021 to NOW Seed tray"});
    EXPECT_EQ(specimenPotHistory(s, 5, 7, false, false).lines,
              QVector<QString>{"No history for the current selection criteria"});
    // The name and number without the two leading blanks that the container list puts before them.
    EXPECT_EQ(specimenLine(s, 5, 1), "Big one : A-1");
}
