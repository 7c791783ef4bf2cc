#pragma once
// GifPixels: a frame's palette indices, one byte per pixel, in memory from the big-buffer
// allocator (huge pages for a picture, kept for the next picture of that size). It reads and
// compares like a std::vector of bytes; unlike one, it can be sized without clearing bytes that
// a decoder or the colour reduction is about to overwrite.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/big_buffer.h"

namespace grabwell {

class GifPixels {
public:
    using value_type = std::uint8_t;
    using size_type = std::size_t;
    using iterator = std::uint8_t*;
    using const_iterator = const std::uint8_t*;

    GifPixels() = default;
    GifPixels(std::initializer_list<std::uint8_t> bytes) { *this = bytes; }
    explicit GifPixels(const std::vector<std::uint8_t>& bytes) { *this = bytes; }
    GifPixels(const GifPixels&) = default;
    GifPixels& operator=(const GifPixels&) = default;
    GifPixels(GifPixels&& other) noexcept : buffer_(std::move(other.buffer_)), size_(std::exchange(other.size_, 0)) {}
    GifPixels& operator=(GifPixels&& other) noexcept {
        buffer_ = std::move(other.buffer_);
        size_ = std::exchange(other.size_, 0);
        return *this;
    }
    GifPixels& operator=(std::initializer_list<std::uint8_t> bytes);
    GifPixels& operator=(const std::vector<std::uint8_t>& bytes);
    operator std::vector<std::uint8_t>() const { return {begin(), end()}; }

    std::uint8_t* data() { return buffer_.data(); }
    const std::uint8_t* data() const { return buffer_.data(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::uint8_t& operator[](std::size_t i) { return buffer_.data()[i]; }
    std::uint8_t operator[](std::size_t i) const { return buffer_.data()[i]; }
    iterator begin() { return data(); }
    iterator end() { return data() + size_; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size_; }

    // n bytes whose values are undefined: for a caller that writes every one of them.
    void resizeForOverwrite(std::size_t n);
    // n bytes: those that were kept, the new ones `value`.
    void resize(std::size_t n, std::uint8_t value = 0);
    void assign(std::size_t n, std::uint8_t value);
    iterator insert(const_iterator at, std::size_t n, std::uint8_t value);
    void clear() { size_ = 0; }

    friend bool operator==(const GifPixels& a, const GifPixels& b) { return equal(a, b.data(), b.size()); }
    friend bool operator==(const GifPixels& a, const std::vector<std::uint8_t>& b) {
        return equal(a, b.data(), b.size());
    }

private:
    static bool equal(const GifPixels& a, const std::uint8_t* b, std::size_t n);
    // Room for at least n bytes, the present ones kept.
    void reserve(std::size_t n);

    BigBuffer buffer_;  // its size is the capacity
    std::size_t size_ = 0;
};

}  // namespace grabwell
