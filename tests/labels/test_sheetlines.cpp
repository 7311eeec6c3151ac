/*
 * Tests the list of plants for a label sheet, from the line shown to the texts printed. A
 * SheetLine carries a name, a plant number, a mark and a quantity; applyQuantity and
 * toggleIncluded change the last two, totalLabels sums the quantities, and sheetLabels turns the
 * included lines into one stored text per label. sheetWarning puts empty and cut labels into one
 * question.
 */
#include "labels/SheetLines.h"

#include "plantdata/Fixture.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

namespace mb::labels {
namespace {

TEST(SheetLines, ALineShowsItsMarkItsQuantityAndTheCallersText)
{
    // The mark takes six characters and the quantity five, right-aligned, so the names start in
    // the same column for 1 and for 1000.
    const struct {
        SheetLine line;
        const char* text;
    } cases[] = {
        {{"Rosa canina", 7, true, 1}, "  YES     1 x Rosa canina"},
        {{"Rosa canina", 7, false, 0}, "**NO**    0 x Rosa canina"},
        {{"Aster", 8, false, 2}, "**NO**    2 x Aster"},
        {{"Aster", 8, true, 1000}, "  YES  1000 x Aster"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sheetLineText(c.line).toStdString(), c.text);
}

TEST(SheetLines, ApplyDoubleClickAndTheTotal)
{
    QVector<SheetLine> lines{{"A", 1, true, 1}, {"B", 2, true, 1}, {"C", 3, true, 1}};
    EXPECT_EQ(totalLabels(lines), 3);
    // Quantity 0 also takes the line out.
    applyQuantity(lines, {1}, 0);
    EXPECT_FALSE(lines[1].included);
    EXPECT_EQ(totalLabels(lines), 2) << "the old quantity leaves the total";
    // Index 9 lies outside the three lines and is passed over. The total is 4 + 0 + 4 = 8.
    applyQuantity(lines, {0, 2, 9}, 4);
    EXPECT_EQ(totalLabels(lines), 8);
    lines[0].included = false; // a right-click
    EXPECT_EQ(totalLabels(lines), 8) << "a left-out line still counts";
    toggleIncluded(lines[1]);
    EXPECT_TRUE(lines[1].included);
    EXPECT_EQ(lines[1].quantity, 1) << "a line without labels comes in with one";
    toggleIncluded(lines[2]);
    EXPECT_FALSE(lines[2].included);
    applyQuantity(lines, {0}, 5000);
    EXPECT_EQ(lines[0].quantity, kMostLabels);
}

TEST(SheetLines, TheIncludedPlantsPrintTheirStoredTextsInListOrder)
{
    test::OpenedFolders f;
    f.add("plants", {{"plantno", 1}, {"labeldata", "One"}});
    f.add("plants", {{"plantno", 2}, {"labeldata", "Two\rlines"}});
    f.add("plants", {{"plantno", 3}, {"labeldata", "Three"}});
    const qint64 gone = f.add("plants", {{"plantno", 4}, {"labeldata", "Gone"}});
    f.db().markDeleted("plants", gone);
    // Plant 4 is marked deleted, so line D gives no label although it is included with 2.
    const QVector<SheetLine> lines{
        {"C", 3, true, 3}, {"A", 1, true, 1}, {"D", 4, true, 2}, {"B", 2, true, 2}, {"A again", 1, false, 5}};
    EXPECT_EQ(sheetLabels(f.db(), lines),
              QStringList({"Three", "Three", "Three", "One", "Two\rlines", "Two\rlines"}));
    QVector<int> lineOf;
    sheetLabels(f.db(), lines, &lineOf);
    EXPECT_EQ(lineOf, QVector<int>({0, 0, 0, 1, 3, 3}));
    EXPECT_TRUE(sheetLabels(f.db(), {{"A", 1, false, 1}}).isEmpty());
}

TEST(SheetLines, TheWarningCountsTheEmptyLabelsAndNamesTheCutPlants)
{
    // Twelve names go past the ten that are listed, leaving "and 2 more".
    QStringList many;
    for (int i = 1; i <= 12; ++i)
        many << QStringLiteral("Plant %1").arg(i);
    const struct {
        int empty, total;
        QStringList cut;
        QString said;
    } cases[] = {
        {0, 5, {}, ""},
        {1, 5, {}, "1 of the 5 labels has no label text and will print empty\n\nPrint the labels anyway?"},
        {22,
         23,
         {},
         "22 of the 23 labels have no label text and will print empty\n\nPrint the labels anyway?"},
        {0,
         3,
         {"Iris", "Rosa"},
         "The label text of these plants does not fit on a label and will be cut:\nIris\nRosa\n\nPrint the "
         "labels anyway?"},
        {0, 12, many,
         "The label text of these plants does not fit on a label and will be cut:\nPlant 1\nPlant 2\nPlant "
         "3\nPlant 4\nPlant 5\nPlant 6\nPlant 7\nPlant 8\nPlant 9\nPlant 10\nand 2 more\n\nPrint the labels "
         "anyway?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sheetWarning(c.empty, c.total, c.cut), c.said) << c.empty << "/" << c.total;
}

} // namespace
} // namespace mb::labels
