#include "gif/gif_pixels.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace grabwell {

GifPixels& GifPixels::operator=(std::initializer_list<std::uint8_t> bytes) {
    resizeForOverwrite(bytes.size());
    std::copy(bytes.begin(), bytes.end(), begin());
    return *this;
}

GifPixels& GifPixels::operator=(const std::vector<std::uint8_t>& bytes) {
    resizeForOverwrite(bytes.size());
    std::copy(bytes.begin(), bytes.end(), begin());
    return *this;
}

void GifPixels::reserve(std::size_t n) {
    if (n <= buffer_.size()) return;
    // Growing one by one (insert in a loop) stays linear.
    BigBuffer bigger(std::max(n, buffer_.size() + buffer_.size() / 2), /*zeroed=*/false);
    if (size_ > 0) std::memcpy(bigger.data(), buffer_.data(), size_);
    buffer_ = std::move(bigger);
}

void GifPixels::resizeForOverwrite(std::size_t n) {
    if (n > buffer_.size()) {
        buffer_.reset();  // nothing to keep: the old block can serve the new one
        buffer_ = BigBuffer(n, /*zeroed=*/false);
    }
    size_ = n;
}

void GifPixels::resize(std::size_t n, std::uint8_t value) {
    reserve(n);
    if (n > size_) std::memset(data() + size_, value, n - size_);
    size_ = n;
}

void GifPixels::assign(std::size_t n, std::uint8_t value) {
    resizeForOverwrite(n);
    if (n > 0) std::memset(data(), value, n);
}

GifPixels::iterator GifPixels::insert(const_iterator at, std::size_t n, std::uint8_t value) {
    const std::size_t offset = std::size_t(at - begin());
    if (n == 0) return begin() + offset;
    reserve(size_ + n);
    std::uint8_t* p = data() + offset;
    std::memmove(p + n, p, size_ - offset);
    std::memset(p, value, n);
    size_ += n;
    return p;
}

bool GifPixels::equal(const GifPixels& a, const std::uint8_t* b, std::size_t n) {
    return a.size_ == n && (n == 0 || std::memcmp(a.data(), b, n) == 0);
}

}  // namespace grabwell
