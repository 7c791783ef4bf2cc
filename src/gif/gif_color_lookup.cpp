#include "gif/gif_color_lookup.h"

#include <cstdlib>

namespace grabwell {

TFastColorLookup::TFastColorLookup(std::span<const Rgb> palette)
    : palette_(palette.begin(), palette.begin() + std::min<std::size_t>(palette.size(), 256)), cells_(32768, -1) {
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        const Rgb c = palette_[i];
        auto& cell = cells_[std::size_t(CellOf(c.r, c.g, c.b))];
        if (cell < 0) cell = std::int16_t(i);
    }
}

std::uint8_t TFastColorLookup::Search(int cell, int r, int g, int b) {
    int best = 0, bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        const Rgb c = palette_[i];
        const int d = std::abs(r - c.r) + std::abs(g - c.g) + std::abs(b - c.b);
        if (d < bestDistance) {
            bestDistance = d;
            best = int(i);
        }
    }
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
