#pragma once
// Neighbourhood filters, in place.
#include <array>
#include <cstdint>

#include "render/fast_bmp.h"

namespace grabwell {

// Nine weights; weight 3i + j multiplies the pixel at column x + i - 1, row y + j - 1.
using TKernel3x3 = std::array<std::int16_t, 9>;

// The workbench's sharpening weights (they add up to 120).
inline constexpr TKernel3x3 SharpenKernel = {-5, -5, -5, -5, 160, -5, -5, -5, -5};

// Weighted 3x3 sum divided by the sum of the weights (1 when that is 0), borders repeated.
// Works in place from the top-left: each pixel sees the new values of the rows above and of its
// left neighbour, which is part of the look of the workbench's sharpening.
void Convolve3x3(TFastBMP& buffer, TKernel3x3 kernel);
// Every channel becomes ((255 - lower-right neighbour) + itself) shr 1.
void Emboss(TFastBMP& buffer);

}  // namespace grabwell
