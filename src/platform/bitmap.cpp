#include "platform/bitmap.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

#include "base/byte_order.h"
#include "base/parallel_rows.h"
#include "platform/palettes.h"

namespace grabwell {

namespace {

std::vector<Rgb> platformTable(PixelFormat pf) {
    switch (pf) {
    case PixelFormat::Bits1: return {blackWhitePalette().begin(), blackWhitePalette().end()};
    case PixelFormat::Bits4: return {standard16Palette().begin(), standard16Palette().end()};
    case PixelFormat::Bits8: return {halftonePalette().begin(), halftonePalette().end()};
    default: return {};
    }
}

bool isIndexed(PixelFormat pf) {
    return pf == PixelFormat::Bits1 || pf == PixelFormat::Bits4 || pf == PixelFormat::Bits8;
}

inline Rgb tableColour(const std::vector<Rgb>& table, unsigned index) {
    // Indices beyond the table show black, as a short colour table does on screen.
    return index < table.size() ? table[index] : Rgb{};
}

void decodeRow(PixelFormat pf, const std::vector<Rgb>& table, const std::uint8_t* src, int width,
               std::uint8_t* out) {
    switch (pf) {
    case PixelFormat::Bits24: std::memcpy(out, src, std::size_t(width) * 3); return;
    case PixelFormat::Bits32:
        for (int x = 0; x < width; ++x, src += 4, out += 3) {
            out[0] = src[0];
            out[1] = src[1];
            out[2] = src[2];
        }
        return;
    case PixelFormat::Bits16:
        for (int x = 0; x < width; ++x, src += 2, out += 3) {
            const unsigned v = readU16(src);
            const unsigned r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
            out[0] = std::uint8_t((b << 3) | (b >> 2));
            out[1] = std::uint8_t((g << 2) | (g >> 4));
            out[2] = std::uint8_t((r << 3) | (r >> 2));
        }
        return;
    case PixelFormat::Bits15:
        for (int x = 0; x < width; ++x, src += 2, out += 3) {
            const unsigned v = readU16(src);
            const unsigned r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
            out[0] = std::uint8_t((b << 3) | (b >> 2));
            out[1] = std::uint8_t((g << 3) | (g >> 2));
            out[2] = std::uint8_t((r << 3) | (r >> 2));
        }
        return;
    case PixelFormat::Bits8:
    case PixelFormat::Bits4:
    case PixelFormat::Bits1:
        for (int x = 0; x < width; ++x, out += 3) {
            unsigned index;
            if (pf == PixelFormat::Bits8) index = src[x];
            else if (pf == PixelFormat::Bits4) index = (src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15;
            else index = (src[x >> 3] >> (7 - (x & 7))) & 1;
            const Rgb c = tableColour(table, index);
            out[0] = c.b;
            out[1] = c.g;
            out[2] = c.r;
        }
        return;
    case PixelFormat::Device: break;
    }
}

void encodeRow(PixelFormat pf, NearestColorMatcher* matcher, const std::uint8_t* in, int width,
               std::uint8_t* dst) {
    switch (pf) {
    case PixelFormat::Bits24: std::memcpy(dst, in, std::size_t(width) * 3); return;
    case PixelFormat::Bits32:
        for (int x = 0; x < width; ++x, in += 3, dst += 4) {
            dst[0] = in[0];
            dst[1] = in[1];
            dst[2] = in[2];
            dst[3] = 0;
        }
        return;
    case PixelFormat::Bits16:
        for (int x = 0; x < width; ++x, in += 3, dst += 2) {
            const unsigned v = ((unsigned(in[2]) >> 3) << 11) | ((unsigned(in[1]) >> 2) << 5) | (in[0] >> 3);
            writeU16(dst, std::uint16_t(v));
        }
        return;
    case PixelFormat::Bits15:
        for (int x = 0; x < width; ++x, in += 3, dst += 2) {
            const unsigned v = ((unsigned(in[2]) >> 3) << 10) | ((unsigned(in[1]) >> 3) << 5) | (in[0] >> 3);
            writeU16(dst, std::uint16_t(v));
        }
        return;
    case PixelFormat::Bits8:
        for (int x = 0; x < width; ++x, in += 3) dst[x] = matcher->index(in[2], in[1], in[0]);
        return;
    case PixelFormat::Bits4:
        std::memset(dst, 0, std::size_t(width + 1) / 2);
        for (int x = 0; x < width; ++x, in += 3)
            dst[x >> 1] |= std::uint8_t(matcher->index(in[2], in[1], in[0]) << ((x & 1) ? 0 : 4));
        return;
    case PixelFormat::Bits1:
        std::memset(dst, 0, std::size_t(width + 7) / 8);
        for (int x = 0; x < width; ++x, in += 3)
            if (matcher->index(in[2], in[1], in[0])) dst[x >> 3] |= std::uint8_t(0x80 >> (x & 7));
        return;
    case PixelFormat::Device: break;
    }
}

// Padding stays defined so written files and byte comparisons never see stale memory.
void clearRowPadding(Bitmap& b, int y) {
    const std::size_t used = (std::size_t(b.width()) * std::size_t(b.bitsPerPixel()) + 7) / 8;
    if (used < std::size_t(b.stride())) std::memset(b.row(y) + used, 0, std::size_t(b.stride()) - used);
}

}  // namespace

Bitmap::Bitmap(int width, int height, PixelFormat format) {
    allocate(width, height, format, isIndexed(concreteFormat(format)));
    if (!isIndexed(storage_)) fill(clWhite);
}

Bitmap::Bitmap(int width, int height, PixelFormat format, Uninitialised) {
    allocate(width, height, format, false);
    for (int y = 0; y < height_; ++y) clearRowPadding(*this, y);
}

void Bitmap::allocate(int width, int height, PixelFormat format, bool zero) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    format_ = format;
    storage_ = concreteFormat(format);
    stride_ = rowStride(width_, storage_);
    pixels_.reset();  // first, so that a kept block of this size can serve again
    pixels_ = BigBuffer(std::size_t(stride_) * std::size_t(height_), zero);
    if (isIndexed(storage_)) {
        if (table_.empty() || (storage_ == PixelFormat::Bits1 && table_.size() > 2) ||
            (storage_ == PixelFormat::Bits4 && table_.size() > 16))
            table_ = platformTable(storage_);
    } else {
        table_.clear();
    }
}

BigBuffer Bitmap::takePixels() {
    width_ = height_ = stride_ = 0;
    return std::move(pixels_);
}

void Bitmap::setSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    Bitmap old = std::move(*this);
    *this = Bitmap();
    table_ = old.table_;
    transparent_ = old.transparent_;
    transparentColor_ = old.transparentColor_;
    allocate(width, height, old.format_);
    if (!isIndexed(storage_)) fill(clWhite);
    if (!empty() && !old.empty()) {
        const int w = std::min(width_, old.width_), h = std::min(height_, old.height_);
        const std::size_t bytes = (std::size_t(w) * std::size_t(bitsPerPixel()) + 7) / 8;
        for (int y = 0; y < h; ++y) std::memcpy(row(y), old.row(y), bytes);
    }
}

