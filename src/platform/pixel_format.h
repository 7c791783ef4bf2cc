#pragma once
// Pixel formats of the platform bitmap, and the screen's own format.
namespace grabwell {

// In the platform's order: the index of the colour-depth list maps onto it one to one.
enum class PixelFormat { Device = 0, Bits1, Bits4, Bits8, Bits15, Bits16, Bits24, Bits32 };

constexpr int kPixelFormatCount = 8;

// Bits one pixel takes in a concrete format (Device must be resolved first).
int bitsPerPixel(PixelFormat concrete);

// Bytes from one row to the next: rows are padded to 4 bytes.
int rowStride(int width, PixelFormat concrete);

// The screen's format, which a Device bitmap stores its pixels in. The platform sets it at
// start-up from the X server (32-bit BGRX on a depth-24 server, 16-bit 5-6-5 on depth 16);
// tests set it directly. Defaults to 32 bits.
void setDeviceFormat(PixelFormat concrete);
PixelFormat deviceFormat();

// Resolves Device to the screen's format; any other format stays.
inline PixelFormat concreteFormat(PixelFormat pf) { return pf == PixelFormat::Device ? deviceFormat() : pf; }

// Bits per pixel of the screen (what "a display of 8 bits per pixel or fewer" asks about).
inline int screenBitsPerPixel() { return bitsPerPixel(deviceFormat()); }

}  // namespace grabwell
