#include "render/fx_colors.h"

#include <gtest/gtest.h>

#include "render/buffer_test_util.h"

namespace grabwell {
namespace {

using testing::Bgr;
using testing::Grey;
using testing::LoadPixels;
using testing::Pixels;

TEST(SwapColors, ExchangesExactMatchesOnly) {
    TFastBMP b;
    // Five pixels: a width with padding, near-black grey, and pure colours whose bytes differ in order.
    LoadPixels(b, 5, 1, {Grey(0), Grey(255), Grey(1), Bgr(0, 0, 255), Bgr(255, 0, 0)});
    SwapColors(b, clBlack, clWhite);
    EXPECT_EQ(Pixels(b), (std::vector<TPixelBGR>{Grey(255), Grey(0), Grey(1), Bgr(0, 0, 255), Bgr(255, 0, 0)}));
    SwapColors(b, 0x0000FF, 0xFF0000);  // red and blue: TColor holds red in the low byte
    EXPECT_EQ(Pixels(b), (std::vector<TPixelBGR>{Grey(255), Grey(0), Grey(1), Bgr(255, 0, 0), Bgr(0, 0, 255)}));
    SwapColors(b, 0x0000FF, 0x0000FF);  // equal colours change nothing
    EXPECT_EQ(b.Pixel(3, 0), Bgr(255, 0, 0));
}

TEST(ReplaceColor, SubstitutesExactMatchesAndFollowsASwap) {
    TFastBMP b;
    LoadPixels(b, 4, 2, {Grey(0), Grey(255), Grey(1), Grey(0), Bgr(1, 2, 3), Grey(0), Grey(254), Grey(0)});
    SwapColors(b, clBlack, clWhite);
    ReplaceColor(b, clBlack, clWhite);  // both set: every black and white pixel ends up white
    EXPECT_EQ(Pixels(b), (std::vector<TPixelBGR>{Grey(255), Grey(255), Grey(1), Grey(255), Bgr(1, 2, 3), Grey(255),
                                                 Grey(254), Grey(255)}));
    ReplaceColor(b, 0x010203, 0x0A0B0C);  // Blue 1, Green 2, Red 3
    EXPECT_EQ(b.Pixel(0, 1), Bgr(0x0A, 0x0B, 0x0C));
    ReplaceColor(b, 0x010101, 0x010101);
    EXPECT_EQ(b.Pixel(2, 0), Grey(1));
}

}  // namespace
}  // namespace grabwell
