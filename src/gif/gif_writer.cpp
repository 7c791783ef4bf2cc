// TGIFImage: writing the byte stream.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>
#include <stdexcept>

#include "base/byte_order.h"
#include "gif/gif_image.h"
#include "gif/gif_lzw_encoder.h"

namespace grabwell {

namespace {
// count entries, then black up to 2^bits entries.
void putColorTable(std::vector<std::uint8_t>& out, const TGIFColorMap& map, int bits) {
    for (const Rgb c : map.Colors()) {
        out.push_back(c.r);
        out.push_back(c.g);
        out.push_back(c.b);
    }
    const int padded = 1 << bits;
    out.insert(out.end(), std::size_t(std::max(0, padded - map.Count())) * 3, 0);
}
}  // namespace

std::vector<std::uint8_t> TGIFImage::SaveToBytes() const {
    if (images_.empty()) throw GIFException("Unsupported GIF version");
    const TGIFColorMap& global = header_.ColorMap;

    bool needs89a = false;
    int largestBits = global.BitsPerPixel();
    for (const auto& frame : images_) {
        needs89a = needs89a || frame->ColorMap.Sorted() || !frame->Extensions.empty();
        largestBits = std::max(largestBits, frame->ColorMap.BitsPerPixel());
    }

    const char* signature = needs89a ? "GIF89a" : "GIF87a";
    std::vector<std::uint8_t> out(signature, signature + 6);
    std::size_t estimate = 64;
    for (const auto& frame : images_) estimate += frame->Data.size() + 1024;
    out.reserve(estimate);

    // Logical screen descriptor.
    ByteWriter words(out);
    words.u16(header_.Width);
    words.u16(header_.Height);
    std::uint8_t packed = std::uint8_t((((largestBits - 1) & 7) << 4) | ((largestBits - 1) & 7));
    if (!global.Empty()) packed |= std::uint8_t(0x80 | (global.Sorted() ? 0x08 : 0));
    out.push_back(packed);
    out.push_back(0);  // background colour index
    out.push_back(0);  // pixel aspect ratio
    // The descriptor announces 2^largestBits global entries, so the table is padded to that.
    if (!global.Empty()) putColorTable(out, global, largestBits);

    TLZWEncoder encoder;
    for (const auto& frame : images_) {
        for (const auto& extension : frame->Extensions) extension->SaveToBytes(out);
        if (frame->Empty()) continue;

        const GifImageDescriptor& d = frame->Descriptor;
        out.push_back(0x2C);
        words.u16(d.Left);
        words.u16(d.Top);
        words.u16(d.Width);
        words.u16(d.Height);
        const TGIFColorMap& local = frame->ColorMap;
        int bits, colorCount;
        if (!local.Empty()) {
            bits = local.BitsPerPixel();
            colorCount = local.Count();
            out.push_back(std::uint8_t(0x80 | (local.Sorted() ? 0x20 : 0) | (bits - 1)));
            putColorTable(out, local, bits);
        } else {
            // The rows are written in plain order, so only the reserved bits are kept.
            bits = largestBits;
            colorCount = 1 << bits;
            out.push_back(std::uint8_t(d.Packed & 0x18));
        }
        encoder.Encode(out, frame->Data.data(), frame->Data.size(), colorCount, std::max(bits, 2), pendingPixels_);
    }
    out.push_back(TGIFTrailer::kTrailer);
    return out;
}

void TGIFImage::SaveToStream(std::ostream& out) const {
    const auto bytes = SaveToBytes();
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void TGIFImage::SaveToFile(const std::string& path) const {
    const auto bytes = SaveToBytes();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error("Cannot create file \"" + path + "\". " + std::strerror(errno));
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    file.close();
    if (!file) throw std::runtime_error("Cannot write file \"" + path + "\"");
}

}  // namespace grabwell
