#include "shell/status_text.h"

#include "base/rounding.h"

namespace grabwell {

int ColorDepthOf(PixelFormat format) {
    // 15-bit pixels are stored in 16 bits but show 32K colours.
    return format == PixelFormat::Bits15 ? 15 : bitsPerPixel(format);
}

std::string ColorText(int bitsPerPixel) {
    switch (bitsPerPixel) {
        case 1: return "2 色    ";
        case 4: return "16 色    ";
        case 8: return "256 色    ";
        case 15: return "32K 色    ";
        case 16: return "64K 色    ";
        case 24: return "16M 色    ";
        default: return "64M 色    ";
    }
}

std::int64_t PictureKilobytes(std::int32_t width, std::int32_t height, int bitsPerPixel) {
    // 64 bits: a large loaded picture would overflow a 32-bit product into a negative size.
    const std::int64_t bits = std::int64_t(width) * height * bitsPerPixel;
    return RoundHalfEvenDouble(double(bits) / 8.0 / 1024.0);
}

std::string StatusText(std::int32_t width, std::int32_t height, int bitsPerPixel,
                       std::int32_t totalPhysKb, std::int32_t availPhysKb) {
    return "  图片大小：  " + std::to_string(width) + " X " + std::to_string(height) + "  =  " +
           std::to_string(PictureKilobytes(width, height, bitsPerPixel)) + " KB  以  " +
           ColorText(bitsPerPixel) + "   /    总共内存    = " + std::to_string(totalPhysKb) + " KB" +
           "    空闲内存  = " + std::to_string(availPhysKb) + " KB";
}

}  // namespace grabwell
