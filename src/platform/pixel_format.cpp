#include "platform/pixel_format.h"

#include <atomic>
#include <cstdint>

namespace grabwell {

namespace {
std::atomic<PixelFormat> g_device{PixelFormat::Bits32};
}

int bitsPerPixel(PixelFormat pf) {
    switch (pf) {
    case PixelFormat::Bits1: return 1;
    case PixelFormat::Bits4: return 4;
    case PixelFormat::Bits8: return 8;
    case PixelFormat::Bits15:
    case PixelFormat::Bits16: return 16;
    case PixelFormat::Bits24: return 24;
    case PixelFormat::Bits32: return 32;
    case PixelFormat::Device: return bitsPerPixel(deviceFormat());
    }
    return 32;
}

int rowStride(int width, PixelFormat pf) {
    if (width <= 0) return 0;
    return int(((std::int64_t(width) * bitsPerPixel(pf) + 31) / 32) * 4);
}

void setDeviceFormat(PixelFormat concrete) {
    if (concrete != PixelFormat::Device) g_device.store(concrete);
}

PixelFormat deviceFormat() { return g_device.load(); }

}  // namespace grabwell
