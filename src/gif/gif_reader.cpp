// TGIFImage: reading a GIF stream. Every loop here is bounded by the bytes of the stream or by the
// tables; frame sizes are checked against the read limits before anything is allocated.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>
#include <stdexcept>

#include "base/byte_order.h"
#include "gif/gif_byte_reader.h"
#include "gif/gif_image.h"
#include "gif/gif_lzw_decoder.h"

namespace grabwell {

namespace {
constexpr std::uint8_t kExtension = 0x21, kImage = 0x2C, kTrailer = 0x3B;
// What a frame and an extension cost beyond their pixels and data (objects, tables), so that
// endless tiny frames or extensions hit the memory limit too.
constexpr std::uint64_t kFrameOverhead = 1024, kExtensionOverhead = 64;

bool isGifSignature(const std::uint8_t* s) {
    return std::toupper(s[0]) == 'G' && std::toupper(s[1]) == 'I' && std::toupper(s[2]) == 'F';
}

void readColorTable(GifByteReader& in, TGIFColorMap& map, std::uint8_t packed) {
    const int count = 2 << (packed & 7);
    std::uint8_t bytes[256 * 3];
    in.ReadExact(bytes, std::size_t(count) * 3);
    std::vector<Rgb> colours(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) colours[std::size_t(i)] = {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
    map.Assign(colours);
}

// The extension a block starting with the introducer holds, chosen by its label (and for
// application extensions by block size and identifier).
std::unique_ptr<TGIFExtension> makeExtension(GifByteReader& in, TGIFImage* image) {
    std::uint8_t head[GifByteReader::kMaxPeek] = {};
    const std::size_t have = in.Peek(head, 14);
    if (have < 2) throw GIFException("Premature end of data");
    switch (head[1]) {
    case TGIFTextExtension::kLabel: return std::make_unique<TGIFTextExtension>(image);
    case TGIFGraphicControlExtension::kLabel: return std::make_unique<TGIFGraphicControlExtension>(image);
    case TGIFCommentExtension::kLabel: return std::make_unique<TGIFCommentExtension>(image);
    case TGIFApplicationExtension::kLabel: {
        const std::uint8_t blockSize = have > 2 ? head[2] : 0;
        if (blockSize == 10) return std::make_unique<TGIFUnknownAppExtension>(image);
        if (blockSize != 11) return std::make_unique<TGIFApplicationExtension>(image);
        if (have >= 14 && (std::memcmp(head + 3, "NETSCAPE2.0", 11) == 0 || std::memcmp(head + 3, "ANIMEXTS1.0", 11) == 0))
            return std::make_unique<TGIFAppExtNSLoop>(image);
        return std::make_unique<TGIFUnknownAppExtension>(image);
    }
    default: throw GIFException("Unknown extension type");
    }
}

// Rows of an interlaced frame come in four passes.
void deinterlace(GifPixels& data, int width, int height) {
    GifPixels rows;
    rows.resizeForOverwrite(data.size());
    static constexpr int kStart[4] = {0, 4, 2, 1}, kStep[4] = {8, 8, 4, 2};
    std::size_t from = 0;
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = kStart[pass]; y < height; y += kStep[pass]) {
            std::memcpy(rows.data() + std::size_t(y) * std::size_t(width), data.data() + from, std::size_t(width));
            from += std::size_t(width);
        }
    }
    data = std::move(rows);
}

class GifLoader {
public:
    GifLoader(TGIFImage& image, GifByteReader& in) : image_(image), in_(in) {}

    void Load() {
        ReadHeader();
        SkipZeros();
        std::uint8_t b;
        while (in_.PeekByte(b) && b != kTrailer) {
            if (b != kExtension && b != kImage) {
                image_.Warning("Unknown GIF block type");
                break;
            }
            if (!ReadFrame()) return;  // over the memory limit: keep what was read
            SkipZeros();
        }
        if (in_.TryReadByte(b) && b != kTrailer) image_.Warning("Invalid Image trailer");
    }

private:
    void ReadHeader() {
        TGIFHeader& header = image_.Header();
        std::uint8_t s[10];
        in_.ReadExact(s, 6);
        const std::uint8_t* signature = s;
        if (!isGifSignature(s)) {
            // Some files carry four bytes before the signature.
            in_.ReadExact(s + 6, 4);
            signature = s + 4;
            if (!isGifSignature(signature)) throw GIFException("Invalid GIF signature");
        }
        std::memcpy(header.Signature.data(), signature, 6);
        std::uint8_t d[7];
        in_.ReadExact(d, 7);
        header.Width = readU16(d);
        header.Height = readU16(d + 2);
        header.Packed = d[4];
        header.BackgroundColorIndex = d[5];
        header.AspectRatio = d[6];
        if (header.Packed & 0x80) readColorTable(in_, header.ColorMap, header.Packed);
    }

