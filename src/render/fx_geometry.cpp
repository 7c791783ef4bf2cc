#include "render/fx_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/byte_order.h"
#include "base/parallel_rows.h"
#include "base/rounding.h"

namespace grabwell {

namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kDegreesToRadians = 0.017453292519943295769L;

// Columns [first, last) of a destination row that can map inside the source; every other
// column certainly maps outside. The mapping is affine in x, so this is solved in doubles with a
// whole pixel of margin, far beyond the rounding differences to the exact evaluation.
struct Span {
    std::int32_t first, last;
};

Span candidateColumns(double slope, double at0, double low, double high, std::int32_t width) {
    constexpr double kMargin = 1.0;
    low -= kMargin;
    high += kMargin;
    if (std::fabs(slope) < 1e-9) {
        // Constant along the row (quarter turns): all or nothing, decided with a wider margin.
        return at0 >= low - 1 && at0 <= high + 1 ? Span{0, width} : Span{0, 0};
    }
    double a = (low - at0) / slope, b = (high - at0) / slope;
    if (a > b) std::swap(a, b);
    const double first = std::max(0.0, std::floor(a) - 1), last = std::min(double(width), std::ceil(b) + 2);
    if (!(first < last)) return Span{0, 0};
    return Span{std::int32_t(first), std::int32_t(last)};
}

}  // namespace

void SizeForRotation(const TFastBMP& src, TFastBMP& dst, long double angle, bool cleared) {
    const long double r = std::fabs(angle) * kDegreesToRadians;
    const long double c = std::cos(r), s = std::sin(r);
    const long double w = src.Width, h = src.Height;
    const std::int64_t newWidth = RoundHalfEvenExtended(std::fabs(c * w) + std::fabs(s * h));
    const std::int64_t newHeight = RoundHalfEvenExtended(std::fabs(s * w) + std::fabs(c * h));
    if (cleared) dst.SetSize(std::int32_t(newWidth), std::int32_t(newHeight));
    else dst.SetSizeUncleared(std::int32_t(newWidth), std::int32_t(newHeight));
}

