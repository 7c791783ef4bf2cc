#include "gif/gif_lzw_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "gif/gif_byte_reader.h"
#include "gif/gif_exception.h"

namespace grabwell {

namespace {
constexpr unsigned kTableSize = 4096;
constexpr unsigned kMaxBits = 12;

// Copies a string that stands earlier in the output (src + n <= dst). Short ones, the most, move
// as two 8-byte words; the bytes written past n are overwritten later or filled by the caller.
inline void copyString(std::uint8_t* dst, const std::uint8_t* src, std::size_t n, const std::uint8_t* end) {
    if (n <= 16 && end - dst >= 16) {
        std::uint64_t a, b;
        std::memcpy(&a, src, 8);
        std::memcpy(&b, src + 8, 8);
        std::memcpy(dst, &a, 8);
        std::memcpy(dst + 8, &b, 8);
    } else {
        std::memcpy(dst, src, n);
    }
}

// Codes taken least significant bit first from the data sub-blocks.
class CodeReader {
public:
    CodeReader(GifByteReader& in, const GifWarn& warn) : in_(in), warn_(warn) {}

    bool Read(unsigned width, unsigned& code) {
        while (bits_ < width) {
            if (pos_ == len_ && !NextBlock()) return false;
            acc_ |= std::uint64_t(block_[pos_++]) << bits_;
            bits_ += 8;
        }
        code = unsigned(acc_ & ((1u << width) - 1));
        acc_ >>= width;
        bits_ -= width;
        return true;
    }
    // Skips the sub-blocks up to the zero-length one.
    void SkipRest() {
        while (NextBlock()) {
        }
    }
    // The zero-length sub-block was read (the data ended normally).
    bool Terminated() const { return terminated_; }

private:
    bool NextBlock() {
        pos_ = len_ = 0;
        if (terminated_ || truncated_) return false;
        std::uint8_t size;
        if (!in_.TryReadByte(size)) return Truncated();
        if (size == 0) {
            terminated_ = true;
            return false;
        }
        len_ = in_.Read(block_.data(), size);
        if (len_ < size) Truncated();
        return len_ > 0;
    }
    bool Truncated() {
        truncated_ = true;
        if (warn_) warn_("Premature end of data");
        return false;
    }

    GifByteReader& in_;
    const GifWarn& warn_;
    std::array<std::uint8_t, 255> block_{};
    std::size_t pos_ = 0, len_ = 0;
    std::uint64_t acc_ = 0;
    unsigned bits_ = 0;
    bool terminated_ = false, truncated_ = false;
};
}  // namespace

std::size_t decodeLZW(GifByteReader& in, std::uint8_t* pixels, std::size_t count, const GifWarn& warn) {
    const unsigned minCodeSize = in.ReadByte();
    if (minCodeSize > 8) throw GIFException("Invalid GIF data");
    const unsigned clear = 1u << minCodeSize, endOfInformation = clear + 1;

    // Each table entry is a string that already stands in the output: where, how long, its first
    // pixel. Expanding a code copies it from there; no entry can refer to itself.
    std::array<std::uint32_t, kTableSize> offset{};
    std::array<std::uint16_t, kTableSize> length{};
    std::array<std::uint8_t, kTableSize> first{};
    for (unsigned c = 0; c < clear; ++c) {
        length[c] = 1;
        first[c] = std::uint8_t(c);
    }

    CodeReader codes(in, warn);
    unsigned width = 0, nextCode = 0;
    int previous = -1;  // -1: just after a clear code
    std::size_t previousStart = 0, pos = 0;
    auto reset = [&] {
        width = minCodeSize + 1;
        nextCode = clear + 2;
        previous = -1;
    };
    reset();  // data without a leading clear code decodes too

    const std::uint8_t* end = pixels + count;
    unsigned code;
    bool ended = false;
    while (pos < count) {
        if (!codes.Read(width, code)) break;
        if (code == clear) {
            reset();
            continue;
        }
        if (code == endOfInformation) {
            ended = true;
            break;
        }
        if (previous < 0) {
            // The first code after a clear code is a single pixel.
            const unsigned pixel = code < clear ? code : code & (clear - 1);
            previousStart = pos;
            pixels[pos++] = std::uint8_t(pixel);
            previous = int(pixel);
            continue;
        }
        const std::size_t start = pos;
        const unsigned prev = unsigned(previous);
        if (code < nextCode) {
            if (code < clear) {
                pixels[pos++] = std::uint8_t(code);
            } else {
                const std::size_t n = std::min<std::size_t>(length[code], count - pos);
                copyString(pixels + pos, pixels + offset[code], n, end);
                pos += n;
            }
        } else {
            // A code not yet in the table: the previous string and its own first pixel.
            const std::size_t n = std::min<std::size_t>(length[prev], count - pos);
            copyString(pixels + pos, pixels + previousStart, n, end);
            pos += n;
            if (pos < count) pixels[pos++] = first[prev];
        }
        const unsigned current = code < nextCode ? code : nextCode;
        if (nextCode < kTableSize) {
            offset[nextCode] = std::uint32_t(previousStart);
            length[nextCode] = std::uint16_t(length[prev] + 1);
            first[nextCode] = first[prev];
            ++nextCode;
            if (nextCode >= (1u << width) && width < kMaxBits) ++width;
        }
        previous = int(current);
        previousStart = start;
    }

    if (!ended && pos >= count) {
        // After the last pixel one more code, normally the end code.
        if (codes.Read(width, code)) ended = true;
    }
    if (ended) {
        codes.SkipRest();
    } else if (codes.Terminated() && warn) {
        warn("Decoder bit buffer under-run");
    }
    return pos;
}

}  // namespace grabwell
