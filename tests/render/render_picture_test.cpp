#include "render/render_picture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "render/colour_depth.h"
#include "render/fast_bmp.h"
#include "render/fast_draw.h"
#include "render/fx_colors.h"
#include "render/fx_filters.h"
#include "render/fx_geometry.h"
#include "render/fx_tone.h"
#include "render/pipeline_fixtures.h"

using namespace grabwell;
using grabwell::testing::firstDifference;
using grabwell::testing::patterned;

namespace {

Bitmap render(const Bitmap& source, const PictureOptions& o, RenderResult* result = nullptr) {
    Bitmap displayed;
    const RenderResult r = RenderPicture(source, o, false, source.width(), source.height(), displayed);
    if (result) *result = r;
    return displayed;
}

}  // namespace

TEST(RenderPipeline, DefaultsShowTheSourcePixelForPixel) {
    const Bitmap source = patterned(37, 23);  // odd width: rows carry padding
    RenderResult r;
    const Bitmap displayed = render(source, PictureOptions{}, &r);
    EXPECT_EQ(firstDifference(displayed, source), "");
    EXPECT_EQ(displayed.pixelFormat(), PixelFormat::Device);
    EXPECT_EQ(r.rotation, 0);
}

// Options that change no pixel take a shorter way through the pipeline; its bytes must be those of
// the work-buffer steps (24-bit load, copy at the same size, draw at the origin), for every screen
// format and every kind of source, the unused fourth byte of 32-bit pixels included.
TEST(RenderPipeline, UnchangedPicturesHaveTheBytesOfTheWorkBufferSteps) {
    struct Restore {
        PixelFormat was = deviceFormat();
        ~Restore() { setDeviceFormat(was); }
    } restore;
    for (PixelFormat screen : {PixelFormat::Bits32, PixelFormat::Bits16, PixelFormat::Bits15}) {
        setDeviceFormat(screen);
        Bitmap device = patterned(37, 23);
        device.setPixelFormat(PixelFormat::Device);
        for (int i = 0; i < int(device.byteSize()); i += 7) device.bits()[i] ^= 0xA5;  // any bits, X bytes too
        Bitmap indexed = patterned(37, 23);
        indexed.setPixelFormat(PixelFormat::Bits8);
        for (const Bitmap* source : {&device, &indexed}) {
            for (int depth : {0, 3, 6}) {
                PictureOptions o;
                o.colorDepth = depth;
                o.frameColor = 0x00FF00;
                Bitmap expected(source->width(), source->height(), PixelFormat::Device);
                TFastBMP work;
                work.LoadFromHandle(*source);
                work.Draw(expected, 0, 0);
                Bitmap reduced = expected;
                reduceColourDepth(reduced, depth);
                const Bitmap displayed = render(*source, o);
                ASSERT_EQ(displayed.storageFormat(), reduced.storageFormat());
                ASSERT_EQ(displayed.byteSize(), reduced.byteSize());
                const std::size_t used = (std::size_t(displayed.width()) * std::size_t(displayed.bitsPerPixel()) + 7) / 8;
                for (int y = 0; y < displayed.height(); ++y)
                    ASSERT_EQ(0, std::memcmp(displayed.row(y), reduced.row(y), used))
                        << "screen " << int(screen) << ", source " << int(source->storageFormat()) << ", depth "
                        << depth << ", row " << y;
            }
        }
    }
}

