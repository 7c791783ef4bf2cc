#pragma once
// The picture on the clipboard as programs on a Linux desktop exchange it: the bytes of a picture
// file under its MIME type. A copy offers PNG and a bitmap file in the picture's own depth; a
// paste reads whichever of five picture types the owner offers.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"

namespace grabwell {

inline constexpr std::string_view kPngType = "image/png";
inline constexpr std::string_view kBmpType = "image/bmp";
inline constexpr std::string_view kJpegType = "image/jpeg";
inline constexpr std::string_view kGifType = "image/gif";
inline constexpr std::string_view kIcoType = "image/x-ico";

// A pasted picture that can not be read: names the type and the fault.
class ClipboardPictureError : public std::runtime_error {
public:
    ClipboardPictureError(std::string_view type, const std::string& fault)
        : std::runtime_error("Can not read the picture on the clipboard (" + std::string(type) + "): " + fault) {}
};

// The types a copy offers: PNG, then the bitmap file.
std::span<const std::string_view> CopiedPictureTypes();

// The picture as the bytes of one of the copied types. The bitmap file keeps the picture's own
// pixel format and colour table (a device picture is written at 24 bits, as a saved bitmap file
// is). Throws std::invalid_argument for a type that is not copied.
std::vector<std::uint8_t> EncodeClipboardPicture(std::string_view type, const Bitmap& picture);

// The picture type a paste reads from what the clipboard offers: PNG, else a bitmap file, GIF,
// icon, and JPEG last; nullopt when it offers none of them.
std::optional<std::string_view> ChoosePastedType(std::span<const std::string> offered);

// Decodes the pasted bytes of the type: a bitmap file in its own pixel format, a GIF's first
// frame, a JPEG in 24 bits (8 bits quantised when the screen has 8 bits per pixel or fewer), an
// icon onto white, PNG through the PNG codec. Throws ClipboardPictureError for damaged, empty
// or oversized data and for a type that is not read.
Bitmap DecodeClipboardPicture(std::string_view type, std::span<const std::uint8_t> bytes);

}  // namespace grabwell
