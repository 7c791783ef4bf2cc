#pragma once
// The grab of `grabwell-cli capture`: the area the arguments name, copied from the X display by
// the resident program's own grab code, with the arrow drawn in where the pointer is when asked.
// It needs no Qt platform: it opens a connection of its own to $DISPLAY.
#include <stdexcept>

#include "cli/capture_args.h"
#include "platform/bitmap.h"

namespace grabwell::cli {

// The display cannot be reached.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The grabbed picture, in the screen's format. Throws DisplayError without a display and
// UsageError for a monitor the system does not list.
Bitmap CaptureScreen(const CaptureArgs& args);

}  // namespace grabwell::cli
