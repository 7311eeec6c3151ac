/*
 * Checks the lists that the photo editor shows: a photo's garden areas, its plants, the rectangles
 * of one plant and the specimens on offer. Tests that need data start from the rows EditorWorld
 * supplies, add their own and compare the built lines with exact texts, so order, numbering and
 * padding all count. The area lines also serve as input: photoSpecimens takes the result of
 * photoAreaLines to decide which specimens belong to the photo.
 */
#include "EditorFixture.h"
#include "gardenphotos/EditorLists.h"

namespace mb::test {
namespace {

using namespace gardenphotos;

struct Lists : EditorWorld {};

// Packs each line as kind:text grno/gnareacd, so one comparison covers order, kind, wording and
// both keys. The kind converts to a character: G for a heading, A for an area, N for the closing
// line.
QStringList textsOf(const QVector<AreaLine>& lines)
{
    QStringList out;
    for (const AreaLine& l : lines)
        out << QStringLiteral("%1:%2 %3/%4").arg(QChar(l.kind)).arg(l.text).arg(l.grno).arg(l.gnareacd);
    return out;
}

TEST_F(Lists, TheAreaListHasAHeadingPerGardenerAndEndsWithTheClosingLine)
{
    // Gives photo 5 an area of a second gardener. The next two rows must stay out of its list: one
    // is marked deleted, the other belongs to photo 6.
    f.add("gardpics", {{"picno", 5}, {"grno", 21}, {"gnareacd", 1}, {"seq", 2}});
    db().markDeleted("gardpics", f.add("gardpics", {{"picno", 5}, {"grno", 21}, {"gnareacd", 2}}));
    f.add("gardpics", {{"picno", 6}, {"grno", 20}, {"gnareacd", 2}});
    const QVector<AreaLine> lines = photoAreaLines(db(), 5);
    // A heading carries the keys of the first area under it, so Anne Smith's heading and Pond both
    // read 20/1.
    EXPECT_EQ(textsOf(lines), QStringList({"G:*---- Anne Smith ----* 20/1", "A:Pond 20/1", "A:Beds 20/2",
                                           "G:*---- Bert  ----* 21/1", "A:Orchard 21/1",
                                           "N:Click on this line to ADD/Remove an area 999/999"}));
    // Positions count the headings too: heading 0, Pond 1, Beds 2. The count of areas leaves out
    // both headings and the closing line, so six lines give 3.
    EXPECT_EQ(areaLineOf(lines, 20, 2), 2);
    EXPECT_EQ(areaLineOf(lines, 21, 9), -1);
    EXPECT_EQ(firstAreaLine(lines), 1);
    EXPECT_EQ(areaLineCount(lines), 3);
    EXPECT_EQ(textsOf(photoAreaLines(db(), 77)),
              QStringList({"N:Click on this line to ADD/Remove an area 999/999"}));
}

TEST_F(Lists, ThePlantListShowsTheAreasPlantsOrThoseWithRectangles)
{
    const EditorNames n = names();
    const QString rosa = n.listName(7), acer = n.listName(8), buxus = n.listName(9);
    // Must stay the first rectangle added, because the check on marked[0] expects it under recno
    // 1.
    rect(8, 10, 10, 20, 20, 0, 5, 2); // marked in the beds: no co-ordinates in the pond's list
    const qint64 first = rect(7, 1, 2, 3, 4);
    rect(7, 5, 6, 7, 8);
    rect(9, 1, 1, 2, 2, 0, 5, 2);

    // Two plants, a blank line and the hint make four. Plant 8 is listed with firstRecno 0 because
    // its rectangle lies in area 2, while plant 7 shows the earlier of its two rectangles.
    const QVector<PlantLine> pond = plantLines(n, 5, PlantsShown::InArea, 20, 1);
    ASSERT_EQ(pond.size(), 4);
    EXPECT_EQ(pond[0].text, acer);
    EXPECT_EQ(pond[0].firstRecno, 0);
    EXPECT_FALSE(pond[0].hasSpecimens);
    EXPECT_EQ(pond[1].text, rosa);
    EXPECT_EQ(pond[1].firstRecno, first);
    EXPECT_EQ(pond[1].first, (photostore::StoredRect{1, 2, 3, 4}));
    EXPECT_TRUE(pond[1].hasSpecimens);
    EXPECT_EQ(pond[2].text, "");
    EXPECT_FALSE(pond[2].isPlant);
    EXPECT_EQ(pond[3].text, kPlantHint);

    // Here a rectangle anywhere in the photo brings a plant in, so plant 9 joins the other two and
    // the list grows to five lines.
    const QVector<PlantLine> marked = plantLines(n, 5, PlantsShown::WithRectangles, 20, 1);
    ASSERT_EQ(marked.size(), 5);
    EXPECT_EQ(QStringList({marked[0].text, marked[1].text, marked[2].text}),
              QStringList({acer, buxus, rosa}));
    EXPECT_EQ(marked[0].firstRecno, 1) << "any area counts here";

    // An area without plants gives the single line None, without the blank line and the hint.
    const QVector<PlantLine> none = plantLines(n, 5, PlantsShown::InArea, 21, 1);
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none[0].text, "None");
    EXPECT_FALSE(none[0].isPlant);
}

TEST_F(Lists, RectanglesAreNamedByTheirSpecimenOrAsUntiedAndNumberedInNameOrder)
{
    const EditorNames n = names();
    const QString rosa = *n.bareName(7);
    const qint64 untied = rect(7, 1, 1, 5, 5);
    RectList only = plantRectangles(n, 5, 7, true, 0);
    ASSERT_EQ(only.lines.size(), 1);
    EXPECT_EQ(only.lines[0].text, " 1) " + rosa) << "no rectangle is tied: the bare name";
    EXPECT_TRUE(only.untiedWithSpecimens);

    const qint64 tied = rect(7, 2, 2, 6, 6, 1);
    rect(7, 3, 3, 7, 7, 4); // a specimen that is gone
    rect(8, 1, 1, 2, 2);
    // The last argument is the recno to keep selected. The two untied lines read alike apart from
    // their number, so only the recno can tell them apart.
    const RectList both = plantRectangles(n, 5, 7, true, untied);
    EXPECT_EQ(both.identified(), "Identified= 3");
    ASSERT_EQ(both.lines.size(), 3);
    // Numbers are given after sorting by name: the tied rectangle was added second but comes
    // third, as NoSpecimenLink sorts before R-1. A rectangle whose specimen is gone is named as
    // untied.
    EXPECT_EQ(both.lines[0].text, " 1) NoSpecimenLink: " + rosa);
    EXPECT_EQ(both.lines[1].text, " 2) NoSpecimenLink: " + rosa);
    EXPECT_EQ(both.lines[2].text, " 3) R-1 : Planted in: 2019");
    EXPECT_EQ(both.lines[2].recno, tied);
    EXPECT_EQ(both.lines[both.selected].recno, untied);

    const RectList specimen = specimenRectangles(n, 5, 7, 1, 0);
    EXPECT_EQ(specimen.heading, "Specimen: R-1 : Planted in: 2019");
    ASSERT_EQ(specimen.lines.size(), 1);
    EXPECT_EQ(specimen.lines[0].recno, tied);
    // With nothing to list there is still one line to show, so lines[0] can be read. For a plant
    // without rectangles that line has recno 0.
    const RectList noneTied = specimenRectangles(n, 5, 7, 2, 0);
    EXPECT_EQ(noneTied.identified(), "Identified= None");
    EXPECT_EQ(noneTied.lines[0].text, "None for this specimen");

    const RectList bare = plantRectangles(n, 5, 9, false, 0);
    EXPECT_EQ(bare.identified(), "Identified= None");
    EXPECT_EQ(bare.lines[0].recno, 0);
    EXPECT_FALSE(plantRectangles(n, 5, 99, false, 0).plantFound);
}

TEST_F(Lists, SpecimenNotesFollowTheirDates)
{
    const QDate planted(2019, 5, 1), bought(2017, 2, 2), died(2023, 1, 1), none;
    // A planting date hides the purchase date: 2019 is shown, not 2017. The list note says there
    // is no info when the supplier is empty, even if dates follow, whereas the rectangle note says
    // so only when all three dates are missing. With a death date alone, the list note drops the
    // supplier.
    const struct {
        QDate planted, bought, died;
        QString supplier, rectNote, listNote;
    } cases[] = {
        {planted, bought, none, "Nursery", " : Planted in: 2019", "Supplier:Nursery : Planted:2019"},
        {none, bought, none, "", " : Acquired in: 2017", " : No info on this specimen : Acquired: 2017"},
        {planted, none, died, "", " : Planted in: 2019 : Died in: 2023",
         " : No info on this specimen : Planted:2019 : Died in: 2023"},
        {none, none, died, "Nursery", " : Died in: 2023", " : Died:2023"},
        {none, none, none, "", " : No info on this specimen", " : No info on this specimen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listNote.toStdString());
        EXPECT_EQ(rectangleNote(c.planted, c.bought, c.died), c.rectNote);
        EXPECT_EQ(specimenListNote(c.supplier, c.planted, c.bought, c.died), c.listNote);
    }
}

TEST_F(Lists, OnlySpecimensInThePhotosAreasAreOffered)
{
    // Specimen 2 stands in area 21/1, which photo 5 is not linked to, so it is not offered.
    // Specimen 3 stands in the beds and is offered although it has died.
    f.add("specimen", {{"plantno", 7}, {"specimenno", 2}, {"gardref", "R-2"}, {"grno", 21}, {"gnareacd", 1}});
    f.add("specimen", {{"plantno", 7},
                       {"specimenno", 3},
                       {"gardref", "A-3"},
                       {"grno", 20},
                       {"gnareacd", 2},
                       {"dieddt", QDate(2020, 3, 3)}});
    // The lines follow the garden reference, not the specimen number: A-3 comes before R-1.
    const QVector<SpecimenLine> s = photoSpecimens(db(), 7, photoAreaLines(db(), 5));
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].text, "A-3             : Died:2020");
    EXPECT_EQ(s[0].specimenno, 3);
    EXPECT_EQ(s[1].text, "R-1            Supplier:Nursery : Planted:2019");
    EXPECT_TRUE(photoSpecimens(db(), 8, photoAreaLines(db(), 5)).isEmpty());
}

} // namespace
} // namespace mb::test
