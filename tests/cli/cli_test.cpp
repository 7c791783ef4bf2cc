#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/picture_io.h"

using namespace grabwell;
using grabwell::cli::loadPicture;

namespace {

struct CliRun {
    int status;
    std::string out, err;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// CTest runs the tests of this file side by side, each in its own process: names carry the pid.
// Every name handed out is removed when the process ends, so no run leaves files behind.
std::string tmp(const std::string& name) {
    static struct Made {
        std::set<std::string> paths;
        ~Made() {
            for (const auto& path : paths) std::remove(path.c_str());
        }
    } made;
    return *made.paths.insert(::testing::TempDir() + "grabwell_cli_" + std::to_string(getpid()) + "_" + name).first;
}

// `prefix` goes before the program, e.g. "env -u DISPLAY".
CliRun runCli(const std::string& args, const std::string& prefix = "") {
    const std::string out = tmp("stdout"), err = tmp("stderr");
    const int rc = std::system((prefix + " " + GRABWELL_CLI + " " + args + " >" + out + " 2>" + err).c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, slurp(out), slurp(err)};
}

void put32(std::vector<unsigned char>& f, int at, long v) {
    for (int i = 0; i < 4; ++i) f[at + i] = (unsigned char)(v >> (8 * i));
}

// A small 24-bit BMP written by hand, rows top-down or bottom-up.
std::string handMadeBmp(const std::string& name, bool topDown) {
    const int w = 3, h = 2, stride = 12;
    std::vector<unsigned char> f(54 + stride * h, 0);
    auto put32 = [&](int at, long v) { ::put32(f, at, v); };
    f[0] = 'B', f[1] = 'M';
    put32(2, long(f.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, topDown ? -h : h);
    f[26] = 1;
    f[28] = 24;
    for (int y = 0; y < h; ++y)  // picture row y: pixels (B,G,R) = (10y+x, 100+x, 200+y)
        for (int x = 0; x < w; ++x) {
            const int fileRow = topDown ? y : h - 1 - y;
            unsigned char* p = &f[54 + fileRow * stride + x * 3];
            p[0] = (unsigned char)(10 * y + x), p[1] = (unsigned char)(100 + x), p[2] = (unsigned char)(200 + y);
        }
    const std::string path = tmp(name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(f.data()), std::streamsize(f.size()));
    return path;
}

}  // namespace

TEST(Cli, BadArgumentsEndWithStatus2AndOneLine) {
    const std::string in = tmp("args_in.bmp");
    ASSERT_EQ(runCli("sample " + in + " 20 10").status, 0);
    const std::string out = tmp("args_out.bmp");
    const std::string cases[] = {
        "--bogus",           "--brightness 256", "--contrast -256",   "--saturate x",  "--red 1.5",
        "--frame 21",        "--frame -1",       "--rotation 181",    "--resize 9",    "--resize 401",
        "--colors 8",        "--frame-color 0x1000000", "--color1 -1", "--size 15 100", "--size 100 1025",
        "--size 100",        "--blue",           "extra.bmp",
    };
    for (const std::string& c : cases) {
        const CliRun r = runCli("render " + in + " " + out + " " + c);
        EXPECT_EQ(r.status, 2) << c;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c << ": " << r.err;
    }
    EXPECT_EQ(runCli("render " + in).status, 2);
    EXPECT_EQ(runCli("frobnicate").status, 2);
    EXPECT_EQ(runCli("render " + tmp("missing.bmp") + " " + out).status, 2);
    std::ofstream(tmp("text.bmp")) << "hello";
    EXPECT_EQ(runCli("render " + tmp("text.bmp") + " " + out).status, 2);
    const std::string whole = slurp(in);
    std::ofstream(tmp("cut.bmp"), std::ios::binary) << whole.substr(0, whole.size() - 7);
    EXPECT_EQ(runCli("render " + tmp("cut.bmp") + " " + out).status, 2);
}

TEST(Cli, RenderWithoutOptionsCopiesThePicture) {
    const std::string in = tmp("identity_in.bmp"), out = tmp("identity_out.bmp");
    ASSERT_EQ(runCli("sample " + in + " 37 23").status, 0);
    const CliRun r = runCli("render " + in + " " + out);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(slurp(out), slurp(in));
}

TEST(Cli, ReadsTopDownAndBottomUpRows) {
    const Bitmap up = loadPicture(handMadeBmp("bottom_up.bmp", false));
    const Bitmap down = loadPicture(handMadeBmp("top_down.bmp", true));
    ASSERT_EQ(up.width(), 3);
    ASSERT_EQ(up.height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const TColor want = rgbToColor(std::uint8_t(200 + y), std::uint8_t(100 + x), std::uint8_t(10 * y + x));
            EXPECT_EQ(up.pixel(x, y), want);
            EXPECT_EQ(down.pixel(x, y), want);
        }
}

TEST(Cli, FailuresEndWithTheirStatusAndOneLine) {
    const std::string good = slurp(handMadeBmp("good.bmp", false));
    auto write = [](const std::string& name, const std::string& bytes) {
        const std::string path = tmp(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    struct Case {
        std::string args;
        int status;
        std::string says;
    };
    const Case cases[] = {
        {"render " + write("cut.bmp", good.substr(0, 40)) + " " + tmp("o.bmp"), 2, "cut.bmp"},
        {"render " + write("bad.gif", "GIF89a\x01") + " " + tmp("o.bmp"), 3, "Premature end of data"},
        {"render " + write("junk.gif", "not a gif at all") + " " + tmp("o.bmp"), 3, "Invalid GIF signature"},
        {"render " + write("pic.tif", good) + " " + tmp("o.bmp"), 2, "Can Not read Picture type"},
        {"render " + write("bmp.png", good) + " " + tmp("o.bmp"), 2, "it is not a PNG file"},
        {"render " + tmp("good.bmp") + " " + tmp("o.ico"), 2, "Invalid Picture Type"},
        {"render " + tmp("good.bmp") + " " + tmp("no-such-folder/o.bmp"), 2, "Invalid Picture Type"},
    };
    for (const Case& c : cases) {
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(Cli, WritesEveryFormatByExtensionAndReadsItBack) {
    const std::string in = handMadeBmp("fmt_in.bmp", false);
    // The file is written with its extension in lower case, as the workbench saves it.
    for (auto [ext, written] : {std::pair{".gif", ".gif"}, {".GIF", ".gif"}, {".jpg", ".jpg"}, {".bmp", ".bmp"},
                                {".emf", ".emf"}, {".wmf", ".wmf"}, {".PNG", ".png"}}) {
        std::remove(tmp(std::string("fmt_out") + written).c_str());
        const CliRun r = runCli("render " + in + " " + tmp(std::string("fmt_out") + ext) + " --transparent");
        ASSERT_EQ(r.status, 0) << ext << ": " << r.err;
        const CliRun back = runCli("render " + tmp(std::string("fmt_out") + written) + " " + tmp("fmt_back.bmp"));
        EXPECT_EQ(back.status, 0) << ext << ": " << back.err;
        EXPECT_EQ(loadPicture(tmp("fmt_back.bmp")).width(), 3) << ext;
    }
}

TEST(Cli, OptionsReachThePipeline) {
    const std::string in = tmp("opts_in.bmp"), out = tmp("opts_out.bmp");
    ASSERT_EQ(runCli("sample " + in + " 30 20").status, 0);
    struct Case {
        std::string args, printed;
        int width, height;
    };
    const Case cases[] = {
        {"--rotation -175", "rotation -180\n", 30, 20},
        {"--rotation 45", "", 30, 20},
        {"--rotation 90 --exchange", "", 20, 30},
        {"--rotation 85 --exchange", "rotation 90\n", 20, 30},
        {"--size 800 600 --frame 3 --resize 250", "", 806, 606},
        {"--transparent", "", 30, 20},
        {"--resize 50 --frame 2 --frame-color 0x0000FF", "", 19, 14},
    };
    for (const Case& c : cases) {
        const CliRun r = runCli("render " + in + " " + out + " " + c.args);
        ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
        EXPECT_EQ(r.out, c.printed) << c.args;
        const Bitmap result = loadPicture(out);
        EXPECT_EQ(result.width(), c.width) << c.args;
        EXPECT_EQ(result.height(), c.height) << c.args;
    }
    const Bitmap framed = loadPicture(out);
    EXPECT_EQ(framed.pixel(0, 0), 0x0000FFu);
    EXPECT_EQ(framed.pixel(18, 13), 0x0000FFu);
}

// Capture reads its whole command line before it opens the display: a wrong one ends with
// status 2 and one line; no display ends with status 1. Nothing reaches standard output.
TEST(Cli, CaptureFailuresEndWithTheirStatusAndOneLine) {
    const std::string out = tmp("capture.png");
    struct Case {
        std::string args;
        int status;
        std::string says;
    };
    const Case cases[] = {
        {"capture", 2, "capture needs one output file"},
        {"capture " + out + " --monitor 0", 2, "--monitor: 0 is outside 1..64"},
        {"capture " + out + " --rectangle 0 0 0 10", 2, "--rectangle: 0 is outside 1..32767"},
        {"capture " + out + " --window --client", 2, "only one area"},
        {"capture " + out + " --delay -5", 2, "--delay: -5 is outside 0..3600000"},
        {"capture - --format gif", 2, "neither png nor bmp"},
        {"capture " + tmp("capture.ico"), 2, "must end in one of .gif .jpg .jpeg .bmp .emf .wmf .png"},
        {"capture " + out + " --exchange", 2, "unknown option: --exchange"},
        {"capture " + out + " --desktop", 1, "cannot open the display"},
    };
    for (const Case& c : cases) {
        const CliRun r = runCli(c.args, "env -u DISPLAY");
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.out, "") << c.args;
    }
}