namespace {

// One destination row of a turn: where it can meet the source and its row-constant products.
struct RotateRow {
    std::int32_t first = 0, last = 0;
    long double dyS = 0, dyC = 0;
    double dyS64 = 0, dyC64 = 0;
};

struct RotateMapping {
    long double s, c, cx, cy, offX, offY;
    double s64, c64, cx64, cy64, offX64, offY64;
    std::int64_t srcWidth, srcHeight;
    bool doubleSafe;
};

// A double evaluation of the mapping differs from the extended one by far less than 1e-9 for any
// coordinate a buffer can have (a handful of roundings of values below 2^31, each 2^-53
// relative). When it lies more than kSure from a rounding boundary, both round to the same
// integer, so the sample position can be taken from it; only then, and only where the
// interpolation lands near a tie, is the extended mapping needed.
constexpr double kSure = 0.5 - 1e-6;

// Both arguments need coordinates well below 2^20, which every picture this program can hold
// in a turn has; larger ones always take the extended path.
constexpr std::int64_t kDoubleSafeCoordinate = std::int64_t(1) << 20;

// One destination pixel by the definition: map its centre into the source in extended
// precision, round, and interpolate the four pixels around that point (the last row and column
// standing in for their missing neighbours). Pixels mapping outside the source are left alone.
void turnPixelExactly(const RotateMapping& m, const TFastBMP& src, const RotateRow& row, std::int32_t x,
                      std::int32_t cx, const NearestEvenRounding& nearest, std::uint8_t* out) {
    const long double dx = 2 * (std::int64_t(x) - cx) + 1;
    const long double mx = (dx * m.c - row.dyS - 1) / 2 + m.cx - m.offX;
    const long double my = (dx * m.s + row.dyC - 1) / 2 + m.cy - m.offY;
    const std::int64_t ix = RoundHalfEvenExtended(mx, nearest), iy = RoundHalfEvenExtended(my, nearest);
    if (ix < 0 || ix >= m.srcWidth || iy < 0 || iy >= m.srcHeight) return;
    const std::int64_t ix1 = ix + 1 < m.srcWidth ? ix + 1 : m.srcWidth - 1;
    const std::int64_t iy1 = iy + 1 < m.srcHeight ? iy + 1 : m.srcHeight - 1;
    const std::size_t srcRow = std::size_t(src.RowSize);
    const std::uint8_t* p00 = src.Bits + std::size_t(iy) * srcRow + ix * 3;
    const std::uint8_t* p10 = src.Bits + std::size_t(iy) * srcRow + ix1 * 3;
    const std::uint8_t* p01 = src.Bits + std::size_t(iy1) * srcRow + ix * 3;
    const std::uint8_t* p11 = src.Bits + std::size_t(iy1) * srcRow + ix1 * 3;
    const long double fx = mx - ix, fy = my - iy;
    for (int k = 0; k < 3; ++k) {
        const long double top = fx * (p10[k] - p00[k]) + p00[k];
        const long double bottom = fx * (p11[k] - p01[k]) + p01[k];
        const long double v = top + fy * (bottom - top);
        out[k] = ClampToByte(std::int32_t(RoundHalfEvenExtended(v, nearest)));
    }
}

// The interpolation at a sure sample point, in single precision on the three channels at once.
// The double mapping's fractions lie within 2e-8 of the extended ones and single precision adds
// 2^-26 to each, which moves V by at most 1275 times that (V's slopes in the fractions are below
// 510 and 765); the six single-precision operations, on values below 1024, add less than 1e-4.
// So V is within 2e-4 of the extended value, and one more than kSureFloatValue from the nearest
// half rounds alike in both; the rare near-tie goes back to extended precision. Equal neighbours
// give their own value exactly, as in extended precision: every product is a product with 0.
constexpr float kSureFloatValue = 0.5f - 1e-3f;

// The pixel at p00 and its right, lower and lower-right neighbours, with two bytes more
// readable after each pair. Writes the interpolated pixel and says true, or says false for a
// near-tie.
inline bool interpolateSure(const std::uint8_t* p00, std::size_t rowSize, float fx, float fy, std::uint8_t* out) {
    // A pair of pixels in the low six bytes, the first pixel lowest, whatever the byte order.
    const std::uint64_t upper = readU64(p00), lower = readU64(p00 + rowSize);
    constexpr std::uint64_t kPair = 0xFFFFFFFFFFFF, kPixel = 0xFFFFFF;
    // Four equal neighbours give their own value: flat areas are most of a screenshot.
    if (((upper ^ lower) & kPair) == 0 && ((upper ^ (upper >> 24)) & kPixel) == 0) {
        std::memcpy(out, p00, 3);
        return true;
    }
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i upper16 = _mm_unpacklo_epi8(_mm_cvtsi64_si128(std::int64_t(upper)), zero);
    const __m128i lower16 = _mm_unpacklo_epi8(_mm_cvtsi64_si128(std::int64_t(lower)), zero);
    const __m128 a00 = _mm_cvtepi32_ps(_mm_unpacklo_epi16(upper16, zero));
    const __m128 a10 = _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_srli_si128(upper16, 6), zero));
    const __m128 a01 = _mm_cvtepi32_ps(_mm_unpacklo_epi16(lower16, zero));
    const __m128 a11 = _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_srli_si128(lower16, 6), zero));
    const __m128 vfx = _mm_set1_ps(fx), vfy = _mm_set1_ps(fy);
    const __m128 top = _mm_add_ps(_mm_mul_ps(vfx, _mm_sub_ps(a10, a00)), a00);
    const __m128 bottom = _mm_add_ps(_mm_mul_ps(vfx, _mm_sub_ps(a11, a01)), a01);
    const __m128 v = _mm_add_ps(top, _mm_mul_ps(vfy, _mm_sub_ps(bottom, top)));
    const __m128i rounded = _mm_cvtps_epi32(v);  // nearest, halves to even: the caller's rounding mode
    const __m128 off = _mm_andnot_ps(_mm_set1_ps(-0.0f), _mm_sub_ps(v, _mm_cvtepi32_ps(rounded)));
    if ((_mm_movemask_ps(_mm_cmplt_ps(off, _mm_set1_ps(kSureFloatValue))) & 7) != 7) return false;
    // Saturating packs clamp to a byte, as ClampToByte does.
    const std::uint32_t bytes = std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(rounded, zero), zero)));
    std::memcpy(out, &bytes, 3);
