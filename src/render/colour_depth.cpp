#include "render/colour_depth.h"

namespace grabwell {

const std::array<std::string_view, kColourDepthItemCount>& colourDepthItems() {
    static const std::array<std::string_view, kColourDepthItemCount> items = {
        "默认", "黑白", "16   色", "256  色", "32K  色", "65K  色", "16M  色", "65M  色",
    };
    return items;
}

PixelFormat colourDepthFormat(int index) {
    if (index < 1 || index >= kColourDepthItemCount) return PixelFormat::Device;
    // The list follows the platform's pixel-format order one to one.
    return static_cast<PixelFormat>(index);
}

void prepareForRendering(Bitmap& displayed) {
    displayed.setMonochrome(false);
    displayed.setPixelFormat(PixelFormat::Device);
}

void reduceColourDepth(Bitmap& displayed, int index) {
    displayed.setPixelFormat(PixelFormat::Device);
    displayed.setPixelFormat(colourDepthFormat(index));
}

}  // namespace grabwell
