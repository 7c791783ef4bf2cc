#pragma once
// Pictures and comparisons shared by the pipeline tests.
#include <cstdint>
#include <string>

#include "platform/bitmap.h"

namespace grabwell::testing {

// A 24-bit picture whose pixels all differ from their neighbours and from white.
inline Bitmap patterned(int w, int h) {
    Bitmap b(w, h, PixelFormat::Bits24);
    std::uint32_t s = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            b.setPixel(x, y, (s >> 8) & 0x7F7F7F);  // never white
        }
    return b;
}

// Empty when equal, otherwise the first differing pixel.
inline std::string firstDifference(const Bitmap& a, const Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return "sizes " + std::to_string(a.width()) + "x" + std::to_string(a.height()) + " and " +
               std::to_string(b.width()) + "x" + std::to_string(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return "pixel (" + std::to_string(x) + "," + std::to_string(y) + ")";
    return {};
}

}  // namespace grabwell::testing
