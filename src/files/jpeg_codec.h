#pragma once
// JPEG through libjpeg: compressing a picture at a given quality, and decompressing a file.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/bitmap.h"

namespace grabwell {

// Compresses a 24-bit view of the picture: libjpeg's standard settings with the quality scale
// applied with baseline tables forced, colour, not progressive. Throws DecodeError (libjpeg's
// message) on failure.
std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality = 100);

// Decompresses into a 24-bit bitmap, or with eightBit into an 8-bit bitmap whose colour table
// libjpeg builds by quantising to 236 colours. Block smoothing is off. Throws DecodeError.
Bitmap DecodeJpeg(std::span<const std::uint8_t> file, bool eightBit);

}  // namespace grabwell
