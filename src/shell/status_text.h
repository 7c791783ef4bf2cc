#pragma once
// The workbench's status bar: picture size, colour depth and memory.
#include <cstdint>
#include <string>

#include "platform/pixel_format.h"

namespace grabwell {

// Colour depth of a picture: its bits per pixel, but 15 for 15-bit pixels (stored in 16);
// a device-dependent picture has the screen's depth.
int ColorDepthOf(PixelFormat format);

// "2 色    ", "16 色    ", ... ; 32 and any other depth "64M 色    ".
std::string ColorText(int bitsPerPixel);

// width x height x bits / 8 / 1024, rounded halves to even (1000 x 700 x 24 -> 2051).
std::int64_t PictureKilobytes(std::int32_t width, std::int32_t height, int bitsPerPixel);

// The status bar's simple text.
std::string StatusText(std::int32_t width, std::int32_t height, int bitsPerPixel,
                       std::int32_t totalPhysKb, std::int32_t availPhysKb);

// StatusBar1's own hint.
inline constexpr const char* kStatusBarHint = "图片大小和系统信息";

}  // namespace grabwell
