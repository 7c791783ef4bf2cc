#pragma once
// Where the program's small windows appear: at the centre of the primary screen.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace grabwell {

// Moves the window so that its centre is the primary screen's (nothing without a screen).
inline void CentreOnScreen(QWidget& window) {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->geometry().center() - window.rect().center());
}

}  // namespace grabwell
