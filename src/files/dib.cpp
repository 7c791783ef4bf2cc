#include "files/dib.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/byte_order.h"
#include "files/picture_errors.h"

namespace grabwell {

namespace {

bool isIndexedCount(int bits) { return bits == 1 || bits == 4 || bits == 8; }

// One channel of a bit-field pixel, scaled to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
    explicit Channel(std::uint32_t m) : mask(m) {
        if (!m) return;
        shift = std::countr_zero(m);
        bits = std::popcount(m >> shift);
        if (bits > 8) shift += bits - 8, bits = 8;  // keep the top eight bits
    }
    std::uint8_t operator()(std::uint32_t pixel) const {
        if (!bits) return 0;
        const std::uint32_t v = (pixel >> shift) & ((1u << bits) - 1);
        const std::uint32_t maxv = (1u << bits) - 1;
        return std::uint8_t((v * 255 + maxv / 2) / maxv);
    }
};

PixelFormat outputFormat(const DibHeader& h) {
    switch (h.bitCount) {
    case 1: return PixelFormat::Bits1;
    case 4: return PixelFormat::Bits4;
    case 8: return PixelFormat::Bits8;
    case 16:
        if (h.masks[0] == 0x7C00 && h.masks[1] == 0x03E0 && h.masks[2] == 0x001F) return PixelFormat::Bits15;
        if (h.masks[0] == 0xF800 && h.masks[1] == 0x07E0 && h.masks[2] == 0x001F) return PixelFormat::Bits16;
        return PixelFormat::Bits24;
    case 24: return PixelFormat::Bits24;
    default: return PixelFormat::Bits32;
    }
}

// Run-length coded pixels (bottom-up, or top-down for the rare files that say so).
void decodeRle(const DibHeader& h, std::span<const std::uint8_t> bits, Bitmap& out) {
    const bool four = h.compression == kBiRle4;
    ByteReader in(bits);
    int x = 0, line = 0;  // line 0 is the first stored row
    auto put = [&](unsigned index) {
        if (x < h.width && line < h.height) {
            std::uint8_t* r = out.row(h.topDown ? line : h.height - 1 - line);
            if (four) r[x >> 1] = std::uint8_t((r[x >> 1] & ((x & 1) ? 0xF0 : 0x0F)) | (index << ((x & 1) ? 0 : 4)));
            else r[x] = std::uint8_t(index);
        }
        x = std::min(x + 1, h.width);  // pixels beyond the row are dropped
    };
    while (line < h.height && in.has(2)) {
        const unsigned count = in.u8("run length data");
        const unsigned value = in.u8("run length data");
        if (count > 0) {
            for (unsigned i = 0; i < count; ++i) put(four ? ((i & 1) ? value & 15 : value >> 4) : value);
            continue;
        }
        switch (value) {
        case 0: x = 0, ++line; break;   // end of line
        case 1: return;                 // end of bitmap
        case 2:                         // move right and up
            x = std::min(x + in.u8("run length delta"), h.width);
            line += in.u8("run length delta");
            break;
        default: {                      // a literal run, padded to whole 16-bit words
            const std::size_t bytes = four ? (value + 1) / 2 : value;
            auto literal = in.bytes(bytes, "run length data");
            for (unsigned i = 0; i < value; ++i)
                put(four ? ((i & 1) ? literal[i / 2] & 15 : literal[i / 2] >> 4) : literal[i]);
            if (bytes & 1) in.skip(1, "run length data");
        }
        }
    }
}

}  // namespace

std::size_t DibRowBytes(int width, int bitCount) {
    return std::size_t((std::int64_t(width) * bitCount + 31) / 32) * 4;
}

