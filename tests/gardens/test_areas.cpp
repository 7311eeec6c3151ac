/*
 * Checks the functions behind the garden area list directly, without screens: heading text, the
 * choice of codes, and adding, changing, deleting, nudging and renumbering rows of gnareas. Each
 * test seeds its own Gardens database, queues the prompts it expects, makes the calls and compares
 * the rows, mostly through areas(), which gives code, name and seq in list order. The code
 * identifies an area and is what placements refer to, while seq is just its place in the list;
 * many cases check that one moves without the other. Two tests make writes fail step by step to
 * show that a change is stored whole or not at all.
 */
#include "GardensFixture.h"
#include "gardens/GardenAreas.h"

namespace mb::test {
namespace {

using namespace gardens;

// A heading is 50 characters wide, and an odd dash left over goes behind the name. Roses has 5
// letters, which leaves 45 dashes: 22 before and 23 after.
TEST(GardenAreas, HeadingsAreCentredBetweenDashes)
{
    const struct {
        const char* name;
        int before;
        int after;
    } cases[] = {
        {"Roses", 22, 23},
        {"  Roses  ", 22, 23}, // blanks round the name do not count
        {"abcdefghijklmnopqrstuvwxyz1234", 10, 10},
        {"Four", 23, 23},
    };
    for (const auto& c : cases) {
        const QString h = headingText(c.name);
        const QString name = QString(c.name).trimmed();
        EXPECT_EQ(h.size(), 50) << c.name;
        EXPECT_EQ(h, QString(c.before, '-') + name + QString(c.after, '-')) << c.name;
        EXPECT_EQ(headingName(h), name);
    }
    // Dashes inside the name go as well as those around it, so a hyphenated name does not survive
    // the round trip.
    EXPECT_EQ(headingName("----Rock-garden----"), "Rockgarden");
}

TEST(GardenAreas, NewCodesCountRemovedRowsSoAreasNeverInheritTheirPast)
{
    Gardens g;
    EXPECT_EQ(nextAreaCode(g.db(), 20), 1);
    g.area(20, 1, "Front", 1);
    const qint64 last = g.area(20, 2, "Back", 2);
    g.area(21, 7, "Elsewhere", 1);
    // Gardener 21's code 7 does not count here: gardener 20 has 1 and 2, so the next is 3 and not
    // 8.
    EXPECT_EQ(nextAreaCode(g.db(), 20), 3);
    g.db().markDeleted("gnareas", last);
    // A removed area's specimens, photos and tasks keep its code: a new area must not take it.
    EXPECT_EQ(nextAreaCode(g.db(), 20), 3);
}

TEST(GardenAreas, TheHoldingBedIsTheGardenersFirstBedInNameOrder)
{
    Gardens g;
    // This row has the lowest code and the lowest seq, so the expected answer 2 shows that neither
    // of them decides. "Holding Bed" sorts before "Holding Bed two".
    g.area(20, 1, "Holding Bed two", 1);
    g.area(20, 2, "Holding Bed", 2);
    g.area(20, 3, "holding bed", 3);
    g.area(21, 1, "Holding Bed", 1);
    EXPECT_EQ(holdingBed(g.db(), 20), 2);
    // 0 means that the gardener has no holding bed; the codes in this test start at 1.
    EXPECT_EQ(holdingBed(g.db(), 22), 0);
    g.area(22, 1, "Front", 1);
    EXPECT_EQ(holdingBed(g.db(), 22), 0) << "another gardener's bed is not this one's";
}

// The insertion rule through addandsetseq, at the line ZK100S10 has chosen.
TEST(GardenAreas, AddingInsertsAtTheChosenLineAndNumbersTheList)
{
    const struct {
        const char* what;
        QVector<int> seqs; // of the gardener's rows 1..n, coded 1..n
        qint64 before;     // the chosen line's code; 0: none chosen
        const char* after; // codes in list order with their seq
    } cases[] = {
        {"first row", {}, 1, "1:New@1"},
        {"line 3 of 5", {1, 2, 3, 4, 5}, 3, "1:A1@1 2:A2@2 6:New@3 3:A3@4 4:A4@5 5:A5@6"},
        {"last line", {1, 2, 3, 4, 5}, 5, "1:A1@1 2:A2@2 3:A3@3 4:A4@4 5:A5@5 6:New@6"},
        {"no line", {1, 2}, 0, "1:A1@1 2:A2@2 3:New@3"},
        {"a gap after a deletion", {1, 2, 4, 5}, 3, "1:A1@1 2:A2@2 5:New@3 3:A3@4 4:A4@5"},
    };
    for (const auto& c : cases) {
        Gardens g;
        g.gardener(20, "Ann", "G", {{"surname", "Lee"}});
        for (int i = 0; i < c.seqs.size(); ++i)
            g.area(20, i + 1, QString("A%1").arg(i + 1), c.seqs[i]);
        const EditOutcome r = addArea(g.s(), g.prompter, 20, c.before, "New", "notes");
        EXPECT_TRUE(r.done) << c.what;
        EXPECT_EQ(g.areas(20), c.after) << c.what;
        EXPECT_EQ(r.areadesc.value_or("<none>"), "New");
    }
}

TEST(GardenAreas, AddRefusesABlankOrTakenNameButNotOneThatDiffersInCase)
{
    Gardens g;
    g.gardener(20, "Ann");
    g.area(20, 1, "Pond", 1);
    g.prompter.expectMessage("Description cannot be blank\n    NOT added")
        .expectMessage("This Area already exists\n    NOT added");
    // A blank name sends the focus back to the name field. Three blanks count as blank, so the
    // name is trimmed before the test.
    EXPECT_TRUE(addArea(g.s(), g.prompter, 20, 0, "   ", {}).focusName);
    EXPECT_FALSE(addArea(g.s(), g.prompter, 20, 0, "Pond", {}).done);
    EXPECT_TRUE(addArea(g.s(), g.prompter, 20, 0, "pond", {}).done);
    EXPECT_EQ(g.areas(20), "1:Pond@1 2:pond@2");
}

TEST(GardenAreas, HeadingNamesOfThirtyCharactersPassAndLongerOnesAreRefused)
{
    Gardens g;
    g.gardener(20, "Ann");
    g.gardener(21, "Bob");
    // Thirty is the longest name that passes: it leaves 20 of the 50 characters for dashes, 10 on
    // each side.
    const QString thirty(30, 'x');
    g.prompter.expectMessage("Too many characters for a Section name")
        .expectMessage("Description cannot be blank")
        .expectMessage("This Garden Division already exists");
    EXPECT_TRUE(addHeading(g.s(), g.prompter, 20, 0, thirty + "y", {}).focusName);
    EXPECT_TRUE(addHeading(g.s(), g.prompter, 20, 0, "  ", {}).focusName);
    // With its four blanks this text has 34 characters, yet it passes: the length is taken after
    // trimming.
    const EditOutcome added = addHeading(g.s(), g.prompter, 20, 0, "  " + thirty + "  ", {});
    EXPECT_TRUE(added.done);
    EXPECT_EQ(added.areadesc.value_or("<none>"), QString(10, '-') + thirty + QString(10, '-'));
    // The stored text has its dashes and the name handed in has none, so the duplicate test has to
    // compare like with like. It looks within one gardener, as the next call shows.
    EXPECT_FALSE(addHeading(g.s(), g.prompter, 20, 0, thirty, {}).done);
    EXPECT_TRUE(addHeading(g.s(), g.prompter, 21, 0, thirty, {}).done)
        << "the same name under another gardener";
    EXPECT_EQ(g.get("SELECT sectioner FROM gnareas WHERE grno = 21").toInt(), 1);
}

TEST(GardenAreas, ChangingAnAreaTestsANewNameOnly)
{
    Gardens g;
    g.area(20, 1, "Pond", 1);
    g.area(20, 2, "Rockery", 2);
    g.prompter.expectMessage("Description cannot be blank\n    NOT changed")
        .expectMessage("This Area already exists\n    NOT Changed")
        .expectMessage("ERROR:- Original record not found\n    NOT Changed");
    // The arguments after the code are the name as it was read and the name as it now stands. Only
    // when the two differ is the new one tested for a duplicate.
    EXPECT_TRUE(changeArea(g.s(), g.prompter, 20, 1, "Pond", "", "x").focusName);
    EXPECT_FALSE(changeArea(g.s(), g.prompter, 20, 1, "Pond", "Rockery", "x").done);
    // Code 9 has no row. The unchanged name skips the duplicate test, so the call gets as far as
    // looking for the row and fails there.
    EXPECT_FALSE(changeArea(g.s(), g.prompter, 20, 9, "Gone", "Gone", "x").done);
    // The same name with new notes makes no duplicate test.
    EXPECT_TRUE(changeArea(g.s(), g.prompter, 20, 1, "Pond", "Pond", "frogs").done);
    EXPECT_EQ(g.get("SELECT areanotes FROM gnareas WHERE gnareacd = 1").toString(), "frogs");
    EXPECT_TRUE(changeArea(g.s(), g.prompter, 20, 1, "Pond", "Bog garden", "frogs").done);
    EXPECT_EQ(g.areas(20), "1:Bog garden@1 2:Rockery@2");
}

TEST(GardenAreas, AHeadingIsShownAndStoredWithoutTheDashesOfItsName)
{
    Gardens g;
    g.area(20, 1, headingText("Rock-garden"), 1, true);
    g.area(20, 2, headingText("Shade"), 2, true);
    // This is the name as the user gets to see it. It has lost its hyphen, so it no longer equals
    // the name inside the stored text.
    const QString shown = headingName(headingText("Rock-garden"));
    EXPECT_EQ(shown, "Rockgarden");
    g.prompter.expectMessage("Cannot be blank")
        .expectMessage("Too many characters for a Garden Division name")
        .expectMessage("This Garden Division already exists\n    NOT changed");
    EXPECT_TRUE(changeHeading(g.s(), g.prompter, 20, 1, shown, " ", {}).focusName);
    EXPECT_TRUE(changeHeading(g.s(), g.prompter, 20, 1, shown, QString(31, 'r'), {}).focusName);
    EXPECT_FALSE(changeHeading(g.s(), g.prompter, 20, 1, shown, "Shade", {}).done);
    // The name is handed back unchanged and just the notes are new, yet the heading is written
    // again from the shown name. Rockgarden has 10 letters, so 20 dashes stand on each side, and
    // the stored hyphen is gone from then on.
    const EditOutcome changed = changeHeading(g.s(), g.prompter, 20, 1, shown, shown, "stones");
    EXPECT_TRUE(changed.done);
    EXPECT_EQ(g.get("SELECT areadesc FROM gnareas WHERE gnareacd = 1").toString(), headingText("Rockgarden"));
    EXPECT_EQ(changed.areadesc.value_or("<none>"), headingText("Rockgarden"));
}

TEST(GardenAreas, DeleteFindsTheRowFirstAndRemovesItWithItsPlantsTogether)
{
    Gardens g;
    g.area(20, 1, "Pond", 1);
    g.area(20, 2, "Rockery", 2);
    g.place(20, 1, 100);
    g.place(20, 1, 101);
    g.place(20, 2, 100);
    // Shares its code with Pond. The last check reads it again to show that a delete removes rows
    // of gardens but not of specimen.
    g.add("specimen", {{"plantno", 100}, {"specimenno", 1}, {"grno", 20}, {"gnareacd", 1}});

    g.prompter.expectMessage("Do not tamper with a name before\nattempting to delete");
    // A single blank at the end counts as tampering. The refusal comes before the question, so no
    // answer is queued for it.
    EXPECT_FALSE(deleteArea(g.s(), g.prompter, 20, 1, false, "Pond", "Pond ").done);

    g.prompter.answer(Answer::No, "Any Plant associations with this area will also be deleted");
    EXPECT_FALSE(deleteArea(g.s(), g.prompter, 20, 1, false, "Pond", "Pond").done);

    // A row that has gone: told, and no placement goes with it.
    g.place(20, 9, 102);
    // The question is asked before the row is looked for, so a Yes is needed to reach the error
    // message.
    g.prompter.answer(Answer::Yes).expectMessage("ERROR:- Original record not found\n    NOT Deleted");
    EXPECT_FALSE(deleteArea(g.s(), g.prompter, 20, 9, false, "Gone", "Gone").done);
    EXPECT_EQ(g.count("gardens", "gnareacd = 9"), 1);

    g.prompter.answer(Answer::Yes);
    EXPECT_TRUE(deleteArea(g.s(), g.prompter, 20, 1, false, "Pond", "Pond").done);
    EXPECT_EQ(g.areas(20), "2:Rockery@2");
    EXPECT_EQ(g.count("gardens", "gnareacd = 1"), 0);
    EXPECT_EQ(g.count("gardens", "gnareacd = 2"), 1) << "the plant stays in its other area";
    // The area is gone but its code lives on in the specimen row, which is why nextAreaCode must
    // not hand out a used code again.
    EXPECT_EQ(g.get("SELECT gnareacd FROM specimen").toInt(), 1) << "specimens keep their location";
}

TEST(GardenAreas, DeletingAHeadingAsksItsOwnQuestion)
{
    Gardens g;
    g.area(20, 1, headingText("Back"), 1, true);
    g.area(20, 2, "Lawn", 2);
    // A heading gets a shorter question with no word about plants, and a No is followed by a
    // message.
    g.prompter.answer(Answer::No, "Do you wish to delete this record?")
        .expectMessage("Record was not deleted");
    EXPECT_FALSE(deleteArea(g.s(), g.prompter, 20, 1, true, "Back", "Back").done);
    g.prompter.answer(Answer::Yes, "Do you wish to delete this record?");
    EXPECT_TRUE(deleteArea(g.s(), g.prompter, 20, 1, true, "Back", "Back").done);
    EXPECT_EQ(g.areas(20), "2:Lawn@2");
}

TEST(GardenAreas, ADeleteThatFailsPartWayRemovesNothing)
{
    Gardens g;
    g.area(20, 1, "Pond", 1);
    g.place(20, 1, 100);
    g.place(20, 1, 101);
    const int writes = failAtEachStep(g.db(), {"gardens", "gnareas"}, [&] {
        // The answer is queued inside the lambda because each run asks the question again.
        g.prompter.answer(Answer::Yes);
        deleteArea(g.s(), g.prompter, 20, 1, false, "Pond", "Pond");
    });
    // Three rows go: the two placements and the area. The empty tables below show that a run
    // without a failure follows and completes.
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(g.count("gnareas"), 0);
    EXPECT_EQ(g.count("gardens"), 0);
}

TEST(GardenAreas, AnAddThatFailsPartWayLeavesTheListAsItWas)
{
    Gardens g;
    g.gardener(20, "Ann");
    for (int i = 1; i <= 3; ++i)
        g.area(20, i, QString("A%1").arg(i), i);
    const int writes =
        failAtEachStep(g.db(), {"gnareas"}, [&] { addArea(g.s(), g.prompter, 20, 2, "New", {}); });
    EXPECT_EQ(writes, 4);
    // New has code 4. Had a failed run left its row behind, even one marked deleted, the next code
    // would have been 5.
    EXPECT_EQ(g.areas(20), "1:A1@1 4:New@2 2:A2@3 3:A3@4");
}

TEST(GardenAreas, NudgesSwapWithTheNeighbourAndStopAtEitherEnd)
{
    Gardens g;
    g.gardener(20, "Ann");
    g.area(20, 1, headingText("Front"), 1, true);
    g.area(20, 2, "Lawn", 2);
    g.area(20, 3, "Pond", 3);
    g.prompter.expectPassing("Cannot shuffle up any further").expectPassing("Cannot nudge down any further");
    // Lines count from 1, and the result is the line where the area now stands, or 0 when it could
    // not move. The list is read again for each call because the previous nudge may have changed
    // its order.
    EXPECT_EQ(nudgeArea(g.s(), g.prompter, 20, g.lines(20), 1, true), 0);
    EXPECT_EQ(nudgeArea(g.s(), g.prompter, 20, g.lines(20), 3, false), 0);
    EXPECT_EQ(g.areas(20), "1:" + headingText("Front") + "@1 2:Lawn@2 3:Pond@3");
    // Nudging the heading down moves the heading only.
    EXPECT_EQ(nudgeArea(g.s(), g.prompter, 20, g.lines(20), 1, false), 2);
    EXPECT_EQ(g.areas(20), "2:Lawn@1 1:" + headingText("Front") + "@2 3:Pond@3");
    EXPECT_EQ(nudgeArea(g.s(), g.prompter, 20, g.lines(20), 3, true), 2);
    EXPECT_EQ(g.areas(20), "2:Lawn@1 3:Pond@2 1:" + headingText("Front") + "@3");
}

TEST(GardenAreas, RenumberingFollowsTheListAndTellsOfARowThatHasGone)
{
    Gardens g;
    g.gardener(20, "Ann");
    g.area(20, 1, "A", 1);
    g.area(20, 2, "B", 4);
    const qint64 c = g.area(20, 3, "C", 9);
    // Read before C is deleted, so the list still names a row that has gone.
    const PickList lines = g.lines(20);
    g.db().markDeleted("gnareas", c);
    g.prompter.expectNotice("ERROR in resequencing. Rec Not found in GNAREAS. Press a key");
    // A missing row is reported but does not stop the work: the result is still true, and seqs 1
    // and 4 become 1 and 2.
    EXPECT_TRUE(renumberAreas(g.s(), g.prompter, 20, lines));
    EXPECT_EQ(g.areas(20), "1:A@1 2:B@2");
}

TEST(GardenAreas, AReadOnlyDatabaseRefusesEveryChangeBeforeAnyCheck)
{
    Gardens g;
    g.gardener(20, "Ann");
    g.area(20, 1, "Pond", 1);
    g.area(20, 2, "Lawn", 2);
    g.reopenReadOnly();
    const PickList lines = g.lines(20);
    const QString before = tableSnapshot(g.db(), {"gnareas", "gardens"});
    // One message for each of the seven calls below. A call that asked or told anything else would
    // not match what is queued here.
    for (int i = 0; i < 7; ++i)
        g.prompter.expectMessage("This database is READ ONLY\n\nYou can NOT: Add, Change or Delete anything");
    // Names that every check would refuse: the refusal comes first.
    addArea(g.s(), g.prompter, 20, 2, "", {});
    addHeading(g.s(), g.prompter, 20, 0, QString(40, 'x'), {});
    changeArea(g.s(), g.prompter, 20, 1, "Pond", "", {});
    changeHeading(g.s(), g.prompter, 20, 1, "Pond", "", {});
    deleteArea(g.s(), g.prompter, 20, 1, false, "Pond", "tampered");
    nudgeArea(g.s(), g.prompter, 20, lines, 2, true);
    renumberAreas(g.s(), g.prompter, 20, lines);
    // Comparing both tables as a whole also catches a write to a column that no single check would
    // look at.
    EXPECT_EQ(tableSnapshot(g.db(), {"gnareas", "gardens"}), before);
}

TEST(GardenAreas, BuyListsAreFoundByTheExactNameAndAppendedToGardenerThree)
{
    Gardens g;
    g.area(3, 1, "Hilltop Nurseries", 5);
    const qint64 gone = g.area(3, 2, "Seed Co", 6);
    g.db().markDeleted("gnareas", gone);
    // Blanks around the name are dropped before the comparison, but a difference in letter case is
    // not forgiven.
    EXPECT_EQ(buyListArea(g.db(), "  Hilltop Nurseries "), 1);
    EXPECT_EQ(buyListArea(g.db(), "HILLTOP NURSERIES"), 0) << "letter case counts";
    const BuyListPlace next = nextBuyListPlace(g.db());
    // The removed row counts for the code but not for the seq. Codes 1 and 2 have been used, so
    // the next is 3. The highest seq still in the list is 5, so the next is 6, although the
    // removed row had 6 too.
    EXPECT_EQ(next.gnareacd, 3);
    EXPECT_EQ(next.seq, 6);
}

} // namespace
} // namespace mb::test
