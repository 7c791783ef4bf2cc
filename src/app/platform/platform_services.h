#pragma once
// What the windows need of the window system: the desktop and its monitors, the global hotkeys,
// grabbing the screen, the active window, the pointer, the capture sound and repainting the
// desktop. The X11 services stand behind it on an X11 desktop; elsewhere (or when X11 cannot be
// reached) a plain Qt version grabs through Qt and has no hotkeys; tests put a fake in its place.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/geometry.h"
#include "capture/desktop_snapshot.h"
#include "capture/hotkey_registration.h"
#include "platform/bitmap.h"

namespace grabwell {

// The hotkeys are held here for the capture dispatcher (a hotkey refused by the window system is
// silently unavailable).
class PlatformServices : public HotkeyRegistration {
public:
    virtual ~PlatformServices() = default;

    virtual Rect VirtualDesktop() const = 0;
    // The monitors, the primary first.
    virtual std::vector<Rect> Monitors() const = 0;

    // Called with the id when a registered hotkey is pressed.
    std::function<void(int id)> OnHotkey;

    // Replaces `picture` with the rectangle of the screen, after the grab's short pause; a side
    // that is not positive takes its edges from `bounds`.
    virtual void GrabScreen(const Rect& rect, const Rect& bounds, Bitmap& picture) = 0;
    // The foreground window's rectangle (its client area when asked), or `fallback` when there
    // is no foreground window that can be read.
    virtual Rect ForegroundRect(bool clientAreaOnly, const Rect& fallback) const = 0;
    virtual Point PointerPosition() const = 0;
    // The whole virtual desktop as it is now, in device pixels and at once (no pause): the still
    // picture the overlays show and grab from. Its (0, 0) is the virtual desktop's top-left.
    // `shownIn` is the native window about to show it (0 for none); where the window system can,
    // it paints the picture there by itself, as the window's background.
    virtual std::unique_ptr<DesktopSnapshot> GrabDesktopSnapshot(std::uintptr_t shownIn) = 0;
    // The rectangle, in screen coordinates, of the object under the point that an object pick
    // grabs: the deepest part of a window the system can tell apart there.
    virtual Rect ObjectRectAt(Point point) const = 0;
    // The standard arrow with its tip at the point.
    virtual void DrawArrow(Bitmap& picture, Point tip) = 0;
    // Starts the capture sound without waiting; the X bell (or the system beep) when it cannot play.
    virtual void PlayCaptureSound() = 0;
    // Makes every window on the desktop repaint, other programs' too where the window system
    // allows it.
    virtual void RefreshDesktop() = 0;

    // True when another program holds the key with these modifiers (1 Alt, 2 Control, 4 Shift),
    // so that registering it would be refused; a key this program holds is not another's.
    virtual bool KeyHeldElsewhere(int /*modifier*/, int /*virtualKey*/) { return false; }
};

// The X11 services when the program runs on an X server, else the plain Qt version.
std::unique_ptr<PlatformServices> CreatePlatform();

// Grabs through Qt's screens; no global hotkeys.
std::unique_ptr<PlatformServices> CreateQtPlatform();

}  // namespace grabwell
