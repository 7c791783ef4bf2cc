#include "render/fast_bmp.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/parallel_rows.h"
#include "base/rounding.h"
#include "platform/bitmap.h"

namespace grabwell {

namespace {

// Extra bytes after the pixels so word-wide reads of the last pixel stay inside the allocation.
constexpr std::size_t kSlack = 16;

// The bytes of one pixel within a word read from its first byte.
constexpr std::uint32_t kPixelBytes = std::endian::native == std::endian::little ? 0x00FFFFFFu : 0xFFFFFF00u;

TFastBMP* asFast(TFastRGB& b) { return dynamic_cast<TFastBMP*>(&b); }

// Bytes of one row of width pixels, padded to 4.
std::int64_t rowSizeFor(std::int32_t width) { return ((std::int64_t(width) * 24 + 31) / 32) * 4; }

// Nearest-pixel source index of destination index i when n source cells are spread over m.
std::int64_t stretchIndex(std::int64_t i, std::int64_t n, std::int64_t m) { return ((2 * i + 1) * n) / (2 * m); }

}  // namespace

void TFastBMP::MakeEmpty() {
    memory_.reset();  // first, so that a kept block of this size can serve the new size
    Bits = nullptr;
    Rows.clear();
    Width = Height = 0;
    RowSize = Gap = ByteSize = 0;
}

void TFastBMP::ShowRowsOf(TFastBMP& whole, std::int32_t first, std::int32_t count) {
    MakeEmpty();
    if (whole.Empty() || count <= 0) return;
    Rows.assign(whole.Rows.begin() + first, whole.Rows.begin() + first + count);
    Bits = reinterpret_cast<std::uint8_t*>(Rows.front());
    Width = whole.Width;
    Height = count;
    RowSize = whole.RowSize;
    Gap = whole.Gap;
    ByteSize = RowSize * count;
}

void TFastBMP::SetSize(std::int32_t width, std::int32_t height) { Allocate(width, height, true); }

void TFastBMP::SetSizeUncleared(std::int32_t width, std::int32_t height) { Allocate(width, height, false); }

void TFastBMP::Allocate(std::int32_t width, std::int32_t height, bool cleared) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width && height == Height) return;
    const std::int64_t rowSize = rowSizeFor(width);
    const std::int64_t byteSize = rowSize * height;
    MakeEmpty();
    if (rowSize > std::numeric_limits<std::int32_t>::max() || byteSize > std::numeric_limits<std::int32_t>::max())
        return;
    BigBuffer memory;
    try {
        // Cleared, a fresh buffer is black, not whatever the memory held before.
        if (byteSize > 0) memory = BigBuffer(std::size_t(byteSize) + kSlack, cleared);
    } catch (const std::bad_alloc&) {
        return;
    }
    Adopt(std::move(memory), width, height, cleared);
}

void TFastBMP::Adopt(BigBuffer memory, std::int32_t width, std::int32_t height, bool zeroed) {
    const std::int64_t rowSize = rowSizeFor(width);
    const std::int64_t byteSize = rowSize * height;
    MakeEmpty();
    try {
        Rows.resize(std::size_t(height));
    } catch (const std::bad_alloc&) {
        return;
    }
    memory_ = std::move(memory);
    Bits = memory_.data();
    Width = width;
    Height = height;
    RowSize = std::int32_t(rowSize);
    Gap = width % 4;
    ByteSize = std::int32_t(byteSize);
    for (std::int32_t y = 0; y < height; ++y)
        Rows[std::size_t(y)] = reinterpret_cast<TPixelBGR*>(Bits + std::size_t(y) * std::size_t(RowSize));
    if (!zeroed && byteSize > 0) {
        const std::size_t used = std::size_t(width) * 3;
        if (Gap > 0)
            for (std::int32_t y = 0; y < height; ++y) std::memset(Bits + std::size_t(y) * RowSize + used, 0, std::size_t(Gap));
        std::memset(Bits + byteSize, 0, kSlack);
    }
}

