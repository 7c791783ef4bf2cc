// Fuzz target: any bytes pasted from the clipboard under one of the picture types a paste reads
// (the first byte picks the type). A clipboard error or a picture, never a crash.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "files/clipboard_picture.h"
#include "files/picture_errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool limited = (grabwell::SetMaxPicturePixels(1 << 18), true);  // keep each run small: the per-pixel colour work dominates
    (void)limited;
    if (size == 0) return 0;
    static constexpr std::array<std::string_view, 5> types = {grabwell::kPngType, grabwell::kBmpType,
                                                               grabwell::kGifType, grabwell::kIcoType,
                                                               grabwell::kJpegType};
    try {
        grabwell::DecodeClipboardPicture(types[data[0] % types.size()], std::span(data + 1, size - 1));
    } catch (const grabwell::ClipboardPictureError&) {
    }
    return 0;
}
