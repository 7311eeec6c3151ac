/*
 * Exercises the decisions behind the specimen window's commands: may a plant, specimen or
 * container be worked on, and what is the user told? A test puts the session on a gardener and an
 * area, calls a command with a tree line, then compares the result with the messages the prompter
 * recorded. The session, prompter and database last for a whole test, so the read-only flag, the
 * shown messages and written rows carry over from step to step until they are reset. The order of
 * the steps therefore matters.
 */
#include "frame/PickKeys.h"
#include "platform/db/DbError.h"
#include "specimenwindow/Commands.h"

#include "events/EventsFixture.h"
#include "plantdata/PickLists.h"
#include "plantdata/Settings.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::specimenwindow;
using mb::test::EventsFixture;

namespace {

// Ann's areas: a division heading, the Rose Border, a Holding Bed and the
// Greenhouse; Bob has none. Rose 5 stands in the Rose Border, rose 6 waits
// in the Holding Bed (three of it), rose 7 is nowhere yet.
struct Commands : ::testing::Test, EventsFixture {
    Commands()
    {
        prompter.setMessagesAllowed(true);
        gardener(20, "Ann");
        gardener(21, "Bob");
        // The trailing true marks the heading; the "division" case picks this row to be refused.
        area(20, 1, "-- Front --", 1, true);
        area(20, 2, "Rose Border", 2);
        area(20, 3, "Holding Bed 1", 3);
        area(20, 4, "Greenhouse", 4);
        for (qint64 p : {5, 6, 7})
            plant(p, "Rosa", QString("r%1").arg(p));
        // Arguments are gardener, area, plant and quantity, so the next line puts three of rose 6
        // in area 3.
        place(20, 2, 5, 1);
        place(20, 3, 6, 3);
        open();
    }
    // The session on gardener `grno`, area `gnareacd` (0: row 0; -1: row 1,
    // the placeholder of a gardener without areas).
    void choose(qint64 grno, qint64 gnareacd)
    {
        // The gardener row has to be set first: fillarea loads that gardener's areas, and rowOf
        // then searches the list just loaded.
        s.grindx = rowOf(s.gr, grno);
        plantdata::fillarea(s, s.grindx);
        // Zero or a negative number is a row number with its sign turned, so -1 gives row 1; a
        // positive one is an area code to look up.
        s.areaindx = gnareacd <= 0 ? int(-gnareacd) : rowOf(s.area, gnareacd);
    }
    static SpecimenLine plantLine(qint64 plantno)
    {
        SpecimenLine l;
        // kInitNo stands for "no plant", which is why it gives a placeholder line instead of a
        // plant line.
        l.kind = plantno == kInitNo ? LineKind::Placeholder : LineKind::Plant;
        l.plantno = plantno;
        return l;
    }
};

} // namespace

