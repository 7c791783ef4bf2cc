#pragma once
// The live screen as a grab source: pixels of the root window, read through the shared-memory
// extension where the server offers it (one copy, no transfer over the socket) and with a plain
// GetImage otherwise. Parts of a rectangle outside the screen come out black.
#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/pixel_format.h"
#include "platform/x11/grab_region.h"

namespace grabwell::x11 {

class X11Connection;

// How the server lays out the root window's pixels.
struct ScreenPixelLayout {
    int depth = 0;
    int bitsPerPixel = 0;
    int scanlinePad = 32;
    bool lsbFirst = true;
    std::uint32_t redMask = 0, greenMask = 0, blueMask = 0;
};

// The bitmap format of that layout: 32 bits B,G,R,X for depth 24 (and for any layout we convert),
// 16 bits 5-6-5 for depth 16, 15 bits 5-5-5 for depth 15.
PixelFormat deviceFormatOf(const ScreenPixelLayout& layout);

class X11ScreenGrabber : public GrabSource {
public:
    explicit X11ScreenGrabber(const X11Connection& x);
    ~X11ScreenGrabber() override;
    X11ScreenGrabber(const X11ScreenGrabber&) = delete;
    X11ScreenGrabber& operator=(const X11ScreenGrabber&) = delete;

    const ScreenPixelLayout& layout() const { return layout_; }
    PixelFormat deviceFormat() const { return deviceFormatOf(layout_); }

    // Shared memory is used when the server has it and this switch is on (default).
    bool sharedMemoryAvailable() const { return shmAvailable_; }
    void setUseSharedMemory(bool on) { useShm_ = on; }
    // The segment is kept for the next grab of the same or a smaller size; a resident program
    // hands it back when idle.
    void releaseSharedMemory();

    void copyTo(int left, int top, Bitmap& into) override;
    // The same from any drawable of the screen's depth (a pixmap), whose size is given.
    void copyFrom(xcb_drawable_t drawable, Size size, int left, int top, Bitmap& into);
    // The drawable's width and height as the server has them now; 0 x 0 when it is gone.
    Size drawableSize(xcb_drawable_t drawable) const;

private:
    struct Segment {
        std::uint32_t seg = 0;
        int shmid = -1;
        std::uint8_t* addr = nullptr;
        std::size_t size = 0;
    };
    bool ensureSegment(std::size_t size);
    // Copies the drawable's rectangle (x, y, w, h) to (dx, dy) of `into`; false when the server
    // gave nothing.
    bool readDrawable(xcb_drawable_t drawable, int x, int y, int w, int h, Bitmap& into, int dx, int dy);

    xcb_connection_t* conn_;
    xcb_window_t root_;
    ScreenPixelLayout layout_;
    bool shmAvailable_ = false;
    bool useShm_ = true;
    Segment segment_;
};

}  // namespace grabwell::x11
