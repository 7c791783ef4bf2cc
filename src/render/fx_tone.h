#pragma once
// Per-pixel tone and colour adjustments over lookup tables, in place.
#include <cstdint>
#include <vector>

#include "render/fast_bmp.h"

namespace grabwell {

// Amount > 0 moves every value toward 255 by Amount/256 of the distance; < 0 toward 0.
void Brightness(TFastBMP& buffer, std::int32_t amount);
// Moves values away from 128 (Amount > 0) or toward it (Amount < 0).
void Contrast(TFastBMP& buffer, std::int32_t amount);
// Brightness then contrast in one read per byte: both change each byte by its value alone.
class ToneTable {
public:
    ToneTable(std::int32_t brightness, std::int32_t contrast);
    void Apply(TFastBMP& buffer) const;

private:
    std::uint8_t result_[256];
};
// 0 gives the equal-weight grey, 256 is the identity, 510 about doubles the colour.
void Saturation(TFastBMP& buffer, std::int32_t amount);
// Saturation's answers for one amount, worked out once for a picture done band by band.
class SaturationTable {
public:
    explicit SaturationTable(std::int32_t amount);
    void Apply(TFastBMP& buffer) const;

private:
    std::vector<std::uint8_t> result_;  // 768 sums x 256 channel values
};
// Adds R, G and B to the red, green and blue channels, clamped.
void ShiftColors(TFastBMP& buffer, std::int32_t r, std::int32_t g, std::int32_t b);
// Every channel becomes (Blue + Green + Red) div 3; inverted, 255 minus that (grey then Invert in
// one pass).
void GrayScale(TFastBMP& buffer, bool inverted = false);
// Every channel becomes 255 - value.
void Invert(TFastBMP& buffer);

}  // namespace grabwell
