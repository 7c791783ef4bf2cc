#pragma once
// The standard arrow pointer as a capture draws it into the picture: whatever shape the pointer
// has at that moment, the picture shows this arrow.
#include "platform/bitmap.h"

namespace grabwell::x11 {

constexpr int kArrowWidth = 12;
constexpr int kArrowHeight = 19;

// Draws the arrow with its top-left corner, which is its tip and hot spot, at (x, y); the
// parts outside the picture are left out.
void DrawArrowCursor(Bitmap& picture, int x, int y);

}  // namespace grabwell::x11
