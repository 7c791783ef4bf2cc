#pragma once
// A GIF colour table of at most 256 RGB entries.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/color.h"

namespace grabwell {

// Bits per pixel a table of n colours needs: 0 for none, 1 up to 2, 2 up to 4, ..., 8 up to 256.
int gifBitsPerPixel(int colorCount);

class TGIFColorMap {
public:
    static constexpr int kMaxColors = 256;

    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    int BitsPerPixel() const { return gifBitsPerPixel(count_); }
    // Set when the map was compacted by use; every addition or removal clears it.
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted) { sorted_ = sorted; }

    Rgb Color(int index) const;               // "Invalid color index" outside the count
    void SetColor(int index, Rgb color);      // "Invalid color index" outside the count
    int Add(Rgb color);                       // the new entry's index; "Color table overflow" beyond 256
    void Delete(int index);                   // "Invalid color index" outside the count
    void Clear();
    // Replaces all entries by the first 256 of the table.
    void Assign(std::span<const Rgb> colors);
    // Cuts the count (the entries beyond it are dropped); keeps the sorted flag.
    void Truncate(int count);

    std::span<const Rgb> Colors() const { return {entries_.data(), std::size_t(count_)}; }
    std::size_t Capacity() const { return entries_.size(); }

private:
    void Grow(int needed);
    std::vector<Rgb> entries_;
    int count_ = 0;
    bool sorted_ = false;
};

class TGIFGlobalColorMap : public TGIFColorMap {};
class TGIFLocalColorMap : public TGIFColorMap {};

}  // namespace grabwell
