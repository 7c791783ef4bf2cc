#include "platform/bitmap.h"

#include <cstring>
#include <vector>
#include <utility>
#include <string>

#include <gtest/gtest.h>

#include "base/parallel_rows.h"
#include "platform/palettes.h"

using namespace grabwell;

namespace {

struct DeviceFormatGuard {
    explicit DeviceFormatGuard(PixelFormat pf) : saved(deviceFormat()) { setDeviceFormat(pf); }
    ~DeviceFormatGuard() { setDeviceFormat(saved); }
    PixelFormat saved;
};

Bitmap colourful(int w, int h) {
    Bitmap b(w, h, PixelFormat::Bits24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, rgbToColor(std::uint8_t(x * 37), std::uint8_t(y * 53), std::uint8_t(x * y * 11)));
    return b;
}

}  // namespace

TEST(PixelFormat, RowsArePaddedToFourBytes) {
    struct Case { int width; PixelFormat pf; int stride; };
    for (auto c : {Case{5, PixelFormat::Bits24, 16}, Case{1, PixelFormat::Bits1, 4}, Case{33, PixelFormat::Bits1, 8},
                   Case{9, PixelFormat::Bits4, 8}, Case{3, PixelFormat::Bits8, 4}, Case{3, PixelFormat::Bits16, 8},
                   Case{3, PixelFormat::Bits32, 12}, Case{0, PixelFormat::Bits24, 0}})
        EXPECT_EQ(rowStride(c.width, c.pf), c.stride) << c.width;
}

TEST(Palettes, HalftoneTableHoldsSystemColoursCubeAndGreys) {
    const auto& t = halftonePalette();
    EXPECT_EQ(t[0], (Rgb{0, 0, 0}));
    EXPECT_EQ(t[9], (Rgb{166, 202, 240}));
    EXPECT_EQ(t[10 + 36 * 5 + 6 * 2 + 1], (Rgb{255, 102, 51}));
    EXPECT_EQ(t[226], (Rgb{12, 12, 12}));
    EXPECT_EQ(t[245], (Rgb{243, 243, 243}));
    EXPECT_EQ(t[255], (Rgb{255, 255, 255}));
}

TEST(Palettes, NearestColourPrefersTheLowerIndexOnTies) {
    const std::vector<Rgb> table{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 0, 0}};
    NearestColorMatcher m(table);
    EXPECT_EQ(m.index(5, 0, 0), 0);   // tie between 0 and 1
    EXPECT_EQ(m.index(5, 5, 0), 0);
    EXPECT_EQ(m.index(9, 0, 0), 1);   // entries 1 and 3 are equal: 1 wins
    EXPECT_EQ(m.index(0, 200, 0), 2);
}

TEST(Bitmap, ConversionsEncodeAsTheirFormatsSay) {
    Bitmap b(2, 1, PixelFormat::Bits24);
    b.setPixel(0, 0, rgbToColor(255, 128, 8));
    b.setPixel(1, 0, rgbToColor(200, 200, 200));

    Bitmap b16 = b;
    b16.setPixelFormat(PixelFormat::Bits16);
    EXPECT_EQ(b16.row(0)[0] | (b16.row(0)[1] << 8), (31 << 11) | (32 << 5) | 1);
    Bitmap b15 = b;
    b15.setPixelFormat(PixelFormat::Bits15);
    EXPECT_EQ(b15.row(0)[0] | (b15.row(0)[1] << 8), (31 << 10) | (16 << 5) | 1);
    EXPECT_EQ(b15.pixel(0, 0), rgbToColor(255, 132, 8));

    Bitmap b4 = b;
    b4.setPixelFormat(PixelFormat::Bits4);
    EXPECT_EQ(b4.row(0)[0], (3 << 4) | 7);  // (255,128,8) -> olive (128,128,0); (200,200,200) -> silver
    Bitmap b1 = b;
    b1.setPixelFormat(PixelFormat::Bits1);
    EXPECT_EQ(b1.row(0)[0], 0xC0);  // both nearer white than black
    EXPECT_TRUE(b1.monochrome());

    Bitmap b32 = b;
    b32.setPixelFormat(PixelFormat::Bits32);
    EXPECT_EQ(b32.pixel(0, 0), rgbToColor(255, 128, 8));
    EXPECT_EQ(b32.row(0)[3], 0);
}

