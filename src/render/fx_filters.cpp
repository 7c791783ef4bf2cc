#include "render/fx_filters.h"

#include <cstring>
#include <vector>

namespace grabwell {

void Convolve3x3(TFastBMP& buffer, TKernel3x3 kernel) {
    if (buffer.Empty()) return;
    std::int32_t divisor = 0;
    for (std::int16_t w : kernel) divisor += w;
    if (divisor == 0) divisor = 1;
    const std::int32_t w = buffer.Width, h = buffer.Height;
    for (std::int32_t y = 0; y < h; ++y) {
        for (std::int32_t x = 0; x < w; ++x) {
            for (int c = 0; c < 3; ++c) {
                std::int32_t sum = 0;
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j) {
                        const std::int32_t col = ClampRange(x + i - 1, 0, w - 1);
                        const std::int32_t row = ClampRange(y + j - 1, 0, h - 1);
                        sum += kernel[std::size_t(3 * i + j)] * (&buffer.Rows[std::size_t(row)][col].Blue)[c];
                    }
                (&buffer.Rows[std::size_t(y)][x].Blue)[c] = ClampToByte(sum / divisor);
            }
        }
    }
}

void Emboss(TFastBMP& buffer) {
    if (buffer.Empty()) return;
    const std::int32_t w = buffer.Width, h = buffer.Height;
    std::vector<TPixelBGR> last(buffer.Rows[std::size_t(h - 1)], buffer.Rows[std::size_t(h - 1)] + w);
    for (std::int32_t y = 0; y < h; ++y) {
        const TPixelBGR* below = y + 1 < h ? buffer.Rows[std::size_t(y + 1)] : last.data();
        TPixelBGR* p = buffer.Rows[std::size_t(y)];
        for (std::int32_t x = 0; x < w; ++x) {
            const TPixelBGR& n = below[x + 1 < w ? x + 1 : w - 1];
            p[x].Blue = std::uint8_t(((255 - n.Blue) + p[x].Blue) >> 1);
            p[x].Green = std::uint8_t(((255 - n.Green) + p[x].Green) >> 1);
            p[x].Red = std::uint8_t(((255 - n.Red) + p[x].Red) >> 1);
        }
    }
}

}  // namespace grabwell
