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

// Rows wider than the sixteen-pixel groups searched at once: every pixel of the colours is found
// wherever it stands in a group or in the row's tail, and byte runs that look like the colour
// across two pixels are not.
TEST(SwapColors, FindsTheColoursAnywhereInWideRows) {
    const std::vector<TPixelBGR> kinds{Grey(0),          Grey(255),        Bgr(1, 2, 3),   Bgr(255, 0, 0),
                                       Bgr(0, 255, 255), Bgr(0, 0, 1),     Bgr(255, 255, 0), Grey(128),
                                       Bgr(3, 1, 2),     Bgr(0, 0, 255)};
    const int w = 53, h = 3;  // three groups and a tail of five
    TFastBMP b;
    b.SetSize(w, h);
    for (int i = 0; i < w * h; ++i) b.Pixel(i % w, i / w) = kinds[std::size_t((i * 7 + i / 5) % int(kinds.size()))];
    const std::vector<TPixelBGR> before = Pixels(b);
    SwapColors(b, clBlack, clWhite);
    ReplaceColor(b, 0x010203, 0x0A0B0C);  // Blue 1, Green 2, Red 3
    std::vector<TPixelBGR> want = before;
    for (TPixelBGR& p : want) {
        if (p == Grey(0)) p = Grey(255);
        else if (p == Grey(255)) p = Grey(0);
        else if (p == Bgr(1, 2, 3)) p = Bgr(0x0A, 0x0B, 0x0C);
    }
    EXPECT_EQ(Pixels(b), want);
}

}  // namespace
}  // namespace grabwell
