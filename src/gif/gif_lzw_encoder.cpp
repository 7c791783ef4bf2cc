#include "gif/gif_lzw_encoder.h"

#include <algorithm>

#include "gif/gif_exception.h"

namespace grabwell {

namespace {
constexpr unsigned kMaxCode = 4095;
constexpr unsigned kMaxBits = 12;

// Packs codes least significant bit first.
class TBitPacker {
public:
    explicit TBitPacker(std::vector<std::uint8_t>& out) : out_(out) {}
    void Put(unsigned code, unsigned width) {
        acc_ |= std::uint64_t(code) << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            out_.push_back(std::uint8_t(acc_));
            acc_ >>= 8;
            bits_ -= 8;
        }
    }
    void Flush() {
        if (bits_ > 0) out_.push_back(std::uint8_t(acc_));
        acc_ = 0;
        bits_ = 0;
    }

private:
    std::vector<std::uint8_t>& out_;
    std::uint64_t acc_ = 0;
    unsigned bits_ = 0;
};
}  // namespace

void TGIFWriter::WriteSubBlocks(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& data) {
    out.reserve(out.size() + data.size() + data.size() / 255 + 2);
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - at);
        out.push_back(std::uint8_t(n));
        out.insert(out.end(), data.begin() + std::ptrdiff_t(at), data.begin() + std::ptrdiff_t(at + n));
    }
    out.push_back(0);
}

THashTable::THashTable() : slots_(std::size_t(kMaxCode + 1) << 8, 0) { used_.reserve(kMaxCode + 1); }

void THashTable::Clear() {
    for (const auto key : used_) slots_[key] = 0;
    used_.clear();
}

void TLZWEncoder::Encode(std::vector<std::uint8_t>& out, const std::uint8_t* pixels, std::size_t count,
                         int colorCount, int minCodeSize) {
    out.push_back(std::uint8_t(minCodeSize));
    const unsigned clear = 1u << minCodeSize;
    const unsigned endOfInformation = clear + 1;
    const unsigned firstFree = clear + 2;

    std::vector<std::uint8_t> data;
    data.reserve(count / 2 + 64);
    TBitPacker packer(data);
    THashTable table;
    unsigned width = unsigned(minCodeSize) + 1;
    unsigned nextCode = firstFree;
    const unsigned limit = unsigned(std::max(colorCount, 0));

    // After each code: widen when the next free code no longer fits the current width.
    auto put = [&](unsigned code) {
        packer.Put(code, width);
        if (nextCode > (1u << width) - 1 && width < kMaxBits) ++width;
    };

    put(clear);
    if (count > 0) {
        if (pixels[0] >= limit) throw GIFException("Color not in color table");
        unsigned prefix = pixels[0];
        for (std::size_t i = 1; i < count; ++i) {
            const unsigned pixel = pixels[i];
            if (pixel >= limit) throw GIFException("Color not in color table");
            const unsigned found = table.Find(prefix, pixel);
            if (found != 0) {
                prefix = found;
                continue;
            }
            put(prefix);
            if (nextCode >= kMaxCode) {
                // Table full (the largest code ever assigned is 4094): start afresh.
                put(clear);
                table.Clear();
                nextCode = firstFree;
                width = unsigned(minCodeSize) + 1;
            } else {
                table.Insert(prefix, pixel, std::uint16_t(nextCode++));
            }
            prefix = pixel;
        }
        put(prefix);
    }
    put(endOfInformation);
    packer.Flush();
    TGIFWriter::WriteSubBlocks(out, data);
}

}  // namespace grabwell
