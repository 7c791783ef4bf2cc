#include "render/fx_colors.h"

namespace grabwell {

void SwapColors(TFastBMP& buffer, TColor color1, TColor color2) {
    if (buffer.Empty()) return;
    const TPixelBGR c1 = ColorToPixel(color1), c2 = ColorToPixel(color2);
    for (std::int32_t y = 0; y < buffer.Height; ++y) {
        TPixelBGR* p = buffer.Rows[std::size_t(y)];
        for (std::int32_t x = 0; x < buffer.Width; ++x) {
            if (p[x] == c1) p[x] = c2;
            else if (p[x] == c2) p[x] = c1;
        }
    }
}

void ReplaceColor(TFastBMP& buffer, TColor oldColor, TColor newColor) {
    if (buffer.Empty()) return;
    const TPixelBGR from = ColorToPixel(oldColor), to = ColorToPixel(newColor);
    for (std::int32_t y = 0; y < buffer.Height; ++y) {
        TPixelBGR* p = buffer.Rows[std::size_t(y)];
        for (std::int32_t x = 0; x < buffer.Width; ++x)
            if (p[x] == from) p[x] = to;
    }
}

}  // namespace grabwell
