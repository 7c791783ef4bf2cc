#pragma once
// Colour reduction of a bitmap of more than 8 bits per pixel to an 8-bit frame picture.
#include <cstdint>
#include <vector>

#include "gif/gif_pixels.h"
#include "gif/gif_pixels_ready.h"
#include "platform/bitmap.h"
#include "platform/color.h"

namespace grabwell {

// An 8-bit picture as a frame takes it: rows without padding, and its colour table.
struct ReducedBitmap {
    int Width = 0, Height = 0;
    GifPixels Pixels;              // Width × Height indices
    std::vector<Rgb> ColorTable;       // the palette, then zeros up to 256 entries
    bool Empty() const { return Width <= 0 || Height <= 0; }
};

// Builds a reduced bitmap row by row (8 bits per pixel here; 24 is the other depth it knows).
class TDIBWriter {
public:
    // "Unsupported PixelFormat", "Invalid image dimensions"; GIFOutOfMemory without memory.
    TDIBWriter(int width, int height, PixelFormat format);
    std::uint8_t* Row(int y) { return bitmap_.Pixels.data() + std::size_t(y) * rowBytes_; }
    ReducedBitmap Finish(std::vector<Rgb> colorTable);

private:
    ReducedBitmap bitmap_;
    std::size_t rowBytes_;
};

// The palette of the octree mode: system colours 0..9, the quantiser's colours (copies of entry
// 0 where it found fewer than 236), system colours 10..19. The source has 24 or 32 bits.
std::vector<Rgb> octreeSystemPalette(const Bitmap& source);

// Reduces the bitmap with a palette mode (6: colour cube, 8: octree with system colours) and a
// diffusion mode (0: nearest colour). The source itself is turned into 24 bits first.
ReducedBitmap reduceColors(Bitmap& source, int paletteMode, int diffusionMode);

// Pictures from this many pixels on make their steps side by side where the machine has a second
// core; below it, starting a second task costs more than it saves.
constexpr std::int64_t kSideBySidePixels = std::int64_t(1) << 16;

// The two steps of reduceColors apart, so that the indices can be encoded while they are made:
// the source turned into 24 bits and its palette (empty: no frame picture), then every pixel's
// index into width × height bytes at target, rows published to `ready` as they are done.
std::vector<Rgb> reductionPalette(Bitmap& source, int paletteMode, int diffusionMode);
void mapToPalette(const Bitmap& source24, int paletteMode, const std::vector<Rgb>& palette, std::uint8_t* target,
                  PixelsReady* ready = nullptr);

}  // namespace grabwell
