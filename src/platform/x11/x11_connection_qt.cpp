// Qt's side of the connection: kept apart so that only this file needs Qt's headers.
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <cstring>

#include "platform/x11/x11_connection.h"

namespace grabwell::x11 {

std::unique_ptr<X11Connection> X11Connection::fromQt() {
    auto* app = qGuiApp;
    if (!app) return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return nullptr;
    // Qt's connection talks to its default screen, which is the one the display name chose.
    int screenNumber = 0;
    if (const char* display = std::getenv("DISPLAY")) {
        if (const char* dot = std::strrchr(display, '.'); dot && std::strchr(display, ':') < dot)
            screenNumber = std::atoi(dot + 1);
    }
    return std::unique_ptr<X11Connection>(new X11Connection(x11->connection(), screenNumber, false));
}

}  // namespace grabwell::x11
