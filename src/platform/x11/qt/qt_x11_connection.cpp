#include "platform/x11/qt/qt_x11_connection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <cstring>

namespace grabwell::x11 {

std::unique_ptr<X11Connection> QtX11Connection() {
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
    return X11Connection::borrow(x11->connection(), screenNumber);
}

}  // namespace grabwell::x11
