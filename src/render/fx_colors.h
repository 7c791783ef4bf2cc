#pragma once
// Exact colour exchange and substitution.
#include "platform/color.h"
#include "render/fast_bmp.h"

namespace grabwell {

// Pixels of exactly color1 become color2 and pixels of exactly color2 become color1.
void SwapColors(TFastBMP& buffer, TColor color1, TColor color2);
// Pixels of exactly oldColor become newColor.
void ReplaceColor(TFastBMP& buffer, TColor oldColor, TColor newColor);

}  // namespace grabwell
