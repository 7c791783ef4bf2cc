#include "gif/gif_lzw_encoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <memory>

#include "base/big_buffer.h"
#include "gif/gif_exception.h"

namespace grabwell {

namespace {
constexpr unsigned kMaxCode = 4095;
constexpr unsigned kMaxBits = 12;

// Packs codes least significant bit first and appends them to the output as data sub-blocks, a
// chunk of whole sub-blocks at a time: no buffer the size of the picture's data.
class SubBlockPacker {
public:
    explicit SubBlockPacker(std::vector<std::uint8_t>& out) : out_(out) {}
    void Put(unsigned code, unsigned width) {
        acc_ |= std::uint64_t(code) << bits_;
        bits_ += width;
        if (bits_ >= 32) {
            for (int i = 0; i < 4; ++i) chunk_[filled_ + std::size_t(i)] = std::uint8_t(acc_ >> (8 * i));
            filled_ += 4;
            acc_ >>= 32;
            bits_ -= 32;
            if (filled_ >= kChunk) {
                Append(kChunk);
                filled_ -= kChunk;
                std::memcpy(chunk_, chunk_ + kChunk, filled_);
            }
        }
    }
    // The last bits, the last sub-block and the terminator.
    void Finish() {
        for (; bits_ > 0; bits_ = bits_ > 8 ? bits_ - 8 : 0) {
            chunk_[filled_++] = std::uint8_t(acc_);
            acc_ >>= 8;
        }
        Append(filled_);
        out_.push_back(0);
    }

private:
    static constexpr std::size_t kBlock = 255, kChunk = 64 * kBlock;
    // The first n bytes of the chunk as sub-blocks of 255 bytes, the last one shorter.
    void Append(std::size_t n) {
        std::size_t at = out_.size();
        out_.resize(at + n + (n + kBlock - 1) / kBlock);
        for (std::size_t done = 0; done < n; done += kBlock) {
            const std::size_t size = std::min(kBlock, n - done);
            out_[at++] = std::uint8_t(size);
            std::memcpy(out_.data() + at, chunk_ + done, size);
            at += size;
        }
    }

    std::vector<std::uint8_t>& out_;
    std::uint8_t chunk_[kChunk + 8];
    std::size_t filled_ = 0;
    std::uint64_t acc_ = 0;
    unsigned bits_ = 0;
};

// How many of the first `limit` of the n bytes at p equal c; eight at a time.
std::size_t runLength(const std::uint8_t* p, std::size_t n, std::uint8_t c, std::size_t limit) {
    n = std::min(n, limit);
    std::size_t k = 0;
    if constexpr (std::endian::native == std::endian::little) {
        const std::uint64_t pattern = 0x0101010101010101ull * c;
        for (; k + 8 <= n; k += 8) {
            std::uint64_t word;
            std::memcpy(&word, p + k, 8);
            word ^= pattern;
            if (word != 0) return k + std::size_t(std::countr_zero(word) / 8);
        }
    }
    while (k < n && p[k] == c) ++k;
    return k;
}

// The codes of the strings of one repeated pixel (c, cc, ccc, ...) in the table. Such a string is
// entered only when a string starts with that run and the pixel after it is the same again, so
// for each pixel the entered runs are 1..Longest(c): a run of the picture is matched in one step
// instead of pixel by pixel, which is most of a screenshot.
class RunCodes {
public:
    // For a picture of `count` pixels: no run is longer, nor than the table's 4094 strings.
    explicit RunCodes(std::size_t count)
        : slots_(std::min<std::size_t>(count + 1, 4096)), codes_(256 * slots_ * sizeof(std::uint16_t), /*zeroed=*/false) {
        Clear();
    }
    unsigned Longest(unsigned c) const { return longest_[c]; }
    // The code of c repeated k times (1 <= k <= Longest(c)).
    unsigned Code(unsigned c, unsigned k) const {
        return k == 1 ? c : reinterpret_cast<const std::uint16_t*>(codes_.data())[c * slots_ + k];
    }
    void Enter(unsigned c, unsigned code) {
        const unsigned k = ++longest_[c];
        reinterpret_cast<std::uint16_t*>(codes_.data())[c * slots_ + k] = std::uint16_t(code);
    }
    void Clear() { std::fill(std::begin(longest_), std::end(longest_), std::uint16_t(1)); }

private:
    std::size_t slots_;
    BigBuffer codes_;
    std::uint16_t longest_[256];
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
                         int colorCount, int minCodeSize, const PixelsReady* ready) {
    out.push_back(std::uint8_t(minCodeSize));
    const unsigned clear = 1u << minCodeSize;
    const unsigned endOfInformation = clear + 1;
    const unsigned firstFree = clear + 2;

    SubBlockPacker packer(out);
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

    // One check before encoding, needed only for a table of fewer than 256 colours.
    // The pixels published so far; a string (with the pixel after it) is never longer than the
    // table, so each string starts with that much published ahead of it.
    std::size_t published = ready ? 0 : count;
    constexpr std::size_t kStringReach = kMaxCode + 2, kWaitAhead = 16384;
    if (limit < 256) {
        if (ready) published = ready->WaitFor(count);
        std::uint8_t largest = 0;
        for (std::size_t i = 0; i < count; ++i) largest = std::max(largest, pixels[i]);
        if (count > 0 && largest >= limit) throw GIFException("Color not in color table");
    }
    put(clear);
    RunCodes runs(count);
    // After each code put: a full table (the largest code ever assigned is 4094) starts afresh,
    // else the string entered with it takes the next code.
    auto afterEntry = [&] {
        if (nextCode >= kMaxCode) {
            put(clear);
            table.Clear();
            runs.Clear();
            nextCode = firstFree;
            width = unsigned(minCodeSize) + 1;
        } else {
            ++nextCode;  // entered before the put
        }
    };
    std::size_t i = 0;
    while (i < count) {
        if (published < count && i + kStringReach > published)
            published = ready->WaitFor(std::min(count, i + kWaitAhead));
        // A string starts at pixel i: first its run of one pixel value, as far as the table has it.
        const unsigned c = pixels[i];
        const unsigned known = runs.Longest(c);
        // (Most strings of a photograph start with a run of one: that costs one comparison.)
        const std::size_t run = i + 1 < count && pixels[i + 1] == c
                                    ? runLength(pixels + i, count - i, std::uint8_t(c), std::size_t(known) + 1)
                                    : 1;
        if (run > known) {
            // The longest run entered, then the same pixel again: that longer run is entered.
            const unsigned code = runs.Code(c, known);
            if (nextCode < kMaxCode) runs.Enter(c, nextCode);
            put(code);
            afterEntry();
            i += known;
            continue;
        }
        // The whole run is entered; the pixels after it one by one.
        unsigned prefix = runs.Code(c, unsigned(run));
        for (i += run; i < count; ++i) {
            // A full table enters nothing: the clear code after the put starts it afresh.
            const unsigned found = table.FindOrInsert(prefix, pixels[i], nextCode < kMaxCode ? nextCode : 0);
            if (found == 0) break;
            prefix = found;
        }
        put(prefix);
        if (i < count) afterEntry();
    }
    put(endOfInformation);
    packer.Finish();
}

}  // namespace grabwell
