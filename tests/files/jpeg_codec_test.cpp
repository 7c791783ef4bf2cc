#include "files/jpeg_codec.h"

#include <gtest/gtest.h>

#include "files/picture_errors.h"
#include "files_test_util.h"

namespace grabwell {
namespace {

using test::ScratchFolder;

std::string ToPpm(const Bitmap& b) {
    std::string ppm = "P6\n" + std::to_string(b.width()) + " " + std::to_string(b.height()) + "\n255\n";
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const TColor c = b.pixel(x, y);
            ppm += char(redOf(c)), ppm += char(greenOf(c)), ppm += char(blueOf(c));
        }
    return ppm;
}

TEST(JpegCodec, SameBytesAsLibjpegTurbosOwnToolAtQuality100) {
    // cjpeg -quality 100 uses libjpeg's standard settings, baseline, not progressive: our file
    // from the same pixels must be byte for byte the same, whatever the picture's format.
    if (!test::HaveTool("cjpeg")) GTEST_SKIP() << "cjpeg is not installed";
    ScratchFolder dir;
    for (PixelFormat f : {PixelFormat::Bits24, PixelFormat::Bits32, PixelFormat::Bits8, PixelFormat::Bits16}) {
        const Bitmap picture = test::ColourfulPicture(61, 23, f);
        std::ofstream(dir / "in.ppm", std::ios::binary) << ToPpm(picture);
        ASSERT_EQ(test::Run("cjpeg -quality 100 -outfile '" + (dir / "ref.jpg") + "' '" + (dir / "in.ppm") + "'"), 0);
        EXPECT_EQ(EncodeJpeg(picture, 100), test::ReadBytes(dir / "ref.jpg")) << int(f);
    }
}

TEST(JpegCodec, DjpegAndImageMagickReadOurFileAsWeDo) {
    if (!test::HaveTool("djpeg") || !test::HaveTool("convert")) GTEST_SKIP() << "djpeg or ImageMagick missing";
    ScratchFolder dir;
    // Smooth ramps: chroma subsampling keeps them close to the original.
    Bitmap picture(64, 40, PixelFormat::Bits24);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) picture.setPixel(x, y, rgbToColor(std::uint8_t(4 * x), std::uint8_t(6 * y), 90));
    test::WriteBytes(dir / "a.jpg", EncodeJpeg(picture, 100));
    std::string out;
    ASSERT_EQ(test::Run("djpeg -ppm '" + (dir / "a.jpg") + "'", &out), 0);
    const Bitmap byDjpeg = test::ParsePpm(out);
    const Bitmap ours = DecodeJpeg(test::ReadBytes(dir / "a.jpg"), false);
    EXPECT_EQ(ours.pixelFormat(), PixelFormat::Bits24);
    test::ExpectSamePixels(ours, byDjpeg);       // same library, same settings: identical
    test::ExpectSamePixels(ours, picture, 8);    // quality 100 is close to the original
    test::ExpectSamePixels(test::ReadWithImageMagick(dir / "a.jpg"), ours, 2);
    ASSERT_EQ(test::Run("identify -format '%[interlace] %[colorspace] %Q' '" + (dir / "a.jpg") + "'", &out), 0);
    EXPECT_EQ(out, "None sRGB 100");
}

TEST(JpegCodec, EightBitScreensGetAtMost236Colours) {
    const Bitmap picture = test::ColourfulPicture(80, 60);
    const Bitmap b = DecodeJpeg(EncodeJpeg(picture, 100), true);
    EXPECT_EQ(b.pixelFormat(), PixelFormat::Bits8);
    EXPECT_LE(b.colorTable().size(), 236u);
    EXPECT_GT(b.colorTable().size(), 16u);
    test::ExpectSamePixels(b, picture, 64);
}

TEST(JpegCodec, GreyAndCmykFilesLoad) {
    if (!test::HaveTool("convert")) GTEST_SKIP() << "ImageMagick is not installed";
    ScratchFolder dir;
    test::WriteBytes(dir / "a.jpg", EncodeJpeg(test::ColourfulPicture(30, 20), 100));
    ASSERT_EQ(test::Run("convert '" + (dir / "a.jpg") + "' -colorspace Gray '" + (dir / "grey.jpg") + "'"), 0);
    ASSERT_EQ(test::Run("convert '" + (dir / "a.jpg") + "' -colorspace CMYK '" + (dir / "cmyk.jpg") + "'"), 0);
    for (const char* name : {"grey.jpg", "cmyk.jpg"}) {
        const Bitmap ours = DecodeJpeg(test::ReadBytes(dir / name), false);
        test::ExpectSamePixels(ours, test::ReadWithImageMagick(dir / name), 6);
    }
}

TEST(JpegCodec, DamagedDataIsAnError) {
    auto bytes = EncodeJpeg(test::ColourfulPicture(16, 16), 100);
    EXPECT_THROW(DecodeJpeg(std::vector<std::uint8_t>{}, false), DecodeError);
    EXPECT_THROW(DecodeJpeg(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 20), false), DecodeError);
    auto notJpeg = bytes;
    notJpeg[0] = 'G';
    try {
        DecodeJpeg(notJpeg, false);
        FAIL();
    } catch (const DecodeError& e) {
        EXPECT_NE(std::string(e.what()).find("the JPEG data is damaged"), std::string::npos) << e.what();
    }
    // A frame header claiming 60000 × 60000 is refused before anything is allocated.
    auto huge = bytes;
    for (std::size_t i = 0; i + 8 < huge.size(); ++i)
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            huge[i + 5] = 0xEA, huge[i + 6] = 0x60, huge[i + 7] = 0xEA, huge[i + 8] = 0x60;
            break;
        }
    try {
        DecodeJpeg(huge, false);
        FAIL();
    } catch (const DecodeError& e) {
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
    }
    EXPECT_THROW(EncodeJpeg(Bitmap(), 100), DecodeError);
}

}  // namespace
}  // namespace grabwell
