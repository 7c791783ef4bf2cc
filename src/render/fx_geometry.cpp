#include "render/fx_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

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
// integer, so the sample position can be taken from it; only then, and only for pixels whose
// four neighbours differ, is the extended mapping needed.
constexpr double kSure = 0.5 - 1e-6;

// The same argument carries through the interpolation: from a double mapping the fractions, and
// with them V, stay within 1e-6 of the extended values, so a V more than kSureValue from the
// nearest half rounds alike in both. Only near-ties go back to extended precision.
constexpr double kSureValue = 0.5 - 1e-5;

// Both arguments need coordinates well below 2^20, which every picture this program can hold
// in a turn has; larger ones always take the extended path.
constexpr std::int64_t kDoubleSafeCoordinate = std::int64_t(1) << 20;

// A sample point within kNearPixel of a pixel centre (quarter and half turns): V differs from
// P00 by at most 255 |FX| + |FY| (255 + 510 |FX|) < 0.06, so Round(V) is P00 whatever the
// neighbours are.
constexpr double kNearPixel = 1e-4;

// Columns [x0, x1) of one destination row, each pixel by the definition: map its centre into
// the source in extended precision, round, and interpolate the four pixels around that point.
void rotateRun(const RotateMapping& m, const TFastBMP& src, std::uint8_t* out, const RotateRow& row, std::int32_t x0,
               std::int32_t x1, std::int32_t cx, const NearestEvenRounding& nearest) {
    const std::size_t srcRow = std::size_t(src.RowSize);
    const std::int64_t dx0 = 2 * (std::int64_t(x0) - cx) + 1;
    long double dx = dx0;
    double dx64 = double(dx0);
    out += std::size_t(x0) * 3;
    for (std::int32_t x = x0; x < x1; ++x, dx += 2, dx64 += 2, out += 3) {
        const double ax = (dx64 * m.c64 - row.dyS64 - 1) / 2 + m.cx64 - m.offX64;
        const double ay = (dx64 * m.s64 + row.dyC64 - 1) / 2 + m.cy64 - m.offY64;
        std::int64_t ix = RoundHalfEvenDouble(ax, nearest), iy = RoundHalfEvenDouble(ay, nearest);
        const bool sure = m.doubleSafe && std::fabs(ax - double(ix)) < kSure && std::fabs(ay - double(iy)) < kSure;
        long double mx = 0, my = 0;
        if (!sure) {
            mx = (dx * m.c - row.dyS - 1) / 2 + m.cx - m.offX;
            my = (dx * m.s + row.dyC - 1) / 2 + m.cy - m.offY;
            ix = RoundHalfEvenExtended(mx, nearest);
            iy = RoundHalfEvenExtended(my, nearest);
        }
        if (ix < 0 || ix >= m.srcWidth || iy < 0 || iy >= m.srcHeight) continue;
        const std::int64_t ix1 = ix + 1 < m.srcWidth ? ix + 1 : m.srcWidth - 1;
        const std::int64_t iy1 = iy + 1 < m.srcHeight ? iy + 1 : m.srcHeight - 1;
        const std::uint8_t* r0 = src.Bits + std::size_t(iy) * srcRow;
        const std::uint8_t* r1 = src.Bits + std::size_t(iy1) * srcRow;
        const std::uint8_t* p00 = r0 + ix * 3;
        const std::uint8_t* p10 = r0 + ix1 * 3;
        const std::uint8_t* p01 = r1 + ix * 3;
        const std::uint8_t* p11 = r1 + ix1 * 3;
        if (sure && std::fabs(ax - double(ix)) < kNearPixel && std::fabs(ay - double(iy)) < kNearPixel) {
            std::memcpy(out, p00, 3);
            continue;
        }
        // Four equal neighbours: every product below is a product with 0, so the result is
        // that pixel, bit for bit. Flat areas are most of a screenshot.
        if (std::memcmp(p00, p10, 3) == 0 && std::memcmp(p00, p01, 3) == 0 && std::memcmp(p00, p11, 3) == 0) {
            std::memcpy(out, p00, 3);
            continue;
        }
        if (sure) {
            const double fx64 = ax - double(ix), fy64 = ay - double(iy);
            std::int64_t v[3];
            bool alike = true;
            for (int k = 0; k < 3; ++k) {
                const double top = fx64 * (p10[k] - p00[k]) + p00[k];
                const double bottom = fx64 * (p11[k] - p01[k]) + p01[k];
                const double value = top + fy64 * (bottom - top);
                v[k] = RoundHalfEvenDouble(value, nearest);
                alike = alike && std::fabs(value - double(v[k])) < kSureValue;
            }
            if (alike) {
                for (int k = 0; k < 3; ++k) out[k] = ClampToByte(std::int32_t(v[k]));
                continue;
            }
            mx = (dx * m.c - row.dyS - 1) / 2 + m.cx - m.offX;
            my = (dx * m.s + row.dyC - 1) / 2 + m.cy - m.offY;
        }
        const long double fx = mx - ix, fy = my - iy;
        for (int k = 0; k < 3; ++k) {
            const long double top = fx * (p10[k] - p00[k]) + p00[k];
            const long double bottom = fx * (p11[k] - p01[k]) + p01[k];
            const long double v = top + fy * (bottom - top);
            out[k] = ClampToByte(std::int32_t(RoundHalfEvenExtended(v, nearest)));
        }
    }
}

}  // namespace

void Rotate(const TFastBMP& src, TFastBMP& dst, std::int32_t cx, std::int32_t cy, long double angle) {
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
    constexpr std::int32_t kTile = 64;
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
                    if (from < to)
                        rotateRun(m, src, reinterpret_cast<std::uint8_t*>(dst.Rows[std::size_t(y)]), row, from, to,
                                  cx, nearest);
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
