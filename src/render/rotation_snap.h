#pragma once
// The rotation scroll bar's angles near a quarter or half turn, and what a quarter turn does to
// the picture's sides.
#include "base/geometry.h"

namespace grabwell {

// A rotation within 10 degrees of a quarter turn (-100..-80, 80..100): it snaps to -90 or 90,
// and the turned picture has its width and height exchanged.
bool ExchangesSides(int angle);

// The size to render a picture of `source` size at for the rotation: its sides exchanged when the
// rotation turns it by about a quarter, so that the turned picture keeps the source's proportions.
Size TurnAwareSize(int angle, Size source);

// Angles within 10 degrees of -180, -90, 90 or 180 snap to that angle; others stay.
int SnapRotation(int angle);

}  // namespace grabwell
