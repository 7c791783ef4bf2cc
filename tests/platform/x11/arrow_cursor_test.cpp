#include "platform/x11/arrow_cursor.h"

#include <gtest/gtest.h>

using namespace grabwell;
using namespace grabwell::x11;

namespace {
constexpr TColor kGround = 0x3366CC;
}

TEST(ArrowCursor, TipAtThePointBlackOutlineWhiteFillRestUntouched) {
    Bitmap picture(40, 40, PixelFormat::Bits24);
    picture.fill(kGround);
    DrawArrowCursor(picture, 10, 5);
    EXPECT_EQ(picture.pixel(10, 5), clBlack);     // the tip is the hot spot
    EXPECT_EQ(picture.pixel(9, 5), kGround);
    EXPECT_EQ(picture.pixel(10, 4), kGround);
    EXPECT_EQ(picture.pixel(11, 5), kGround);      // one pixel wide at the tip
    EXPECT_EQ(picture.pixel(12, 12), clWhite);     // inside
    EXPECT_EQ(picture.pixel(10, 12), clBlack);     // left edge
    EXPECT_EQ(picture.pixel(21, 20), kGround);     // beside the tail: transparent
    int black = 0, white = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const TColor c = picture.pixel(x, y);
            if (x < 10 || y < 5 || x >= 10 + kArrowWidth || y >= 5 + kArrowHeight) {
                EXPECT_EQ(c, kGround) << x << "," << y;
            }
            black += c == clBlack;
            white += c == clWhite;
        }
    EXPECT_GT(white, 40);
    EXPECT_GT(black, 30);
}

TEST(ArrowCursor, ClippedAtThePictureEdges) {
    for (auto [x, y] : {std::pair{-5, -5}, std::pair{18, 18}, std::pair{-100, 3}, std::pair{2, 500}}) {
        Bitmap picture(20, 20, PixelFormat::Device);
        picture.fill(kGround);
        DrawArrowCursor(picture, x, y);  // must not write outside
        if (x >= 0 && y >= 0 && x < 20 && y < 20) EXPECT_EQ(picture.pixel(x, y), clBlack);
    }
    Bitmap picture(20, 20, PixelFormat::Bits24);
    picture.fill(kGround);
    DrawArrowCursor(picture, -1, -2);
    EXPECT_EQ(picture.pixel(0, 0), clWhite);  // (1,2) of the arrow: inside its outline
    EXPECT_EQ(picture.pixel(1, 0), clBlack);
}
