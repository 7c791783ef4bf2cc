// giflib as an independent decoder and encoder: it reads our files to the same pixels, and we
// read the files it writes to the same first frame.
#include <gtest/gtest.h>

#include "gif/gif_test_support.h"
#include "gif/giflib_support.h"

namespace grabwell::giftest {
namespace {

struct Picture {
    const char* name;
    std::function<Bitmap()> make;
    bool transparentWhite = false;
};
void PrintTo(const Picture& p, std::ostream* os) { *os << p.name; }

Bitmap screenshotLike(int w, int h) {
    return bitmap24(w, h, [](int x, int y) {
        if (y < 6) return Rgb{0, 84, 227};                     // title bar
        if ((x / 7 + y / 5) % 11 == 0) return Rgb{0, 0, 0};    // text
        if (x % 23 == 0) return Rgb{192, 192, 192};            // lines
        return Rgb{255, 255, 255};
    });
}

Bitmap photoLike(int w, int h) {
    Lcg rng{7};
    return bitmap24(w, h, [&](int x, int y) {
        const int n = int(rng.next() % 24);
        return Rgb{std::uint8_t((x * 5 + n) & 255), std::uint8_t((y * 3 + n) & 255), std::uint8_t((x * y / 7 + n) & 255)};
    });
}

// 256 colours of random indices: every string is new, so the table fills and clears often.
Bitmap noise8(int w, int h) {
    Bitmap b(w, h, PixelFormat::Bits8);
    std::vector<Rgb> table;
    for (int i = 0; i < 256; ++i) table.push_back({std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7)});
    b.setColorTable(table);
    Lcg rng{3};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.row(y)[x] = std::uint8_t(rng.next());
    return b;
}

Bitmap twoColour(int w, int h) {
    Bitmap b(w, h, PixelFormat::Bits1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, (x * x + y) % 3 ? clWhite : clBlack);
    return b;
}

Bitmap sixteenColour(int w, int h) {
    Bitmap b(w, h, PixelFormat::Bits4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.row(y)[x >> 1] = std::uint8_t(((x * 3 + y) % 16) << 4 | ((x * 3 + 3 + y) % 16));
    return b;
}

class OurFilesInGiflib : public ::testing::TestWithParam<Picture> {};

TEST_P(OurFilesInGiflib, DecodeToTheSamePixelsAndColours) {
    Bitmap source = GetParam().make();
    if (GetParam().transparentWhite) {
        source.setTransparent(true);
        source.setTransparentColor(clWhite);
    }
    TGIFImage gif;
    gif.SetPaletteMode(8);
    gif.Assign(source);
    const Bytes bytes = gif.SaveToBytes();
    const TGIFSubImage& frame = *gif.Images().front();

    const GiflibImage decoded = giflibDecode(bytes);
    ASSERT_EQ(decoded.frames.size(), 1u);
    const GiflibFrame& f = decoded.frames[0];
    EXPECT_EQ(f.width, source.width());
    EXPECT_EQ(f.height, source.height());
    EXPECT_EQ(f.raster, frame.Data);
    const auto colours = frame.ColorMap.Colors();
    ASSERT_GE(f.localMap.size(), colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) EXPECT_EQ(f.localMap[i], colours[i]) << i;

    // Indexed pictures keep their colours exactly; the others show their palette colour.
    const bool exact = source.bitsPerPixel() <= 8;
    const Rgb transparentBlack{0, 0, 0};
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const Rgb shown = f.localMap[f.raster[std::size_t(y) * std::size_t(f.width) + std::size_t(x)]];
            const Rgb original = colorToRgb(source.pixel(x, y));
            if (GetParam().transparentWhite && original == Rgb{255, 255, 255}) {
                ASSERT_EQ(shown, transparentBlack);
            } else if (exact) {
                ASSERT_EQ(shown, original) << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, OurFilesInGiflib,
                         ::testing::Values(Picture{"screenshot", [] { return screenshotLike(301, 97); }},
                                           Picture{"photo", [] { return photoLike(257, 190); }},
                                           Picture{"noise8", [] { return noise8(211, 150); }},
                                           Picture{"twoColour", [] { return twoColour(37, 19); }},
                                           Picture{"sixteenColour", [] { return sixteenColour(33, 21); }},
                                           Picture{"transparent", [] { return screenshotLike(120, 40); }, true},
                                           Picture{"onePixel", [] { return bitmap24(1, 1, [](int, int) { return Rgb{9, 8, 7}; }); }}),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<Rgb> ramp(int n) {
    std::vector<Rgb> c;
    for (int i = 0; i < n; ++i) c.push_back({std::uint8_t(i * 255 / (n - 1)), std::uint8_t(i * 37), std::uint8_t(255 - i)});
    return c;
}

std::vector<std::uint8_t> pattern(int w, int h, int colours, int seed) {
    std::vector<std::uint8_t> p(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p[std::size_t(y * w + x)] = std::uint8_t(((x / 3) * seed + y * y + x * y) % colours);
    return p;
}

void expectFrameColours(Bitmap& shown, int left, int top, int w, int h, const std::vector<std::uint8_t>& pixels,
                        const std::vector<Rgb>& map) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(colorToRgb(shown.pixel(left + x, top + y)), map[pixels[std::size_t(y * w + x)]]) << x << "," << y;
}

TEST(GiflibFilesInOurs, InterlacedFrameWithGlobalTable) {
    const auto map = ramp(16);
    const auto pixels = pattern(45, 29, 16, 5);
    GiflibWriter w(45, 29, map);
    w.frame(0, 0, 45, 29, pixels, /*interlace=*/true);
    TGIFImage gif;
    EXPECT_TRUE(load(gif, w.finish()).empty());
    ASSERT_EQ(gif.Images().size(), 1u);
    EXPECT_TRUE(gif.Images()[0]->Interlaced());
    EXPECT_EQ(gif.Images()[0]->Data, pixels);
    Bitmap shown = gif.GetBitmap();
    ASSERT_EQ(shown.width(), 45);
    expectFrameColours(shown, 0, 0, 45, 29, pixels, map);
}

TEST(GiflibFilesInOurs, AnimationWithLocalTablesAndExtensionsGivesTheFirstFrame) {
    const auto global = ramp(4), first = ramp(64), second = ramp(256);
    const auto pixels1 = pattern(50, 40, 64, 3), pixels2 = pattern(50, 40, 256, 11);
    GiflibWriter w(50, 40, global);
    w.loopExtension(0);
    w.comment("made by giflib");
    w.graphicControl(-1, 10);
    w.frame(0, 0, 50, 40, pixels1, false, first);
    w.graphicControl(3, 10);
    w.frame(0, 0, 50, 40, pixels2, true, second);
    TGIFImage gif;
    EXPECT_TRUE(load(gif, w.finish()).empty());
    ASSERT_EQ(gif.Images().size(), 2u);
    const auto& extensions = gif.Images()[0]->Extensions;
    ASSERT_EQ(extensions.size(), 3u);
    EXPECT_EQ(dynamic_cast<TGIFAppExtNSLoop*>(extensions[0].get())->Loops(), 0);
    EXPECT_EQ(dynamic_cast<TGIFCommentExtension*>(extensions[1].get())->Text(), "made by giflib");
    EXPECT_TRUE(gif.Images()[1]->Transparent());
    EXPECT_EQ(gif.Images()[1]->TransparentIndex(), 3);
    EXPECT_EQ(gif.Images()[1]->Data, pixels2);
    Bitmap shown = gif.GetBitmap();
    expectFrameColours(shown, 0, 0, 50, 40, pixels1, first);
}

TEST(GiflibFilesInOurs, FirstFrameSmallerThanTheScreenLiesOnWhite) {
    const auto map = ramp(8);
    const auto pixels = pattern(20, 10, 8, 7);
    GiflibWriter w(40, 30, map);
    w.frame(5, 7, 20, 10, pixels);
    TGIFImage gif;
    load(gif, w.finish());
    Bitmap shown = gif.GetBitmap();
    ASSERT_EQ(shown.width(), 40);
    ASSERT_EQ(shown.height(), 30);
    expectFrameColours(shown, 5, 7, 20, 10, pixels, map);
    for (const auto& [x, y] : {std::pair{0, 0}, {4, 7}, {25, 7}, {5, 17}, {39, 29}})
        EXPECT_EQ(shown.pixel(x, y), clWhite) << x << "," << y;
}

}  // namespace
}  // namespace grabwell::giftest
