#pragma once
// Which display the resident program runs on. It is an X11 program: in a Wayland session it runs
// through XWayland, where its hotkeys and grabs reach only the X11 windows.
#include <string>

namespace grabwell {

enum class DisplaySession {
    None,      // no DISPLAY: nothing to run on
    X11,       // an X11 session
    XWayland,  // DISPLAY and WAYLAND_DISPLAY: the X server of a Wayland session
};

// From the values of DISPLAY and WAYLAND_DISPLAY (null when unset); empty counts as unset.
DisplaySession DetectDisplaySession(const char* display, const char* waylandDisplay);

// What the program says on stderr before it ends when there is no display.
std::string NoDisplayText();

// The popup once per start in a Wayland session (carriage returns break lines).
inline constexpr const char* kWaylandPopupText =
    "Running in a Wayland Session\r\rHotkeys and Grabs reach\ronly X11 (XWayland) Windows";
inline constexpr int kWaylandPopupSeconds = 5;

}  // namespace grabwell
