#pragma once
// The X connection the services work on: the toolkit's own when the program runs (so that key
// events of our grabs reach its event loop; see qt/qt_x11_connection.h), or a private one for
// tools and tests.
#include <xcb/xcb.h>

#include <memory>
#include <string>

namespace grabwell::x11 {

class X11Connection {
public:
    // Opens a private connection; nullptr when the display cannot be reached.
    static std::unique_ptr<X11Connection> open(const char* displayName = nullptr);
    // Wraps a connection that its owner keeps open for longer and closes itself.
    static std::unique_ptr<X11Connection> borrow(xcb_connection_t* conn, int screenNumber);

    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    xcb_connection_t* connection() const { return conn_; }
    const xcb_screen_t* screen() const { return screen_; }
    xcb_window_t root() const { return screen_->root; }

    // Atom of a name (interned once, cached by the server); XCB_ATOM_NONE on failure.
    xcb_atom_t atom(const char* name) const;

private:
    X11Connection(xcb_connection_t* conn, int screenNumber, bool owned);

    xcb_connection_t* conn_ = nullptr;
    const xcb_screen_t* screen_ = nullptr;
    bool owned_ = false;
};

// The X bell at the server's default volume; what the capture sound falls back to.
void ringBell(xcb_connection_t* conn);

}  // namespace grabwell::x11
