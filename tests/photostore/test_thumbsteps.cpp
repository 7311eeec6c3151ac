/*
 * Checks which step and block buttons are on for a selected row, and how a thumbnail's name turns
 * into its row number. Both parts are plain functions called with fixed values, so the tests need
 * no window or database.
 */
#include "photostore/ThumbSteps.h"

#include <gtest/gtest.h>

using namespace mb::photostore;

// The block before and after stay on at the ends, where they refuse.
TEST(ThumbSteps, StepAndBlockButtonsFollowTheSelection)
{
    // The step flags follow the row: 45 of 45 can go back but not on. Of the four block flags only
    // the outer two change, going off on the first and last row of the list.
    const struct {
        const char* what;
        int now, from, count, block;
        bool loneKeepsPrev;
        StepButtons step;
        BlockButtons blocks;
    } cases[] = {
        {"one photo", 1, 1, 1, 20, false, {false, false}, {false, true, true, false}},
        {"third block of 45, its first row", 41, 41, 45, 20, false, {true, true}, {true, true, true, true}},
        {"third block of 45, the last row", 45, 41, 45, 20, false, {true, false}, {true, true, true, false}},
        {"a middle block, its first row", 21, 21, 45, 20, false, {true, true}, {true, true, true, true}},
        {"first block, first row", 1, 1, 45, 20, false, {false, true}, {false, true, true, true}},
        {"one block, last row", 12, 1, 12, 20, false, {true, false}, {true, true, true, false}},
        {"one block, first row", 1, 1, 12, 20, false, {false, true}, {false, true, true, true}},
        {"one photo of the container tiles: Previous stays on",
         1,
         1,
         1,
         20,
         true,
         {true, false},
         {false, true, true, false}},
        {"a block size of nothing counts as one", 2, 2, 3, 0, false, {true, true}, {true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(stepButtons(c.now, c.count, c.loneKeepsPrev), c.step);
        EXPECT_EQ(blockButtons(c.now, c.from, c.count, c.block), c.blocks);
    }
}

// Rows count from 1, so 0 is free to mean that the name holds no row.
TEST(ThumbSteps, AThumbnailsNameGivesItsRow)
{
    EXPECT_EQ(thumbRow("img9"), 9);
    EXPECT_EQ(thumbRow("img10"), 10);
    EXPECT_EQ(thumbRow(thumbName(41)), 41);
    EXPECT_EQ(thumbRow("thumbnail"), 0) << "the probe is never clicked";
    EXPECT_EQ(thumbRow("img"), 0);
    EXPECT_EQ(thumbRow("imgx"), 0);
}
