// The writer's parts: the optimised octree and string table against literal reference versions,
// the fast lookup's cell rule, compaction by use, colour maps, and the parts' errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include <sstream>

#include "gif/gif_byte_reader.h"
#include "gif/gif_color_lookup.h"
#include "gif/gif_lzw_encoder.h"
#include "gif/gif_quantizer.h"
#include "gif/gif_reduce.h"
#include "gif/gif_reference.h"
#include "platform/palettes.h"
#include "gif/gif_test_support.h"

namespace grabwell::giftest {
namespace {

struct OctreeCase {
    const char* name;
    int maxColors;
    std::function<Bitmap()> make;
};
void PrintTo(const OctreeCase& c, std::ostream* os) { *os << c.name; }

Bitmap noise24(int w, int h, std::uint32_t seed, int spread) {
    Lcg rng{seed};
    return bitmap24(w, h, [&](int x, int y) {
        const auto n = [&] { return int(rng.next() % std::uint32_t(spread)); };
        return Rgb{std::uint8_t((x * 2 + n()) & 255), std::uint8_t((y * 3 + n()) & 255), std::uint8_t((x + y + n()) & 255)};
    });
}

Bitmap runsAndText(int w, int h) {
    return bitmap24(w, h, [](int x, int y) {
        if ((x / 3 + y) % 13 == 0) return Rgb{0, 0, 0};
        if (y % 17 < 2) return Rgb{std::uint8_t(x), 40, 200};
        return Rgb{255, 255, 255};
    });
}

class OctreeMatchesReference : public ::testing::TestWithParam<OctreeCase> {};

TEST_P(OctreeMatchesReference, SameColoursInTheSameOrder) {
    const Bitmap picture = GetParam().make();
    reference::Octree expected(GetParam().maxColors);
    TColorQuantizer perPixel(GetParam().maxColors);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint8_t* p = picture.row(y) + 3 * x;
            expected.Add(p[2], p[1], p[0]);
            perPixel.AddColor(p[2], p[1], p[0]);
        }
    TColorQuantizer whole(GetParam().maxColors);
    whole.AddBitmap24(picture);
    const auto colours = expected.Colors();
    EXPECT_LE(colours.size(), std::size_t(GetParam().maxColors));
    EXPECT_EQ(whole.ColorTable(), colours);
    EXPECT_EQ(perPixel.ColorTable(), colours);
    // The picture in 32 bits, its unused fourth byte full of noise, gives the same tree.
    Bitmap words = picture.convertedTo(PixelFormat::Bits32);
    Lcg rng{9};
    for (int y = 0; y < words.height(); ++y)
        for (int x = 0; x < words.width(); ++x) words.row(y)[4 * x + 3] = std::uint8_t(rng.next());
    TColorQuantizer fromWords(GetParam().maxColors);
    fromWords.AddBitmap32(words);
    EXPECT_EQ(fromWords.ColorTable(), colours);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, OctreeMatchesReference,
    ::testing::Values(OctreeCase{"wideNoise236", 236, [] { return noise24(160, 120, 1, 256); }},
                      OctreeCase{"narrowNoise236", 236, [] { return noise24(200, 150, 2, 12); }},
                      OctreeCase{"runs236", 236, [] { return runsAndText(300, 80); }},
                      OctreeCase{"gradient236", 236, [] { return bitmap24(256, 64, [](int x, int y) { return Rgb{std::uint8_t(x), std::uint8_t(y * 4), 128}; }); }},
                      OctreeCase{"noise7", 7, [] { return noise24(64, 64, 3, 256); }},
                      OctreeCase{"rootReduced1", 1, [] { return noise24(32, 32, 4, 256); }}),
    [](const auto& info) { return std::string(info.param.name); });

Bytes subBlocks(const Bytes& data, int m) {
    Bytes out = {std::uint8_t(m)};
    TGIFWriter::WriteSubBlocks(out, data.data(), data.size());
    return out;
}

TEST(LzwEncoder, MatchesTheLiteralHashTableEncoder) {
    Lcg rng{9};
    std::vector<std::pair<std::vector<std::uint8_t>, int>> cases;
    std::vector<std::uint8_t> noise(40000), runs, two(5000), single = {3};
    for (auto& p : noise) p = std::uint8_t(rng.next());
    for (int i = 0; i < 30000; ++i) runs.push_back(std::uint8_t((i / 700) % 5 == 0 ? rng.next() % 4 : 17));
    for (auto& p : two) p = std::uint8_t(rng.next() % 2);
    cases = {{noise, 8}, {runs, 8}, {two, 2}, {single, 2}, {std::vector<std::uint8_t>(100000, 1), 2}};
    for (const auto& [pixels, m] : cases) {
        Bytes ours;
        TLZWEncoder().Encode(ours, pixels.data(), pixels.size(), 1 << m, m);
        EXPECT_EQ(ours, subBlocks(reference::lzw(pixels, m), m)) << pixels.size();
    }
}

// Codes of an encoded stream, read with the decoder's width rule.
std::vector<unsigned> readCodes(const Bytes& encoded, int m) {
    Bytes data;
    for (std::size_t at = 1; at < encoded.size() && encoded[at] != 0; at += encoded[at] + 1u)
        data.insert(data.end(), encoded.begin() + std::ptrdiff_t(at + 1), encoded.begin() + std::ptrdiff_t(at + 1 + encoded[at]));
    std::vector<unsigned> codes;
    unsigned width = unsigned(m) + 1, next = (1u << m) + 2, acc = 0, bits = 0;
    bool afterClear = true;
    for (const auto byte : data) {
        acc |= unsigned(byte) << bits;
        bits += 8;
        while (bits >= width) {
            const unsigned code = acc & ((1u << width) - 1);
            acc >>= width;
            bits -= width;
            codes.push_back(code);
            if (code == (1u << m)) {
                width = unsigned(m) + 1;
                next = (1u << m) + 2;
                afterClear = true;
                continue;
            }
            if (code == (1u << m) + 1) return codes;
            if (!afterClear && next < 4096 && ++next == (1u << width) && width < 12) ++width;
            afterClear = false;
        }
    }
    return codes;
}

TEST(LzwEncoder, ClearsAfterAssigningCode4094) {
    // Random pixels make a new string at almost every step: 258..4094 are assigned by the codes
    // that follow the first clear, and the code after the 4094th assignment is followed by a clear.
    Lcg rng{5};
    std::vector<std::uint8_t> pixels(20000);
    for (auto& p : pixels) p = std::uint8_t(rng.next());
    Bytes encoded;
    TLZWEncoder().Encode(encoded, pixels.data(), pixels.size(), 256, 8);
    const auto codes = readCodes(encoded, 8);
    std::vector<std::size_t> clears;
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == 256) clears.push_back(i);
    ASSERT_GE(clears.size(), 3u);
    EXPECT_EQ(clears[0], 0u);
    EXPECT_EQ(clears[1] - clears[0] - 1, 4095u - 258u + 1u);  // 3837 assignments + the code before the clear
    EXPECT_EQ(clears[2] - clears[1], clears[1] - clears[0]);
    EXPECT_EQ(codes.back(), 257u);
}

