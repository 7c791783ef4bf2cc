// The GIF writer's worked cases: the bytes that a bitmap becomes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/parallel_rows.h"
#include "gif/gif_test_support.h"

namespace grabwell::giftest {
namespace {

constexpr std::size_t kDescriptor = 13;  // no global table: the first block follows the screen

Bitmap screenshot(int w, int h) {
    return bitmap24(w, h, [](int x, int y) {
        if ((x + y) % 9 == 0) return Rgb{255, 255, 255};
        if (y < 3) return Rgb{0, 84, 227};
        return (x / 4) % 2 ? Rgb{192, 192, 192} : Rgb{20, 20, 20};
    });
}

Bitmap markWhiteTransparent(Bitmap b) {
    b.setTransparent(true);
    b.setTransparentColor(clWhite);
    return b;
}

TEST(GifWriter, TwoPixelPictureByteForByte) {
    Bitmap b(2, 1, PixelFormat::Bits1);
    b.setPixel(0, 0, clBlack);
    b.setPixel(1, 0, clWhite);
    // Codes (3 bits, least significant first): clear 4, 0, 1, end 5 -> 0x44 0x0A.
    const Bytes expected = {'G', 'I', 'F', '8', '7', 'a', 2, 0, 1, 0, 0x00, 0, 0,
                            0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0x80, 0, 0, 0, 255, 255, 255,
                            2, 2, 0x44, 0x0A, 0, 0x3B};
    EXPECT_EQ(encode(b), expected);
}

TEST(GifWriter, EmptyPictureIsFourteenBytes) {
    const Bytes expected = {'G', 'I', 'F', '8', '7', 'a', 0, 0, 0, 0, 0x77, 0, 0, 0x3B};
    EXPECT_EQ(encode(Bitmap()), expected);
}

TEST(GifWriter, TrueColourPictureWithoutTransparency) {
    const Bytes bytes = encode(screenshot(50, 20));
    ASSERT_GT(bytes.size(), kDescriptor + 10 + 768 + 1);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF87a");
    EXPECT_EQ(bytes[6] | bytes[7] << 8, 50);
    EXPECT_EQ(bytes[8] | bytes[9] << 8, 20);
    EXPECT_EQ(bytes[10], 0x77);
    EXPECT_EQ(bytes[kDescriptor], 0x2C);
    EXPECT_EQ(bytes[kDescriptor + 9], 0x87);
    EXPECT_EQ(bytes[kDescriptor + 10 + 768], 8);  // LZW minimum code size after 768 bytes of table
    EXPECT_EQ(bytes.back(), 0x3B);
}

TEST(GifWriter, WhiteBecomesTransparentWithTheMapSortedByUse) {
    Bitmap b = markWhiteTransparent(screenshot(50, 20));
    TGIFImage gif;
    gif.SetPaletteMode(8);
    gif.Assign(b);
    const Bytes bytes = gif.SaveToBytes();
    const TGIFSubImage& frame = *gif.Images().front();
    const int count = frame.ColorMap.Count();
    ASSERT_EQ(count, 5);  // the four used colours (white too: compaction comes first) and the appended black
    const std::uint8_t t = std::uint8_t(count - 1);
    EXPECT_EQ(frame.ColorMap.Color(t), (Rgb{0, 0, 0}));
    EXPECT_FALSE(frame.ColorMap.Sorted());  // the appended entry cleared it
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
    const Bytes gce(bytes.begin() + kDescriptor, bytes.begin() + kDescriptor + 8);
    EXPECT_EQ(gce, (Bytes{0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, t, 0x00}));
    EXPECT_EQ(bytes[kDescriptor + 8], 0x2C);
    EXPECT_EQ(bytes[kDescriptor + 8 + 9], 0x82);  // 5 entries, no sorted bit
    std::array<int, 5> uses{};
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 50; ++x) {
            const std::uint8_t index = frame.Data[std::size_t(y * 50 + x)];
            ++uses[index];
            EXPECT_EQ(index == t, (x + y) % 9 == 0) << x << "," << y;
        }
    // The entries before T are sorted by their use before the marking.
    EXPECT_GE(uses[0], uses[1]);
    EXPECT_GE(uses[1], uses[2]);
}

TEST(GifWriter, TransparencyWithoutWhiteStillCompactsTheMap) {
    Bitmap b = markWhiteTransparent(bitmap24(30, 10, [](int x, int) { return x < 20 ? Rgb{0, 0, 128} : Rgb{128, 0, 0}; }));
    TGIFImage gif;
    gif.SetPaletteMode(8);
    gif.Assign(b);
    const Bytes bytes = gif.SaveToBytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF87a");
    EXPECT_EQ(bytes[kDescriptor], 0x2C);                // no extension
    EXPECT_EQ(bytes[kDescriptor + 9], 0x80);            // two entries (black appended and removed again)
    const TGIFColorMap& map = gif.Images().front()->ColorMap;
    EXPECT_EQ(map.Color(0), (Rgb{0, 0, 128}));          // the most used first
    EXPECT_EQ(map.Color(1), (Rgb{128, 0, 0}));
}

TEST(GifWriter, TransparencyWithAllEntriesInUseKeepsTheSortedMap) {
    Bitmap b(256, 2, PixelFormat::Bits8);
    std::vector<Rgb> table;
    for (int i = 0; i < 256; ++i) table.push_back({std::uint8_t(i), std::uint8_t(255 - i), 7});
    table[5] = {255, 255, 255};
    b.setColorTable(table);
    for (int x = 0; x < 256; ++x) {
        b.row(0)[x] = std::uint8_t(x);
        b.row(1)[x] = std::uint8_t(x < 128 ? 3 : x);  // index 3 the most used: the order changes
    }
    Bytes bytes = encode(markWhiteTransparent(std::move(b)));
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
    EXPECT_EQ(bytes[kDescriptor], 0x2C);
    EXPECT_EQ(bytes[kDescriptor + 9], 0xA7);
}

TEST(GifWriter, TwoColourPictureNeedsNoReduction) {
    Bitmap b(9, 3, PixelFormat::Bits1);
    b.setPixel(4, 1, clWhite);
    const Bytes bytes = encode(b);
    EXPECT_EQ(bytes[10], 0x00);
    EXPECT_EQ(bytes[kDescriptor + 9], 0x80);
    EXPECT_EQ(bytes[kDescriptor + 10 + 6], 2);  // two-entry table, then minimum code size 2
    EXPECT_EQ(b.pixelFormat(), PixelFormat::Bits1);
}

TEST(GifWriter, OctreeModeTurnsTheSourceInto24BitsAndCubeModeMapsToTheCube) {
    Bitmap device(6, 4, PixelFormat::Bits32);
    device.fill(rgbToColor(60, 120, 180));
    TGIFImage gif;
    gif.SetPaletteMode(8);
    gif.Assign(device);
    EXPECT_EQ(device.pixelFormat(), PixelFormat::Bits24);

    Bitmap picture = bitmap24(3, 1, [](int x, int) { return Rgb{std::uint8_t(100 * x), 0, 255}; });
    TGIFImage cube;  // mode 6 is the default
    cube.Assign(picture);
    const TGIFSubImage& frame = *cube.Images().front();
    EXPECT_EQ(frame.ColorMap.Count(), 256);
    EXPECT_EQ(frame.ColorMap.Color(215), (Rgb{255, 255, 255}));
    EXPECT_EQ(frame.ColorMap.Color(216), (Rgb{0, 0, 0}));
    EXPECT_EQ(frame.Data, (std::vector<std::uint8_t>{5, 36 * 2 + 5, 36 * 3 + 5}));  // 100 and 200: levels 2 and 3
}

TEST(GifWriter, TheSameBitmapAlwaysGivesTheSameFile) {
    Lcg rng{11};
    const Bitmap photo = bitmap24(97, 61, [&](int x, int y) {
        return Rgb{std::uint8_t(x * 2 + rng.next() % 30), std::uint8_t(y * 4 + rng.next() % 30), std::uint8_t(rng.next())};
    });
    TGIFImage gif;
    gif.SetPaletteMode(8);
    Bitmap a = photo, b = screenshot(40, 40), c = photo;
    gif.Assign(a);
    const Bytes first = gif.SaveToBytes();
    gif.Assign(b);
    EXPECT_NE(gif.SaveToBytes(), first);
    gif.Assign(c);
    EXPECT_EQ(gif.SaveToBytes(), first);
    EXPECT_EQ(encode(photo), first);
}

// A large picture's indices are compressed while they are made: the same bytes and the same frame
// as one step after the other, in both palette modes, at sizes across the batches of rows the
// mapping hands on, with many full string tables, and on one thread.
TEST(GifWriter, AssignAndSaveGivesTheBytesOfAssignThenSave) {
    Lcg rng{5};
    const auto photo = [&](int w, int h) {
        return bitmap24(w, h, [&](int x, int y) {
            return Rgb{std::uint8_t(x + rng.next() % 40), std::uint8_t(y * 3 + rng.next() % 40), std::uint8_t(rng.next())};
        });
    };
    struct Case {
        Bitmap picture;
        int paletteMode, threads;
    };
    for (const Case& c : {Case{photo(257, 263), 8, 0}, Case{photo(1031, 67), 6, 0}, Case{screenshot(640, 481), 8, 0},
                          Case{photo(300, 301), 8, 1}}) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << " x " << c.picture.height() << " mode "
                                        << c.paletteMode << " threads " << c.threads);
        Bitmap a = c.picture, b = c.picture;
        TGIFImage stepByStep, sideBySide;
        stepByStep.SetPaletteMode(c.paletteMode);
        sideBySide.SetPaletteMode(c.paletteMode);
        stepByStep.Assign(a);
        const Bytes expected = stepByStep.SaveToBytes();
        SetParallelThreads(c.threads);
        const Bytes bytes = sideBySide.AssignAndSave(b);
        SetParallelThreads(0);
        EXPECT_EQ(bytes, expected);
        ASSERT_EQ(sideBySide.Images().size(), 1u);
        EXPECT_EQ(sideBySide.Images()[0]->Data, stepByStep.Images()[0]->Data);
        const auto colours = [](const TGIFImage& gif) {
            const auto map = gif.Images()[0]->ColorMap.Colors();
            return std::vector<Rgb>(map.begin(), map.end());
        };
        EXPECT_EQ(colours(sideBySide), colours(stepByStep));
        EXPECT_EQ(b.pixelFormat(), a.pixelFormat());
    }
}

