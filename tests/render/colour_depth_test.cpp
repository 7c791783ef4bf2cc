#include "render/colour_depth.h"

#include <cstring>

#include <gtest/gtest.h>

#include "render/pipeline_fixtures.h"
#include "render/render_picture.h"

using namespace grabwell;
using grabwell::testing::firstDifference;
using grabwell::testing::patterned;

TEST(ColourDepth, ItemsAndFormats) {
    const char* texts[] = {"默认", "黑白", "16   色", "256  色", "32K  色", "65K  色", "16M  色", "65M  色"};
    const PixelFormat formats[] = {PixelFormat::Device, PixelFormat::Bits1,  PixelFormat::Bits4,
                                   PixelFormat::Bits8,  PixelFormat::Bits15, PixelFormat::Bits16,
                                   PixelFormat::Bits24, PixelFormat::Bits32};
    for (int i = 0; i < kColourDepthItemCount; ++i) {
        EXPECT_EQ(colourDepthItems()[i], texts[i]);
        EXPECT_EQ(colourDepthFormat(i), formats[i]) << i;
    }
    for (int outside : {-1, 8, 100}) EXPECT_EQ(colourDepthFormat(outside), PixelFormat::Device) << outside;
}

TEST(ColourDepth, BlackAndWhiteThenDefaultShowsFullColourAgain) {
    const Bitmap source = patterned(21, 13);
    PictureOptions o;
    o.colorDepth = 1;
    Bitmap displayed;
    RenderPicture(source, o, false, 21, 13, displayed);
    EXPECT_EQ(displayed.pixelFormat(), PixelFormat::Bits1);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 21; ++x) {
            const TColor c = displayed.pixel(x, y);
            ASSERT_TRUE(c == clBlack || c == clWhite) << x << "," << y;
        }
    o.colorDepth = 0;
    RenderPicture(source, o, false, 21, 13, displayed);
    EXPECT_EQ(displayed.pixelFormat(), PixelFormat::Device);
    EXPECT_EQ(firstDifference(displayed, source), "");
}

TEST(ColourDepth, ReducingTwiceGivesTheSamePicture) {
    const Bitmap source = patterned(19, 11);
    for (int index : {2, 3, 4, 5}) {
        PictureOptions o;
        o.colorDepth = index;
        o.brightness = 40;
        Bitmap first, second;
        RenderPicture(source, o, false, 19, 11, first);
        second = first;
        RenderPicture(source, o, false, 19, 11, second);
        ASSERT_EQ(first.pixelFormat(), colourDepthFormat(index));
        ASSERT_EQ(first.byteSize(), second.byteSize());
        EXPECT_EQ(std::memcmp(first.bits(), second.bits(), first.byteSize()), 0) << index;
        EXPECT_EQ(first.colorTable().size(), second.colorTable().size());
    }
}
