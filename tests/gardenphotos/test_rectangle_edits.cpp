/*
 * Checks the writing of plant rectangles on a photo (add, change, delete, tie to a specimen) and
 * the lookup of the plant under a click. A rectangle lives in picdets and the plant's link to the
 * photo in plantpic, and the two are kept in step: adding a rectangle makes sure the link exists,
 * and deleting one may remove the link with the plant's other rectangles. Tests compare rows after
 * each call, and stopAtEachStep is used where several writes must succeed or fail together.
 */
#include "EditorFixture.h"
#include "gardenphotos/RectangleEdits.h"

namespace mb::test {
namespace {

using namespace gardenphotos;
using photostore::StoredRect;

struct Rectangles : EditorWorld {
    // Builds a request for photo 5 in area 20/1, so a test names only what matters to it: the
    // plant, and if need be the specimen or the corners.
    RectangleAdd adding(qint64 plantno, qint64 specimenno = 0, StoredRect r = {100, 200, 300, 400}) const
    {
        return {5, plantno, specimenno, 20, 1, r};
    }
    // Packs the plant's live link to photo 5 as seq/mainpic/specimenno, so 1/1/0 is first place,
    // main photo, no specimen.
    QString linkOf(qint64 plantno) const
    {
        return field("SELECT seq || '/' || mainpic || '/' || specimenno FROM plantpic WHERE deleted = 0 AND "
                     "plantno = ? AND picno = 5",
                     {plantno});
    }
};

TEST_F(Rectangles, AddingMakesSureThePlantIsLinkedToThePhoto)
{
    f.add("specimen", {{"plantno", 8}, {"specimenno", 1}, {"gardref", "A-1"}});
    f.add("specimen", {{"plantno", 8}, {"specimenno", 2}, {"gardref", "A-2"}});
    link(9, 3, 4, true); // the box has another photo
    link(8, 5, 1, false, 2);
    // The cases share one database and depend on their order: the first creates plant 7's link,
    // the second finds it there, and the third fills in its empty specimen. Plant 9's highest
    // place is 4, on photo 3, so photo 5 gets 5 and leaves the main mark where it is.
    const struct {
        const char* what;
        qint64 plantno, specimenno;
        QString link;
    } cases[] = {
        {"a plant with no photo: its first and main", 7, 0, "1/1/0"},
        {"a second rectangle adds no second link", 7, 0, "1/1/0"},
        {"an untied link takes the specimen", 7, 1, "1/1/1"},
        {"after the plant's highest place, not main", 9, 0, "5/0/0"},
        {"a link tied to another specimen keeps it", 8, 1, "1/0/2"},
    };
    int added = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 recno = addRectangle(f.s, p, adding(c.plantno, c.specimenno));
        ASSERT_NE(recno, 0);
        ++added;
        EXPECT_EQ(linkOf(c.plantno), c.link);
        EXPECT_EQ(live("plantpic", QStringLiteral("plantno = %1 AND picno = 5").arg(c.plantno)), 1);
        // The rectangle keeps the specimen asked for even when the link does not: in the last case
        // it stores 1 while the link stays at 2.
        EXPECT_EQ(
            field("SELECT plantno || '/' || specimenno || '/' || grno || '/' || gnareacd || ':' || x1 || ' ' "
                  "|| y1 || ' ' || x2 || ' ' || y2 FROM picdets WHERE recno = ?",
                  {recno}),
            QStringLiteral("%1/%2/20/1:100 200 300 400").arg(c.plantno).arg(c.specimenno));
    }
    EXPECT_EQ(live("picdets"), added);
}

TEST_F(Rectangles, NothingDrawnIsRefusedWithItsWarning)
{
    const qint64 r = rect(7, 1, 1, 5, 5);
    p.expectMessage("No Co-ordinates yet").expectMessage("No Co-ordinates yet");
    // The value y2 decides: this rectangle has three corner values set and is refused, while 0 0 0
    // 1 below is accepted. A refused add must not leave a plant link behind either.
    EXPECT_EQ(addRectangle(f.s, p, adding(7, 0, {10, 10, 20, 0})), 0);
    EXPECT_FALSE(changeRectangle(f.s, p, r, {}));
    EXPECT_EQ(live("plantpic"), 0);
    EXPECT_TRUE(changeRectangle(f.s, p, r, {0, 0, 0, 1}));
    EXPECT_EQ(field("SELECT x1 || y1 || x2 || y2 FROM picdets WHERE recno = ?", {r}), "0001");
}

// The other program may delete the plant while the editor shows it.
TEST_F(Rectangles, APlantDeletedMeanwhileGetsNeitherRectangleNorLink)
{
    // markDeleted takes a recno, so the row is looked up by its plant number first.
    db().markDeleted("plants", db().scalar("SELECT recno FROM plants WHERE plantno = 8").toLongLong());
    p.expectMessage("ERROR:- Original record not found in PLANTS");
    EXPECT_EQ(addRectangle(f.s, p, adding(8)), 0);
    EXPECT_EQ(live("picdets"), 0);
    EXPECT_EQ(live("plantpic"), 0);
    EXPECT_TRUE(p.verifyDone());
}

TEST_F(Rectangles, AnAddIsWholeOrNothing)
{
    // The add writes to both picdets and plantpic, so a stop between the two must leave neither.
    // The link checked afterwards shows that the add also completes.
    EXPECT_GT(stopAtEachStep(db(), [&] { addRectangle(f.s, p, adding(7, 1)); }), 2);
    EXPECT_EQ(linkOf(7), "1/1/1");
}

TEST_F(Rectangles, DeletingTheLastRectangleMayUnlinkThePlantWithItsOtherRectangles)
{
    const qint64 tied = rect(7, 1, 1, 5, 5, 1);
    const qint64 other = rect(7, 10, 10, 50, 50);
    rect(8, 10, 10, 50, 50);
    link(7, 5, 1, true);
    // Two other photos of plant 7 that could become its main photo once photo 5 is unlinked.
    link(7, 6, 2);
    link(7, 3, 3);
    // The specimen's list shows one rectangle: its last, though the plant has another.
    p.answer(Answer::Yes, "Do you wish to delete this co-ordinates record")
        .answer(Answer::Yes, "Unlink this plant from this photo ?")
        .expectMessage("NOTE: BEST PIC has been automatically reset");
    // The last argument tells that the list shown holds no further rectangle, which is what brings
    // up the question about unlinking the plant.
    const RectangleDelete d = deleteRectangle(f.s, p, names(), tied, true);
    EXPECT_TRUE(d.deleted);
    EXPECT_TRUE(d.unlinked);
    EXPECT_EQ(live("picdets", "plantno = 7"), 0) << "the link goes with the plant's rectangles";
    EXPECT_EQ(live("picdets"), 1);
    EXPECT_EQ(live("plantpic", "plantno = 7 AND picno = 5"), 0);
    // The mark goes to photo 3 at place 3, not to photo 6 at place 2, so the lowest place does not
    // decide.
    EXPECT_EQ(field("SELECT picno FROM plantpic WHERE deleted = 0 AND plantno = 7 AND mainpic"), "3");
    EXPECT_EQ(p.messageTexts().last(), "Record was un-linked\n\nNOTE: BEST PIC has been automatically "
                                       "reset\nCheck your BEST PIC settings in ZK004.");
    (void)other;
}

TEST_F(Rectangles, DeleteQuestionsAnsweredNoKeepWhatTheyAskAbout)
{
    const qint64 a = rect(7, 1, 1, 5, 5);
    const qint64 b = rect(7, 2, 2, 6, 6);
    link(7, 5, 1, true);
    const QString before = tables();
    p.answer(Answer::No, "Do you wish to delete this co-ordinates record");
    EXPECT_FALSE(deleteRectangle(f.s, p, names(), a, true).deleted);
    EXPECT_EQ(tables(), before);

    p.answer(Answer::Yes, "Do you wish to delete");
    EXPECT_FALSE(deleteRectangle(f.s, p, names(), a, false).unlinked) << "not the last: no second question";
    // The second question describes the plant, here by its colour. Answering No to it keeps the
    // link but does not bring back the rectangle deleted by the first answer.
    p.answer(Answer::Yes, "Do you wish to delete").answer(Answer::No, "Colour:- Red");
    EXPECT_FALSE(deleteRectangle(f.s, p, names(), b, true).unlinked);
    EXPECT_EQ(live("picdets"), 0);
    EXPECT_EQ(linkOf(7), "1/1/0");

    const qint64 c = rect(9, 2, 2, 6, 6);
    p.answer(Answer::Yes, "Do you wish to delete");
    EXPECT_TRUE(deleteRectangle(f.s, p, names(), c, true).deleted) << "an unlinked plant: no second question";
}

TEST_F(Rectangles, ADeleteThatUnlinksIsWholeOrNothing)
{
    // The unlinking has to remove this rectangle, the plant's other one and the link, and move the
    // main mark. A stop part way must undo all of it.
    const qint64 a = rect(7, 1, 1, 5, 5, 1);
    rect(7, 2, 2, 6, 6);
    link(7, 5, 1, true);
    link(7, 6, 2);
    YesPrompter yes;
    EXPECT_GT(stopAtEachStep(db(), [&] { deleteRectangle(f.s, yes, names(), a, true); }), 4);
    EXPECT_EQ(live("picdets"), 0);
    EXPECT_EQ(field("SELECT picno FROM plantpic WHERE deleted = 0 AND mainpic"), "6");
}

TEST_F(Rectangles, AClickNamesThePlantMarkedThere)
{
    // The recno is kept so that the plant can be deleted below while its rectangle stays, which
    // gives a hit without a name.
    const qint64 malus = f.add("plants", {{"plantno", 10}, {"genuscd", 8}, {"genus", "Malus"}});
    rect(8, 10, 10, 50, 50);
    rect(7, 30, 30, 80, 90);
    rect(9, 30, 30, 70, 90);
    rect(10, 100, 100, 120, 120);
    rect(8, 0, 0, 999, 999, 0, 6); // another photo
    db().markDeleted("plants", malus);
    db().markDeleted("picdets", rect(8, 0, 0, 999, 999));
    const EditorNames n = names();
    // A click on the left edge, x = 10, is no hit. The point 40, 40 lies in the rectangles of
    // plants 8, 7 and 9, and the one added last, plant 9, is named. At x = 75 only plant 7
    // remains, as plant 9 ends at 70. The point 500, 500 would hit only the rectangle of photo 6
    // or the deleted one, so neither may be searched.
    const struct {
        QPoint at;
        QString tip;
    } cases[] = {
        {{15, 15}, *n.tipName(8)},
        {{10, 20}, "Try again"},
        {{40, 40}, *n.tipName(9)},
        {{75, 40}, *n.tipName(7)},
        {{110, 110}, "ERROR:- Plant name cannot be found"},
        {{500, 500}, "Try again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip.toStdString());
        EXPECT_EQ(plantTip(n, 5, c.at), c.tip);
    }
    // The tip is the plant's name with the second of its seven parts switched off.
    EXPECT_EQ(*n.tipName(7), *n.name(7, {true, false, true, true, true, true, true}));
}

TEST_F(Rectangles, ARectangleIsTiedToASpecimenOfItsPlant)
{
    const qint64 r = rect(7, 1, 1, 5, 5, 4);
    // tieRectangle takes the specimen's recno, not its number, and stores the number it finds
    // there: 1 replaces the 4 of a specimen that does not exist. An unknown recno gives false
    // without a message.
    const qint64 sp = db().scalar("SELECT recno FROM specimen WHERE plantno = 7").toLongLong();
    EXPECT_TRUE(tieRectangle(f.s, p, r, sp));
    EXPECT_EQ(field("SELECT specimenno FROM picdets WHERE recno = ?", {r}), "1");
    EXPECT_FALSE(tieRectangle(f.s, p, r, 999));
}

TEST_F(Rectangles, EveryWriteRefusesAReadOnlyDatabaseFirst)
{
    // Has to be added before the database is reopened, as no row can be written afterwards.
    const qint64 r = rect(7, 1, 1, 5, 5);
    reopenReadOnly();
    for (int i = 0; i < 4; ++i)
        p.expectMessage("This database is READ ONLY");
    EXPECT_EQ(addRectangle(f.s, p, adding(7)), 0);
    EXPECT_FALSE(changeRectangle(f.s, p, r, {1, 1, 2, 2}));
    // No answer is scripted, so the refusal must come before the question about deleting.
    EXPECT_FALSE(deleteRectangle(f.s, p, names(), r, true).deleted);
    EXPECT_FALSE(tieRectangle(f.s, p, r, 1));
    EXPECT_EQ(p.messageTexts().size(), 4);
}

} // namespace
} // namespace mb::test
