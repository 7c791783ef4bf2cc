#include "platform/x11/screen_pixmap.h"

#include <algorithm>
#include <cstdint>

#include "platform/x11/screen_grabber.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/xcb_reply.h"

namespace grabwell::x11 {

ScreenPixmap::ScreenPixmap(const X11Connection& x, X11ScreenGrabber& reader) : x_(x), reader_(reader) {}

ScreenPixmap::~ScreenPixmap() { release(); }

void ScreenPixmap::release() {
    if (pixmap_ == XCB_NONE) return;
    // A window still showing it keeps it on the server until the window goes.
    xcb_free_pixmap(x_.connection(), pixmap_);
    xcb_flush(x_.connection());
    pixmap_ = XCB_NONE;
    size_ = {};
}

std::unique_ptr<ScreenPixmap::Snapshot> ScreenPixmap::take(const Rect& area, xcb_window_t window) {
    xcb_connection_t* conn = x_.connection();
    const xcb_screen_t* screen = x_.screen();
    if (lent_ || area.width() <= 0 || area.height() <= 0) return nullptr;
    const Size size{area.width(), area.height()};
    if (size != size_) release();

    // One round trip, before the copy is under way so that it does not wait for the copy.
    const xcb_pixmap_t made = pixmap_ == XCB_NONE ? xcb_generate_id(conn) : XCB_NONE;
    xcb_void_cookie_t making{};
    if (made != XCB_NONE)
        making = xcb_create_pixmap_checked(conn, screen->root_depth, made, x_.root(), std::uint16_t(size.width),
                                           std::uint16_t(size.height));
    const auto windowAsked = xcb_get_geometry(conn, window);
    const auto rootAsked = xcb_get_geometry(conn, x_.root());
    if (made != XCB_NONE) {
        Reply<xcb_generic_error_t> refused(xcb_request_check(conn, making));
        if (!refused) pixmap_ = made, size_ = size;
    }
    auto shown = takeReply(xcb_get_geometry_reply, conn, windowAsked);
    auto root = takeReply(xcb_get_geometry_reply, conn, rootAsked);
    if (pixmap_ == XCB_NONE || !shown || shown->depth != screen->root_depth || !root) return nullptr;

    // Inferiors included: the copy is the screen as shown, every window on it.
    const xcb_gcontext_t gc = xcb_generate_id(conn);
    const std::uint32_t values[] = {screen->black_pixel, XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS, 0};
    xcb_create_gc(conn, gc, pixmap_, XCB_GC_FOREGROUND | XCB_GC_SUBWINDOW_MODE | XCB_GC_GRAPHICS_EXPOSURES, values);
    const int x0 = std::max(area.left, 0), x1 = std::min<int>(area.right, root->width);
    const int y0 = std::max(area.top, 0), y1 = std::min<int>(area.bottom, root->height);
    if (x0 != area.left || y0 != area.top || x1 != area.right || y1 != area.bottom) {
        const xcb_rectangle_t all{0, 0, std::uint16_t(size.width), std::uint16_t(size.height)};
        xcb_poly_fill_rectangle(conn, pixmap_, gc, 1, &all);
    }
    if (x0 < x1 && y0 < y1)
        xcb_copy_area(conn, x_.root(), pixmap_, gc, std::int16_t(x0), std::int16_t(y0), std::int16_t(x0 - area.left),
                      std::int16_t(y0 - area.top), std::uint16_t(x1 - x0), std::uint16_t(y1 - y0));
    xcb_free_gc(conn, gc);
    xcb_change_window_attributes(conn, window, XCB_CW_BACK_PIXMAP, &pixmap_);
    // The server copies while the program goes on making the window.
    xcb_flush(conn);
    lent_ = true;
    return std::make_unique<Snapshot>(*this);
}

Bitmap& ScreenPixmap::Snapshot::pixels() {
    // Read on first use; a snapshot is never empty.
    if (pixels_.empty()) {
        pixels_ = Bitmap(owner_.size_.width, owner_.size_.height, PixelFormat::Device, Bitmap::Uninitialised{});
        owner_.reader_.copyFrom(owner_.pixmap_, owner_.size_, 0, 0, pixels_);
    }
    return pixels_;
}

}  // namespace grabwell::x11
