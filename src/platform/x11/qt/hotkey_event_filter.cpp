#include "platform/x11/qt/hotkey_event_filter.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <xcb/xcb.h>

#include "platform/x11/hotkeys.h"

namespace grabwell::x11 {

HotkeyEventFilter::HotkeyEventFilter(const X11Hotkeys& hotkeys, std::function<void(int)> onHotkey)
    : hotkeys_(hotkeys), onHotkey_(std::move(onHotkey)) {}

bool HotkeyEventFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !message) return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS) return false;
    auto* press = reinterpret_cast<xcb_key_press_event_t*>(event);
    if (press->event != hotkeys_.root()) return false;
    auto id = hotkeys_.match(press->detail, press->state);
    if (!id) return false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [handler = onHotkey_, id = *id] { handler(id); }, Qt::QueuedConnection);
    // Qt sees the press too (it has no window of ours to go to): it takes the press's time as the
    // user's latest action and gives it to the windows it shows (_NET_WM_USER_TIME), so that a
    // window manager that prevents focus stealing brings the workbench to the front.
    return false;
}

}  // namespace grabwell::x11
