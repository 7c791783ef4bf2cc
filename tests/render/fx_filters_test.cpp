#include "render/fx_filters.h"

#include <gtest/gtest.h>

#include <random>

#include "render/buffer_test_util.h"

namespace grabwell {
namespace {

using testing::Greens;
using testing::LoadGreys;
using testing::LoadRandom;
using testing::Pixels;

// The filter written out as defined: clamped coordinates, read from the buffer being written.
void referenceConvolve(TFastBMP& b, const TKernel3x3& k) {
    int divisor = 0;
    for (auto w : k) divisor += w;
    if (divisor == 0) divisor = 1;
    for (int y = 0; y < b.Height; ++y)
        for (int x = 0; x < b.Width; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j)
                        sum += k[3 * i + j] * (&b.Pixel(ClampRange(x + i - 1, 0, b.Width - 1),
                                                         ClampRange(y + j - 1, 0, b.Height - 1)).Blue)[c];
                (&b.Pixel(x, y).Blue)[c] = ClampToByte(sum / divisor);
            }
}

TEST(Convolve3x3, SharpensInPlaceWithNewNeighbours) {
    struct Case { int w, h; std::vector<int> in, out; };
    const std::vector<Case> cases{
        {3, 3, {100, 100, 100, 100, 200, 100, 100, 100, 100}, {95, 96, 96, 96, 234, 94, 94, 95, 95}},
        {3, 1, {50, 100, 150}, {43, 100, 156}},
        {2, 2, {77, 77, 77, 77}, {77, 77, 77, 77}},
    };
    for (const Case& c : cases) {
        TFastBMP b;
        b.SetSize(c.w, c.h);
        for (int i = 0; i < c.w * c.h; ++i) b.Pixel(i % c.w, i / c.w) = testing::Grey(c.in[i]);
        Convolve3x3(b, SharpenKernel);
        EXPECT_EQ(Greens(b), c.out) << c.w << "x" << c.h;
    }
}

TEST(Convolve3x3, ZeroSumKernelDividesByOne) {
    TFastBMP b;
    LoadGreys(b, 3, 1, {10, 20, 40});
    Convolve3x3(b, TKernel3x3{0, -1, 0, 0, 0, 0, 0, 1, 0});  // right minus (new) left
    EXPECT_EQ(Greens(b), (std::vector<int>{10, 30, 10}));
}

TEST(Convolve3x3, MatchesTheDefinitionOnNoiseForManyKernels) {
    std::mt19937 rng(11);
    std::vector<TKernel3x3> kernels{SharpenKernel, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 0, 0, 0, 0},
                                    {1, 2, 1, 2, -30, 2, 1, 2, 1}, {-1, -1, -1, -1, 9, -1, -1, -1, -1},
                                    {32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767},
                                    {-32768, 0, 0, 0, 0, 0, 0, 0, 0}};
    for (int n = 0; n < 8; ++n) {
        TKernel3x3 k;
        for (auto& w : k) w = std::int16_t(int(rng() % 401) - 200);
        kernels.push_back(k);
    }
    for (auto [w, h] : {std::pair{37, 23}, std::pair{700, 3}, std::pair{300, 40}, std::pair{1, 5}, std::pair{5, 1}, std::pair{2, 2}, std::pair{1, 1}}) {
        for (const TKernel3x3& k : kernels) {
            // Noise, and flat blocks where the in-place chain along a row comes to stand still.
            for (bool blocks : {false, true}) {
                TFastBMP got, want;
                if (blocks) testing::LoadBlocks(got, w, h, std::uint32_t(w * 100 + h));
                else LoadRandom(got, w, h, std::uint32_t(w * 100 + h));
                want.CopyFrom(got);
                Convolve3x3(got, k);
                referenceConvolve(want, k);
                ASSERT_EQ(Pixels(got), Pixels(want)) << w << "x" << h << " kernel " << k[0] << "," << k[4] << " blocks " << blocks;
            }
        }
    }
}

TEST(Emboss, MeanOfPixelAndComplementOfLowerRight) {
    TFastBMP b;
    LoadGreys(b, 3, 3, {100, 100, 100, 100, 100, 100, 0, 255, 0});
    Emboss(b);
    EXPECT_EQ(Greens(b), (std::vector<int>{127, 127, 127, 50, 177, 177, 0, 255, 127}));

    TFastBMP flat;
    flat.SetSize(5, 2);
    for (int i = 0; i < 10; ++i) flat.Pixel(i % 5, i / 5) = testing::Bgr(3, 140, 255);
    Emboss(flat);
    for (const TPixelBGR& p : Pixels(flat)) EXPECT_EQ(p, testing::Grey(127));
}

TEST(Emboss, ChannelsAreIndependentAndEdgesRepeat) {
    TFastBMP b, original;
    LoadRandom(b, 7, 4, 5);
    original.CopyFrom(b);
    Emboss(b);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x)
            for (int c = 0; c < 3; ++c) {
                const int n = (&original.Pixel(std::min(x + 1, 6), std::min(y + 1, 3)).Blue)[c];
                const int p = (&original.Pixel(x, y).Blue)[c];
                EXPECT_EQ((&b.Pixel(x, y).Blue)[c], ((255 - n) + p) >> 1) << x << "," << y;
            }
}

TEST(Filters, EmptyBuffersAreLeftAlone) {
    for (auto [w, h] : {std::pair{0, 0}, std::pair{3, 0}, std::pair{0, 3}}) {
        TFastBMP b;
        b.SetSize(w, h);
        Convolve3x3(b, SharpenKernel);
        Emboss(b);
        EXPECT_TRUE(b.Empty());
    }
}

}  // namespace
}  // namespace grabwell
