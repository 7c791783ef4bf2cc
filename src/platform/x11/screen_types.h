#pragma once
// The monitors as the window system lists them, in screen (root window) coordinates.
#include <string>

#include "base/geometry.h"

namespace grabwell::x11 {

struct Monitor {
    Rect bounds;
    bool primary = false;
    std::string name;
};

}  // namespace grabwell::x11