void Bitmap::convertInto(Bitmap& target) const {
    if (isIndexed(target.storage_)) {
        // One matcher for the whole picture: it remembers the colours it has matched.
        NearestColorMatcher matcher(target.table_);
        std::vector<std::uint8_t> line(std::size_t(width_) * 3);
        for (int y = 0; y < height_; ++y) {
            decodeRow(storage_, table_, row(y), width_, line.data());
            encodeRow(target.storage_, &matcher, line.data(), width_, target.row(y));
        }
        return;
    }
    // Each row on its own, so the rows are split over the cores; 24-bit rows are decoded in place.
    ParallelRows(height_, 64, [&](std::int64_t first, std::int64_t last) {
        std::vector<std::uint8_t> line(target.storage_ == PixelFormat::Bits24 ? 0 : std::size_t(width_) * 3);
        for (int y = int(first); y < int(last); ++y) {
            if (line.empty()) {
                decodeRow(storage_, table_, row(y), width_, target.row(y));
            } else {
                decodeRow(storage_, table_, row(y), width_, line.data());
                encodeRow(target.storage_, nullptr, line.data(), width_, target.row(y));
            }
        }
    });
}

void Bitmap::setPixelFormat(PixelFormat format) {
    if (format == format_) return;
    const PixelFormat target = concreteFormat(format);
    if (target == storage_ && !isIndexed(target)) {
        // Same pixel layout: only the device flag changes.
        format_ = format;
        return;
    }
    *this = convertedTo(format);
}

Bitmap Bitmap::convertedTo(PixelFormat format) const {
    const PixelFormat target = concreteFormat(format);
    if (format == format_ || (target == storage_ && !isIndexed(target))) {
        Bitmap same = *this;
        same.format_ = format;
        return same;
    }
    // Every row is encoded in full below; only the padding needs defining.
    Bitmap converted(width_, height_, format, Uninitialised{});
    if (isIndexed(target)) converted.table_ = platformTable(target);
    convertInto(converted);
    converted.transparent_ = transparent_;
    converted.transparentColor_ = transparentColor_;
    return converted;
}

