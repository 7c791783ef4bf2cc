#include "gif/gif_color_map.h"

#include <algorithm>

#include "gif/gif_exception.h"

namespace grabwell {

int gifBitsPerPixel(int colorCount) {
    if (colorCount <= 0) return 0;
    int bits = 1;
    while (bits < 8 && (1 << bits) < colorCount) ++bits;
    return bits;
}

Rgb TGIFColorMap::Color(int index) const {
    if (index < 0 || index >= count_) throw GIFException("Invalid color index");
    return entries_[std::size_t(index)];
}

void TGIFColorMap::SetColor(int index, Rgb color) {
    if (index < 0 || index >= count_) throw GIFException("Invalid color index");
    entries_[std::size_t(index)] = color;
}

void TGIFColorMap::Grow(int needed) {
    if (needed <= int(entries_.size())) return;
    // At least 16 entries, then whole steps of 32, never beyond 256.
    const int capacity = needed <= 16 ? 16 : std::min(kMaxColors, (needed + 31) / 32 * 32);
    entries_.resize(std::size_t(capacity));
}

int TGIFColorMap::Add(Rgb color) {
    if (count_ >= kMaxColors) throw GIFException("Color table overflow");
    Grow(count_ + 1);
    entries_[std::size_t(count_)] = color;
    sorted_ = false;
    return count_++;
}

void TGIFColorMap::Delete(int index) {
    if (index < 0 || index >= count_) throw GIFException("Invalid color index");
    std::copy(entries_.begin() + index + 1, entries_.begin() + count_, entries_.begin() + index);
    --count_;
    sorted_ = false;
}

void TGIFColorMap::Clear() {
    entries_.clear();
    count_ = 0;
    sorted_ = false;
}

void TGIFColorMap::Assign(std::span<const Rgb> colors) {
    const int n = int(std::min<std::size_t>(colors.size(), kMaxColors));
    entries_.clear();
    Grow(n);
    std::copy(colors.begin(), colors.begin() + n, entries_.begin());
    count_ = n;
    sorted_ = false;
}

void TGIFColorMap::Truncate(int count) {
    if (count >= 0 && count < count_) count_ = count;
}

}  // namespace grabwell
