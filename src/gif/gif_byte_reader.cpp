#include "gif/gif_byte_reader.h"

#include <algorithm>
#include <cstring>

#include "gif/gif_exception.h"

namespace grabwell {

namespace {
constexpr std::size_t kChunk = 64 * 1024;
}

GifByteReader::GifByteReader(std::istream& in) : in_(in), buffer_(kChunk + kMaxPeek) {}

bool GifByteReader::Fill(std::size_t want) {
    if (end_ - pos_ >= want) return true;
    if (eof_) return false;
    // Keep the unread tail at the front, then top up with whole chunks.
    std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
    end_ -= pos_;
    pos_ = 0;
    while (end_ < want && !eof_) {
        in_.read(reinterpret_cast<char*>(buffer_.data() + end_), std::streamsize(buffer_.size() - end_));
        const auto got = std::size_t(in_.gcount());
        end_ += got;
        fetched_ += got;
        if (got == 0 || !in_) eof_ = true;
    }
    return end_ - pos_ >= want;
}

std::size_t GifByteReader::Read(void* dst, std::size_t n) {
    auto* out = static_cast<std::uint8_t*>(dst);
    std::size_t done = 0;
    while (done < n) {
        if (pos_ == end_ && !Fill(1)) break;
        const std::size_t take = std::min(n - done, end_ - pos_);
        std::memcpy(out + done, buffer_.data() + pos_, take);
        pos_ += take;
        done += take;
    }
    return done;
}

void GifByteReader::ReadExact(void* dst, std::size_t n) {
    if (Read(dst, n) != n) throw GIFException("Premature end of data");
}

std::uint8_t GifByteReader::ReadByte() {
    std::uint8_t b;
    if (!TryReadByte(b)) throw GIFException("Premature end of data");
    return b;
}

bool GifByteReader::TryReadByte(std::uint8_t& b) {
    if (pos_ == end_ && !Fill(1)) return false;
    b = buffer_[pos_++];
    return true;
}

std::size_t GifByteReader::Peek(std::uint8_t* dst, std::size_t n) {
    n = std::min(n, kMaxPeek);
    Fill(n);
    const std::size_t have = std::min(n, end_ - pos_);
    std::memcpy(dst, buffer_.data() + pos_, have);
    return have;
}

bool GifByteReader::PeekByte(std::uint8_t& b) { return Peek(&b, 1) == 1; }

std::uint64_t GifByteReader::Skip(std::uint64_t n) {
    std::uint64_t done = 0;
    while (done < n) {
        if (pos_ == end_ && !Fill(1)) break;
        const std::size_t take = std::size_t(std::min<std::uint64_t>(n - done, end_ - pos_));
        pos_ += take;
        done += take;
    }
    return done;
}

}  // namespace grabwell
