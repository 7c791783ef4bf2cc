#include "gif/gif_color_lookup.h"

#include <algorithm>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    const int best = palette_.empty() ? 0 : NearestEntry(r, g, b);
    cells_[std::size_t(cell)] = std::int16_t(best);
    return std::uint8_t(best);
}

// The first entry of the smallest distance, as a scan that keeps only a strictly smaller one.
int TFastColorLookup::NearestEntry(int r, int g, int b) const {
#if defined(__SSE2__)
    // Eight entries at a time in 16-bit lanes (a distance is at most 3 * 2000).
    const __m128i vr = _mm_set1_epi16(std::int16_t(r)), vg = _mm_set1_epi16(std::int16_t(g)),
                  vb = _mm_set1_epi16(std::int16_t(b));
    const auto absDiff = [](__m128i a, __m128i c) { return _mm_max_epi16(_mm_sub_epi16(a, c), _mm_sub_epi16(c, a)); };
    const auto load = [](const std::vector<std::int16_t>& v, int i) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(v.data() + i));
    };
    __m128i distance[32];
    __m128i smallest = _mm_set1_epi16(0x7FFF);
    for (int k = 0; k < 32; ++k) {
        const __m128i d = _mm_add_epi16(_mm_add_epi16(absDiff(vr, load(reds_, 8 * k)), absDiff(vg, load(greens_, 8 * k))),
                                        absDiff(vb, load(blues_, 8 * k)));
        distance[k] = d;
        smallest = _mm_min_epi16(smallest, d);
    }
    // Every lane the smallest of all.
    smallest = _mm_min_epi16(smallest, _mm_shuffle_epi32(smallest, _MM_SHUFFLE(1, 0, 3, 2)));
    smallest = _mm_min_epi16(smallest, _mm_shuffle_epi32(smallest, _MM_SHUFFLE(2, 3, 0, 1)));
    smallest = _mm_min_epi16(smallest, _mm_shufflelo_epi16(smallest, _MM_SHUFFLE(2, 3, 0, 1)));
    smallest = _mm_shuffle_epi32(_mm_shufflelo_epi16(smallest, 0), 0);
    for (int k = 0;; ++k) {
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(distance[k], smallest));
        if (mask) return 8 * k + (__builtin_ctz(unsigned(mask)) >> 1);
    }
#else
    std::int16_t distance[256];
    for (int i = 0; i < 256; ++i)
        distance[i] = std::int16_t(std::abs(r - reds_[std::size_t(i)]) + std::abs(g - greens_[std::size_t(i)]) +
                                   std::abs(b - blues_[std::size_t(i)]));
    std::int16_t smallest = distance[0];
    for (int i = 1; i < 256; ++i) smallest = std::min(smallest, distance[i]);
    int best = 0;
    while (distance[best] != smallest) ++best;
    return best;
#endif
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
