/*
 * Checks how plant sizes stored in millimetres become text and editable numbers, and how months
 * shift between hemispheres. Most tests walk a table of inputs and expected results, using
 * non-fatal expectations so that one wrong row does not hide the next. The size tests go from
 * stored millimetres to display text, then to the numbers for the edit boxes, and finally from
 * those numbers back to text, where both routes must agree. The month tests apply one six-month
 * shift to single months, month names and flowering flags.
 */
#include "frame/Session.h"
#include "plantdata/Months.h"
#include "plantdata/Sizes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mb;
using namespace mb::plantdata;

namespace {

// Gives UTF-8 bytes, so results compare directly with the narrow literals and a failure prints
// readable text.
std::string str(const QString& s)
{
    return s.toStdString();
}

// One row for sizeRangeText: two sizes in millimetres, the unit code, the unit system and the text
// expected in UTF-8.
struct SizeCase {
    double size1;
    double size2;
    const char* uom;
    const char* system;
    const char* expected;
};

} // namespace

TEST(Sizes, WorkedExamples)
{
    const SizeCase cases[] = {
        {300, 450, "DC", "M", "30-45cm"},     {1500, 1500, "DM", "M", "1.5m"},
        {686, 915, "QF", "I", "2\u00BC-3ft"}, {153, 153, "QI", "I", "6in"},
        {300, 450, "DC", "I", "11.8-17.7in"},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(str(sizeRangeText(c.size1, c.size2, QString::fromUtf8(c.uom), QString::fromUtf8(c.system))),
                  c.expected)
            << c.size1 << " " << c.size2 << " " << c.uom << " " << c.system;
}

TEST(Sizes, EdgeCases)
{
    // The tie rows sit exactly on a half in decimal but not in binary: 137.16 / 304.8 is 0.45 and
    // must give 0.5, and 36.83 / 25.4 is 1.45 and must give 1.5. For the carry, 300 / 304.8 is
    // 0.984, nearer to four quarters than to three, so the text is 1ft and not a fraction.
    const SizeCase cases[] = {
        // Nothing stored.
        {0, 0, "", "M", ""},
        {0, 0, "", "I", ""},
        {0, 0, "  ", "M", ""},
        // Zero with a code: the decimal forms write 0, the quarter forms nothing.
        {0, 0, "DC", "M", "0cm"},
        {0, 0, "DF", "I", "0ft"},
        {0, 0, "QF", "I", "ft"},
        {0, 0, "QI", "I", "in"},
        // A range goes by the stored millimetres, not the rounded numbers.
        {300, 302, "DF", "I", "1-1ft"},
        {300, 300, "DF", "I", "1ft"},
        // A second size of 0 is still a range.
        {300, 0, "DC", "M", "30-0cm"},
        {300, 0, "DF", "I", "1-0ft"},
        {686, 0, "QF", "I", "2\u00BC-ft"}, // quarter forms write 0 as nothing
        // Codes of the other system.
        {686, 915, "QF", "M", "0.7-0.9m"},
        {153, 153, "Dm", "I", "6in"},
        {1500, 1500, "DM", "I", "4.9ft"},
        {300, 450, "DI", "M", "30-45cm"},
        {152, 152, "QI", "M", "15.2cm"},
        // Codes are case-sensitive: Dm is millimetres, DM metres.
        {1500, 1500, "Dm", "M", "1500mm"},
        {1500, 2500, "DM", "M", "1.5-2.5m"},
        {1234, 1234, "DC", "M", "123.4cm"},
        // Halves go away from zero, also when the division lands a hair short.
        {1250, 1250, "DM", "M", "1.3m"},
        {381, 381, "DF", "I", "1.3ft"},
        {137.16, 137.16, "DF", "I", "0.5ft"},
        {36.83, 36.83, "DI", "I", "1.5in"},
        {152.5, 152.5, "Dm", "M", "153mm"},
        // Quarters.
        {76, 76, "QF", "I", "\u00BCft"},
        {838, 838, "QF", "I", "2\u00BEft"},
        {13, 13, "QI", "I", "\u00BDin"},
        {70, 83, "QI", "I", "2\u00BE-3\u00BCin"},
        // A remainder that rounds to four quarters is one unit more.
        {300, 300, "QF", "I", "1ft"},
        {25, 25, "QI", "I", "1in"},
        // Codes the system cannot show, and trailing blanks.
        {300, 450, "DX", "M", ""},
        {300, 450, "DX", "I", ""},
        {300, 450, "dc", "M", ""},
        {300, 0, "", "M", ""},
        {300, 450, "DC ", "M", "30-45cm"},
        // Anything but I is metric.
        {300, 450, "DC", "", "30-45cm"},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(str(sizeRangeText(c.size1, c.size2, QString::fromUtf8(c.uom), QString::fromUtf8(c.system))),
                  c.expected)
            << c.size1 << " " << c.size2 << " '" << c.uom << "' " << c.system;
}

TEST(Sizes, NoNumberOrBeyondAnyPlantIsNotGiven)
{
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    // Unusable sizes count as 0 before the two are compared: NaN differs from itself, so a
    // comparison of the raw values would give 0-0cm in the first row. Each size is judged alone,
    // so 450 survives beside an infinite one. In millimetres 1e18 is still written out, while 2e18
    // is already treated as no size.
    const SizeCase cases[] = {
        {nan, nan, "DC", "M", "0cm"},     {inf, 450, "DC", "M", "0-45cm"},
        {300, -inf, "DM", "M", "0.3-0m"}, {2e18, 2e18, "Dm", "M", "0mm"},
        {-1e19, 300, "DF", "I", "0-1ft"}, {9.3e18, 9.3e18, "QI", "I", "in"},
        {1e30, 1e30, "DC", "I", "0in"},   {1e18, 1e18, "Dm", "M", "1000000000000000000mm"},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(str(sizeRangeText(c.size1, c.size2, QString::fromUtf8(c.uom), QString::fromUtf8(c.system))),
                  c.expected)
            << c.size1 << " " << c.size2 << " " << c.uom << " " << c.system;

    for (const double bad : {nan, inf, -inf, 5e18}) {
        // The second size is valid here, yet one unusable size is enough to zero all four numbers,
        // just as a stored 0 does.
        const EditNumbers n = NumsForEdit(bad, 300, u"DC");
        EXPECT_EQ(n.edit1 + n.edit2 + n.mm1 + n.mm2, 0) << bad;
        EXPECT_EQ(roundToQuarter(bad), 0) << bad;
    }
}

TEST(Sizes, SessionUnitSystem)
{
    Session s;
    s.uomsystem = "I";
    EXPECT_EQ(str(sizeRangeText(s, 300, 450, u"DC")), "11.8-17.7in");
    // The same session is switched between calls, so the unit system has to be read at the time of
    // each call.
    s.uomsystem = "M";
    EXPECT_EQ(str(sizeRangeText(s, 300, 450, u"DC")), "30-45cm");
}

TEST(Sizes, UnitToEditWith)
{
    const struct {
        const char* uom;
        const char* system;
        const char* expected;
    } cases[] = {
        {"", "M", ""},     {"", "I", ""},     {"Dm", "M", "DC"}, {"DI", "M", "DC"}, {"QI", "M", "DC"},
        {"DF", "M", "DM"}, {"QF", "M", "DM"}, {"DM", "M", "DM"}, {"DC", "M", "DC"}, {"XY", "M", "XY"},
        {"DM", "I", "DF"}, {"DC", "I", "DI"}, {"Dm", "I", "DI"}, {"QF", "I", "QF"}, {"QI", "I", "QI"},
        {"DF", "I", "DF"}, {"DI", "I", "DI"}, {"XY", "I", "XY"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(editUnit(QString::fromUtf8(c.uom), QString::fromUtf8(c.system))), c.expected)
            << c.uom << " " << c.system;
}

TEST(Sizes, NumbersForEditing)
{
    // Expected values are in the order edit1, edit2, mm1, mm2. With a decimal code the millimetres
    // follow the rounded number: 300 mm is 0.984 ft, edited as 1.0, which gives 304.8 mm. With a
    // quarter code they stay as stored: 686 mm is edited as 2.25 ft and remains 686, not 685.8.
    const struct {
        double size1;
        double size2;
        const char* uom;
        EditNumbers expected;
    } cases[] = {
        {1250, 1500, "DM", {1.3, 1.5, 1300, 1500}},
        {305, 452, "DC", {30.5, 45.2, 305, 452}},
        {300, 450, "DF", {1.0, 1.5, 304.8, 457.2}},
        {153, 300, "DI", {6.0, 11.8, 152.4, 299.72}},
        {686, 915, "QF", {2.25, 3.0, 686, 915}},
        {153, 13, "QI", {6.0, 0.5, 153, 13}},
        {300, 25, "QI", {11.75, 1.0, 300, 25}},
        // Either size 0, a blank code or a code outside the table: four zeros.
        {300, 0, "DC", {}},
        {0, 300, "DC", {}},
        {300, 450, "", {}},
        {300, 450, "Dm", {}},
    };
    for (const auto& c : cases) {
        const EditNumbers n = NumsForEdit(c.size1, c.size2, QString::fromUtf8(c.uom));
        const std::string what = std::to_string(c.size1) + " " + std::to_string(c.size2) + " " + c.uom;
        EXPECT_DOUBLE_EQ(n.edit1, c.expected.edit1) << what;
        EXPECT_DOUBLE_EQ(n.edit2, c.expected.edit2) << what;
        // The millimetres may have been multiplied back from a rounded number by 25.4 or 304.8,
        // which binary cannot hold exactly, hence the tolerance.
        EXPECT_NEAR(n.mm1, c.expected.mm1, 1e-9) << what;
        EXPECT_NEAR(n.mm2, c.expected.mm2, 1e-9) << what;
    }
}

// The text beside the edit boxes must agree with what the boxes hold.
TEST(Sizes, EditNumbersShowAsTheirOwnText)
{
    const struct {
        double size1;
        double size2;
        const char* uom;
        const char* system;
        const char* expected;
    } cases[] = {
        {1250, 1500, "DM", "M", "1.3-1.5m"},  {300, 450, "DF", "I", "1-1.5ft"},
        {153, 300, "DI", "I", "6-11.8in"},    {381, 762, "DF", "I", "1.3-2.5ft"},
        {686, 915, "QF", "I", "2\u00BC-3ft"},
    };
    for (const auto& c : cases) {
        const QString uom = QString::fromUtf8(c.uom);
        const EditNumbers n = NumsForEdit(c.size1, c.size2, uom);
        // The text is made from mm1 and mm2, not from the stored sizes. For 381 mm the box holds
        // 1.3 ft, which is 396.24 mm, and that must read as 1.3 again without a second rounding
        // moving it.
        EXPECT_EQ(str(sizeRangeText(n.mm1, n.mm2, uom, QString::fromUtf8(c.system))), c.expected) << c.size1;
    }
}

TEST(Sizes, NumbersForEditingKeepTheMillimetresAndGiveZerosForAMissingSize)
{
    const EditNumbers n = NumsForEdit(300, 450, u"DC");
    EXPECT_DOUBLE_EQ(n.edit1, 30);
    EXPECT_DOUBLE_EQ(n.edit2, 45);
    EXPECT_DOUBLE_EQ(n.mm1, 300);
    EXPECT_DOUBLE_EQ(n.mm2, 450);
    const EditNumbers none = NumsForEdit(0, 450, u"DC");
    EXPECT_EQ(none.edit1 + none.edit2 + none.mm1 + none.mm2, 0);
}

TEST(Sizes, RoundingToQuarters)
{
    // A value halfway between two quarters goes up, as 2.125 does to 2.25, while 2.124 falls back
    // to 2. The negative row is no tie: -2.4 is simply nearer to -2.5 than to -2.25.
    const struct {
        double in;
        double out;
    } cases[] = {
        {2.1, 2},     {2.13, 2.25},  {2.4, 2.5},  {2.7, 2.75},  {2.9, 3},     {2.125, 2.25},
        {2.375, 2.5}, {2.875, 3},    {3, 3},      {0, 0},       {2.124, 2},   {2.625, 2.75},
        {2.624, 2.5}, {0.874, 0.75}, {0.2, 0.25}, {12.5, 12.5}, {-2.4, -2.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roundToQuarter(c.in), c.out) << c.in;
}

// ------------------------------------------------------------------ months

TEST(Months, ShiftBySixOutsideTheNorth)
{
    // Only an exact upper-case N leaves the month alone; an empty or lower-case code shifts it as
    // S does. The shift wraps within 1 to 12, so 6 becomes 12 and 7 becomes 1. Numbers outside
    // that range, such as 0 for no month, come back unchanged.
    const struct {
        int month;
        const char* hemisphere;
        int expected;
    } cases[] = {
        {1, "N", 1}, {7, "N", 7}, {12, "N", 12}, {1, "S", 7}, {7, "S", 1}, {6, "S", 12},  {12, "S", 6},
        {3, "", 9},  {3, "s", 9}, {3, "n", 9},   {0, "S", 0}, {0, "N", 0}, {13, "S", 13},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shiftMonthForHemisphere(c.month, QString::fromUtf8(c.hemisphere)), c.expected)
            << c.month << " '" << c.hemisphere << "'";
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(shiftMonthForHemisphere(shiftMonthForHemisphere(m, u"S"), u"S"), m)
            << "a shift by six is its own inverse";
}

TEST(Months, NamesForTheUser)
{
    Session s;
    const struct {
        int month;
        const char* hemisphere;
        const char* expected;
    } cases[] = {
        {1, "N", "January"},  {12, "N", "December"}, {1, "S", "July"}, {7, "S", "January"},
        {3, "", "September"}, {0, "S", ""},          {13, "N", ""},
    };
    // The hemisphere is taken from the session, and the month is shifted before its name is looked
    // up. Months 0 and 13 have no name and give an empty text.
    for (const auto& c : cases) {
        s.hemisphere = QString::fromUtf8(c.hemisphere);
        EXPECT_EQ(str(monthName(s, c.month)), c.expected) << c.month << " '" << c.hemisphere << "'";
    }
    EXPECT_EQ(str(monthName(5, u"N", {"Jan", "Feb"})), "") << "a short month list has no row 5";
}

TEST(Months, FloweringFlagsSwapHalves)
{
    // The index is the month less one, and the shift wraps at twelve: October at 9 moves to 15 -
    // 12 = 3, which is April.
    FloweringMonths flags{};
    flags[0] = true; // January
    flags[4] = true; // May
    flags[9] = true; // October
    const FloweringMonths south = mthscvFlMo(flags, u"S");
    FloweringMonths expected{};
    expected[6] = true;  // July
    expected[10] = true; // November
    expected[3] = true;  // April
    EXPECT_EQ(south, expected);
    EXPECT_EQ(mthscvFlMo(south, u"S"), flags);
    EXPECT_EQ(mthscvFlMo(flags, u"N"), flags);
    EXPECT_EQ(mthscvFlMo(flags, u""), south);
}
