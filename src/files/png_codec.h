#pragma once
// PNG through libpng: writing a picture and reading a file.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/bitmap.h"

namespace grabwell {

// The PNG bytes of the picture. A picture of 1, 4 or 8 bits per pixel becomes a palette PNG of
// the same bit depth whose rows are the picture's own (its colour table is the palette, extended
// with black to the largest index the pixels use); any other picture an 8-bit RGB PNG. There is
// no alpha channel: the picture has none. Throws DecodeError (libpng's message) on failure.
std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap);

// Decodes a PNG file. Palette and grey pictures of up to 8 bits per sample keep their indices:
// 1 bit gives a 1-bit bitmap, 2 and 4 bits a 4-bit one, 8 bits an 8-bit one, with the palette
// (or the grey levels) as the colour table. Everything else gives a 24-bit bitmap. Transparency
// (an alpha channel or a transparent colour) is shown over white, as icons are. Throws
// DecodeError for a file that is not a PNG, is damaged or holds a picture too large to take.
Bitmap DecodePng(std::span<const std::uint8_t> file);

}  // namespace grabwell
