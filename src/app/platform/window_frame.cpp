#include "app/platform/window_frame.h"

#include <xcb/xcb.h>

#include <cstdlib>

#include <QtGui/qguiapplication_platform.h>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace grabwell {

namespace {

// The Motif window manager's bits, as every window manager that reads _MOTIF_WM_HINTS takes them.
enum : std::uint32_t { HintsFunctions = 1, HintsDecorations = 2 };
enum : std::uint32_t { FuncResize = 2, FuncMove = 4, FuncMinimize = 8, FuncMaximize = 16, FuncClose = 32 };
enum : std::uint32_t {
    DecorBorder = 2,
    DecorResizeHandles = 4,
    DecorTitle = 8,
    DecorMenu = 16,
    DecorMinimize = 32,
    DecorMaximize = 64
};

xcb_atom_t motifHintsAtom(xcb_connection_t* connection) {
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_generic_error_t* error = nullptr;
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), &error);
    std::free(error);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Qt has written its own hints when the window was made; the show event comes after that and
// before the window is mapped, on the connection Qt maps it on.
void writeMotifHints(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window.isWindow()) return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t atom = motifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE) return;
    const MotifWmHints hints = MotifHintsFor(window.windowFlags(), window.minimumSize() != window.maximumSize());
    const std::uint32_t values[5] = {hints.flags, hints.functions, hints.decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), atom, atom, 32, 5, values);
}

class FrameDeclaration : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) writeMotifHints(*static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

MotifWmHints MotifHintsFor(Qt::WindowFlags flags, bool resizable) {
    MotifWmHints hints{HintsFunctions | HintsDecorations, FuncMove, DecorBorder};
    const auto add = [&](bool present, std::uint32_t function, std::uint32_t decoration) {
        if (!present) return;
        hints.functions |= function;
        hints.decorations |= decoration;
    };
    add(flags.testFlag(Qt::WindowTitleHint), 0, DecorTitle);
    add(flags.testFlag(Qt::WindowSystemMenuHint), 0, DecorMenu);
    add(flags.testFlag(Qt::WindowCloseButtonHint), FuncClose, 0);
    add(flags.testFlag(Qt::WindowMinimizeButtonHint), FuncMinimize, DecorMinimize);
    add(flags.testFlag(Qt::WindowMaximizeButtonHint), FuncMaximize, DecorMaximize);
    add(resizable, FuncResize, DecorResizeHandles);
    return hints;
}

void DeclareFrame(QWidget& window) { window.installEventFilter(new FrameDeclaration(&window)); }

}  // namespace grabwell
