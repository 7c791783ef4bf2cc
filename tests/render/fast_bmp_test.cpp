#include "render/fast_bmp.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>

#include "platform/bitmap.h"
#include "render/fast_draw.h"
#include "render/buffer_test_util.h"

namespace grabwell {
namespace {

using testing::Bgr;
using testing::Grey;
using testing::Greens;
using testing::LoadGreys;
using testing::Pixels;

TEST(FastRgbHelpers, ClampAndConvert) {
    EXPECT_EQ(ClampRange(5, 10, 3), 3);  // High is tested first
    EXPECT_EQ(ClampRange(-1, 0, 9), 0);
    EXPECT_EQ(ClampRange(12, 0, 9), 9);
    EXPECT_EQ(ClampToByte(-7), 0);
    EXPECT_EQ(ClampToByte(300), 255);
    EXPECT_EQ(ClampToByte(77), 77);
    EXPECT_EQ(ColorToPixel(0x00FF8040), Bgr(0xFF, 0x80, 0x40));
    EXPECT_EQ(ColorToPixel(0xAAFF8040), Bgr(0xFF, 0x80, 0x40));
}

TEST(FastBmp, SetSizeKeepsTheRowInvariants) {
    struct Case { int width, rowSize, gap; };
    for (Case c : {Case{4, 12, 0}, Case{5, 16, 1}, Case{6, 20, 2}, Case{7, 24, 3}, Case{1, 4, 1}}) {
        TFastBMP b;
        b.SetSize(c.width, 3);
        EXPECT_EQ(b.Width, c.width);
        EXPECT_EQ(b.Height, 3);
        EXPECT_EQ(b.RowSize, c.rowSize) << c.width;
        EXPECT_EQ(b.Gap, c.gap) << c.width;
        EXPECT_EQ(b.Gap, b.RowSize - 3 * b.Width);
        EXPECT_EQ(b.ByteSize, 3 * c.rowSize);
        ASSERT_EQ(b.Rows.size(), 3u);
        for (int y = 0; y < 3; ++y) EXPECT_EQ(reinterpret_cast<std::uint8_t*>(b.Rows[y]), b.Bits + y * b.RowSize);
    }
}

TEST(FastBmp, SameSizeKeepsPixelsAndNewSizeStartsOver) {
    TFastBMP b;
    LoadGreys(b, 2, 2, {1, 2, 3, 4});
    b.SetSize(2, 2);
    EXPECT_EQ(Greens(b), (std::vector<int>{1, 2, 3, 4}));
    b.SetSize(3, 1);
    EXPECT_EQ(b.ByteSize, 12);
    EXPECT_EQ(Pixels(b), std::vector<TPixelBGR>(3, Grey(0)));
}

TEST(FastBmp, SizesWithoutMemoryLeaveAnEmptyBufferThatIgnoresEverything) {
    TFastBMP huge;
    huge.SetSize(100000, 100000);  // 30 GB: more than a buffer may hold
    EXPECT_TRUE(huge.Empty());
    EXPECT_EQ(huge.Width, 0);
    EXPECT_EQ(huge.Bits, nullptr);
    TFastBMP negative;
    negative.SetSize(-3, 4);
    EXPECT_TRUE(negative.Empty());
    EXPECT_EQ(negative.Width, 0);

    TFastBMP full;
    LoadGreys(full, 2, 2, {9, 9, 9, 9});
    for (TFastBMP* empty : {&huge, &negative}) {
        Bitmap canvas(4, 4, PixelFormat::Bits24);
        FillRect(*empty, 0, 0, 5, 5, Grey(1));
        empty->Draw(canvas, 0, 0);
        empty->Stretch(canvas, 0, 0, 4, 4);
        empty->DrawTiled(canvas, 0, 0, 4, 4);
        empty->ResizeTo(full);
        empty->ResizeBilinearTo(full);
        empty->TileInto(full);
        full.ResizeTo(*empty);
        full.ResizeBilinearTo(*empty);
        full.CopyRectTo(*empty, 0, 0, 2, 2, 0, 0);
        EXPECT_EQ(canvas.pixel(0, 0), clWhite);
    }
    EXPECT_EQ(Greens(full), (std::vector<int>{9, 9, 9, 9}));
}

TEST(FastBmp, LoadFromHandleConvertsEveryFormatAsThePlatformShowsIt) {
    for (PixelFormat pf : {PixelFormat::Bits1, PixelFormat::Bits4, PixelFormat::Bits8, PixelFormat::Bits16,
                           PixelFormat::Bits24, PixelFormat::Bits32}) {
        Bitmap bmp(5, 3, pf);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) bmp.setPixel(x, y, rgbToColor(std::uint8_t(x * 60), std::uint8_t(y * 120), 200));
        TFastBMP b;
        b.LoadFromHandle(bmp);
        ASSERT_EQ(b.Width, 5);
        ASSERT_EQ(b.Height, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) EXPECT_EQ(b.Pixel(x, y), ColorToPixel(bmp.pixel(x, y))) << int(pf);
    }
}

TEST(FastBmp, LoadFromABitmapDoneWithGivesTheSamePixelsAndEmptiesIt) {
    // 701 x 500 at 24 bits is a large block whose pixels are taken over where they lie; the
    // small one and the 32-bit one are converted. Rows of 701 pixels have padding, which the
    // bitmap's rows fill with stray bytes here: the buffer's padding must still read zero.
    for (auto [w, h, pf] : {std::tuple{701, 500, PixelFormat::Bits24}, std::tuple{7, 3, PixelFormat::Bits24},
                            std::tuple{701, 500, PixelFormat::Bits32}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " " + std::to_string(int(pf)));
        Bitmap bmp(w, h, pf);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) bmp.setPixel(x, y, rgbToColor(std::uint8_t(x * 7), std::uint8_t(y * 3), std::uint8_t(x ^ y)));
        const std::size_t used = std::size_t(w) * std::size_t(bmp.bitsPerPixel() / 8);
        for (int y = 0; y < h; ++y) std::memset(bmp.row(y) + used, 0xA5, std::size_t(bmp.stride()) - used);
        TFastBMP want;
        want.LoadFromHandle(bmp);
        const std::uint8_t* pixels = bmp.bits();
        TFastBMP got;
        got.LoadFromHandle(std::move(bmp));
        EXPECT_TRUE(bmp.empty());
        ASSERT_EQ(got.ByteSize, want.ByteSize);
        EXPECT_EQ(std::memcmp(got.Bits, want.Bits, std::size_t(want.ByteSize)), 0);  // padding included
        if (w == 701 && pf == PixelFormat::Bits24) EXPECT_EQ(got.Bits, pixels);
    }
}

