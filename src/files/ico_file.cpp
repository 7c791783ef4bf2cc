#include "files/ico_file.h"

#include <algorithm>
#include <vector>

#include "base/byte_order.h"
#include "files/dib.h"
#include "files/picture_errors.h"

namespace grabwell {

namespace {

struct IconEntry {
    int width = 0, height = 0, bitCount = 0;
    std::uint32_t size = 0, offset = 0;
};

bool isPng(std::span<const std::uint8_t> data) {
    static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return data.size() >= 8 && std::equal(sig, sig + 8, data.begin());
}

}  // namespace

Bitmap DecodeIco(std::span<const std::uint8_t> file) {
    ByteReader in(file);
    const std::uint16_t reserved = in.u16("icon header");
    const std::uint16_t type = in.u16("icon header");
    const std::uint16_t count = in.u16("icon header");
    if (reserved != 0 || (type != 1 && type != 2)) throw DecodeError("it is not an icon file");
    if (count == 0) throw DecodeError("the icon holds no image");

    // Pick the image to draw: the largest bitmap image, then the one of most colours.
    std::span<const std::uint8_t> chosen;
    long long bestArea = -1;
    int bestBits = -1;
    bool sawPng = false;
    for (int i = 0; i < count; ++i) {
        IconEntry e;
        e.width = in.u8("icon directory");
        e.height = in.u8("icon directory");
        in.skip(4, "icon directory");  // colours, reserved, planes
        in.u16("icon directory");      // bit count of the directory (often 0; the image tells)
        e.size = in.u32("icon directory");
        e.offset = in.u32("icon directory");
        if (e.offset >= file.size() || e.size > file.size() - e.offset) continue;  // points outside the file
        auto data = file.subspan(e.offset, e.size);
        if (isPng(data)) {
            sawPng = true;
            continue;
        }
        if (data.size() < 16) continue;
        const std::uint32_t headerSize = readU32(data.data());
        if (headerSize != 12 && headerSize < 40) continue;
        const long long w = headerSize == 12 ? readU16(data.data() + 4) : std::int32_t(readU32(data.data() + 4));
        const long long h = headerSize == 12 ? std::int16_t(readU16(data.data() + 6))
                                             : std::int32_t(readU32(data.data() + 8));
        const int bits = readU16(data.data() + (headerSize == 12 ? 10 : 14));
        const long long area = w * (h < 0 ? -h : h);
        if (area > bestArea || (area == bestArea && bits > bestBits)) chosen = data, bestArea = area, bestBits = bits;
    }
    if (chosen.empty())
        throw DecodeError(sawPng ? "the icon holds only PNG images, which can not be read" : "the icon holds no readable image");

    const DibHeader header = ParseDibHeader(chosen, true);
    if (header.compression != kBiRgb && header.compression != kBiBitfields)
        throw DecodeError("the icon image is compressed");
    const auto pixelBytes = chosen.subspan(std::min(header.size, chosen.size()));
    const std::size_t colourBytes = DibRowBytes(header.width, header.bitCount) * std::size_t(header.height);
    const Bitmap colours = DecodeDibPixels(header, pixelBytes);
    // The AND mask follows the colours; a file without it is drawn as fully opaque.
    const std::size_t maskStride = DibRowBytes(header.width, 1);
    std::span<const std::uint8_t> mask;
    if (pixelBytes.size() >= colourBytes + maskStride * std::size_t(header.height))
        mask = pixelBytes.subspan(colourBytes, maskStride * std::size_t(header.height));

    // Alpha of 32-bit images (ignored when every alpha is zero: such images use the mask).
    bool useAlpha = false;
    if (header.bitCount == 32)
        for (int y = 0; y < header.height && !useAlpha; ++y)
            for (int x = 0; x < header.width; ++x)
                if (colours.row(y)[4 * x + 3]) {
                    useAlpha = true;
                    break;
                }

    Bitmap out(header.width, header.height, PixelFormat::Device);
    std::vector<std::uint8_t> line(std::size_t(header.width) * 3);
    for (int y = 0; y < header.height; ++y) {
        colours.readRowBgr24(y, line.data());
        const int fileRow = header.topDown ? y : header.height - 1 - y;
        for (int x = 0; x < header.width; ++x) {
            std::uint8_t* p = &line[std::size_t(x) * 3];
            if (useAlpha) {
                const unsigned a = colours.row(y)[4 * x + 3];
                for (int c = 0; c < 3; ++c) p[c] = std::uint8_t((p[c] * a + 255 * (255 - a) + 127) / 255);
            } else if (!mask.empty()) {
                // What drawing does: (white AND mask) XOR image.
                const bool screen = (mask[maskStride * std::size_t(fileRow) + std::size_t(x >> 3)] >> (7 - (x & 7))) & 1;
                if (screen) p[0] ^= 0xFF, p[1] ^= 0xFF, p[2] ^= 0xFF;
            }
        }
        out.writeRowBgr24(y, line.data());
    }
    return out;
}

}  // namespace grabwell
