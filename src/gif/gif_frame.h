#pragma once
// The parts of a GIF: the header with the logical screen, the frames and the trailer.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "gif/gif_color_map.h"
#include "gif/gif_extensions.h"
#include "gif/gif_item.h"
#include "gif/gif_pixels.h"
#include "platform/bitmap.h"

namespace grabwell {

class TGIFHeader : public TGIFItem {
public:
    using TGIFItem::TGIFItem;
    std::array<char, 6> Signature{'G', 'I', 'F', '8', '7', 'a'};
    std::uint16_t Width = 0, Height = 0;  // the logical screen
    std::uint8_t Packed = 0;
    std::uint8_t BackgroundColorIndex = 0;
    std::uint8_t AspectRatio = 0;
    TGIFGlobalColorMap ColorMap;

    void Clear();
};

struct GifImageDescriptor {
    std::uint16_t Left = 0, Top = 0, Width = 0, Height = 0;
    std::uint8_t Packed = 0;  // bit 7 local table, bit 6 interlaced, bit 5 sorted, bits 0..2 table size
};

// One frame: descriptor, local colour map, extensions and one palette index per pixel.
class TGIFSubImage : public TGIFItem {
public:
    using TGIFItem::TGIFItem;

    GifImageDescriptor Descriptor;
    TGIFLocalColorMap ColorMap;
    TGIFExtensionList Extensions;
    // Width × height indices, rows top to bottom.
    GifPixels Data;

    int Width() const { return Descriptor.Width; }
    int Height() const { return Descriptor.Height; }
    bool Interlaced() const { return (Descriptor.Packed & 0x40) != 0; }
    // No pixel data, or no width or height.
    bool Empty() const { return Data.empty() || Descriptor.Width == 0 || Descriptor.Height == 0; }

    bool Transparent() const { return transparent_; }
    std::uint8_t TransparentIndex() const { return transparentIndex_; }
    void SetTransparent(bool on, std::uint8_t index = 0);
    // The frame's first graphic control extension, if any.
    TGIFGraphicControlExtension* GraphicControlExtension() const { return gce_; }
    void AddExtension(std::unique_ptr<TGIFExtension> extension);

    // The local map, else the image's global one; "No global or local color table defined" with neither.
    const TGIFColorMap& ActiveColorMap() const;

    // Sorts the colour map by use and drops the unused entries (pixels follow their entries).
    void CompactColorMapByUse();
    // Gives the pixels set in the (1-bit) mask a new black entry and marks it transparent.
    void ApplyTransparencyMask(const Bitmap& mask);

    // The frame as a bitmap, made when asked for: 8 bits with the frame's colour table on screens
    // of more than 8 bits per pixel, the 216-colour cube dithered on the others.
    Bitmap MakeBitmap() const;
    // One bit per pixel, set where the pixel holds the transparent index.
    Bitmap GetMask() const;

private:
    bool transparent_ = false;
    std::uint8_t transparentIndex_ = 0;
    TGIFGraphicControlExtension* gce_ = nullptr;
};

using TGIFImageList = std::vector<std::unique_ptr<TGIFSubImage>>;

class TGIFTrailer : public TGIFItem {
public:
    using TGIFItem::TGIFItem;
    static constexpr std::uint8_t kTrailer = 0x3B;
};

}  // namespace grabwell
