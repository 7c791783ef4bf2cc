#include "platform/x11/x11_test_client.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace grabwell::testing {
namespace {

std::uint32_t scaled(std::uint8_t value, std::uint32_t mask) {
    if (!mask) return 0;
    int shift = 0, bits = 0;
    while (!((mask >> shift) & 1)) ++shift;
    while ((mask >> (shift + bits)) & 1) ++bits;
    return (std::uint32_t(value) >> (8 - bits)) << shift;
}

bool hasProperty(const x11::X11Connection& x, xcb_window_t window, const char* name) {
    auto* reply = xcb_get_property_reply(
        x.connection(), xcb_get_property(x.connection(), 0, window, x.atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
        nullptr);
    const bool has = reply && reply->type != XCB_ATOM_NONE;
    std::free(reply);
    return has;
}

}  // namespace

std::uint32_t serverPixel(const x11::ScreenPixelLayout& layout, TColor colour) {
    return scaled(redOf(colour), layout.redMask) | scaled(greenOf(colour), layout.greenMask) |
           scaled(blueOf(colour), layout.blueMask);
}

xcb_window_t createWindow(const x11::X11Connection& x, xcb_window_t parent, const Rect& rect,
                          TColor colour, bool managed, const std::string& title) {
    xcb_connection_t* c = x.connection();
    const x11::ScreenPixelLayout layout = x11::X11ScreenGrabber(x).layout();
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t values[] = {serverPixel(layout, colour), managed ? 0u : 1u};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, parent, std::int16_t(rect.left), std::int16_t(rect.top),
                      std::uint16_t(rect.width()), std::uint16_t(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        std::uint32_t(title.size()), title.data());
    if (managed) {
        // Program-specified position and size, so the window manager keeps them.
        std::uint32_t hints[18] = {};
        hints[0] = 4 | 8;  // PPosition | PSize
        hints[1] = std::uint32_t(rect.left), hints[2] = std::uint32_t(rect.top);
        hints[3] = std::uint32_t(rect.width()), hints[4] = std::uint32_t(rect.height());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                            18, hints);
    }
    xcb_flush(c);
    return window;
}

bool mapAndWait(const x11::X11Connection& x, xcb_window_t window, bool managed) {
    xcb_connection_t* c = x.connection();
    xcb_map_window(c, window);
    xcb_flush(c);
    return waitFor([&] {
        auto* attributes =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        return viewable && (!managed || (hasProperty(x, window, "WM_STATE") &&
                                         hasProperty(x, window, "_NET_FRAME_EXTENTS")));
    });
}

void setProperty32(const x11::X11Connection& x, xcb_window_t window, const char* name, xcb_atom_t type,
                   std::initializer_list<std::uint32_t> values) {
    const std::vector<std::uint32_t> data(values);
    xcb_change_property(x.connection(), XCB_PROP_MODE_REPLACE, window, x.atom(name), type, 32,
                        std::uint32_t(data.size()), data.data());
    xcb_flush(x.connection());
}

}  // namespace grabwell::testing
