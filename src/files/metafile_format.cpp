#include "files/metafile_format.h"

#include <cstdlib>
#include <string>

#include "base/byte_order.h"
#include "base/rounding.h"
#include "files/dib.h"
#include "files/picture_errors.h"

namespace grabwell {

namespace {

constexpr std::uint32_t kSrcCopy = 0x00CC0020;
constexpr std::uint16_t kMapModeAnisotropic = 8;
// Our reference device: a screen of 96 pixels per inch both ways.
constexpr std::int32_t kDeviceWidth = 1920, kDeviceHeight = 1440;
constexpr std::int32_t kDeviceMillimetresWidth = 508, kDeviceMillimetresHeight = 381;

Rect readRect(ByteReader& in, const char* what) {
    Rect r;
    r.left = in.i32(what), r.top = in.i32(what), r.right = in.i32(what), r.bottom = in.i32(what);
    return r;
}

MetafileInfo probeEnhanced(std::span<const std::uint8_t> file) {
    ByteReader in(file);
    MetafileInfo info;
    info.kind = MetafileKind::Enhanced;
    if (in.u32("metafile header") != EMR_HEADER) throw DecodeError("it is not an enhanced metafile (no header record)");
    const std::uint32_t headerSize = in.u32("metafile header");
    info.bounds = readRect(in, "metafile header");
    info.frame = readRect(in, "metafile header");
    if (in.u32("metafile header") != kEmfSignature) throw DecodeError("it is not an enhanced metafile (no \" EMF\" signature)");
    if (headerSize < 88 || headerSize > file.size()) throw DecodeError("the metafile header has a wrong size");
    in.seek(72, "metafile header");
    info.deviceWidth = in.i32("metafile header");
    info.deviceHeight = in.i32("metafile header");
    info.millimetresWidth = in.i32("metafile header");
    info.millimetresHeight = in.i32("metafile header");
    info.recordsOffset = headerSize;
    // The frame (0.01 mm) at the screen's 96 pixels per inch; files without a frame use their bounds.
    const long long fw = std::llabs(std::int64_t(info.frame.right) - info.frame.left);
    const long long fh = std::llabs(std::int64_t(info.frame.bottom) - info.frame.top);
    if (fw > 0 && fh > 0) {
        info.width = int(std::min<long long>(RoundHalfEvenDouble(double(fw) * kScreenPixelsPerInch / 2540.0), INT32_MAX));
        info.height = int(std::min<long long>(RoundHalfEvenDouble(double(fh) * kScreenPixelsPerInch / 2540.0), INT32_MAX));
    } else {
        info.width = int(std::min<long long>(std::llabs(std::int64_t(info.bounds.right) - info.bounds.left) + 1, INT32_MAX));
        info.height = int(std::min<long long>(std::llabs(std::int64_t(info.bounds.bottom) - info.bounds.top) + 1, INT32_MAX));
    }
    return info;
}

MetafileInfo probeWindows(std::span<const std::uint8_t> file) {
    ByteReader in(file);
    MetafileInfo info;
    info.kind = MetafileKind::Windows;
    if (in.has(4) && readU32(file.data()) == kPlaceableKey) {
        info.placeable = true;
        in.skip(6, "placeable header");
        info.box.left = in.i16("placeable header");
        info.box.top = in.i16("placeable header");
        info.box.right = in.i16("placeable header");
        info.box.bottom = in.i16("placeable header");
        info.unitsPerInch = in.u16("placeable header");
        in.skip(6, "placeable header");
        if (info.unitsPerInch == 0) throw DecodeError("the placeable header gives 0 units per inch");
    }
    const std::size_t headerAt = in.position();
    const std::uint16_t type = in.u16("metafile header");
    const std::uint16_t headerWords = in.u16("metafile header");
    const std::uint16_t version = in.u16("metafile header");
    if ((type != 1 && type != 2) || headerWords != 9 || (version != 0x0100 && version != 0x0300))
        throw DecodeError("it is not a Windows metafile (bad header)");
    info.recordsOffset = headerAt + 18;
    in.seek(info.recordsOffset, "metafile header");
    if (info.placeable) {
        const long long bw = std::llabs(std::int64_t(info.box.right) - info.box.left);
        const long long bh = std::llabs(std::int64_t(info.box.bottom) - info.box.top);
        info.width = int(RoundHalfEvenDouble(double(bw) * kScreenPixelsPerInch / info.unitsPerInch));
        info.height = int(RoundHalfEvenDouble(double(bh) * kScreenPixelsPerInch / info.unitsPerInch));
        return info;
    }
    // Without the placeable header the size is the window the records set up.
    while (in.has(6)) {
        const std::size_t at = in.position();
        const std::uint32_t words = in.u32("metafile record");
        const std::uint16_t function = in.u16("metafile record");
        if (words < 3 || std::uint64_t(words) * 2 > in.size() - at) break;
        if (function == META_EOF) break;
        if (function == META_SETWINDOWEXT && words >= 5) {
            const int y = in.i16("metafile record"), x = in.i16("metafile record");
            info.width = std::abs(x), info.height = std::abs(y);
            info.box = {0, 0, x, y};
            break;
        }
        in.seek(at + std::size_t(words) * 2, "metafile record");
    }
    return info;
}

// Metafiles carry 16-bit 5-6-5 pictures as 24 bits: common metafile readers ignore the
// bit-field masks of their bitmaps.
MetafilePieces startPieces(const Bitmap& picture) {
    MetafilePieces p;
    if (picture.storageFormat() == PixelFormat::Bits16) {
        p.converted = picture;
        p.converted.setPixelFormat(PixelFormat::Bits24);
        p.useConverted = true;
    }
    return p;
}

std::vector<std::uint8_t> join(const MetafilePieces& p, const Bitmap& picture) {
    const Bitmap& rows = p.Rows(picture);
    std::vector<std::uint8_t> out;
    out.reserve(p.head.size() + std::size_t(rows.stride()) * std::size_t(rows.height()) + p.tail.size());
    out.insert(out.end(), p.head.begin(), p.head.end());
    AppendDibRows(out, rows);
    out.insert(out.end(), p.tail.begin(), p.tail.end());
    return out;
}

}  // namespace

MetafileInfo ProbeMetafile(std::span<const std::uint8_t> file, MetafileKind kind) {
    MetafileInfo info = kind == MetafileKind::Enhanced ? probeEnhanced(file) : probeWindows(file);
    if (info.width <= 0 || info.height <= 0) throw DecodeError("the metafile gives no picture size");
    return info;
}

std::pair<int, int> FitMetafileSize(long long width, long long height) {
    constexpr long long kLimit = 2000000;
    if (width * height <= kLimit) return {int(width), int(height)};
    auto after = [&](long long passes) {
        return std::pair<long long, long long>{std::max(width - 10 * passes, 10LL), std::max(height - 10 * passes, 10LL)};
    };
    auto fits = [&](long long passes) {
        const auto [w, h] = after(passes);
        return w * h <= kLimit;
    };
    // From the first pass on the area only shrinks: the first pass that fits, found by halving.
    long long lo = 0, hi = std::max(width, height) / 10 + 1;
    while (hi - lo > 1) {
        const long long mid = lo + (hi - lo) / 2;
        (fits(mid) ? hi : lo) = mid;
    }
    const auto [w, h] = after(hi);
    return {int(w), int(h)};
}

MetafilePieces EmfPieces(const Bitmap& picture) {
    MetafilePieces pieces = startPieces(picture);
    const Bitmap& bitmap = pieces.Rows(picture);
    const int w = bitmap.width(), h = bitmap.height();
    const std::vector<std::uint8_t> dib = EncodeDibHeader(bitmap);
    const std::size_t bitsBytes = std::size_t(bitmap.stride()) * std::size_t(h);
    std::vector<std::uint8_t>& out = pieces.head;
    out.reserve(108 + 80 + dib.size());
    ByteWriter o(out);
    const Rect bounds{0, 0, w - 1, h - 1};
    auto rect = [&](const Rect& r) { o.i32(r.left), o.i32(r.top), o.i32(r.right), o.i32(r.bottom); };

    o.u32(EMR_HEADER);
    o.u32(108);
    rect(bounds);
    rect({0, 0, std::int32_t(RoundHalfEvenDouble(w * 2540.0 / kScreenPixelsPerInch)),
          std::int32_t(RoundHalfEvenDouble(h * 2540.0 / kScreenPixelsPerInch))});
    o.u32(kEmfSignature);
    o.u32(0x10000);
    const std::size_t totalAt = o.size();
    o.u32(0);        // bytes, patched below
    o.u32(3);        // records
    o.u16(1);        // handles (the reserved first one)
    o.u16(0);
    o.u32(0), o.u32(0), o.u32(0);  // description, palette
    o.i32(kDeviceWidth), o.i32(kDeviceHeight);
    o.i32(kDeviceMillimetresWidth), o.i32(kDeviceMillimetresHeight);
    o.u32(0), o.u32(0), o.u32(0);  // pixel format, OpenGL
    o.i32(kDeviceMillimetresWidth * 1000), o.i32(kDeviceMillimetresHeight * 1000);

    const std::size_t recordSize = 80 + dib.size() + bitsBytes;
    o.u32(EMR_STRETCHDIBITS);
    o.u32(std::uint32_t(recordSize));
    rect(bounds);
    o.i32(0), o.i32(0);                 // destination
    o.i32(0), o.i32(0), o.i32(w), o.i32(h);  // source
    o.u32(80), o.u32(std::uint32_t(dib.size()));
    o.u32(std::uint32_t(80 + dib.size())), o.u32(std::uint32_t(bitsBytes));
    o.u32(0);                           // colours are RGB values
    o.u32(kSrcCopy);
    o.i32(w), o.i32(h);
    o.bytes(dib.data(), dib.size());

    ByteWriter t(pieces.tail);
    t.u32(EMR_EOF);
    t.u32(20);
    t.u32(0), t.u32(16), t.u32(20);
    o.patchU32(totalAt, std::uint32_t(out.size() + bitsBytes + pieces.tail.size()));
    return pieces;
}

std::vector<std::uint8_t> EncodeEmf(const Bitmap& picture) { return join(EmfPieces(picture), picture); }

MetafilePieces PlaceableWmfPieces(const Bitmap& picture) {
    MetafilePieces pieces = startPieces(picture);
    const Bitmap& bitmap = pieces.Rows(picture);
    const int w = bitmap.width(), h = bitmap.height();
    if (w > 32767 || h > 32767) throw DecodeError("the picture is too large for a Windows metafile");
    const std::vector<std::uint8_t> dib = EncodeDibHeader(bitmap);
    const std::size_t bitsBytes = std::size_t(bitmap.stride()) * std::size_t(h);
    std::vector<std::uint8_t>& out = pieces.head;
    out.reserve(22 + 18 + 8 + 10 + 10 + 28 + dib.size());
    ByteWriter o(out);

    o.u32(kPlaceableKey);
    o.u16(0);  // handle
    o.i16(0), o.i16(0), o.i16(std::int16_t(w)), o.i16(std::int16_t(h));
    o.u16(kScreenPixelsPerInch);
    o.u32(0);
    std::uint16_t checksum = 0;
    for (int i = 0; i < 10; ++i) checksum ^= readU16(out.data() + 2 * i);
    o.u16(checksum);

    const std::size_t headerAt = o.size();
    o.u16(1), o.u16(9), o.u16(0x0300);
    o.u32(0);  // size in words, patched below
    o.u16(0);  // objects
    o.u32(0);  // largest record, patched below
    o.u16(0);

    std::uint32_t largest = 0;
    auto record = [&](std::uint32_t words, std::uint16_t function) {
        largest = std::max(largest, words);
        o.u32(words), o.u16(function);
    };
    record(4, META_SETMAPMODE);
    o.u16(kMapModeAnisotropic);
    record(5, META_SETWINDOWORG);
    o.i16(0), o.i16(0);
    record(5, META_SETWINDOWEXT);
    o.i16(std::int16_t(h)), o.i16(std::int16_t(w));
    const std::size_t dibBytes = dib.size() + bitsBytes;
    record(std::uint32_t((6 + 4 + 2 + 16 + dibBytes) / 2), META_STRETCHDIB);
    o.u32(kSrcCopy);
    o.u16(0);  // colours are RGB values
    o.i16(std::int16_t(h)), o.i16(std::int16_t(w)), o.i16(0), o.i16(0);  // source height, width, y, x
    o.i16(std::int16_t(h)), o.i16(std::int16_t(w)), o.i16(0), o.i16(0);  // destination
    o.bytes(dib.data(), dib.size());
    ByteWriter t(pieces.tail);
    t.u32(3), t.u16(META_EOF);

    o.patchU32(headerAt + 6, std::uint32_t((out.size() + bitsBytes + pieces.tail.size() - headerAt) / 2));
    o.patchU32(headerAt + 12, largest);
    return pieces;
}

std::vector<std::uint8_t> EncodePlaceableWmf(const Bitmap& picture) {
    return join(PlaceableWmfPieces(picture), picture);
}

}  // namespace grabwell