#else
    std::uint8_t bytes[3];
    for (int k = 0; k < 3; ++k) {
        const auto at = [](std::uint64_t pair, int byte) { return float((pair >> (8 * byte)) & 0xFF); };
        const float top = fx * (at(upper, k + 3) - at(upper, k)) + at(upper, k);
        const float bottom = fx * (at(lower, k + 3) - at(lower, k)) + at(lower, k);
        const float v = top + fy * (bottom - top);
        const long rounded = std::lrintf(v);  // nearest, halves to even: the caller's rounding mode
        if (!(std::fabs(v - float(rounded)) < kSureFloatValue)) return false;
        bytes[k] = ClampToByte(std::int32_t(rounded));
    }
    std::memcpy(out, bytes, 3);
#endif
    return true;
}

// Destination pixels are visited in square tiles of this side.
constexpr std::int32_t kTile = 64;

// Columns [x0, x1) of one destination row, at most a tile wide. The sample points are carried
// along the run in doubles, one step of the cosine and the sine per pixel: at most kTile
// roundings of values below 2^21, each within 2^-32, which keeps them within 2e-8 of the extended
// mapping, so the double argument above holds. Pixels whose four neighbours lie inside the
// source take the fast interpolation, pixels certainly outside it are skipped, and the rest go
// by the definition. Column x is written at out + x * step.
void rotateRun(const RotateMapping& m, const TFastBMP& src, std::uint8_t* out, std::ptrdiff_t step,
               const RotateRow& row, std::int32_t x0, std::int32_t x1, std::int32_t cx,
               const NearestEvenRounding& nearest) {
    out += x0 * step;
    if (!m.doubleSafe) {
        for (std::int32_t x = x0; x < x1; ++x, out += step) turnPixelExactly(m, src, row, x, cx, nearest, out);
        return;
    }
    const std::size_t rowSize = std::size_t(src.RowSize);
    // The last offset of a pixel whose lower pair can still be read as eight bytes.
    const std::ptrdiff_t lastReadable = std::ptrdiff_t(src.ByteSize) - 8 - std::ptrdiff_t(rowSize);
    const std::uint64_t width = std::uint64_t(m.srcWidth), height = std::uint64_t(m.srcHeight);
    const double dx0 = double(2 * (std::int64_t(x0) - cx) + 1);
    double ax = (dx0 * m.c64 - row.dyS64 - 1) / 2 + m.cx64 - m.offX64;
    double ay = (dx0 * m.s64 + row.dyC64 - 1) / 2 + m.cy64 - m.offY64;
    for (std::int32_t x = x0; x < x1; ++x, ax += m.c64, ay += m.s64, out += step) {
        const std::int64_t ix = RoundHalfEvenDouble(ax, nearest), iy = RoundHalfEvenDouble(ay, nearest);
        const double fx = ax - double(ix), fy = ay - double(iy);
        if (std::fabs(fx) < kSure && std::fabs(fy) < kSure) {
            // The extended mapping rounds to the same pixel.
            if (std::uint64_t(ix) < width - 1 && std::uint64_t(iy) < height - 1) {
                const std::ptrdiff_t at = std::ptrdiff_t(std::size_t(iy) * rowSize + std::size_t(ix) * 3);
                if (at <= lastReadable && interpolateSure(src.Bits + at, rowSize, float(fx), float(fy), out)) continue;
            } else if (std::uint64_t(ix) >= width || std::uint64_t(iy) >= height) {
                continue;  // outside the source
            }
        }
        turnPixelExactly(m, src, row, x, cx, nearest, out);
    }
}

}  // namespace

