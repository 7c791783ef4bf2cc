#pragma once
// The X connection of the running QGuiApplication (xcb platform), for the services of the resident
// program: key events of our grabs then reach Qt's event loop.
#include <memory>

#include "platform/x11/x11_connection.h"

namespace grabwell::x11 {

// Qt's connection, which Qt keeps and closes; nullptr when Qt does not run on X11.
std::unique_ptr<X11Connection> QtX11Connection();

}  // namespace grabwell::x11
