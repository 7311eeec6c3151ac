/*
 * Feeds sizes far out of range, infinities and NaN to the conversion from a typed size to stored
 * millimetres, and some of them to the profile's limit check. Such input must end as the too-large
 * marker or a refusal, not as an overflowed number that looks like a real size. Large but valid
 * sizes are converted as well, to show that the limit does not cut in early.
 */
#include "culture/DimensionChanges.h"
#include "culture/SizeLines.h"
#include "plantdata/Sizes.h"
#include "profile/SizeBlock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace mb::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The case of `uom` counts: in the table below "M" goes with metres and "m" with millimetres.
// `DorQ` is "Q" for the rows in quarters and "D" for the others.
struct Typed {
    const char* what;
    double size;
    const char* uom;
    const char* DorQ;
};

// Sizes no field holds, some of them past what the sums in millimetres can hold.
const Typed kHuge[] = {
    {"9.2e15 m", 9.2e15, "M", "D"},      {"1e16 mm", 1e16, "m", "D"},
    {"1e300 ft", 1e300, "F", "D"},       {"NaN cm", kNaN, "C", "D"},
    {"infinite in", kInf, "I", "D"},     {"minus infinite", -kInf, "M", "D"},
    {"-9.2e15 m", -9.2e15, "M", "D"},    {"3e16 ft in quarters", 3e16, "F", "Q"},
    {"NaN in quarters", kNaN, "I", "Q"},
};

} // namespace

TEST(HugeSizes, NoTypedSizeOverflowsAndEachIsTooLargeForEveryField)
{
    for (const Typed& t : kHuge) {
        SCOPED_TRACE(t.what);
        plantdata::SizeEntry e;
        e.size1 = e.size2 = t.size;
        e.uom = QString::fromLatin1(t.uom);
        e.DorQ = QString::fromLatin1(t.DorQ);
        e.quarter1 = e.quarter2 = 3;
        const plantdata::StoredSize s = plantdata::sizeFromEntry(e);
        EXPECT_EQ(s.sz1, plantdata::kSizeTooLarge);
        EXPECT_EQ(s.sz2, plantdata::kSizeTooLarge);
        // Both ends are too large, and the check reports the first.
        for (const culture::Dimension d :
             {culture::Dimension::Height, culture::Dimension::Spread, culture::Dimension::Flower})
            EXPECT_EQ(culture::checkSizeEntry(d, false, s, {}), culture::SizeCheck::FirstTooLarge);
    }
    // The largest sizes that are still sizes keep their millimetres.
    plantdata::SizeEntry e{999999, 999999, QStringLiteral("M"), QStringLiteral("D")};
    EXPECT_EQ(plantdata::sizeFromEntry(e).sz1, 999999000);
    // 1e9 m is 1e12 mm, well past a 32-bit integer, so the millimetres need 64 bits.
    e = {1e9, 0, QStringLiteral("M"), QStringLiteral("D")};
    EXPECT_EQ(plantdata::sizeFromEntry(e).sz1, qint64(1e12));
    // 1.5 in is 38.1 mm, and 39 is expected: rounding to the nearest would give 38.
    e = {1.5, 16.1, QStringLiteral("I"), QStringLiteral("D")};
    EXPECT_EQ(plantdata::sizeFromEntry(e).sz1, 39);
}

TEST(HugeSizes, TheProfileRefusesThemBeforeAnythingIsWritten)
{
    for (const double size : {9.2e15, 1e16, kInf}) {
        SCOPED_TRACE(size);
        for (const char* system : {"M", "I"}) {
            profile::SizeBlock block(QString::fromLatin1(system));
            // Both ends get the same size, so the range is not reversed and the maximum is what is
            // left to refuse.
            block.leaveFrom(profile::SizeGroup::Height, size);
            block.leaveTo(profile::SizeGroup::Height, size);
            const auto refusal = block.limitRefusal();
            ASSERT_TRUE(refusal.has_value());
            EXPECT_TRUE(refusal->startsWith("Maximum HEIGHT has been exceeded")) << refusal->toStdString();
        }
    }
}

} // namespace mb::test
