#pragma once
// Small helpers shared by the GIF tests: pictures, loading bytes, collecting warnings.
#include <cstdint>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "gif/gif_image.h"
#include "platform/bitmap.h"

namespace grabwell {
inline void PrintTo(const Rgb& c, std::ostream* os) { *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")"; }
}  // namespace grabwell

namespace grabwell::giftest {

using Bytes = std::vector<std::uint8_t>;

// A 24-bit bitmap whose pixel (x, y) is colour(x, y).
inline Bitmap bitmap24(int width, int height, const std::function<Rgb(int, int)>& colour) {
    Bitmap b(width, height, PixelFormat::Bits24);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = b.row(y);
        for (int x = 0; x < width; ++x) {
            const Rgb c = colour(x, y);
            row[3 * x] = c.b;
            row[3 * x + 1] = c.g;
            row[3 * x + 2] = c.r;
        }
    }
    return b;
}

// Deterministic pseudo-random numbers (the tests must not depend on the library's engines).
struct Lcg {
    std::uint32_t state;
    std::uint32_t next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

inline Bytes encode(Bitmap bitmap, int paletteMode = 8) {
    TGIFImage gif;
    gif.SetPaletteMode(paletteMode);
    gif.Assign(bitmap);
    return gif.SaveToBytes();
}

// Loads bytes into `gif`, collecting the warnings.
inline std::vector<std::string> load(TGIFImage& gif, const Bytes& bytes) {
    std::vector<std::string> warnings;
    gif.SetOnWarning([&warnings](const std::string& m) { warnings.push_back(m); });
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    gif.LoadFromStream(in);
    gif.SetOnWarning({});
    return warnings;
}

// The message of the GIFException that f throws, or "" when it throws none.
inline std::string gifError(const std::function<void()>& f) {
    try {
        f();
    } catch (const GIFException& e) {
        return e.what();
    }
    return "";
}

inline void putWord(Bytes& b, unsigned v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}

// Header and logical screen, optionally with a global table of `globalColors` (a power of two).
inline Bytes gifHeader(unsigned width, unsigned height, const std::vector<Rgb>& global = {}) {
    Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
    putWord(b, width);
    putWord(b, height);
    int bits = 0;
    while (global.size() > (std::size_t(2) << bits)) ++bits;
    b.push_back(global.empty() ? 0 : std::uint8_t(0x80 | bits));
    b.push_back(0);
    b.push_back(0);
    for (const Rgb c : global) b.insert(b.end(), {c.r, c.g, c.b});
    return b;
}

// An image descriptor without a local table.
inline void putDescriptor(Bytes& b, unsigned left, unsigned top, unsigned width, unsigned height, std::uint8_t packed = 0) {
    b.push_back(0x2C);
    putWord(b, left);
    putWord(b, top);
    putWord(b, width);
    putWord(b, height);
    b.push_back(packed);
}

// Image data with minimum code size 2 of literal codes only (a clear code after every two
// codes keeps the width at 3 bits), then the end code.
inline void putLiteralData(Bytes& b, const std::vector<std::uint8_t>& pixels, bool endCode = true, bool terminator = true) {
    std::vector<unsigned> codes = {4};
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        codes.push_back(pixels[i]);
        if (i % 2 == 1) codes.push_back(4);
    }
    if (endCode) codes.push_back(5);
    Bytes data;
    std::uint32_t acc = 0;
    int bits = 0;
    for (const unsigned c : codes) {
        acc |= c << bits;
        bits += 3;
        while (bits >= 8) {
            data.push_back(std::uint8_t(acc));
            acc >>= 8;
            bits -= 8;
        }
    }
    if (bits) data.push_back(std::uint8_t(acc));
    b.push_back(2);
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - at);
        b.push_back(std::uint8_t(n));
        b.insert(b.end(), data.begin() + std::ptrdiff_t(at), data.begin() + std::ptrdiff_t(at + n));
    }
    if (terminator) b.push_back(0);
}

}  // namespace grabwell::giftest
