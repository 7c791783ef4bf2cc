#include "files/ico_file.h"

#include <gtest/gtest.h>

#include "files/dib.h"
#include "files/picture_errors.h"
#include "files_test_util.h"

namespace grabwell {
namespace {

// One icon image: a bitmap (its rows as the file stores them, bottom-up) with its AND mask.
struct IconImage {
    int width = 0, height = 0, bitCount = 0;
    std::vector<Rgb> table;
    std::vector<std::uint8_t> pixels;  // bottom-up rows, padded
    std::vector<std::uint8_t> mask;    // bottom-up 1-bit rows, padded; empty: all opaque
    bool png = false;
};

std::vector<std::uint8_t> MakeIco(const std::vector<IconImage>& images) {
    std::vector<std::vector<std::uint8_t>> data;
    for (const auto& im : images) {
        std::vector<std::uint8_t> d;
        ByteWriter w(d);
        if (im.png) {
            const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
            w.bytes(sig, 8);
            w.zeros(32);
        } else {
            w.u32(40), w.i32(im.width), w.i32(im.height * 2), w.u16(1), w.u16(std::uint16_t(im.bitCount));
            w.u32(0), w.u32(0), w.i32(0), w.i32(0), w.u32(std::uint32_t(im.table.size())), w.u32(0);
            for (const Rgb& c : im.table) w.u8(c.b), w.u8(c.g), w.u8(c.r), w.u8(0);
            w.bytes(im.pixels.data(), im.pixels.size());
            std::vector<std::uint8_t> mask = im.mask;
            if (mask.empty()) mask.assign(DibRowBytes(im.width, 1) * std::size_t(im.height), 0);
            w.bytes(mask.data(), mask.size());
        }
        data.push_back(d);
    }
    std::vector<std::uint8_t> file;
    ByteWriter f(file);
    f.u16(0), f.u16(1), f.u16(std::uint16_t(images.size()));
    std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        f.u8(std::uint8_t(images[i].width)), f.u8(std::uint8_t(images[i].height)), f.u8(0), f.u8(0);
        f.u16(1), f.u16(std::uint16_t(images[i].bitCount));
        f.u32(std::uint32_t(data[i].size())), f.u32(offset);
        offset += std::uint32_t(data[i].size());
    }
    for (const auto& d : data) f.bytes(d.data(), d.size());
    return file;
}

// 2 × 2, 1 bit: black and red; the AND mask makes the bottom-left pixel transparent.
IconImage TwoByTwoMasked() {
    IconImage im{2, 2, 1, {{0, 0, 0}, {255, 0, 0}}, {0x40, 0, 0, 0, 0x80, 0, 0, 0}, {0x80, 0, 0, 0, 0x00, 0, 0, 0}};
    return im;
}

TEST(IcoFile, MaskedPixelsComeOutWhite) {
    const Bitmap b = DecodeIco(MakeIco({TwoByTwoMasked()}));
    ASSERT_EQ(b.width(), 2);
    ASSERT_EQ(b.height(), 2);
    EXPECT_EQ(b.pixelFormat(), PixelFormat::Device);
    EXPECT_EQ(b.pixel(0, 0), 0x0000FFu);  // top row: red, black
    EXPECT_EQ(b.pixel(1, 0), 0x000000u);
    EXPECT_EQ(b.pixel(0, 1), clWhite);    // masked black: the white background
    EXPECT_EQ(b.pixel(1, 1), 0x0000FFu);
}

TEST(IcoFile, AlphaBlendsOverWhiteAndTheLargestImageIsDrawn) {
    IconImage small{1, 1, 24, {}, {0, 0, 255, 0}, {}};
    IconImage alpha{2, 1, 32, {}, {0, 0, 255, 255, 0, 0, 0, 128}, {}};
    const Bitmap b = DecodeIco(MakeIco({small, alpha}));
    ASSERT_EQ(b.width(), 2);
    EXPECT_EQ(b.pixel(0, 0), 0x0000FFu);
    // Black at alpha 128 over white: 255 × 127 / 255 = 127.
    EXPECT_EQ(b.pixel(1, 0), rgbToColor(127, 127, 127));
}

TEST(IcoFile, EightBitWithPngSiblingUsesTheBitmapImage) {
    IconImage png;
    png.width = 0, png.png = true;
    IconImage eight{3, 1, 8, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {2, 1, 0, 0}, {}};
    const Bitmap b = DecodeIco(MakeIco({png, eight}));
    ASSERT_EQ(b.width(), 3);
    EXPECT_EQ(b.pixel(0, 0), rgbToColor(7, 8, 9));
    EXPECT_EQ(b.pixel(2, 0), rgbToColor(1, 2, 3));
}

TEST(IcoFile, ImageMagickIconsLoad) {
    if (!test::HaveTool("convert")) GTEST_SKIP() << "ImageMagick is not installed";
    test::ScratchFolder dir;
    // ImageMagick stores icons up to 255 pixels as bitmaps.
    ASSERT_EQ(test::Run("convert -size 48x32 gradient:red-blue '" + (dir / "a.ico") + "'"), 0);
    const Bitmap b = DecodeIco(test::ReadBytes(dir / "a.ico"));
    test::ExpectSamePixels(b, test::ReadWithImageMagick(dir / "a.ico"));
}

TEST(IcoFile, DamagedIconsGiveClearErrors) {
    IconImage png;
    png.png = true;
    auto truncated = MakeIco({TwoByTwoMasked()});
    truncated.resize(30);
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    const Case cases[] = {
        {{0, 0, 1}, "the file ends inside the icon header"},
        {{0, 0, 3, 0, 1, 0}, "it is not an icon file"},
        {{0, 0, 1, 0, 0, 0}, "the icon holds no image"},
        {MakeIco({png}), "only PNG images"},
        {truncated, "no readable image"},
    };
    for (const auto& c : cases) {
        try {
            DecodeIco(c.bytes);
            ADD_FAILURE() << c.message;
        } catch (const DecodeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace grabwell
