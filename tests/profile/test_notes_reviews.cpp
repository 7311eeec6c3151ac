#include "profile/ProfileNotes.h"
#include "profile/Reviews.h"

#include "ProfileFixture.h"
#include "plantdata/PlantNotes.h"
#include "profile/ProfileLoad.h"

#include <gtest/gtest.h>

namespace mb::profile {
namespace {

using test::ProfileFixture;

TEST(GenusNotes, SavedAtOnceAndGatheredOnAllGenus)
{
    ProfileFixture fx;
    fx.prompter.setMessagesAllowed(false);
    auto all = [&] { return loadProfilePlant(fx.s(), 101, fx.types())->genusdata; };
    EXPECT_EQ(all(), "") << "no notes at all";
    ASSERT_TRUE(
        saveGenusNote(fx.s(), fx.prompter, ProfileFixture::kAcer, GenusNote::Propagation, "Graft in spring"));
    EXPECT_EQ(all(), "PROPAGATION NOTES\r\rGraft in spring");
    ASSERT_TRUE(saveGenusNote(fx.s(), fx.prompter, ProfileFixture::kAcer, GenusNote::Genus, "Maples"));
    EXPECT_EQ(all(),
              "GENUS NOTES\r\rMaples" + profileLineSeparator() + "PROPAGATION NOTES\r\rGraft in spring");
    ASSERT_TRUE(saveGenusNote(fx.s(), fx.prompter, ProfileFixture::kAcer, GenusNote::Genus, ""));
    EXPECT_EQ(all(), "PROPAGATION NOTES\r\rGraft in spring");
    EXPECT_EQ(fx.value("SELECT genusrem FROM gendata WHERE genuscd = 10").toString(), "");

    EXPECT_FALSE(saveGenusNote(fx.s(), fx.prompter, 99, GenusNote::Genus, "no genus row"));
    ASSERT_TRUE(saveSpeciesNotes(fx.s(), fx.prompter, ProfileFixture::kAcer, 3, "Red maples"));
    EXPECT_EQ(loadProfilePlant(fx.s(), 103, fx.types())->species.text(), "Red maples");
    ASSERT_TRUE(savePlantNotes(fx.s(), fx.prompter, 103, "Autumn colour"));
    EXPECT_EQ(fx.field(103, "pknowledg"), "Autumn colour");

    fx.readOnly();
    for (int i = 0; i < 3; ++i)
        fx.prompter.expectMessage("This database is READ ONLY");
    EXPECT_FALSE(saveGenusNote(fx.s(), fx.prompter, ProfileFixture::kAcer, GenusNote::Pests, "Aphids"));
    EXPECT_FALSE(saveSpeciesNotes(fx.s(), fx.prompter, ProfileFixture::kAcer, 3, "x"));
    EXPECT_FALSE(savePlantNotes(fx.s(), fx.prompter, 103, "x"));
    EXPECT_EQ(fx.field(103, "pknowledg"), "Autumn colour");
    EXPECT_TRUE(fx.prompter.verifyDone());

    EXPECT_EQ(speciesNotesHeading("", ""), "Species Notes");
    EXPECT_EQ(speciesNotesHeading("palmatum", ""), "Notes for Species:-   palmatum");
    EXPECT_EQ(genusNoteHeading(GenusNote::Pests), "Pest & Diseases Notes for this Genus");
}

// Reviewers: 41 a gardener with two titles, 42 a supplier (B), 43 a seed
// supplier (S, of no kind), 44 another reviewer without any title.
struct Reviewing : ProfileFixture {
    Reviewing()
    {
        add("gardener", {{"grno", 41}, {"firstname", "Ann"}, {"surname", "Gray"}, {"profilecd", "G"}});
        add("gardener", {{"grno", 42}, {"firstname", "Barnsdale"}, {"profilecd", "B"}});
        add("gardener", {{"grno", 43}, {"firstname", "Chiltern Seeds"}, {"profilecd", "S"}});
        add("gardener", {{"grno", 44}, {"firstname", "Dan"}, {"surname", "Ek"}, {"profilecd", "O"}});
        add("revucds", {{"revuer", 41}, {"revucd", 1}, {"revude", "In my garden"}});
        add("revucds", {{"revuer", 41}, {"revucd", 2}, {"revude", "At the show"}});
        add("revucds", {{"revuer", 42}, {"revucd", 1}, {"revude", "For sale"}, {"revucdflag", "P"}});
        add("revucds", {{"revuer", 43}, {"revucd", 1}, {"revude", "Seed list"}, {"revucdflag", "S"}});
    }
};

TEST(Reviews, ReviewersOfEachKindAndTheirTitles)
{
    Reviewing fx;
    EXPECT_EQ(test::linesOf(reviewersOf(fx.s(), 'G')), QStringList{"Ann Gray"});
    EXPECT_EQ(test::linesOf(reviewersOf(fx.s(), 'S')), QStringList{"Barnsdale "});
    EXPECT_EQ(test::linesOf(reviewersOf(fx.s(), 'O')), QStringList{"No Reviewers- Click the WW button"});
    EXPECT_TRUE(fx.s().isNoRecord(reviewersOf(fx.s(), 'O').first().key));
    EXPECT_EQ(test::linesOf(reviewTitles(fx.s(), 41, defaultTitleText('G'))),
              QStringList({"In my garden", "At the show"}));
    EXPECT_EQ(test::linesOf(reviewTitles(fx.s(), 44, defaultTitleText('O'))),
              QStringList{"Reviews by this Reviewer"});
    EXPECT_EQ(reviewersScreenKind('S'), "P");
    EXPECT_EQ(reviewersScreenKind('G'), "G");
}

TEST(Reviews, OneReviewPerReviewerAndTitle)
{
    Reviewing fx;
    fx.prompter.setMessagesAllowed(false);
    EXPECT_EQ(test::linesOf(reviewLines(fx.s(), 101)), QStringList{"None"});
    const PickRow ann = reviewersOf(fx.s(), 'G').first();
    const PickList annTitles = reviewTitles(fx.s(), 41, defaultTitleText('G'));
    const PickRow barnsdale = reviewersOf(fx.s(), 'S').first();
    const PickRow forSale = reviewTitles(fx.s(), 42, defaultTitleText('S')).first();

    const ReviewAdded first = addReview(fx.s(), fx.prompter, 101, ann, annTitles[0], "Lovely");
    ASSERT_TRUE(first.added());
    fx.prompter.expectMessage("Not added\n\nA Review record already exist for this Reviewer and Review");
    EXPECT_EQ(addReview(fx.s(), fx.prompter, 101, ann, annTitles[0], "Again").stop, ReviewStop::Exists);
    EXPECT_TRUE(addReview(fx.s(), fx.prompter, 101, ann, annTitles[1], "").added()) << "another title";
    EXPECT_TRUE(addReview(fx.s(), fx.prompter, 102, ann, annTitles[0], "").added()) << "another plant";
    const ReviewAdded offer = addReview(fx.s(), fx.prompter, 101, barnsdale, forSale, "");
    ASSERT_TRUE(offer.added());
    EXPECT_EQ(fx.value("SELECT sorpflag FROM reviews WHERE recno = ?", {offer.recno}).toString(), "P");

    const PickList lines = reviewLines(fx.s(), 101);
    EXPECT_EQ(test::linesOf(lines),
              QStringList({"Ann Gray ** In my garden", "Ann Gray ** At the show", "Barnsdale ** For sale"}));
    EXPECT_EQ(reviewNotes(fx.s(), lines[0].key.toLongLong()), "Lovely");

    // Save Changes writes the notes and the title's flag of the line chosen.
    fx.db().exec("UPDATE revucds SET revucdflag = 'S' WHERE revuer = 41 AND revucd = 2");
    const PickRow atTheShow = reviewLines(fx.s(), 101)[1];
    EXPECT_EQ(changeReview(fx.s(), fx.prompter, atTheShow, "Gold medal"), ReviewStop::None);
    EXPECT_EQ(reviewNotes(fx.s(), atTheShow.key.toLongLong()), "Gold medal");
    EXPECT_EQ(fx.value("SELECT sorpflag FROM reviews WHERE recno = ?", {atTheShow.key}).toString(), "S");

    // The placeholder of a plant without reviews has nothing to write to.
    const QString before = fx.snapshot();
    fx.prompter.expectMessage("There is no review to save these notes to");
    EXPECT_EQ(changeReview(fx.s(), fx.prompter, reviewLines(fx.s(), 103).first(), "Lost"),
              ReviewStop::NoReview);
    fx.prompter.expectMessage("Click on one of the ww (=work with) buttons and create a reviewer");
    EXPECT_EQ(addReview(fx.s(), fx.prompter, 103, reviewersOf(fx.s(), 'O').first(), annTitles[0], "").stop,
              ReviewStop::NoReviewer);
    fx.readOnly();
    fx.prompter.expectMessage("This database is READ ONLY").expectMessage("This database is READ ONLY");
    EXPECT_EQ(addReview(fx.s(), fx.prompter, 103, ann, annTitles[0], "x").stop, ReviewStop::ReadOnly);
    EXPECT_EQ(changeReview(fx.s(), fx.prompter, atTheShow, "x"), ReviewStop::ReadOnly);
    EXPECT_EQ(fx.snapshot(), before);
    EXPECT_TRUE(fx.prompter.verifyDone());
}

} // namespace
} // namespace mb::profile
