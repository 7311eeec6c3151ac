#include "photostore/ThumbGrid.h"
#include "photostore/ThumbPages.h"
#include "photostore/ThumbSteps.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

using namespace mb::photostore;

namespace {

// What sets one photo screen's pages apart: its page size and its options.
struct Host {
    const char* name;
    int perPage;
    bool loneRowKeepsPrev = false;
    bool emptyListDoesNothing = false;
};

const Host kPlantPhotos{"ZK604S15 plant photo manager", 15, false, true};
const Host kListedPlants{"ZK604S22 thumbnails of the listed plants", 12};
const Host kGardenPhotos{"ZK605S01 garden photo browser", 12, true};
const Host kContainerPhotos{"ZK629S03 container photo browser", 12, true};
const Host kFolderThumbs{"ZK100S57 folder thumbnails", 20};

} // namespace

// The edges of a list, once for every host: the empty list, the last page,
// a row past the end and a list of one photo. The buttons are those a
// click on the row leaves (the row clamped into the list); an empty list
// has no row to click.
TEST(ThumbPages, TheEdgesOfAListForEveryHost)
{
    struct Chosen {
        StepButtons steps;
        BlockButtons blocks;
    };
    struct Case {
        const Host& host;
        const char* what;
        int row, count;
        PageBounds page;
        const char* text;
        std::optional<Chosen> chosen;
    };
    const Chosen lastOfMany{{true, false}, {true, true, true, false}};
    const Chosen lonePlain{{false, false}, {false, true, true, false}};
    const Chosen loneKeepsPrev{{true, false}, {false, true, true, false}};
    const Chosen lastOfOnePage{{true, false}, {true, true, true, false}};
    const Case cases[] = {
        {kPlantPhotos, "empty", 1, 0, {0, 0}, "0 to 0 (of 0)", {}},
        {kPlantPhotos, "last page", 45, 45, {31, 45}, "31 to 45 (of 45)", lastOfMany},
        {kPlantPhotos, "row past the end", 31, 30, {16, 30}, "16 to 30 (of 30)", lastOfMany},
        {kPlantPhotos, "one photo", 1, 1, {1, 1}, "1 to 1 (of 1)", lonePlain},

        {kListedPlants, "empty", 1, 0, {0, 0}, "0 to 0 (of 0)", {}},
        {kListedPlants, "last page", 45, 45, {37, 45}, "37 to 45 (of 45)", lastOfMany},
        {kListedPlants, "row past the end", 30, 15, {13, 15}, "13 to 15 (of 15)", lastOfMany},
        {kListedPlants, "one photo", 1, 1, {1, 1}, "1 to 1 (of 1)", lonePlain},

        {kGardenPhotos, "empty", 1, 0, {0, 0}, "0 to 0 (of 0)", {}},
        {kGardenPhotos, "last page", 45, 45, {37, 45}, "37 to 45 (of 45)", lastOfMany},
        {kGardenPhotos, "row past the end", 30, 15, {13, 15}, "13 to 15 (of 15)", lastOfMany},
        {kGardenPhotos, "one photo", 1, 1, {1, 1}, "1 to 1 (of 1)", loneKeepsPrev},

        {kContainerPhotos, "empty", 1, 0, {0, 0}, "0 to 0 (of 0)", {}},
        {kContainerPhotos, "last page", 45, 45, {37, 45}, "37 to 45 (of 45)", lastOfMany},
        {kContainerPhotos, "row past the end", 30, 15, {13, 15}, "13 to 15 (of 15)", lastOfMany},
        {kContainerPhotos, "one photo", 1, 1, {1, 1}, "1 to 1 (of 1)", loneKeepsPrev},

        {kFolderThumbs, "empty", 1, 0, {0, 0}, "0 to 0 (of 0)", {}},
        {kFolderThumbs, "last page", 45, 45, {41, 45}, "41 to 45 (of 45)", lastOfMany},
        {kFolderThumbs, "row past the end", 30, 15, {1, 15}, "1 to 15 (of 15)", lastOfOnePage},
        {kFolderThumbs, "one photo", 1, 1, {1, 1}, "1 to 1 (of 1)", lonePlain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.host.name << ": " << c.what);
        const PageBounds page = pageHolding(c.row, c.count, c.host.perPage);
        EXPECT_EQ(page, c.page);
        EXPECT_LE(page.showfrom, page.showto) << "never an inverted page";
        EXPECT_LE(page.showto, c.count) << "never a page past the list";
        EXPECT_EQ(pageText(page, c.count), c.text);
        if (c.chosen) {
            const int now = std::min(c.row, c.count);
            EXPECT_EQ(stepButtons(now, c.count, c.host.loneRowKeepsPrev), c.chosen->steps);
            EXPECT_EQ(blockButtons(now, page.showfrom, c.count, c.host.perPage), c.chosen->blocks);
        } else {
            // An empty list: Prev and Next refuse as on any page, unless the
            // host leaves every button silent; First and Last give the empty page.
            for (PageButton b : {PageButton::First, PageButton::Prev, PageButton::Next, PageButton::Last}) {
                SCOPED_TRACE(int(b));
                const PageMove m = movePage(b, page, 0, c.host.perPage, c.host.emptyListDoesNothing);
                const bool refuses =
                    !c.host.emptyListDoesNothing && (b == PageButton::Prev || b == PageButton::Next);
                EXPECT_EQ(m.refusal.isEmpty(), !refuses);
                if (c.host.emptyListDoesNothing || refuses) {
                    EXPECT_EQ(m.page, std::nullopt);
                } else {
                    EXPECT_EQ(m.page, PageBounds{});
                }
                EXPECT_EQ(m.select, 0);
            }
        }
    }
}

