#pragma once
// The frame a window asks of an X11 window manager. Qt names the window's kind
// (_NET_WM_WINDOW_TYPE), its size limits and its buttons, but its Motif hints call every framed
// window resizable, and for a title bar without buttons they leave the decorations unsaid, so a
// window manager that goes by them draws resize handles and every button. For a window given to
// DeclareFrame the Motif hints are written again before each mapping, from its flags and size.
#include <cstdint>

#include <QtCore/qnamespace.h>

class QWidget;

namespace grabwell {

// The first three fields of _MOTIF_WM_HINTS.
struct MotifWmHints {
    std::uint32_t flags = 0;
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;
    bool operator==(const MotifWmHints&) const = default;
};

// What a framed window with these flags allows: moving always; closing, minimising and
// maximising by its buttons; resizing only when `resizable`. Its frame: a border, the title bar,
// the window menu and the buttons it has, and resize handles only when `resizable`.
MotifWmHints MotifHintsFor(Qt::WindowFlags flags, bool resizable);

// From now on `window` (a top-level window) states on X11, each time it is shown, the Motif hints
// of its flags, resizable only when its minimum and maximum sizes differ. Elsewhere nothing is
// written: a Wayland compositor reads the fixed size from the window itself.
void DeclareFrame(QWidget& window);

}  // namespace grabwell
