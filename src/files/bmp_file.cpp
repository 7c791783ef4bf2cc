#include "files/bmp_file.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/byte_order.h"
#include "files/dib.h"
#include "files/picture_errors.h"
#include "files/whole_file.h"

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

namespace {

constexpr std::size_t kHeadBytes = 4096;       // file header, bitmap header, masks and colour table fit
constexpr std::size_t kRowsPerRead = 1024;     // the kernel's limit of pieces per call

// Reads exactly the pieces from offset on; false when the file ends first.
bool readPieces(int fd, std::vector<iovec>& pieces, off_t offset) {
    std::size_t first = 0;
    while (first < pieces.size()) {
        const int count = int(std::min(pieces.size() - first, kRowsPerRead));
        const ssize_t n = ::preadv(fd, &pieces[first], count, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw DecodeError(std::strerror(errno));
        }
        if (n == 0) return false;
        offset += n;
        for (std::size_t left = std::size_t(n); left > 0 && first < pieces.size();) {
            const std::size_t step = std::min(left, pieces[first].iov_len);
            pieces[first].iov_base = static_cast<std::uint8_t*>(pieces[first].iov_base) + step;
            pieces[first].iov_len -= step;
            left -= step;
            if (pieces[first].iov_len == 0) ++first;
        }
    }
    return true;
}

}  // namespace

Bitmap ReadBmpFile(const std::string& path) {
    const ReadableFile file(path);
    std::vector<std::uint8_t> head(std::size_t(std::min<std::uint64_t>(kHeadBytes, file.size())));
    std::vector<iovec> headPiece{{head.data(), head.size()}};
    const bool fast = !head.empty() && readPieces(file.fd(), headPiece, 0) && head.size() >= 14 + 4 &&
                      readU16(head.data()) == 0x4D42;
    if (fast) {
        try {
            const std::uint32_t offBits = readU32(head.data() + 10);
            const DibHeader header = ParseDibHeader(std::span<const std::uint8_t>(head).subspan(14));
            const std::size_t rowBytes = DibRowBytes(header.width, header.bitCount);
            const bool whole = offBits >= 14 + header.size &&
                               file.size() >= offBits + std::uint64_t(rowBytes) * std::uint64_t(header.height);
            if (DibRowsAreBitmapRows(header) && whole) {
                // Every row is read whole into the picture, so it need not be filled first.
                Bitmap out = NewDibBitmap(header, true);
                std::vector<iovec> rows(std::size_t(header.height));
                for (int i = 0; i < header.height; ++i)
                    rows[std::size_t(i)] = {out.row(header.topDown ? i : header.height - 1 - i), rowBytes};
                if (readPieces(file.fd(), rows, off_t(offBits))) return out;
            }
        } catch (const DecodeError&) {
            // Damaged or unusual: the whole-file decoder below gives the precise fault.
        }
    }
    return DecodeBmp(file.readAll());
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
    AppendDibRows(out, bitmap);
    return out;
}

}  // namespace grabwell