void TFastBMP::LoadFromHandle(const Bitmap& bitmap) {
    // Every row is written below.
    SetSizeUncleared(bitmap.width(), bitmap.height());
    if (Empty() || bitmap.width() != Width || bitmap.height() != Height) return;
    for (std::int32_t y = 0; y < Height; ++y) bitmap.readRowBgr24(y, reinterpret_cast<std::uint8_t*>(Rows[y]));
}

void TFastBMP::LoadFromHandle(Bitmap&& bitmap) {
    const std::int32_t width = bitmap.width(), height = bitmap.height();
    const std::int64_t byteSize = rowSizeFor(width) * height;
    // 24-bit rows padded to 4 bytes are this buffer's rows; the block must also hold the slack.
    if (bitmap.empty() || bitmap.storageFormat() != PixelFormat::Bits24 ||
        byteSize > std::numeric_limits<std::int32_t>::max()) {
        LoadFromHandle(std::as_const(bitmap));
        bitmap = Bitmap();
        return;
    }
    BigBuffer pixels = bitmap.takePixels();
    if (pixels.capacity() < std::size_t(byteSize) + kSlack) {
        SetSizeUncleared(width, height);
        if (!Empty())
            for (std::int32_t y = 0; y < height; ++y)
                std::memcpy(Rows[std::size_t(y)], pixels.data() + std::size_t(y) * std::size_t(RowSize), std::size_t(width) * 3);
        return;
    }
    Adopt(std::move(pixels), width, height, false);
}

void TFastBMP::CopyFrom(const TFastBMP& src) {
    if (&src == this) return;
    SetSizeUncleared(src.Width, src.Height);  // every byte is copied below
    if (Empty() || src.Empty() || src.ByteSize != ByteSize) return;
    std::memcpy(Bits, src.Bits, std::size_t(ByteSize));
}

// ---- drawing onto a platform bitmap ----

void TFastBMP::Draw(Bitmap& dc, std::int32_t x, std::int32_t y) const {
    if (Empty()) return;
    dc.drawBgr24(x, y, Bits, Width, Height, RowSize);
}

void TFastBMP::DrawRect(Bitmap& dc, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                        std::int32_t srcX, std::int32_t srcY) const {
    if (Empty() || w <= 0 || h <= 0) return;
    // Only the part of the source rectangle that lies inside the buffer is drawn.
    std::int64_t dx = x, dy = y, sx = srcX, sy = srcY, ww = w, hh = h;
    if (sx < 0) { dx -= sx; ww += sx; sx = 0; }
    if (sy < 0) { dy -= sy; hh += sy; sy = 0; }
    ww = std::min<std::int64_t>(ww, Width - sx);
    hh = std::min<std::int64_t>(hh, Height - sy);
    if (ww <= 0 || hh <= 0) return;
    if (dx > dc.width() || dy > dc.height() || dx + ww < 0 || dy + hh < 0) return;
    dc.drawBgr24(int(dx), int(dy), Bits + sy * RowSize + sx * 3, int(ww), int(hh), RowSize);
}

void TFastBMP::Stretch(Bitmap& dc, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) const {
    StretchRect(dc, x, y, w, h, 0, 0, Width, Height);
}

void TFastBMP::StretchRect(Bitmap& dc, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                           std::int32_t srcX, std::int32_t srcY, std::int32_t srcW, std::int32_t srcH) const {
    if (Empty() || w <= 0 || h <= 0 || srcW <= 0 || srcH <= 0) return;
    // Visible destination columns and rows; the rest is never computed.
    const std::int64_t c0 = std::max<std::int64_t>(0, -std::int64_t(x));
    const std::int64_t c1 = std::min<std::int64_t>(w, std::int64_t(dc.width()) - x);
    const std::int64_t r0 = std::max<std::int64_t>(0, -std::int64_t(y));
    const std::int64_t r1 = std::min<std::int64_t>(h, std::int64_t(dc.height()) - y);
    if (c0 >= c1 || r0 >= r1) return;
    // Columns whose source pixel lies inside the buffer form one run (the mapping is monotonic).
    std::vector<std::int32_t> srcCol;
    std::int64_t first = -1;
    for (std::int64_t i = c0; i < c1; ++i) {
        const std::int64_t sc = srcX + stretchIndex(i, srcW, w);
        if (sc < 0 || sc >= Width) {
            if (first >= 0) break;
            continue;
        }
        if (first < 0) first = i;
        srcCol.push_back(std::int32_t(sc));
    }
    if (srcCol.empty()) return;
    std::vector<std::uint8_t> line(srcCol.size() * 3);
    for (std::int64_t j = r0; j < r1; ++j) {
        const std::int64_t sr = srcY + stretchIndex(j, srcH, h);
        if (sr < 0 || sr >= Height) continue;
        const TPixelBGR* row = Rows[std::size_t(sr)];
        for (std::size_t k = 0; k < srcCol.size(); ++k) std::memcpy(&line[k * 3], &row[srcCol[k]], 3);
        dc.drawBgr24(int(x + first), int(y + j), line.data(), int(srcCol.size()), 1, int(line.size()));
    }
}

