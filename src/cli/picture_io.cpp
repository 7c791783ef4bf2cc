// For now: uncompressed 24-bit BMP in both directions.
#include "cli/picture_io.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace grabwell::cli {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;

std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

void put32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}
void put16(std::uint8_t* p, std::uint16_t v) {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}

[[noreturn]] void fail(const std::string& path, const std::string& why) { throw PictureIoError(path + ": " + why); }

}  // namespace

Bitmap loadPicture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(path, "cannot open the file");
    in.seekg(0, std::ios::end);
    const std::int64_t fileSize = in.tellg();
    in.seekg(0);
    std::uint8_t head[kFileHeaderSize + kInfoHeaderSize];
    if (fileSize < std::int64_t(sizeof head) || !in.read(reinterpret_cast<char*>(head), sizeof head))
        fail(path, "not a BMP file (too short)");
    if (head[0] != 'B' || head[1] != 'M') fail(path, "not a BMP file");
    const std::uint32_t dataOffset = le32(head + 10);
    const std::uint8_t* info = head + kFileHeaderSize;
    const std::uint32_t infoSize = le32(info);
    const std::int32_t width = std::int32_t(le32(info + 4));
    const std::int32_t rawHeight = std::int32_t(le32(info + 8));
    const std::uint16_t planes = le16(info + 12), bitCount = le16(info + 14);
    const std::uint32_t compression = le32(info + 16);
    if (infoSize < std::uint32_t(kInfoHeaderSize)) fail(path, "unsupported BMP header");
    if (bitCount != 24 || compression != 0 || planes != 1)
        fail(path, "only uncompressed 24-bit BMP files can be read");
    if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) fail(path, "bad picture size");
    const bool topDown = rawHeight < 0;
    const std::int64_t height = topDown ? -std::int64_t(rawHeight) : rawHeight;
    const std::int64_t stride = (std::int64_t(width) * 3 + 3) / 4 * 4;
    // The pixels must be in the file: this also bounds what we allocate by the file's size.
    if (dataOffset < kFileHeaderSize + infoSize || std::int64_t(dataOffset) + stride * height > fileSize)
        fail(path, "the file is cut short");
    if (stride > INT32_MAX || height > INT32_MAX) fail(path, "bad picture size");

    Bitmap picture(width, int(height), PixelFormat::Bits24, Bitmap::Uninitialised{});  // every row is read below
    in.seekg(dataOffset);
    std::vector<char> line(static_cast<std::size_t>(stride));
    for (std::int64_t i = 0; i < height; ++i) {
        if (!in.read(line.data(), stride)) fail(path, "the file is cut short");
        const int y = int(topDown ? i : height - 1 - i);
        picture.writeRowBgr24(y, reinterpret_cast<const std::uint8_t*>(line.data()));
    }
    return picture;
}

void savePicture(const std::string& path, const Bitmap& picture, bool /*transparent: BMP has no mark*/) {
    const std::int64_t stride = (std::int64_t(picture.width()) * 3 + 3) / 4 * 4;
    const std::int64_t dataSize = stride * picture.height();
    if (kFileHeaderSize + kInfoHeaderSize + dataSize > INT32_MAX) fail(path, "the picture is too large for BMP");
    std::uint8_t head[kFileHeaderSize + kInfoHeaderSize] = {};
    head[0] = 'B';
    head[1] = 'M';
    put32(head + 2, std::uint32_t(sizeof head + dataSize));
    put32(head + 10, sizeof head);
    std::uint8_t* info = head + kFileHeaderSize;
    put32(info, kInfoHeaderSize);
    put32(info + 4, std::uint32_t(picture.width()));
    put32(info + 8, std::uint32_t(picture.height()));  // positive: bottom-up rows
    put16(info + 12, 1);
    put16(info + 14, 24);
    put32(info + 20, std::uint32_t(dataSize));
    put32(info + 24, 3780);  // 96 dots per inch
    put32(info + 28, 3780);

    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) fail(path, "cannot create the file");
        out.write(reinterpret_cast<const char*>(head), sizeof head);
        std::vector<std::uint8_t> line(static_cast<std::size_t>(stride), 0);
        for (int y = picture.height() - 1; y >= 0; --y) {
            picture.readRowBgr24(y, line.data());
            out.write(reinterpret_cast<const char*>(line.data()), stride);
        }
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            fail(path, "cannot write the file");
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        fail(path, "cannot write the file");
    }
}

}  // namespace grabwell::cli
