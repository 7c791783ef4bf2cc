#include "render/fx_filters.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace grabwell {

namespace {

// Sum div Divisor clamped to a byte, for a positive divisor, without a division: an exact
// multiply-and-shift (round-up reciprocal: for numerators below 2^N and m = ceil(2^(N+l) / d)
// with d <= 2^l the error stays below 1/d). Sums of 256 divisors or more shift to 256 or more
// and negative sums to below 0, so clamping the shifted product clamps the quotient. Every sum
// has a magnitude below 2^28 (9 weights of at most 2^15 times 255) and m is below 2^29, so the
// product fits 64 bits. The product splits into a part known ahead and the left neighbour's, so
// the in-place chain waits only for one multiply and add.
class ByteQuotient {
public:
    explicit ByteQuotient(std::int32_t divisor) {
        int l = 0;
        while ((std::int64_t(1) << l) < divisor) ++l;
        shift_ = kNumeratorBits + l;
        multiplier_ = std::int64_t(((std::uint64_t(1) << shift_) + std::uint64_t(divisor) - 1) / std::uint64_t(divisor));
    }
    std::int64_t scaled(std::int32_t sum) const { return sum * multiplier_; }
    std::uint8_t ofScaled(std::int64_t product) const {
        return std::uint8_t(std::clamp<std::int64_t>(product >> shift_, 0, 255));
    }
    std::uint8_t operator()(std::int32_t sum) const { return ofScaled(scaled(sum)); }

private:
    static constexpr int kNumeratorBits = 28;
    std::int64_t multiplier_;
    int shift_;
};

// One pixel by the definition, with clamped coordinates: used on the border.
inline void convolvePixel(TFastBMP& b, const std::int32_t (&k)[9], const ByteQuotient& q, std::int32_t x,
                          std::int32_t y) {
    const std::int32_t cols[3] = {ClampRange(x - 1, 0, b.Width - 1), x, ClampRange(x + 1, 0, b.Width - 1)};
    const std::int32_t rows[3] = {ClampRange(y - 1, 0, b.Height - 1), y, ClampRange(y + 1, 0, b.Height - 1)};
    for (int c = 0; c < 3; ++c) {
        std::int32_t sum = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) sum += k[3 * i + j] * (&b.Rows[std::size_t(rows[j])][cols[i]].Blue)[c];
        (&b.Rows[std::size_t(y)][x].Blue)[c] = q(sum);
    }
}

// Partial sums of one interior row: for every byte i of pixels 1 .. Width - 2, all terms but the
// left neighbour in the own row. Reads the row above (new values), this row at x and x + 1 and
// the row below (old values). Weights are the caller's, unnegated, so they fit 16 bits.
void partialSums(const std::uint8_t* up, const std::uint8_t* cur, const std::uint8_t* dn, std::size_t from,
                 std::size_t to, const TKernel3x3& k, std::int32_t* out) {
    std::size_t i = from;
#if defined(__SSE2__)
    // Pairs of terms with pmaddwd: (up[i-3], dn[i-3]) (up[i], cur[i]) (dn[i], up[i+3]) (cur[i+3], dn[i+3]).
    auto pair = [](std::int16_t a, std::int16_t b) {
        return _mm_set1_epi32(std::int32_t(std::uint16_t(a)) | (std::int32_t(std::uint16_t(b)) << 16));
    };
    const __m128i w02 = pair(k[0], k[2]), w34 = pair(k[3], k[4]), w56 = pair(k[5], k[6]), w78 = pair(k[7], k[8]);
    const __m128i zero = _mm_setzero_si128();
    auto load8 = [&](const std::uint8_t* p) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
    };
    for (; i + 8 <= to; i += 8) {
        const __m128i a0 = load8(up + i - 3), b0 = load8(dn + i - 3);
        const __m128i a1 = load8(up + i), b1 = load8(cur + i);
        const __m128i a2 = load8(dn + i), b2 = load8(up + i + 3);
        const __m128i a3 = load8(cur + i + 3), b3 = load8(dn + i + 3);
        __m128i lo = _mm_madd_epi16(_mm_unpacklo_epi16(a0, b0), w02);
        __m128i hi = _mm_madd_epi16(_mm_unpackhi_epi16(a0, b0), w02);
        lo = _mm_add_epi32(lo, _mm_madd_epi16(_mm_unpacklo_epi16(a1, b1), w34));
        hi = _mm_add_epi32(hi, _mm_madd_epi16(_mm_unpackhi_epi16(a1, b1), w34));
        lo = _mm_add_epi32(lo, _mm_madd_epi16(_mm_unpacklo_epi16(a2, b2), w56));
        hi = _mm_add_epi32(hi, _mm_madd_epi16(_mm_unpackhi_epi16(a2, b2), w56));
        lo = _mm_add_epi32(lo, _mm_madd_epi16(_mm_unpacklo_epi16(a3, b3), w78));
        hi = _mm_add_epi32(hi, _mm_madd_epi16(_mm_unpackhi_epi16(a3, b3), w78));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), lo);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), hi);
    }
