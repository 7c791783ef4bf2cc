#pragma once
// A generated picture that looks like a screen capture: a desktop gradient, windows with title
// bars and borders, lines of text-like glyphs, flat toolbar buttons, a smooth photo-like area and
// a task bar. Deterministic, so benchmarks and scripted checks see the same pixels every run.
#include "platform/bitmap.h"

namespace grabwell {

// A 24-bit picture of the given size (sizes below 1 give an empty picture).
Bitmap makeSamplePicture(int width, int height);

}  // namespace grabwell
