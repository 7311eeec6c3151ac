/*
 * Exercises the titles under which a reviewer's reviews are grouped: listing the reviewers,
 * adding, changing and deleting titles, and moving them about. A title has a code, which reviews
 * refer to, and a separate place, which only orders the list; the tests watch both through
 * titles(). Fixture rows made with title() go straight into the table, while addOne() takes the
 * route under test. Most tests work on reviewer 21, with rows of others added to show that they
 * stay untouched.
 */
#include "GardensFixture.h"
#include "gardens/ReviewTitles.h"

namespace mb::test {
namespace {

using namespace gardens;

// Writes code:name@place in list order, so "3:Three@2" is the title with code 3 standing second.
QString listed(const QVector<TitleLine>& titles)
{
    QStringList out;
    for (const TitleLine& t : titles)
        out << QString("%1:%2@%3").arg(t.revucd).arg(t.revude).arg(t.seq);
    return out.join(' ');
}

struct Titles : ::testing::Test, Gardens {
    Titles()
    {
        gardener(20, "Ann", "G", {{"surname", "Lee "}});
        gardener(21, "Hilltop", "P");
        gardener(22, "Mill House", "B");
        gardener(23, "Seedy", "S");
        gardener(24, "Critic", "O");
    }
    QString titles(qint64 revuer = 21) const { return listed(titlesOf(db(), revuer, f.s.initno)); }
    // Returns the record number, which deleteTitle and changeTitle take; the code is a different
    // number.
    qint64 title(qint64 code, const QString& name, qint64 seq, qint64 revuer = 21) const
    {
        return add("revucds", {{"revuer", revuer}, {"revucd", code}, {"revude", name}, {"seq", seq}});
    }
    // Returns the new title's code, or 0 when the add is refused.
    qint64 addOne(const QString& name, const QString& flag = {})
    {
        return addTitle(s(), prompter, 21, {name, {}, flag});
    }
};

TEST_F(Titles, ReviewersOfEachKind)
{
    auto names = [this](const QString& kind) {
        QStringList out;
        for (const PickRow& r : reviewersOf(db(), kind, s().initno))
            out << r.text;
        return out;
    };
    // Kind P takes in code B as well as P, but not the seed supplier with code S. An empty surname
    // leaves the space after the name.
    EXPECT_EQ(names("P"), (QStringList{"Hilltop ", "Mill House "}));
    EXPECT_EQ(names("O"), QStringList{"Critic "});
    EXPECT_TRUE(names("G").contains("Ann Lee"));
    EXPECT_FALSE(names("G").contains("Mill House ")) << "G lists code G only";
    // A kind that matches nobody gives one placeholder row with the no-record key, not an empty
    // list.
    const PickList none = reviewersOf(db(), "X", s().initno);
    ASSERT_EQ(none.size(), 1);
    EXPECT_TRUE(s().isNoRecord(none[0].key));
    EXPECT_EQ(reviewersCaption("P"), "Reviewers - SUPPLIERS");
    EXPECT_EQ(reviewersCaption("Z"), "ERROR:UNKNOWN TYPE");
}

TEST_F(Titles, TheFirstTitleTakesCodeAndPlaceOneLaterOnesGoLast)
{
    EXPECT_EQ(titlesOf(db(), 21, s().initno)[0].revude, "None");
    EXPECT_EQ(addOne("Offers", "P"), 1);
    EXPECT_EQ(titles(), "1:Offers@1");
    // The second title is stored at place 999, which keeps it last until renumberTitles turns the
    // places into 1, 2 and so on.
    EXPECT_EQ(addOne("Seed", "S"), 2);
    EXPECT_EQ(titles(), "1:Offers@1 2:Seed@999");
    EXPECT_TRUE(renumberTitles(s(), prompter, 21));
    EXPECT_EQ(titles(), "1:Offers@1 2:Seed@2");
    EXPECT_EQ(get("SELECT revucdflag FROM revucds WHERE revucd = 2").toString(), "S");
}

TEST_F(Titles, ATitleMadeByThePlantProfileStandsFirst)
{
    // Place 0 sorts before every numbered place, so renumbering makes this title 1 and the later
    // one 2.
    title(1, "Reviews by this Supplier", 0);
    EXPECT_EQ(addOne("Later"), 2);
    renumberTitles(s(), prompter, 21);
    EXPECT_EQ(titles(), "1:Reviews by this Supplier@1 2:Later@2");
}

TEST_F(Titles, ADeletedTitlesCodeIsGivenAgainWithoutItsReviews)
{
    title(1, "One", 1);
    title(2, "Two", 2);
    const qint64 three = title(3, "Three", 3);
    // Reviews belong to the pair of reviewer and code. Of these three only 21 with 3 may go; the
    // others share just one half of the pair.
    add("reviews", {{"revuer", 21}, {"revucd", 3}, {"plantno", 100}});
    add("reviews", {{"revuer", 21}, {"revucd", 2}, {"plantno", 100}});
    add("reviews", {{"revuer", 22}, {"revucd", 3}, {"plantno", 100}});
    add("wsgapics", {{"revuer", 21}, {"revucd", 3}});
    add("wsplpics", {{"revuer", 21}, {"revucd", 3}});

    prompter
        .answer(Answer::No,
                "ALL Plants with Reviews, Review notes and Web Page Generation work will be deleted")
        .expectNotice("Record was not deleted");
    EXPECT_FALSE(deleteTitle(s(), prompter, three));
    prompter.answer(Answer::Yes);
    EXPECT_TRUE(deleteTitle(s(), prompter, three));
    EXPECT_EQ(titles(), "1:One@1 2:Two@2");
    EXPECT_EQ(count("reviews", "revuer = 21 AND revucd = 3"), 0);
    EXPECT_EQ(count("reviews"), 2) << "another title's and another reviewer's reviews stay";
    EXPECT_EQ(count("wsgapics") + count("wsplpics"), 0);
    // With codes 1 and 2 left, 3 is given out again. Reviews left behind by the deleted title
    // would now appear under the new one, so the delete has to take them along.
    EXPECT_EQ(addOne("New three"), 3);
    EXPECT_EQ(count("reviews", "revuer = 21 AND revucd = 3"), 0);
}

TEST_F(Titles, DeletingTheMiddleTitleThenRenumberingCloses)
{
    title(1, "One", 1);
    const qint64 two = title(2, "Two", 2);
    title(3, "Three", 3);
    prompter.answer(Answer::Yes);
    deleteTitle(s(), prompter, two);
    renumberTitles(s(), prompter, 21);
    // Renumbering closes the gap in the places but leaves code 3 alone, since reviews refer to it.
    EXPECT_EQ(titles(), "1:One@1 3:Three@2");
}

TEST_F(Titles, NudgesExchangeTheListedPlaces)
{
    title(1, "One", 1);
    title(2, "Two", 2);
    title(3, "Three", 3);
    QVector<TitleLine> t = titlesOf(db(), 21, s().initno);
    prompter.expectPassing("Cannot shuffle up any further").expectPassing("Cannot nudge down any further");
    // Rows count from 1, and the result is the row where the title now stands, or 0 when it did
    // not move.
    EXPECT_EQ(nudgeTitle(s(), prompter, 21, t, 1, true), 0);
    EXPECT_EQ(nudgeTitle(s(), prompter, 21, t, 3, false), 0);
    EXPECT_EQ(nudgeTitle(s(), prompter, 21, t, 3, true), 2);
    EXPECT_EQ(titles(), "1:One@1 3:Three@2 2:Two@3");
    // The nudge works from the places in the list it is given, so the list is read again after a
    // change.
    t = titlesOf(db(), 21, s().initno);
    EXPECT_EQ(nudgeTitle(s(), prompter, 21, t, 1, false), 2);
    EXPECT_EQ(titles(), "3:Three@1 1:One@2 2:Two@3");
}

TEST_F(Titles, ADatabaseWithoutTheTypeFieldStoresTitlesWithoutIt)
{
    // Puts the table into the shape of a database without the type column; adding and changing
    // must then leave that field out.
    db().exec("ALTER TABLE revucds DROP COLUMN revucdflag");
    EXPECT_FALSE(titlesHaveFlag(db()));
    const qint64 code = addOne("Plain", "P");
    EXPECT_EQ(code, 1);
    const qint64 recno = get("SELECT recno FROM revucds").toLongLong();
    EXPECT_TRUE(changeTitle(s(), prompter, recno, {"Renamed", "notes", "S"}));
    const auto t = readTitle(db(), recno);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->revude, "Renamed");
    // The flags P and S were passed in but could not be stored, so the title reads back with an
    // empty one.
    EXPECT_EQ(t->flag, "");
}

TEST_F(Titles, ATitleDeleteThatFailsPartWayRemovesNothing)
{
    const qint64 one = title(1, "One", 1);
    add("reviews", {{"revuer", 21}, {"revucd", 1}, {"plantno", 100}});
    add("reviews", {{"revuer", 21}, {"revucd", 1}, {"plantno", 101}});
    add("wsgapics", {{"revuer", 21}, {"revucd", 1}});
    const int writes = failAtEachStep(db(), {"revucds", "reviews", "wsgapics", "wsplpics"}, [&] {
        prompter.answer(Answer::Yes);
        deleteTitle(s(), prompter, one);
    });
    // Rows are counted one by one: the title, its two reviews and one wsgapics row make 4, and
    // wsplpics holds nothing to delete.
    EXPECT_EQ(writes, 4);
}

TEST_F(Titles, AReadOnlyDatabaseRefusesEveryWrite)
{
    const qint64 one = title(1, "One", 1);
    title(2, "Two", 2);
    const QVector<TitleLine> t = titlesOf(db(), 21, s().initno);
    reopenReadOnly();
    // One message for each of the five calls below.
    for (int i = 0; i < 5; ++i)
        prompter.expectMessage("This database is READ ONLY");
    EXPECT_EQ(addOne("x"), 0);
    EXPECT_FALSE(changeTitle(s(), prompter, one, {"y", {}, {}}));
    EXPECT_FALSE(deleteTitle(s(), prompter, one));
    // Row 2 could move up on a writable database, so the 0 comes from the refusal and not from the
    // end of the list.
    EXPECT_EQ(nudgeTitle(s(), prompter, 21, t, 2, true), 0);
    EXPECT_FALSE(renumberTitles(s(), prompter, 21));
    EXPECT_EQ(titles(), "1:One@1 2:Two@2");
}

} // namespace
} // namespace mb::test