TEST(RenderPipeline, SizesFollowPercentageFrameAndLimit) {
    struct Case {
        int srcW, srcH, resize, frame;
        bool explicitSize;
        int width, height, wantW, wantH;
    };
    const Case cases[] = {
        {25, 75, 10, 0, false, 25, 75, 2, 8},             // 2.5 and 7.5: halves go to the even side
        {125, 125, 10, 0, false, 125, 125, 12, 12},       // 12.5
        {100, 80, 100, 5, false, 100, 80, 110, 90},       // frame on both sides
        {1280, 1024, 400, 2, false, 1280, 1024, 1284, 1028},  // 5120 x 4096 is over the limit
        {1280, 1024, 400, 0, false, 1024, 1280, 1280, 1024},  // the fallback is never exchanged
        {300, 200, 100, 0, false, 200, 300, 200, 300},    // exchanged for a quarter turn
        {50, 40, 250, 3, true, 800, 600, 806, 606},       // explicit size ignores the percentage
        {50, 40, 100, 0, true, 2100, 2000, 2100, 2000},   // exactly 4,200,000 is allowed
        {50, 40, 100, 0, true, 2101, 2000, 50, 40},
        {50, 40, 100, 1, true, 65536, 65536, 52, 42},     // a product that wraps in 32 bits is still too large
        {50, 40, 100, 0, true, -5, 10, 0, 10},            // no negative sizes
    };
    for (const Case& c : cases) {
        PictureOptions o;
        o.resize = c.resize;
        o.frame = c.frame;
        const DisplayedSize s = displayedSizeFor(Bitmap(c.srcW, c.srcH), o, c.explicitSize, c.width, c.height);
        EXPECT_EQ(s.width, c.wantW) << c.srcW << "x" << c.srcH << " at " << c.resize << "%";
        EXPECT_EQ(s.height, c.wantH) << c.srcW << "x" << c.srcH << " at " << c.resize << "%";
    }
}

TEST(RenderPipeline, FrameSurroundsThePictureArea) {
    const Bitmap source = patterned(100, 80);
    PictureOptions o;
    o.frame = 5;
    o.frameColor = 0x0000FF;
    const Bitmap d = render(source, o);
    ASSERT_EQ(d.width(), 110);
    ASSERT_EQ(d.height(), 90);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(d.pixel(i, 45), 0x0000FFu);
        EXPECT_EQ(d.pixel(109 - i, 45), 0x0000FFu);
        EXPECT_EQ(d.pixel(55, i), 0x0000FFu);
        EXPECT_EQ(d.pixel(55, 89 - i), 0x0000FFu);
    }
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(d.pixel(x + 5, y + 5), source.pixel(x, y)) << x << "," << y;
}