void Bitmap::setMonochrome(bool on) {
    if (on == monochrome()) return;
    setPixelFormat(on ? PixelFormat::Bits1 : PixelFormat::Device);
}

Bitmap Bitmap::mask() const {
    Bitmap m;
    m.allocate(width_, height_, PixelFormat::Bits1);
    m.table_ = platformTable(PixelFormat::Bits1);
    const Rgb key = colorToRgb(transparentColor_);
    std::vector<std::uint8_t> line(std::size_t(width_) * 3);
    for (int y = 0; y < height_; ++y) {
        decodeRow(storage_, table_, row(y), width_, line.data());
        std::uint8_t* dst = m.row(y);
        for (int x = 0; x < width_; ++x) {
            const std::uint8_t* p = &line[std::size_t(x) * 3];
            if (p[0] == key.b && p[1] == key.g && p[2] == key.r) dst[x >> 3] |= std::uint8_t(0x80 >> (x & 7));
        }
    }
    return m;
}

TColor Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return clBlack;
    std::uint8_t out[3 * 8];
    // Decode from the byte holding the pixel: indexed formats need their bit position.
    const std::uint8_t* r = row(y);
    switch (storage_) {
    case PixelFormat::Bits1: {
        const unsigned i = (r[x >> 3] >> (7 - (x & 7))) & 1;
        return rgbToColor(tableColour(table_, i));
    }
    case PixelFormat::Bits4: {
        const unsigned i = (r[x >> 1] >> ((x & 1) ? 0 : 4)) & 15;
        return rgbToColor(tableColour(table_, i));
    }
    default: {
        const int bytes = bitsPerPixel() / 8;
        decodeRow(storage_, table_, r + std::size_t(x) * bytes, 1, out);
        return rgbToColor(out[2], out[1], out[0]);
    }
    }
}

void Bitmap::setPixel(int x, int y, TColor c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::uint8_t bgr[3] = {blueOf(c), greenOf(c), redOf(c)};
    switch (storage_) {
    case PixelFormat::Bits1:
    case PixelFormat::Bits4:
    case PixelFormat::Bits8: {
        const unsigned i = nearestIndex(table_, bgr[2], bgr[1], bgr[0]);
        std::uint8_t* r = row(y);
        if (storage_ == PixelFormat::Bits8) r[x] = std::uint8_t(i);
        else if (storage_ == PixelFormat::Bits4) {
            const int shift = (x & 1) ? 0 : 4;
            r[x >> 1] = std::uint8_t((r[x >> 1] & ~(15 << shift)) | (i << shift));
        } else {
            const std::uint8_t bit = std::uint8_t(0x80 >> (x & 7));
            r[x >> 3] = std::uint8_t(i ? (r[x >> 3] | bit) : (r[x >> 3] & ~bit));
        }
        return;
    }
    default: encodeRow(storage_, nullptr, bgr, 1, row(y) + std::size_t(x) * (bitsPerPixel() / 8));
    }
}

void Bitmap::fill(TColor c) {
    if (empty()) return;
    std::vector<std::uint8_t> line(std::size_t(width_) * 3);
    for (int x = 0; x < width_; ++x) {
        line[std::size_t(x) * 3] = blueOf(c);
        line[std::size_t(x) * 3 + 1] = greenOf(c);
        line[std::size_t(x) * 3 + 2] = redOf(c);
    }
    writeRowBgr24(0, line.data());
    clearRowPadding(*this, 0);  // copied below with the pixels
    for (int y = 1; y < height_; ++y) std::memcpy(row(y), row(0), std::size_t(stride_));
}

void Bitmap::frameRect(int left, int top, int right, int bottom, TColor brush) {
    if (right <= left || bottom <= top) return;
    for (int x = left; x < right; ++x) {
        setPixel(x, top, brush);
        setPixel(x, bottom - 1, brush);
    }
    for (int y = top; y < bottom; ++y) {
        setPixel(left, y, brush);
        setPixel(right - 1, y, brush);
    }
}

