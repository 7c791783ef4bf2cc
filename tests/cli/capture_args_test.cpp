#include "cli/capture_args.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace grabwell::cli {
namespace {

using Args = std::vector<std::string>;

TEST(CaptureArgs, EachAreaAndItsValues) {
    struct Case {
        Args args;
        CaptureArea area;
        int monitor;
        Rect rectangle;
    };
    const Case cases[] = {
        {{"out.png"}, CaptureArea::Desktop, 0, {}},
        {{"out.png", "--desktop"}, CaptureArea::Desktop, 0, {}},
        {{"--monitor", "2", "out.png"}, CaptureArea::Monitor, 2, {}},
        {{"out.png", "--monitor", "0x40"}, CaptureArea::Monitor, 64, {}},
        {{"out.png", "--window"}, CaptureArea::Window, 0, {}},
        {{"out.png", "--client"}, CaptureArea::Client, 0, {}},
        {{"out.png", "--rectangle", "10", "20", "300", "200"}, CaptureArea::Rectangle, 0, {10, 20, 310, 220}},
        {{"out.png", "--rectangle", "-32768", "32767", "1", "32767"},
         CaptureArea::Rectangle,
         0,
         {-32768, 32767, -32767, 65534}},
    };
    for (const Case& c : cases) {
        const CaptureArgs a = parseCaptureArgs(c.args);
        EXPECT_EQ(a.output, "out.png");
        EXPECT_EQ(a.area, c.area) << c.args.size();
        EXPECT_EQ(a.monitor, c.monitor);
        EXPECT_EQ(a.rectangle, c.rectangle);
        EXPECT_FALSE(a.pointer);
        EXPECT_EQ(a.delayMs, 0);
    }
}

TEST(CaptureArgs, PointerDelayFormatAndPictureOptions) {
    const CaptureArgs a = parseCaptureArgs({"-", "--pointer", "--delay", "1500", "--format", "BMP", "--rotation", "90",
                                            "--invert", "--size", "640", "480"});
    EXPECT_TRUE(a.toStandardOutput());
    EXPECT_TRUE(a.pointer);
    EXPECT_EQ(a.delayMs, 1500);
    EXPECT_EQ(a.format, ".bmp");
    EXPECT_EQ(a.options.rotation, 90);
    EXPECT_TRUE(a.options.invert);
    EXPECT_TRUE(a.explicitSize);
    EXPECT_EQ(a.width, 640);
    EXPECT_EQ(a.height, 480);
    EXPECT_EQ(parseCaptureArgs({"-"}).format, ".png");
    EXPECT_FALSE(parseCaptureArgs({"shot.PNG"}).toStandardOutput());
}

// Each of these is a wrong command line: UsageError, which the program ends with status 2.
TEST(CaptureArgs, BadCommandLines) {
    const Args cases[] = {
        {},
        {"a.png", "b.png"},
        {"a.png", "--bogus"},
        {"a.png", "--exchange"},  // capture exchanges the sides by the rotation itself
        {"a.png", "--window", "--client"},
        {"a.png", "--desktop", "--monitor", "1"},
        {"a.png", "--monitor"},
        {"a.png", "--monitor", "0"},
        {"a.png", "--monitor", "65"},
        {"a.png", "--monitor", "one"},
        {"a.png", "--rectangle", "0", "0", "10"},
        {"a.png", "--rectangle", "0", "0", "0", "10"},
        {"a.png", "--rectangle", "0", "0", "10", "-1"},
        {"a.png", "--rectangle", "-32769", "0", "10", "10"},
        {"a.png", "--rectangle", "0", "32768", "10", "10"},
        {"a.png", "--rectangle", "0", "0", "32768", "10"},
        {"a.png", "--rectangle", "x", "0", "10", "10"},
        {"a.png", "--delay", "-1"},
        {"a.png", "--delay", "3600001"},
        {"a.png", "--delay", "1.5"},
        {"a.png", "--delay"},
        {"-", "--format", "gif"},
        {"-", "--format"},
        {"a.png", "--format", "png"},  // a file's format follows its extension
        {"a.ico"},                     // read, never written
        {"a.tif"},
        {"noextension"},
        {"a.png", "--brightness", "256"},
        {"a.png", "--size", "100"},
    };
    for (const Args& c : cases) {
        std::string line;
        for (const std::string& a : c) line += a + " ";
        EXPECT_THROW(parseCaptureArgs(c), UsageError) << line;
    }
}

}  // namespace
}  // namespace grabwell::cli
