#pragma once
// Turning a frame's indices into a bitmap for the screen.
#include <cstdint>
#include <span>

#include "platform/bitmap.h"
#include "platform/color.h"

namespace grabwell {

// An 8-bit bitmap whose pixels are the indices and whose colour table is the map padded with
// black to 256 entries.
Bitmap indexedBitmap(const std::uint8_t* indices, int width, int height, std::span<const Rgb> colorMap);

// The indices' colours (black beyond the map) dithered into the 216-colour cube with
// Floyd–Steinberg error diffusion in serpentine order, as an 8-bit bitmap with the cube's table.
Bitmap cubeDitheredBitmap(const std::uint8_t* indices, int width, int height, std::span<const Rgb> colorMap);

}  // namespace grabwell