// The page that holds a row: runs of the page size from row 1, cut at the
// list's end.
TEST(ThumbPages, APageHoldsItsRow)
{
    struct Case {
        int row, count, perPage;
        PageBounds page;
    };
    const Case cases[] = {
        // pages of fifteen
        {1, 15, 15, {1, 15}},
        {16, 16, 15, {16, 16}},
        {17, 40, 15, {16, 30}},
        {30, 30, 15, {16, 30}},
        {31, 31, 15, {31, 31}},
        {0, 0, 15, {0, 0}},
        // pages of twenty
        {1, 45, 20, {1, 20}},
        {21, 45, 20, {21, 40}},
        {45, 45, 20, {41, 45}},
        {20, 20, 20, {1, 20}},
        {40, 40, 20, {21, 40}},
        // a grid's page after a resize
        {49, 72, 36, {37, 72}},
        {49, 72, 49, {1, 49}},
        // a page of nothing counts as one row
        {3, 3, 0, {3, 3}},
        {5, 9, -4, {5, 5}},
        // a row before the list stands on the first page
        {0, 45, 20, {1, 20}},
        {-25, 45, 20, {1, 20}},
        // a page of all of them (a web page's photos) does not overflow
        {1, 7, 1 << 20, {1, 7}},
        {7, 7, INT_MAX, {1, 7}},
        {INT_MAX, 7, 3, {7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " of " << c.count << " at " << c.perPage);
        EXPECT_EQ(pageHolding(c.row, c.count, c.perPage), c.page);
    }
    EXPECT_EQ(pageText({16, 30}, 40), "16 to 30 (of 40)");
    EXPECT_EQ(pageText({1, 24}, 57), "1 to 24 (of 57)");
    EXPECT_EQ(pageText({21, 40}, 45), "21 to 40 (of 45)");
}

TEST(ThumbPages, ABlockStartsAtAMultipleOfItsSizePlusOne)
{
    struct Case {
        int row, block, start;
    };
    const Case cases[] = {
        {21, 20, 21}, {40, 20, 21}, {45, 20, 41}, {49, 36, 37}, {49, 49, 1},  {20, 20, 1},
        {1, 20, 1},   {5, 0, 5},    {0, 20, 1},   {-25, 20, 1}, {31, 15, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " in blocks of " << c.block);
        EXPECT_EQ(blockStart(c.row, c.block), c.start);
    }
}

TEST(ThumbPages, ThePageButtonsMoveOrRefuse)
{
    struct Case {
        PageButton button;
        PageBounds shown;
        int count, perPage;
        std::optional<PageBounds> to;
        int select;
        QString refusal;
        bool emptyListDoesNothing = false;
    };
    const Case cases[] = {
        // pages of fifteen
        {PageButton::Last, {1, 15}, 30, 15, PageBounds{16, 30}, 16, {}},
        {PageButton::Next, {16, 30}, 30, 15, std::nullopt, 0, "Already at LAST images"},
        {PageButton::Prev, {16, 30}, 30, 15, PageBounds{1, 15}, 15, {}},
        {PageButton::Prev, {1, 15}, 30, 15, std::nullopt, 0, "Already at first images"},
        {PageButton::Last, {1, 15}, 31, 15, PageBounds{31, 31}, 31, {}},
        {PageButton::First, {31, 31}, 31, 15, PageBounds{1, 15}, 1, {}},
        {PageButton::Next, {1, 15}, 40, 15, PageBounds{16, 30}, 16, {}},
        {PageButton::Next, {16, 30}, 40, 15, PageBounds{31, 40}, 31, {}},
        {PageButton::First, {0, 0}, 0, 15, std::nullopt, 0, {}, true},
        // pages of twenty
        {PageButton::Next, {1, 20}, 45, 20, PageBounds{21, 40}, 21, {}},
        {PageButton::Next, {21, 40}, 45, 20, PageBounds{41, 45}, 41, {}},
        {PageButton::Next, {41, 45}, 45, 20, std::nullopt, 0, "Already at LAST images"},
        {PageButton::Prev, {41, 45}, 45, 20, PageBounds{21, 40}, 40, {}},
        {PageButton::Prev, {1, 20}, 45, 20, std::nullopt, 0, "Already at first images"},
        {PageButton::Last, {1, 20}, 40, 20, PageBounds{21, 40}, 21, {}},
        {PageButton::Last, {1, 20}, 20, 20, PageBounds{1, 20}, 1, {}},
        {PageButton::First, {21, 40}, 45, 20, PageBounds{1, 20}, 1, {}},
        // a page shown before the list shrank: no page past its end
        {PageButton::Prev, {31, 45}, 30, 15, PageBounds{16, 30}, 30, {}},
        {PageButton::Next, {31, 45}, 30, 15, std::nullopt, 0, "Already at LAST images"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.button) << " from " << c.shown.showfrom << " of " << c.count
                                        << " at " << c.perPage);
        const PageMove m = movePage(c.button, c.shown, c.count, c.perPage, c.emptyListDoesNothing);
        EXPECT_EQ(m.page, c.to);
        EXPECT_EQ(m.select, c.select);
        EXPECT_EQ(m.refusal, c.refusal);
    }
}

