#pragma once
// Icon files: a directory of images, each a device-independent bitmap with an AND mask.
#include <cstdint>
#include <span>

#include "platform/bitmap.h"

namespace grabwell {

// The largest image of the icon (then the deepest), drawn at 0, 0 onto a white bitmap of its
// size: transparent parts come out white, 32-bit images are blended over white by their alpha.
// Images stored as PNG are passed over. Throws DecodeError.
Bitmap DecodeIco(std::span<const std::uint8_t> file);

}  // namespace grabwell
