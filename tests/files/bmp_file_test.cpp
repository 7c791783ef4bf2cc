#include "files/bmp_file.h"

#include <gtest/gtest.h>

#include "files/picture_errors.h"
#include "files_test_util.h"

namespace grabwell {
namespace {

using test::ScratchFolder;

// A bitmap file around a header of the given size and the given pixel bytes (bottom-up unless
// the height is negative).
struct BmpLayout {
    std::uint32_t headerSize = 40;
    std::int32_t width = 0, height = 0;
    int bitCount = 24;
    std::uint32_t compression = 0;
    std::vector<Rgb> table;
    std::array<std::uint32_t, 4> masks{};  // written inside V4/V5 headers, after an info header for bit fields
    std::vector<std::uint8_t> pixels;
};

std::vector<std::uint8_t> MakeBmp(const BmpLayout& s) {
    std::vector<std::uint8_t> dib;
    ByteWriter w(dib);
    w.u32(s.headerSize);
    if (s.headerSize == 12) {
        w.u16(std::uint16_t(s.width)), w.i16(std::int16_t(s.height)), w.u16(1), w.u16(std::uint16_t(s.bitCount));
        for (const Rgb& c : s.table) w.u8(c.b), w.u8(c.g), w.u8(c.r);
    } else {
        w.i32(s.width), w.i32(s.height), w.u16(1), w.u16(std::uint16_t(s.bitCount));
        w.u32(s.compression), w.u32(std::uint32_t(s.pixels.size())), w.i32(2835), w.i32(2835);
        w.u32(std::uint32_t(s.table.size())), w.u32(0);
        if (s.headerSize > 40) {
            for (auto m : s.masks) w.u32(m);
            w.zeros(s.headerSize - 56);
        } else if (s.compression == 3) {
            for (int i = 0; i < 3; ++i) w.u32(s.masks[i]);
        }
        for (const Rgb& c : s.table) w.u8(c.b), w.u8(c.g), w.u8(c.r), w.u8(0);
    }
    std::vector<std::uint8_t> file;
    ByteWriter f(file);
    f.u16(0x4D42), f.u32(std::uint32_t(14 + dib.size() + s.pixels.size())), f.u32(0), f.u32(std::uint32_t(14 + dib.size()));
    f.bytes(dib.data(), dib.size());
    f.bytes(s.pixels.data(), s.pixels.size());
    return file;
}

struct VariantCase {
    const char* name;
    BmpLayout layout;
    PixelFormat format;
    std::vector<std::vector<TColor>> rows;  // expected colours, top row first
};

const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

std::vector<VariantCase> Variants() {
    std::vector<VariantCase> v;
    // 1 bit, own two colours; 3 wide: rows padded to 4 bytes.
    v.push_back({"bits1", {40, 3, 2, 1, 0, {kRed, kBlue}, {}, {0xA0, 0, 0, 0, 0x40, 0, 0, 0}}, PixelFormat::Bits1,
                 {{0x0000FF, 0xFF0000, 0x0000FF}, {0xFF0000, 0x0000FF, 0xFF0000}}});
    // 4 bits with a short table (colours used = 3).
    v.push_back({"bits4", {40, 3, 1, 4, 0, {kRed, kGreen, kBlue}, {}, {0x01, 0x20, 0, 0}}, PixelFormat::Bits4,
                 {{0x0000FF, 0x00FF00, 0xFF0000}}});
    // Core header, 8 bits, three-byte table entries.
    v.push_back({"core8", {12, 2, 1, 8, 0, std::vector<Rgb>(256, kBlack), {}, {0, 0, 0, 0}}, PixelFormat::Bits8,
                 {{0x000000, 0x000000}}});
    v.back().layout.table[0] = kGreen;
    v.back().rows = {{0x00FF00, 0x00FF00}};
    // RLE8: a run, an absolute run (odd, padded), end of line, delta, end of bitmap.
    v.push_back({"rle8",
                 {40, 4, 3, 8, 1, {kWhite, kRed, kGreen, kBlue},
                  {},
                  {2, 1, 0, 3, 2, 3, 1, 0, /*eol*/ 0, 0, /*delta*/ 0, 2, 1, 1, 1, 3, 0, 1}},
                 PixelFormat::Bits8,
                 {{0xFFFFFF, 0xFF0000, 0xFFFFFF, 0xFFFFFF},
                  {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
                  {0x0000FF, 0x0000FF, 0x00FF00, 0xFF0000}}});
    // RLE4: alternating run, absolute run of three nibbles (two bytes), end.
    v.push_back({"rle4", {40, 5, 1, 4, 2, {kWhite, kRed, kGreen, kBlue}, {}, {2, 0x12, 0, 3, 0x31, 0x20, 0, 1}},
                 PixelFormat::Bits4, {{0x0000FF, 0x00FF00, 0xFF0000, 0x0000FF, 0x00FF00}}});
    // 16 bits: plain (5-5-5), 5-6-5 masks, 4-4-4 masks.
    v.push_back({"rgb555", {40, 2, 1, 16, 0, {}, {}, {0x00, 0x7C, 0x1F, 0x00}}, PixelFormat::Bits15,
                 {{0x0000FF, 0xFF0000}}});
    v.push_back({"bitfields565", {40, 2, 1, 16, 3, {}, {0xF800, 0x07E0, 0x001F, 0}, {0xE0, 0x07, 0x00, 0xF8}},
                 PixelFormat::Bits16, {{0x00FF00, 0x0000FF}}});
    v.push_back({"bitfields444", {40, 2, 1, 16, 3, {}, {0x0F00, 0x00F0, 0x000F, 0}, {0x0F, 0x00, 0x80, 0x08}},
                 PixelFormat::Bits24, {{0xFF0000, 0x008888}}});
    // 32 bits: red and blue swapped by the masks; V4 and V5 headers with alpha.
    v.push_back({"bitfields32", {40, 1, 1, 32, 3, {}, {0xFF, 0xFF00, 0xFF0000, 0}, {0x10, 0x20, 0x30, 0}},
                 PixelFormat::Bits32, {{0x302010}}});
    v.push_back({"v4", {108, 1, 1, 32, 3, {}, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, {0x10, 0x20, 0x30, 0xFF}},
                 PixelFormat::Bits32, {{0x102030}}});
    v.push_back({"v5", {124, 2, 1, 24, 0, {}, {}, {1, 2, 3, 4, 5, 6, 0, 0}}, PixelFormat::Bits24,
                 {{0x010203, 0x040506}}});
    // Top-down 24 bits: the first stored row is the top one.
    v.push_back({"topdown", {40, 1, -2, 24, 0, {}, {}, {0, 0, 255, 0, 255, 0, 0, 0}}, PixelFormat::Bits24,
                 {{0x0000FF}, {0xFF0000}}});
    return v;
}

class BmpVariants : public ::testing::TestWithParam<VariantCase> {};

TEST_P(BmpVariants, DecodesToTheExpectedColoursAndFormat) {
    const VariantCase& c = GetParam();
    const Bitmap b = DecodeBmp(MakeBmp(c.layout));
    EXPECT_EQ(b.pixelFormat(), c.format);
    ASSERT_EQ(b.height(), int(c.rows.size()));
    ASSERT_EQ(b.width(), int(c.rows[0].size()));
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) EXPECT_EQ(b.pixel(x, y), c.rows[y][x]) << x << "," << y;
}

TEST_P(BmpVariants, ReadingTheFileGivesTheSamePicture) {
    test::ScratchFolder dir;
    const auto bytes = MakeBmp(GetParam().layout);
    test::WriteBytes(dir / "v.bmp", bytes);
    const Bitmap fromFile = ReadBmpFile(dir / "v.bmp");
    const Bitmap decoded = DecodeBmp(bytes);
    EXPECT_EQ(fromFile.pixelFormat(), decoded.pixelFormat());
    EXPECT_EQ(fromFile.colorTable(), decoded.colorTable());
    test::ExpectSamePixels(fromFile, decoded);
}

INSTANTIATE_TEST_SUITE_P(Files, BmpVariants, ::testing::ValuesIn(Variants()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BmpFile, RoundTripKeepsEveryPixelFormat) {
    for (PixelFormat f : {PixelFormat::Bits1, PixelFormat::Bits4, PixelFormat::Bits8, PixelFormat::Bits15,
                          PixelFormat::Bits16, PixelFormat::Bits24, PixelFormat::Bits32}) {
        const Bitmap original = test::ColourfulPicture(37, 11, f);
        const Bitmap back = DecodeBmp(EncodeBmp(original));
        EXPECT_EQ(back.pixelFormat(), f);
        EXPECT_EQ(back.colorTable(), original.colorTable());
        test::ExpectSamePixels(back, original);
    }
}

TEST(BmpFile, ImageMagickReadsOursAndWeReadImageMagicks) {
    if (!test::HaveTool("convert")) GTEST_SKIP() << "ImageMagick is not installed";
    ScratchFolder dir;
    for (PixelFormat f : {PixelFormat::Bits1, PixelFormat::Bits4, PixelFormat::Bits8, PixelFormat::Bits15,
                          PixelFormat::Bits16, PixelFormat::Bits24, PixelFormat::Bits32}) {
        const Bitmap original = test::ColourfulPicture(29, 7, f);
        test::WriteBytes(dir / "ours.bmp", EncodeBmp(original));
        const Bitmap seen = test::ReadWithImageMagick(dir / "ours.bmp");
        ASSERT_FALSE(seen.empty()) << int(f);
        // ImageMagick widens 5- and 6-bit channels its own way: allow the rounding difference.
        const bool packed = f == PixelFormat::Bits15 || f == PixelFormat::Bits16;
        test::ExpectSamePixels(seen, original, packed ? 4 : 0);
    }
    // ImageMagick's own files: V5 24-bit, 8-bit palette, RLE8, the old core header.
    test::WriteBytes(dir / "ours.bmp", EncodeBmp(test::ColourfulPicture(40, 9)));
    const char* variants[] = {"BMP:", "-type palette BMP3:", "-colors 16 -compress RLE BMP3:", "-type palette BMP2:",
                              "-type truecoloralpha BMP:"};
    for (const char* v : variants) {
        const std::string args(v);
        const auto split = args.rfind(' ');
        const std::string options = split == std::string::npos ? "" : args.substr(0, split);
        const std::string prefix = split == std::string::npos ? args : args.substr(split + 1);
        ASSERT_EQ(test::Run("convert '" + (dir / "ours.bmp") + "' " + options + " " + prefix + "'" + (dir / "im.bmp") + "'"), 0) << v;
        const Bitmap reference = test::ReadWithImageMagick(dir / "im.bmp");
        const Bitmap ours = DecodeBmp(test::ReadBytes(dir / "im.bmp"));
        test::ExpectSamePixels(ours, reference);
    }
}

TEST(BmpFile, DamagedFilesGiveClearErrors) {
    const std::vector<std::uint8_t> good = EncodeBmp(test::ColourfulPicture(16, 16));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "the file ends inside the file header"});
    cases.push_back({"no signature", {'P', 'K', 0, 0}, "it is not a bitmap file"});
    auto truncated = good;
    truncated.resize(good.size() - 100);
    cases.push_back({"short pixels", truncated, "the pixel data ends early"});
    auto huge = good;
    ByteWriter(huge).patchU32(18, 100000);
    cases.push_back({"huge", huge, "too large"});
    auto depth = good;
    depth[28] = 7;
    cases.push_back({"depth 7", depth, "unsupported colour depth"});
    auto header = good;
    ByteWriter(header).patchU32(14, 77);
    cases.push_back({"odd header", header, "unknown size"});
    auto zero = good;
    ByteWriter(zero).patchU32(18, 0);
    cases.push_back({"no width", zero, "no picture size"});
    auto jpegInside = good;
    ByteWriter(jpegInside).patchU32(30, 4);
    cases.push_back({"jpeg compression", jpegInside, "unsupported compression"});
    for (const auto& c : cases) {
        try {
            DecodeBmp(c.bytes);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const DecodeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(BmpFile, ShortFilesOnDiskGiveTheDecodersFault) {
    test::ScratchFolder dir;
    auto bytes = EncodeBmp(test::ColourfulPicture(64, 64));
    bytes.resize(bytes.size() - 500);
    test::WriteBytes(dir / "short.bmp", bytes);
    try {
        ReadBmpFile(dir / "short.bmp");
        FAIL();
    } catch (const DecodeError& e) {
        EXPECT_STREQ(e.what(), "the pixel data ends early");
    }
    // Missing only the last row's padding still reads.
    auto unpadded = EncodeBmp(test::ColourfulPicture(3, 2));
    unpadded.resize(unpadded.size() - 3);
    test::WriteBytes(dir / "unpadded.bmp", unpadded);
    EXPECT_EQ(ReadBmpFile(dir / "unpadded.bmp").pixel(2, 0), test::ColourfulPicture(3, 2).pixel(2, 0));
}

TEST(BmpFile, RunLengthDataBeyondThePictureIsDropped) {
    // Runs past the row end and deltas past the last row must not write outside the picture.
    BmpLayout s{40, 2, 2, 8, 1, {kWhite, kRed}, {}, {255, 1, 0, 2, 200, 200, 5, 1, 0, 0, 9, 1}};
    const Bitmap b = DecodeBmp(MakeBmp(s));
    EXPECT_EQ(b.pixel(0, 1), 0x0000FFu);
    EXPECT_EQ(b.pixel(1, 1), 0x0000FFu);
}

}  // namespace
}  // namespace grabwell
