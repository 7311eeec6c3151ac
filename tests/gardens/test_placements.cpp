/*
 * Exercises putting a plant into a garden area and taking it out again, listing its places,
 * editing an area's notes and remembering the last chosen rows. The fixture stores the gardeners
 * and their areas first, then fills the pick lists that the calls take together with row numbers
 * counted from 1. link() runs the linking on those lists for plant 100, and placed() reads the
 * result straight from the gardens table, so a test sees what was stored and not only what a call
 * returned.
 */
#include "GardensFixture.h"
#include "gardens/GardenAreas.h"
#include "gardens/Placements.h"

namespace mb::test {
namespace {

using namespace gardens;

// Ann (20) has a heading, Lawn, Pond and her Holding Bed; Bob (21) a Holding Bed of his own.
struct Linking : ::testing::Test, Gardens {
    // Gardener list copied from the session: row 1 is Ann, row 2 is Bob.
    PickList gr;
    // Ann's areas in place order, so row 1 is the heading, row 2 Lawn, row 3 Pond and row 4 the
    // Holding Bed.
    PickList area;

    Linking()
    {
        gardener(20, "Ann", "G", {{"surname", "Lee"}});
        gardener(21, "Bob", "G", {{"surname", "Ray"}});
        // The member list area hides the helper of the same name, hence the qualifier. The last
        // argument marks this row as a heading, which cannot take plants.
        Gardens::area(20, 1, headingText("Front"), 1, true);
        Gardens::area(20, 2, "Lawn", 2);
        Gardens::area(20, 3, "Pond", 3);
        Gardens::area(20, 4, "Holding Bed", 4);
        Gardens::area(21, 1, "Holding Bed", 1);
        plant(100, "Acer", "palmatum");
        // The gardeners must be stored before this call, and the area list below needs the filled
        // gr.
        plantdata::fillGardenerList(s());
        gr = s().gr;
        area = areaList(s(), gr, 1);
    }
    LinkOutcome link(int areaRow, int grRow = 1)
    {
        return linkPlant(s(), prompter, gr, grRow, area, areaRow, 100);
    }
    // Writes each live placement as gardener/area x quantity, so "20/3x1" is one plant in Ann's
    // Pond. Removed rows stay in the table with deleted set, which is why the query filters on it.
    QString placed() const
    {
        QStringList out;
        for (const auto& r :
             db().rows("SELECT grno, gnareacd, qty FROM gardens WHERE plantno = 100 AND deleted = 0 "
                       "ORDER BY recno"))
            out << QString("%1/%2x%3").arg(r[0].toInt()).arg(r[1].toInt()).arg(r[2].toInt());
        return out.join(' ');
    }
};

TEST_F(Linking, TheAreaListIsTheGardenersOwnAndLeavesTheSessionsAlone)
{
    // A marker row in the session's own list shows whether areaList overwrites it.
    s().area = {{"kept", 5, {}}};
    const PickList bob = areaList(s(), gr, 2);
    ASSERT_EQ(bob.size(), 1);
    EXPECT_EQ(bob[0].text, "Holding Bed");
    EXPECT_EQ(s().area.size(), 1);
    EXPECT_EQ(s().area[0].text, "kept");
    ASSERT_EQ(area.size(), 4);
    EXPECT_TRUE(area[0].more.value(1).toBool()) << "the heading is marked";
}

TEST_F(Linking, RefusalsOfTheChosenRowsComeInOrderAndWriteNothing)
{
    // Placeholder rows of lists with nothing to offer: their key is the session's no-record
    // number, so row 1 can be picked but leads nowhere.
    const PickList noGardener{{"", s().initno, {false}}};
    const PickList noArea{{"None", s().initno, {0, false, s().initchar}}};
    // For each list the cases go through nothing chosen (0), a row past the end (9) and a
    // placeholder; the last one picks the heading. The focus tells the caller which list to return
    // to.
    const struct {
        PickList gr;
        int grRow;
        PickList area;
        int areaRow;
        const char* message;
        ListFocus focus;
    } cases[] = {
        {gr, 0, area, 2, "Gardener is Invalid\n\nMake a selection and try again", ListFocus::Gardener},
        {gr, 9, area, 2, "Select a Gardener", ListFocus::Gardener},
        {noGardener, 1, area, 2, "Cannot add\n\nGardener not defined", ListFocus::Gardener},
        {gr, 1, area, 0, "Garden Area is Invalid\n\nMake a selection and try again", ListFocus::Area},
        {gr, 1, area, 9, "Select a Garden Area", ListFocus::Area},
        {gr, 1, noArea, 1, "Cannot add\n\nGarden area is not defined", ListFocus::Area},
        {gr, 1, area, 1, "Cannot add plants to a Garden DIVISION\n\nSelect a Garden AREA and try again",
         ListFocus::Area},
    };
    for (const auto& c : cases) {
        prompter.expectMessage(c.message);
        const LinkOutcome r = linkPlant(s(), prompter, c.gr, c.grRow, c.area, c.areaRow, 100);
        EXPECT_FALSE(r.linked) << c.message;
        EXPECT_EQ(r.focus, c.focus) << c.message;
    }
    EXPECT_EQ(placed(), "");
}

TEST_F(Linking, AHeldPlantMovesOutOfTheHoldingBedWithQuantityOne)
{
    // Five plants are held, but the move stores quantity 1; the held quantity is not carried over.
    place(20, 4, 100, 5);
    place(21, 1, 100, 2);
    prompter.expectNotice("Plant moved from HOLDING bed to selected area");
    const LinkOutcome r = link(3);
    EXPECT_TRUE(r.linked && r.moved);
    // Ann's row still comes first in recno order, ahead of Bob's, which was stored after it.
    EXPECT_EQ(placed(), "20/3x1 21/1x2") << "Bob's Holding Bed is not Ann's";
    EXPECT_EQ(prompter.last()->ms, 500);
}

TEST_F(Linking, APlantInNoAreaLinkedToTheHoldingBedItselfIsAdded)
{
    // Row 4 is the Holding Bed itself: with nothing held there is nothing to move, so a new row is
    // added.
    EXPECT_TRUE(link(4).linked);
    EXPECT_EQ(placed(), "20/4x1");
    EXPECT_EQ(get("SELECT active FROM gardens").toInt(), 1);
    // Linking again to the same area is refused and leaves the quantity alone.
    prompter.expectMessage("Plant already included in current area");
    EXPECT_FALSE(link(4).linked);
    EXPECT_EQ(placed(), "20/4x1");
}

TEST_F(Linking, ThePlacesOfThePlantAreSortedByQuantityThenName)
{
    place(20, 3, 100, 12);
    place(20, 2, 100, 3);
    place(20, 7, 100, 3); // its area has gone
    place(21, 1, 100, 1);
    // Bob's placement is left out, since only the places of gardener 20 are asked for.
    const QVector<PlaceLine> lines = placesOfPlant(db(), 20, 100, s().initno);
    ASSERT_EQ(lines.size(), 3);
    // The quantity is padded to eight characters, which makes text order follow number order: a
    // space sorts before a digit, so 3 stands above 12. At equal quantity the E of ERROR comes
    // before the L of Lawn.
    EXPECT_EQ(lines[0].text, "       3 in ERROR: Garden area 7 not found");
    EXPECT_EQ(lines[1].text, "       3 in Lawn");
    EXPECT_EQ(lines[1].gnareacd, 2);
    EXPECT_EQ(lines[2].text, "      12 in Pond");
    // A plant without places gives one "None" line whose area is the no-record number.
    const QVector<PlaceLine> none = placesOfPlant(db(), 20, 999, s().initno);
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none[0].text, "None");
    EXPECT_TRUE(s().isNoRecord(none[0].gnareacd));
}

TEST_F(Linking, RemoveTakesThePlantOutAtOnceUnlessItHasSpecimens)
{
    place(20, 3, 100, 2);
    QVector<PlaceLine> locs = placesOfPlant(db(), 20, 100, s().initno);
    // The two messages differ only in the capital of Area: the first answers row 0, the second a
    // row past the one-line list.
    prompter.expectMessage("Select a Garden area and try again")
        .expectMessage("Select a Garden Area and try again");
    EXPECT_FALSE(removePlant(s(), prompter, gr, 1, locs, 0, 100).removed);
    EXPECT_FALSE(removePlant(s(), prompter, gr, 1, locs, 2, 100).removed);

    // The specimen stands in Bob's garden and still blocks the removal from Ann's, so the check
    // goes by plant and not by gardener.
    const qint64 smn = add("specimen", {{"plantno", 100}, {"specimenno", 1}, {"grno", 21}, {"gnareacd", 1}});
    prompter.expectMessage("Plant has specimens. Cannot remove here");
    EXPECT_EQ(removePlant(s(), prompter, gr, 1, locs, 1, 100).focus, ListFocus::Gardener);
    db().markDeleted("specimen", smn);

    EXPECT_TRUE(removePlant(s(), prompter, gr, 1, locs, 1, 100).removed);
    EXPECT_EQ(placed(), "");
    // locs was read before the removal, so its row 1 now names a placement that has gone.
    prompter.expectMessage("ERROR: Plant not found in current area");
    EXPECT_FALSE(removePlant(s(), prompter, gr, 1, locs, 1, 100).removed);
}

TEST_F(Linking, AnAreasNotesGoToTheEditorAndComeBack)
{
    const auto target = areaNotesOf(s(), prompter, gr, 1, area, 3);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->grname, "Ann Lee");
    EXPECT_EQ(target->datamode, "Pond");
    EXPECT_TRUE(saveAreaNotes(s(), prompter, target->grno, target->gnareacd, "frogs"));
    EXPECT_EQ(get("SELECT areanotes FROM gnareas WHERE grno = 20 AND gnareacd = 3").toString(), "frogs");
    PickList stale = area;
    // Index 2 is row 3; key 99 stands for an area removed after the list was filled.
    stale[2].key = 99;
    prompter.expectMessage("Record not found in GNAREAS");
    EXPECT_FALSE(areaNotesOf(s(), prompter, gr, 1, stale, 3));
    EXPECT_FALSE(areaNotesOf(s(), prompter, gr, 0, area, 3)) << "nothing chosen: nothing said";
}