#endif
    for (; i < to; ++i)
        out[i] = k[0] * up[i - 3] + k[2] * dn[i - 3] + k[3] * up[i] + k[4] * cur[i] + k[5] * dn[i] +
                 k[6] * up[i + 3] + k[7] * cur[i + 3] + k[8] * dn[i + 3];
}

// The first pixel (byte index, a multiple of 3 from `from`) in [from, end) whose three sums
// differ from the previous pixel's, or end: the pixels before it repeat the one before from.
std::size_t endOfRepeats(const std::int32_t* part, std::size_t from, std::size_t end) {
    std::size_t j = from;
#if defined(__SSE2__)
    for (; j + 4 <= end; j += 4) {
        const __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(part + j));
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(part + j - 3));
        const int equal = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(now, before)));
        if (equal != 0xF) {
            j += std::size_t(__builtin_ctz(unsigned(~equal)));
            return from + (j - from) / 3 * 3;
        }
    }
#endif
    while (j < end && part[j] == part[j - 3]) ++j;
    return from + (j - from) / 3 * 3;
}

// count bytes from p filled with the pixel (b, g, r) over and over, 24 bytes at a time.
void fillPixels(std::uint8_t* p, std::size_t count, std::int32_t b, std::int32_t g, std::int32_t r) {
    std::uint8_t pattern[24];
    for (int i = 0; i < 24; i += 3) {
        pattern[i] = std::uint8_t(b);
        pattern[i + 1] = std::uint8_t(g);
        pattern[i + 2] = std::uint8_t(r);
    }
    std::size_t i = 0;
    for (; i + 24 <= count; i += 24) std::memcpy(p + i, pattern, 24);
    std::memcpy(p + i, pattern, count - i);
}

}  // namespace

