#include "base/rounding.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>

namespace grabwell {
namespace {

// The values pass through volatile so the compiler cannot round them for us at compile time.
std::int64_t extended(long double v) {
    volatile long double x = v;
    return RoundHalfEvenExtended(x);
}
std::int64_t twice(double v) {
    volatile double x = v;
    return RoundHalfEvenDouble(x);
}

struct HalfCase { long double value; std::int64_t rounded; };

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const HalfCase cases[] = {
        {2.5L, 2}, {7.5L, 8}, {12.5L, 12},  // 25, 75 and 125 pixels at 10 %
        {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4}, {0.5L, 0}, {-0.5L, 0},
        {2.4999L, 2}, {2.6L, 3}, {-2.4L, -2}, {-2.6L, -3}, {0, 0},
        {4503599627370497.0L, 4503599627370497},  // beyond 2^52: already whole
    };
    for (const HalfCase& c : cases) {
        EXPECT_EQ(extended(c.value), c.rounded) << double(c.value);
        EXPECT_EQ(twice(double(c.value)), c.rounded) << double(c.value);
    }
}

// Extended precision keeps what a double loses: just above a half rounds up in long double, but
// its nearest double is the half itself, which goes to even.
TEST(Rounding, ExtendedAndDoubleDifferJustAboveAHalf) {
    const long double aboveHalf = 2.5L + 0x1p-60L;
    EXPECT_EQ(extended(aboveHalf), 3);
    EXPECT_EQ(twice(double(aboveHalf)), 2);
    const long double belowHalf = 3.5L - 0x1p-60L;
    EXPECT_EQ(extended(belowHalf), 3);
    EXPECT_EQ(twice(double(belowHalf)), 4);
}

// Another library may leave the rounding mode changed; halves still go to even, and the mode
// the caller set is left as it was.
TEST(Rounding, IgnoresTheRoundingModeAndRestoresIt) {
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        EXPECT_EQ(twice(2.5), 2);
        EXPECT_EQ(twice(-3.5), -4);
        EXPECT_EQ(twice(2.6), 3);
        EXPECT_EQ(twice(-2.4), -2);
        EXPECT_EQ(extended(2.5L), 2);
        EXPECT_EQ(extended(-3.5L), -4);
        EXPECT_EQ(extended(2.6L), 3);
        EXPECT_EQ(extended(-2.4L), -2);
        {
            const NearestEvenRounding nearest;
            EXPECT_EQ(std::fegetround(), FE_TONEAREST);
            volatile double x = 5.5;
            EXPECT_EQ(RoundHalfEvenDouble(x, nearest), 6);
        }
        EXPECT_EQ(std::fegetround(), mode);
        std::fesetround(FE_TONEAREST);
    }
}

TEST(Rounding, BeyondSixtyFourBitsGivesTheLowestValue) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(twice(1e19), lowest);
    EXPECT_EQ(twice(std::numeric_limits<double>::quiet_NaN()), lowest);
    EXPECT_EQ(extended(1e19L), lowest);
    EXPECT_EQ(extended(-1e30L), lowest);
}

TEST(Rounding, MulDivRoundsHalvesAwayFromZero) {
    EXPECT_EQ(MulDiv(5, 1, 2), 3);    // 2.5 away from zero
    EXPECT_EQ(MulDiv(-5, 1, 2), -3);
    EXPECT_EQ(MulDiv(5, -1, 2), -3);
    EXPECT_EQ(MulDiv(-5, -1, 2), 3);
    EXPECT_EQ(MulDiv(7, 1, 2), 4);
    EXPECT_EQ(MulDiv(1249, 10, 100), 125);  // 124.9
    EXPECT_EQ(MulDiv(1244, 10, 100), 124);  // 124.4
    EXPECT_EQ(MulDiv(2000000000, 3, 2), -1);  // does not fit 32 bits
    EXPECT_EQ(MulDiv(1000000, 3000, 1000), 3000000);  // 64-bit intermediate
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

}  // namespace
}  // namespace grabwell
