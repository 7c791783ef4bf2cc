#pragma once
// Device-independent bitmaps: the header, colour table and pixel layout shared by bitmap files,
// icons and the bitmap records of metafiles.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/bitmap.h"

namespace grabwell {

enum DibCompression : std::uint32_t {
    kBiRgb = 0,
    kBiRle8 = 1,
    kBiRle4 = 2,
    kBiBitfields = 3,
    kBiAlphaBitfields = 6,
};

struct DibHeader {
    std::uint32_t headerSize = 0;   // 12 core, 40 info, 52/56 info with masks, 64 OS/2, 108 V4, 124 V5
    int width = 0;
    int height = 0;                 // always positive; topDown tells the row order
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = kBiRgb;
    std::uint32_t imageSize = 0;
    std::uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha for the bit-field formats
    std::vector<Rgb> table;
    std::size_t size = 0;           // bytes of header, masks and colour table together
};

// Reads the header, masks and colour table at the start of info. heightIsDoubled: icons store
// twice the picture's height (picture and mask). Throws DecodeError.
DibHeader ParseDibHeader(std::span<const std::uint8_t> info, bool heightIsDoubled = false);

// Decodes the pixels into a bitmap in the DIB's own format where the platform has it (1, 4, 8,
// 15, 16, 24, 32 bits per pixel), otherwise in 24 or 32 bits. Throws DecodeError.
Bitmap DecodeDibPixels(const DibHeader& header, std::span<const std::uint8_t> bits);

// The bitmap the pixels decode into: the DIB's size and pixel format, with its colour table.
Bitmap NewDibBitmap(const DibHeader& header, bool rowsWillBeOverwritten = false);

// True when the DIB's rows are, byte for byte, rows of that bitmap (uncompressed, same layout):
// they can then be copied, or read from a file, straight into it.
bool DibRowsAreBitmapRows(const DibHeader& header);

// Bytes of one uncompressed row of the DIB.
std::size_t DibRowBytes(int width, int bitCount);

// Appends the bitmap's rows bottom-up, as an uncompressed DIB of its own format stores them (the
// bitmap's rows already have the DIB's padding).
void AppendDibRows(std::vector<std::uint8_t>& out, const Bitmap& bitmap);

// A BITMAPINFOHEADER with colour table for a bitmap in its own pixel format (Device written as
// its storage format); 16-bit 5-6-5 pictures get their bit-field masks.
std::vector<std::uint8_t> EncodeDibHeader(const Bitmap& bitmap);

}  // namespace grabwell