TEST(Bitmap, LosslessFormatsRoundTripAndLossyOnesAreStable) {
    const Bitmap src = colourful(7, 5);
    for (auto pf : {PixelFormat::Bits32, PixelFormat::Device}) {
        Bitmap b = src;
        b.setPixelFormat(pf);
        b.setPixelFormat(PixelFormat::Bits24);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) EXPECT_EQ(b.pixel(x, y), src.pixel(x, y));
    }
    for (auto pf : {PixelFormat::Bits1, PixelFormat::Bits4, PixelFormat::Bits8, PixelFormat::Bits15, PixelFormat::Bits16}) {
        Bitmap once = src;
        once.setPixelFormat(pf);
        Bitmap twice = once;
        twice.setPixelFormat(PixelFormat::Device);
        twice.setPixelFormat(pf);
        ASSERT_EQ(once.byteSize(), twice.byteSize());
        EXPECT_TRUE(std::equal(once.bits(), once.bits() + once.byteSize(), twice.bits())) << int(pf);
    }
}

// A tall picture's rows are converted on several threads: the same bytes as on one, from and to
// every depth.
TEST(Bitmap, ConversionsSplitOverThreadsChangeNoByte) {
    const Bitmap source = colourful(131, 389);
    const PixelFormat formats[] = {PixelFormat::Bits1, PixelFormat::Bits4,  PixelFormat::Bits8, PixelFormat::Bits15,
                                   PixelFormat::Bits16, PixelFormat::Bits24, PixelFormat::Bits32};
    for (const PixelFormat from : formats) {
        Bitmap start = source;
        start.setPixelFormat(from);
        for (const PixelFormat to : formats) {
            Bitmap one = start, several = start;
            SetParallelThreads(1);
            one.setPixelFormat(to);
            SetParallelThreads(4);
            several.setPixelFormat(to);
            SetParallelThreads(0);
            ASSERT_EQ(one.byteSize(), several.byteSize());
            EXPECT_EQ(std::memcmp(one.bits(), several.bits(), one.byteSize()), 0) << int(from) << " -> " << int(to);
        }
    }
}

TEST(Bitmap, DeviceFormatFollowsTheScreen) {
    DeviceFormatGuard guard(PixelFormat::Bits16);
    Bitmap b(3, 2);
    EXPECT_EQ(b.pixelFormat(), PixelFormat::Device);
    EXPECT_EQ(b.storageFormat(), PixelFormat::Bits16);
    EXPECT_EQ(b.pixel(1, 1), clWhite);
    b.setPixelFormat(PixelFormat::Bits16);  // same layout, only the device flag goes
    EXPECT_EQ(b.pixelFormat(), PixelFormat::Bits16);
}

TEST(Bitmap, FrameRectDrawsAnOutlineWithExclusiveRightAndBottom) {
    Bitmap b(6, 5, PixelFormat::Bits24);
    b.frameRect(1, 1, 5, 4, 0x0000FF);
    EXPECT_EQ(b.pixel(1, 1), 0x0000FFu);
    EXPECT_EQ(b.pixel(4, 3), 0x0000FFu);
    EXPECT_EQ(b.pixel(5, 3), clWhite);
    EXPECT_EQ(b.pixel(2, 2), clWhite);
    EXPECT_EQ(b.pixel(0, 0), clWhite);
}

