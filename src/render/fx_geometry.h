#pragma once
// Turning and mirroring.
#include <cstdint>

#include "render/fast_bmp.h"

namespace grabwell {

// Sizes dst to the box that holds src turned by angle degrees. Cleared false: dst's pixels are
// left uncleared, for a caller that fills them next.
void SizeForRotation(const TFastBMP& src, TFastBMP& dst, long double angle, bool cleared = true);
// Flips to make of a turned picture as it is written.
struct Mirroring {
    bool horizontal = false, vertical = false;
};
// Turns src by angle degrees (positive = clockwise on screen) about the pixel corner (cx, cy) of
// dst, src centred in dst; dst pixels that map outside src are left as they are. With mirroring,
// each pixel is written where the flips would move it afterwards, which gives the flips' bytes
// where dst's other pixels are one colour (or mirrored themselves).
void Rotate(const TFastBMP& src, TFastBMP& dst, std::int32_t cx, std::int32_t cy, long double angle,
            Mirroring mirroring = {});
// Reverses the row order in place.
void FlipVertical(TFastBMP& buffer);
// Reverses the pixel order of every row in place.
void FlipHorizontal(TFastBMP& buffer);
// FlipVertical then FlipHorizontal in one pass: each row goes reversed to its mirror row.
void FlipBoth(TFastBMP& buffer);

}  // namespace grabwell
