#include "labels/SheetLines.h"

#include "plantdata/Fixture.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

namespace mb::labels {
namespace {

TEST(SheetLines, ALineShowsItsMarkItsQuantityAndTheCallersText)
{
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
    applyQuantity(lines, {1}, 0);
    EXPECT_FALSE(lines[1].included);
    EXPECT_EQ(totalLabels(lines), 2) << "the old quantity leaves the total";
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
    const QVector<SheetLine> lines{
        {"C", 3, true, 3}, {"A", 1, true, 1}, {"D", 4, true, 2}, {"B", 2, true, 2}, {"A again", 1, false, 5}};
    EXPECT_EQ(sheetLabels(f.db(), lines),
              QStringList({"Three", "Three", "Three", "One", "Two\rlines", "Two\rlines"}));
    EXPECT_TRUE(sheetLabels(f.db(), {{"A", 1, false, 1}}).isEmpty());
}

} // namespace
} // namespace mb::labels
