#pragma once
// Buffered reading of a GIF stream with a short look-ahead, counting what was consumed so the
// stream can be put where the GIF ended (or back where it began).
#include <cstdint>
#include <istream>
#include <vector>

namespace grabwell {

class GifByteReader {
public:
    explicit GifByteReader(std::istream& in);

    // Up to n bytes; returns how many there were.
    std::size_t Read(void* dst, std::size_t n);
    // Exactly n bytes, else "Premature end of data".
    void ReadExact(void* dst, std::size_t n);
    std::uint8_t ReadByte();
    bool TryReadByte(std::uint8_t& b);
    // Looks at up to n (at most kMaxPeek) bytes ahead without consuming them.
    static constexpr std::size_t kMaxPeek = 32;
    std::size_t Peek(std::uint8_t* dst, std::size_t n);
    bool PeekByte(std::uint8_t& b);
    // Skips up to n bytes; returns how many were skipped.
    std::uint64_t Skip(std::uint64_t n);

    // Bytes consumed since the reader was made.
    std::uint64_t Consumed() const { return fetched_ - (end_ - pos_); }

private:
    bool Fill(std::size_t want);
    std::istream& in_;
    std::vector<std::uint8_t> buffer_;
    std::size_t pos_ = 0, end_ = 0;
    std::uint64_t fetched_ = 0;
    bool eof_ = false;
};

}  // namespace grabwell