TEST(LzwEncoder, PixelOutsideTheColourCountFails) {
    const std::vector<std::uint8_t> pixels = {0, 1, 4};
    Bytes out;
    EXPECT_EQ(gifError([&] { TLZWEncoder().Encode(out, pixels.data(), pixels.size(), 4, 2); }), "Color not in color table");
}

TEST(FastColorLookup, CellHoldsItsLowestEntryAndTheFirstSearchDecides) {
    // Entries 0 and 1 share cell (0,0,0): a pixel equal to entry 1 still gets entry 0.
    TFastColorLookup shared(std::vector<Rgb>{{0, 0, 0}, {6, 6, 6}, {200, 0, 0}});
    EXPECT_EQ(shared.Lookup(6, 6, 6), 0);
    EXPECT_EQ(shared.Lookup(200, 0, 0), 2);
    // An empty cell takes the nearest entry of its first pixel (sum of absolute differences) for all.
    TFastColorLookup first(std::vector<Rgb>{{104, 104, 104}, {125, 125, 125}});
    EXPECT_EQ(first.Lookup(112, 112, 112), 0);  // 24 against 39
    EXPECT_EQ(first.Lookup(119, 119, 119), 0);  // same cell, though entry 1 is nearer now
    TFastColorLookup later(std::vector<Rgb>{{104, 104, 104}, {125, 125, 125}});
    EXPECT_EQ(later.Lookup(119, 119, 119), 1);
    // Ties go to the first entry.
    TFastColorLookup tie(std::vector<Rgb>{{10, 10, 10}, {30, 30, 30}});
    EXPECT_EQ(tie.Lookup(20, 20, 20), 0);
}

