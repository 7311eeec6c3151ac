/*
 * Checks the rules for the ordered list of photos linked to a plant: places, the single main and
 * label marks, duplicates, specimens and removal. The fixture writes photo and link rows directly,
 * the tests change them through the link functions, and seqs() or a table snapshot shows the
 * outcome. Each write must be whole or leave nothing, must join a transaction the caller has open,
 * and must hold back its messages until no transaction is open.
 */
#include "photolink/PlantPhotoLinks.h"
#include "plantdata/Fixture.h"
#include "support/FailingWrite.h"
#include "support/TestPrompter.h"

#include <gtest/gtest.h>

namespace mb::test {
namespace {

using namespace photolink;

// Records how deep in transactions the database was when each message came.
struct DepthPrompter : TestPrompter {
    // Must be set before the first message, because message() uses it unchecked; the Links
    // constructor does this.
    const db::Database* db = nullptr;
    QVector<int> depths;
    void message(const QString& text, const QString& title, Icon icon) override
    {
        // The depth is taken before the message is passed on, so depths holds one entry per
        // message, in the same order.
        depths << db->transactionDepth();
        TestPrompter::message(text, title, icon);
    }
};

struct Links : ::testing::Test {
    OpenedFolders f;
    DepthPrompter p;

    // Links are written only for plants that stand.
    Links()
    {
        p.db = &f.db();
        for (qint64 plantno : {7, 8, 9})
            f.add("plants", {{"plantno", plantno}, {"genus", "Rosa"}});
    }

