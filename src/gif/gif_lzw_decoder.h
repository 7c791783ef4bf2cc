#pragma once
// Variable-length-code LZW decoding of a frame's image data.
#include <cstdint>
#include <functional>
#include <string>

namespace grabwell {

class GifByteReader;

using GifWarn = std::function<void(const std::string&)>;

// Reads the minimum code size and the data sub-blocks, and decodes up to `count` pixels in decoding
// order; returns how many the data reached. The bytes after those are undefined: the caller fills
// them. Afterwards the reader stands after the image data's terminator (or at the end of the
// stream). "Invalid GIF data" for a minimum code size above 8, "Premature end of data" when there
// is none.
std::size_t decodeLZW(GifByteReader& in, std::uint8_t* pixels, std::size_t count, const GifWarn& warn);

}  // namespace grabwell
