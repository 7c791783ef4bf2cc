#pragma once
// Rectangle fill on a pixel buffer.
#include <cstdint>

#include "render/fast_bmp.h"

namespace grabwell {

// Fills columns X1..X2 and rows Y1..Y2 (inclusive) with Color. Each coordinate is first clamped
// into the buffer, then each pair is put in order, so FillRect(b, 0, 0, b.Width, b.Height, c)
// fills the whole buffer.
void FillRect(TFastBMP& buffer, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, TPixelBGR color);

}  // namespace grabwell