// The grid of every host that fits its tiles to its space: the garden
// browser's page, the container browser's space right of its list and
// below its image, the listed plants' window less its side and bars.
TEST(ThumbGrid, TheGridFitsItsSpaceWithAtLeastOneRowAndTwoColumns)
{
    struct Case {
        const char* what;
        int width, height;
        int cols, colPadding, colStep, rows, rowPadding, rowStep;
    };
    const Case cases[] = {
        {"500 by 360", 500, 360, 5, 2, 100, 3, 5, 120},
        {"90 wide: two columns", 90, 360, 2, 1, 99, 3, 5, 120},
        {"too low for a row: still one", 500, 114, 5, 2, 100, 1, 0, 115},
        {"no height", 500, 0, 5, 2, 100, 1, 0, 115},
        {"one tile exactly", 98, 115, 1, 0, 98, 1, 0, 115},
        {"980 by 600", 980, 600, 10, 0, 98, 5, 5, 120},
        // a window 500 wide whose list ends at 200, image bottom 100
        {"302 by 230", 302, 230, 3, 2, 100, 2, 0, 115},
        {"narrower than one column", 92, 230, 2, 1, 99, 2, 0, 115},
        {"spare height shared", 302, 250, 3, 2, 100, 2, 10, 125},
        {"lower than one row", 302, 97, 3, 2, 100, 1, 0, 115},
        {"588 by 690", 588, 690, 6, 0, 98, 6, 0, 115},
        {"686 by 805", 686, 805, 7, 0, 98, 7, 0, 115},
        {"97 by 114: two columns, one row", 97, 114, 2, 1, 99, 1, 0, 115},
        {"no space at all", -20, 0, 2, 1, 99, 1, 0, 115},
        {"196 by 115", 196, 115, 2, 0, 98, 1, 0, 115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Grid g = calcRowCol(c.width, c.height);
        EXPECT_EQ(g.cols, c.cols);
        EXPECT_EQ(g.colPadding, c.colPadding);
        EXPECT_EQ(g.colStep(), c.colStep);
        EXPECT_EQ(g.rows, c.rows);
        EXPECT_EQ(g.rowPadding, c.rowPadding);
        EXPECT_EQ(g.rowStep(), c.rowStep);
        EXPECT_GE(g.perPage(), 1);
    }
    EXPECT_EQ(calcRowCol(500, 360).perPage(), 15);
    // A larger tile shares out less; the padding is never negative.
    EXPECT_EQ(calcRowCol(196, 115, 100).colPadding, 0);
    EXPECT_EQ(calcRowCol(196, 115, 100, 110).rowStep(), 120);
}
