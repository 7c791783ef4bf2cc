#include "render/fx_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "render/buffer_test_util.h"
#include "render/fast_draw.h"

namespace grabwell {
namespace {

using testing::Grey;
using testing::Greens;
using testing::LoadGreys;
using testing::LoadRandom;
using testing::Pixels;

// The mapping written out pixel by pixel, the way the turn is defined; the routine may compute
// it any way that gives the same bits.
void referenceRotate(const TFastBMP& src, TFastBMP& dst, int cx, int cy, long double angle) {
    const long double a = -angle * 3.14159265358979323846264338327950288L / 180;
    const double s = double(sinl(a)), c = double(cosl(a));
    const int offX = (dst.Width - src.Width) / 2, offY = (dst.Height - src.Height) / 2;
    for (int y = 0; y < dst.Height; ++y)
        for (int x = 0; x < dst.Width; ++x) {
            const long double dx = 2 * (x - cx) + 1, dy = 2 * (y - cy) + 1;
            const long double sx = (dx * c - dy * s - 1) / 2 + cx - offX;
            const long double sy = (dx * s + dy * c - 1) / 2 + cy - offY;
            const long ix = lrintl(sx), iy = lrintl(sy);
            if (ix < 0 || ix >= src.Width || iy < 0 || iy >= src.Height) continue;
            const long double fx = sx - ix, fy = sy - iy;
            const int ix1 = ClampRange(int(ix) + 1, 0, src.Width - 1), iy1 = ClampRange(int(iy) + 1, 0, src.Height - 1);
            for (int k = 0; k < 3; ++k) {
                auto ch = [&](int px, int py) { return int((&src.Pixel(px, py).Blue)[k]); };
                const long double top = fx * (ch(ix1, iy) - ch(ix, iy)) + ch(ix, iy);
                const long double bottom = fx * (ch(ix1, iy1) - ch(ix, iy1)) + ch(ix, iy1);
                (&dst.Pixel(x, y).Blue)[k] = ClampToByte(int(lrintl(top + fy * (bottom - top))));
            }
        }
}

TEST(SizeForRotation, BoxOfTheTurnedPicture) {
    struct Case { int w, h; long double angle; int ew, eh; };
    const std::vector<Case> cases{
        {200, 100, 90, 100, 200}, {200, 100, -90, 100, 200}, {200, 100, 180, 200, 100}, {200, 100, -180, 200, 100},
        {200, 100, 45, 212, 212}, {100, 100, 30, 137, 137},  {640, 480, 10, 714, 584},   {640, 480, 0, 640, 480},
    };
    for (const Case& c : cases) {
        TFastBMP src, dst;
        src.SetSize(c.w, c.h);
        SizeForRotation(src, dst, c.angle);
        EXPECT_EQ(dst.Width, c.ew) << c.w << "x" << c.h << " at " << double(c.angle);
        EXPECT_EQ(dst.Height, c.eh) << c.w << "x" << c.h << " at " << double(c.angle);
    }
}

// Turns src into a white buffer sized and centred as the render pipeline does.
void turn(const TFastBMP& src, TFastBMP& dst, long double angle) {
    SizeForRotation(src, dst, angle);
    FillRect(dst, 0, 0, dst.Width, dst.Height, Grey(255));
    Rotate(src, dst, dst.Width / 2, dst.Height / 2, angle);
}

TEST(Rotate, QuarterTurnsAndHalfTurnsAreExact) {
    TFastBMP src, dst;
    LoadGreys(src, 4, 2, {1, 2, 3, 4, 5, 6, 7, 8});
    turn(src, dst, 90);  // clockwise: the left column, read upward, becomes the top row
    ASSERT_EQ(dst.Width, 2);
    EXPECT_EQ(Greens(dst), (std::vector<int>{5, 1, 6, 2, 7, 3, 8, 4}));
    turn(src, dst, -90);
    EXPECT_EQ(Greens(dst), (std::vector<int>{4, 8, 3, 7, 2, 6, 1, 5}));
    turn(src, dst, 180);
    EXPECT_EQ(Greens(dst), (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));

    // Odd sides: the integer centre is half a pixel off, so one source row falls outside.
    LoadGreys(src, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    turn(src, dst, 90);
    EXPECT_EQ(Greens(dst), (std::vector<int>{4, 1, 255, 5, 2, 255, 6, 3, 255}));
}

TEST(Rotate, FortyFiveDegreesLeavesTheCornersWhite) {
    TFastBMP src, dst;
    src.SetSize(200, 100);
    FillRect(src, 0, 0, 200, 100, testing::Bgr(0, 0, 255));
    turn(src, dst, 45);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{211, 0}, std::pair{0, 211}, std::pair{211, 211}})
        EXPECT_EQ(dst.Pixel(x, y), Grey(255)) << x << "," << y;
    EXPECT_EQ(dst.Pixel(106, 106), testing::Bgr(0, 0, 255));
}

TEST(Rotate, MatchesThePerPixelMappingBitForBit) {
    TFastBMP noise, blocks;
    LoadRandom(noise, 61, 43, 7);
    testing::LoadBlocks(blocks, 150, 97, 9);  // wider than a tile, with flat areas
    for (long double angle : {1.0L, 17.0L, 45.0L, -30.0L, 90.0L, -90.0L, -135.0L, 179.0L, 180.0L, 0.5L, -2.0L, 0.01L, 89.99L})
    for (const TFastBMP* source : {&noise, &blocks}) {
        const TFastBMP& src = *source;
        TFastBMP got, want;
        SizeForRotation(src, got, angle);
        SizeForRotation(src, want, angle);
        FillRect(got, 0, 0, got.Width, got.Height, Grey(255));
        FillRect(want, 0, 0, want.Width, want.Height, Grey(255));
        Rotate(src, got, got.Width / 2, got.Height / 2, angle);
        referenceRotate(src, want, want.Width / 2, want.Height / 2, angle);
        EXPECT_EQ(Pixels(got), Pixels(want)) << double(angle);
    }
    // An off-centre turn into a smaller buffer: pixels mapping outside stay as they were.
    const TFastBMP& src = noise;
    TFastBMP got, want;
    LoadRandom(got, 20, 30, 8);
    want.CopyFrom(got);
    Rotate(src, got, 3, -4, 33);
    referenceRotate(src, want, 3, -4, 33);
    EXPECT_EQ(Pixels(got), Pixels(want));
}

// A turn written mirrored is the turn flipped afterwards, over white, for odd and even sizes
// and wider than a tile of the turn.
TEST(Rotate, MirroredIsTheTurnFlippedAfterwards) {
    TFastBMP src;
    LoadRandom(src, 150, 71, 12);
    for (long double angle : {30.0L, -90.0L, 180.0L})
        for (Mirroring mirroring : {Mirroring{true, false}, Mirroring{false, true}, Mirroring{true, true}}) {
            TFastBMP got, want;
            SizeForRotation(src, got, angle);
            SizeForRotation(src, want, angle);
            FillRect(got, 0, 0, got.Width, got.Height, Grey(255));
            FillRect(want, 0, 0, want.Width, want.Height, Grey(255));
            Rotate(src, got, got.Width / 2, got.Height / 2, angle, mirroring);
            Rotate(src, want, want.Width / 2, want.Height / 2, angle);
            if (mirroring.vertical) FlipVertical(want);
            if (mirroring.horizontal) FlipHorizontal(want);
            EXPECT_EQ(Pixels(got), Pixels(want)) << double(angle) << " " << mirroring.horizontal << mirroring.vertical;
        }
}

TEST(Flips, ReverseAndTwiceRestore) {
    TFastBMP b;
    LoadGreys(b, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    FlipVertical(b);
    EXPECT_EQ(Greens(b), (std::vector<int>{7, 8, 9, 4, 5, 6, 1, 2, 3}));
    FlipHorizontal(b);
    EXPECT_EQ(Greens(b), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}));

