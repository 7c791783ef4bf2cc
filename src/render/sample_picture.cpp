#include "render/sample_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace grabwell {

namespace {

struct Canvas {
    Bitmap& bmp;

    void put(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        if (x < 0 || y < 0 || x >= bmp.width() || y >= bmp.height()) return;
        std::uint8_t* p = bmp.row(y) + std::size_t(x) * 3;
        p[0] = b;
        p[1] = g;
        p[2] = r;
    }
    void fill(int x0, int y0, int x1, int y1, Rgb c) {
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, bmp.width());
        y1 = std::min(y1, bmp.height());
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) put(x, y, c.r, c.g, c.b);
    }
    void outline(int x0, int y0, int x1, int y1, Rgb c) {
        fill(x0, y0, x1, y0 + 1, c);
        fill(x0, y1 - 1, x1, y1, c);
        fill(x0, y0, x0 + 1, y1, c);
        fill(x1 - 1, y0, x1, y1, c);
    }
};

// A small deterministic generator (same pictures on every machine).
struct Lcg {
    std::uint32_t s;
    std::uint32_t next() { return s = s * 1664525u + 1013904223u; }
    int below(int n) { return int((next() >> 8) % std::uint32_t(n)); }
};

std::uint8_t lerp(int a, int b, int t, int n) { return std::uint8_t(a + (b - a) * t / std::max(n, 1)); }

// Lines of glyphs: each glyph is a few strokes in a 7 × 11 cell, like small anti-aliased text.
void drawText(Canvas& c, Lcg& rng, int x0, int y0, int x1, int y1) {
    for (int y = y0 + 6; y + 12 < y1; y += 17) {
        int x = x0 + 8;
        const int lineEnd = x1 - 8 - rng.below(std::max((x1 - x0) / 3, 1));
        while (x + 8 < lineEnd) {
            if (rng.below(7) == 0) {  // a space between words
                x += 5;
                continue;
            }
            const std::uint32_t shape = rng.next();
            const int w = 5 + int(shape & 3);
            for (int k = 0; k < 5; ++k) {
                if (!((shape >> (8 + k)) & 1)) continue;
                if (k < 3) {  // vertical strokes
                    const int sx = x + k * (w - 1) / 2;
                    for (int yy = y + ((shape >> (14 + k)) & 1) * 4; yy < y + 11; ++yy) c.put(sx, yy, 30, 30, 36);
                    for (int yy = y + 1; yy < y + 10; ++yy) c.put(sx + 1, yy, 140, 140, 150);
                } else {  // horizontal strokes
                    const int sy = y + (k == 3 ? 4 : 10);
                    for (int xx = x; xx < x + w; ++xx) c.put(xx, sy, 30, 30, 36);
                }
            }
            x += w + 2;
        }
    }
}

void drawWindow(Canvas& c, Lcg& rng, int x0, int y0, int x1, int y1, bool photo) {
    const int title = 22;
    c.fill(x0, y0, x1, y1, {236, 236, 236});
    for (int y = y0; y < y0 + title; ++y)
        for (int x = x0; x < x1; ++x)
            c.put(x, y, lerp(10, 90, x - x0, x1 - x0), lerp(36, 140, x - x0, x1 - x0), lerp(106, 220, x - x0, x1 - x0));
    drawText(c, rng, x0, y0 + 2, std::min(x0 + 200, x1 - 70), y0 + title);
    for (int k = 0; k < 3; ++k) {  // the caption buttons
        const int bx = x1 - 22 * (k + 1);
        c.fill(bx, y0 + 3, bx + 18, y0 + title - 3, {212, 208, 200});
        c.outline(bx, y0 + 3, bx + 18, y0 + title - 3, {64, 64, 64});
    }
    const int bar = y0 + title;  // tool bar with flat buttons
    for (int k = 0; x0 + 4 + k * 28 + 24 < x1; ++k) {
        const Rgb colour{std::uint8_t(60 + 40 * (k % 5)), std::uint8_t(180 - 30 * (k % 4)), std::uint8_t(90 + 50 * (k % 3))};
        c.fill(x0 + 4 + k * 28, bar + 4, x0 + 4 + k * 28 + 24, bar + 28, colour);
    }
    const int cx0 = x0 + 6, cy0 = bar + 34, cx1 = x1 - 6, cy1 = y1 - 6;
    c.fill(cx0, cy0, cx1, cy1, {255, 255, 255});
    c.outline(cx0 - 1, cy0 - 1, cx1 + 1, cy1 + 1, {128, 128, 128});
    if (photo) {  // a smooth colour field, like a photograph shown in the window
        const int px1 = cx0 + (cx1 - cx0) / 2;
        for (int y = cy0; y < cy1; ++y)
            for (int x = cx0; x < px1; ++x) {
                const double u = double(x - cx0) / 37.0, v = double(y - cy0) / 53.0;
                c.put(x, y, std::uint8_t(128 + 100 * std::sin(u + v)), std::uint8_t(128 + 90 * std::sin(u * 0.7 - v)),
                      std::uint8_t(128 + 110 * std::cos(v * 0.8)));
            }
        drawText(c, rng, px1, cy0, cx1, cy1);
    } else {
        drawText(c, rng, cx0, cy0, cx1, cy1);
    }
    c.outline(x0, y0, x1, y1, {40, 40, 40});
}

}  // namespace

Bitmap makeSamplePicture(int width, int height) {
    Bitmap bmp(std::max(width, 0), std::max(height, 0), PixelFormat::Bits24);
    if (bmp.empty()) return bmp;
    Canvas c{bmp};
    const int w = bmp.width(), h = bmp.height();
    for (int y = 0; y < h; ++y)  // desktop background
        for (int x = 0; x < w; ++x)
            c.put(x, y, lerp(20, 70, y, h), lerp(90, 40, x, w), lerp(140, 90, x + y, w + h));
    Lcg rng{0x5eed};
    drawWindow(c, rng, w / 20, h / 14, w * 11 / 20, h * 10 / 14, false);
    drawWindow(c, rng, w * 2 / 5, h / 4, w * 19 / 20, h * 12 / 14, true);
    drawWindow(c, rng, w / 8, h * 7 / 12, w / 2, h * 13 / 14, false);
    const int bar = std::max(h - 30, 0);  // task bar
    c.fill(0, bar, w, h, {32, 36, 44});
    for (int k = 0; 8 + k * 150 + 140 < w; ++k) {
        c.fill(8 + k * 150, bar + 4, 8 + k * 150 + 140, h - 4, {60, 66, 80});
        drawText(c, rng, 8 + k * 150, bar + 6, 8 + k * 150 + 140, h);
    }
    return bmp;
}

}  // namespace grabwell
