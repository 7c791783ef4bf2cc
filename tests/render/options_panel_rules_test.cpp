// The rules behind the picture options panel's buttons: the typed size, the turn-aware render
// size and the repeated sharpening.
#include <gtest/gtest.h>

#include "render/pipeline_fixtures.h"
#include "render/render_picture.h"
#include "render/repeated_sharpen.h"
#include "render/rotation_snap.h"
#include "render/typed_size.h"

namespace grabwell {
namespace {

TEST(TypedSize, AcceptsOnlyWholeNumbersInsideTheRange) {
    struct Case {
        const char* text;
        ValueRange range;
        std::optional<int> side;
    } cases[] = {
        {"16", kTypedWidthRange, 16},     {"1280", kTypedWidthRange, 1280}, {"15", kTypedWidthRange, {}},
        {"1281", kTypedWidthRange, {}},   {"2000", kTypedWidthRange, {}},   {"1024", kTypedHeightRange, 1024},
        {"1025", kTypedHeightRange, {}},  {"+64", kTypedWidthRange, 64},    {"-64", kTypedWidthRange, {}},
        {"", kTypedWidthRange, {}},       {"ABC", kTypedWidthRange, {}},    {"12A", kTypedWidthRange, {}},
        {" 64", kTypedWidthRange, {}},    {"0", kTypedHeightRange, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseTypedSide(c.text, c.range), c.side) << '"' << c.text << '"';
}

TEST(TurnAwareSize, ExchangesTheSidesNearAQuarterTurnOnly) {
    const Size source{300, 200};
    for (int angle : {-100, -90, -80, 80, 90, 100}) EXPECT_EQ(TurnAwareSize(angle, source), (Size{200, 300})) << angle;
    for (int angle : {-180, -101, -79, 0, 45, 79, 101, 180}) EXPECT_EQ(TurnAwareSize(angle, source), source) << angle;
}

TEST(RepeatedSharpen, OnePassIsTheSharpenOptionOfTheRender) {
    const Bitmap source = testing::patterned(23, 17);
    Bitmap plain, sharpened;
    RenderPicture(source, PictureOptions{}, false, source.width(), source.height(), plain);
    PictureOptions sharpen;
    sharpen.sharpen = true;
    RenderPicture(source, sharpen, false, source.width(), source.height(), sharpened);

    SharpenDisplayedPicture(plain);
    EXPECT_EQ(testing::firstDifference(plain, sharpened), "");
    SharpenDisplayedPicture(plain);  // each press adds a pass
    EXPECT_NE(testing::firstDifference(plain, sharpened), "");
}

TEST(RepeatedSharpen, KeepsSizeAndColourDepth) {
    Bitmap displayed = testing::patterned(9, 5);
    displayed.setPixelFormat(PixelFormat::Bits8);
    const std::vector<Rgb> table = displayed.colorTable();
    SharpenDisplayedPicture(displayed);
    EXPECT_EQ(displayed.pixelFormat(), PixelFormat::Bits8);
    EXPECT_EQ(displayed.width(), 9);
    EXPECT_EQ(displayed.height(), 5);
    EXPECT_EQ(displayed.colorTable(), table);
}

}  // namespace
}  // namespace grabwell
