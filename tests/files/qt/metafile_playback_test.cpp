// Playing metafiles with the Qt player: our own files come back pixel for pixel, and the common
// drawing records of other programs' files draw what they say.
#include <gtest/gtest.h>

#include <random>

#include "files/metafile_format.h"
#include "files/picture_errors.h"
#include "files/picture_loader.h"
#include "files/picture_writer.h"
#include "files/qt/qt_metafile_player.h"
#include "files/files_test_util.h"

namespace grabwell {
namespace {

using test::ScratchFolder;

class MetafilePlayback : public ::testing::Test {
protected:
    void SetUp() override { InstallQtMetafilePlayer(); }
    ScratchFolder dir;

    Bitmap load(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        test::WriteBytes(dir / name, bytes);
        return LoadPictureFile(dir / name);
    }
};

// Records of an enhanced metafile after a header for a w × h picture.
class EmfBuilder {
public:
    void record(std::uint32_t type, std::initializer_list<std::uint32_t> params) {
        ByteWriter w(records_);
        w.u32(type), w.u32(std::uint32_t(8 + 4 * params.size()));
        for (auto p : params) w.u32(p);
        ++count_;
    }
    void raw(const std::vector<std::uint8_t>& r) {
        records_.insert(records_.end(), r.begin(), r.end());
        ++count_;
    }
    std::vector<std::uint8_t> finish(int w, int h) {
        std::vector<std::uint8_t> file = EncodeEmf(Bitmap(w, h, PixelFormat::Bits1));
        file.resize(108);  // the header alone
        file.insert(file.end(), records_.begin(), records_.end());
        ByteWriter out(file);
        out.u32(EMR_EOF), out.u32(20), out.u32(0), out.u32(16), out.u32(20);
        out.patchU32(48, std::uint32_t(file.size()));
        out.patchU32(52, std::uint32_t(count_ + 2));
        return file;
    }

private:
    std::vector<std::uint8_t> records_;
    int count_ = 0;
};

std::uint32_t u(int v) { return std::uint32_t(v); }

std::vector<std::uint8_t> TextRecord(int x, int y, const std::u16string& text) {
    std::vector<std::uint8_t> r;
    ByteWriter w(r);
    const std::uint32_t offString = 76, size = offString + std::uint32_t(((text.size() * 2 + 3) / 4) * 4);
    w.u32(EMR_EXTTEXTOUTW), w.u32(size);
    w.zeros(16);                  // bounds
    w.u32(1), w.u32(0), w.u32(0);  // graphics mode, scales
    w.i32(x), w.i32(y), w.u32(std::uint32_t(text.size())), w.u32(offString), w.u32(0);
    w.zeros(16);                  // rectangle
    w.u32(0);                     // no advances
    for (char16_t c : text) w.u16(c);
    while (r.size() % 4) w.u8(0);
    return r;
}

std::vector<std::uint8_t> FontRecord(std::uint32_t index, int height) {
    std::vector<std::uint8_t> r;
    ByteWriter w(r);
    w.u32(EMR_EXTCREATEFONTINDIRECTW), w.u32(12 + 92), w.u32(index);
    w.i32(height), w.i32(0), w.i32(0), w.i32(0), w.i32(700);
    w.u8(0), w.u8(0), w.u8(0), w.u8(0), w.u32(0);
    const std::u16string face = u"DejaVu Sans";
    for (int i = 0; i < 32; ++i) w.u16(i < int(face.size()) ? face[i] : 0);
    return r;
}

int DarkPixels(const Bitmap& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (redOf(b.pixel(x, y)) < 128 && greenOf(b.pixel(x, y)) < 128) ++n;
    return n;
}

TEST_F(MetafilePlayback, OurFilesComeBackPixelForPixel) {
    for (const char* ext : {".emf", ".wmf"})
        for (PixelFormat f : {PixelFormat::Bits1, PixelFormat::Bits8, PixelFormat::Bits16, PixelFormat::Bits24,
                              PixelFormat::Device}) {
            Bitmap picture = test::ColourfulPicture(123, 45, f);
            const Bitmap original = picture;
            const auto r = WritePictureFile(dir / (std::string("a") + ext), picture, false);
            ASSERT_TRUE(r.ok) << r.detail;
            const Bitmap back = LoadPictureFile(r.fileName);
            EXPECT_EQ(back.pixelFormat(), PixelFormat::Device);
            test::ExpectSamePixels(back, original);
        }
}

TEST_F(MetafilePlayback, LargePicturesAreStretchedOverTheFittedSize) {
    Bitmap picture(2400, 1000, PixelFormat::Bits24);
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 2400; ++x) picture.setPixel(x, y, x < 1200 ? (y < 500 ? 0x0000FF : 0x00FF00) : 0xFF0000);
    for (const char* name : {"big.emf", "big.wmf"}) {
        ASSERT_TRUE(WritePictureFile(dir / name, picture, false).ok);
        const Bitmap b = LoadPictureFile(dir / name);
        const auto [w, h] = FitMetafileSize(2400, 1000);
        ASSERT_EQ(b.width(), w) << name;
        ASSERT_EQ(b.height(), h);
        EXPECT_EQ(b.pixel(5, 5), 0x0000FFu);
        EXPECT_EQ(b.pixel(5, h - 5), 0x00FF00u);
        EXPECT_EQ(b.pixel(w - 5, h / 2), 0xFF0000u);
    }
}

TEST_F(MetafilePlayback, EnhancedDrawingRecords) {
    EmfBuilder e;
    e.record(EMR_CREATEBRUSHINDIRECT, {1, 0, 0xFF0000, 0});  // blue
    e.record(EMR_SELECTOBJECT, {1});
    e.record(EMR_CREATEPEN, {2, 0, 3, 0, 0x0000FF});        // red, 3 wide
    e.record(EMR_SELECTOBJECT, {2});
    e.record(EMR_RECTANGLE, {10, 10, 50, 40});
    e.record(EMR_SELECTOBJECT, {0x80000008});               // no pen
    e.record(EMR_CREATEBRUSHINDIRECT, {3, 0, 0x00FF00, 0});  // green
    e.record(EMR_SELECTOBJECT, {3});
    e.record(EMR_ELLIPSE, {60, 10, 90, 40});
    e.record(EMR_POLYGON16, {0, 0, 0, 0, 3, (50u << 16) | 60, (50u << 16) | 90, (66u << 16) | 75});
    e.record(EMR_DELETEOBJECT, {1});
    e.record(EMR_SELECTOBJECT, {1});                       // deleted: the green brush stays
    e.record(EMR_RECTANGLE, {92, 60, 99, 68});
    e.record(EMR_SELECTOBJECT, {0x80000007});               // black pen
    e.record(EMR_MOVETOEX, {5, 75});
    e.record(EMR_LINETO, {95, 75});
    e.raw(FontRecord(4, -16));
    e.record(EMR_SELECTOBJECT, {4});
    e.record(EMR_SETBKMODE, {1});
    e.record(EMR_SETTEXTCOLOR, {0});
    e.raw(TextRecord(10, 48, u"HH"));
    const Bitmap b = load("draw.emf", e.finish(100, 80));
    ASSERT_EQ(b.width(), 100);
    ASSERT_EQ(b.height(), 80);
    EXPECT_EQ(b.pixel(30, 25), 0xFF0000u);  // blue inside the rectangle
    EXPECT_EQ(b.pixel(10, 25), 0x0000FFu);  // red outline
    EXPECT_EQ(b.pixel(75, 25), 0x00FF00u);  // green ellipse
    EXPECT_EQ(b.pixel(75, 54), 0x00FF00u);  // green triangle
    EXPECT_EQ(b.pixel(95, 64), 0x00FF00u);
    EXPECT_EQ(b.pixel(50, 75), 0x000000u);  // the line
    EXPECT_EQ(b.pixel(3, 3), clWhite);
    EXPECT_EQ(b.pixel(75, 45), clWhite);
    EXPECT_GT(DarkPixels(b, 10, 48, 40, 66), 20);  // the letters
    EXPECT_EQ(DarkPixels(b, 45, 48, 58, 66), 0);
}

TEST_F(MetafilePlayback, EnhancedMappingModesAndWorldTransform) {
    EmfBuilder e;
    e.record(EMR_SETMAPMODE, {8});
    e.record(EMR_SETWINDOWEXTEX, {1000, 800});
    e.record(EMR_SETVIEWPORTEXTEX, {100, 80});
    e.record(EMR_SELECTOBJECT, {0x80000004});  // black brush
    e.record(EMR_SELECTOBJECT, {0x80000008});
    e.record(EMR_RECTANGLE, {0, 0, 500, 400});  // the top-left quarter
    e.record(EMR_SAVEDC, {});
    e.record(EMR_SETMAPMODE, {1});
    // World transform: scale 0.5 then move by (60, 50).
    e.record(EMR_SETWORLDTRANSFORM, {0x3F000000, 0, 0, 0x3F000000, 0x42700000, 0x42480000});
    e.record(EMR_RECTANGLE, {0, 0, 40, 40});  // (60, 50) to (80, 70)
    e.record(EMR_RESTOREDC, {u(-1)});
    e.record(EMR_RECTANGLE, {900, 0, 1000, 100});  // anisotropic again: (90, 0) to (100, 10)
    const Bitmap b = load("map.emf", e.finish(100, 80));
    EXPECT_EQ(b.pixel(20, 20), 0u);
    EXPECT_EQ(b.pixel(60, 20), clWhite);
    EXPECT_EQ(b.pixel(70, 60), 0u);
    EXPECT_EQ(b.pixel(85, 60), clWhite);
    EXPECT_EQ(b.pixel(95, 5), 0u);
}

// A placeable Windows metafile of 1000 × 500 units at 1000 per inch: 96 × 48 pixels.
std::vector<std::uint8_t> WmfFile(const std::vector<std::vector<std::uint16_t>>& records) {
    std::vector<std::uint8_t> f;
    ByteWriter w(f);
    w.u32(kPlaceableKey), w.u16(0), w.i16(0), w.i16(0), w.i16(1000), w.i16(500), w.u16(1000), w.u32(0);
    std::uint16_t sum = 0;
    for (int i = 0; i < 10; ++i) sum ^= readU16(&f[2 * i]);
    w.u16(sum);
    w.u16(1), w.u16(9), w.u16(0x0300), w.u32(0), w.u16(4), w.u32(0), w.u16(0);
    for (const auto& r : records) {
        w.u32(std::uint32_t(r.size() + 2));
        for (auto v : r) w.u16(v);
    }
    w.u32(3), w.u16(0);
    return f;
}

TEST_F(MetafilePlayback, WindowsDrawingRecordsAndObjectSlots) {
    const std::uint16_t kNullPen = 5;
    const Bitmap b = load("draw.wmf", WmfFile({
        {META_SETWINDOWORG, 0, 0},
        {META_SETWINDOWEXT, 500, 1000},
        {META_CREATEBRUSHINDIRECT, 0, 0xFF00, 0, 0},   // slot 0: green
        {META_SELECTOBJECT, 0},
        {META_CREATEPENINDIRECT, kNullPen, 0, 0, 0, 0},  // slot 1
        {META_SELECTOBJECT, 1},
        {META_RECTANGLE, 500, 500, 0, 0},               // bottom, right, top, left: the left half
        {META_DELETEOBJECT, 0},
        {META_CREATEBRUSHINDIRECT, 0, 0, 0xFF, 0},      // slot 0 again: blue
        {META_SELECTOBJECT, 0},
        {META_ELLIPSE, 400, 900, 100, 600},
        {META_CREATEFONTINDIRECT, std::uint16_t(-200), 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {META_SELECTOBJECT, 2},
        {META_SETBKMODE, 1},
        {META_TEXTOUT, 2, 'H' | ('H' << 8), 250, 550},  // "HH" at (550, 250)
    }));
    ASSERT_EQ(b.width(), 96);
    ASSERT_EQ(b.height(), 48);
    EXPECT_EQ(b.pixel(20, 24), 0x00FF00u);
    EXPECT_EQ(b.pixel(72, 15), 0xFF0000u);
    EXPECT_EQ(b.pixel(94, 2), clWhite);
    EXPECT_GT(DarkPixels(b, 52, 24, 80, 46), 10);
}

TEST_F(MetafilePlayback, DamagedRecordsNeverCrash) {
    std::mt19937 random(11);
    const auto emf = EncodeEmf(test::ColourfulPicture(20, 20));
    const auto wmf = EncodePlaceableWmf(test::ColourfulPicture(20, 20));
    for (int i = 0; i < 200; ++i) {
        auto e = emf, w = wmf;
        for (int k = 0; k < 8; ++k) {
            e[108 + random() % (e.size() - 108)] = std::uint8_t(random());
            w[40 + random() % (w.size() - 40)] = std::uint8_t(random());
        }
        e.resize(108 + random() % (e.size() - 108));
        for (const auto& [name, bytes] : {std::pair{"x.emf", e}, std::pair{"x.wmf", w}}) {
            try {
                const Bitmap b = load(name, bytes);
                EXPECT_EQ(b.width(), 20);
            } catch (const PictureFileError&) {
            }
        }
    }
}

}  // namespace
}  // namespace grabwell
