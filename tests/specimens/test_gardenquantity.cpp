/*
 * Checks how the quantity of a plant in a garden area follows its specimens as they are added,
 * leave or change quantity. Each case builds its own Garden, stores garden rows with place and
 * specimens with there, calls one function and reads the rows back with qtyIn. The specimens must
 * be stored before the call, since the functions compare the garden row with what stands in the
 * area.
 */
#include "SpecimenFixture.h"
#include "specimens/GardenQuantity.h"

#include <functional>

using namespace mb;
using namespace mb::specimens;
using mb::test::SpecimenFixture;

namespace {

// Gardener 20 has areas 1 and 2 and a Holding Bed (9); plant 5 is the plant.
struct Garden : SpecimenFixture {
    Garden()
    {
        // The bed is known by its name, with text after it or in small letters. Gardener 21's bed
        // has the same area number, so a search that ignored the gardener would find it too.
        area(20, 1, "Front");
        area(20, 2, "Back");
        area(20, 9, "Holding Bed (new plants)");
        area(21, 9, "holding bed");
    }
    // n must differ when two specimens of plant 5 stand in one garden, as it makes both the
    // specimen number and the reference.
    void there(int area, int qty, int n = 1)
    {
        specimen(5, n, QString("s%1").arg(n), {{"grno", 20}, {"gnareacd", area}, {"smnsqty", qty}});
    }
};
struct GardenQuantity : ::testing::Test, Garden {};

TEST_F(GardenQuantity, AddingSpecimensToAnArea)
{
    struct Case {
        const char* what;
        std::function<void(Garden&)> rows;
        int q;
        // Quantities expected after the call, where -1 means that there is no garden row.
        qint64 area1, bed;
        // The expected return value: whether plants were taken from the Holding Bed.
        bool fromBed;
    };
    // A bed of 5 gives up 2 and keeps 3; a bed of 1 that gives up 1 loses its row. A row of 10
    // covers 4 specimens and stays, but 12 specimens raise it to 12. Without a row the area's
    // whole total is written, 3 + 2 = 5, not just the 2 being added.
    const Case cases[] = {
        {"a new row", [](Garden& g) { g.there(1, 2); }, 2, 2, -1, false},
        {"the whole Holding Bed moves",
         [](Garden& g) {
             g.place(20, 9, 5, 1);
             g.there(1, 1);
         },
         1, 1, -1, true},
        {"the Holding Bed gives up part",
         [](Garden& g) {
             g.place(20, 9, 5, 5);
             g.there(1, 2);
         },
         2, 2, 3, true},
        {"a larger row is left",
         [](Garden& g) {
             g.place(20, 1, 5, 10);
             g.there(1, 4);
         },
         4, 10, -1, false},
        {"a smaller row is raised",
         [](Garden& g) {
             g.place(20, 1, 5, 10);
             g.there(1, 12);
         },
         12, 12, -1, false},
        {"specimens there without a row count",
         [](Garden& g) {
             g.there(1, 3, 1);
             g.there(1, 2, 2);
         },
         2, 5, -1, false},
        {"another gardener's bed is not ours",
         [](Garden& g) {
             g.place(21, 9, 5, 4);
             g.there(1, 1);
         },
         1, 1, -1, false},
    };
    for (const Case& c : cases) {
        Garden g;
        c.rows(g);
        EXPECT_EQ(addToAreaQuantity(g.db(), 5, 20, 1, c.q), c.fromBed) << c.what;
        EXPECT_EQ(g.qtyIn(20, 1, 5), c.area1) << c.what;
        EXPECT_EQ(g.qtyIn(20, 9, 5), c.bed) << c.what;
    }
    Garden g;
    // Gardener 0 and area 0 mean no location: nothing is moved and no garden row appears.
    EXPECT_FALSE(addToAreaQuantity(g.db(), 5, 0, 0, 3));
    EXPECT_EQ(g.count("gardens"), 0);
}

TEST_F(GardenQuantity, SpecimensLeavingAndChangingQuantity)
{
    struct Case {
        const char* what;
        int gardenQty;
        int stillThere; // other specimens left in the area
        std::function<void(const db::Database&)> act;
        qint64 expected;
    };
    // Leaving subtracts, 3 - 2 = 1, and a row that reaches 0 goes. The specimens still there set
    // the floor: 2 - 2 would be 0, but one remains, so 1. Going down from 5 to 3 takes 2 off 8,
    // giving 6, or 7 when 7 are there. Going up changes the row only if the area holds more than
    // it says.
    const Case cases[] = {
        {"leaving with all there is", 2, 0,
         [](const db::Database& d) { takeFromAreaQuantity(d, 5, 20, 1, 2); }, -1},
        {"leaving part", 3, 0, [](const db::Database& d) { takeFromAreaQuantity(d, 5, 20, 1, 2); }, 1},
        {"never below those still there", 2, 1,
         [](const db::Database& d) { takeFromAreaQuantity(d, 5, 20, 1, 2); }, 1},
        {"5 to 3 with 8 there and 6 now", 8, 3,
         [](const db::Database& d) { followQuantity(d, 5, 20, 1, 5, 3); }, 6},
        {"going up within the row", 8, 5, [](const db::Database& d) { followQuantity(d, 5, 20, 1, 2, 3); },
         8},
        {"going up past the row", 4, 5, [](const db::Database& d) { followQuantity(d, 5, 20, 1, 2, 3); }, 5},
        {"down but not below the rest", 8, 7,
         [](const db::Database& d) { followQuantity(d, 5, 20, 1, 5, 3); }, 7},
    };
    for (const Case& c : cases) {
        Garden g;
        g.place(20, 1, 5, c.gardenQty);
        // For 0 no specimen is stored at all, instead of one with quantity 0.
        if (c.stillThere)
            g.there(1, c.stillThere, 7);
        c.act(g.db());
        EXPECT_EQ(g.qtyIn(20, 1, 5), c.expected) << c.what;
    }
}

} // namespace
