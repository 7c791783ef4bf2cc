#include "platform/x11/x11_platform.h"

#include "platform/pixel_format.h"
#include "platform/sound_wave.h"

namespace grabwell::x11 {

std::unique_ptr<X11Platform> X11Platform::on(std::unique_ptr<X11Connection> connection) {
    if (!connection) return nullptr;
    return std::unique_ptr<X11Platform>(new X11Platform(std::move(connection)));
}

std::unique_ptr<X11Platform> X11Platform::open(const char* displayName) {
    return on(X11Connection::open(displayName));
}

X11Platform::X11Platform(std::unique_ptr<X11Connection> connection)
    : connection_(std::move(connection)),
      hotkeys_(connection_->connection(), connection_->root()),
      screen_(*connection_),
      screenPixmap_(*connection_, screen_),
      desktop_(*connection_),
      accessible_(*connection_),
      // xcb is thread-safe: the player's worker may ring the bell on the shared connection.
      sound_(captureSoundWave(), [conn = connection_->connection()] { ringBell(conn); }) {
    setDeviceFormat(screen_.deviceFormat());
}

}  // namespace grabwell::x11
