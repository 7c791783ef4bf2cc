#pragma once
// A tiny X client for the tests: windows of known colours at known places, and the waits that
// make them reliably visible before a grab looks at them.
#include <xcb/xcb.h>

#include <cstdint>
#include <string>

#include "platform/color.h"
#include "platform/x11/screen_grabber.h"
#include "platform/x11/screen_types.h"
#include "platform/x11/x11_connection.h"

namespace grabwell::testing {

// The server's pixel value of a colour in the root window's layout.
std::uint32_t serverPixel(const x11::ScreenPixelLayout& layout, TColor colour);

// An input-output window filled with `colour` by the server itself (its background).
// `managed` false makes it override-redirect: the window manager leaves it where it is.
xcb_window_t createWindow(const x11::X11Connection& x, xcb_window_t parent, const Rect& rect,
                          TColor colour, bool managed, const std::string& title = "grabwell test");

// Maps the window and waits until it is viewable (and, when managed, framed by the window
// manager); false after 5 seconds.
bool mapAndWait(const x11::X11Connection& x, xcb_window_t window, bool managed);

// Sets a property of 32-bit items.
void setProperty32(const x11::X11Connection& x, xcb_window_t window, const char* name, xcb_atom_t type,
                   std::initializer_list<std::uint32_t> values);

// Polls `condition` for up to 5 seconds.
template <typename Condition>
bool waitFor(Condition condition);

}  // namespace grabwell::testing

#include <chrono>
#include <thread>

template <typename Condition>
bool grabwell::testing::waitFor(Condition condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