// A large 32-bit picture (as the screen gives) has its octree built from its own pixels while its
// 24-bit copy is made: the same bytes, and the same 24-bit picture left behind, as on one thread.
TEST(GifWriter, ThirtyTwoBitPictureGivesTheBytesOfOneThread) {
    Lcg rng{3};
    Bitmap photo = bitmap24(389, 211, [&](int x, int y) {
        return (x / 7 + y / 5) % 3 == 0 ? Rgb{250, 250, 250}
                                        : Rgb{std::uint8_t(x + rng.next() % 20), std::uint8_t(y), std::uint8_t(rng.next())};
    });
    photo.setPixelFormat(PixelFormat::Bits32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) photo.row(y)[4 * x + 3] = std::uint8_t(rng.next());  // no part of a colour
    Bitmap one = photo, several = photo;
    TGIFImage a, b;
    a.SetPaletteMode(8);
    b.SetPaletteMode(8);
    SetParallelThreads(1);
    const Bytes expected = a.AssignAndSave(one);
    SetParallelThreads(0);
    EXPECT_EQ(b.AssignAndSave(several), expected);
    ASSERT_EQ(several.pixelFormat(), PixelFormat::Bits24);
    ASSERT_EQ(one.byteSize(), several.byteSize());
    EXPECT_TRUE(std::equal(one.bits(), one.bits() + one.byteSize(), several.bits()));
}

