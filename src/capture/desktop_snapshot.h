#pragma once
// The still picture of the whole virtual desktop that an overlay shows and grabs from: in device
// pixels, its (0, 0) the virtual desktop's top-left. A window system that can keep it on its own
// side shows it without the program's help and hands over the pixels only when asked.
#include <utility>

#include "platform/bitmap.h"

namespace grabwell {

class DesktopSnapshot {
public:
    virtual ~DesktopSnapshot() = default;
    // The pixels as they were when the snapshot was taken (an overlay may draw on them and
    // take its drawing off again).
    virtual Bitmap& Pixels() = 0;
};

// A snapshot whose pixels the program already holds.
class HeldSnapshot final : public DesktopSnapshot {
public:
    explicit HeldSnapshot(Bitmap pixels) : pixels_(std::move(pixels)) {}
    Bitmap& Pixels() override { return pixels_; }

private:
    Bitmap pixels_;
};

}  // namespace grabwell