// The cases share one database and run in order. Refused cases come first and must leave rose 7
// unplaced, or the last case would meet a plant already there instead of adding it.
TEST_F(Commands, ToThisAreaRefusesBeforeItWritesAndMovesAHeldPlantOrAddsAnActiveRow)
{
    struct Case {
        const char* what;
        qint64 grno, gnareacd, plantno;
        bool readOnly;
        QString message;
        Focus focus;
        bool written;
    };
    // The area word is read from param2() at run time, so the expected texts follow the session's
    // wording.
    const QString notDefined = s.param2().trimmed() + " is not defined\n\nCannot add yet";
    const Case cases[] = {
        {"read-only", 20, 4, 7, true, db::kReadOnlyRefusal, Focus::None, false},
        {"no plant", 20, 4, kInitNo, false, "Select a PLANT and try again", Focus::None, false},
        {"plant gone", 20, 4, 99, false, "ERROR:- Original record not found", Focus::None, false},
        {"no area row", 20, 0, 7, false,
         s.param2().trimmed() + " is Invalid\n\nMake a Garden Area selection and try again", Focus::Area,
         false},
        {"no areas", 21, -1, 7, false, notDefined, Focus::Area, false},
        {"division", 20, 1, 7, false, "Cannot add plants to a Garden DIVISION\n\nSelect a Garden AREA",
         Focus::Area, false},
        {"already there", 20, 2, 5, false, "Plant already included in currently selected area", Focus::None,
         false},
        {"from the holding bed", 20, 4, 6, false,
         "Plant has been moved from HOLDING bed to currently selected area", Focus::None, true},
        {"new", 20, 4, 7, false, "Plant ADDED to currently selected area", Focus::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose(c.grno, c.gnareacd);
        // Set on each pass, so the first case's read-only state does not reach the next ones.
        s.VQreadonly = c.readOnly;
        // Counted before the call and compared only for refusals: adding rose 7 raises the count,
        // while moving rose 6 keeps it.
        const int rows = count("gardens");
        prompter.clearShown();
        const SpecimenLine line = plantLine(c.plantno);
        const Placed placed = addToGardenArea(s, prompter, &line);
        EXPECT_EQ(prompter.messageTexts(), QStringList{c.message});
        EXPECT_EQ(placed.focus, c.focus);
        EXPECT_EQ(placed.written, c.written);
        if (!c.written) {
            EXPECT_EQ(count("gardens"), rows);
        }
    }
    EXPECT_EQ(qtyIn(20, 4, 6), 1) << "the held row moved with quantity 1";
    // A single row for rose 6 shows that the Holding Bed row was moved, not copied.
    EXPECT_EQ(count("gardens", "plantno = 6"), 1);
    EXPECT_TRUE(get("SELECT active FROM gardens WHERE plantno = 7").toBool());

    // Row 0 means no gardener is chosen. The area row is still the Greenhouse from the last case,
    // so the refusal comes from the gardener alone.
    s.grindx = 0;
    prompter.clearShown();
    const SpecimenLine line = plantLine(5);
    EXPECT_EQ(addToGardenArea(s, prompter, &line).focus, Focus::Gardener);
    EXPECT_EQ(prompter.messageTexts(),
              QStringList{s.param1().trimmed() + " is Invalid\n\nMake a Gardener selection and try again"});
}

// plantForNewSpecimen returns the plant number to use, or 0 when there is none. Its last argument
// is the kept plant, used when the line gives no plant.
TEST_F(Commands, AddASpecimenTakesTheLinesPlantOrTheKeptOneAndNeedsAreas)
{
    const SpecimenLine none = plantLine(kInitNo);
    const SpecimenLine rose = plantLine(5);
    choose(21, -1);
    EXPECT_EQ(plantForNewSpecimen(s, prompter, &rose, 6), 0);
    EXPECT_EQ(prompter.messageTexts(), QStringList{"Select a Gardener and a Valid Garden Area"})
        << "refused before the plant is looked at";
    choose(20, 2);
    s.areaindx = 99;
    prompter.clearShown();
    EXPECT_EQ(plantForNewSpecimen(s, prompter, &rose, 6), 5);
    // Rows count from 1, so size() is the last row and not one past it.
    EXPECT_EQ(s.areaindx, int(s.area.size())) << "a row past the end becomes the last";
    EXPECT_EQ(plantForNewSpecimen(s, prompter, nullptr, 6), 6);
    EXPECT_EQ(plantForNewSpecimen(s, prompter, &none, 0), 0);
    EXPECT_TRUE(prompter.messageTexts().isEmpty()) << "no plant at all does nothing";
    // Plant 99 does not exist; a kept number is checked against the plants before it is returned.
    EXPECT_EQ(plantForNewSpecimen(s, prompter, nullptr, 99), 0);
    EXPECT_EQ(prompter.messageTexts(), QStringList{"ERROR in PLANTS:- Original record not found"});
    s.VQreadonly = true;
    prompter.clearShown();
    EXPECT_EQ(plantForNewSpecimen(s, prompter, &rose, 6), 0);
    EXPECT_FALSE(mayAddPlant(s, prompter));
    EXPECT_EQ(prompter.messageTexts(), (QStringList{db::kReadOnlyRefusal, db::kReadOnlyRefusal}));
}

// containerToEdit gives back the line's filling, or nothing along with a message. Both the view
// and the line decide: the same potted line passes in the area and garden views but not in the
// genus view.
TEST_F(Commands, TheContainerCommandsByViewAndLine)
{
    choose(20, 2);
    SpecimenLine inPot = plantLine(5);
    inPot.kind = LineKind::Specimen;
    inPot.pot.potcd = 12;
    inPot.pot.potno = 2;
    inPot.pot.fillno = 1;
    const SpecimenLine loose = plantLine(5);
    struct Case {
        const char* what;
        const SpecimenLine* line;
        View view;
        QString message;
        qint64 potcd;
    };
    const Case cases[] = {
        {"in a pot", &inPot, View::SPxGA, {}, 12},
        {"garden view", &inPot, View::SPxGRDN, {}, 12},
        {"genus view", &inPot, View::SPxGe, "Click on a Plant or a specimen and try again", 0},
        {"no container", &loose, View::SPxGA, "Select a Container line and try again", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.clearShown();
        const std::optional<Filling> f = containerToEdit(s, prompter, c.line, c.view);
        // Zero stands for "nothing returned", which works because the accepted cases expect pot
        // code 12.
        EXPECT_EQ(f ? f->potcd : 0, c.potcd);
        EXPECT_EQ(prompter.messageTexts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
    }
    EXPECT_EQ(containerForPhotos(inPot, View::SPxGA).fillno, 1);
    EXPECT_EQ(containerForPhotos(inPot, View::SPxGRDN).potcd, 0)
        << "the chosen container in the area view only";
    // Pot code 12 and number 2 stay on the line; clearing the filling number alone is enough to
    // get no container for photos.
    inPot.pot.fillno = 0;
    EXPECT_EQ(containerForPhotos(inPot, View::SPxGA).potcd, 0);

    prompter.clearShown();
    // The pot set on inPot exists only in that line. The pots table has no row yet, so filling is
    // refused until pot() adds one.
    EXPECT_FALSE(mayFillContainer(s, prompter));
    EXPECT_TRUE(prompter.messageTexts().first().startsWith("You need to add one or more Containers"));
    const qint64 gone = pot(12, "Clay pot", 2);
    db().markDeleted("pots", gone);
    EXPECT_TRUE(mayFillContainer(s, prompter)) << "a deleted container still counts";
    s.VQreadonly = true;
    prompter.clearShown();
    EXPECT_FALSE(mayFillContainer(s, prompter));
    EXPECT_FALSE(containerToEdit(s, prompter, &inPot, View::SPxGA));
    // One refusal from each of the two calls above.
    EXPECT_EQ(prompter.messageTexts(), (QStringList{db::kReadOnlyRefusal, db::kReadOnlyRefusal}));
}

// The page is "S" or "P" when a plant has offers of that one kind, and "B" when it has both or
// none.
TEST_F(Commands, TheSuppliersPageFollowsTheOffers)
{
    const auto offer = [this](qint64 plantno, const QString& flag) {
        add("reviews", {{"plantno", plantno}, {"sorpflag", flag}});
    };
    offer(5, "S");
    offer(6, "S");
    offer(6, "P");
    offer(7, "P");
    // A blank flag beside a "P" does not count as a second kind, so plant 7 stays on "P".
    offer(7, "");
    EXPECT_TRUE(reviewsHaveOffers(db()));
    EXPECT_EQ(supplierPage(db(), 5), "S");
    EXPECT_EQ(supplierPage(db(), 6), "B");
    EXPECT_EQ(supplierPage(db(), 7), "P");
    EXPECT_EQ(supplierPage(db(), 8), "B") << "no offers at all";
}