    void SkipZeros() {
        std::uint8_t b;
        while (in_.PeekByte(b) && b == 0) in_.Skip(1);
    }

    // Counts memory against the limit; false (with a warning) when it is used up.
    bool Charge(std::uint64_t bytes) {
        used_ += bytes;
        if (used_ <= image_.ReadLimits().MaxTotalBytes) return true;
        image_.Warning("GIF image data beyond the memory limit; remaining frames skipped");
        return false;
    }

    // False when the frame would go beyond the memory limit for all frames.
    bool ReadFrame() {
        if (!Charge(kFrameOverhead)) return false;
        auto frame = std::make_unique<TGIFSubImage>(&image_);
        std::uint8_t b;
        while (in_.PeekByte(b) && b != kImage && b != kTrailer) {
            if (b != kExtension) {
                image_.Warning("Invalid extension introducer");
                break;
            }
            auto extension = makeExtension(in_, &image_);
            const std::uint64_t before = in_.Consumed();
            extension->LoadFromReader(in_);
            frame->AddExtension(std::move(extension));
            if (!Charge(kExtensionOverhead + (in_.Consumed() - before))) return false;
        }
        if (!in_.PeekByte(b) || b == kTrailer || b == 0) {
            image_.Images().push_back(std::move(frame));  // extensions only
            return true;
        }

        std::uint8_t d[10];
        in_.ReadExact(d, 10);
        GifImageDescriptor& descriptor = frame->Descriptor;
        descriptor.Left = readU16(d + 1);
        descriptor.Top = readU16(d + 3);
        descriptor.Width = readU16(d + 5);
        descriptor.Height = readU16(d + 7);
        descriptor.Packed = d[9];
        if (descriptor.Width == 0 || descriptor.Height == 0) {
            image_.Warning("Image width or height is zero; using the logical screen size");
            descriptor.Width = image_.Header().Width;
            descriptor.Height = image_.Header().Height;
        }
        if (descriptor.Packed & 0x80) readColorTable(in_, frame->ColorMap, descriptor.Packed);

        const std::uint64_t pixels = std::uint64_t(descriptor.Width) * descriptor.Height;
        const GifReadLimits& limits = image_.ReadLimits();
        if (pixels > limits.MaxFramePixels)
            throw GIFException("GIF image too large (" + std::to_string(descriptor.Width) + " x " +
                               std::to_string(descriptor.Height) + " pixels)");
        const std::uint64_t extra = frame->Interlaced() ? pixels : 0;  // the de-interlacing copy
        if (!Charge(pixels + extra)) return false;

        // Pixels the data does not reach show the transparent index, else 0.
        frame->Data.resizeForOverwrite(std::size_t(pixels));
        const GifWarn warn = [this](const std::string& m) { image_.Warning(m); };
        const std::size_t decoded = decodeLZW(in_, frame->Data.data(), frame->Data.size(), warn);
        std::fill(frame->Data.begin() + std::ptrdiff_t(decoded), frame->Data.end(),
                  frame->Transparent() ? frame->TransparentIndex() : 0);
        if (frame->Interlaced() && pixels > 0) deinterlace(frame->Data, descriptor.Width, descriptor.Height);
        image_.Images().push_back(std::move(frame));
        return true;
    }

    TGIFImage& image_;
    GifByteReader& in_;
    std::uint64_t used_ = 0;
};
}  // namespace

void TGIFImage::LoadFromStream(std::istream& in) {
    Clear();
    const std::istream::pos_type start = in.tellg();
    GifByteReader reader(in);
    try {
        GifLoader(*this, reader).Load();
    } catch (...) {
        Clear();
        in.clear();
        if (start != std::istream::pos_type(-1)) in.seekg(start);
        throw;
    }
    // Stand right after the GIF, not after what the reader buffered.
    in.clear();
    if (start != std::istream::pos_type(-1)) in.seekg(start + std::streamoff(reader.Consumed()));
}

void TGIFImage::LoadFromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot open file \"" + path + "\". " + std::strerror(errno));
    LoadFromStream(file);
}

}  // namespace grabwell
