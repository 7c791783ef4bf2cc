#pragma once
// What the capture code asks the window system about the desktop: its bounds, the monitors, the
// active window with and without its frame, the window under a point and the pointer.
#include <xcb/xcb.h>

#include <optional>
#include <vector>

#include "platform/x11/screen_types.h"

namespace grabwell::x11 {

class X11Connection;

using WindowId = xcb_window_t;

// An application's window (the one the window manager frames) and the process that shows it.
struct ApplicationWindow {
    WindowId window = XCB_WINDOW_NONE;
    Rect client;         // in screen coordinates, without the frame
    int processId = 0;   // 0 when the window does not tell (_NET_WM_PID)
};

class X11Desktop {
public:
    explicit X11Desktop(const X11Connection& x);

    // The bounding rectangle of all monitors: the root window.
    Rect virtualDesktop() const;
    // The RandR monitors, the primary first, the others in the server's order; the whole screen
    // as one monitor when the server lists none.
    std::vector<Monitor> monitors() const;

    // The window the window manager calls active (_NET_ACTIVE_WINDOW), else the one with the
    // input focus; nullopt when there is none or it is gone.
    std::optional<WindowId> activeWindow() const;
    // The window with its frame and caption: the window manager's frame around it, or the
    // window grown by _NET_FRAME_EXTENTS where the manager draws frames without one.
    std::optional<Rect> windowRect(WindowId window) const;
    // The client area: the application's top-level window (the one carrying WM_STATE) inside
    // its border.
    std::optional<Rect> clientRect(WindowId window) const;
    // The window's own rectangle, border included, in screen coordinates.
    std::optional<Rect> windowGeometry(WindowId window) const;
    // The deepest visible window under the point (an inner widget window where the application
    // has them), the root window over the bare desktop.
    WindowId windowAt(Point point) const;
    // What an object pick at the point grabs, by the windows alone: a window inside an
    // application's window (a widget with a window of its own) by its own rectangle; the
    // application's window, or its frame, as the whole window with its frame; the bare desktop
    // as the whole virtual desktop.
    Rect objectRect(Point point) const;
    // The application's window under the point; nullopt over the bare desktop.
    std::optional<ApplicationWindow> applicationAt(Point point) const;
    Point pointerPosition() const;

    // The rectangle a window grab copies: the active window (its client area when asked), or
    // `fallback` when there is no readable active window.
    Rect foregroundRect(bool clientAreaOnly, const Rect& fallback) const;

private:
    // The windows under the point from the deepest up to its top-level one; empty over the root.
    std::vector<WindowId> chainAt(Point point) const;
    std::optional<WindowId> topLevelAncestor(WindowId window) const;
    std::optional<WindowId> clientWindow(WindowId window) const;
    bool hasProperty(WindowId window, xcb_atom_t property) const;

    xcb_connection_t* conn_;
    xcb_window_t root_;
    xcb_atom_t netActiveWindow_, netFrameExtents_, wmState_, netWmPid_;
};

}  // namespace grabwell::x11