TEST(Bitmap, DrawBgr24IsClippedAndSetSizeKeepsTheOverlap) {
    Bitmap b(4, 3, PixelFormat::Bits32);
    const std::uint8_t src[2 * 2 * 3] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    b.drawBgr24(3, -1, src, 2, 2, 6);
    EXPECT_EQ(b.pixel(3, 0), rgbToColor(9, 8, 7));
    EXPECT_EQ(b.pixel(2, 0), clWhite);
    b.setSize(5, 1);
    EXPECT_EQ(b.pixel(3, 0), rgbToColor(9, 8, 7));
    EXPECT_EQ(b.pixel(4, 0), clWhite);
    EXPECT_EQ(b.height(), 1);
    b.setSize(0, 0);
    EXPECT_TRUE(b.empty());
    b.drawBgr24(0, 0, src, 2, 2, 6);  // nothing to draw on
}

TEST(Bitmap, DrawOfTheSameLayoutCopiesTheBytesTheRowConversionGives) {
    // A source whose 32-bit pixels carry a fourth byte, drawn at offsets that clip on every side:
    // the copied bytes are those of decoding and encoding each row.
    for (PixelFormat pf : {PixelFormat::Bits24, PixelFormat::Bits32}) {
        Bitmap src(70, 50, pf);
        for (int y = 0; y < src.height(); ++y)
            for (std::size_t i = 0; i < std::size_t(src.width()) * std::size_t(src.bitsPerPixel() / 8); ++i)
                src.row(y)[i] = std::uint8_t(i * 7 + std::size_t(y) * 13);
        for (auto [x, y] : {std::pair{0, 0}, std::pair{-5, 3}, std::pair{20, -7}, std::pair{45, 30}}) {
            SCOPED_TRACE(std::to_string(int(pf)) + " at " + std::to_string(x) + "," + std::to_string(y));
            Bitmap want(64, 48, pf), got(64, 48, pf);
            std::vector<std::uint8_t> line(std::size_t(src.width()) * 3);
            for (int r = 0; r < src.height(); ++r) {
                src.readRowBgr24(r, line.data());
                want.drawBgr24(x, y + r, line.data(), src.width(), 1, int(line.size()));
            }
            ASSERT_TRUE(got.drawSameLayout(x, y, src));
            EXPECT_EQ(std::memcmp(got.bits(), want.bits(), want.byteSize()), 0);
        }
    }
    Bitmap deep(8, 8, PixelFormat::Bits32), flat(8, 8, PixelFormat::Bits24);
    EXPECT_FALSE(deep.drawSameLayout(0, 0, flat));
    EXPECT_FALSE(deep.drawSameLayout(1, 1, deep));
}

// Row padding is zero in a new picture and after a fill, whatever the memory held before: written
// files and byte comparisons never carry stale bytes.
TEST(Bitmap, RowPaddingStaysZero) {
    const int w = 37, h = 23;  // 111 bytes a row, padded to 112
    const auto paddingIsZero = [](const Bitmap& b) {
        for (int y = 0; y < b.height(); ++y)
            for (int i = b.width() * 3; i < b.stride(); ++i)
                if (b.row(y)[i] != 0) return false;
        return true;
    };
    {  // a freed block full of other bytes is what the allocator hands out next
        Bitmap dirty(w, h, PixelFormat::Bits24);
        std::memset(dirty.row(0), 0xAB, std::size_t(dirty.stride()) * h);
    }
    Bitmap b(w, h, PixelFormat::Bits24);
    EXPECT_TRUE(paddingIsZero(b));
    std::memset(b.row(0), 0xAB, std::size_t(b.stride()) * h);
    b.fill(0x0000FF);
    EXPECT_TRUE(paddingIsZero(b));
    EXPECT_EQ(b.pixel(w - 1, h - 1), 0x0000FFu);
}

TEST(Bitmap, MaskMarksTheTransparentColour) {
    Bitmap b(9, 1, PixelFormat::Bits24);
    b.setPixel(0, 0, 0x123456);
    b.setPixel(8, 0, 0x123456);
    b.setTransparentColor(clWhite);
    const Bitmap m = b.mask();
    EXPECT_EQ(m.storageFormat(), PixelFormat::Bits1);
    EXPECT_EQ(m.row(0)[0], 0x7F);
    EXPECT_EQ(m.row(0)[1], 0x00);
}
