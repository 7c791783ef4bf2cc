// Fuzz target: any bytes as a JPEG file (24-bit output, or 8-bit quantised output for odd sizes). A clear error or a picture, never a crash.
#include <cstdint>
#include <span>

#include "files/jpeg_codec.h"
#include "files/picture_errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool limited = (grabwell::SetMaxPicturePixels(1 << 18), true);  // keep each run small: the per-pixel colour work dominates
    (void)limited;
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const grabwell::Bitmap picture = grabwell::DecodeJpeg(bytes, (size & 1) != 0);
        (void)picture;
    } catch (const grabwell::DecodeError&) {
    }
    return 0;
}
