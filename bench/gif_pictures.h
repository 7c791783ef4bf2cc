#pragma once
// Deterministic test pictures for the GIF benchmarks: a screenshot-like desktop (flat areas,
// window chrome, anti-aliased text) and a photo-like landscape (smooth fractal noise and grain).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/bitmap.h"

namespace grabwell::gifbench {

struct Rng {
    std::uint32_t s;
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
};

inline void put(Bitmap& b, int x, int y, int r, int g, int bl) {
    std::uint8_t* p = b.row(y) + 3 * x;
    p[0] = std::uint8_t(std::clamp(bl, 0, 255));
    p[1] = std::uint8_t(std::clamp(g, 0, 255));
    p[2] = std::uint8_t(std::clamp(r, 0, 255));
}

inline Bitmap screenshotLike(int w, int h) {
    Bitmap b(w, h, PixelFormat::Bits24);
    // Desktop: a vertical two-colour gradient.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) put(b, x, y, 30 + 40 * y / h, 80 + 60 * y / h, 140 + 50 * y / h);
    Rng rng{12345};
    const int scale = std::max(1, w / 1920);
    // Windows: title bar gradient, border, white client area with lines of anti-aliased "text".
    for (int win = 0; win < 6; ++win) {
        const int ww = int(w * (0.3 + 0.1 * (win % 3))), wh = int(h * (0.3 + 0.08 * (win % 4)));
        const int wx = int(rng.next() % std::uint32_t(w - ww)), wy = int(rng.next() % std::uint32_t(h - wh - 40));
        for (int y = wy; y < wy + wh; ++y) {
            for (int x = wx; x < wx + ww; ++x) {
                const int cx = x - wx, cy = y - wy;
                if (cx == 0 || cy == 0 || cx == ww - 1 || cy == wh - 1) {
                    put(b, x, y, 100, 100, 100);
                } else if (cy < 24 * scale) {
                    put(b, x, y, 10 + 90 * cx / ww, 36 + 100 * cx / ww, 106 + 130 * cx / ww);
                } else {
                    // Text: 14-pixel lines of glyph cells with grey edges; blank margins.
                    const int line = (cy - 24 * scale) / (16 * scale), ly = (cy - 24 * scale) % (16 * scale) / scale;
                    const int glyph = cx / (8 * scale), gx = cx % (8 * scale) / scale;
                    const std::uint32_t seed = std::uint32_t(line * 7919 + glyph * 104729 + win * 31);
                    const bool blank = (seed % 7) == 0 || cx < 10 || cx > ww - 30 || ly < 3 || ly > 12 || line % 9 == 8;
                    if (blank) {
                        put(b, x, y, 255, 255, 255);
                    } else {
                        const std::uint32_t bits = (seed * 2654435761u) >> (ly * 2 % 24);
                        const bool ink = (bits >> gx) & 1, edge = (bits >> (gx + 1)) & 1;
                        const int v = ink ? 0 : edge ? 160 : 255;
                        if (win % 3 == 1 && ink) put(b, x, y, 0, 0, 200);  // link colour
                        else put(b, x, y, v, v, v);
                    }
                }
            }
        }
    }
    // Taskbar with icons.
    for (int y = h - 40 * scale; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int icon = x / (48 * scale), ix = x % (48 * scale), iy = y - (h - 40 * scale);
            if (icon < 12 && ix > 8 && ix < 40 * scale && iy > 4 && iy < 36 * scale)
                put(b, x, y, (icon * 67) % 256, (icon * 141) % 256, (icon * 29 + ix) % 256);
            else
                put(b, x, y, 32, 32, 40);
        }
    return b;
}

inline Bitmap photoLike(int w, int h) {
    // Value noise on a lattice, four octaves, mapped through sky and land colours, with a few
    // colourful objects (a roof, flowers, water) and sensor grain on each channel: a few hundred
    // thousand distinct colours, as a photograph has.
    const int grid = 64;
    std::vector<float> lattice(std::size_t(grid) * grid);
    Rng rng{777};
    for (auto& v : lattice) v = float(rng.next() % 10000) / 10000.0f;
    auto noise = [&](float x, float y) {
        const int xi = int(std::floor(x)), yi = int(std::floor(y));
        const float fx = x - float(xi), fy = y - float(yi);
        const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
        auto at = [&](int i, int j) { return lattice[std::size_t(((j % grid + grid) % grid) * grid + ((i % grid + grid) % grid))]; };
        const float a = at(xi, yi) + sx * (at(xi + 1, yi) - at(xi, yi));
        const float c = at(xi, yi + 1) + sx * (at(xi + 1, yi + 1) - at(xi, yi + 1));
        return a + sy * (c - a);
    };
    Bitmap b(w, h, PixelFormat::Bits24);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float u = float(x) / float(w) * 8.0f, v = float(y) / float(h) * 4.5f;
            float n = 0, amp = 0.5f, f = 1;
            for (int o = 0; o < 4; ++o, amp *= 0.5f, f *= 2.1f) n += amp * noise(u * f, v * f);
            const float detail = noise(u * 23.0f + 5.0f, v * 23.0f + 9.0f);
            const float horizon = 0.45f + 0.12f * (n - 0.5f);
            const float t = float(y) / float(h), s = float(x) / float(w);
            float r, g, bl;
            if (t < horizon) {  // sky with clouds
                const float cloud = std::clamp((n - 0.45f) * 3.0f, 0.0f, 1.0f);
                r = 90 + 80 * t + 150 * cloud;
                g = 140 + 60 * t + 110 * cloud;
                bl = 230 - 30 * t + 20 * cloud;
            } else if (s > 0.55f && s < 0.8f && t < horizon + 0.2f) {  // a red roof in the sun
                r = 150 + 90 * detail;
                g = 40 + 50 * detail * (1 - t);
                bl = 30 + 40 * n;
            } else if (t > 0.8f) {  // water reflecting the sky
                r = 40 + 60 * detail;
                g = 90 + 70 * n;
                bl = 140 + 80 * detail;
            } else {  // hills, trees, flowers
                const float m = n * 1.4f;
                r = 40 + 120 * m * (1 - t) + 60 * t;
                g = 70 + 110 * m - 30 * t + 40 * detail;
                bl = 30 + 40 * m * t;
                if (detail > 0.72f) {  // yellow and violet flowers
                    const bool violet = noise(u * 41.0f, v * 41.0f) > 0.5f;
                    r = violet ? 150 + 80 * detail : 230;
                    g = violet ? 60 : 190 + 40 * detail;
                    bl = violet ? 200 : 40;
                }
            }
            const auto grain = [&] { return int(rng.next() % 13) - 6; };
            put(b, x, y, int(r) + grain(), int(g) + grain(), int(bl) + grain());
        }
    }
    return b;
}

}  // namespace grabwell::gifbench