void TFastBMP::DrawTiled(Bitmap& dc, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) const {
    if (Empty() || w <= 0 || h <= 0) return;
    // Start at the first tile that reaches into the bitmap: huge areas cost only what shows.
    const std::int64_t left = std::max<std::int64_t>(x, 0), top = std::max<std::int64_t>(y, 0);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t(x) + w, dc.width());
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t(y) + h, dc.height());
    if (left >= right || top >= bottom) return;
    const std::int64_t tx0 = ((left - x) / Width) * Width, ty0 = ((top - y) / Height) * Height;
    for (std::int64_t ty = ty0; y + ty < bottom; ty += Height)
        for (std::int64_t tx = tx0; x + tx < right; tx += Width)
            dc.drawBgr24(int(x + tx), int(y + ty), Bits, int(std::min<std::int64_t>(Width, w - tx)),
                         int(std::min<std::int64_t>(Height, h - ty)), RowSize);
}

// ---- buffer to buffer ----

void TFastBMP::CopyRectTo(TFastRGB& dstBase, std::int32_t dstX, std::int32_t dstY, std::int32_t w, std::int32_t h,
                          std::int32_t srcX, std::int32_t srcY) const {
    TFastBMP* dst = asFast(dstBase);
    if (!dst || Empty() || dst->Empty() || w <= 0 || h <= 0) return;
    std::int64_t dx = dstX, dy = dstY, sx = srcX, sy = srcY, ww = w, hh = h;
    if (sx < 0) { dx -= sx; ww += sx; sx = 0; }
    if (sy < 0) { dy -= sy; hh += sy; sy = 0; }
    if (dx < 0) { sx -= dx; ww += dx; dx = 0; }
    if (dy < 0) { sy -= dy; hh += dy; dy = 0; }
    ww = std::min({ww, std::int64_t(Width) - sx, std::int64_t(dst->Width) - dx});
    hh = std::min({hh, std::int64_t(Height) - sy, std::int64_t(dst->Height) - dy});
    if (ww <= 0 || hh <= 0) return;
    // Within one buffer the rows are copied in the order that never reads an overwritten row.
    const bool upward = dst == this && dy > sy;
    for (std::int64_t k = 0; k < hh; ++k) {
        const std::int64_t r = upward ? hh - 1 - k : k;
        std::memmove(&dst->Rows[std::size_t(dy + r)][dx], &Rows[std::size_t(sy + r)][sx], std::size_t(ww) * 3);
    }
}

void TFastBMP::TileInto(TFastRGB& dstBase) const {
    TFastBMP* dst = asFast(dstBase);
    if (!dst || dst == this || Empty() || dst->Empty()) return;
    for (std::int32_t ty = 0; ty < dst->Height; ty += Height)
        for (std::int32_t tx = 0; tx < dst->Width; tx += Width) CopyRectTo(*dst, tx, ty, Width, Height, 0, 0);
}

