#pragma once
// Little-endian numbers in bytes: the fixed-layout headers and records of the picture formats,
// the GIF stream, the capture sound's WAVE file, the registry's UTF-16 texts and 16-bit pixels.
// ByteReader's reads are bounds-checked: a short file becomes a DecodeError, never a wild read.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/decode_error.h"

namespace grabwell {

// Unchecked reads and writes at a pointer, for callers that have checked the bounds themselves
// (pixel rows, buffers of a known size).
constexpr std::uint16_t readU16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
constexpr std::uint32_t readU32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
constexpr std::uint64_t readU64(const std::uint8_t* p) { return readU32(p) | (std::uint64_t(readU32(p + 4)) << 32); }
constexpr void writeU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}
constexpr void writeU32(std::uint8_t* p, std::uint32_t v) {
    writeU16(p, std::uint16_t(v));
    writeU16(p + 2, std::uint16_t(v >> 16));
}

// Reads values one after the other from a span. Every read names what it reads: running out of
// bytes throws DecodeError("the file ends inside the <what>").
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::size_t size() const { return data_.size(); }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }
    bool has(std::size_t n) const { return n <= remaining(); }

    void seek(std::size_t pos, const char* what) {
        if (pos > data_.size()) throw DecodeError(std::string(what) + " lies beyond the end of the file");
        pos_ = pos;
    }
    void skip(std::size_t n, const char* what) { need(n, what), pos_ += n; }

    std::uint8_t u8(const char* what) { need(1, what); return data_[pos_++]; }
    std::uint16_t u16(const char* what) {
        need(2, what);
        const std::uint16_t v = readU16(data_.data() + pos_);
        pos_ += 2;
        return v;
    }
    std::int16_t i16(const char* what) { return std::int16_t(u16(what)); }
    std::uint32_t u32(const char* what) {
        need(4, what);
        const std::uint32_t v = readU32(data_.data() + pos_);
        pos_ += 4;
        return v;
    }
    std::int32_t i32(const char* what) { return std::int32_t(u32(what)); }
    std::span<const std::uint8_t> bytes(std::size_t n, const char* what) {
        need(n, what);
        auto s = data_.subspan(pos_, n);
        pos_ += n;
        return s;
    }

private:
    void need(std::size_t n, const char* what) const {
        if (n > remaining()) throw DecodeError(std::string("the file ends inside the ") + what);
    }
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

// Appends little-endian values to a growing byte vector.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    void u8(std::uint8_t v) { out_.push_back(v); }
    void u16(std::uint16_t v) { out_.push_back(std::uint8_t(v)), out_.push_back(std::uint8_t(v >> 8)); }
    void i16(std::int16_t v) { u16(std::uint16_t(v)); }
    void u32(std::uint32_t v) { u16(std::uint16_t(v)), u16(std::uint16_t(v >> 16)); }
    void i32(std::int32_t v) { u32(std::uint32_t(v)); }
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        out_.insert(out_.end(), b, b + n);
    }
    void zeros(std::size_t n) { out_.insert(out_.end(), n, 0); }
    std::size_t size() const { return out_.size(); }
    // Overwrites a 32-bit value written earlier (sizes known only at the end).
    void patchU32(std::size_t at, std::uint32_t v) { writeU32(out_.data() + at, v); }

private:
    std::vector<std::uint8_t>& out_;
};

}  // namespace grabwell
