#pragma once
// The values of the picture options panel that the render pipeline reads. The panel's controls
// are the only run-time copy of these values; the window fills this struct from them before each
// render. Each field names the control it mirrors.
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
};

// Ranges of the scroll bars, shared by the panel and the command-line tool.
struct ScrollRange {
    int min, max;
    constexpr bool contains(int v) const { return v >= min && v <= max; }
};
constexpr ScrollRange kToneRange{-255, 255};      // ScrollBar1, 2, 3, 5, 6, 7
constexpr ScrollRange kFrameRange{0, 20};         // ScrollBar4
constexpr ScrollRange kRotationRange{-180, 180};  // ScrollBar9
constexpr ScrollRange kResizeRange{10, 400};      // ScrollBar8
constexpr ScrollRange kDepthRange{0, 7};          // ComboBox1 items

}  // namespace grabwell