void TFastBMP::ResizeTo(TFastRGB& dstBase) const {
    TFastBMP* dst = asFast(dstBase);
    if (!dst || Empty() || dst->Empty() || dst == this) return;
    if (dst->Width == Width && dst->Height == Height) {
        std::memcpy(dst->Bits, Bits, std::size_t(ByteSize));
        return;
    }
    // Scales as 32-bit floats, from the exact quotient.
    const float scaleX = float(static_cast<long double>(dst->Width) / Width);
    const float scaleY = float(static_cast<long double>(dst->Height) / Height);
    if (scaleX < 1.0f || scaleY < 1.0f) {
        // 16.16 fixed-point steps, in 64 bits so very wide sources cannot overflow.
        const std::int64_t stepX = (std::int64_t(Width) * 65536) / dst->Width;
        const std::int64_t stepY = (std::int64_t(Height) * 65536) / dst->Height;
        std::vector<std::int32_t> col(std::size_t(dst->Width));
        std::int64_t pos = 0;
        for (auto& c : col) { c = std::int32_t(pos >> 16); pos += stepX; }
        pos = 0;
        for (std::int32_t i = 0; i < dst->Height; ++i, pos += stepY) {
            const TPixelBGR* s = Rows[std::size_t(pos >> 16)];
            TPixelBGR* d = dst->Rows[std::size_t(i)];
            for (std::int32_t j = 0; j < dst->Width; ++j) d[j] = s[col[std::size_t(j)]];
        }
        return;
    }
    // Enlarging: every source pixel becomes a block of the line, later blocks overwriting earlier
    // ones where they overlap. Which source column finally lands in each line column is the same
    // for every row, so it is worked out once.
    const std::int64_t blockW = RoundHalfEvenExtended(static_cast<long double>(scaleX) + 0.5L);
    const std::int64_t blockH = RoundHalfEvenExtended(static_cast<long double>(scaleY) + 0.5L);
    std::vector<std::int32_t> lineSource(std::size_t(dst->Width), -1);
    for (std::int32_t j = 0; j < Width; ++j) {
        const std::int64_t c0 = std::int64_t(static_cast<long double>(j) * scaleX);
        const std::int64_t c1 = std::min<std::int64_t>(c0 + blockW, dst->Width);
        for (std::int64_t c = c0; c < c1; ++c) lineSource[std::size_t(c)] = j;
    }
    std::vector<TPixelBGR> line(std::size_t(dst->Width));
    for (std::int32_t i = 0; i < Height; ++i) {
        const TPixelBGR* s = Rows[std::size_t(i)];
        for (std::size_t c = 0; c < line.size(); ++c)
            if (lineSource[c] >= 0) line[c] = s[lineSource[c]];
        const std::int64_t r0 = std::int64_t(static_cast<long double>(i) * scaleY);
        const std::int64_t r1 = std::min<std::int64_t>(r0 + blockH, dst->Height);
        for (std::int64_t r = r0; r < r1; ++r)
            std::memcpy(dst->Rows[std::size_t(r)], line.data(), std::size_t(dst->Width) * 3);
    }
}

void TFastBMP::ResizeBilinearTo(TFastRGB& dstBase) const {
    TFastBMP* dst = asFast(dstBase);
    if (!dst || dst->Empty() || Empty() || dst == this) return;
    // One column has no right neighbour to weigh: nearest pixel. The same size is a plain copy.
    if (Width == 1 || (dst->Width == Width && dst->Height == Height)) {
        ResizeTo(*dst);
        return;
    }
    resampleBilinear(dst->Width, dst->Height,
                     [dst](std::int32_t i) { return reinterpret_cast<std::uint8_t*>(dst->Rows[std::size_t(i)]); });
}

bool TFastBMP::ResizeBilinearInto(Bitmap& picture, std::int32_t x, std::int32_t y, std::int32_t w,
                                  std::int32_t h) const {
    const bool inside = x >= 0 && y >= 0 && w > 0 && h > 0 && std::int64_t(x) + w <= picture.width() &&
                        std::int64_t(y) + h <= picture.height();
    if (Empty() || Width == 1 || (w == Width && h == Height) || !inside ||
        picture.storageFormat() != PixelFormat::Bits24)
        return false;
    resampleBilinear(w, h, [&picture, x, y](std::int32_t i) { return picture.row(y + i) + std::size_t(x) * 3; });
    return true;
}

