#pragma once
// The rotation scroll bar's angles near a quarter or half turn, and what a quarter turn does to
// the picture's sides.

namespace grabwell {

// A rotation within 10 degrees of a quarter turn (-100..-80, 80..100): it snaps to -90 or 90,
// and the turned picture has its width and height exchanged.
bool ExchangesSides(int angle);

// Angles within 10 degrees of -180, -90, 90 or 180 snap to that angle; others stay.
int SnapRotation(int angle);

}  // namespace grabwell
