#pragma once
// The picture files' use of the GIF codec.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gif/gif_image.h"
#include "platform/bitmap.h"

namespace grabwell {

// The GIF bytes of the displayed picture: colour reduction by octree with the system colours
// (palette mode 8); with transparent, the picture's pure white pixels are transparent. The
// picture is marked for this only and keeps its own mark.
std::vector<std::uint8_t> EncodeGif(Bitmap& displayed, bool transparent);

// The first frame of a GIF file. A file that can not be opened gives PictureFileError; the
// codec's GIFException passes unchanged.
Bitmap LoadGifFile(const std::string& path);

// The first frame of the GIF bytes (empty when the GIF holds no frame); the codec's
// GIFException passes unchanged.
Bitmap DecodeGif(std::span<const std::uint8_t> bytes);

// Receives the codec's warnings for every GIF file loaded from now on (silent when unset).
void SetGifLoadWarningListener(GifWarningEvent listener);

}  // namespace grabwell
