#include "platform/x11/x11_connection.h"

#include <cstdlib>
#include <cstring>

#include "platform/x11/xcb_reply.h"

namespace grabwell::x11 {

std::unique_ptr<X11Connection> X11Connection::open(const char* displayName) {
    int screenNumber = 0;
    xcb_connection_t* conn = xcb_connect(displayName, &screenNumber);
    if (!conn || xcb_connection_has_error(conn)) {
        if (conn) xcb_disconnect(conn);
        return nullptr;
    }
    return std::unique_ptr<X11Connection>(new X11Connection(conn, screenNumber, true));
}

std::unique_ptr<X11Connection> X11Connection::borrow(xcb_connection_t* conn, int screenNumber) {
    return std::unique_ptr<X11Connection>(new X11Connection(conn, screenNumber, false));
}

X11Connection::X11Connection(xcb_connection_t* conn, int screenNumber, bool owned)
    : conn_(conn), owned_(owned) {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn));
    for (int i = 0; i < screenNumber && it.rem > 1; ++i) xcb_screen_next(&it);
    screen_ = it.data;
}

X11Connection::~X11Connection() {
    if (owned_) xcb_disconnect(conn_);
}

xcb_atom_t X11Connection::atom(const char* name) const {
    auto reply = takeReply(xcb_intern_atom_reply, conn_, xcb_intern_atom(conn_, 0, std::uint16_t(std::strlen(name)), name));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

void ringBell(xcb_connection_t* conn) {
    if (!conn) return;
    xcb_bell(conn, 0);
    // A round trip: the server has rung it before we go on, even when the connection closes next.
    takeReply(xcb_get_input_focus_reply, conn, xcb_get_input_focus(conn));
}

}  // namespace grabwell::x11