// Against a plain scan, over random palettes of every size, with few component values so that
// distances tie often: a cell holding entries answers with its lowest one, any other cell with
// the first entry of the smallest sum of absolute differences.
TEST(FastColorLookup, FirstSearchOfACellFindsTheFirstNearestEntry) {
    std::mt19937 random(7);
    const auto cellOf = [](int r, int g, int b) { return ((b >> 3) << 10) | ((g >> 3) << 5) | (r >> 3); };
    for (int round = 0; round < 300; ++round) {
        const int levels = round % 3 == 0 ? 4 : 256;
        const auto component = [&] { return std::uint8_t(int(random() % unsigned(levels)) * (255 / (levels - 1))); };
        std::vector<Rgb> palette(1 + random() % 256);
        for (Rgb& c : palette) c = {component(), component(), component()};
        for (int query = 0; query < 8; ++query) {
            const int r = int(random() % 256), g = int(random() % 256), b = int(random() % 256);
            int expected = -1, nearest = 1 << 30;
            for (std::size_t i = 0; i < palette.size() && expected < 0; ++i)
                if (cellOf(palette[i].r, palette[i].g, palette[i].b) == cellOf(r, g, b)) expected = int(i);
            for (std::size_t i = 0; i < palette.size() && expected < 0; ++i) {
                const int d = std::abs(r - palette[i].r) + std::abs(g - palette[i].g) + std::abs(b - palette[i].b);
                if (d < nearest) nearest = d;
            }
            for (std::size_t i = 0; i < palette.size() && expected < 0; ++i)
                if (std::abs(r - palette[i].r) + std::abs(g - palette[i].g) + std::abs(b - palette[i].b) == nearest)
                    expected = int(i);
            TFastColorLookup lookup(palette);
            ASSERT_EQ(lookup.Lookup(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)), expected)
                << "round " << round << " colour " << r << "," << g << "," << b;
        }
    }
}

TEST(CubeLookup, MapsEachComponentByPlusThreeDivFiftyOne) {
    EXPECT_EQ(CubeColorLookup::LookupInline(0, 0, 0), 0);
    EXPECT_EQ(CubeColorLookup::LookupInline(255, 255, 255), 215);
    EXPECT_EQ(CubeColorLookup::LookupInline(48, 47, 0), 36);  // (48+3) div 51 = 1, (47+3) div 51 = 0
    EXPECT_EQ(webCubePalette()[36 * 2 + 6 * 3 + 4], (Rgb{102, 153, 204}));
}

