#pragma once
// Rectangles and points in screen (root window) coordinates, as the capture code hands them on.
#include <string>

namespace grabwell::x11 {

// Left, Top, Right, Bottom; right and bottom exclusive.
struct ScreenRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int width() const { return Right - Left; }
    int height() const { return Bottom - Top; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct ScreenPoint {
    int X = 0, Y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct Monitor {
    ScreenRect bounds;
    bool primary = false;
    std::string name;
};

}  // namespace grabwell::x11
