#pragma once
// The screen as the capture dispatcher sees it: grabs into the source picture (the picture of
// the last grab), the pointer and the capture sound. The controller window implements it over the
// window system; it owns the source picture and the area a desktop grab copies.
#include <cstdint>
#include <memory>
#include <optional>

#include "base/geometry.h"
#include "capture/desktop_snapshot.h"
#include "platform/bitmap.h"

namespace grabwell {

class ScreenSource {
public:
    virtual void PlayCaptureSound() = 0;  // the sound, or the system beep when it cannot play
    virtual Point ReadPointer() = 0;      // pointer position on the screen
    // Every grab returns the grabbed area's top-left corner on the screen; the dispatcher makes
    // the pointer relative to it.
    virtual Point GrabDesktop() = 0;  // the capture area into the source picture
    // The foreground window (its client area when asked); with no foreground window the
    // capture area.
    virtual Point GrabForegroundWindow(bool clientAreaOnly) = 0;
    // The rectangle overlay and the object picker; both are modal, and a cancelled one leaves
    // the source picture as it was and returns nullopt.
    virtual std::optional<Point> GrabRectangle() = 0;
    virtual std::optional<Point> GrabObject() = 0;
    virtual void DrawPointer(Point at) = 0;  // the standard arrow, top-left at `at`
    // What the overlays work on: the whole virtual desktop as it is now, taken for the native
    // window that is about to show it (0 for none), which the window system then paints by
    // itself where it can; and the rectangle, in screen coordinates, of the object under a point.
    virtual std::unique_ptr<DesktopSnapshot> TakeDesktopSnapshot(std::uintptr_t shownIn) = 0;
    virtual Rect VirtualDesktop() const = 0;
    virtual Rect ObjectRectAt(Point point) = 0;
    virtual Size SourcePictureSize() const = 0;
    virtual void ResetCaptureBoundsToDesktop() = 0;  // whole virtual desktop; monitor ticks stay

protected:
    ~ScreenSource() = default;
};

}  // namespace grabwell
