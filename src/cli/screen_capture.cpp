#include "cli/screen_capture.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/pixel_format.h"
#include "platform/x11/arrow_cursor.h"
#include "platform/x11/desktop.h"
#include "platform/x11/grab_region.h"
#include "platform/x11/screen_grabber.h"
#include "platform/x11/x11_connection.h"

namespace grabwell::cli {
namespace {

// The screen rectangle of the area; the window areas fall back to the whole desktop when there is
// no active window, as the resident program's window grabs do.
Rect areaRect(const CaptureArgs& args, const x11::X11Desktop& desktop, const Rect& bounds) {
    switch (args.area) {
    case CaptureArea::Desktop: return bounds;
    case CaptureArea::Window: return desktop.foregroundRect(false, bounds);
    case CaptureArea::Client: return desktop.foregroundRect(true, bounds);
    case CaptureArea::Rectangle: return args.rectangle;
    case CaptureArea::Monitor: {
        const std::vector<x11::Monitor> monitors = desktop.monitors();
        if (args.monitor > int(monitors.size()))
            throw UsageError("--monitor: there is no monitor " + std::to_string(args.monitor) + " (the system has " +
                             std::to_string(monitors.size()) + ")");
        return monitors[std::size_t(args.monitor - 1)].bounds;
    }
    }
    return bounds;
}

}  // namespace

Bitmap CaptureScreen(const CaptureArgs& args) {
    const auto connection = x11::X11Connection::open();
    if (!connection) {
        const char* display = std::getenv("DISPLAY");
        throw DisplayError(std::string("cannot open the display '") + (display ? display : "") + "'");
    }
    x11::X11ScreenGrabber screen(*connection);
    setDeviceFormat(screen.deviceFormat());
    const x11::X11Desktop desktop(*connection);
    const Rect bounds = desktop.virtualDesktop();
    const Rect rect = areaRect(args, desktop, bounds);
    const Point pointer = args.pointer ? desktop.pointerPosition() : Point{};
    Bitmap picture;
    // No pause: there is no menu or hotkey effect to wait for; --delay has waited already.
    x11::GrabRegion(rect, screen, bounds, picture, std::chrono::milliseconds(0));
    // Unlike the resident program's desktop grab, every area takes the pointer relative to its
    // own corner, so that a monitor or a rectangle shows the arrow where it was.
    if (args.pointer) x11::DrawArrowCursor(picture, pointer.x - rect.left, pointer.y - rect.top);
    return picture;
}

}  // namespace grabwell::cli
