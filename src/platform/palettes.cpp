#include "platform/palettes.h"

#include <cmath>

namespace grabwell {

const std::array<Rgb, 2>& blackWhitePalette() {
    static const std::array<Rgb, 2> t{{{0, 0, 0}, {255, 255, 255}}};
    return t;
}

const std::array<Rgb, 16>& standard16Palette() {
    static const std::array<Rgb, 16> t{{{0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0},
                                        {0, 0, 128}, {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                        {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
                                        {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}}};
    return t;
}

const std::array<Rgb, 20>& systemDefaultPalette() {
    static const std::array<Rgb, 20> t{{{0, 0, 0},       {128, 0, 0},     {0, 128, 0},
                                        {128, 128, 0},   {0, 0, 128},     {128, 0, 128},
                                        {0, 128, 128},   {192, 192, 192}, {192, 220, 192},
                                        {166, 202, 240}, {255, 251, 240}, {160, 160, 164},
                                        {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
                                        {255, 255, 0},   {0, 0, 255},     {255, 0, 255},
                                        {0, 255, 255},   {255, 255, 255}}};
    return t;
}

const std::array<Rgb, 256>& halftonePalette() {
    static const std::array<Rgb, 256> t = [] {
        std::array<Rgb, 256> p{};
        const auto& sys = systemDefaultPalette();
        int n = 0;
        for (int i = 0; i < 10; ++i) p[n++] = sys[i];
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    p[n++] = {std::uint8_t(51 * r), std::uint8_t(51 * g), std::uint8_t(51 * b)};
        for (int k = 1; k <= 20; ++k) {
            auto v = std::uint8_t(std::lround(255.0 * k / 21.0));
            p[n++] = {v, v, v};
        }
        for (int i = 10; i < 20; ++i) p[n++] = sys[i];
        return p;
    }();
    return t;
}

namespace {
constexpr std::size_t kCacheSize = 1u << 12;
}

NearestColorMatcher::NearestColorMatcher(std::span<const Rgb> table)
    : table_(table.begin(), table.end()), cacheKey_(kCacheSize, 0), cacheValue_(kCacheSize, 0) {
    if (table_.size() > 256) table_.resize(256);
}

std::uint8_t NearestColorMatcher::index(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const std::uint32_t colour = (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
    const std::uint32_t key = colour | (1u << 24);
    const std::size_t slot = (colour ^ (colour >> 11) ^ (colour >> 17)) & (kCacheSize - 1);
    if (cacheKey_[slot] == key) return cacheValue_[slot];
    const std::uint8_t found = search(r, g, b);
    cacheKey_[slot] = key;
    cacheValue_[slot] = found;
    return found;
}

std::uint8_t NearestColorMatcher::search(int r, int g, int b) const {
    return nearestIndex(table_, std::uint8_t(r), std::uint8_t(g), std::uint8_t(b));
}

std::uint8_t nearestIndex(std::span<const Rgb> table_, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    int best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < table_.size() && i < 256; ++i) {
        const int dr = r - table_[i].r, dg = g - table_[i].g, db = b - table_[i].b;
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = int(i);
            if (d == 0) break;
        }
    }
    return std::uint8_t(best);
}

}  // namespace grabwell
