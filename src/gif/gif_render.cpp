#include "gif/gif_render.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/clamp.h"
#include "gif/gif_color_lookup.h"

namespace grabwell {

namespace {
// An 8-bit bitmap whose every pixel the caller writes (its padding is defined), with the table
// padded with black to 256 entries.
Bitmap indexedBitmapToFill(int width, int height, std::vector<Rgb> table) {
    Bitmap bitmap(width, height, PixelFormat::Bits8, Bitmap::Uninitialised{});
    table.resize(256);  // black beyond the map
    bitmap.setColorTable(std::move(table));
    return bitmap;
}
}  // namespace

Bitmap indexedBitmap(const std::uint8_t* indices, int width, int height, std::span<const Rgb> colorMap) {
    Bitmap bitmap = indexedBitmapToFill(width, height, {colorMap.begin(), colorMap.end()});
    if (bitmap.stride() == width) {
        std::memcpy(bitmap.bits(), indices, std::size_t(width) * std::size_t(height));
        return bitmap;
    }
    for (int y = 0; y < height; ++y)
        std::memcpy(bitmap.row(y), indices + std::size_t(y) * std::size_t(width), std::size_t(width));
    return bitmap;
}

Bitmap cubeDitheredBitmap(const std::uint8_t* indices, int width, int height, std::span<const Rgb> colorMap) {
    Bitmap bitmap = indexedBitmapToFill(width, height, webCubePalette());
    std::vector<Rgb> colours(256);
    std::copy_n(colorMap.begin(), std::min<std::size_t>(colorMap.size(), 256), colours.begin());

    // Errors in sixteenths, one slot of margin on either side of the row.
    const std::size_t slots = std::size_t(width) + 2;
    std::vector<int> current(slots * 3, 0), below(slots * 3, 0);
    for (int y = 0; y < height; ++y) {
        std::fill(below.begin(), below.end(), 0);
        const std::uint8_t* src = indices + std::size_t(y) * std::size_t(width);
        std::uint8_t* dst = bitmap.row(y);
        const int step = (y & 1) == 0 ? 1 : -1;
        for (int i = 0; i < width; ++i) {
            const int x = step > 0 ? i : width - 1 - i;
            const Rgb c = colours[src[x]];
            const int channel[3] = {c.r, c.g, c.b};
            int value[3], level[3];
            const std::size_t at = std::size_t(x + 1) * 3;
            for (int k = 0; k < 3; ++k) {
                // Division by 16 cuts toward zero, as the carried error may be negative.
                value[k] = ClampToByte(channel[k] + (current[at + k] + 8) / 16);
                level[k] = CubeColorLookup::Level(value[k]);
            }
            dst[x] = CubeColorLookup::Index(level[0], level[1], level[2]);
            const std::size_t ahead = std::size_t(x + 1 + step) * 3, behind = std::size_t(x + 1 - step) * 3;
            for (int k = 0; k < 3; ++k) {
                const int error = value[k] - 51 * level[k];
                current[ahead + k] += 7 * error;
                below[behind + k] += 3 * error;
                below[at + k] += 5 * error;
                below[ahead + k] += error;
            }
        }
        std::swap(current, below);
    }
    return bitmap;
}

}  // namespace grabwell
