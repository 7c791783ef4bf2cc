#include "files/png_codec.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "files/picture_errors.h"
#include "files/picture_loader.h"
#include "files/picture_writer.h"
#include "files_test_util.h"

namespace grabwell {
namespace {

using test::ScratchFolder;

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

struct Ihdr {
    int bitDepth, colourType, interlace;
    friend bool operator==(const Ihdr&, const Ihdr&) = default;
};

Ihdr IhdrOf(const std::vector<std::uint8_t>& png) { return {png.at(24), png.at(25), png.at(28)}; }

// Where the first chunk of the type starts (its length field).
std::size_t ChunkAt(const std::vector<std::uint8_t>& png, const std::string& type) {
    for (std::size_t at = 8; at + 12 <= png.size(); at += 12 + BigEndian32(&png[at]))
        if (std::string(png.begin() + long(at) + 4, png.begin() + long(at) + 8) == type) return at;
    ADD_FAILURE() << "no " << type << " chunk";
    return 0;
}

void FixCrc(std::vector<std::uint8_t>& png, std::size_t chunk) {
    const std::uint32_t length = BigEndian32(&png[chunk]);
    const std::uint32_t crc = std::uint32_t(::crc32(0, &png[chunk + 4], length + 4));
    for (int i = 0; i < 4; ++i) png[chunk + 8 + length + i] = std::uint8_t(crc >> (24 - 8 * i));
}

std::string FaultOf(const std::vector<std::uint8_t>& bytes) {
    try {
        DecodePng(bytes);
    } catch (const DecodeError& e) {
        return e.what();
    }
    return "no error";
}

// ImageMagick's reading with transparent parts shown over white, as ours.
Bitmap ReadOverWhiteWithImageMagick(const std::string& path) {
    std::string out;
    if (test::Run("convert '" + path + "' -background white -alpha remove -alpha off -depth 8 ppm:-", &out) != 0)
        return {};
    return test::ParsePpm(out);
}

TEST(PngCodec, RoundTripKeepsPixelsAndPalettes) {
    struct Case {
        PixelFormat written, read;
        Ihdr file;
    };
    const Case cases[] = {
        {PixelFormat::Bits1, PixelFormat::Bits1, {1, 3, 0}},   {PixelFormat::Bits4, PixelFormat::Bits4, {4, 3, 0}},
        {PixelFormat::Bits8, PixelFormat::Bits8, {8, 3, 0}},   {PixelFormat::Bits15, PixelFormat::Bits24, {8, 2, 0}},
        {PixelFormat::Bits16, PixelFormat::Bits24, {8, 2, 0}}, {PixelFormat::Bits24, PixelFormat::Bits24, {8, 2, 0}},
        {PixelFormat::Bits32, PixelFormat::Bits24, {8, 2, 0}}, {PixelFormat::Device, PixelFormat::Bits24, {8, 2, 0}},
    };
    for (const Case& c : cases) {
        for (int width : {37, 1, 8}) {  // rows of odd, single and whole bytes
            const Bitmap original = test::ColourfulPicture(width, 11, c.written);
            const std::vector<std::uint8_t> png = EncodePng(original);
            EXPECT_EQ(IhdrOf(png), c.file) << int(c.written);
            const Bitmap back = DecodePng(png);
            EXPECT_EQ(back.pixelFormat(), c.read) << int(c.written);
            if (c.read != PixelFormat::Bits24) {
                EXPECT_EQ(back.colorTable(), original.colorTable());
            }
            test::ExpectSamePixels(back, original);
        }
    }
}

TEST(PngCodec, PaletteCoversEveryIndexThePixelsUse) {
    // Three colours in the table, but index 5 in the picture: it shows black, and must in the file.
    Bitmap picture(6, 2, PixelFormat::Bits8);
    picture.setColorTable({{255, 0, 0}, {0, 255, 0}, {0, 0, 255}});
    for (int x = 0; x < 6; ++x) picture.row(1)[x] = std::uint8_t(x);
    const std::vector<std::uint8_t> png = EncodePng(picture);
    EXPECT_EQ(BigEndian32(&png[ChunkAt(png, "PLTE")]), 6u * 3);
    const Bitmap back = DecodePng(png);
    test::ExpectSamePixels(back, picture);
    EXPECT_EQ(back.pixel(5, 1), clBlack);
    EXPECT_EQ(back.pixel(1, 1), 0x00FF00u);
}

TEST(PngCodec, ImageMagickReadsOurFiles) {
    if (!test::HaveTool("convert")) GTEST_SKIP() << "ImageMagick is not installed";
    ScratchFolder dir;
    for (PixelFormat f : {PixelFormat::Bits1, PixelFormat::Bits4, PixelFormat::Bits8, PixelFormat::Bits16,
                          PixelFormat::Bits24, PixelFormat::Bits32}) {
        const Bitmap original = test::ColourfulPicture(29, 7, f);
        test::WriteBytes(dir / "ours.png", EncodePng(original));
        const Bitmap seen = test::ReadWithImageMagick(dir / "ours.png");
        ASSERT_FALSE(seen.empty()) << int(f);
        test::ExpectSamePixels(seen, original);
    }
}

// Files of every colour type, bit depth, transparency and interlacing, made by Pillow and
// ImageMagick (tests/files/png_variants.py), read as ImageMagick reads them.
TEST(PngCodec, ReadsEveryKindOfFileAsImageMagickDoes) {
    if (!test::HaveTool("convert") || test::Run("/usr/bin/python3 -c 'import PIL'") != 0)
        GTEST_SKIP() << "ImageMagick or Pillow is not installed";
    ScratchFolder dir;
    ASSERT_EQ(test::Run("/usr/bin/python3 '" GRABWELL_SOURCE_DIR "/tests/files/png_variants.py' '" + dir.str() + "'"),
              0);
    struct Case {
        const char* name;
        Ihdr file;
        PixelFormat read;
    };
    const Case cases[] = {
        {"grey1", {1, 0, 0}, PixelFormat::Bits1},
        {"grey2", {2, 0, 0}, PixelFormat::Bits4},
        {"grey4", {4, 0, 0}, PixelFormat::Bits4},
        {"grey8", {8, 0, 0}, PixelFormat::Bits8},
        {"grey8_trns", {8, 0, 0}, PixelFormat::Bits8},
        {"grey16", {16, 0, 0}, PixelFormat::Bits24},
        {"grey_alpha", {8, 4, 0}, PixelFormat::Bits24},
        {"palette1", {1, 3, 0}, PixelFormat::Bits1},
        {"palette2", {2, 3, 0}, PixelFormat::Bits4},
        {"palette4_trns", {4, 3, 0}, PixelFormat::Bits4},
        {"palette8", {8, 3, 0}, PixelFormat::Bits8},
        {"rgb", {8, 2, 0}, PixelFormat::Bits24},
        {"rgb_trns", {8, 2, 0}, PixelFormat::Bits24},
        {"rgba", {8, 6, 0}, PixelFormat::Bits24},
        {"rgb16", {16, 2, 0}, PixelFormat::Bits24},
        {"rgba16", {16, 6, 0}, PixelFormat::Bits24},
        {"rgb_interlaced", {8, 2, 1}, PixelFormat::Bits24},
        {"grey1_interlaced", {1, 0, 1}, PixelFormat::Bits1},
        {"grey2_interlaced", {2, 0, 1}, PixelFormat::Bits4},
        {"palette8_trns_interlaced", {8, 3, 1}, PixelFormat::Bits8},
    };
    for (const Case& c : cases) {
        const std::string path = dir / (std::string(c.name) + ".png");
        const std::vector<std::uint8_t> png = test::ReadBytes(path);
        ASSERT_GT(png.size(), 29u) << c.name;
        EXPECT_EQ(IhdrOf(png), c.file) << c.name;
        const Bitmap ours = DecodePng(png);
        EXPECT_EQ(ours.pixelFormat(), c.read) << c.name;
        SCOPED_TRACE(c.name);
        // Sixteen-bit samples and blending round to the nearest step either way.
        test::ExpectSamePixels(ours, ReadOverWhiteWithImageMagick(path), 1);
    }
    // Transparency shows white: the transparent grey level, the palette entry of alpha 0, the
    // transparent colour.
    EXPECT_EQ(DecodePng(test::ReadBytes(dir / "grey8_trns.png")).pixel(3, 2), clWhite);
    EXPECT_EQ(DecodePng(test::ReadBytes(dir / "rgb_trns.png")).pixel(5, 1), clWhite);
    EXPECT_EQ(DecodePng(test::ReadBytes(dir / "palette4_trns.png")).colorTable().at(0), (Rgb{255, 255, 255}));
}

TEST(PngCodec, DamagedFilesAreErrors) {
    const std::vector<std::uint8_t> good = EncodePng(test::ColourfulPicture(40, 30));
    const std::vector<std::uint8_t> palette = EncodePng(test::ColourfulPicture(40, 30, PixelFormat::Bits8));
    auto contains = [](const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    };
    EXPECT_EQ(FaultOf({}), "it is not a PNG file (no PNG signature)");
    std::vector<std::uint8_t> bmp = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(FaultOf(bmp), "it is not a PNG file (no PNG signature)");

    const std::vector<std::uint8_t> cut(good.begin(), good.begin() + long(good.size() / 2));
    EXPECT_EQ(FaultOf(cut), "the PNG data is damaged (the file ends early)");

    std::vector<std::uint8_t> flipped = good;  // one byte of the compressed pixels changed
    flipped[ChunkAt(good, "IDAT") + 8 + 20] ^= 0x55;
    EXPECT_TRUE(contains(FaultOf(flipped), "the PNG data is damaged")) << FaultOf(flipped);
    FixCrc(flipped, ChunkAt(flipped, "IDAT"));  // the same with a valid checksum: the stream is bad
    EXPECT_TRUE(contains(FaultOf(flipped), "the PNG data is damaged")) << FaultOf(flipped);

    // A header claiming 60000 × 60000 is refused before the picture is allocated.
    std::vector<std::uint8_t> huge = good;
    for (std::size_t at : {16u, 20u}) huge[at] = 0, huge[at + 1] = 0, huge[at + 2] = 0xEA, huge[at + 3] = 0x60;
    FixCrc(huge, 8);
    EXPECT_TRUE(contains(FaultOf(huge), "too large")) << FaultOf(huge);

    // A palette picture without its palette.
    const std::size_t plte = ChunkAt(palette, "PLTE");
    std::vector<std::uint8_t> noPalette(palette.begin(), palette.begin() + long(plte));
    noPalette.insert(noPalette.end(), palette.begin() + long(plte + 12 + BigEndian32(&palette[plte])), palette.end());
    EXPECT_EQ(FaultOf(noPalette), "the PNG data is damaged (IDAT: Missing PLTE before IDAT)");

    EXPECT_THROW(EncodePng(Bitmap()), DecodeError);
}

TEST(PngCodec, WriterAndLoaderTakePngByExtension) {
    ScratchFolder dir;
    for (bool transparent : {false, true}) {  // the transparent mark is the GIF's alone
        Bitmap picture = test::ColourfulPicture(33, 9, PixelFormat::Device);
        const Bitmap before = picture;
        const auto r = WritePictureFile(dir / "Shot.PNG", picture, transparent);
        ASSERT_TRUE(r.ok) << r.detail;
        EXPECT_EQ(r.fileName, dir / "Shot.png");
        EXPECT_EQ(picture.pixelFormat(), PixelFormat::Device);  // the displayed picture is left as it was
        EXPECT_EQ(test::ReadBytes(r.fileName), EncodePng(before));
        test::ExpectSamePixels(LoadPictureFile(dir / "Shot.png"), before);
    }
    EXPECT_EQ(dir.names(), std::vector<std::string>{"Shot.png"});

    test::WriteBytes(dir / "bad.png", {'G', 'I', 'F', '8', '9', 'a'});
    try {
        LoadPictureFile(dir / "bad.png");
        ADD_FAILURE();
    } catch (const PictureFileError& e) {
        EXPECT_EQ(e.path(), dir / "bad.png");
        EXPECT_EQ(e.fault(), "it is not a PNG file (no PNG signature)");
    }
}

}  // namespace
}  // namespace grabwell
