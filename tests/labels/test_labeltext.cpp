/*
 * Checks that labelText joins a plant's filled-in fields with carriage returns and leaves out the
 * empty ones, and that labelSheet lays one text out as a page of labels.
 */
#include "labels/LabelText.h"

#include "frame/Session.h"

#include <gtest/gtest.h>

namespace mb::labels {
namespace {

TEST(LabelText, LinesOfTheDefaultLabel)
{
    const QStringList mths = HostContext().mths;
    // Months 4 and 6 give "April to June", 5 and 5 give "May" once, and a start of 5 with an end
    // of 0 gives no flowering line. The two blanks before "Spread:" stay even when no height
    // precedes them.
    const struct {
        const char* what;
        LabelInputs in;
        const char* label;
    } cases[] = {
        {"everything",
         {"Acer palmatum 'Bloodgood'", true, "Maple", "Red", "Tree", 4, 6, mths, "3-4m", "2m", "2cm"},
         "Acer palmatum 'Bloodgood'\rColour:- Red\rTree\rFlowering Time: April to June\r"
         "Height: 3-4m  Spread: 2m  Flower Size: 2cm"},
        {"a common-name plant",
         {"Sweet pea", false, "Sweet pea", "", "", 0, 0, mths, "", "", ""},
         "Sweet pea"},
        {"one month", {"Acer", true, "", "", "", 5, 5, mths, "", "", ""}, "Acer\rFlowering Time: May"},
        {"a start month alone", {"Acer", true, "", "", "", 5, 0, mths, "", "", ""}, "Acer"},
        {"only a spread",
         {"Acer", true, "", "", "", 0, 0, mths, "", "30-60cm", ""},
         "Acer\r  Spread: 30-60cm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(labelText(c.in), QString::fromUtf8(c.label));
    }
    const LabelSheet sheet = labelSheet(QStringLiteral("Acer\rColour:- Red"));
    EXPECT_EQ(sheet.labels.size(), 14);
    EXPECT_EQ(sheet.columns * sheet.rows, 14);
    EXPECT_EQ(sheet.labels.last(), "Acer\rColour:- Red");
    EXPECT_EQ(sheet.pageCount(), 1);
}

} // namespace
} // namespace mb::labels
