#include "render/fx_tone.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace grabwell {

namespace {

// Applies a byte table to every byte of the pixel area. The rows lie back to back, so the walk
// covers the padding too, which nobody reads; the pixels get exactly table[value].
void applyByteTable(TFastBMP& buffer, const std::uint8_t (&table)[256]) {
    if (buffer.Empty()) return;
    std::uint8_t* p = buffer.Bits;
    std::uint8_t* const end = p + buffer.ByteSize;
    for (; p + 8 <= end; p += 8) {
        p[0] = table[p[0]]; p[1] = table[p[1]]; p[2] = table[p[2]]; p[3] = table[p[3]];
        p[4] = table[p[4]]; p[5] = table[p[5]]; p[6] = table[p[6]]; p[7] = table[p[7]];
    }
    for (; p < end; ++p) *p = table[*p];
}

// Amounts from outside the controls' ranges cannot overflow: the table arithmetic is 64-bit,
// and ClampToByte takes it at that width.
std::uint8_t brightened(std::int64_t v, std::int32_t amount) {
    if (amount < 0) return ClampToByte(v - ((v * -std::int64_t(amount)) >> 8));
    return ClampToByte(v + (((255 - v) * amount) >> 8));
}

// div truncates toward zero, as C++ division does.
std::uint8_t contrasted(std::int64_t v, std::int32_t amount) {
    const std::int64_t moved = (std::abs(128 - v) * std::int64_t(amount)) / 256;
    return ClampToByte(v < 127 ? v - moved : v + moved);
}

}  // namespace

ToneTable::ToneTable(std::int32_t brightness, std::int32_t contrast) {
    for (std::int64_t v = 0; v < 256; ++v) result_[v] = contrasted(brightened(v, brightness), contrast);
}

void ToneTable::Apply(TFastBMP& buffer) const { applyByteTable(buffer, result_); }

void Brightness(TFastBMP& buffer, std::int32_t amount) { ToneTable(amount, 0).Apply(buffer); }

void Contrast(TFastBMP& buffer, std::int32_t amount) { ToneTable(0, amount).Apply(buffer); }

void Saturation(TFastBMP& buffer, std::int32_t amount) {
    if (buffer.Empty()) return;
    SaturationTable(amount).Apply(buffer);
}

SaturationTable::SaturationTable(std::int32_t amount) : result_(768 * 256) {
    std::uint16_t S[256];
    std::int32_t G[768];
    // 32-bit product shifted logically and kept in 16 bits, as the table is declared.
    for (std::uint32_t v = 0; v < 256; ++v) S[v] = std::uint16_t((v * std::uint32_t(amount)) >> 8);
    for (std::int32_t k = 0; k < 256; ++k) G[3 * k] = G[3 * k + 1] = G[3 * k + 2] = k - S[k];
    // The result of a channel depends only on the channel and the pixel's sum: one table of all
    // 768 x 256 answers turns each channel into a single read.
    for (std::int32_t sum = 0; sum < 768; ++sum)
        for (std::int32_t c = 0; c < 256; ++c) result_[std::size_t(sum) * 256 + std::size_t(c)] = ClampToByte(S[c] + G[sum]);
}

void SaturationTable::Apply(TFastBMP& buffer) const {
    if (buffer.Empty()) return;
    const std::uint8_t* table = result_.data();
    for (std::int32_t y = 0; y < buffer.Height; ++y) {
        std::uint8_t* p = reinterpret_cast<std::uint8_t*>(buffer.Rows[std::size_t(y)]);
        std::uint8_t* const end = p + std::size_t(buffer.Width) * 3;
        for (; p < end; p += 3) {
            const std::uint8_t* row = table + (std::size_t(p[0]) + p[1] + p[2]) * 256;
            const std::uint8_t b = row[p[0]], g = row[p[1]], r = row[p[2]];
            p[0] = b;
            p[1] = g;
            p[2] = r;
        }
    }
}

void ShiftColors(TFastBMP& buffer, std::int32_t r, std::int32_t g, std::int32_t b) {
    if (buffer.Empty()) return;
    std::uint8_t tb[256], tg[256], tr[256];
    for (std::int64_t v = 0; v < 256; ++v) {
        tb[v] = ClampToByte(v + b);
        tg[v] = ClampToByte(v + g);
        tr[v] = ClampToByte(v + r);
    }
    for (std::int32_t y = 0; y < buffer.Height; ++y) {
        TPixelBGR* p = buffer.Rows[std::size_t(y)];
        for (std::int32_t x = 0; x < buffer.Width; ++x, ++p) {
            p->Blue = tb[p->Blue];
            p->Green = tg[p->Green];
            p->Red = tr[p->Red];
        }
    }
}

void GrayScale(TFastBMP& buffer, bool inverted) {
    if (buffer.Empty()) return;
    std::uint8_t d[768];
    for (std::int32_t k = 0; k < 256; ++k) d[3 * k] = d[3 * k + 1] = d[3 * k + 2] = std::uint8_t(inverted ? 255 - k : k);
    for (std::int32_t y = 0; y < buffer.Height; ++y) {
        TPixelBGR* p = buffer.Rows[std::size_t(y)];
        for (std::int32_t x = 0; x < buffer.Width; ++x, ++p) {
            const std::uint8_t v = d[p->Blue + p->Green + p->Red];
            p->Blue = p->Green = p->Red = v;
        }
    }
}

void Invert(TFastBMP& buffer) {
    if (buffer.Empty()) return;
    // Whole words over the pixel area; padding bytes are complemented too, which nobody reads.
    std::uint8_t* p = buffer.Bits;
    std::uint8_t* const end = p + buffer.ByteSize;
    for (; p + 8 <= end; p += 8) {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        v = ~v;
        std::memcpy(p, &v, 8);
    }
    for (; p < end; ++p) *p = std::uint8_t(~*p);
}

}  // namespace grabwell
