#pragma once
// Small builders for pixel-buffer tests.
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

#include "render/fast_bmp.h"

namespace grabwell::testing {

inline TPixelBGR Grey(int v) { return TPixelBGR{std::uint8_t(v), std::uint8_t(v), std::uint8_t(v)}; }
inline TPixelBGR Bgr(int b, int g, int r) { return TPixelBGR{std::uint8_t(b), std::uint8_t(g), std::uint8_t(r)}; }

// A w x h buffer of grey values given row by row.
inline void LoadGreys(TFastBMP& b, int w, int h, std::initializer_list<int> values) {
    b.SetSize(w, h);
    auto it = values.begin();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.Pixel(x, y) = Grey(*it++);
}

inline void LoadPixels(TFastBMP& b, int w, int h, std::initializer_list<TPixelBGR> pixels) {
    b.SetSize(w, h);
    auto it = pixels.begin();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.Pixel(x, y) = *it++;
}

// Noise with some flat runs, so both smooth and busy neighbourhoods occur.
inline void LoadRandom(TFastBMP& b, int w, int h, std::uint32_t seed) {
    b.SetSize(w, h);
    std::mt19937 rng(seed);
    TPixelBGR last{};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (rng() % 4 != 0) last = Bgr(int(rng() & 255), int(rng() & 255), int(rng() & 255));
            b.Pixel(x, y) = last;
        }
}

// Flat blocks of a few colours with edges between them and a sprinkle of noise: the mix of a
// screenshot, where shortcuts for equal neighbours and the general arithmetic both run.
inline void LoadBlocks(TFastBMP& b, int w, int h, std::uint32_t seed) {
    b.SetSize(w, h);
    std::mt19937 rng(seed);
    const TPixelBGR palette[4] = {Grey(255), Grey(0), Bgr(200, 120, 40), Bgr(17, 99, 230)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            TPixelBGR p = palette[((x / 5) * 7 + (y / 3) * 3) % 4];
            if (rng() % 13 == 0) p = Bgr(int(rng() & 255), int(rng() & 255), int(rng() & 255));
            b.Pixel(x, y) = p;
        }
}

inline std::vector<TPixelBGR> Pixels(const TFastBMP& b) {
    std::vector<TPixelBGR> out;
    for (int y = 0; y < b.Height; ++y)
        for (int x = 0; x < b.Width; ++x) out.push_back(b.Pixel(x, y));
    return out;
}

inline std::vector<int> Greens(const TFastBMP& b) {
    std::vector<int> out;
    for (const TPixelBGR& p : Pixels(b)) out.push_back(p.Green);
    return out;
}

}  // namespace grabwell::testing
