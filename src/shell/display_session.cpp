#include "shell/display_session.h"

namespace grabwell {

namespace {

bool set(const char* value) { return value && *value; }

}  // namespace

DisplaySession DetectDisplaySession(const char* display, const char* waylandDisplay) {
    if (!set(display)) return DisplaySession::None;
    return set(waylandDisplay) ? DisplaySession::XWayland : DisplaySession::X11;
}

std::string NoDisplayText() {
    return "no X display: DISPLAY is not set (Grabwell needs an X11 session, or XWayland in a Wayland session)";
}

}  // namespace grabwell
