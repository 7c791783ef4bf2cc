#include "platform/x11/grab_region.h"

#include <algorithm>
#include <cstring>

#include "base/awake_pause.h"

namespace grabwell::x11 {

void BitmapGrabSource::copyTo(int left, int top, Bitmap& into) {
    into.fill(clBlack);
    const int bits = into.bitsPerPixel();
    if (snapshot_.storageFormat() != into.storageFormat() || bits <= 8) {
        into.draw(-left, -top, snapshot_);
        return;
    }
    // Same layout: a plain block copy of the overlapping part.
    const int x0 = std::max(left, 0), x1 = std::min(left + into.width(), snapshot_.width());
    const int y0 = std::max(top, 0), y1 = std::min(top + into.height(), snapshot_.height());
    if (x0 >= x1 || y0 >= y1) return;
    const std::size_t bytesPerPixel = std::size_t(bits / 8);
    for (int y = y0; y < y1; ++y)
        std::memcpy(into.row(y - top) + std::size_t(x0 - left) * bytesPerPixel,
                    snapshot_.row(y) + std::size_t(x0) * bytesPerPixel, std::size_t(x1 - x0) * bytesPerPixel);
}

void GrabRegion(Rect rect, GrabSource& source, const Rect& captureBounds, Bitmap& sourcePicture,
                std::chrono::milliseconds pause) {
    sourcePicture = Bitmap();
    if (pause.count() > 0) AwakePause(pause);
    if (rect.width() <= 0) {
        rect.left = captureBounds.left;
        rect.right = captureBounds.right;
    }
    if (rect.height() <= 0) {
        rect.top = captureBounds.top;
        rect.bottom = captureBounds.bottom;
    }
    if (rect.width() <= 0 || rect.height() <= 0) return;  // empty bounds too: an empty picture
    // No first fill: the source writes every pixel (black where it has none).
    sourcePicture = Bitmap(rect.width(), rect.height(), PixelFormat::Device, Bitmap::Uninitialised{});
    source.copyTo(rect.left, rect.top, sourcePicture);
}

}  // namespace grabwell::x11