void Rotate(const TFastBMP& src, TFastBMP& dst, std::int32_t cx, std::int32_t cy, long double angle,
            Mirroring mirroring) {
    if (src.Empty() || dst.Empty()) return;
    const long double a = -angle * kPi / 180;
    // Sine and cosine are kept as doubles; the mapping itself runs in extended precision.
    const double s = double(std::sin(a)), c = double(std::cos(a));
    const std::int32_t offX = (dst.Width - src.Width) / 2, offY = (dst.Height - src.Height) / 2;
    RotateMapping m{s,         c,          static_cast<long double>(cx), static_cast<long double>(cy),
                          static_cast<long double>(offX), static_cast<long double>(offY),
                          s,         c,          double(cx),  double(cy),  double(offX), double(offY),
                          src.Width, src.Height, false};
    m.doubleSafe = std::max({std::int64_t(dst.Width), std::int64_t(dst.Height), std::int64_t(src.Width),
                             std::int64_t(src.Height), std::abs(std::int64_t(cx)), std::abs(std::int64_t(cy))}) <
                   kDoubleSafeCoordinate;
    // Destination pixels are independent, so they are visited in square tiles: a tile reads a
    // compact patch of the source instead of a long diagonal through it. Rows of tiles go to the
    // cores of the machine, each computing its pixels exactly as one thread would.
    const double dx0 = double(1 - 2 * std::int64_t(cx));  // column 0's centre from the turn centre, doubled
    const std::int64_t tileRows = (std::int64_t(dst.Height) + kTile - 1) / kTile;
    ParallelRows(tileRows, 2, [&](std::int64_t firstTileRow, std::int64_t lastTileRow) {
        std::vector<RotateRow> rows(static_cast<std::size_t>(kTile));
        const NearestEvenRounding nearest;
        for (std::int64_t t = firstTileRow; t < lastTileRow; ++t) {
            const std::int32_t y0 = std::int32_t(t * kTile);
            const std::int32_t y1 = std::min(dst.Height, y0 + kTile);
            std::int32_t bandFirst = dst.Width, bandLast = 0;
            for (std::int32_t y = y0; y < y1; ++y) {
                RotateRow& row = rows[std::size_t(y - y0)];
                const long double dy = 2 * (std::int64_t(y) - cy) + 1;
                row.dyS = dy * m.s;
                row.dyC = dy * m.c;
                row.dyS64 = double(dy) * s;
                row.dyC64 = double(dy) * c;
                const Span sx = candidateColumns(c, (dx0 * c - row.dyS64 - 1) / 2 + cx - offX, -0.5,
                                                 double(src.Width) - 0.5, dst.Width);
                const Span sy = candidateColumns(s, (dx0 * s + row.dyC64 - 1) / 2 + cy - offY, -0.5,
                                                 double(src.Height) - 0.5, dst.Width);
                row.first = std::max(sx.first, sy.first);
                row.last = std::min(sx.last, sy.last);
                if (row.first < row.last) {
                    bandFirst = std::min(bandFirst, row.first);
                    bandLast = std::max(bandLast, row.last);
                }
            }
            for (std::int32_t x0 = bandFirst; x0 < bandLast; x0 += kTile)
                for (std::int32_t y = y0; y < y1; ++y) {
                    const RotateRow& row = rows[std::size_t(y - y0)];
                    const std::int32_t from = std::max(x0, row.first), to = std::min(x0 + kTile, row.last);
                    if (from >= to) continue;
                    const std::int32_t outY = mirroring.vertical ? dst.Height - 1 - y : y;
                    auto* out = reinterpret_cast<std::uint8_t*>(dst.Rows[std::size_t(outY)]);
                    if (mirroring.horizontal) out += std::size_t(dst.Width - 1) * 3;
                    rotateRun(m, src, out, mirroring.horizontal ? -3 : 3, row, from, to, cx, nearest);
                }
        }
    });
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

void FlipBoth(TFastBMP& buffer) {
    if (buffer.Empty()) return;
    const std::int32_t w = buffer.Width, h = buffer.Height;
    // Each pair of mirror rows is its own work, so the pairs go to the cores.
    ParallelRows((std::int64_t(h) + 1) / 2, 16, [&](std::int64_t first, std::int64_t last) {
        std::vector<TPixelBGR> temp(static_cast<std::size_t>(w));
        for (std::int64_t k = first; k < last; ++k) {
            TPixelBGR* a = buffer.Rows[std::size_t(k)];
            TPixelBGR* b = buffer.Rows[std::size_t(h - 1 - k)];
            if (a == b) {
                std::reverse(a, a + w);
                continue;
            }
            std::reverse_copy(a, a + w, temp.data());
            std::reverse_copy(b, b + w, a);
            std::copy(temp.begin(), temp.end(), b);
        }
    });
}

}  // namespace grabwell
