#include "shell/status_text.h"

#include <gtest/gtest.h>

namespace grabwell {
namespace {

TEST(StatusText, PictureOf1000By700At24Bits) {
    EXPECT_EQ(StatusText(1000, 700, 24, 262144, 131072),
              "  图片大小：  1000 X 700  =  2051 KB  以  16M 色       /    总共内存    = 262144 KB"
              "    空闲内存  = 131072 KB");
}

TEST(StatusText, ColourTextsAndDepths) {
    struct Case { PixelFormat format; int bits; const char* text; };
    const Case cases[] = {
        {PixelFormat::Bits1, 1, "2 色    "},     {PixelFormat::Bits4, 4, "16 色    "},
        {PixelFormat::Bits8, 8, "256 色    "},   {PixelFormat::Bits15, 15, "32K 色    "},
        {PixelFormat::Bits16, 16, "64K 色    "}, {PixelFormat::Bits24, 24, "16M 色    "},
        {PixelFormat::Bits32, 32, "64M 色    "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorDepthOf(c.format), c.bits);
        EXPECT_EQ(ColorText(c.bits), c.text);
    }
    EXPECT_EQ(ColorText(2), "64M 色    ");
    // A device-dependent picture has the screen's depth.
    setDeviceFormat(PixelFormat::Bits16);
    EXPECT_EQ(ColorDepthOf(PixelFormat::Device), 16);
    setDeviceFormat(PixelFormat::Bits32);
    EXPECT_EQ(ColorDepthOf(PixelFormat::Device), 32);
}

TEST(StatusText, KilobytesRoundHalvesToEven) {
    EXPECT_EQ(PictureKilobytes(1000, 700, 24), 2051);  // 2050.78
    EXPECT_EQ(PictureKilobytes(512, 1, 8), 0);         // 0.5 -> 0
    EXPECT_EQ(PictureKilobytes(512, 3, 8), 2);         // 1.5 -> 2
    EXPECT_EQ(PictureKilobytes(512, 5, 8), 2);         // 2.5 -> 2
    EXPECT_EQ(PictureKilobytes(1, 1, 1), 0);
    // Beyond a 32-bit product the size stays right instead of turning negative.
    EXPECT_EQ(PictureKilobytes(20000, 20000, 32), 1562500);
}

}  // namespace
}  // namespace grabwell