    TFastBMP noise, original;
    LoadRandom(noise, 6, 4, 3);
    original.CopyFrom(noise);
    FlipVertical(noise);
    FlipVertical(noise);
    FlipHorizontal(noise);
    FlipHorizontal(noise);
    EXPECT_EQ(Pixels(noise), Pixels(original));

    LoadGreys(b, 3, 1, {1, 2, 3});
    FlipVertical(b);
    EXPECT_EQ(Greens(b), (std::vector<int>{1, 2, 3}));
    LoadGreys(b, 1, 3, {1, 2, 3});
    FlipHorizontal(b);
    EXPECT_EQ(Greens(b), (std::vector<int>{1, 2, 3}));
}

TEST(Flips, BothAtOnceIsVerticalThenHorizontal) {
    for (const auto& [w, h] : {std::pair{5, 1}, std::pair{1, 4}, std::pair{7, 6}, std::pair{6, 7}}) {
        TFastBMP both, twice;
        LoadRandom(both, w, h, 11);
        twice.CopyFrom(both);
        FlipBoth(both);
        FlipVertical(twice);
        FlipHorizontal(twice);
        EXPECT_EQ(Pixels(both), Pixels(twice)) << w << " x " << h;
    }
}

TEST(Geometry, EmptyBuffersAreLeftAlone) {
    TFastBMP empty, full;
    empty.SetSize(0, 3);
    LoadGreys(full, 2, 2, {1, 2, 3, 4});
    FlipVertical(empty);
    FlipHorizontal(empty);
    FlipBoth(empty);
    Rotate(empty, full, 1, 1, 30);
    Rotate(full, empty, 0, 0, 30);
    EXPECT_EQ(Greens(full), (std::vector<int>{1, 2, 3, 4}));
    SizeForRotation(empty, full, 90);
    EXPECT_TRUE(full.Empty());
}

}  // namespace
}  // namespace grabwell
