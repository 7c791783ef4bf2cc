#include "files/metafile_format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <regex>

#include "files/picture_errors.h"
#include "files_test_util.h"

namespace grabwell {
namespace {

using test::ScratchFolder;

// The shrinking loop as written: the fast search must give the same answer.
std::pair<long long, long long> ShrinkByLoop(long long w, long long h) {
    while (w * h > 2000000) w = std::max(w - 10, 10LL), h = std::max(h - 10, 10LL);
    return {w, h};
}

TEST(MetafileFormat, FitSizeShrinksBothSidesByTenUntilTwoMillionPixels) {
    EXPECT_EQ(FitMetafileSize(4000, 1000), (std::pair<int, int>{3560, 560}));
    EXPECT_EQ(FitMetafileSize(3000, 3000), (std::pair<int, int>{1410, 1410}));
    EXPECT_EQ(FitMetafileSize(2000, 1000), (std::pair<int, int>{2000, 1000}));
    EXPECT_EQ(FitMetafileSize(5, 1000000), (std::pair<int, int>{10, 200000}));  // "not less than 10" lifts 5
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        const long long w = 1 + random() % 30000, h = 1 + random() % 30000;
        const auto [fw, fh] = FitMetafileSize(w, h);
        const auto [lw, lh] = ShrinkByLoop(w, h);
        ASSERT_EQ(fw, lw) << w << "x" << h;
        ASSERT_EQ(fh, lh) << w << "x" << h;
    }
}

TEST(MetafileFormat, EnhancedFileIsHeaderBitmapRecordAndEnd) {
    const Bitmap picture = test::ColourfulPicture(50, 20);
    const auto emf = EncodeEmf(picture);
    ByteReader in(emf);
    std::vector<std::uint32_t> types;
    std::size_t pos = 0;
    while (pos + 8 <= emf.size()) {
        types.push_back(readU32(&emf[pos]));
        const std::uint32_t size = readU32(&emf[pos + 4]);
        ASSERT_EQ(size % 4, 0u);
        pos += size;
    }
    EXPECT_EQ(pos, emf.size());
    EXPECT_EQ(types, (std::vector<std::uint32_t>{EMR_HEADER, EMR_STRETCHDIBITS, EMR_EOF}));
    EXPECT_EQ(readU32(&emf[40]), kEmfSignature);
    EXPECT_EQ(readU32(&emf[48]), emf.size());
    EXPECT_EQ(readU32(&emf[52]), 3u);
    const MetafileInfo info = ProbeMetafile(emf, MetafileKind::Enhanced);
    EXPECT_EQ(info.width, 50);
    EXPECT_EQ(info.height, 20);
    EXPECT_EQ(info.bounds.right, 49);
}

TEST(MetafileFormat, PlaceableWindowsFileHasTheKeyChecksumAndAnisotropicMapping) {
    const auto wmf = EncodePlaceableWmf(test::ColourfulPicture(300, 200));
    EXPECT_EQ(readU32(&wmf[0]), kPlaceableKey);
    EXPECT_EQ(readU16(&wmf[4]), 0);                        // handle
    EXPECT_EQ(std::int16_t(readU16(&wmf[10])), 300);       // box right
    EXPECT_EQ(std::int16_t(readU16(&wmf[12])), 200);       // box bottom
    EXPECT_EQ(readU16(&wmf[14]), 96);                      // units per inch
    EXPECT_EQ(readU32(&wmf[16]), 0u);
    std::uint16_t sum = 0;
    for (int i = 0; i < 10; ++i) sum ^= readU16(&wmf[2 * i]);
    EXPECT_EQ(readU16(&wmf[20]), sum);
    EXPECT_EQ(readU32(&wmf[22 + 6]) * 2, wmf.size() - 22);  // size in words
    std::vector<std::uint16_t> functions;
    std::size_t pos = 40;
    while (pos + 6 <= wmf.size()) {
        functions.push_back(readU16(&wmf[pos + 4]));
        if (functions.back() == META_SETMAPMODE) {
            EXPECT_EQ(readU16(&wmf[pos + 6]), 8);  // anisotropic
        }
        pos += std::size_t(readU32(&wmf[pos])) * 2;
    }
    EXPECT_EQ(pos, wmf.size());
    EXPECT_EQ(functions, (std::vector<std::uint16_t>{META_SETMAPMODE, META_SETWINDOWORG, META_SETWINDOWEXT,
                                                     META_STRETCHDIB, META_EOF}));
    const MetafileInfo info = ProbeMetafile(wmf, MetafileKind::Windows);
    EXPECT_EQ(info.width, 300);
    EXPECT_EQ(info.height, 200);
    EXPECT_THROW(EncodePlaceableWmf(Bitmap(40000, 1, PixelFormat::Bits1)), DecodeError);
}

std::vector<std::uint8_t> Base64(const std::string& text) {
    std::vector<std::uint8_t> out;
    unsigned value = 0;
    int bits = 0;
    for (char c : text) {
        const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const char* p = std::strchr(table, c);
        if (!p || !c) continue;
        value = (value << 6) | unsigned(p - table);
        bits += 6;
        if (bits >= 8) out.push_back(std::uint8_t(value >> (bits -= 8)));
    }
    return out;
}

const PixelFormat kAllFormats[] = {PixelFormat::Bits1,  PixelFormat::Bits4,  PixelFormat::Bits8, PixelFormat::Bits15,
                                   PixelFormat::Bits16, PixelFormat::Bits24, PixelFormat::Bits32};

TEST(MetafileFormat, Emf2svgShowsOurBitmap) {
    if (!test::HaveTool("emf2svg-conv") || !test::HaveTool("convert")) GTEST_SKIP() << "emf2svg or ImageMagick missing";
    ScratchFolder dir;
    for (PixelFormat f : kAllFormats) {
        const Bitmap picture = test::ColourfulPicture(45, 17, f);
        test::WriteBytes(dir / "a.emf", EncodeEmf(picture));
        ASSERT_EQ(test::Run("emf2svg-conv -i '" + (dir / "a.emf") + "' -o '" + (dir / "a.svg") + "'"), 0);
        std::ifstream in(dir / "a.svg");
        const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::smatch m;
        ASSERT_TRUE(std::regex_search(svg, m, std::regex("<image width=\"45\\.0+\" height=\"17\\.0+\"[^>]*base64,([^\"]+)")))
            << svg.substr(0, 400);
        test::WriteBytes(dir / "e.png", Base64(m[1].str()));
        test::ExpectSamePixels(test::ReadWithImageMagick(dir / "e.png"), picture, f == PixelFormat::Bits15 ? 8 : 0);
    }
}

TEST(MetafileFormat, LibwmfShowsOurBitmap) {
    if (!test::HaveTool("wmf2svg") || !test::HaveTool("wmf2gd") || !test::HaveTool("convert"))
        GTEST_SKIP() << "libwmf tools or ImageMagick missing";
    ScratchFolder dir;
    for (PixelFormat f : kAllFormats) {
        const Bitmap picture = test::ColourfulPicture(45, 17, f);
        test::WriteBytes(dir / "a.wmf", EncodePlaceableWmf(picture));
        std::filesystem::remove(dir / "a-1.png");
        ASSERT_EQ(test::Run("cd '" + dir.str() + "' && wmf2svg a.wmf -o a.svg"), 0);
        std::ifstream in(dir / "a.svg");
        const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(svg.find("<svg width=\"45\" height=\"17\""), std::string::npos) << svg.substr(0, 400);
        test::ExpectSamePixels(test::ReadWithImageMagick(dir / "a-1.png"), picture, f == PixelFormat::Bits15 ? 8 : 0);
        ASSERT_EQ(test::Run("wmf2gd -t png -o '" + (dir / "g.png") + "' '" + (dir / "a.wmf") + "'"), 0);
        EXPECT_FALSE(test::ReadWithImageMagick(dir / "g.png").empty());
    }
}

TEST(MetafileFormat, DamagedHeadersGiveClearErrors) {
    auto emf = EncodeEmf(test::ColourfulPicture(4, 4));
    auto wmf = EncodePlaceableWmf(test::ColourfulPicture(4, 4));
    struct Case {
        std::vector<std::uint8_t> bytes;
        MetafileKind kind;
        const char* message;
    };
    auto noSignature = emf;
    noSignature[41] = 'X';
    auto noFrame = emf;
    std::fill(noFrame.begin() + 8, noFrame.begin() + 40, 0);
    for (int i = 0; i < 4; ++i) noFrame[16 + i] = 0xFF, noFrame[20 + i] = 0xFF;  // bounds right, bottom = -1
    auto badHeader = wmf;
    badHeader[24] = 5;
    auto noInch = wmf;
    noInch[14] = noInch[15] = 0;
    auto flat = wmf;
    flat[10] = flat[11] = 0;
    const Case cases[] = {
        {{1, 0, 0}, MetafileKind::Enhanced, "ends inside the metafile header"},
        {wmf, MetafileKind::Enhanced, "not an enhanced metafile"},
        {noSignature, MetafileKind::Enhanced, "no \" EMF\" signature"},
        {badHeader, MetafileKind::Windows, "not a Windows metafile"},
        {noInch, MetafileKind::Windows, "0 units per inch"},
        {flat, MetafileKind::Windows, "no picture size"},
        {std::vector<std::uint8_t>(wmf.begin() + 22, wmf.begin() + 40), MetafileKind::Windows, "no picture size"},
    };
    for (const auto& c : cases) {
        try {
            ProbeMetafile(c.bytes, c.kind);
            ADD_FAILURE() << c.message;
        } catch (const DecodeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Without a frame the bounds give the size.
    const MetafileInfo info = ProbeMetafile(noFrame, MetafileKind::Enhanced);
    EXPECT_EQ(info.width, 2);
}

}  // namespace
}  // namespace grabwell
