/*
 * Checks how a photo is taken out of the garden: the whole unlinking with its chain of questions,
 * and the adding or removing of a single area link. The scripted prompter p holds the expected
 * questions with their answers, and the tests then count the rows left in gardpics, plantpic,
 * picdets and picheads. Area lines are passed in by the caller, so a list read before a removal
 * can name a link that no longer exists.
 */
#include "EditorFixture.h"
#include "gardenphotos/PhotoAreaLinks.h"
#include "gardenphotos/PhotoUnlink.h"

namespace mb::test {
namespace {

using namespace gardenphotos;

struct Unlink : EditorWorld {
    // Reads the area lines afresh on each call, so a second call in one test sees the links that
    // the first one left.
    UnlinkEnd unlink() { return unlinkGardenPhoto(f.s, p, names(), 5, photoAreaLines(db(), 5)); }
    // Relies on recno 2 of gardpics being photo 5's link to the beds, which leaves the pond as its
    // only area.
    void oneArea() { db().markDeleted("gardpics", 2); }
};

TEST_F(Unlink, OneAreaAndNoPlantIsAskedOnceAndTheUnusedPhotoGoes)
{
    oneArea();
    // With one area and no plant the first question settles everything. Nothing else uses the
    // photo afterwards, so its picheads row goes too and a notice says so.
    p.answer(Answer::Yes,
             "Do you wish to unlink this photo from this garden area?\n\nDo you wish to continue?")
        .expectNotice("PICHEADS record has been deleted");
    EXPECT_EQ(unlink(), UnlinkEnd::Close);
    EXPECT_EQ(live("gardpics", "picno = 5"), 0);
    EXPECT_EQ(live("picheads"), 0);
}

TEST_F(Unlink, AnsweringNoFirstChangesNothing)
{
    const QString before = tables();
    p.answer(Answer::No, "This photos is linked To 2 garden areas\n\nYou will be prompted");
    EXPECT_EQ(unlink(), UnlinkEnd::Cancelled);
    EXPECT_EQ(tables(), before);
}

TEST_F(Unlink, AWebUseKeepsThePhotoRow)
{
    oneArea();
    // This row refers to photo 5 through wspicno. The area link still goes, but the reference
    // keeps the picheads row.
    f.add("wpdets", {{"projno", 1}, {"wspicno", 5}});
    p.answer(Answer::Yes, "Do you wish to unlink this photo from this garden area?");
    EXPECT_EQ(unlink(), UnlinkEnd::Close);
    EXPECT_EQ(live("gardpics", "picno = 5"), 0);
    EXPECT_EQ(live("picheads"), 1);
}

TEST_F(Unlink, EveryAreaRemovedAndAPlantKeptTakesEveryRectangle)
{
    link(7, 5, 1, true);
    link(8, 5, 1, true);
    rect(7, 1, 1, 5, 5);
    rect(8, 1, 1, 5, 5);
    rect(8, 2, 2, 6, 6, 0, 5, 2);
    // The questions run from the summary through each area to each plant. Plant 7 is let go and
    // plant 8 is kept.
    p.answer(Answer::Yes, "This photos is linked:-\n1) To 2 garden areas\n  AND\n2) To 2 plants")
        .answer(Answer::Yes, "Gardener   :- *---- Anne Smith ----*\nGarden Area:- Pond")
        .answer(Answer::Yes, "Garden Area:- Beds")
        .answer(Answer::Yes, "Step 2 = Plant unlinking prompts\n\n" + names().unlinkName(7))
        .answer(Answer::No, "Step 2 = Plant unlinking prompts");
    EXPECT_EQ(unlink(), UnlinkEnd::Close);
    EXPECT_EQ(live("gardpics"), 0);
    EXPECT_EQ(live("plantpic"), 1);
    EXPECT_EQ(live("plantpic", "plantno = 8"), 1);
    // No area is left, so the rectangles of plant 8 go as well although its link stays. That
    // remaining link is what keeps the picheads row.
    EXPECT_EQ(live("picdets"), 0);
    EXPECT_EQ(live("picheads"), 1);
}

TEST_F(Unlink, OneOfTwoAreasKeptLeavesTheEditorOpenToRebuild)
{
    link(7, 5, 1, true);
    rect(7, 1, 1, 5, 5);
    p.answer(Answer::Yes, "To ONE plant")
        .answer(Answer::No, "Garden Area:- Pond")
        .answer(Answer::Yes, "Garden Area:- Beds")
        .answer(Answer::Yes, "Unlink this plant from this photo ?");
    // The pond is still linked, so the result is Refresh and not Close: the photo still belongs to
    // the garden, but the lists shown have changed.
    EXPECT_EQ(unlink(), UnlinkEnd::Refresh);
    EXPECT_EQ(live("gardpics"), 1);
    EXPECT_EQ(live("plantpic"), 0);
    EXPECT_EQ(live("picdets"), 0);

    p.answer(Answer::Yes, "Do you wish to unlink").answer(Answer::No, "Garden Area:- Pond");
    EXPECT_EQ(unlink(), UnlinkEnd::Close) << "one area and no plant: removed without its own question";
}

TEST_F(Unlink, AllLinksRemovedAreOneTransaction)
{
    link(7, 5, 1, true);
    link(7, 6, 2);
    rect(7, 1, 1, 5, 5);
    // Needs no scripted answers, so the lambda can be run repeatedly without listing the questions
    // for each run.
    YesPrompter yes;
    EXPECT_GT(stopAtEachStep(db(), [&] { unlinkGardenPhoto(f.s, yes, names(), 5, photoAreaLines(db(), 5)); }),
              5);
    EXPECT_EQ(live("picheads"), 0);
    // Photo 5 was plant 7's main photo. Removing that link must pass the mark to photo 6, the
    // plant's other photo.
    EXPECT_EQ(live("plantpic", "picno = 6 AND mainpic"), 1);
}

TEST_F(Unlink, AMissingAreaLinkIsToldAndAGonePlantIsLeftUnasked)
{
    link(77, 5, 1); // a plant that is gone
    QVector<AreaLine> lines = photoAreaLines(db(), 5);
    // Puts an area without a gardpics row right after the heading, so its message is due before
    // the pond is asked about. The unlinking then carries on with the other areas.
    lines.insert(1, {QStringLiteral("Lost"), 20, 9, AreaLine::Area});
    p.answer(Answer::Yes, "To ONE plant")
        .expectMessage("Original record not found\n\nCannot delete")
        .answer(Answer::Yes, "Garden Area:- Pond")
        .answer(Answer::Yes, "Garden Area:- Beds");
    EXPECT_EQ(unlinkGardenPhoto(f.s, p, names(), 5, lines), UnlinkEnd::Close);
    // The link to the missing plant 77 is counted in the first question, gets no question of its
    // own and stays, which in turn keeps the picheads row.
    EXPECT_EQ(live("plantpic"), 1);
    EXPECT_EQ(live("picheads"), 1);
}

struct AreaLinks : EditorWorld {};

TEST_F(AreaLinks, AddTakesTheAreasNextPlaceAndRefusesASecondLink)
{
    // The highest live place in area 21/1 is 6. The deleted row with 9 must not count, so the new
    // link gets 7 and not 10.
    f.add("gardpics", {{"picno", 8}, {"grno", 21}, {"gnareacd", 1}, {"seq", 6}});
    db().markDeleted("gardpics",
                     f.add("gardpics", {{"picno", 9}, {"grno", 21}, {"gnareacd", 1}, {"seq", 9}}));
    EXPECT_TRUE(addAreaLink(f.s, p, 5, 21, 1));
    EXPECT_EQ(field("SELECT seq FROM gardpics WHERE deleted = 0 AND picno = 5 AND grno = 21"), "7");
    // An area without any photo starts at place 1.
    EXPECT_TRUE(addAreaLink(f.s, p, 5, 21, 3));
    EXPECT_EQ(field("SELECT seq FROM gardpics WHERE deleted = 0 AND picno = 5 AND gnareacd = 3"), "1");
    p.expectMessage("This area is already linked to this photo");
    EXPECT_FALSE(addAreaLink(f.s, p, 5, 21, 1));
    EXPECT_EQ(live("gardpics", "picno = 5"), 4);
}

TEST_F(AreaLinks, RemoveKeepsAtLeastOneAreaAndAsksFirst)
{
    QVector<AreaLine> lines = photoAreaLines(db(), 5);
    p.expectMessage("Select an area");
    EXPECT_FALSE(removeAreaLink(f.s, p, 5, lines, 0));
    p.expectMessage("No areas defined. Cannot delete");
    EXPECT_FALSE(removeAreaLink(f.s, p, 5, lines, -1));
    p.answer(Answer::No, "Do you wish to remove this Garden Area link")
        .expectMessage("Remove operation aborted");
    EXPECT_FALSE(removeAreaLink(f.s, p, 5, lines, 1));
    p.answer(Answer::Yes, "Do you wish to remove this Garden Area link");
    EXPECT_TRUE(removeAreaLink(f.s, p, 5, lines, 1));
    p.expectMessage("ERROR:- Record not found in GARDPICS for this photo");
    EXPECT_FALSE(removeAreaLink(f.s, p, 5, lines, 1));
    lines = photoAreaLines(db(), 5);
    p.expectMessage("This is the ONLY garden area defined for this Photo");
    EXPECT_FALSE(removeAreaLink(f.s, p, 5, lines, 1));
    EXPECT_EQ(live("gardpics", "picno = 5"), 1);
}

TEST_F(AreaLinks, EveryWriteRefusesAReadOnlyDatabaseFirst)
{
    reopenReadOnly();
    // One message for each of the three calls. No answers are scripted, as the refusal has to come
    // before any question.
    for (int i = 0; i < 3; ++i)
        p.expectMessage("This database is READ ONLY");
    EXPECT_FALSE(addAreaLink(f.s, p, 5, 21, 1));
    EXPECT_FALSE(removeAreaLink(f.s, p, 5, photoAreaLines(db(), 5), 1));
    EXPECT_EQ(unlinkGardenPhoto(f.s, p, names(), 5, photoAreaLines(db(), 5)), UnlinkEnd::Cancelled);
}

} // namespace
} // namespace mb::test
