#pragma once
// The 24-bit pixel buffer: one TPixelBGR per pixel, rows padded to 4 bytes, owned memory.
#include <cstdint>

#include "base/big_buffer.h"
#include "render/fast_rgb.h"

namespace grabwell {

class TFastBMP final : public TFastRGB {
public:
    TFastBMP() = default;
    TFastBMP(const TFastBMP&) = delete;
    TFastBMP& operator=(const TFastBMP&) = delete;

    // (Re)creates the pixel memory for the size; the same size keeps the pixels. Negative sizes
    // count as 0. A size whose memory cannot be had leaves the buffer empty (0 x 0).
    void SetSize(std::int32_t width, std::int32_t height) override;
    // The same for a buffer whose every pixel the caller writes next: the pixels are not cleared
    // first (the padding is, so that nothing stale is ever read from it).
    void SetSizeUncleared(std::int32_t width, std::int32_t height);

    // Drawing onto a platform bitmap (the device context of the original), clipped to it.
    void Draw(Bitmap& dc, std::int32_t x, std::int32_t y) const override;
    // Nearest-pixel stretching (colour-on-colour mode: rows and columns are dropped or repeated).
    void Stretch(Bitmap& dc, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) const override;
    void DrawRect(Bitmap& dc, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t srcX,
                  std::int32_t srcY) const override;
    void StretchRect(Bitmap& dc, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t srcX,
                     std::int32_t srcY, std::int32_t srcW, std::int32_t srcH) const override;
    void DrawTiled(Bitmap& dc, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) const override;

    // Resampling into another 24-bit buffer at that buffer's own size (other buffer kinds are
    // left alone).
    void ResizeTo(TFastRGB& dst) const override;
    void ResizeBilinearTo(TFastRGB& dst) const override;
    // The same bilinear resampling written straight into the w x h rectangle at (x, y) of a
    // 24-bit bitmap, without a buffer of that size in between. Only where it interpolates (more
    // than one column, a new size) and the rectangle lies inside the bitmap; false, with nothing
    // drawn, elsewhere.
    bool ResizeBilinearInto(Bitmap& picture, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) const;
    void CopyRectTo(TFastRGB& dst, std::int32_t dstX, std::int32_t dstY, std::int32_t w, std::int32_t h,
                    std::int32_t srcX, std::int32_t srcY) const override;
    void TileInto(TFastRGB& dst) const override;

    // Takes the size of a platform bitmap of any format and its pixels converted to 24 bits.
    void LoadFromHandle(const Bitmap& bitmap);
    // The same from a bitmap the caller is done with, which is left empty: 24-bit pixels are
    // taken over where they lie, without a copy or fresh memory.
    void LoadFromHandle(Bitmap&& bitmap);
    // Same size as src, then all ByteSize bytes (padding included).
    void CopyFrom(const TFastBMP& src);
    // Shows rows first .. first + count - 1 of `whole` in place, without owning them: a band
    // for the steps that change each pixel by itself. It must not outlive those pixels.
    void ShowRowsOf(TFastBMP& whole, std::int32_t first, std::int32_t count);

    TPixelBGR& Pixel(std::int32_t x, std::int32_t y) { return Rows[std::size_t(y)][x]; }
    const TPixelBGR& Pixel(std::int32_t x, std::int32_t y) const { return Rows[std::size_t(y)][x]; }

private:
    void MakeEmpty();
    void Allocate(std::int32_t width, std::int32_t height, bool cleared);
    // Takes memory holding width x height pixels in this buffer's row layout with the slack
    // after them; padding and slack are cleared unless the memory is all zero.
    void Adopt(BigBuffer memory, std::int32_t width, std::int32_t height, bool zeroed);
    template <class RowAt>
    void resampleBilinear(std::int32_t dw, std::int32_t dh, const RowAt& rowAt) const;
    BigBuffer memory_;
};

}  // namespace grabwell