DibHeader ParseDibHeader(std::span<const std::uint8_t> info, bool heightIsDoubled) {
    ByteReader in(info);
    DibHeader h;
    h.headerSize = in.u32("bitmap header");
    std::int64_t height = 0;
    if (h.headerSize == 12) {
        h.width = in.u16("bitmap header");
        height = in.i16("bitmap header");
        in.u16("bitmap header");  // planes
        h.bitCount = in.u16("bitmap header");
    } else if (h.headerSize == 16 || h.headerSize == 40 || h.headerSize == 52 || h.headerSize == 56 ||
               h.headerSize == 64 || h.headerSize == 108 || h.headerSize == 124) {
        if (h.headerSize > info.size()) throw DecodeError("the file ends inside the bitmap header");
        h.width = in.i32("bitmap header");
        height = in.i32("bitmap header");
        in.u16("bitmap header");
        h.bitCount = in.u16("bitmap header");
        if (h.headerSize >= 20) h.compression = in.u32("bitmap header");
        if (h.headerSize >= 24) h.imageSize = in.u32("bitmap header");
        std::uint32_t colorsUsed = 0;
        if (h.headerSize >= 40) {
            in.skip(8, "bitmap header");  // resolution
            colorsUsed = in.u32("bitmap header");
            in.u32("bitmap header");      // important colours
        }
        if (h.headerSize >= 52) {
            for (int i = 0; i < 3; ++i) h.masks[i] = in.u32("bitmap masks");
            if (h.headerSize >= 56) h.masks[3] = in.u32("bitmap masks");
        }
        in.seek(h.headerSize, "bitmap header");
        // The masks of a plain information header follow it.
        if (h.headerSize == 40 && (h.compression == kBiBitfields || h.compression == kBiAlphaBitfields)) {
            for (int i = 0; i < 3; ++i) h.masks[i] = in.u32("bitmap masks");
            if (h.compression == kBiAlphaBitfields) h.masks[3] = in.u32("bitmap masks");
        }
        if (isIndexedCount(h.bitCount)) {
            const std::uint32_t full = 1u << h.bitCount;
            const std::uint32_t n = colorsUsed == 0 ? full : std::min(colorsUsed, full);
            if (!in.has(std::size_t(n) * 4)) throw DecodeError("the file ends inside the colour table");
            h.table.resize(n);
            for (auto& c : h.table) {
                c.b = in.u8("colour table"), c.g = in.u8("colour table"), c.r = in.u8("colour table");
                in.u8("colour table");
            }
        }
        h.size = in.position();
    } else {
        throw DecodeError("the bitmap header has an unknown size (" + std::to_string(h.headerSize) + " bytes)");
    }
    if (h.headerSize == 12) {
        if (isIndexedCount(h.bitCount)) {
            const std::uint32_t n = 1u << h.bitCount;
            if (!in.has(std::size_t(n) * 3)) throw DecodeError("the file ends inside the colour table");
            h.table.resize(n);
            for (auto& c : h.table) c.b = in.u8("colour table"), c.g = in.u8("colour table"), c.r = in.u8("colour table");
        }
        h.size = in.position();
    }
    if (height < 0) h.topDown = true, height = -height;
    if (heightIsDoubled) height /= 2;
    if (h.bitCount != 1 && h.bitCount != 4 && h.bitCount != 8 && h.bitCount != 16 && h.bitCount != 24 &&
        h.bitCount != 32)
        throw DecodeError("the bitmap has an unsupported colour depth of " + std::to_string(h.bitCount) + " bits");
    switch (h.compression) {
    case kBiRgb:
        if (h.bitCount == 16) h.masks[0] = 0x7C00, h.masks[1] = 0x03E0, h.masks[2] = 0x001F;
        if (h.bitCount == 32) h.masks[0] = 0xFF0000, h.masks[1] = 0xFF00, h.masks[2] = 0xFF;
        break;
    case kBiRle8:
        if (h.bitCount != 8) throw DecodeError("the bitmap's RLE8 compression needs 8 bits per pixel");
        break;
    case kBiRle4:
        if (h.bitCount != 4) throw DecodeError("the bitmap's RLE4 compression needs 4 bits per pixel");
        break;
    case kBiBitfields:
    case kBiAlphaBitfields:
        if (h.bitCount != 16 && h.bitCount != 32) throw DecodeError("the bitmap has bit-field masks at a depth without them");
        break;
    default:
        throw DecodeError("the bitmap uses an unsupported compression (" + std::to_string(h.compression) + ")");
    }
    if (height > kMaxPictureSide) throw DecodeError("the bitmap is too large");
    CheckPictureSize(h.width, height, "bitmap");
    h.height = int(height);
    return h;
}

Bitmap NewDibBitmap(const DibHeader& h, bool rowsWillBeOverwritten) {
    Bitmap out = rowsWillBeOverwritten ? Bitmap(h.width, h.height, outputFormat(h), Bitmap::Uninitialised{})
                                       : Bitmap(h.width, h.height, outputFormat(h));
    if (isIndexedCount(h.bitCount) && !h.table.empty()) out.setColorTable(h.table);
    return out;
}

