#pragma once
// Shared helpers of the picture-file tests: a scratch folder, running the independent readers,
// test pictures and small file fixtures.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "platform/bitmap.h"

namespace grabwell::test {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = fs::temp_directory_path() / ("grabwell_files_" + name + "_" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    std::string str() const { return path_.string() + "/"; }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path_)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    fs::path path_;
};

inline bool HaveTool(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a shell command; returns its exit status and puts its standard output into out.
inline int Run(const std::string& command, std::string* out = nullptr) {
    FILE* p = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!p) return -1;
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
    const int status = ::pclose(p);
    if (out) *out = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A picture with distinct colours everywhere: red and green ramps, blue by block.
inline Bitmap ColourfulPicture(int w, int h, PixelFormat format = PixelFormat::Bits24) {
    Bitmap b(w, h, PixelFormat::Bits24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y, rgbToColor(std::uint8_t(x * 255 / std::max(1, w - 1)), std::uint8_t(y * 255 / std::max(1, h - 1)),
                                        std::uint8_t(((x / 4) + (y / 4)) % 2 ? 200 : 40)));
    b.setPixelFormat(format);
    return b;
}

// Every pixel of two pictures as colours.
inline void ExpectSamePixels(const Bitmap& a, const Bitmap& b, int tolerance = 0) {
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    int bad = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const TColor p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(redOf(p) - redOf(q)), std::abs(greenOf(p) - greenOf(q)),
                                    std::abs(blueOf(p) - blueOf(q))});
            if (d > tolerance && bad++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << p << " vs " << q;
        }
    EXPECT_EQ(bad, 0);
}

// A binary PPM (P6) as read by ImageMagick or djpeg, as a 24-bit bitmap.
inline Bitmap ParsePpm(const std::string& text) {
    std::size_t pos = 0;
    auto token = [&]() {
        while (pos < text.size() && (std::isspace(static_cast<unsigned char>(text[pos])) || text[pos] == '#')) {
            if (text[pos] == '#')
                while (pos < text.size() && text[pos] != '\n') ++pos;
            else
                ++pos;
        }
        std::size_t start = pos;
        while (pos < text.size() && !std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
        return text.substr(start, pos - start);
    };
    if (token() != "P6") return {};
    const int w = std::stoi(token()), h = std::stoi(token());
    token();
    ++pos;
    Bitmap b(w, h, PixelFormat::Bits24);
    if (text.size() < pos + std::size_t(w) * h * 3) return {};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto* p = reinterpret_cast<const std::uint8_t*>(&text[pos + (std::size_t(y) * w + x) * 3]);
            b.setPixel(x, y, rgbToColor(p[0], p[1], p[2]));
        }
    return b;
}

// Decodes any file with ImageMagick into a bitmap (empty when it refuses).
inline Bitmap ReadWithImageMagick(const std::string& path) {
    std::string out;
    if (Run("convert '" + path + "' -depth 8 ppm:-", &out) != 0) return {};
    return ParsePpm(out);
}

}  // namespace grabwell::test