    const db::Database& db() const { return f.db(); }
    qint64 photo(qint64 picno, const QString& name, const QString& type = "jpg", qint64 pathcd = 1,
                 const QString& kind = "L")
    {
        return f.add("picheads", {{"picno", picno},
                                  {"picpathcd", pathcd},
                                  {"picfname", name},
                                  {"picftype", type},
                                  {"oleflag", kind}});
    }
    // Inserts the row as given, without the rules of appendLink, so tests can set up lists with
    // gaps or with no main link. The return value is the record number, which the link functions
    // take, not the photo number.
    qint64 link(qint64 plantno, qint64 picno, qint64 seq, bool main = false, qint64 specimen = 0)
    {
        return f.add("plantpic", {{"plantno", plantno},
                                  {"picno", picno},
                                  {"seq", seq},
                                  {"mainpic", main},
                                  {"specimenno", specimen}});
    }
    // Shows the live links as photo:place with * for the main one: "40:1 12:2*" is photo 40 at
    // place 1 and photo 12 at place 2, marked main.
    QString seqs(qint64 plantno) const
    {
        QStringList out;
        for (const PlantLink& l : plantLinks(db(), plantno))
            out << QStringLiteral("%1:%2%3").arg(l.picno).arg(l.seq).arg(l.mainpic ? "*" : "");
        return out.join(' ');
    }
    QString rows() const { return tableSnapshot(db(), {"plantpic", "picheads"}); }
};

TEST_F(Links, AnAppendTakesTheNextPlaceAfterTheHighestLiveOneAndIsMainOnlyAtTheFirst)
{
    for (qint64 n = 1; n <= 5; ++n)
        photo(n, QStringLiteral("p%1").arg(n));
    link(7, 1, 1, true);
    const qint64 second = link(7, 2, 2);
    link(7, 3, 3);
    link(7, 4, 4);
    db().markDeleted("plantpic", second);
    db().markDeleted("plantpic", link(7, 9, 9)); // a removed higher place does not count

    // Places 1, 3 and 4 are live, 2 and 9 removed. The new link gets 4 + 1 = 5: the gap at 2 is
    // not filled, and the removed 9 doesn't push it to 10.
    const Appended a = appendLink(f.s, p, 7, 5, 3);
    ASSERT_TRUE(a.added());
    EXPECT_EQ(a.seq, 5);
    EXPECT_FALSE(a.mainpic);
    EXPECT_EQ(seqs(7), "1:1* 3:3 4:4 5:5");
    EXPECT_EQ(readLink(db(), a.recno)->specimenNo, 3);
    EXPECT_FALSE(readLink(db(), a.recno)->labelpic);

    // A plant without links: place 1, main.
    const Appended first = appendLink(f.s, p, 8, 1);
    EXPECT_EQ(first.seq, 1);
    EXPECT_TRUE(first.mainpic);
}

// Having no main link is not repaired by an append; the mark is given only when the plant has no
// live link at all.
TEST_F(Links, LinksWithoutAMainStaySoWhenOneIsAppended)
{
    photo(1, "a");
    photo(2, "b");
    link(7, 1, 1, false);
    const Appended a = appendLink(f.s, p, 7, 2);
    EXPECT_EQ(a.seq, 2);
    EXPECT_EQ(seqs(7), "1:1 2:2");
}

TEST_F(Links, TheSamePhotoOrTheSameFileIsNotLinkedTwice)
{
    photo(1, "Rose", "JPG", 4);
    photo(2, "rose", "jpg", 4);  // the same file recorded twice, by case
    photo(3, "rose", "jpg", 5);  // another folder: another photo
    photo(4, "rose", "jpeg", 4); // another type
    photo(5, "https://example.org/Rose.jpg", "", 0, "W");
    photo(6, "https://example.org/Rose.jpg", "", 0, "W");
    photo(7, "https://example.org/rose.jpg", "", 0, "W");
    const qint64 known = link(7, 1, 1, true);
    const qint64 web = link(7, 5, 2);

    struct Case {
        qint64 picno;
        qint64 existing; // 0: appended
    };
    // Photo 2 is found through photo 1's link, since folder, name and type agree apart from case.
    // Photos 3 and 4 differ in folder or type and are added. For web photos case does count: 6
    // equals 5, but 7 is a different address.
    for (const Case& c : {Case{1, known}, Case{2, known}, Case{3, 0}, Case{4, 0}, Case{6, web}, Case{7, 0}}) {
        SCOPED_TRACE(c.picno);
        const Appended a = appendLink(f.s, p, 7, c.picno);
        EXPECT_EQ(a.existing, c.existing);
        EXPECT_EQ(a.added(), c.existing == 0);
    }
    // linkOfFile ignores blanks around the name as well as case, and returns 0 when the folder
    // holds no such linked file.
    EXPECT_EQ(linkOfFile(db(), 7, 4, " ROSE ", "Jpg"), known);
    EXPECT_EQ(linkOfFile(db(), 7, 6, "rose", "jpg"), 0);
}

TEST_F(Links, RemovingTheMainLinkHandsTheMarkToTheLowestPhotoNumber)
{
    photo(40, "forty");
    photo(12, "twelve");
    photo(50, "fifty");
    link(7, 40, 1);
    link(7, 12, 2);
    const qint64 main = link(7, 50, 3, true);
    const Unlinked u = unlinkPhoto(f.s, p, main);
    EXPECT_TRUE(u.done);
    // Photo 12 gets the mark though photo 40 stands at an earlier place: the photo number decides,
    // not the order in the list. The remaining places are not renumbered.
    EXPECT_EQ(u.newMainPicno, 12);
    EXPECT_TRUE(u.photoDeleted) << "nothing else used photo 50";
    EXPECT_EQ(seqs(7), "40:1 12:2*");
    EXPECT_EQ(db().scalar("SELECT count(*) FROM picheads WHERE deleted = 0 AND picno = 50").toInt(), 0);
}

TEST_F(Links, TheOnlyLinkRemovedLeavesNoMainAndTheNextAppendIsMainAgain)
{
    photo(3, "three");
    photo(4, "four");
    f.add("gardpics", {{"picno", 3}, {"grno", 1}, {"gnareacd", 1}});
    const qint64 only = link(7, 3, 4, true);
    const Unlinked u = unlinkPhoto(f.s, p, only);
    EXPECT_EQ(u.newMainPicno, 0);
    EXPECT_FALSE(u.photoDeleted) << "a garden area still uses it";
    EXPECT_EQ(seqs(7), "");
    const Appended a = appendLink(f.s, p, 7, 4);
    // The removed link stood at place 4, but it no longer counts, so numbering starts again at 1
    // and the new link is main.
    EXPECT_EQ(a.seq, 1);
    EXPECT_TRUE(a.mainpic);

    const qint64 kept = link(8, 4, 1);
    EXPECT_FALSE(unlinkPhoto(f.s, p, kept, PhotoRow::Keep).photoDeleted);
}

TEST_F(Links, AnExchangeInAListNarrowedToASpecimenLeavesTheOtherPlaces)
{
    for (qint64 n = 1; n <= 4; ++n)
        photo(n, QStringLiteral("p%1").arg(n));
    const qint64 a = link(7, 1, 1, true, 2);
    link(7, 2, 2, false, 0);
    const qint64 c = link(7, 3, 3, false, 2);
    link(7, 4, 4, false, 0);
    // Within specimen 2 the list is just photos 1 and 3, so they are neighbours although photo 2
    // stands between them. 0 means that there is no neighbour on that side.
    EXPECT_EQ(neighbourInList(db(), a, +1, 2), c);
    EXPECT_EQ(neighbourInList(db(), a, -1, 2), 0);
    // Without the specimen filter the neighbour is photo 2, whose row was added straight after a
    // and so has the next record number.
    EXPECT_EQ(neighbourInList(db(), a, +1), readLink(db(), a)->recno + 1);
    ASSERT_TRUE(exchangePlaces(f.s, p, a, c));
    // Only places 1 and 3 change hands. The main mark belongs to the link and moves with photo 1
    // to place 3.
    EXPECT_EQ(seqs(7), "3:1 2:2 1:3* 4:4");

    const qint64 other = link(8, 1, 1);
    EXPECT_FALSE(exchangePlaces(f.s, p, a, other)) << "links of two plants";
}

TEST_F(Links, MainAndLabelMarksStayOnOneLinkAndASpecimenMustBeThePlants)
{
    photo(1, "a");
    photo(2, "b");
    const qint64 x = link(7, 1, 1, true);
    const qint64 y = link(7, 2, 2);
    const qint64 elsewhere = link(8, 1, 1, true);
    ASSERT_TRUE(setMainLink(f.s, p, y));
    EXPECT_EQ(seqs(7), "1:1 2:2*");
    EXPECT_TRUE(readLink(db(), elsewhere)->mainpic) << "another plant's mark stays";
    ASSERT_TRUE(hasLabelField(db()));
    ASSERT_TRUE(setLabelLink(f.s, p, x));
    // Setting the label on y must take it off x, or the plant would have two label photos.
    ASSERT_TRUE(setLabelLink(f.s, p, y));
    EXPECT_FALSE(readLink(db(), x)->labelpic);
    EXPECT_TRUE(readLink(db(), y)->labelpic);

    f.add("specimen", {{"plantno", 7}, {"specimenno", 3}});
    f.add("specimen", {{"plantno", 8}, {"specimenno", 4}});
    EXPECT_TRUE(setLinkSpecimen(f.s, p, x, 3));
    // Specimen 4 belongs to plant 8. The refusal must leave the earlier specimen 3 in place, while
    // 0 is accepted and clears it.
    EXPECT_FALSE(setLinkSpecimen(f.s, p, x, 4)) << "another plant's specimen";
    EXPECT_EQ(readLink(db(), x)->specimenNo, 3);
    EXPECT_TRUE(setLinkSpecimen(f.s, p, x, 0));
    EXPECT_EQ(readLink(db(), x)->specimenNo, 0);
}

TEST_F(Links, EveryWriteIsWholeOrNothingAndJoinsTheCallersTransaction)
{
    for (qint64 n = 1; n <= 3; ++n)
        photo(n, QStringLiteral("p%1").arg(n));
    link(7, 2, 1);
    const qint64 main = link(7, 1, 2, true);
    const qint64 third = link(7, 3, 3);
    const QStringList tables{"plantpic", "picheads"};
    EXPECT_EQ(failAtEachStep(db(), tables, [&] { exchangePlaces(f.s, p, third, main); }), 2);
    EXPECT_EQ(failAtEachStep(db(), tables, [&] { setMainLink(f.s, p, third); }), 2);
    // The order of these calls matters: third has just become the main link, so removing it takes
    // three writes, which drop the link, hand on the mark and delete the otherwise unused photo 3.
    EXPECT_EQ(failAtEachStep(db(), tables, [&] { unlinkPhoto(f.s, p, third); }), 3);

    // Inside the caller's transaction: rolled back with it.
    const QString before = rows();
    {
        // The transaction is not committed, so leaving the block rolls it back, and both changes
        // must vanish with it.
        db::Transaction tx(db());
        appendLink(f.s, p, 9, 1);
        setLabelLink(f.s, p, third);
    }
    EXPECT_EQ(rows(), before);
}

// The other program may delete the plant while a photo screen is open.
TEST_F(Links, APlantThatHasGoneGetsNoLinkAndIsToldOnceTheWriteHasEnded)
{
    photo(1, "a");
    db().markDeleted("plants", f.db().scalar("SELECT recno FROM plants WHERE plantno = 8").toLongLong());
    struct Case {
        qint64 plantno;
        bool nested; // inside the caller's transaction
        bool linked;
        QStringList told;
    };
    const Case cases[] = {
        {8, false, false, {kPlantGone}}, // deleted
        {6, false, false, {kPlantGone}}, // never there
        {8, true, false, {}},            // the caller tells, after rolling back
        {7, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plantno);
        p.reset();
        p.depths.clear();
        const QString before = rows();
        Appended a;
        if (c.nested) {
            // Inside a caller's transaction no message is shown; plantGone in the result is how
            // the caller learns of it. The block ends before the checks, so the rows are compared
            // after the rollback.
            db::Transaction tx(db());
            a = appendLink(f.s, p, c.plantno, 1);
        } else {
            a = appendLink(f.s, p, c.plantno, 1);
        }
        EXPECT_EQ(a.added(), c.linked);
        EXPECT_EQ(a.plantGone, !c.linked);
        EXPECT_EQ(a.refused, !c.linked);
        EXPECT_EQ(p.messageTexts(), c.told);
        // Sizes and counts, not QVector ==: two empty vectors compare through memcmp of null.
        EXPECT_EQ(p.depths.size(), c.told.size());
        EXPECT_EQ(p.depths.count(0), p.depths.size()) << "no box while the write holds the database";
        if (!c.linked) {
            EXPECT_EQ(rows(), before);
        }
    }
}

TEST(LinksReadOnly, EveryWriteIsRefusedFirst)
{
    OpenedFolders f;
    f.add("picheads", {{"picno", 1}, {"picfname", "a"}, {"picftype", "jpg"}, {"picpathcd", 1}});
    // The rows have to be added while the database is still writable; the record numbers stay
    // valid after it is opened again.
    const qint64 a = f.add("plantpic", {{"plantno", 7}, {"picno", 1}, {"seq", 1}, {"mainpic", true}});
    const qint64 b = f.add("plantpic", {{"plantno", 7}, {"picno", 2}, {"seq", 2}});
    f.s.closeDatabases();
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    TestPrompter p;
    for (int i = 0; i < 6; ++i)
        p.expectMessage("This database is READ ONLY");
    // Plant 7 has no row in plants, yet the message expected is the read-only one, so that check
    // comes before the search for the plant. Each of the six writes tells it exactly once.
    EXPECT_TRUE(appendLink(f.s, p, 7, 3).refused);
    EXPECT_FALSE(unlinkPhoto(f.s, p, a).done);
    EXPECT_FALSE(exchangePlaces(f.s, p, a, b));
    EXPECT_FALSE(setMainLink(f.s, p, b));
    EXPECT_FALSE(setLabelLink(f.s, p, b));
    EXPECT_FALSE(setLinkSpecimen(f.s, p, b, 0));
    EXPECT_EQ(p.messageTexts().size(), 6);
}

} // namespace
} // namespace mb::test