void Convolve3x3(TFastBMP& buffer, TKernel3x3 kernel) {
    if (buffer.Empty()) return;
    std::int32_t divisor = 0;
    for (std::int16_t w : kernel) divisor += w;
    if (divisor == 0) divisor = 1;
    // A negative divisor: negate the sum and the divisor; truncating division gives the same
    // quotient and the divisor becomes positive.
    const std::int32_t sign = divisor < 0 ? -1 : 1;
    std::int32_t k[9];
    for (int i = 0; i < 9; ++i) k[i] = sign * kernel[std::size_t(i)];
    const ByteQuotient quotient(sign * divisor);

    const std::int32_t w = buffer.Width, h = buffer.Height;
    const std::size_t rowBytes = std::size_t(w) * 3;
    // Rows are done in chunks so the partial sums stay in the first-level cache.
    constexpr std::size_t kChunk = 3 * 512;
    std::vector<std::int32_t> partial(kChunk + 8);
    for (std::int32_t y = 0; y < h; ++y) {
        const bool interiorRow = y > 0 && y < h - 1 && w > 2;
        if (!interiorRow) {
            for (std::int32_t x = 0; x < w; ++x) convolvePixel(buffer, k, quotient, x, y);
            continue;
        }
        std::uint8_t* cur = reinterpret_cast<std::uint8_t*>(buffer.Rows[std::size_t(y)]);
        const std::uint8_t* up = cur - buffer.RowSize;  // already holds its new values
        const std::uint8_t* dn = cur + buffer.RowSize;  // still holds its old values
        convolvePixel(buffer, k, quotient, 0, y);
        // The left neighbour is the value just written: a chain along the row, one per channel.
        // Everything else is known before the chain reaches a pixel: the row above is final,
        // this row from x on and the row below are untouched.
        std::int32_t left0 = cur[0], left1 = cur[1], left2 = cur[2];
        const std::int64_t leftScale = quotient.scaled(k[1]);
        // A pixel whose other terms equal the previous pixel's, where that pixel came out as its
        // own left neighbour, comes out the same again: the chain stands still there (a flat
        // stretch). Such stretches are found ahead of the chain and filled without arithmetic.
        bool still = false;
        std::int32_t last0 = 0, last1 = 0, last2 = 0;
        for (std::size_t start = 3; start + 3 < rowBytes; start += kChunk) {
            const std::size_t end = std::min(start + kChunk, rowBytes - 3);
            std::int32_t* part = partial.data() - start;
            partialSums(up, cur, dn, start, end, kernel, part);
            if (sign < 0)
                for (std::size_t i = start; i < end; ++i) part[i] = -part[i];
            for (std::size_t i = start; i < end;) {
                const std::int32_t s0 = part[i], s1 = part[i + 1], s2 = part[i + 2];
                if (still && s0 == last0 && s1 == last1 && s2 == last2) {
                    const std::size_t stretchEnd = endOfRepeats(part, i + 3, end);
                    fillPixels(cur + i, stretchEnd - i, left0, left1, left2);
                    i = stretchEnd;
                    continue;
                }
                const std::int32_t n0 = quotient.ofScaled(quotient.scaled(s0) + leftScale * left0);
                const std::int32_t n1 = quotient.ofScaled(quotient.scaled(s1) + leftScale * left1);
                const std::int32_t n2 = quotient.ofScaled(quotient.scaled(s2) + leftScale * left2);
                still = n0 == left0 && n1 == left1 && n2 == left2;
                left0 = n0;
                left1 = n1;
                left2 = n2;
                last0 = s0;
                last1 = s1;
                last2 = s2;
                cur[i] = std::uint8_t(n0);
                cur[i + 1] = std::uint8_t(n1);
                cur[i + 2] = std::uint8_t(n2);
                i += 3;
            }
        }
        convolvePixel(buffer, k, quotient, w - 1, y);
    }
}

void Emboss(TFastBMP& buffer) {
    if (buffer.Empty()) return;
    const std::int32_t w = buffer.Width, h = buffer.Height;
    const std::size_t rowBytes = std::size_t(w) * 3;
    // The last row is rewritten before it could serve as its own lower neighbour: keep it.
    std::vector<std::uint8_t> last(rowBytes + 3);
    std::memcpy(last.data(), buffer.Rows[std::size_t(h - 1)], rowBytes);
    for (std::int32_t y = 0; y < h; ++y) {
        std::uint8_t* p = reinterpret_cast<std::uint8_t*>(buffer.Rows[std::size_t(y)]);
        const std::uint8_t* below = y + 1 < h ? p + buffer.RowSize : last.data();
        // ((255 - n) + p) shr 1 is the mean rounded down of p and the complement of n, taken
        // eight bytes at a time: (a and b) + ((a xor b) shr 1) per byte.
        const std::size_t body = rowBytes - 3;  // all but the last pixel, whose neighbour is below it
        std::size_t i = 0;
        for (; i + 8 <= body; i += 8) {
            std::uint64_t a, n;
            std::memcpy(&a, p + i, 8);
            std::memcpy(&n, below + i + 3, 8);
            const std::uint64_t b = ~n;
            const std::uint64_t r = (a & b) + (((a ^ b) >> 1) & 0x7F7F7F7F7F7F7F7FULL);
            std::memcpy(p + i, &r, 8);
        }
        for (; i < body; ++i) p[i] = std::uint8_t(((255 - below[i + 3]) + p[i]) >> 1);
        for (; i < rowBytes; ++i) p[i] = std::uint8_t(((255 - below[i]) + p[i]) >> 1);
    }
}

}  // namespace grabwell