TEST(FastBmp, CopyFromTakesSizeAndBytes) {
    TFastBMP a, b;
    LoadGreys(a, 3, 2, {1, 2, 3, 4, 5, 6});
    LoadGreys(b, 1, 1, {0});
    b.CopyFrom(a);
    EXPECT_EQ(b.Width, 3);
    EXPECT_EQ(b.RowSize, 12);
    EXPECT_EQ(Greens(b), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(FastBmp, DrawCopiesOneToOneClippedToTheBitmap) {
    TFastBMP b;
    LoadGreys(b, 2, 2, {10, 20, 30, 40});
    Bitmap canvas(3, 3, PixelFormat::Bits32);
    b.Draw(canvas, 1, -1);
    EXPECT_EQ(canvas.pixel(1, 0), rgbToColor(30, 30, 30));
    EXPECT_EQ(canvas.pixel(2, 0), rgbToColor(40, 40, 40));
    EXPECT_EQ(canvas.pixel(1, 1), clWhite);
    EXPECT_EQ(canvas.pixel(0, 0), clWhite);
}

TEST(FastBmp, DrawRectStretchAndTiles) {
    TFastBMP b;
    LoadGreys(b, 2, 2, {10, 20, 30, 40});
    auto grey = [](const Bitmap& c, int x, int y) { return int(redOf(c.pixel(x, y))); };

    Bitmap part(3, 1, PixelFormat::Bits24);
    b.DrawRect(part, 0, 0, 3, 1, 1, 1);  // only the one source pixel inside the buffer is drawn
    EXPECT_EQ(grey(part, 0, 0), 40);
    EXPECT_EQ(grey(part, 1, 0), 255);

    Bitmap big(4, 4, PixelFormat::Bits24);
    b.Stretch(big, 0, 0, 4, 4);  // nearest pixel: every source pixel becomes a 2 x 2 block
    const std::vector<int> expect{10, 10, 20, 20, 10, 10, 20, 20, 30, 30, 40, 40, 30, 30, 40, 40};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(grey(big, i % 4, i / 4), expect[i]) << i;

    Bitmap small(1, 1, PixelFormat::Bits24);
    b.StretchRect(small, 0, 0, 1, 1, 1, 0, 1, 2);  // column 1 squeezed into one pixel: centre sample
    EXPECT_EQ(grey(small, 0, 0), 40);

    Bitmap tiled(5, 3, PixelFormat::Bits24);
    b.DrawTiled(tiled, 0, 0, 4, 3);
    EXPECT_EQ(grey(tiled, 2, 0), 10);
    EXPECT_EQ(grey(tiled, 3, 2), 20);
    EXPECT_EQ(grey(tiled, 4, 0), 255);  // outside the tiled area
}

TEST(FastBmp, CopyRectToAndTileIntoClipToBothBuffers) {
    TFastBMP src, dst;
    LoadGreys(src, 2, 2, {1, 2, 3, 4});
    LoadGreys(dst, 3, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0});
    src.CopyRectTo(dst, 2, -1, 5, 5, 0, 0);
    EXPECT_EQ(Greens(dst), (std::vector<int>{0, 0, 3, 0, 0, 0, 0, 0, 0}));
    src.TileInto(dst);
    EXPECT_EQ(Greens(dst), (std::vector<int>{1, 2, 1, 3, 4, 3, 1, 2, 1}));
    dst.CopyRectTo(dst, 0, 1, 3, 2, 0, 0);  // overlapping copy within one buffer
    EXPECT_EQ(Greens(dst), (std::vector<int>{1, 2, 1, 1, 2, 1, 3, 4, 3}));
}

TEST(FastBmp, ResizeBilinearSamplesOnFifteenBitSteps) {
    TFastBMP src, dst;
    LoadGreys(src, 2, 1, {0, 255});
    dst.SetSize(4, 1);
    src.ResizeBilinearTo(dst);
    EXPECT_EQ(Greens(dst), (std::vector<int>{0, 63, 127, 191}));

    // Two rows and two columns: weights from both directions.
    LoadGreys(src, 2, 2, {0, 100, 200, 40});
    dst.SetSize(2, 4);  // StepX 16384, StepY 8192
    src.ResizeBilinearTo(dst);
    EXPECT_EQ(Greens(dst), (std::vector<int>{0, 50, 50, 67, 100, 85, 150, 102}));
    dst.SetSize(4, 2);
    src.ResizeBilinearTo(dst);
    EXPECT_EQ(Greens(dst), (std::vector<int>{0, 25, 50, 75, 100, 92, 85, 77}));
}

TEST(FastBmp, ResizeBilinearSpecialSizes) {
    TFastBMP src, dst;
    LoadGreys(src, 3, 2, {1, 2, 3, 4, 5, 6});
    dst.SetSize(3, 2);
    src.ResizeBilinearTo(dst);  // same size: exact copy
    EXPECT_EQ(Greens(dst), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    TFastBMP zero;
    zero.SetSize(0, 5);
    src.ResizeBilinearTo(zero);
    EXPECT_TRUE(zero.Empty());

    LoadGreys(src, 1, 2, {7, 9});  // one pixel wide: nearest neighbour
    dst.SetSize(2, 4);
    src.ResizeBilinearTo(dst);
    EXPECT_EQ(Greens(dst), (std::vector<int>{7, 7, 7, 7, 9, 9, 9, 9}));
}

// Bilinear resampling exactly as defined, for comparison with the routine's shortcuts.
void referenceBilinear(const TFastBMP& s, TFastBMP& d) {
    const int stepX = ((s.Width - 1) * 32768) / d.Width, stepY = ((s.Height - 1) * 32768) / d.Height;
    for (int i = 0, Y = 0; i < d.Height; ++i, Y += stepY) {
        const int upper = Y >> 15, lower = s.Height == 1 ? upper : upper + 1;
        const int fy = Y & 32767, gy = 32768 - fy;
        for (int j = 0, X = 0; j < d.Width; ++j, X += stepX) {
            const int fx = X & 32767;
            const int wP1 = (fx * gy) >> 15, wP = gy - wP1, wQ1 = (fx * fy) >> 15, wQ = fy - wQ1;
            for (int c = 0; c < 3; ++c) {
                auto at = [&](int x, int y) { return int((&s.Pixel(x, y).Blue)[c]); };
                const int x0 = X >> 15;
                (&d.Pixel(j, i).Blue)[c] = std::uint8_t(
                    (at(x0, upper) * wP + at(x0 + 1, upper) * wP1 + at(x0, lower) * wQ + at(x0 + 1, lower) * wQ1) >> 15);
            }
        }
    }
}

TEST(FastBmp, ResizeBilinearMatchesTheDefinition) {
    for (auto [sw, sh, dw, dh] : {std::array{37, 23, 19, 11}, std::array{37, 23, 80, 50}, std::array{5, 1, 13, 3},
                                  std::array{64, 48, 63, 47}, std::array{10, 10, 10, 3}}) {
        for (bool blocks : {false, true}) {
            TFastBMP src, got, want;
            if (blocks) testing::LoadBlocks(src, sw, sh, 4);
            else testing::LoadRandom(src, sw, sh, 4);
            got.SetSize(dw, dh);
            want.SetSize(dw, dh);
            src.ResizeBilinearTo(got);
            referenceBilinear(src, want);
            EXPECT_EQ(Pixels(got), Pixels(want)) << sw << "x" << sh << " -> " << dw << "x" << dh;
        }
    }
}

TEST(FastBmp, ResizeBilinearIntoAPictureDrawsWhatTheBufferWouldHold) {
    // Into the area inside a 3-pixel border, which must stay as it was.
    for (auto [sw, sh, dw, dh] : {std::array{37, 23, 19, 11}, std::array{37, 23, 80, 50}, std::array{2, 9, 5, 4}}) {
        SCOPED_TRACE(std::to_string(sw) + "x" + std::to_string(sh) + " -> " + std::to_string(dw) + "x" + std::to_string(dh));
        TFastBMP src, buffer;
        testing::LoadRandom(src, sw, sh, 9);
        buffer.SetSize(dw, dh);
        src.ResizeBilinearTo(buffer);
        Bitmap want(dw + 6, dh + 6, PixelFormat::Bits24), got(dw + 6, dh + 6, PixelFormat::Bits24);
        want.fill(0x123456);
        got.fill(0x123456);
        buffer.Draw(want, 3, 3);
        ASSERT_TRUE(src.ResizeBilinearInto(got, 3, 3, dw, dh));
        EXPECT_EQ(std::memcmp(got.bits(), want.bits(), want.byteSize()), 0);
    }
    // Elsewhere it draws nothing and says so: one column, the same size, outside, not 24 bits.
    TFastBMP wide, narrow;
    testing::LoadRandom(wide, 8, 8, 1);
    testing::LoadRandom(narrow, 1, 8, 1);
    Bitmap picture(20, 20, PixelFormat::Bits24), deep(20, 20, PixelFormat::Bits32);
    EXPECT_FALSE(narrow.ResizeBilinearInto(picture, 0, 0, 5, 5));
    EXPECT_FALSE(wide.ResizeBilinearInto(picture, 0, 0, 8, 8));
    EXPECT_FALSE(wide.ResizeBilinearInto(picture, 16, 0, 5, 5));
    EXPECT_FALSE(wide.ResizeBilinearInto(picture, 0, -1, 5, 5));
    EXPECT_FALSE(wide.ResizeBilinearInto(deep, 0, 0, 5, 5));
    EXPECT_EQ(picture.pixel(0, 0), clWhite);
    EXPECT_EQ(picture.pixel(17, 2), clWhite);
    EXPECT_EQ(deep.pixel(2, 2), clWhite);
}

TEST(FastBmp, ResizeToShrinksOrReplicatesBlocks) {
    struct Case { int sw, sh; std::vector<int> src; int dw, dh; std::vector<int> expect; };
    const std::vector<Case> cases{
        {1, 1, {5}, 3, 3, {5, 5, 5, 5, 5, 5, 5, 5, 5}},        // block of 4, clipped
        {4, 1, {1, 2, 3, 4}, 2, 3, {1, 3, 1, 3, 1, 3}},        // shrinking in x: both axes step
        {2, 2, {1, 2, 3, 4}, 4, 4, {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}},  // scale 2: blocks of 2
        {2, 1, {1, 2}, 5, 1, {1, 1, 2, 2, 2}},                 // scale 2.5: blocks of 3, the later one wins
        {3, 1, {1, 2, 3}, 3, 2, {1, 2, 3, 1, 2, 3}},           // scale 1 and 2
    };
    for (const Case& c : cases) {
        TFastBMP src, dst;
        src.SetSize(c.sw, c.sh);
        for (int i = 0; i < c.sw * c.sh; ++i) src.Pixel(i % c.sw, i / c.sw) = Grey(c.src[i]);
        dst.SetSize(c.dw, c.dh);
        src.ResizeTo(dst);
        EXPECT_EQ(Greens(dst), c.expect) << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh;
    }
}

TEST(FillRect, ClampsEachCornerThenOrdersThem) {
    struct Case { int x1, y1, x2, y2; std::vector<int> expect; };
    const std::vector<Case> cases{
        {0, 0, 3, 2, {1, 1, 1, 1, 1, 1}},   // one past the corner: whole buffer
        {2, 1, 1, 0, {0, 1, 1, 0, 1, 1}},   // reversed bounds
        {-9, -9, 0, 0, {1, 0, 0, 0, 0, 0}}, // negative corner clamped to 0
        {1, 1, 1, 1, {0, 0, 0, 0, 1, 0}},   // inclusive single pixel
    };
    for (const Case& c : cases) {
        TFastBMP b;
        LoadGreys(b, 3, 2, {0, 0, 0, 0, 0, 0});
        FillRect(b, c.x1, c.y1, c.x2, c.y2, Grey(1));
        EXPECT_EQ(Greens(b), c.expect) << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2;
    }
}

}  // namespace
}  // namespace grabwell
