#pragma once
// The screen held still on the server: a pixmap filled from the root window at one moment with
// no pixel passing through the program. It is the background of the window that shows it, so
// the server paints it the moment that window is mapped; the program reads the pixels back only
// when it needs them. The pixmap is kept for the next snapshot of the same size: a new one costs
// the server fresh memory, which it first has to fault in.
#include <xcb/xcb.h>

#include <memory>

#include "base/geometry.h"
#include "platform/bitmap.h"

namespace grabwell::x11 {

class X11Connection;
class X11ScreenGrabber;

class ScreenPixmap {
public:
    ScreenPixmap(const X11Connection& x, X11ScreenGrabber& reader);
    ~ScreenPixmap();
    ScreenPixmap(const ScreenPixmap&) = delete;
    ScreenPixmap& operator=(const ScreenPixmap&) = delete;

    // One snapshot; the pixmap is free for the next one once this is gone.
    class Snapshot {
    public:
        explicit Snapshot(ScreenPixmap& owner) : owner_(owner) {}
        ~Snapshot() { owner_.lent_ = false; }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        // The pixels in the screen's format, read from the server at the first call.
        Bitmap& pixels();

    private:
        ScreenPixmap& owner_;
        Bitmap pixels_;
    };

    // Copies `area` of the screen (root coordinates; what lies beyond the screen is black) and
    // makes it the background of `window`, whose top-left shows the area's. nullptr when the
    // server cannot (the window is gone or of another depth, no room for the pixmap) or the last
    // snapshot is still in use.
    std::unique_ptr<Snapshot> take(const Rect& area, xcb_window_t window);

private:
    void release();

    const X11Connection& x_;
    X11ScreenGrabber& reader_;
    xcb_pixmap_t pixmap_ = XCB_NONE;
    Size size_;
    bool lent_ = false;
};

}  // namespace grabwell::x11
