#include "render/fx_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace grabwell {

namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kDegreesToRadians = 0.017453292519943295769L;

// Round to nearest, halves to the even neighbour (the default rounding mode).
inline std::int64_t roundEven(long double v) { return std::int64_t(std::nearbyintl(v)); }

}  // namespace

void SizeForRotation(const TFastBMP& src, TFastBMP& dst, long double angle) {
    const long double r = std::fabs(angle) * kDegreesToRadians;
    const long double c = std::cos(r), s = std::sin(r);
    const long double w = src.Width, h = src.Height;
    const std::int64_t newWidth = roundEven(std::fabs(c * w) + std::fabs(s * h));
    const std::int64_t newHeight = roundEven(std::fabs(s * w) + std::fabs(c * h));
    dst.SetSize(std::int32_t(newWidth), std::int32_t(newHeight));
}

void Rotate(const TFastBMP& src, TFastBMP& dst, std::int32_t cx, std::int32_t cy, long double angle) {
    if (src.Empty() || dst.Empty()) return;
    const long double a = -angle * kPi / 180;
    const double s = double(std::sin(a)), c = double(std::cos(a));
    const std::int32_t offX = (dst.Width - src.Width) / 2, offY = (dst.Height - src.Height) / 2;
    for (std::int32_t y = 0; y < dst.Height; ++y) {
        const long double dy = 2 * (std::int64_t(y) - cy) + 1;
        TPixelBGR* out = dst.Rows[std::size_t(y)];
        for (std::int32_t x = 0; x < dst.Width; ++x) {
            const long double dx = 2 * (std::int64_t(x) - cx) + 1;
            const long double sx = (dx * c - dy * s - 1) / 2 + cx - offX;
            const long double sy = (dx * s + dy * c - 1) / 2 + cy - offY;
            const std::int64_t ix = roundEven(sx), iy = roundEven(sy);
            if (ix < 0 || ix >= src.Width || iy < 0 || iy >= src.Height) continue;
            const long double fx = sx - ix, fy = sy - iy;
            const std::int32_t ix1 = ClampRange(std::int32_t(ix) + 1, 0, src.Width - 1);
            const std::int32_t iy1 = ClampRange(std::int32_t(iy) + 1, 0, src.Height - 1);
            const std::uint8_t* p00 = &src.Rows[std::size_t(iy)][ix].Blue;
            const std::uint8_t* p10 = &src.Rows[std::size_t(iy)][ix1].Blue;
            const std::uint8_t* p01 = &src.Rows[std::size_t(iy1)][ix].Blue;
            const std::uint8_t* p11 = &src.Rows[std::size_t(iy1)][ix1].Blue;
            std::uint8_t* d = &out[x].Blue;
            for (int k = 0; k < 3; ++k) {
                const long double top = fx * (p10[k] - p00[k]) + p00[k];
                const long double bottom = fx * (p11[k] - p01[k]) + p01[k];
                const long double v = top + fy * (bottom - top);
                d[k] = ClampToByte(std::int32_t(roundEven(v)));
            }
        }
    }
}

void FlipVertical(TFastBMP& buffer) {
    if (buffer.Empty()) return;
    const std::size_t bytes = std::size_t(buffer.Width) * 3;
    std::vector<std::uint8_t> temp(bytes);
    for (std::int32_t k = 0; k <= (buffer.Height - 1) / 2; ++k) {
        TPixelBGR* a = buffer.Rows[std::size_t(k)];
        TPixelBGR* b = buffer.Rows[std::size_t(buffer.Height - 1 - k)];
        if (a == b) continue;
        std::memcpy(temp.data(), a, bytes);
        std::memcpy(a, b, bytes);
        std::memcpy(b, temp.data(), bytes);
    }
}

void FlipHorizontal(TFastBMP& buffer) {
    if (buffer.Empty()) return;
    for (std::int32_t y = 0; y < buffer.Height; ++y) std::reverse(buffer.Rows[std::size_t(y)], buffer.Rows[std::size_t(y)] + buffer.Width);
}

}  // namespace grabwell
