#include <gtest/gtest.h>

#include "render/fast_bmp.h"

namespace grabwell {
namespace {

TEST(FastBmp, SetSizeKeepsTheRowInvariants) {
    TFastBMP b;
    b.SetSize(5, 3);
    EXPECT_EQ(b.RowSize, 16);
    EXPECT_EQ(b.Gap, 1);
    EXPECT_EQ(b.ByteSize, 48);
}

}  // namespace
}  // namespace grabwell
