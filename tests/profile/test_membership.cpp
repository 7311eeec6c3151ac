/*
 * Exercises putting a plant into a garden area, taking it out and checking whether it may be
 * moved, using a fixture database and a scripted prompter. A test builds a Gardens fixture, turns
 * list rows into a Place with at(), then calls applyHere, removeHere or checkMove. Expected
 * questions and messages are queued on the prompter before the call that raises them. Results are
 * read from the returned outcome and, for stored rows, from the gardens table through qty(). Area
 * rows refer to the list loaded last, so gardenerRow() has to run before at() when the gardener
 * changes.
 */
#include "profile/Membership.h"

#include "ProfileFixture.h"

#include <gtest/gtest.h>

namespace mb::profile {
namespace {

using test::ProfileFixture;

// Gardener 21 (Front border, a heading, Orchard, Holding Bed), gardener 22
// with a Holding Bed of its own, gardener 23 with no areas.
struct Gardens : ProfileFixture {
    int ann = 0;
    int bob = 0;
    int cy = 0;
    Gardens()
    {
        area(21, 4, "Holding Bed", 4);
        add("gardener", {{"grno", 22}, {"firstname", "Bob"}, {"surname", "Hill"}, {"profilecd", "G"}});
        area(22, 1, "Holding Bed", 1);
        area(22, 2, "Lawn", 2);
        add("gardener", {{"grno", 23}, {"firstname", "Cy"}, {"surname", "Low"}, {"profilecd", "G"}});
        // These labels turn up in the expected messages. The trailing blanks here must not: the
        // text looked for is "Gardener is Invalid", with a single blank.
        s().setConfigValue("param1", "Gardener  ");
        s().setConfigValue("param2", "Garden Area");
        ann = gardenerRow(21);
        bob = gardenerRow(22);
        cy = gardenerRow(23);
        // The calls above end on gardener 23, who has no areas. Listing 21 again leaves Ann's
        // areas current, so at(ann, 3) means her Orchard without further setup.
        gardenerRow(21);
    }
    // Rows `grRow` of gr and `areaRow` of the areas last listed.
    Place at(int grRow, int areaRow) { return {grRow, areaRow, s().area}; }
    // Returns -1 when no undeleted row exists, which keeps "not in this area" distinct from a
    // stored quantity of 0.
    qint64 qty(qint64 grno, qint64 area, qint64 plantno) const
    {
        const QVariant v =
            value("SELECT qty FROM gardens WHERE grno = ? AND gnareacd = ? AND plantno = ? AND "
                  "deleted = 0",
                  {grno, area, plantno});
        return v.isValid() ? v.toLongLong() : -1;
    }
    // Writes the row directly, so a test can start from a plant already standing somewhere without
    // depending on applyHere.
    void place(qint64 grno, qint64 area, qint64 plantno, int q)
    {
        add("gardens",
            {{"grno", grno}, {"gnareacd", area}, {"plantno", plantno}, {"qty", q}, {"active", true}});
    }
};

TEST(Membership, ApplyHereQuantities)
{
    const struct {
        const char* what;
        int specimens[2]; // quantities of two specimens in the Orchard (-1 none)
        qint64 typed;
        qint64 stored;
        bool corrected;
    } cases[] = {
        {"0 without specimens is 1", {-1, -1}, 0, 1, false},
        {"0 takes the specimens' total", {1, 2}, 0, 3, false},
        {"fewer than the specimens is raised", {2, 3}, 2, 5, true},
        {"more than the specimens stays", {1, -1}, 7, 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case keeps the specimens and the stored row of one case out of
        // the totals of the next.
        Gardens g;
        // A quantity of -1 creates no specimen at all. So {1, -1} gives one specimen with a total
        // of 1, and the typed 7 is above it and stays.
        for (int i = 0; i < 2; ++i)
            if (c.specimens[i] >= 0)
                g.specimen(101, i + 1, 21, 3, c.specimens[i]);
        // The message carries the numbers of the one corrected case: 2 typed, 2 + 3 = 5 in
        // specimens. Another corrected case would need its own text here.
        if (c.corrected)
            g.prompter.expectMessage("Quantity entered   = 2\n\nNumber of specimens in this area= 5");
        g.prompter.setMessagesAllowed(false);
        const MembershipOutcome out = applyHere(g.s(), g.prompter, g.at(g.ann, 3), 101, c.typed);
        EXPECT_TRUE(out.ok());
        EXPECT_EQ(g.qty(21, 3, 101), c.stored);
        // Reads the result back through membershipOf as well, so that it and the table have to
        // agree on the quantity.
        const Membership here = membershipOf(g.s(), g.at(g.ann, 3), 101);
        EXPECT_TRUE(here.in);
        EXPECT_EQ(here.qty, c.stored);
        if (c.corrected) {
            EXPECT_EQ(g.prompter.last()->title, "Auto correction");
        }
        EXPECT_TRUE(g.prompter.verifyDone());
    }

    // A quantity changed where the plant stands already.
    Gardens g;
    g.place(21, 1, 101, 2);
    // The typed quantity replaces the stored one: 2 becomes 6, not 8.
    applyHere(g.s(), g.prompter, g.at(g.ann, 1), 101, 6);
    EXPECT_EQ(g.qty(21, 1, 101), 6);
    // qty() would not reveal a second row for the same plant and area, so the undeleted rows are
    // counted too.
    EXPECT_EQ(g.value("SELECT count(*) FROM gardens WHERE deleted = 0").toInt(), 1);
}

TEST(Membership, APlantInTheHoldingBedMovesWhenTheUserAgrees)
{
    for (const Answer a : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(a == Answer::Yes ? "Yes" : "No");
        Gardens g;
        g.place(21, 4, 102, 1);
        g.place(22, 1, 102, 1);
        g.prompter.answer(a, "This plant is in the HOLDING bed\n\nDo you wish to MOVE it to this area?");
        // The Orchard gets the typed 2 whichever answer is given; the 1 from the Holding Bed is
        // not added to it. The answer decides only whether the Holding Bed row goes (qty() gives
        // -1) or stays at 1.
        const MembershipOutcome out = applyHere(g.s(), g.prompter, g.at(g.ann, 3), 102, 2);
        EXPECT_EQ(out.moved, a == Answer::Yes);
        EXPECT_EQ(g.qty(21, 3, 102), 2);
        EXPECT_EQ(g.qty(21, 4, 102), a == Answer::Yes ? -1 : 1);
        EXPECT_EQ(g.qty(22, 1, 102), 1) << "another gardener's Holding Bed is never offered";
        EXPECT_TRUE(g.prompter.verifyDone());
    }
    // Applying to the Holding Bed itself asks nothing.
    Gardens g;
    g.place(21, 4, 102, 1);
    applyHere(g.s(), g.prompter, g.at(g.ann, 4), 102, 3);
    EXPECT_EQ(g.qty(21, 4, 102), 3);
}

TEST(Membership, TheSharedChecks)
{
    Gardens g;
    g.prompter.setMessagesAllowed(false);
    enum Button { Apply, Remove, Move };
    const struct {
        Button button;
        int gr; // 1 Ann, 2 Cy (no areas), 0 none
        int area;
        const char* message;
        // "Nothing to Move" is shown both without a gardener and for a plant not in the area, so
        // the stop and the focus are what tell the two cases apart.
        MembershipStop stop;
        const char* focus;
    } cases[] = {
        {Apply, 0, 1, "Gardener is Invalid\n\nMake a selection and try again", MembershipStop::NoGardener,
         "Grindx"},
        {Remove, 0, 1, "Gardener is Invalid", MembershipStop::NoGardener, "Grindx"},
        {Move, 0, 1, "Nothing to Move", MembershipStop::NoGardener, "Grindx"},
        {Apply, 1, 0, "Garden Area is Invalid\n\nMake a selection and try again", MembershipStop::NoArea,
         "Areaindx"},
        {Move, 1, 1, "Nothing to Move", MembershipStop::NotInArea, "Areaindx"},
        {Apply, 2, 1, "Garden Area is not defined\n\nCannot add yet", MembershipStop::NoAreas, "Areaindx"},
        {Remove, 2, 1, "Garden Area is not defined\n\nCannot continue", MembershipStop::NoAreas, "Areaindx"},
        {Apply, 1, 2, "Cannot add plants to a Garden DIVISION\n\nSelect a Garden AREA",
         MembershipStop::Heading, "Areaindx"},
        {Remove, 1, 2, "Cannot be a Garden DIVISION\n\nSelect a Garden AREA", MembershipStop::Heading,
         "Areaindx"},
    };
    // Taken after the setup, so that the comparison at the end covers only what the refused calls
    // might have written.
    const QString before = g.snapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const int grRow = c.gr == 1 ? g.ann : c.gr == 2 ? g.cy : 0;
        // Has to come before at(), which takes the area list that is current at that moment. Cy
        // needs his own empty list to reach NoAreas; the cases without a gardener run with Ann's
        // list loaded.
        g.gardenerRow(c.gr == 2 ? 23 : 21);
        g.prompter.expectMessage(c.message);
        const Place place = g.at(grRow, c.area);
        const MembershipOutcome out = c.button == Apply    ? applyHere(g.s(), g.prompter, place, 101, 1)
                                      : c.button == Remove ? removeHere(g.s(), g.prompter, place, 101)
                                                           : checkMove(g.s(), g.prompter, place, 101, false);
        EXPECT_EQ(out.stop, c.stop);
        EXPECT_EQ(out.focus, c.focus);
        EXPECT_EQ(g.prompter.last()->title, "WARNING");
        EXPECT_TRUE(g.prompter.verifyDone());
    }
    EXPECT_EQ(g.snapshot(), before);
}

TEST(Membership, SpecimensKeepThePlantInItsArea)
{
    Gardens g;
    g.prompter.setMessagesAllowed(false);
    g.place(21, 3, 101, 1);
    g.specimen(101, 1, 21, 3, 0); // a specimen of quantity 0 still counts
    g.prompter.expectMessage("where you can remove Specimens");
    MembershipOutcome out = removeHere(g.s(), g.prompter, g.at(g.ann, 3), 101);
    EXPECT_EQ(out.stop, MembershipStop::HasSpecimens);
    EXPECT_EQ(out.focus, "SMNSindx");
    EXPECT_EQ(g.qty(21, 3, 101), 1);
    // A move is stopped for the same reason as a removal, but the wording differs, so the message
    // is checked separately.
    g.prompter.expectMessage("where you can move Specimens");
    EXPECT_EQ(checkMove(g.s(), g.prompter, g.at(g.ann, 3), 101, true).stop, MembershipStop::HasSpecimens);

    // Without specimens: the row goes without a question; nothing there is told.
    g.place(21, 1, 102, 4);
    out = removeHere(g.s(), g.prompter, g.at(g.ann, 1), 102);
    EXPECT_TRUE(out.removed);
    EXPECT_EQ(g.qty(21, 1, 102), -1);
    EXPECT_FALSE(membershipOf(g.s(), g.at(g.ann, 1), 102).in);
    // A second removal finds no row. That is reported by a short notice of 400 ms instead of a
    // message, and the outcome says nothing was removed.
    g.prompter.expectNotice("Plant not found in this area");
    EXPECT_FALSE(removeHere(g.s(), g.prompter, g.at(g.ann, 1), 102).removed);
    EXPECT_EQ(g.prompter.last()->ms, 400);
    // The last argument tells checkMove whether the plant is in the area, and it goes by that.
    // Plant 103 was not placed here, yet with true the check passes; with false, as in
    // TheSharedChecks, the same situation ends in NotInArea.
    EXPECT_TRUE(checkMove(g.s(), g.prompter, g.at(g.ann, 1), 103, true).ok());
    EXPECT_TRUE(g.prompter.verifyDone());
}

TEST(Membership, ReadOnlyIsRefusedFirst)
{
    Gardens g;
    g.prompter.setMessagesAllowed(false);
    // Set once the fixture has added its rows. The place used below is a valid one, so read-only
    // is the reason for the refusals.
    g.readOnly();
    for (int i = 0; i < 3; ++i) {
        g.prompter.expectMessage("This database is READ ONLY");
        const Place place = g.at(g.ann, 1);
        const MembershipOutcome out = i == 0   ? applyHere(g.s(), g.prompter, place, 101, 1)
                                      : i == 1 ? removeHere(g.s(), g.prompter, place, 101)
                                               : checkMove(g.s(), g.prompter, place, 101, true);
        EXPECT_EQ(out.stop, MembershipStop::ReadOnly);
    }
    EXPECT_EQ(g.qty(21, 1, 101), -1);
    EXPECT_TRUE(g.prompter.verifyDone());
}

TEST(Membership, TheTestFollowsTheChosenRows)
{
    Gardens g;
    g.place(21, 3, 103, 5);
    g.s().flow().grno = 77; // the place in hand, which the test leaves alone
    g.s().flow().gnareacd = 78;
    EXPECT_EQ(membershipOf(g.s(), g.at(g.ann, 3), 103).qty, 5);
    EXPECT_TRUE(membershipOf(g.s(), g.at(g.ann, 3), 103).in);
    EXPECT_FALSE(membershipOf(g.s(), g.at(g.ann, 1), 103).in);
    // Row 0 means that nothing is chosen, so no gardener can be looked up and the plant counts as
    // not there.
    EXPECT_FALSE(membershipOf(g.s(), g.at(0, 3), 103).in);
    EXPECT_FALSE(membershipOf(g.s(), g.at(g.ann, 99), 103).in) << "a row beyond the list is none";
    EXPECT_EQ(g.s().flow().grno, 77);
    EXPECT_EQ(g.s().flow().gnareacd, 78);
    // Turns the chosen rows into database keys: Ann's row becomes 21 and the third area row
    // becomes area 3. A missing row on either side gives no keys at all, not a half-filled pair.
    const std::optional<PlaceKeys> keys = keysOf(g.s(), g.at(g.ann, 3));
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->grno, 21);
    EXPECT_EQ(keys->gnareacd, 3);
    EXPECT_FALSE(keysOf(g.s(), g.at(g.ann, 99)));
    EXPECT_FALSE(keysOf(g.s(), g.at(0, 3)));
    // The result is the area's code, with 0 for a gardener who has no Holding Bed.
    EXPECT_EQ(holdingBedOf(g.s(), 21), 4);
    EXPECT_EQ(holdingBedOf(g.s(), 23), 0);
}

} // namespace
} // namespace mb::profile
