/*
 * Checks the table of field widths: text is cut to the width of its field, numbers get a largest
 * value from their width and decimals, and an unknown table or field throws.
 */
#include "frame/FieldWidths.h"

#include "platform/db/DbError.h"

#include <gtest/gtest.h>

using namespace mb;

TEST(FieldWidths, ValuesAreCutToTheirFieldsWidth)
{
    const QString title100 = QString(100, QLatin1Char('t'));
    // Trailing blanks are dropped after the cut and do not count as lost text. 59 letters, three
    // blanks and "bc" make 64 characters; the first 60 end in a blank, so 59 remain, and cut is
    // true because "bc" is gone.
    const struct {
        const char* table;
        const char* field;
        QString value;
        QString fitted;
        bool cut;
    } cases[] = {
        {"picheads", "phototitle", title100, QString(60, QLatin1Char('t')), true},
        {"picheads", "phototitle", QString(60, QLatin1Char('t')), QString(60, QLatin1Char('t')), false},
        {"picheads", "phototitle", "Acer palmatum   ", "Acer palmatum", false}, // blanks are not text
        {"picheads", "phototitle", QString(59, QLatin1Char('a')) + "   bc", QString(59, QLatin1Char('a')),
         true},
        {"picheads", "photodesc", title100, title100, false}, // a memo has no width
        {"dblist", "shortname", QString(41, QLatin1Char('s')), QString(40, QLatin1Char('s')), true},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so fitToField has to write it in both
        // directions.
        bool cut = !c.cut;
        EXPECT_EQ(fields::fitToField(c.table, c.field, c.value, &cut), c.fitted) << c.table << '.' << c.field;
        EXPECT_EQ(cut, c.cut) << c.table << '.' << c.field;
    }
}

TEST(FieldWidths, NumbersHoldWhatTheirWidthKeepsBesideSignAndPoint)
{
    // The width includes the decimal point: 7 digits, the point and 2 decimals fill 10 places.
    // Without decimals there is no point, and all 6 places are digits.
    EXPECT_DOUBLE_EQ(fields::numberLimit(fields::layout("sprees", "totalspent")), 9999999.99); // N 10 2
    EXPECT_DOUBLE_EQ(fields::numberLimit(fields::layout("plants", "plantno")), 999999);        // N 6 0
    EXPECT_EQ(fields::layout("dblist", "shortname").width, 40);
}

TEST(FieldWidths, AFieldNoLayoutHasIsAnError)
{
    EXPECT_THROW(fields::layout("plants", "nosuchfield"), db::DbError);
    EXPECT_THROW(fields::layout("nosuchtable", "plantno"), db::DbError);
    EXPECT_THROW(fields::fitToField("plants", "cultivr", "Bloodgood"), db::DbError);
}