void Bitmap::drawBgr24(int x, int y, const std::uint8_t* src, int srcWidth, int srcHeight, int srcStride) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + srcWidth, width_), y1 = std::min(y + srcHeight, height_);
    if (x0 >= x1 || y0 >= y1 || !src) return;
    const int w = x1 - x0;
    if (storage_ == PixelFormat::Bits24 || storage_ == PixelFormat::Bits32 || storage_ == PixelFormat::Bits15 ||
        storage_ == PixelFormat::Bits16 || storage_ == PixelFormat::Bits8) {
        std::optional<NearestColorMatcher> matcher;
        if (storage_ == PixelFormat::Bits8) matcher.emplace(table_);
        const int bytes = bitsPerPixel() / 8;
        for (int yy = y0; yy < y1; ++yy) {
            const std::uint8_t* s = src + std::size_t(yy - y) * std::size_t(srcStride) + std::size_t(x0 - x) * 3;
            encodeRow(storage_, matcher ? &*matcher : nullptr, s, w, row(yy) + std::size_t(x0) * bytes);
        }
        return;
    }
    // Sub-byte formats: go through whole rows so neighbouring pixels in a byte survive.
    std::vector<std::uint8_t> line(std::size_t(width_) * 3);
    for (int yy = y0; yy < y1; ++yy) {
        readRowBgr24(yy, line.data());
        std::memcpy(&line[std::size_t(x0) * 3],
                    src + std::size_t(yy - y) * std::size_t(srcStride) + std::size_t(x0 - x) * 3, std::size_t(w) * 3);
        writeRowBgr24(yy, line.data());
    }
}

namespace {
// The fourth byte of a 32-bit pixel is written 0, as decoding and encoding the row would.
constexpr std::uint32_t kColourBytes = std::endian::native == std::endian::little ? 0x00FFFFFFu : 0xFFFFFF00u;

void copyColourBytes(const std::uint8_t* s, std::uint8_t* d, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i) {
        std::uint32_t pixel;
        std::memcpy(&pixel, s + 4 * i, 4);
        pixel &= kColourBytes;
        std::memcpy(d + 4 * i, &pixel, 4);
    }
}

bool rowsCopyAsTheyAre(PixelFormat storage) { return storage == PixelFormat::Bits24 || storage == PixelFormat::Bits32; }
}  // namespace

bool Bitmap::copiesWholeInto(int width, int height, PixelFormat format) const {
    return !empty() && width == width_ && height == height_ && concreteFormat(format) == storage_ &&
           rowsCopyAsTheyAre(storage_);
}

void Bitmap::clearFourthBytes() {
    if (storage_ != PixelFormat::Bits32) return;
    ParallelRows(height_, 64, [&](std::int64_t first, std::int64_t last) {
        for (std::int64_t y = first; y < last; ++y) copyColourBytes(row(int(y)), row(int(y)), std::size_t(width_));
    });
}

bool Bitmap::drawSameLayout(int x, int y, const Bitmap& src) {
    if (&src == this || src.storage_ != storage_ || !rowsCopyAsTheyAre(storage_)) return false;
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min<std::int64_t>(std::int64_t(x) + src.width_, width_);
    const int y1 = std::min<std::int64_t>(std::int64_t(y) + src.height_, height_);
    if (x0 >= x1 || y0 >= y1) return true;
    const std::size_t bytes = std::size_t(bitsPerPixel() / 8), w = std::size_t(x1 - x0);
    ParallelRows(y1 - y0, 64, [&](std::int64_t first, std::int64_t last) {
        for (int yy = y0 + int(first); yy < y0 + int(last); ++yy) {
            const std::uint8_t* s = src.row(yy - y) + std::size_t(x0 - x) * bytes;
            std::uint8_t* d = row(yy) + std::size_t(x0) * bytes;
            if (bytes == 3)
                std::memcpy(d, s, w * 3);
            else
                copyColourBytes(s, d, w);
        }
    });
    return true;
}

void Bitmap::draw(int x, int y, const Bitmap& src) {
    if (src.empty() || drawSameLayout(x, y, src)) return;
    std::vector<std::uint8_t> rows(std::size_t(src.width_) * 3 * std::size_t(src.height_));
    for (int yy = 0; yy < src.height_; ++yy) src.readRowBgr24(yy, &rows[std::size_t(yy) * src.width_ * 3]);
    drawBgr24(x, y, rows.data(), src.width_, src.height_, src.width_ * 3);
}

void Bitmap::readRowBgr24(int y, std::uint8_t* out) const {
    if (y < 0 || y >= height_) return;
    decodeRow(storage_, table_, row(y), width_, out);
}

void Bitmap::writeRowBgr24(int y, const std::uint8_t* in) {
    if (y < 0 || y >= height_) return;
    std::optional<NearestColorMatcher> matcher;
    if (isIndexed(storage_)) matcher.emplace(table_);
    encodeRow(storage_, matcher ? &*matcher : nullptr, in, width_, row(y));
}

}  // namespace grabwell
