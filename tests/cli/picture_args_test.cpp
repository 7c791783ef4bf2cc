#include "cli/picture_args.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace grabwell::cli {
namespace {

// Each option alone, and the one field it must change (everything else stays as it was).
TEST(PictureArgs, EachOptionSetsItsOwnFieldOnly) {
    struct Case {
        std::vector<std::string> args;
        std::function<void(PictureArgs&)> expect;
    };
    const Case cases[] = {
        {{"--flip-v"}, [](PictureArgs& a) { a.options.flipVertical = true; }},
        {{"--flip-h"}, [](PictureArgs& a) { a.options.flipHorizontal = true; }},
        {{"--emboss"}, [](PictureArgs& a) { a.options.emboss = true; }},
        {{"--swap"}, [](PictureArgs& a) { a.options.swapColors = true; }},
        {{"--substitute"}, [](PictureArgs& a) { a.options.substituteColor = true; }},
        {{"--sharpen"}, [](PictureArgs& a) { a.options.sharpen = true; }},
        {{"--gray"}, [](PictureArgs& a) { a.options.grayScale = true; }},
        {{"--invert"}, [](PictureArgs& a) { a.options.invert = true; }},
        {{"--transparent"}, [](PictureArgs& a) { a.transparent = true; }},
        {{"--brightness", "-255"}, [](PictureArgs& a) { a.options.brightness = -255; }},
        {{"--contrast", "7"}, [](PictureArgs& a) { a.options.contrast = 7; }},
        {{"--saturate", "255"}, [](PictureArgs& a) { a.options.saturation = 255; }},
        {{"--red", "1"}, [](PictureArgs& a) { a.options.red = 1; }},
        {{"--green", "2"}, [](PictureArgs& a) { a.options.green = 2; }},
        {{"--blue", "3"}, [](PictureArgs& a) { a.options.blue = 3; }},
        {{"--frame", "20"}, [](PictureArgs& a) { a.options.frame = 20; }},
        {{"--rotation", "-180"}, [](PictureArgs& a) { a.options.rotation = -180; }},
        {{"--resize", "400"}, [](PictureArgs& a) { a.options.resize = 400; }},
        {{"--colors", "0"}, [](PictureArgs& a) { a.options.colorDepth = 0; }},
        {{"--frame-color", "0x0000FF"}, [](PictureArgs& a) { a.options.frameColor = TColor(0xFF); }},
        {{"--color1", "0x123456"}, [](PictureArgs& a) { a.options.color1 = TColor(0x123456); }},
        {{"--color2", "65280"}, [](PictureArgs& a) { a.options.color2 = TColor(0xFF00); }},
        {{"--size", "16", "1024"}, [](PictureArgs& a) { a.explicitSize = true, a.width = 16, a.height = 1024; }},
    };
    for (const Case& c : cases) {
        PictureArgs parsed, expected;
        std::size_t i = 0;
        ASSERT_TRUE(parsePictureOption(c.args, i, parsed)) << c.args[0];
        EXPECT_EQ(i, c.args.size() - 1) << c.args[0] << ": the index rests on the option's last value";
        c.expect(expected);
        EXPECT_EQ(parsed.options, expected.options) << c.args[0];
        EXPECT_EQ(parsed.transparent, expected.transparent) << c.args[0];
        EXPECT_EQ(std::tie(parsed.explicitSize, parsed.width, parsed.height),
                  std::tie(expected.explicitSize, expected.width, expected.height))
            << c.args[0];
    }
    // Not a picture option: left to the caller, nothing set, the index where it was.
    for (const std::vector<std::string>& other : {std::vector<std::string>{"--exchange"}, {"--flip"}, {"out.gif"}}) {
        PictureArgs parsed;
        std::size_t i = 0;
        EXPECT_FALSE(parsePictureOption(other, i, parsed)) << other[0];
        EXPECT_EQ(i, 0u);
        EXPECT_EQ(parsed.options, PictureOptions{});
    }
}

}  // namespace
}  // namespace grabwell::cli
