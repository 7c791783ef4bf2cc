#include "gif/gif_color_lookup.h"

#include <algorithm>
#include <cstdlib>

namespace grabwell {

namespace {
// A component no colour comes near: an entry beyond the palette is never the nearest.
constexpr std::int16_t kFar = 2000;
}  // namespace

TFastColorLookup::TFastColorLookup(std::span<const Rgb> palette)
    : palette_(palette.begin(), palette.begin() + std::min<std::size_t>(palette.size(), 256)),
      cells_(32768, -1),
      reds_(256, kFar),
      greens_(256, kFar),
      blues_(256, kFar) {
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        const Rgb c = palette_[i];
        auto& cell = cells_[std::size_t(CellOf(c.r, c.g, c.b))];
        if (cell < 0) cell = std::int16_t(i);
        reds_[i] = c.r;
        greens_[i] = c.g;
        blues_[i] = c.b;
    }
}

std::uint8_t TFastColorLookup::Search(int cell, int r, int g, int b) {
    // The first entry of the smallest distance, as a scan that keeps only a strictly smaller one.
    std::int16_t distance[256];
    for (int i = 0; i < 256; ++i)
        distance[i] = std::int16_t(std::abs(r - reds_[std::size_t(i)]) + std::abs(g - greens_[std::size_t(i)]) +
                                   std::abs(b - blues_[std::size_t(i)]));
    std::int16_t smallest = distance[0];
    for (int i = 1; i < 256; ++i) smallest = std::min(smallest, distance[i]);
    int best = 0;
    while (distance[best] != smallest) ++best;
    if (palette_.empty()) best = 0;
    cells_[std::size_t(cell)] = std::int16_t(best);
    return std::uint8_t(best);
}

std::vector<Rgb> webCubePalette() {
    std::vector<Rgb> p;
    p.reserve(216);
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) p.push_back({std::uint8_t(51 * r), std::uint8_t(51 * g), std::uint8_t(51 * b)});
    return p;
}

}  // namespace grabwell
