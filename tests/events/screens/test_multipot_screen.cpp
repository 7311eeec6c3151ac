#include "EventsScreenFixture.h"

using namespace mb;
using namespace mb::test;

// A placing of three pots in container 1 moved to a container with too few
// empty pots is refused and nothing moves; to one with enough every pot moves.
TEST_F(EventsScreenTest, APlacingMovesOnlyWhereEveryPotHasAnEmptyItem)
{
    add("pots", {{"potcd", 3}, {"potde", "Trough"}, {"qty", 4}});
    const qint64 e =
        stay(QDate(2024, 1, 1), {}, 1, 1, 1, {{"multino", 6}, {"potsused", 3}, {"qtyperpot", 2}});
    for (int item = 1; item <= 3; ++item)
        add("multipot", {{"multino", 6}, {"potcd", 1}, {"potno", item}, {"fillno", 1}, {"potqty", 2}});
    add("potfills", {{"potcd", 1}, {"potno", 1}, {"fillno", 1}, {"fillde", "Grit"}});
    openEvents(false, e, [&](Screen& s) {
        EXPECT_TRUE(widget(&s, "multipart")->isVisible());
        EXPECT_EQ(widget<QLabel>(&s, "lblpotsmsg")->text(),
                  "3 Pots are still in use with 2 specimens in each pot");
        EXPECT_TRUE(widget<QLineEdit>(&s, "OUTdate2")->isReadOnly());
        EXPECT_EQ(widget<QComboBox>(&s, "POTSx")->currentIndex(), 0); // its own container
        choose(&s, "POTSx", 1);                                       // Bonsai pot: one empty item
        EXPECT_EQ(widget<QLineEdit>(&s, "potsreqd")->text(), "3");
        EXPECT_EQ(widget<QLineEdit>(&s, "emptyPots")->text(), "1");
        EXPECT_TRUE(widget(&s, "lb_Enough")->isVisible());
        typeText(&s, "FillDe", "Grit");
        prompter.expectMessage("Not enough empty pots");
        click(&s, "cmdCHANGE");
        EXPECT_EQ(get("SELECT group_concat(potcd || '/' || potno) FROM multipot").toString(), "1/1,1/2,1/3");
        choose(&s, "POTSx", 2); // Trough: four empty items
        EXPECT_FALSE(widget(&s, "lb_Enough")->isVisible());
        typeText(&s, "FillDe", "Pumice");
        click(&s, "cmdCHANGE");
    });
    EXPECT_EQ(get("SELECT group_concat(potcd || '/' || potno || '/' || fillno) FROM multipot").toString(),
              "3/1/1,3/2/1,3/3/1");
    EXPECT_EQ(
        get("SELECT potcd || '/' || potno || '/' || fillno || ':' || outdate FROM spevents WHERE recno = ?",
            {e})
            .toString(),
        "3/1/1:");
}