TEST(RenderPipeline, RotationNearAHalfTurnSnapsAndTurns) {
    const Bitmap source = patterned(6, 4);
    PictureOptions o;
    o.rotation = -175;
    RenderResult r;
    const Bitmap d = render(source, o, &r);
    EXPECT_EQ(r.rotation, -180);
    ASSERT_EQ(d.width(), 6);
    ASSERT_EQ(d.height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(d.pixel(x, y), source.pixel(5 - x, 3 - y)) << x << "," << y;
}

TEST(RenderPipeline, SnapRanges) {
    const std::pair<int, int> cases[] = {{-180, -180}, {-170, -180}, {-169, -169}, {-101, -101}, {-100, -90},
                                         {-80, -90},   {-79, -79},   {0, 0},       {45, 45},     {79, 79},
                                         {80, 90},     {100, 90},    {101, 101},   {169, 169},   {170, 180},
                                         {180, 180}};
    for (auto [angle, snapped] : cases) EXPECT_EQ(SnapRotation(angle), snapped) << angle;
}

// The capture dispatcher exchanges the sides it asks for exactly when the render turns a quarter.
TEST(RenderPipeline, SidesAreExchangedExactlyForTheQuarterTurns) {
    for (int angle = -180; angle <= 180; ++angle)
        EXPECT_EQ(ExchangesSides(angle), SnapRotation(angle) == 90 || SnapRotation(angle) == -90) << angle;
}

TEST(RenderPipeline, TurnedPictureIsSqueezedWithWhiteCorners) {
    Bitmap source(200, 100, PixelFormat::Bits24);
    source.fill(0x0000C0);
    PictureOptions o;
    o.rotation = 45;
    RenderResult r;
    const Bitmap d = render(source, o, &r);
    EXPECT_EQ(r.rotation, 45);
    ASSERT_EQ(d.width(), 200);
    ASSERT_EQ(d.height(), 100);
    for (auto [x, y] : {std::pair{0, 0}, {199, 0}, {0, 99}, {199, 99}}) EXPECT_EQ(d.pixel(x, y), clWhite) << x << "," << y;
    EXPECT_EQ(d.pixel(100, 50), 0x0000C0u);
}

TEST(RenderPipeline, ExchangedCallFitsAQuarterTurnWithoutDistortion) {
    const Bitmap source = patterned(300, 200);
    PictureOptions o;
    o.rotation = 90;
    Bitmap d;
    RenderPicture(source, o, false, 200, 300, d);
    ASSERT_EQ(d.width(), 200);
    ASSERT_EQ(d.height(), 300);
    // Clockwise: the top-left pixel comes from the source's bottom-left one.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 200; ++x) ASSERT_EQ(d.pixel(x, y), source.pixel(y, 199 - x)) << x << "," << y;
}

// A turned picture goes through the steps in bands where they work on pixels by themselves, and
// in one pass where both flips are asked for: the bytes are those of every step done over the
// whole picture, one after the other. (A quarter turn asked with the sides exchanged draws the
// work buffer as it is.)
TEST(RenderPipeline, TurnedPictureHasTheBytesOfItsStepsOneByOne) {
    const Bitmap source = patterned(37, 53);
    PictureOptions o;
    o.rotation = 90;
    o.brightness = 30, o.contrast = -20, o.saturation = 50, o.red = 5, o.green = -5, o.blue = 9;
    o.flipVertical = o.flipHorizontal = o.emboss = o.swapColors = o.substituteColor = o.sharpen = true;
    o.color1 = source.pixel(3, 4), o.color2 = source.pixel(30, 40);
    for (const bool greyAndInvert : {false, true}) {
        o.grayScale = o.invert = greyAndInvert;
        TFastBMP want;
        want.LoadFromHandle(source);
        Brightness(want, o.brightness);
        Contrast(want, o.contrast);
        Saturation(want, o.saturation + 255);
        ShiftColors(want, o.red, o.green, o.blue);
        TFastBMP turned;
        SizeForRotation(want, turned, 90);
        FillRect(turned, 0, 0, turned.Width, turned.Height, ColorToPixel(clWhite));
        Rotate(want, turned, turned.Width / 2, turned.Height / 2, 90);
        FlipVertical(turned);
        FlipHorizontal(turned);
        Emboss(turned);
        SwapColors(turned, o.color1, o.color2);
        ReplaceColor(turned, o.color1, o.color2);
        Convolve3x3(turned, SharpenKernel);
        if (greyAndInvert) {
            GrayScale(turned);
            Invert(turned);
        }
        Bitmap d;
        RenderPicture(source, o, false, 53, 37, d);
        ASSERT_EQ(d.width(), turned.Width);
        ASSERT_EQ(d.height(), turned.Height);
        for (int y = 0; y < d.height(); ++y)
            for (int x = 0; x < d.width(); ++x)
                ASSERT_TRUE(ColorToPixel(d.pixel(x, y)) == turned.Pixel(x, y)) << x << "," << y << " " << greyAndInvert;
    }
}

TEST(RenderPipeline, SaturationScrollBarIsShiftedBy255) {
    const Bitmap source = patterned(9, 7);
    PictureOptions o;
    o.saturation = -255;
    const Bitmap d = render(source, o);

    TFastBMP expected;
    expected.LoadFromHandle(source);
    Saturation(expected, 0);
    Bitmap want(9, 7, PixelFormat::Bits24);
    expected.Draw(want, 0, 0);
    EXPECT_EQ(firstDifference(d, want), "");
    EXPECT_NE(firstDifference(d, source), "");
}

TEST(RenderPipeline, FailedRenderKeepsThePreviousPicture) {
    const Bitmap source = patterned(8, 8);
    Bitmap displayed = render(source, PictureOptions{});
    PictureOptions bad;
    bad.frame = 21;
    EXPECT_THROW(RenderPicture(source, bad, false, 8, 8, displayed), std::invalid_argument);
    EXPECT_EQ(firstDifference(displayed, source), "");
}

TEST(RenderPipeline, RenderKeepsTheTransparentMarkOfTheDisplayedPicture) {
    const Bitmap source = patterned(5, 5);
    Bitmap displayed;
    displayed.setTransparent(true);
    displayed.setTransparentColor(0x123456);
    RenderPicture(source, PictureOptions{}, false, 5, 5, displayed);
    EXPECT_TRUE(displayed.transparent());
    EXPECT_EQ(displayed.transparentColor(), 0x123456u);
}

TEST(RenderPipeline, EmptyPictureAreaLeavesOnlyTheFrame) {
    const Bitmap source = patterned(3, 3);
    PictureOptions o;
    o.resize = 10;  // 0.3 pixels round to none
    o.frame = 2;
    o.frameColor = 0x00FF00;
    const Bitmap d = render(source, o);
    ASSERT_EQ(d.width(), 4);
    ASSERT_EQ(d.height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(d.pixel(x, y), 0x00FF00u) << x << "," << y;
}

TEST(RenderPipeline, TinyPicturesTakeEveryOption) {
    PictureOptions o;
    o.frame = 2;
    o.brightness = 30, o.contrast = -20, o.saturation = 50, o.red = 5, o.green = -5, o.blue = 9;
    o.flipVertical = o.flipHorizontal = o.emboss = o.swapColors = o.substituteColor = true;
    o.sharpen = o.grayScale = o.invert = true;
    for (auto [w, h] : {std::pair{1, 1}, {1, 3}, {3, 1}, {2, 2}, {5, 3}})
        for (int angle : {0, 45, 90, -175})
            for (int depth = 0; depth < 8; ++depth) {
                o.rotation = angle;
                o.colorDepth = depth;
                const Bitmap d = render(patterned(w, h), o);
                EXPECT_EQ(d.width(), w + 4);
                EXPECT_EQ(d.height(), h + 4);
            }
}

TEST(RenderPipeline, ASourceDoneWithGivesTheSamePicture) {
    // Large enough for its pixels to be taken over as the work buffer (24 bits) or converted
    // (32 bits); the displayed picture then takes a let-go work buffer's memory.
    PictureOptions every;
    every.brightness = 20;
    every.rotation = 30;
    every.emboss = every.sharpen = every.grayScale = every.invert = every.flipVertical = true;
    every.resize = 80;
    every.frame = 4;
    PictureOptions turned;
    turned.rotation = 90;
    PictureOptions tones;
    tones.contrast = 25;
    tones.flipHorizontal = true;
    const PictureOptions none;
    for (PixelFormat pf : {PixelFormat::Bits24, PixelFormat::Bits32, PixelFormat::Device}) {
        for (const PictureOptions& o : {every, turned, tones, none}) {
            SCOPED_TRACE(std::to_string(int(pf)) + " turned " + std::to_string(o.rotation));
            Bitmap source = patterned(700, 520).convertedTo(pf);
            // A grab's fourth bytes are whatever the server left there; the picture has them 0.
            if (source.bitsPerPixel() == 32)
                for (std::size_t i = 3; i < source.byteSize(); i += 4) source.bits()[i] = 0xAB;
            const Bitmap want = render(source, o);
            Bitmap doneWith = source, got;
            const std::uint8_t* memory = doneWith.bits();
            RenderPicture(std::move(doneWith), o, false, source.width(), source.height(), got);
            EXPECT_EQ(firstDifference(got, want), "");
            EXPECT_EQ(got.pixelFormat(), want.pixelFormat());
            EXPECT_EQ(got.byteSize(), want.byteSize());
            EXPECT_EQ(std::memcmp(got.bits(), want.bits(), want.byteSize()), 0);
            // Let go once the render has worked, so that what is written next can reuse it.
            EXPECT_TRUE(doneWith.empty());
            // Rows that would be copied as they are stay where they are instead.
            if (&o == &none && concreteFormat(pf) == deviceFormat()) EXPECT_EQ(got.bits(), memory);
        }
    }
}
