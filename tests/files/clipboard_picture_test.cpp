#include "files/clipboard_picture.h"

#include <gtest/gtest.h>

#include "base/byte_order.h"
#include "files/bmp_file.h"
#include "files/gif_bridge.h"
#include "files/jpeg_codec.h"
#include "files/picture_errors.h"
#include "files/png_codec.h"
#include "files_test_util.h"

namespace grabwell {
namespace {

// A 2 × 2 icon of 24 bits, fully opaque: red, green on top, blue, white below.
std::vector<std::uint8_t> TwoByTwoIcon() {
    std::vector<std::uint8_t> file;
    ByteWriter w(file);
    w.u16(0), w.u16(1), w.u16(1);
    w.u8(2), w.u8(2), w.u8(0), w.u8(0), w.u16(1), w.u16(24), w.u32(40 + 16 + 8), w.u32(22);
    w.u32(40), w.i32(2), w.i32(4), w.u16(1), w.u16(24), w.u32(0), w.u32(0), w.i32(0), w.i32(0), w.u32(0), w.u32(0);
    const std::uint8_t bottom[8] = {255, 0, 0, 255, 255, 255, 0, 0};  // blue, white (B,G,R)
    const std::uint8_t top[8] = {0, 0, 255, 0, 255, 0, 0, 0};         // red, green
    w.bytes(bottom, 8), w.bytes(top, 8);
    w.zeros(8);  // the AND mask: every pixel opaque
    return file;
}

TEST(ClipboardPicture, ACopyOffersPngAndTheBitmapFile) {
    ASSERT_EQ(CopiedPictureTypes().size(), 2u);
    EXPECT_EQ(CopiedPictureTypes()[0], "image/png");
    EXPECT_EQ(CopiedPictureTypes()[1], "image/bmp");
    EXPECT_THROW(EncodeClipboardPicture("image/jpeg", Bitmap(2, 2)), std::invalid_argument);
}

// A picture of 1, 4 or 8 bits per pixel is offered as a bitmap of that depth with its own
// colour table, not widened; a device picture becomes 24 bits, as a saved bitmap file does.
struct DepthCase {
    PixelFormat format;
    int fileBits;
};
class CopiedBitmapFile : public ::testing::TestWithParam<DepthCase> {};

TEST_P(CopiedBitmapFile, KeepsTheDepthAndColourTable) {
    Bitmap picture = test::ColourfulPicture(13, 5, GetParam().format);
    if (GetParam().format == PixelFormat::Bits1) {
        picture.setColorTable({{200, 10, 20}, {5, 90, 250}});  // two colours of its own
        picture.setPixel(3, 2, rgbToColor(5, 90, 250));
    }
    const std::vector<std::uint8_t> bytes = EncodeClipboardPicture(kBmpType, picture);
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(readU16(&bytes[28]), GetParam().fileBits);
    const Bitmap back = DecodeBmp(bytes);
    if (GetParam().fileBits <= 8) {
        EXPECT_EQ(back.pixelFormat(), picture.pixelFormat());
        EXPECT_EQ(back.colorTable(), picture.colorTable());
    }
    test::ExpectSamePixels(back, picture);
}

INSTANTIATE_TEST_SUITE_P(Depths, CopiedBitmapFile,
                         ::testing::Values(DepthCase{PixelFormat::Bits1, 1}, DepthCase{PixelFormat::Bits4, 4},
                                           DepthCase{PixelFormat::Bits8, 8}, DepthCase{PixelFormat::Bits24, 24},
                                           DepthCase{PixelFormat::Bits32, 32}, DepthCase{PixelFormat::Device, 24}));

TEST(ClipboardPicture, PngKeepsThePictureBothWays) {
    const Bitmap picture = test::ColourfulPicture(7, 3, PixelFormat::Bits24);
    const std::vector<std::uint8_t> png = EncodeClipboardPicture(kPngType, picture);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    test::ExpectSamePixels(DecodeClipboardPicture(kPngType, png), picture);
}

TEST(ClipboardPicture, EachPastedTypeDecodes) {
    Bitmap eightBit = test::ColourfulPicture(16, 8, PixelFormat::Bits8);

    const Bitmap bmp = DecodeClipboardPicture(kBmpType, EncodeBmp(eightBit));
    EXPECT_EQ(bmp.pixelFormat(), PixelFormat::Bits8);
    test::ExpectSamePixels(bmp, eightBit);

    // JPEG is lossy: the middles of two flat halves come back close to their colours.
    Bitmap halves(32, 16, PixelFormat::Bits24);
    halves.fill(rgbToColor(200, 40, 30));
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x) halves.setPixel(x, y, rgbToColor(20, 60, 220));
    const Bitmap jpeg = DecodeClipboardPicture(kJpegType, EncodeJpeg(halves, 100));
    ASSERT_EQ(jpeg.width(), 32);
    ASSERT_EQ(jpeg.height(), 16);
    for (const int x : {4, 28}) {
        const TColor got = jpeg.pixel(x, 8), want = halves.pixel(x, 8);
        EXPECT_NEAR(redOf(got), redOf(want), 8);
        EXPECT_NEAR(greenOf(got), greenOf(want), 8);
        EXPECT_NEAR(blueOf(got), blueOf(want), 8);
    }

