/*
 * Checks that a typed size becomes whole millimetres, rounded up, with a two-letter code for how
 * it was entered, and that the stored figures read back as text for imperial and metric users. An
 * entry with an unknown unit or kind returns the size passed in beside it.
 */
#include "plantdata/Sizes.h"

#include <gtest/gtest.h>

namespace mb::plantdata {
namespace {

struct EntryCase {
    const char* what;
    // Lower and upper figure, unit, D or Q for decimal or quarter entry, then the quarters added
    // to each figure.
    SizeEntry entry;
    StoredSize stored;
    const char* imperial; // cvsizes for an imperial user
    const char* metric;   // and for a metric one
};

class SizeEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(SizeEntryTest, StoresWholeMillimetresRoundedUp)
{
    const EntryCase& c = GetParam();
    const StoredSize got = sizeFromEntry(c.entry);
    EXPECT_EQ(got.sz1, c.stored.sz1);
    EXPECT_EQ(got.sz2, c.stored.sz2);
    EXPECT_EQ(got.csz, c.stored.csz);
    EXPECT_EQ(sizeRangeText(double(got.sz1), double(got.sz2), got.csz, u"I"), QString::fromUtf8(c.imperial));
    EXPECT_EQ(sizeRangeText(double(got.sz1), double(got.sz2), got.csz, u"M"), QString::fromUtf8(c.metric));
}

// One and three quarter inches is 1.75 × 25.4 = 44.45, stored as 45. 16.1 has no exact binary
// form, so rounding up the bare product with 1000 could give 16101. The stored code puts the entry
// kind before the unit, as in QI.
INSTANTIATE_TEST_SUITE_P(
    Cases, SizeEntryTest,
    ::testing::Values(
        EntryCase{"one inch", {1, 1, "I", "D", 0, 0}, {26, 26, "DI"}, "1in", "2.6cm"},
        EntryCase{"one and a half inches", {1.5, 1.5, "I", "D", 0, 0}, {39, 39, "DI"}, "1.5in", "3.9cm"},
        EntryCase{"one and three quarter inches", {1, 1, "I", "Q", 3, 3}, {45, 45, "QI"}, "1¾in", "4.5cm"},
        EntryCase{"two and a quarter feet", {2, 2, "F", "Q", 1, 1}, {686, 686, "QF"}, "2¼ft", "0.7m"},
        EntryCase{"three and a half to four inches",
                  {3, 4, "I", "Q", 2, 0},
                  {89, 102, "QI"},
                  "3½-4in",
                  "8.9-10.2cm"},
        EntryCase{"one and a half to two metres",
                  {1.5, 2, "M", "D", 0, 0},
                  {1500, 2000, "DM"},
                  "4.9-6.6ft",
                  "1.5-2m"},
        EntryCase{"16.1 metres is not 16101",
                  {16.1, 16.1, "M", "D", 0, 0},
                  {16100, 16100, "DM"},
                  "52.8ft",
                  "16.1m"},
        EntryCase{
            "999.9 metres", {999.9, 999.9, "M", "D", 0, 0}, {999900, 999900, "DM"}, "3280.5ft", "999.9m"},
        EntryCase{"six typed as feet", {6, 6, "F", "D", 0, 0}, {1829, 1829, "DF"}, "6ft", "1.8m"},
        EntryCase{"centimetres", {30, 45, "C", "D", 0, 0}, {300, 450, "DC"}, "11.8-17.7in", "30-45cm"},
        EntryCase{"millimetres", {7, 7, "m", "D", 0, 0}, {7, 7, "Dm"}, "0.3in", "7mm"},
        EntryCase{
            "quarters only count in quarter entry", {2, 2, "I", "D", 3, 3}, {51, 51, "DI"}, "2in", "5.1cm"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so other characters turn into
        // underscores. Two cases must not end up with the same name.
        std::string name;
        for (char ch : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(SizeEntry, AnUnknownUnitLeavesTheSizeAsItWas)
{
    // X is no known unit and the empty string no known entry kind, so both calls hand this size
    // back unchanged.
    const StoredSize before{300, 450, "DC"};
    EXPECT_EQ(sizeFromEntry({5, 5, "X", "D", 0, 0}, before), before);
    EXPECT_EQ(sizeFromEntry({5, 5, "I", "", 0, 0}, before), before);
    // Quarter entry reads any unit but feet as inches.
    EXPECT_EQ(sizeFromEntry({2, 2, "M", "Q", 0, 0}, before), (StoredSize{51, 51, "QI"}));
}

TEST(SizeEntry, TheLargestSizesOfEachFieldSitWhereTheEntryExpects)
{
    // A 40-inch flower and a 100-metre spread are above what their fields hold.
    EXPECT_EQ(sizeFromEntry({40, 40, "I", "D", 0, 0}).sz1, 1016);
    EXPECT_EQ(sizeFromEntry({100, 100, "M", "D", 0, 0}).sz1, 100000);
}

} // namespace
} // namespace mb::plantdata
