#pragma once
// The values of the picture options panel that the render pipeline reads. At run time the panel's
// controls hold them; the window fills this struct from them before each render, and the settings
// keep one for the store. Each field names the control it mirrors.
#include "platform/color.h"

namespace grabwell {

struct PictureOptions {
    int resize = 100;                // ScrollBar8: display size in percent of the source, 10..400
    int frame = 0;                   // ScrollBar4: frame width in pixels, 0..20
    TColor frameColor = clBlack;     // Panel4: frame colour

    int brightness = 0;              // ScrollBar1: -255..255
    int contrast = 0;                // ScrollBar2: -255..255
    int saturation = 0;              // ScrollBar3: -255..255 (the effect receives it plus 255)
    int red = 0;                     // ScrollBar6: -255..255
    int green = 0;                   // ScrollBar7: -255..255
    int blue = 0;                    // ScrollBar5: -255..255
    int rotation = 0;                // ScrollBar9: degrees, -180..180

    bool flipVertical = false;       // CheckBox4
    bool flipHorizontal = false;     // CheckBox15
    bool emboss = false;             // CheckBox10
    bool swapColors = false;         // CheckBox3
    bool substituteColor = false;    // CheckBox14
    bool sharpen = false;            // CheckBox11
    bool grayScale = false;          // CheckBox1
    bool invert = false;             // CheckBox2

    TColor color1 = clBlack;         // Panel2: first swap colour
    TColor color2 = clWhite;         // Panel3: second swap colour

    int colorDepth = 0;              // ComboBox1: item index, 0..7 (others count as 0)

    friend constexpr bool operator==(const PictureOptions&, const PictureOptions&) = default;
};

// The positions a scroll bar or up-down control can take, or the items of a list. A stored value
// outside is brought inside, as the control itself would do; the command-line tool refuses it.
struct ValueRange {
    int min, max;
    constexpr bool contains(int v) const { return v >= min && v <= max; }
    constexpr int clamp(int v) const { return v < min ? min : v > max ? max : v; }
};
constexpr ValueRange kToneRange{-255, 255};      // ScrollBar1, 2, 3, 5, 6, 7
constexpr ValueRange kFrameRange{0, 20};         // ScrollBar4
constexpr ValueRange kRotationRange{-180, 180};  // ScrollBar9
constexpr ValueRange kResizeRange{10, 400};      // ScrollBar8
constexpr ValueRange kDepthRange{0, 7};          // ComboBox1 items
constexpr ValueRange kColourRange{0, 0xFFFFFF};  // Panel2, 3, 4: 0x00BBGGRR

}  // namespace grabwell
