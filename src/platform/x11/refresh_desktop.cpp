#include "platform/x11/refresh_desktop.h"

#include <cstdint>

namespace grabwell::x11 {

void RefreshDesktop(const X11Connection& x) {
    xcb_connection_t* conn = x.connection();
    const xcb_screen_t* screen = x.screen();
    const xcb_window_t cover = xcb_generate_id(conn);
    // No background: mapping it leaves the screen as it is; override-redirect: no frame, no
    // manager's placement, mapped at once.
    const std::uint32_t values[] = {XCB_BACK_PIXMAP_NONE, 0, 1};
    xcb_create_window(conn, XCB_COPY_FROM_PARENT, cover, screen->root, 0, 0, screen->width_in_pixels,
                      screen->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXMAP | XCB_CW_BACKING_STORE | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(conn, cover);
    xcb_destroy_window(conn, cover);
    xcb_flush(conn);
}

}  // namespace grabwell::x11