TEST_F(Linking, TheRememberedPlaceIsKeptOnlyOnAWritableDatabase)
{
    EXPECT_FALSE(readLinkPlace(db()));
    saveLinkPlace(s(), {2, 3});
    ASSERT_TRUE(readLinkPlace(db()));
    EXPECT_EQ(readLinkPlace(db())->areaRow, 3);
    // Saving an incomplete pair also ends the earlier one: {2, 3} is no longer read back.
    saveLinkPlace(s(), {1, 0});
    EXPECT_FALSE(readLinkPlace(db())) << "both rows must be above 0";

    Gardens ro;
    ro.reopenReadOnly();
    saveLinkPlace(ro.s(), {2, 3});
    EXPECT_EQ(ro.count("settings"), 0);
}

TEST_F(Linking, AReadOnlyDatabaseRefusesLinkRemoveAndNotesFirst)
{
    // The placement and its list have to exist before the database is reopened without write
    // access.
    place(20, 2, 100);
    const QVector<PlaceLine> locs = placesOfPlant(db(), 20, 100, s().initno);
    reopenReadOnly();
    for (int i = 0; i < 3; ++i)
        prompter.expectMessage("This database is READ ONLY");
    // Rows 0 and 0 would bring up the invalid-gardener message on a writable database; here the
    // read-only refusal comes before it.
    EXPECT_FALSE(linkPlant(s(), prompter, gr, 0, area, 0, 100).linked);
    EXPECT_FALSE(removePlant(s(), prompter, gr, 1, locs, 0, 100).removed);
    EXPECT_FALSE(saveAreaNotes(s(), prompter, 20, 2, "x"));
    EXPECT_EQ(placed(), "20/2x1");
}

} // namespace
} // namespace mb::test
