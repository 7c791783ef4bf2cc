#include "base/clamp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace grabwell {
namespace {

TEST(Clamp, ClampToByte) {
    struct Case { std::int64_t v; std::uint8_t byte; };
    const Case cases[] = {{0, 0}, {1, 1}, {128, 128}, {255, 255}, {256, 255}, {-1, 0}, {100000, 255}, {-100000, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ClampToByte(std::int32_t(c.v)), c.byte) << c.v;
        EXPECT_EQ(ClampToByte(c.v), c.byte) << c.v;
    }
    // A wide intermediate is clamped before it is narrowed: 2^32 + 1 is above 255, not 1.
    EXPECT_EQ(ClampToByte(std::int64_t(1) << 32 | 1), 255);
    EXPECT_EQ(ClampToByte(std::numeric_limits<std::int64_t>::min()), 0);
    EXPECT_EQ(ClampToByte(-300L), 0);
}

}  // namespace
}  // namespace grabwell
