/*
 * Checks saving a profile and spreading a plant type over a species. editsOf loads a plant and
 * fills the edits and the size block as an open profile would hold them; a test changes a few
 * values and passes both to saveProfile with the plant number. The save checks first, then writes
 * the plant and, where needed, its species, and reports through the prompter and a SaveOutcome.
 * The size block remembers which sizes were edited, so it carries state from one save to the next.
 * The last tests cover offerSpeciesType, which asks before changing, and masschange, which does
 * the writing.
 */
#include "profile/ProfileSave.h"

#include "ProfileFixture.h"
#include "plantdata/CurrentPlant.h"
#include "profile/ProfileLoad.h"
#include "profile/SizeBlock.h"

#include <gtest/gtest.h>

namespace mb::profile {
namespace {

using test::ProfileFixture;

// The header as loading left it for plant `plantno`.
ProfileEdits editsOf(ProfileFixture& fx, qint64 plantno, SizeBlock& sizes)
{
    const auto p = loadProfilePlant(fx.s(), plantno, fx.types());
    EXPECT_TRUE(p);
    ProfileEdits e;
    e.comname = p->text("comname");
    e.colour = p->text("colour");
    e.leafcolour = p->text("leafcolour");
    // A plant without a type leaves the group empty, and saveProfile refuses that with
    // NoPlantType.
    if (p->groupRow > 0)
        e.group = fx.s().grps.at(p->groupRow - 1).key.toString();
    e.fromMonth = p->fromMonth;
    e.toMonth = p->toMonth;
    e.months = p->months;
    e.pknowledg = p->text("pknowledg");
    e.labeldata = p->text("labeldata");
    // One column holds A or G, so at most one of the two flags is set after loading.
    e.aas = p->text("aas") == "A";
    e.aasGold = p->text("aas") == "G";
    // Loading also restarts the block's record of edits, so sizes typed for an earlier plant are
    // not carried over.
    sizes.load(plantadd::PlantSizes::of(p->row));
    return e;
}

TEST(ProfileSave, WritesTheHeaderAndTheStoredMonths)
{
    ProfileFixture fx;
    fx.s().hemisphere = QStringLiteral("S");
    SizeBlock sizes(fx.s().uomsystem);
    ProfileEdits e = editsOf(fx, 101, sizes);
    // The surrounding blanks are there to be trimmed by the save.
    e.comname = QStringLiteral(" Japanese maple ");
    e.leafcolour = QStringLiteral("Purple");
    e.fromMonth = 1; // a southern January is a stored July
    e.toMonth = 2;
    // Box 0 in the south is the stored July, so flowerjul is set and flowerjan stays 0.
    e.months[0] = true; // "Jan" ticked
    e.aas = true;
    e.aasGold = true;
    e.dwarf = true;
    e.pknowledg = QStringLiteral("Keep out of wind");
    e.labeldata = QStringLiteral("A label");
    // Another screen's plant in hand.
    plantdata::makePlantCurrent(fx.s(), 103);
    ASSERT_TRUE(saveProfile(fx.s(), fx.prompter, 101, e, sizes).saved());
    EXPECT_EQ(fx.field(101, "comname"), "Japanese maple");
    EXPECT_EQ(fx.field(101, "leafcolour"), "Purple");
    EXPECT_EQ(fx.field(101, "flowerfrom"), "7");
    EXPECT_EQ(fx.field(101, "flowerto"), "8");
    EXPECT_EQ(fx.field(101, "flowerjul"), "1");
    EXPECT_EQ(fx.field(101, "flowerjan"), "0");
    EXPECT_EQ(fx.field(101, "aas"), "A") << "AAS wins when both boxes are ticked";
    EXPECT_EQ(fx.field(101, "dwarf"), "1");
    EXPECT_EQ(fx.field(101, "pknowledg"), "Keep out of wind");
    EXPECT_EQ(fx.field(101, "labeldata"), "A label");
    EXPECT_EQ(fx.s().plant("plantno").toLongLong(), 103) << "the plant in hand is left alone";
    // The new leaf colour must not show up in the session's row for plant 103 either.
    EXPECT_EQ(fx.s().plant("leafcolour").toString(), "");

    // A northern user sees the stored July ticked; a cleared period stores 0.
    fx.s().hemisphere = QStringLiteral("N");
    e = editsOf(fx, 101, sizes);
    EXPECT_TRUE(e.months[6]);
    EXPECT_EQ(e.fromMonth, 7);
    fx.s().hemisphere = QStringLiteral("S");
    e = editsOf(fx, 101, sizes);
    // Zero means no period and must not be shifted: moving it by six would store June.
    e.fromMonth = e.toMonth = 0;
    ASSERT_TRUE(saveProfile(fx.s(), fx.prompter, 101, e, sizes).saved());
    EXPECT_EQ(fx.field(101, "flowerfrom"), "0");
    EXPECT_EQ(fx.field(101, "flowerto"), "0");
}

TEST(ProfileSave, OnlyEditedSizesAreWrittenAndOnlyUntilSaved)
{
    ProfileFixture fx;
    // Writes straight to the table, past the profile, as a change made elsewhere would.
    auto setHeight = [&](qint64 plantno, int a, int b) {
        fx.db().exec("UPDATE plants SET height1 = ?, height2 = ?, heightuom = 'DC' WHERE plantno = ?",
                     {a, b, plantno});
    };
    setHeight(101, 300, 600);
    setHeight(102, 1000, 2000);
    SizeBlock sizes(fx.s().uomsystem);
    ProfileEdits e = editsOf(fx, 101, sizes);
    // Sizes are typed in the shown unit and stored ten times as large here, so 40 becomes 400.
    sizes.leaveFrom(SizeGroup::Height, 40);
    sizes.leaveTo(SizeGroup::Height, 80);
    ASSERT_TRUE(saveProfile(fx.s(), fx.prompter, 101, e, sizes).saved());
    EXPECT_EQ(fx.field(101, "height1"), "400");
    // A successful save clears the edited marks. That is why the next save, with the same edits
    // and block, leaves height1 alone.
    EXPECT_FALSE(sizes.anyChanged());

    // Changed elsewhere while the profile is open: a later save of the
    // header leaves it, and so does the save of the next plant.
    setHeight(101, 500, 500);
    ASSERT_TRUE(saveProfile(fx.s(), fx.prompter, 101, e, sizes).saved());
    EXPECT_EQ(fx.field(101, "height1"), "500");
    e = editsOf(fx, 102, sizes);
    // The block still holds the loaded 1000 at this point, so a save that wrote unedited sizes
    // would undo this change.
    setHeight(102, 1100, 2100);
    ASSERT_TRUE(saveProfile(fx.s(), fx.prompter, 102, e, sizes).saved());
    EXPECT_EQ(fx.field(102, "height1"), "1100");
}

TEST(ProfileSave, RefusalsComeFirstAndWriteNothing)
{
    ProfileFixture fx;
    fx.prompter.setMessagesAllowed(false);
    SizeBlock sizes(fx.s().uomsystem);
    // A snapshot of the database is compared after the refusals, which shows that they write
    // nothing at all.
    const QString before = fx.snapshot();

    // No plant type.
    ProfileEdits e = editsOf(fx, 103, sizes);
    fx.prompter.expectMessage("Plant Type required");
    SaveOutcome out = saveProfile(fx.s(), fx.prompter, 103, e, sizes);
    EXPECT_EQ(out.stop, SaveStop::NoPlantType);
    // The outcome also names the field to go back to.
    EXPECT_EQ(out.focus, "Grpsindx");

    // A spread beyond its field.
    e.group = QStringLiteral("TREE");
    sizes.chooseUnit(SizeGroup::Spread, true);
    sizes.leaveFrom(SizeGroup::Spread, 100);
    fx.prompter.expectMessage("Maximum SPREAD has been exceeded");
    EXPECT_EQ(saveProfile(fx.s(), fx.prompter, 103, e, sizes).stop, SaveStop::SizeLimit);
    EXPECT_EQ(fx.prompter.last()->title, "WARNING");
    EXPECT_EQ(fx.snapshot(), before);

    // A plant deleted elsewhere.
    sizes.leaveTo(SizeGroup::Spread, 99.9);
    fx.db().markDeleted("plants", fx.value("SELECT recno FROM plants WHERE plantno = 103").toLongLong());
    // Marking the plant deleted changes the database itself, so later comparisons need a new
    // snapshot.
    const QString deleted = fx.snapshot();
    fx.prompter.expectNotice("ERROR:- Original record not found. NOT changed");
    EXPECT_EQ(saveProfile(fx.s(), fx.prompter, 103, e, sizes).stop, SaveStop::PlantMissing);
    EXPECT_EQ(fx.snapshot(), deleted);

    // Read-only: refused before anything else.
    fx.readOnly();
    fx.prompter.expectMessage("This database is READ ONLY\n\nYou can NOT: Add, Change or Delete");
    // These empty edits have no plant type, so getting ReadOnly and not NoPlantType proves which
    // check runs first.
    EXPECT_EQ(saveProfile(fx.s(), fx.prompter, 101, {}, sizes).stop, SaveStop::ReadOnly);
    EXPECT_EQ(fx.snapshot(), deleted);
    EXPECT_TRUE(fx.prompter.verifyDone());
}

TEST(ProfileSave, TheSpeciesTakesThePlantsTypeWhenItHasNone)
{
    ProfileFixture fx;
    // Species 3 gets a type of its own, while species 2 has none. Saving a TREE plant in each
    // fills the first gap and must leave SHRUB standing.
    fx.db().exec("UPDATE specdata SET \"group\" = 'SHRUB' WHERE genuscd = 10 AND speciescd = 3");
    SizeBlock sizes(fx.s().uomsystem);
    for (const qint64 plantno : {101, 103}) {
        ProfileEdits e = editsOf(fx, plantno, sizes);
        e.group = QStringLiteral("TREE");
        ASSERT_TRUE(saveProfile(fx.s(), fx.prompter, plantno, e, sizes).saved());
    }
    EXPECT_EQ(fx.value("SELECT \"group\" FROM specdata WHERE genuscd = 10 AND speciescd = 2").toString(),
              "TREE");
    EXPECT_EQ(fx.value("SELECT \"group\" FROM specdata WHERE genuscd = 10 AND speciescd = 3").toString(),
              "SHRUB");
}

TEST(ProfileSave, AFailedWriteLeavesNothingBehind)
{
    ProfileFixture fx;
    SizeBlock sizes(fx.s().uomsystem);
    ProfileEdits e = editsOf(fx, 102, sizes);
    e.colour = QStringLiteral("Scarlet");
    // The save writes two tables, the plant and then its species, which has no type yet. A failure
    // at either write has to undo both, and the helper's last run goes through, as the new colour
    // shows.
    const int writes = test::failAtEachStep(
        fx, {"plants", "specdata"}, [&] { saveProfile(fx.s(), fx.prompter, 102, e, sizes); }, [] {});
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(fx.field(102, "colour"), "Scarlet");
}

TEST(SpeciesType, AllPlantsOfTheSpeciesAfterAskingOnly)
{
    ProfileFixture fx;
    fx.plant(107, ProfileFixture::kAcer, 2, "Acer", "palmatum", "Katsura", {{"group", "TREE"}});
    // Plant 101 already has the new type when the question is asked. It is still counted, so the
    // answer Yes reports 3 plants and not 2.
    fx.db().exec("UPDATE plants SET \"group\" = 'SHRUB' WHERE plantno = 101");
    fx.prompter.answer(Answer::No, "There are 3 plants in the SPECIES :  palmatum");
    // The type is passed by its shown name, "Shrub", and stored as its code, SHRUB. A No returns 0
    // and changes nothing.
    EXPECT_EQ(offerSpeciesType(fx.s(), fx.prompter, 101, QStringLiteral("Shrub")), 0);
    EXPECT_EQ(fx.field(102, "group"), "TREE");
    EXPECT_EQ(fx.prompter.last()->title, "Power Editing Feature");
    fx.prompter.answer(Answer::Yes, "New Plant type:  Shrub").expectMessage("3 plants have been changed");
    EXPECT_EQ(offerSpeciesType(fx.s(), fx.prompter, 101, QStringLiteral("Shrub")), 3);
    EXPECT_EQ(fx.field(102, "group"), "SHRUB");
    EXPECT_EQ(fx.field(107, "group"), "SHRUB");
    EXPECT_EQ(fx.field(103, "group"), "") << "another species";

    // The blank species and a species of one plant ask nothing.
    EXPECT_EQ(offerSpeciesType(fx.s(), fx.prompter, 104, QStringLiteral("Shrub")), 0);
    EXPECT_EQ(offerSpeciesType(fx.s(), fx.prompter, 103, QStringLiteral("Shrub")), 0);
    EXPECT_TRUE(fx.prompter.verifyDone());
}

TEST(SpeciesType, AFailedChangeLeavesEveryPlantOfTheSpeciesAsItWas)
{
    ProfileFixture fx;
    fx.plant(107, ProfileFixture::kAcer, 2, "Acer", "palmatum", "Katsura", {{"group", "TREE"}});
    // masschange takes the stored code and writes one row per plant, so plants 101, 102 and 107
    // make three writes. A failure at the second or third must also take back the ones before it,
    // or the species would be left with mixed types.
    const int writes = test::failAtEachStep(
        fx, {"plants"}, [&] { masschange(fx.db(), ProfileFixture::kAcer, 2, QStringLiteral("SHRUB")); },
        [] {});
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(fx.field(107, "group"), "SHRUB");
}

} // namespace
} // namespace mb::profile
