// The helpers of the buffer family are constexpr in the header; this unit only anchors it.
#include "render/fast_rgb.h"

namespace grabwell {

static_assert(ColorToPixel(0x00FF8040) == TPixelBGR{0xFF, 0x80, 0x40});
static_assert(ClampRange(5, 10, 3) == 3);

}  // namespace grabwell