TEST(GifWriter, AssigningAfterALoadStartsFromAFreshHeader) {
    Bytes file = gifHeader(9, 5, {{1, 2, 3}, {4, 5, 6}});
    file[11] = 1;  // a background index and an aspect ratio the next picture must not inherit
    file[12] = 49;
    putDescriptor(file, 0, 0, 2, 1);
    putLiteralData(file, {1, 0});
    file.push_back(0x3B);
    TGIFImage gif;
    gif.SetPaletteMode(8);
    load(gif, file);
    ASSERT_FALSE(gif.Header().ColorMap.Empty());
    Bitmap b = screenshot(6, 4);
    gif.Assign(b);
    EXPECT_TRUE(gif.Header().ColorMap.Empty());
    EXPECT_EQ(gif.Header().BackgroundColorIndex, 0);
    EXPECT_EQ(gif.Header().AspectRatio, 0);
    EXPECT_EQ(gif.SaveToBytes(), encode(screenshot(6, 4)));
}

TEST(GifWriter, Errors) {
    TGIFImage empty;
    EXPECT_EQ(gifError([&] { empty.SaveToBytes(); }), "Unsupported GIF version");

    Bitmap shortTable(3, 1, PixelFormat::Bits8);
    shortTable.setColorTable({{0, 0, 0}, {1, 1, 1}});
    shortTable.row(0)[2] = 200;
    TGIFImage gif;
    gif.Assign(shortTable);
    const auto path = std::filesystem::temp_directory_path() / "grabwell_gif_writer_error.gif";
    std::filesystem::remove(path);
    EXPECT_EQ(gifError([&] { gif.SaveToFile(path.string()); }), "Color not in color table");
    EXPECT_FALSE(std::filesystem::exists(path));  // the bytes come before the file

    Bitmap tooWide(70000, 1, PixelFormat::Bits1);
    EXPECT_EQ(gifError([&] { gif.Assign(tooWide); }), "Invalid image dimensions");
}

TEST(GifWriter, SavesToFileAndStream) {
    Bitmap b = screenshot(12, 7);
    TGIFImage gif;
    gif.SetPaletteMode(8);
    gif.Assign(b);
    const auto path = std::filesystem::temp_directory_path() / "grabwell_gif_writer_file.gif";
    gif.SaveToFile(path.string());
    std::ifstream in(path, std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ostringstream stream;
    gif.SaveToStream(stream);
    const std::string s = stream.str();
    EXPECT_EQ(file, gif.SaveToBytes());
    EXPECT_EQ(Bytes(s.begin(), s.end()), file);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace grabwell::giftest
