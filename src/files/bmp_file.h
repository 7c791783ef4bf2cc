#pragma once
// Windows bitmap files: a 14-byte file header before a device-independent bitmap.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace grabwell {

// Decodes a bitmap file into a bitmap in the file's own pixel format. Throws DecodeError.
Bitmap DecodeBmp(std::span<const std::uint8_t> file);

// The same for a file on disk. Uncompressed rows are read from the file straight into the
// bitmap; other files are read whole and decoded. Throws DecodeError.
Bitmap ReadBmpFile(const std::string& path);

// The bytes of a bitmap file for the picture in its own pixel format (Device written as its
// storage format), as the file header with the bitmap header and colour table (head) and the
// rows, which the bitmap already holds in the file's padding: row i of the file is the bitmap's
// row height − 1 − i.
std::vector<std::uint8_t> EncodeBmpHead(const Bitmap& bitmap);
std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap);

}  // namespace grabwell