bool DibRowsAreBitmapRows(const DibHeader& h) {
    if (h.compression != kBiRgb && h.compression != kBiBitfields && h.compression != kBiAlphaBitfields) return false;
    const PixelFormat format = outputFormat(h);
    if (bitsPerPixel(format) != h.bitCount) return false;
    return format != PixelFormat::Bits32 || (h.masks[0] == 0xFF0000 && h.masks[1] == 0xFF00 && h.masks[2] == 0xFF);
}

Bitmap DecodeDibPixels(const DibHeader& h, std::span<const std::uint8_t> bits) {
    const bool rle = h.compression == kBiRle4 || h.compression == kBiRle8;
    const std::size_t rowBytes = DibRowBytes(h.width, h.bitCount);
    if (!rle) {
        // The last row may lack its padding; everything before it must be there.
        const std::size_t needed = rowBytes * std::size_t(h.height - 1) + (std::size_t(h.width) * h.bitCount + 7) / 8;
        if (bits.size() < needed) throw DecodeError("the pixel data ends early");
    }
    Bitmap out = NewDibBitmap(h);
    if (rle) {
        std::memset(out.bits(), 0, out.byteSize());
        decodeRle(h, bits, out);
        return out;
    }
    auto sourceRow = [&](int y) { return bits.data() + rowBytes * std::size_t(h.topDown ? y : h.height - 1 - y); };
    const std::size_t lastRowBytes = bits.size() - rowBytes * std::size_t(h.height - 1);
    auto rowLength = [&](int y) {
        const bool last = h.topDown ? y == h.height - 1 : y == 0;
        return std::min<std::size_t>(std::size_t(out.stride()), last ? lastRowBytes : rowBytes);
    };
    if (DibRowsAreBitmapRows(h)) {
        for (int y = 0; y < h.height; ++y) std::memcpy(out.row(y), sourceRow(y), rowLength(y));
        return out;
    }
    // Other bit-field layouts: each channel through its mask.
    const Channel r(h.masks[0]), g(h.masks[1]), b(h.masks[2]);
    std::vector<std::uint8_t> line(std::size_t(h.width) * 3);
    for (int y = 0; y < h.height; ++y) {
        const std::uint8_t* s = sourceRow(y);
        for (int x = 0; x < h.width; ++x) {
            const std::uint32_t p = h.bitCount == 16 ? readU16(s + 2 * x) : readU32(s + 4 * x);
            line[3 * x] = b(p), line[3 * x + 1] = g(p), line[3 * x + 2] = r(p);
        }
        out.writeRowBgr24(y, line.data());
    }
    return out;
}

void AppendDibRows(std::vector<std::uint8_t>& out, const Bitmap& bitmap) {
    const std::size_t stride = std::size_t(bitmap.stride());
    out.reserve(out.size() + stride * std::size_t(bitmap.height()));
    for (int y = bitmap.height() - 1; y >= 0; --y) out.insert(out.end(), bitmap.row(y), bitmap.row(y) + stride);
}

std::vector<std::uint8_t> EncodeDibHeader(const Bitmap& bitmap) {
    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    const PixelFormat pf = bitmap.storageFormat();
    const int bits = bitmap.bitsPerPixel();
    const bool masks = pf == PixelFormat::Bits16;
    const auto& table = bitmap.colorTable();
    const bool indexed = pf == PixelFormat::Bits1 || pf == PixelFormat::Bits4 || pf == PixelFormat::Bits8;
    const std::size_t colours = indexed ? std::min<std::size_t>(table.size(), std::size_t(1) << bits) : 0;
    w.u32(40);
    w.i32(bitmap.width());
    w.i32(bitmap.height());
    w.u16(1);
    w.u16(std::uint16_t(bits));
    w.u32(masks ? kBiBitfields : kBiRgb);
    w.u32(std::uint32_t(std::size_t(bitmap.stride()) * std::size_t(bitmap.height())));
    w.i32(0);
    w.i32(0);
    w.u32(std::uint32_t(colours));
    w.u32(0);
    if (masks) w.u32(0xF800), w.u32(0x07E0), w.u32(0x001F);
    for (std::size_t i = 0; i < colours; ++i) w.u8(table[i].b), w.u8(table[i].g), w.u8(table[i].r), w.u8(0);
    return out;
}

}  // namespace grabwell
