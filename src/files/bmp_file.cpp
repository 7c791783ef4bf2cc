#include "files/bmp_file.h"

#include "files/byte_io.h"
#include "files/dib.h"
#include "files/picture_errors.h"

namespace grabwell {

Bitmap DecodeBmp(std::span<const std::uint8_t> file) {
    ByteReader in(file);
    if (in.u16("file header") != 0x4D42) throw DecodeError("it is not a bitmap file (no \"BM\" signature)");
    in.skip(8, "file header");
    const std::uint32_t offBits = in.u32("file header");
    const DibHeader header = ParseDibHeader(file.subspan(14));
    // The pixels start where the file header says; files that point into their own header
    // are read as if the pixels followed the colour table.
    std::size_t start = offBits;
    if (start < 14 + header.size || start > file.size()) start = 14 + header.size;
    return DecodeDibPixels(header, file.subspan(start));
}

std::vector<std::uint8_t> EncodeBmpHead(const Bitmap& bitmap) {
    const std::vector<std::uint8_t> dib = EncodeDibHeader(bitmap);
    std::vector<std::uint8_t> out;
    out.reserve(14 + dib.size());
    ByteWriter w(out);
    const std::size_t pixels = std::size_t(bitmap.stride()) * std::size_t(bitmap.height());
    w.u16(0x4D42);
    w.u32(std::uint32_t(14 + dib.size() + pixels));
    w.u32(0);
    w.u32(std::uint32_t(14 + dib.size()));
    w.bytes(dib.data(), dib.size());
    return out;
}

std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap) {
    std::vector<std::uint8_t> out = EncodeBmpHead(bitmap);
    const std::size_t stride = std::size_t(bitmap.stride());
    out.reserve(out.size() + stride * std::size_t(bitmap.height()));
    for (int y = bitmap.height() - 1; y >= 0; --y) out.insert(out.end(), bitmap.row(y), bitmap.row(y) + stride);
    return out;
}

}  // namespace grabwell
