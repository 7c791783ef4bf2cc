#include "render/fast_draw.h"

#include <cstring>
#include <utility>

namespace grabwell {

void FillRect(TFastBMP& buffer, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, TPixelBGR color) {
    if (buffer.Empty()) return;
    x1 = ClampRange(x1, 0, buffer.Width - 1);
    x2 = ClampRange(x2, 0, buffer.Width - 1);
    y1 = ClampRange(y1, 0, buffer.Height - 1);
    y2 = ClampRange(y2, 0, buffer.Height - 1);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // One row is filled pixel by pixel; the others copy it.
    TPixelBGR* first = buffer.Rows[std::size_t(y1)];
    for (std::int32_t x = x1; x <= x2; ++x) first[x] = color;
    const std::size_t bytes = std::size_t(x2 - x1 + 1) * 3;
    for (std::int32_t y = y1 + 1; y <= y2; ++y) std::memcpy(&buffer.Rows[std::size_t(y)][x1], &first[x1], bytes);
}

}  // namespace grabwell
