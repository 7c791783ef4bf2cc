#pragma once
// Repainting the whole desktop, every program's windows included.
#include "platform/x11/x11_connection.h"

namespace grabwell::x11 {

// Covers the root window for a moment with a window of no background that the window manager
// leaves alone, as xrefresh does: when it goes, the server asks every window below it to
// repaint (an Expose event), and the screen's contents are never changed meanwhile.
void RefreshDesktop(const X11Connection& x);

}  // namespace grabwell::x11
