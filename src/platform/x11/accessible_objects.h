#pragma once
// What the accessibility bus (AT-SPI) knows that the windows do not: today's toolkits draw buttons,
// toolbars and fields without X windows of their own, but describe each one on the bus with its
// place on the screen. Asked only where the bus already runs (its address announced in the
// environment or on the root window): it is never started from here, and every question to an
// application has a short time limit.
#include <optional>

#include "base/geometry.h"

namespace grabwell::x11 {

class X11Connection;

class AccessibleObjects {
public:
    explicit AccessibleObjects(const X11Connection& x);

    // The rectangle of the deepest visible component at the point inside the window of process
    // `processId` whose client area is `window`; nullopt when the bus does not run, the
    // application is not on it, or nothing smaller than the window itself lies at the point.
    std::optional<Rect> componentAt(Point point, int processId, const Rect& window);

private:
    bool busRuns();

    const X11Connection& x_;
    bool connected_ = false;
};

}  // namespace grabwell::x11
