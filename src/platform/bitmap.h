#pragma once
// The platform bitmap: our stand-in for a device-independent bitmap with pixel formats, a colour
// table, a transparent mark and the few canvas operations the picture code draws with.
//
// Pixels are stored top-down, each row padded to a multiple of 4 bytes, in the layout of the
// concrete format: 1 bit (most significant bit first), 4 bits (high nibble first) and 8 bits are
// colour-table indices; 15 bits is 0RRRRRGGGGGBBBBB and 16 bits RRRRRGGGGGGBBBBB, little-endian;
// 24 bits B,G,R; 32 bits B,G,R,X. A Device bitmap stores its pixels in the screen's format.
#include <cstdint>
#include <vector>

#include "base/big_buffer.h"
#include "platform/color.h"
#include "platform/pixel_format.h"

namespace grabwell {

class Bitmap {
public:
    Bitmap() = default;
    // A white bitmap (index 0 for the indexed formats).
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Device);
    // A bitmap whose pixels the caller is about to overwrite completely (a grab, a decoder).
    struct Uninitialised {};
    Bitmap(int width, int height, PixelFormat format, Uninitialised);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    PixelFormat pixelFormat() const { return format_; }
    // The format the pixels are actually stored in (Device resolved).
    PixelFormat storageFormat() const { return storage_; }
    int bitsPerPixel() const { return grabwell::bitsPerPixel(storage_); }
    int stride() const { return stride_; }

    std::uint8_t* bits() { return pixels_.data(); }
    const std::uint8_t* bits() const { return pixels_.data(); }
    std::uint8_t* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(stride_); }
    const std::uint8_t* row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(stride_); }
    std::size_t byteSize() const { return pixels_.size(); }
    // Hands the pixel memory to a caller that is done with the picture; the bitmap is left empty
    // (0 x 0, its format kept).
    BigBuffer takePixels();

    // Colour table of the indexed formats (1, 4, 8 bits); empty for the others.
    const std::vector<Rgb>& colorTable() const { return table_; }
    void setColorTable(std::vector<Rgb> table) { table_ = std::move(table); }

    // Changes the size; the overlapping part of the picture is kept, new pixels are white
    // (or index 0 for the indexed formats). Negative sizes count as 0.
    void setSize(int width, int height);
    void setWidth(int width) { setSize(width, height_); }
    void setHeight(int height) { setSize(width_, height); }

    // Converts the pixels into another format. Indexed targets take the platform's table for that
    // depth (black/white, standard 16, halftone 256) and each pixel its nearest entry; setting the
    // format the bitmap already has does nothing.
    void setPixelFormat(PixelFormat format);
    // The same conversion into a new bitmap, this one left as it is.
    Bitmap convertedTo(PixelFormat format) const;

    // A monochrome bitmap is one of black and white at 1 bit; switching it off turns it into a
    // Device bitmap, switching it on into a 1-bit one.
    bool monochrome() const { return storage_ == PixelFormat::Bits1 && format_ != PixelFormat::Device; }
    void setMonochrome(bool on);

    // The transparent mark: a flag and the colour whose pixels the mask marks.
    bool transparent() const { return transparent_; }
    void setTransparent(bool on) { transparent_ = on; }
    TColor transparentColor() const { return transparentColor_; }
    void setTransparentColor(TColor c) { transparentColor_ = c & 0xFFFFFF; }
    // One-bit bitmap of the same size: index 1 (white) where the pixel has the transparent colour.
    Bitmap mask() const;

    // Canvas.
    TColor pixel(int x, int y) const;        // clBlack outside the bitmap
    void setPixel(int x, int y, TColor c);   // ignored outside the bitmap
    void fill(TColor c);
    // One-pixel outline of (left, top, right, bottom), right and bottom exclusive, clipped.
    void frameRect(int left, int top, int right, int bottom, TColor brush);
    // Copies 24-bit B,G,R rows 1:1 with their top-left corner at (x, y), clipped to this bitmap.
    void drawBgr24(int x, int y, const std::uint8_t* src, int srcWidth, int srcHeight, int srcStride);
    // Copies another bitmap 1:1 to (x, y), clipped; pixels keep their colours.
    void draw(int x, int y, const Bitmap& src);
    // The same as draw, row by row without a conversion, where both bitmaps store 24-bit or both
    // 32-bit pixels (another bitmap than this one); false, with nothing drawn, otherwise.
    bool drawSameLayout(int x, int y, const Bitmap& src);
    // A picture that drawSameLayout(0, 0, *this) would copy whole into a new width x height
    // bitmap of that format, row for row: the new bitmap can take this one's memory instead
    // (setPixelFormat(format) then only changes the flag, clearFourthBytes writes what the copy
    // would).
    bool copiesWholeInto(int width, int height, PixelFormat format) const;
    // The fourth byte of every 32-bit pixel written 0, as drawSameLayout writes it.
    void clearFourthBytes();

    // Row access in 24-bit B,G,R whatever the format: the platform's conversion of a row.
    void readRowBgr24(int y, std::uint8_t* out) const;
    void writeRowBgr24(int y, const std::uint8_t* in);

private:
    void allocate(int width, int height, PixelFormat format, bool zero = true);
    void convertInto(Bitmap& target) const;

    int width_ = 0, height_ = 0, stride_ = 0;
    PixelFormat format_ = PixelFormat::Device;
    PixelFormat storage_ = PixelFormat::Bits32;
    BigBuffer pixels_;
    std::vector<Rgb> table_;
    bool transparent_ = false;
    TColor transparentColor_ = clWhite;
};

}  // namespace grabwell
