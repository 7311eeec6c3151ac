/*
 * Checks the text naming the plants marked in a photo, and the saving and reading back of the
 * photo's own notes. Both work on photo 5 of EditorWorld, and a refused save must return false and
 * show its message.
 */
#include "EditorFixture.h"
#include "gardenphotos/PhotoNotes.h"

namespace mb::test {
namespace {

using namespace gardenphotos;

struct Notes : EditorWorld {};

TEST_F(Notes, MarkedPlantsAreListedOnceEachInNameOrder)
{
    // Without any marked plant the text is empty, with no heading line either.
    EXPECT_EQ(markedPlantsText(names(), 5), "");
    rect(7, 1, 1, 2, 2);
    rect(7, 3, 3, 4, 4);
    rect(8, 1, 1, 2, 2, 0, 5, 2); // marked for the other area
    rect(9, 1, 1, 2, 2, 0, 6);    // another photo
    // Lines are joined by a carriage return alone. Plant 7 has two rectangles but one line.
    EXPECT_EQ(markedPlantsText(names(), 5), "Plants which are easily recognised in this photo:\r" +
                                                names().listName(8) + "\r" + names().listName(7));
}

TEST_F(Notes, SaveWritesTheSevenFieldsOrTellsThePhotoIsGone)
{
    const PhotoNotes n{"Pond in June", "Lilies\rout", QDate(2024, 3, 3), 4, 2, 3, 1};
    EXPECT_TRUE(savePhotoNotes(f.s, p, 5, n));
    const auto back = readPhotoNotes(db(), 5);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, n.title);
    EXPECT_EQ(back->description, n.description);
    EXPECT_EQ(back->picdate, n.picdate);
    EXPECT_EQ(QVector<qint64>({back->picowner, back->locationno, back->photosetno, back->talksetno}),
              QVector<qint64>({4, 2, 3, 1}));
    // Photo 6 has no record to update, so the save reports that instead of creating one.
    p.expectMessage("Original record not found\n\nTitle and Desc Changes NOT saved");
    EXPECT_FALSE(savePhotoNotes(f.s, p, 6, n));
    reopenReadOnly();
    p.expectMessage("This database is READ ONLY");
    EXPECT_FALSE(savePhotoNotes(f.s, p, 5, n));
}

} // namespace
} // namespace mb::test