TEST(OctreePalette, SystemColoursAroundTheQuantiserColoursAndEntryZeroBetween) {
    const Bitmap picture = bitmap24(4, 1, [](int x, int) { return x < 2 ? Rgb{10, 20, 30} : Rgb{200, 100, 50}; });
    const auto palette = octreeSystemPalette(picture);
    const auto& system = systemDefaultPalette();
    ASSERT_EQ(palette.size(), 256u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(palette[std::size_t(i)], system[std::size_t(i)]);
    for (int i = 10; i < 20; ++i) EXPECT_EQ(palette[std::size_t(236 + i)], system[std::size_t(i)]);
    EXPECT_EQ(palette[10], (Rgb{10, 20, 30}));
    EXPECT_EQ(palette[11], (Rgb{200, 100, 50}));
    for (int i = 12; i < 246; ++i) EXPECT_EQ(palette[std::size_t(i)], palette[0]) << i;
}

TEST(CompactByUse, SortsByUseWithTheExactQuicksortAndDropsUnusedEntries) {
    // Uses by index: 5, 9, 5, 0, 9. The quicksort gives 1, 4, 2, 0 (a stable sort would give 1, 4, 0, 2).
    TGIFImage image;
    TGIFSubImage frame(&image);
    const std::vector<Rgb> colours = {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}};
    frame.ColorMap.Assign(colours);
    const int uses[5] = {5, 9, 5, 0, 9};
    for (int i = 0; i < 5; ++i) frame.Data.insert(frame.Data.end(), std::size_t(uses[i]), std::uint8_t(i));
    frame.CompactColorMapByUse();
    EXPECT_TRUE(frame.ColorMap.Sorted());
    const std::vector<Rgb> expected = {colours[1], colours[4], colours[2], colours[0]};
    EXPECT_EQ(std::vector<Rgb>(frame.ColorMap.Colors().begin(), frame.ColorMap.Colors().end()), expected);
    const std::uint8_t newIndex[5] = {3, 0, 2, 255, 1};
    std::size_t at = 0;
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < uses[i]; ++k) EXPECT_EQ(frame.Data[at++], newIndex[i]);
}

TEST(CompactByUse, AlreadyInOrderMovesNothingAndKeepsUnusedEntries) {
    TGIFImage image;
    TGIFSubImage frame(&image);
    frame.ColorMap.Assign(std::vector<Rgb>{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    frame.Data = {0, 0, 0, 1};
    frame.CompactColorMapByUse();
    EXPECT_EQ(frame.ColorMap.Count(), 3);
    EXPECT_TRUE(frame.ColorMap.Sorted());
    EXPECT_EQ(frame.Data, (std::vector<std::uint8_t>{0, 0, 0, 1}));
}

TEST(ColorMap, BitsPerPixelGrowthAndErrors) {
    const std::pair<int, int> bpp[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {8, 3}, {9, 4}, {128, 7}, {129, 8}, {256, 8}};
    for (const auto& [n, bits] : bpp) EXPECT_EQ(gifBitsPerPixel(n), bits) << n;
    TGIFColorMap map;
    map.Add({1, 2, 3});
    EXPECT_EQ(map.Capacity(), 16u);
    for (int i = 1; i < 17; ++i) map.Add({});
    EXPECT_EQ(map.Capacity(), 32u);
    map.SetSorted(true);
    map.Delete(16);
    EXPECT_FALSE(map.Sorted());
    while (map.Count() < 256) map.Add({});
    EXPECT_EQ(map.Capacity(), 256u);
    EXPECT_EQ(gifError([&] { map.Add({}); }), "Color table overflow");
    EXPECT_EQ(gifError([&] { map.Delete(256); }), "Invalid color index");
    EXPECT_EQ(gifError([&] { map.Color(-1); }), "Invalid color index");
}

TEST(ReducedBitmap, RefusesOtherFormatsAndEmptySizes) {
    EXPECT_EQ(gifError([] { TDIBWriter(4, 4, PixelFormat::Bits16); }), "Unsupported PixelFormat");
    EXPECT_EQ(gifError([] { TDIBWriter(0, 4, PixelFormat::Bits8); }), "Invalid image dimensions");
    EXPECT_EQ(gifError([] { TDIBWriter(4, 0, PixelFormat::Bits24); }), "Invalid image dimensions");
}

TEST(Extensions, CheckTheirOwnIntroducerAndLabel) {
    const std::pair<Bytes, std::string> cases[] = {
        {{0x2C, 0xF9, 4, 0, 0, 0, 0, 0}, "Invalid extension introducer"},
        {{0x21, 0xFE, 4, 0, 0, 0, 0, 0}, "Internal error: Extension Instance does not match Extension Label"},
    };
    for (const auto& [bytes, message] : cases) {
        std::istringstream in(std::string(bytes.begin(), bytes.end()));
        GifByteReader reader(in);
        TGIFGraphicControlExtension gce(nullptr);
        EXPECT_EQ(gifError([&] { gce.LoadFromReader(reader); }), message);
    }
}

}  // namespace
}  // namespace grabwell::giftest