// Rows [0, dh) of dw pixels, row i written from rowAt(i).
template <class RowAt>
void TFastBMP::resampleBilinear(std::int32_t dw, std::int32_t dh, const RowAt& rowAt) const {
    // 17.15 fixed point over Width - 1 intervals: the right neighbour always exists. 64-bit
    // positions keep sources wider than 65536 pixels from overflowing.
    const std::int64_t stepX = (std::int64_t(Width - 1) * 32768) / dw;
    const std::int64_t stepY = (std::int64_t(Height - 1) * 32768) / dh;
    std::vector<std::int32_t> colOffset(static_cast<std::size_t>(dw)), colFrac(static_cast<std::size_t>(dw));
    std::int64_t pos = 0;
    for (std::int32_t j = 0; j < dw; ++j, pos += stepX) {
        colOffset[std::size_t(j)] = std::int32_t(pos >> 15) * 3;
        colFrac[std::size_t(j)] = std::int32_t(pos & 32767);
    }
    // Rows are independent: they go to the cores of the machine, each at its own position.
    ParallelRows(dh, 64, [&](std::int64_t firstRow, std::int64_t lastRow) {
        std::int64_t at = firstRow * stepY;
        for (std::int32_t i = std::int32_t(firstRow); i < lastRow; ++i, at += stepY) {
            const std::int32_t upper = std::int32_t(at >> 15);
            const std::int32_t lower = Height == 1 ? upper : upper + 1;
            const std::uint8_t* p = reinterpret_cast<const std::uint8_t*>(Rows[std::size_t(upper)]);
            const std::uint8_t* q = reinterpret_cast<const std::uint8_t*>(Rows[std::size_t(lower)]);
            const std::int32_t fy = std::int32_t(at & 32767), gy = 32768 - fy;
            std::uint8_t* d = rowAt(i);
            for (std::int32_t j = 0; j < dw; ++j, d += 3) {
                const std::int32_t o = colOffset[std::size_t(j)];
                // Four equal pixels give that pixel (the weights add up to 32768): flat areas skip
                // the arithmetic. Word reads may take one byte past a row, which the allocation has.
                std::uint32_t p0, p1, q0, q1;
                std::memcpy(&p0, p + o, 4);
                std::memcpy(&p1, p + o + 3, 4);
                std::memcpy(&q0, q + o, 4);
                std::memcpy(&q1, q + o + 3, 4);
                if ((((p0 ^ p1) | (p0 ^ q0) | (p0 ^ q1)) & kPixelBytes) == 0) {
                    std::memcpy(d, p + o, 3);
                    continue;
                }
                const std::int32_t fx = colFrac[std::size_t(j)];
                const std::int32_t wP1 = (fx * gy) >> 15, wP = gy - wP1;
                const std::int32_t wQ1 = (fx * fy) >> 15, wQ = fy - wQ1;
#if defined(__SSE2__)
                // Every weight but wP stays below 32768, and wP reaches it only where the others
                // are 0 (the pixel itself): the rest fit the signed pairs pmaddwd multiplies.
                if (wP < 32768) {
                    const __m128i zero = _mm_setzero_si128();
                    const __m128i upper = _mm_unpacklo_epi8(
                        _mm_unpacklo_epi8(_mm_cvtsi32_si128(std::int32_t(p0)), _mm_cvtsi32_si128(std::int32_t(p1))), zero);
                    const __m128i lower = _mm_unpacklo_epi8(
                        _mm_unpacklo_epi8(_mm_cvtsi32_si128(std::int32_t(q0)), _mm_cvtsi32_si128(std::int32_t(q1))), zero);
                    const __m128i sums = _mm_add_epi32(_mm_madd_epi16(upper, _mm_set1_epi32(wP | wP1 << 16)),
                                                       _mm_madd_epi16(lower, _mm_set1_epi32(wQ | wQ1 << 16)));
                    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(_mm_srli_epi32(sums, 15), zero), zero);
                    const std::uint32_t pixel = std::uint32_t(_mm_cvtsi128_si32(bytes));
                    std::memcpy(d, &pixel, 3);
                    continue;
                }
#endif
                for (int c = 0; c < 3; ++c)
                    d[c] = std::uint8_t(
                        (std::uint32_t(p[o + c] * wP + p[o + 3 + c] * wP1 + q[o + c] * wQ + q[o + 3 + c] * wQ1)) >> 15);
            }
        }
    });
}

}  // namespace grabwell
