#include "gif/gif_lzw_encoder.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

#include "gif/gif_exception.h"

namespace grabwell {

namespace {
constexpr unsigned kMaxCode = 4095;
constexpr unsigned kMaxBits = 12;

// Packs codes least significant bit first into a buffer sized for the worst case (left
// uninitialised: only the bytes written are read).
class BitPacker {
public:
    explicit BitPacker(std::size_t maxCodes)
        : buffer_(std::make_unique_for_overwrite<std::uint8_t[]>(maxCodes * 12 / 8 + 16)), at_(buffer_.get()) {}
    void Put(unsigned code, unsigned width) {
        acc_ |= std::uint64_t(code) << bits_;
        bits_ += width;
        if (bits_ >= 32) {
            for (int i = 0; i < 4; ++i) at_[i] = std::uint8_t(acc_ >> (8 * i));
            at_ += 4;
            acc_ >>= 32;
            bits_ -= 32;
        }
    }
    void Finish() {
        for (; bits_ > 0; bits_ = bits_ > 8 ? bits_ - 8 : 0) {
            *at_++ = std::uint8_t(acc_);
            acc_ >>= 8;
        }
    }
    const std::uint8_t* Data() const { return buffer_.get(); }
    std::size_t Size() const { return std::size_t(at_ - buffer_.get()); }

private:
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::uint8_t* at_;
    std::uint64_t acc_ = 0;
    unsigned bits_ = 0;
};
}  // namespace

void TGIFWriter::WriteSubBlocks(std::vector<std::uint8_t>& out, const std::uint8_t* data, std::size_t size) {
    std::size_t at = out.size();
    out.resize(at + size + (size + 254) / 255 + 1);
    std::uint8_t* dst = out.data() + at;
    for (std::size_t done = 0; done < size; done += 255) {
        const std::size_t n = std::min<std::size_t>(255, size - done);
        *dst++ = std::uint8_t(n);
        std::memcpy(dst, data + done, n);
        dst += n;
    }
    *dst = 0;
}

THashTable::THashTable() {
    std::fill(std::begin(single_), std::end(single_), std::uint16_t(0));
    singleUsed_.reserve(4096);
    Clear();
}

void THashTable::Clear() {
    for (const auto key : singleUsed_) single_[key] = 0;
    singleUsed_.clear();
    std::fill(std::begin(slots_), std::end(slots_), kEmpty);
    std::fill(std::begin(lastChild_), std::end(lastChild_), 0u);
}

void TLZWEncoder::Encode(std::vector<std::uint8_t>& out, const std::uint8_t* pixels, std::size_t count,
                         int colorCount, int minCodeSize) {
    out.push_back(std::uint8_t(minCodeSize));
    const unsigned clear = 1u << minCodeSize;
    const unsigned endOfInformation = clear + 1;
    const unsigned firstFree = clear + 2;

    // At most one code per pixel, a clear code per 3837 codes, the first clear and the end code.
    BitPacker packer(count + count / 1024 + 8);
    const auto tablePtr = std::make_unique<THashTable>();
    THashTable& table = *tablePtr;
    unsigned width = unsigned(minCodeSize) + 1;
    unsigned nextCode = firstFree;
    const unsigned limit = unsigned(std::max(colorCount, 0));

    // After each code: widen when the next free code no longer fits the current width.
    auto put = [&](unsigned code) {
        packer.Put(code, width);
        if (nextCode > (1u << width) - 1 && width < kMaxBits) ++width;
    };

    // One check before encoding (a plain max reduction, which the compiler vectorises).
    unsigned largest = 0;
    for (std::size_t i = 0; i < count; ++i) largest = std::max<unsigned>(largest, pixels[i]);
    if (count > 0 && largest >= limit) throw GIFException("Color not in color table");
    put(clear);
    if (count > 0) {
        unsigned prefix = pixels[0];
        for (std::size_t i = 1; i < count; ++i) {
            const unsigned pixel = pixels[i];
            // A full table enters nothing: the clear code below starts it afresh.
            const unsigned found = table.FindOrInsert(prefix, pixel, nextCode < kMaxCode ? nextCode : 0);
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
                ++nextCode;  // entered above
            }
            prefix = pixel;
        }
        put(prefix);
    }
    put(endOfInformation);
    packer.Finish();
    TGIFWriter::WriteSubBlocks(out, packer.Data(), packer.Size());
}

}  // namespace grabwell
