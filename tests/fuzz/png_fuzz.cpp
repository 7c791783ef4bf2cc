// Fuzz target: any bytes as a PNG file. A clear error or a picture, never a crash; a picture that
// is read is written again and must read back with the same pixels.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "files/picture_errors.h"
#include "files/png_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool limited = (grabwell::SetMaxPicturePixels(1 << 22), true);  // keep each run small
    (void)limited;
    const std::span<const std::uint8_t> bytes(data, size);
    grabwell::Bitmap picture;
    try {
        picture = grabwell::DecodePng(bytes);
    } catch (const grabwell::DecodeError&) {
        return 0;
    }
    if (std::int64_t(picture.width()) * picture.height() > (1 << 16)) return 0;  // the round trip of small ones
    const grabwell::Bitmap back = grabwell::DecodePng(grabwell::EncodePng(picture));
    if (back.pixelFormat() != picture.pixelFormat() || back.width() != picture.width() ||
        back.height() != picture.height())
        std::abort();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (back.pixel(x, y) != picture.pixel(x, y)) std::abort();
    return 0;
}
