#pragma once
// Colours as the windows hand them around, and the pixel layout the effects use.
#include <cstdint>

namespace grabwell {

// A user-interface colour: 0x00BBGGRR, red in the low byte.
using TColor = std::uint32_t;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr TColor rgbToColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
constexpr TColor rgbToColor(Rgb c) { return rgbToColor(c.r, c.g, c.b); }
constexpr std::uint8_t redOf(TColor c) { return std::uint8_t(c & 0xFF); }
constexpr std::uint8_t greenOf(TColor c) { return std::uint8_t((c >> 8) & 0xFF); }
constexpr std::uint8_t blueOf(TColor c) { return std::uint8_t((c >> 16) & 0xFF); }
constexpr Rgb colorToRgb(TColor c) { return {redOf(c), greenOf(c), blueOf(c)}; }

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;

}  // namespace grabwell
