// The GIF reader: worked cases, errors and warnings with their messages, damaged and truncated
// files, the limits, and writer -> reader round trips.
#include <gtest/gtest.h>

#include "gif/gif_test_support.h"
#include "platform/pixel_format.h"

namespace grabwell::giftest {
namespace {

const std::vector<Rgb> kFour = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

// A 4 x 2 frame on a 4 x 2 screen with the four-colour global table.
Bytes simpleGif(const std::vector<std::uint8_t>& pixels = {0, 1, 2, 3, 3, 2, 1, 0}) {
    Bytes b = gifHeader(4, 2, kFour);
    putDescriptor(b, 0, 0, 4, 2);
    putLiteralData(b, pixels);
    b.push_back(0x3B);
    return b;
}

Bytes withGraphicControl(Bytes body, std::uint8_t transparentIndex) {
    // Insert a transparent graphic control extension before the descriptor (after 13 + 12 bytes).
    const Bytes gce = {0x21, 0xF9, 4, 1, 0, 0, transparentIndex, 0};
    body.insert(body.begin() + 25, gce.begin(), gce.end());
    return body;
}

std::vector<std::uint8_t> firstFrame(const Bytes& bytes, std::vector<std::string>* warnings = nullptr) {
    TGIFImage gif;
    auto w = load(gif, bytes);
    if (warnings) *warnings = w;
    return gif.Images().empty() ? std::vector<std::uint8_t>{} : gif.Images()[0]->Data;
}

TEST(GifReader, SignatureInSmallLettersOrAfterFourBytes) {
    Bytes lower = simpleGif();
    lower[0] = 'g';
    lower[1] = 'i';
    lower[2] = 'f';
    EXPECT_EQ(firstFrame(lower), (std::vector<std::uint8_t>{0, 1, 2, 3, 3, 2, 1, 0}));
    Bytes prefixed = {'j', 'u', 'n', 'k'};
    const Bytes plain = simpleGif();
    prefixed.insert(prefixed.end(), plain.begin(), plain.end());
    EXPECT_EQ(firstFrame(prefixed), (std::vector<std::uint8_t>{0, 1, 2, 3, 3, 2, 1, 0}));
}

TEST(GifReader, MissingPixelsShowTheTransparentIndexOrZero) {
    Bytes shortData = gifHeader(4, 2, kFour);
    putDescriptor(shortData, 0, 0, 4, 2);
    putLiteralData(shortData, {1, 2, 3}, /*endCode=*/false);
    std::vector<std::string> warnings;
    EXPECT_EQ(firstFrame(shortData, &warnings), (std::vector<std::uint8_t>{1, 2, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(warnings, (std::vector<std::string>{"Decoder bit buffer under-run"}));
    EXPECT_EQ(firstFrame(withGraphicControl(shortData, 2)), (std::vector<std::uint8_t>{1, 2, 3, 2, 2, 2, 2, 2}));

    // Cut inside the image data: the sub-block claims more bytes than there are.
    Bytes cut = simpleGif();
    cut.resize(cut.size() - 4);
    EXPECT_EQ(firstFrame(cut, &warnings), (std::vector<std::uint8_t>{0, 1, 2, 3, 3, 2, 0, 0}));  // ten whole codes left
    EXPECT_EQ(warnings, (std::vector<std::string>{"Premature end of data"}));
}

TEST(GifReader, FrameWithoutWidthTakesTheScreenSize) {
    Bytes b = gifHeader(4, 2, kFour);
    putDescriptor(b, 0, 0, 0, 2);
    putLiteralData(b, {3, 3, 3, 3, 1, 1, 1, 1});
    TGIFImage gif;
    const auto warnings = load(gif, b);
    ASSERT_EQ(gif.Images().size(), 1u);
    EXPECT_EQ(gif.Images()[0]->Width(), 4);
    EXPECT_EQ(gif.Images()[0]->Height(), 2);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Image width or height is zero; using the logical screen size"}));
}

TEST(GifReader, IndicesBeyondTheTableShowBlack) {
    Bytes b = gifHeader(2, 1, {{10, 20, 30}, {40, 50, 60}});
    putDescriptor(b, 0, 0, 2, 1);
    putLiteralData(b, {1, 3});
    TGIFImage gif;
    load(gif, b);
    const Bitmap shown = gif.GetBitmap();
    EXPECT_EQ(shown.pixelFormat(), PixelFormat::Bits8);
    EXPECT_EQ(shown.colorTable().size(), 256u);
    EXPECT_EQ(shown.pixel(0, 0), rgbToColor(40, 50, 60));
    EXPECT_EQ(shown.pixel(1, 0), clBlack);
}

TEST(GifReader, NoColourTableFailsWhenTheBitmapIsMade) {
    Bytes b = gifHeader(2, 1);
    putDescriptor(b, 0, 0, 2, 1);
    putLiteralData(b, {1, 0});
    TGIFImage gif;
    load(gif, b);
    EXPECT_EQ(gifError([&] { gif.GetBitmap(); }), "No global or local color table defined");
}

TEST(GifReader, NoFramesGiveNoBitmapAndExtensionsOnlyFramesAreKept) {
    Bytes b = gifHeader(3, 3, kFour);
    b.insert(b.end(), {0x21, 0xFE, 2, 'h', 'i', 0, 0x3B});
    TGIFImage gif;
    EXPECT_TRUE(load(gif, b).empty());
    ASSERT_EQ(gif.Images().size(), 1u);
    EXPECT_TRUE(gif.Images()[0]->Empty());
    const Bitmap shown = gif.GetBitmap();  // the white screen
    EXPECT_EQ(shown.width(), 3);
    EXPECT_EQ(shown.pixel(1, 1), clWhite);

    TGIFImage none;
    load(none, gifHeader(3, 3, kFour));
    EXPECT_TRUE(none.Empty());
    EXPECT_TRUE(none.GetBitmap().empty());
}

TEST(GifReader, WrittenFileReadsBackWithItsTablePaddedToAPowerOfTwo) {
    Bitmap b(201, 3, PixelFormat::Bits8);
    std::vector<Rgb> table;
    for (int i = 0; i < 201; ++i) table.push_back({std::uint8_t(i), 7, std::uint8_t(200 - i)});
    b.setColorTable(table);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 201; ++x) b.row(y)[x] = std::uint8_t((x + y * 5) % 201);
    TGIFImage writer;
    writer.Assign(b);
    TGIFImage reader;
    EXPECT_TRUE(load(reader, writer.SaveToBytes()).empty());
    const TGIFSubImage& frame = *reader.Images()[0];
    EXPECT_EQ(frame.Data, writer.Images()[0]->Data);
    ASSERT_EQ(frame.ColorMap.Count(), 256);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(frame.ColorMap.Color(i), i < 201 ? table[std::size_t(i)] : Rgb{}) << i;
    const Bitmap shown = reader.GetBitmap();
    for (int x = 0; x < 201; x += 20) EXPECT_EQ(shown.pixel(x, 2), b.pixel(x, 2));
}

TEST(GifReader, TrueColourRoundTripShowsThePaletteColours) {
    Lcg rng{21};
    Bitmap picture = bitmap24(64, 48, [&](int x, int y) { return Rgb{std::uint8_t(x * 4), std::uint8_t(y * 5), std::uint8_t(rng.next() % 64)}; });
    TGIFImage writer;
    writer.SetPaletteMode(8);
    writer.Assign(picture);
    TGIFImage reader;
    load(reader, writer.SaveToBytes());
    const Bitmap shown = reader.GetBitmap();
    const TGIFSubImage& written = *writer.Images()[0];
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(colorToRgb(shown.pixel(x, y)), written.ColorMap.Color(written.Data[std::size_t(y * 64 + x)]));
}

struct ErrorCase {
    const char* name;
    Bytes bytes;
    std::string message;
};
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

Bytes afterScreen(std::initializer_list<std::uint8_t> tail) {
    Bytes b = gifHeader(4, 2, kFour);
    b.insert(b.end(), tail);
    return b;
}

class ReaderErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ReaderErrors, FailWithTheirMessageAndPutTheStreamBack) {
    const Bytes& bytes = GetParam().bytes;
    std::string text = "xyz";  // loading starts at offset 3
    text.append(bytes.begin(), bytes.end());
    std::istringstream in(text);
    in.seekg(3);
    TGIFImage gif;
    EXPECT_EQ(gifError([&] { gif.LoadFromStream(in); }), GetParam().message);
    EXPECT_EQ(in.tellg(), std::streampos(3));
    EXPECT_TRUE(gif.Empty());
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ReaderErrors,
    ::testing::Values(
        ErrorCase{"notAGif", {'P', 'N', 'G', '0', '0', '0', '0', '0', '0', '0', '0', '0'}, "Invalid GIF signature"},
        ErrorCase{"shortHeader", {'G', 'I', 'F', '8', '9', 'a', 4, 0}, "Premature end of data"},
        ErrorCase{"shortGlobalTable", {'G', 'I', 'F', '8', '9', 'a', 4, 0, 2, 0, 0x81, 0, 0, 1, 2, 3}, "Premature end of data"},
        ErrorCase{"unknownExtension", afterScreen({0x21, 0x77, 0}), "Unknown extension type"},
        ErrorCase{"appBlockSize", afterScreen({0x21, 0xFF, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}), "Unsupported Application Extension block size"},
        ErrorCase{"shortLoopCount", afterScreen({0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 2, 1, 0, 0}), "Invalid GIF data"},
        ErrorCase{"shortBufferSize", afterScreen({0x21, 0xFF, 11, 'A', 'N', 'I', 'M', 'E', 'X', 'T', 'S', '1', '.', '0', 4, 2, 0, 0, 0, 0}), "Invalid GIF data"},
        ErrorCase{"codeSizeAbove8", afterScreen({0x2C, 0, 0, 0, 0, 4, 0, 2, 0, 0, 9, 1, 0, 0}), "Invalid GIF data"},
        ErrorCase{"truncatedComment", afterScreen({0x21, 0xFE, 10, 'a', 'b'}), "Premature end of data"},
        ErrorCase{"truncatedDescriptor", afterScreen({0x2C, 0, 0, 0}), "Premature end of data"},
        ErrorCase{"frameTooLarge", afterScreen({0x2C, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 2, 2, 4, 1, 0}), "GIF image too large (65535 x 65535 pixels)"}),
    [](const auto& info) { return std::string(info.param.name); });

struct WarningCase {
    const char* name;
    Bytes bytes;
    std::vector<std::string> warnings;
};
void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

Bytes frameThen(std::initializer_list<std::uint8_t> tail) {
    Bytes b = simpleGif();
    b.pop_back();  // the trailer
    b.insert(b.end(), tail);
    return b;
}

class ReaderWarnings : public ::testing::TestWithParam<WarningCase> {};

TEST_P(ReaderWarnings, KeepWhatWasReadAndReportTheDamage) {
    TGIFImage gif;
    EXPECT_EQ(load(gif, GetParam().bytes), GetParam().warnings);
    ASSERT_FALSE(gif.Empty());
    EXPECT_EQ(gif.Images()[0]->Data, (std::vector<std::uint8_t>{0, 1, 2, 3, 3, 2, 1, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ReaderWarnings,
    ::testing::Values(
        WarningCase{"noTrailer", frameThen({}), {}},
        WarningCase{"zerosBeforeTrailer", frameThen({0, 0, 0, 0x3B}), {}},
        WarningCase{"unknownBlock", frameThen({0x99, 1, 2}), {"Unknown GIF block type", "Invalid Image trailer"}},
        WarningCase{"shortGraphicControl", frameThen({0x21, 0xF9, 4, 1}), {"Premature end of data"}},
        WarningCase{"badIntroducerBetweenExtensions", frameThen({0x21, 0xFE, 1, 'x', 0, 0, 0x3B}), {"Invalid extension introducer"}},
        WarningCase{"unknownApplicationKept", frameThen({0x21, 0xFF, 11, 'X', 'M', 'P', ' ', 'D', 'a', 't', 'a', 'X', 'M', 'P', 2, 7, 7, 0, 0x3B}), {}},
        WarningCase{"shortApplicationBlock", frameThen({0x21, 0xFF, 10, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', '1', '2', 1, 9, 0, 0x3B}), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GifReader, ExtensionsSaveAsTheyWereRead) {
    const Bytes comment = {0x21, 0xFE, 3, 'a', 'b', 'c', 0};  // texts are kept joined, so one sub-block each
    const Bytes plainText = {0x21, 0x01, 12, 0, 0, 0, 0, 4, 0, 2, 0, 8, 8, 1, 0, 2, 'h', 'i', 0};
    const Bytes loop = {0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0',
                        3, 1, 5, 0, 5, 2, 0x10, 0x20, 0x30, 0x40, 0};
    const Bytes unknown = {0x21, 0xFF, 11, 'X', 'M', 'P', ' ', 'D', 'a', 't', 'a', 'X', 'M', 'P', 2, 7, 7, 1, 9, 0};
    // A block of 10: its identifier's last byte is the first sub-block's length, so it must not grow
    // to 11 (written so, "NETSCAPE2." + "0" would read back as a loop extension).
    const Bytes shortBlock = {0x21, 0xFF, 10, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', '1', '2', 1, 9, 0};
    const Bytes control = {0x21, 0xF9, 4, 1, 0x34, 0x12, 3, 0};
    Bytes extensions;
    for (const Bytes* e : {&comment, &plainText, &loop, &unknown, &shortBlock, &control}) extensions.insert(extensions.end(), e->begin(), e->end());
    Bytes file = gifHeader(4, 2, kFour);
    const std::size_t at = file.size();
    file.insert(file.end(), extensions.begin(), extensions.end());
    putDescriptor(file, 0, 0, 4, 2);
    putLiteralData(file, {0, 1, 2, 3, 3, 2, 1, 0});
    file.push_back(0x3B);

    TGIFImage gif;
    EXPECT_TRUE(load(gif, file).empty());
    const Bytes saved = gif.SaveToBytes();
    ASSERT_GT(saved.size(), at + extensions.size());
    EXPECT_EQ(Bytes(saved.begin() + std::ptrdiff_t(at), saved.begin() + std::ptrdiff_t(at + extensions.size())), extensions);
    EXPECT_EQ(saved[at + extensions.size()], 0x2C);
}

TEST(GifReader, StreamStandsAfterTheGif) {
    const Bytes gifBytes = simpleGif();
    std::string text(gifBytes.begin(), gifBytes.end());
    text += "rest";
    std::istringstream in(text);
    TGIFImage gif;
    gif.LoadFromStream(in);
    std::string rest;
    in >> rest;
    EXPECT_EQ(rest, "rest");
}

TEST(GifReader, TotalLimitKeepsTheFirstFramesAndWarns) {
    Bytes b = simpleGif();
    b.pop_back();
    for (int i = 0; i < 3; ++i) {
        putDescriptor(b, 0, 0, 4, 2);
        putLiteralData(b, {1, 1, 1, 1, 1, 1, 1, 1});
    }
    b.push_back(0x3B);
    TGIFImage gif;
    gif.SetReadLimits({.MaxFramePixels = 8, .MaxTotalBytes = 2 * 1024 + 20});
    const auto warnings = load(gif, b);
    EXPECT_EQ(gif.Images().size(), 2u);
    EXPECT_EQ(warnings, (std::vector<std::string>{"GIF image data beyond the memory limit; remaining frames skipped"}));
    EXPECT_EQ(gif.Images()[0]->Data, (std::vector<std::uint8_t>{0, 1, 2, 3, 3, 2, 1, 0}));

    TGIFImage small;
    small.SetReadLimits({.MaxFramePixels = 7, .MaxTotalBytes = 1 << 20});
    EXPECT_EQ(gifError([&] { load(small, b); }), "GIF image too large (4 x 2 pixels)");

    // A huge logical screen for a small frame fails when the bitmap is made.
    Bytes wideScreen = gifHeader(65535, 65535, kFour);
    putDescriptor(wideScreen, 0, 0, 1, 1);
    putLiteralData(wideScreen, {1});
    TGIFImage screen;
    load(screen, wideScreen);
    EXPECT_EQ(gifError([&] { screen.GetBitmap(); }), "GIF image too large (65535 x 65535 pixels)");

    // Extensions count too: endless tiny ones stop at the limit instead of filling memory.
    Bytes comments = gifHeader(4, 2, kFour);
    for (int i = 0; i < 1000; ++i) comments.insert(comments.end(), {0x21, 0xFE, 1, 'c', 0});
    TGIFImage many;
    many.SetReadLimits({.MaxFramePixels = 8, .MaxTotalBytes = 4096});
    EXPECT_EQ(load(many, comments), (std::vector<std::string>{"GIF image data beyond the memory limit; remaining frames skipped"}));
    EXPECT_TRUE(many.Empty());
}

TEST(GifReader, ScreensOfEightBitsOrFewerDitherIntoTheCube) {
    // Row 0 left to right: 48 maps to level 1 leaving -3, which carries as (-21 + 8) div 16 = 0
    // (cut toward zero), so the next 48 is level 1 too. Row 1 right to left: 40 leaves +40 and
    // 30 + (-24 + 280 + 8) div 16 = 46 stays at level 0.
    Bytes b = gifHeader(2, 2, {{0, 0, 0}, {40, 0, 0}, {30, 0, 0}, {48, 0, 0}});
    putDescriptor(b, 0, 0, 2, 2);
    putLiteralData(b, {3, 3, 2, 1});
    TGIFImage gif;
    load(gif, b);
    setDeviceFormat(PixelFormat::Bits8);
    const Bitmap shown = gif.GetBitmap();
    setDeviceFormat(PixelFormat::Bits32);
    ASSERT_EQ(shown.pixelFormat(), PixelFormat::Bits8);
    EXPECT_EQ(shown.row(0)[0], 36);
    EXPECT_EQ(shown.row(0)[1], 36);
    EXPECT_EQ(shown.row(1)[0], 0);
    EXPECT_EQ(shown.row(1)[1], 0);
    EXPECT_EQ(shown.colorTable()[36], (Rgb{51, 0, 0}));

    TGIFImage plain;  // without render bits 9 and 10 the indices are shown as they are
    plain.SetRenderFlags(0x000F);
    load(plain, b);
    setDeviceFormat(PixelFormat::Bits8);
    const Bitmap indices = plain.GetBitmap();
    setDeviceFormat(PixelFormat::Bits32);
    EXPECT_EQ(indices.row(1)[0], 2);
}

TEST(GifReader, TransparentFrameMask) {
    TGIFImage gif;
    load(gif, withGraphicControl(simpleGif(), 2));
    const TGIFSubImage& frame = *gif.Images()[0];
    ASSERT_TRUE(frame.Transparent());
    const Bitmap mask = frame.GetMask();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(mask.pixel(x, y) == clWhite, frame.Data[std::size_t(y * 4 + x)] == 2);
}

}  // namespace
}  // namespace grabwell::giftest
