/*
 * Compares the row helpers on a list whose lines are made on request with the same helpers on a
 * list held in full. One counting source feeds both lists, the same extra lines are put under the
 * same plant in each, and every answer must agree. The count then shows that the streamed list was
 * not walked from end to end.
 */
#include "commands/PlantAdding.h"
#include "commands/ProfileRefresh.h"
#include "mainwindow/ListLines.h"

#include <gtest/gtest.h>

#include <memory>

using namespace mb;
using namespace mb::mainwindow;

namespace {

// Stands in a key field that holds no real key: the plant field of the "3 more" line and the
// reference field of the "add" line below. It does not fit in 32 bits.
constexpr qint64 kInit = 99999999999;

// Plant lines made as they are asked for, counting them.
struct Source : LineSource {
    int n;
    int asked = 0;
    explicit Source(int rows) : n(rows) {}
    int size() const override { return n; }
    ListLine lineAt(int row) override
    {
        ++asked;
        // Row and plant number differ by 100, so row 40 is plant 140; the fifth value is the row
        // counted from 1, here 41.
        return ListLine{QStringLiteral("P%1").arg(row), 100 + row, 0, 0, row + 1, 0, false};
    }
    int rowOfPlant(qint64 plantno) override
    {
        // The reverse of lineAt, worked out without making a line, so it leaves asked alone. With
        // 50000 rows, plants 100 to 50099 are found and 99 or 50100 give -1.
        return plantno >= 100 && plantno < 100 + n ? int(plantno - 100) : -1;
    }
    QList<qint64> plantnos() override { return {}; }
    bool complete() const override { return true; }
    bool orderSome() override { return false; }
};

} // namespace

// The commands' row helpers on a streamed list give what they give on the
// same lines made whole, and look for specimen lines only where they can stand.
TEST(ListRows, SpecimenAndFollowedRowsOfAStreamedListAreThoseOfItsLinesMadeWhole)
{
    constexpr int kRows = 50000;
    auto source = std::make_shared<Source>(kRows);
    PlantLines streamed = PlantLines::streamed(source);
    ListLines whole;
    for (int i = 0; i < kRows; ++i)
        whole.append(source->lineAt(i));
    // All four belong to plant 140, the line at row 40, and carry its 41.
    const ListLines under{ListLine{QStringLiteral("  S1"), 140, 501, 0, 41, 7, false},
                          ListLine{QStringLiteral("  S2"), 140, 502, 0, 41, 8, false},
                          ListLine{QStringLiteral("  3 more"), kInit, 140, 0, 41, 0, false},
                          ListLine{QStringLiteral("  add"), 140, kInit, 0, 41, kInit, false}};
    ASSERT_EQ(showUnder(streamed, 40, under), showUnder(whole, 40, under));
    // Building the whole list above asked for all 50000 lines; only what the helpers ask for is to
    // count.
    source->asked = 0;

    // Besides real specimens, this looks for numbers that do stand in the reference field of other
    // lines: 140 in "3 more", kInit in "add" and 0 in plain plant lines. The rest are an unknown
    // number and a start before the first row.
    const struct {
        qint64 recno;
        int from;
    } specimens[] = {{501, 0}, {502, 41}, {502, 43}, {140, 0}, {kInit, 0}, {0, 0}, {999, 0}, {501, -5}};
    for (const auto& c : specimens) {
        SCOPED_TRACE(c.recno);
        EXPECT_EQ(commands::rowOfSpecimen(streamed, c.recno, kInit, c.from),
                  commands::rowOfSpecimen(whole, c.recno, kInit, c.from));
    }
    // Plants 99 and 5 are not in the list although marked as there, and the kept rows include one
    // past the end, 50009 in a list of 50004 lines, and one below zero.
    const struct {
        qint64 plantno;
        bool there;
        int kept;
    } follows[] = {{140, true, 0},  {141, true, 3}, {100 + kRows - 1, true, 0},
                   {140, false, 7}, {99, true, 12}, {5, true, kRows + 9},
                   {5, true, -3}};
    for (const auto& c : follows) {
        SCOPED_TRACE(c.plantno);
        EXPECT_EQ(commands::followRow(streamed, c.plantno, c.there, c.kept, kInit),
                  commands::followRow(whole, c.plantno, c.there, c.kept, kInit));
    }
    EXPECT_TRUE(commands::listsPlants(streamed, kInit));
    // The bound covers all the helper calls since the reset taken together; a single full walk
    // would ask for 50000.
    EXPECT_LT(source->asked, 100) << "no walk over the whole list";
}