    const Bitmap gif = DecodeClipboardPicture(kGifType, EncodeGif(eightBit, false));
    EXPECT_EQ(gif.width(), 16);
    EXPECT_EQ(gif.height(), 8);
    test::ExpectSamePixels(gif, eightBit, 24);

    const Bitmap ico = DecodeClipboardPicture(kIcoType, TwoByTwoIcon());
    ASSERT_EQ(ico.width(), 2);
    EXPECT_EQ(ico.pixel(0, 0), rgbToColor(255, 0, 0));
    EXPECT_EQ(ico.pixel(1, 0), rgbToColor(0, 255, 0));
    EXPECT_EQ(ico.pixel(0, 1), rgbToColor(0, 0, 255));
    EXPECT_EQ(ico.pixel(1, 1), rgbToColor(255, 255, 255));
}

TEST(ClipboardPicture, APasteTakesThePreferredTypeOnOffer) {
    using Offer = std::vector<std::string>;
    struct Case {
        Offer offered;
        std::optional<std::string_view> chosen;
    };
    const Case cases[] = {
        {{"TARGETS", "image/jpeg", "image/png", "text/plain"}, kPngType},
        {{"image/jpeg", "image/bmp"}, kBmpType},
        {{"image/jpeg", "image/x-ico", "image/gif"}, kGifType},
        {{"image/x-ico", "image/jpeg"}, kIcoType},
        {{"image/jpeg"}, kJpegType},
        {{"text/plain", "UTF8_STRING", "image/tiff"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ChoosePastedType(c.offered), c.chosen) << ::testing::PrintToString(c.offered);
}

TEST(ClipboardPicture, DamagedDataIsAClearError) {
    Bitmap picture = test::ColourfulPicture(16, 8, PixelFormat::Bits8);
    std::vector<std::uint8_t> cutBmp = EncodeBmp(picture);
    cutBmp.resize(60);
    std::vector<std::uint8_t> hugeBmp = EncodeBmp(Bitmap(2, 2, PixelFormat::Bits24));
    writeU32(&hugeBmp[18], 200000);  // width
    writeU32(&hugeBmp[22], 200000);  // height
    std::vector<std::uint8_t> cutJpeg = EncodeJpeg(picture, 100);
    cutJpeg.resize(20);
    const std::vector<std::uint8_t> noise{'G', 'I', 'F', '8', '9', 'a', 1, 2, 3};
    const std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o'};
    struct Case {
        std::string_view type;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {kBmpType, cutBmp}, {kBmpType, hugeBmp}, {kBmpType, text}, {kJpegType, cutJpeg}, {kGifType, noise},
        {kIcoType, text},   {kPngType, text},    {kPngType, {}},   {"text/plain", text},
    };
    for (const Case& c : cases) {
        try {
            DecodeClipboardPicture(c.type, c.bytes);
            ADD_FAILURE() << c.type << " of " << c.bytes.size() << " bytes decoded";
        } catch (const ClipboardPictureError& e) {
            const std::string prefix = "Can not read the picture on the clipboard (" + std::string(c.type) + "): ";
            EXPECT_EQ(std::string(e.what()).rfind(prefix, 0), 0u) << e.what();
            EXPECT_GT(std::string(e.what()).size(), prefix.size()) << "names the fault";
        }
    }
}

// The picture size limit holds for every type a paste reads: a small file can not make the
// program set aside the memory of a picture beyond it.
TEST(ClipboardPicture, EveryPastedTypeKeepsThePictureLimit) {
    Bitmap picture = test::ColourfulPicture(16, 8, PixelFormat::Bits8);  // 128 pixels
    const std::pair<std::string_view, std::vector<std::uint8_t>> cases[] = {
        {kPngType, EncodePng(picture)},
        {kBmpType, EncodeBmp(picture)},
        {kGifType, EncodeGif(picture, false)},
        {kIcoType, TwoByTwoIcon()},
        {kJpegType, EncodeJpeg(picture, 90)},
    };
    const long long limit = MaxPicturePixels();
    for (const auto& [type, bytes] : cases) {
        SetMaxPicturePixels(type == kIcoType ? 3 : 127);
        EXPECT_THROW(DecodeClipboardPicture(type, bytes), ClipboardPictureError) << type;
        SetMaxPicturePixels(type == kIcoType ? 4 : 128);
        EXPECT_NO_THROW(DecodeClipboardPicture(type, bytes)) << type;
    }
    SetMaxPicturePixels(limit);
}

}  // namespace
}  // namespace grabwell
