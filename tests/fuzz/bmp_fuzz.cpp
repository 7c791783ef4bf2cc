// Fuzz target: any bytes as a bitmap file. A clear error or a picture, never a crash.
#include <cstdint>
#include <span>

#include "files/bmp_file.h"
#include "files/picture_errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool limited = (grabwell::SetMaxPicturePixels(1 << 22), true);  // keep each run small
    (void)limited;
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const grabwell::Bitmap picture = grabwell::DecodeBmp(bytes);
        (void)picture;
    } catch (const grabwell::DecodeError&) {
    }
    return 0;
}
