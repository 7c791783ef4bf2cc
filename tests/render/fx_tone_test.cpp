#include "render/fx_tone.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>

#include "render/buffer_test_util.h"

namespace grabwell {
namespace {

using testing::Bgr;
using testing::Grey;
using testing::LoadPixels;
using testing::LoadRandom;
using testing::Pixels;

// Runs a per-byte adjustment over a row holding every grey value once (width 256, no padding,
// and a row of width 255 so the padding is exercised too) and returns the resulting map.
std::map<int, int> greyMap(const std::function<void(TFastBMP&)>& effect) {
    std::map<int, int> out;
    for (int width : {256, 255}) {
        TFastBMP b;
        b.SetSize(width, 2);
        for (int x = 0; x < width; ++x) b.Pixel(x, 0) = b.Pixel(x, 1) = Bgr(x, x, x);
        effect(b);
        for (int x = 0; x < width; ++x) {
            const TPixelBGR p = b.Pixel(x, 1);
            EXPECT_TRUE(p.Blue == p.Green && p.Green == p.Red && b.Pixel(x, 0) == p) << x;
            if (width == 256) out[x] = p.Green;
            else EXPECT_EQ(p.Green, out[x]) << x;
        }
    }
    return out;
}

TEST(Brightness, MovesTowardTheEndsByAmountOver256) {
    struct Case { int amount; std::map<int, int> expect; };
    const std::vector<Case> cases{
        {255, {{0, 254}, {128, 254}, {254, 254}, {255, 255}}},
        {-255, {{0, 0}, {1, 1}, {128, 1}, {255, 1}}},
        {100, {{0, 99}, {128, 177}, {255, 255}}},
        {-100, {{255, 156}, {128, 78}, {0, 0}}},
    };
    for (const Case& c : cases) {
        const auto map = greyMap([&](TFastBMP& b) { Brightness(b, c.amount); });
        for (auto [in, out] : c.expect) EXPECT_EQ(map.at(in), out) << "amount " << c.amount << " value " << in;
    }
}

TEST(Contrast, MovesAwayFromOrTowardTheMiddle) {
    struct Case { int amount; std::map<int, int> expect; };
    const std::vector<Case> cases{
        {255, {{0, 0}, {64, 1}, {126, 125}, {200, 255}}},
        {-255, {{0, 127}, {255, 129}}},
        {100, {{64, 39}, {200, 228}}},
        {-100, {{0, 50}, {255, 206}}},
    };
    for (const Case& c : cases) {
        const auto map = greyMap([&](TFastBMP& b) { Contrast(b, c.amount); });
        for (auto [in, out] : c.expect) EXPECT_EQ(map.at(in), out) << "amount " << c.amount << " value " << in;
        for (int v : {127, 128, 129}) EXPECT_EQ(map.at(v), v) << "amount " << c.amount;
    }
}

TEST(Saturation, ScalesTheDistanceFromTheEqualWeightGrey) {
    struct Case { int amount; TPixelBGR in, out; };
    const std::vector<Case> cases{
        {0, Bgr(0, 0, 255), Bgr(85, 85, 85)},
        {510, Bgr(10, 100, 200), Bgr(0, 97, 255)},
        {256, Bgr(10, 100, 200), Bgr(10, 100, 200)},
        {254, Bgr(0, 0, 255), Bgr(1, 1, 254)},
    };
    for (const Case& c : cases) {
        TFastBMP b;
        LoadPixels(b, 1, 1, {c.in});
        Saturation(b, c.amount);
        EXPECT_EQ(b.Pixel(0, 0), c.out) << c.amount;
    }
    for (int amount = 0; amount <= 510; amount += 15) {
        TFastBMP b;
        LoadPixels(b, 2, 1, {Grey(255), Grey(0)});
        Saturation(b, amount);
        EXPECT_EQ(Pixels(b), (std::vector<TPixelBGR>{Grey(255), Grey(0)})) << amount;
    }
    TFastBMP noise, copy;
    LoadRandom(noise, 37, 5, 1);
    copy.CopyFrom(noise);
    Saturation(noise, 256);
    EXPECT_EQ(Pixels(noise), Pixels(copy));
}

TEST(ShiftColors, AddsToEachChannelWithClamping) {
    TFastBMP b;
    LoadPixels(b, 3, 1, {Bgr(20, 100, 230), Bgr(255, 0, 0), Bgr(60, 70, 80)});
    ShiftColors(b, 50, 0, -50);  // red, green, blue
    EXPECT_EQ(Pixels(b), (std::vector<TPixelBGR>{Bgr(0, 100, 255), Bgr(205, 0, 50), Bgr(10, 70, 130)}));
    ShiftColors(b, -300, 300, 0);
    EXPECT_EQ(Pixels(b), (std::vector<TPixelBGR>{Bgr(0, 255, 0), Bgr(205, 255, 0), Bgr(10, 255, 0)}));
}

TEST(GrayScale, EqualWeightMeanRoundedDown) {
    TFastBMP b;
    LoadPixels(b, 3, 1, {Bgr(0, 0, 255), Bgr(1, 1, 2), Bgr(255, 255, 254)});
    GrayScale(b);
    EXPECT_EQ(Pixels(b), (std::vector<TPixelBGR>{Grey(85), Grey(1), Grey(254)}));
}

TEST(Invert, ComplementsAndTwiceRestores) {
    TFastBMP b, original;
    LoadRandom(b, 33, 7, 2);
    original.CopyFrom(b);
    Invert(b);
    EXPECT_EQ(b.Pixel(5, 3).Red, 255 - original.Pixel(5, 3).Red);
    EXPECT_EQ(b.Pixel(32, 6).Blue, 255 - original.Pixel(32, 6).Blue);
    Invert(b);
    EXPECT_EQ(Pixels(b), Pixels(original));
}

// The steps that are made in one pass give the bytes of the steps one after the other.
TEST(ToneAdjustments, CombinedPassesAreTheStepsInTurn) {
    TFastBMP all;
    all.SetSize(256, 1);
    for (int v = 0; v < 256; ++v) all.Pixel(v, 0) = Bgr(v, 255 - v, (v * 7) % 256);
    for (auto [brightness, contrast] : {std::pair{40, 30}, std::pair{-100, 255}, std::pair{255, -255}, std::pair{0, 77}}) {
        TFastBMP got, want;
        got.CopyFrom(all);
        want.CopyFrom(all);
        ToneTable(brightness, contrast).Apply(got);
        Brightness(want, brightness);
        Contrast(want, contrast);
        EXPECT_EQ(Pixels(got), Pixels(want)) << brightness << " " << contrast;
    }
    TFastBMP got, want;
    got.CopyFrom(all);
    want.CopyFrom(all);
    GrayScale(got, true);
    GrayScale(want);
    Invert(want);
    EXPECT_EQ(Pixels(got), Pixels(want));
}

TEST(ToneAdjustments, AmountsBeyondTheControlsSaturateWithoutOverflow) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    auto brighter = greyMap([](TFastBMP& b) { Brightness(b, kMax); });
    auto darker = greyMap([](TFastBMP& b) { Brightness(b, kMin); });
    auto steeper = greyMap([](TFastBMP& b) { Contrast(b, kMax); });
    EXPECT_EQ(brighter.at(3), 255);
    EXPECT_EQ(darker.at(200), 0);
    EXPECT_EQ(steeper.at(100), 0);
    EXPECT_EQ(steeper.at(200), 255);
    TFastBMP b;
    LoadPixels(b, 1, 1, {Bgr(20, 100, 230)});
    ShiftColors(b, kMin, kMax, kMin);
    EXPECT_EQ(b.Pixel(0, 0), Bgr(0, 255, 0));
}

TEST(ToneAdjustments, LeaveEmptyBuffersAlone) {
    for (auto [w, h] : {std::pair{0, 0}, std::pair{4, 0}, std::pair{0, 4}}) {
        TFastBMP b;
        b.SetSize(w, h);
        Brightness(b, 10);
        Contrast(b, 10);
        Saturation(b, 10);
        ShiftColors(b, 1, 2, 3);
        GrayScale(b);
        Invert(b);
        EXPECT_TRUE(b.Empty());
    }
}

}  // namespace
}  // namespace grabwell
