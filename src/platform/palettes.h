#pragma once
// The fixed colour tables of the platform, and exact nearest-colour matching against a table.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/color.h"

namespace grabwell {

const std::array<Rgb, 2>& blackWhitePalette();
// The standard 16-colour table of 4-bit bitmaps.
const std::array<Rgb, 16>& standard16Palette();
// The 20 reserved colours of the system's default palette.
const std::array<Rgb, 20>& systemDefaultPalette();
// Our 256-colour halftone table for 8-bit bitmaps:
//   0..9     system colours 0..9
//   10..225  the 6×6×6 cube, entry 10 + 36r + 6g + b = (51r, 51g, 51b)
//   226..245 twenty greys Round(255·k / 21), k = 1..20 (none of them on the cube)
//   246..255 system colours 10..19
const std::array<Rgb, 256>& halftonePalette();

// Index of the nearest colour of a table (at most 256 entries), without a cache.
std::uint8_t nearestIndex(std::span<const Rgb> table, std::uint8_t r, std::uint8_t g, std::uint8_t b);

// Nearest colour of a table by Euclidean distance in red, green and blue; the lower index wins
// ties. Results are cached per 24-bit colour in a small direct-mapped cache, so pictures with few
// colours cost one probe per pixel; the answer is always the exact nearest entry.
class NearestColorMatcher {
public:
    explicit NearestColorMatcher(std::span<const Rgb> table);
    std::uint8_t index(std::uint8_t r, std::uint8_t g, std::uint8_t b);

private:
    std::uint8_t search(int r, int g, int b) const;
    std::vector<Rgb> table_;
    std::vector<std::uint32_t> cacheKey_;  // 0 = empty, else colour + 1 << 24
    std::vector<std::uint8_t> cacheValue_;
};

}  // namespace grabwell
