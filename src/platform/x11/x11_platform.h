#pragma once
// The X11 services of the resident program in one place, on one connection: hotkeys, the screen
// (grabbed, or held on the server for the overlays), the desktop's windows and monitors, and the capture sound with the X bell behind it. Making it
// tells the core the screen's pixel format.
#include <memory>

#include "platform/sound_player.h"
#include "platform/x11/accessible_objects.h"
#include "platform/x11/desktop.h"
#include "platform/x11/hotkeys.h"
#include "platform/x11/screen_grabber.h"
#include "platform/x11/screen_pixmap.h"
#include "platform/x11/x11_connection.h"

namespace grabwell::x11 {

class X11Platform {
public:
    // On the given connection (the toolkit's, whose event loop then receives the hotkeys);
    // nullptr for none.
    static std::unique_ptr<X11Platform> on(std::unique_ptr<X11Connection> connection);
    // On a connection of its own, for tools and tests; nullptr when the display cannot be reached.
    static std::unique_ptr<X11Platform> open(const char* displayName = nullptr);

    X11Connection& connection() { return *connection_; }
    X11Hotkeys& hotkeys() { return hotkeys_; }
    X11ScreenGrabber& screen() { return screen_; }
    // The overlays' snapshots, held on the server.
    ScreenPixmap& screenPixmap() { return screenPixmap_; }
    X11Desktop& desktop() { return desktop_; }
    // The accessibility bus's components, where the bus runs.
    AccessibleObjects& accessible() { return accessible_; }
    // Plays the built-in capture sound; rings the X bell when it cannot.
    SoundPlayer& captureSound() { return sound_; }

private:
    explicit X11Platform(std::unique_ptr<X11Connection> connection);

    std::unique_ptr<X11Connection> connection_;
    X11Hotkeys hotkeys_;
    X11ScreenGrabber screen_;
    ScreenPixmap screenPixmap_;
    X11Desktop desktop_;
    AccessibleObjects accessible_;
    SoundPlayer sound_;
};

}  // namespace grabwell::x11
