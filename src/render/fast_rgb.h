#pragma once
// The pixel-buffer family the effects work on: the abstract buffer with its geometry and ten
// operations, the three-byte pixel, and the small helpers every effect shares.
#include <cstdint>
#include <vector>

#include "base/clamp.h"
#include "platform/color.h"

namespace grabwell {

class Bitmap;

// One 24-bit pixel as it lies in memory: blue, green, red, no padding.
struct TPixelBGR {
    std::uint8_t Blue = 0, Green = 0, Red = 0;
    friend constexpr bool operator==(const TPixelBGR&, const TPixelBGR&) = default;
};
static_assert(sizeof(TPixelBGR) == 3, "pixels are packed three bytes");

// A user-interface colour 0x00BBGGRR as a pixel; the top byte is ignored.
constexpr TPixelBGR ColorToPixel(TColor color) { return TPixelBGR{blueOf(color), greenOf(color), redOf(color)}; }

// High above High; otherwise Low below Low; otherwise V. High is tested first, so Low > High
// yields High.
constexpr std::int32_t ClampRange(std::int32_t v, std::int32_t low, std::int32_t high) {
    return v > high ? high : v < low ? low : v;
}

// Abstract pixel buffer: top-down rows, each RowSize bytes apart, addressed through Rows.
// An empty buffer (Width or Height 0) has no pixel memory and every operation on it does nothing.
class TFastRGB {
public:
    virtual ~TFastRGB() = default;

    std::int32_t Gap = 0;       // padding bytes at the end of every row
    std::int32_t RowSize = 0;   // bytes from one row start to the next, a multiple of 4
    std::int32_t ByteSize = 0;  // RowSize * Height
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<TPixelBGR*> Rows;  // Rows[y] is the first pixel of row y; row 0 is the top
    std::uint8_t* Bits = nullptr;  // first byte of the top row

    bool Empty() const { return Width <= 0 || Height <= 0 || Bits == nullptr; }

    // Slot order matters to nobody here, but it is kept as the family defines it.
    virtual void SetSize(std::int32_t width, std::int32_t height) = 0;                                     // 0
    virtual void Draw(Bitmap& dc, std::int32_t x, std::int32_t y) const = 0;                               // 1
    virtual void Stretch(Bitmap& dc, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) const = 0;  // 2
    virtual void DrawRect(Bitmap& dc, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                          std::int32_t srcX, std::int32_t srcY) const = 0;                                 // 3
    virtual void StretchRect(Bitmap& dc, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                             std::int32_t srcX, std::int32_t srcY, std::int32_t srcW,
                             std::int32_t srcH) const = 0;                                                 // 4
    virtual void DrawTiled(Bitmap& dc, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) const = 0;  // 5
    virtual void ResizeTo(TFastRGB& dst) const = 0;                                                        // 6
    virtual void ResizeBilinearTo(TFastRGB& dst) const = 0;                                                // 7
    virtual void CopyRectTo(TFastRGB& dst, std::int32_t dstX, std::int32_t dstY, std::int32_t w, std::int32_t h,
                            std::int32_t srcX, std::int32_t srcY) const = 0;                               // 8
    virtual void TileInto(TFastRGB& dst) const = 0;                                                        // 9
};

}  // namespace grabwell
