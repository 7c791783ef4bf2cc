#pragma once
// Delivers the presses of our grabbed keys from Qt's X event stream; Qt still sees them, for their
// time. The handler runs later from the event loop, as a window message would arrive, not inside
// Qt's event processing: a capture may open modal windows with their own loops.
#include <QAbstractNativeEventFilter>

#include <functional>

namespace grabwell::x11 {

class X11Hotkeys;

class HotkeyEventFilter : public QAbstractNativeEventFilter {
public:
    // `hotkeys` must outlive the filter; install with QCoreApplication::installNativeEventFilter.
    HotkeyEventFilter(const X11Hotkeys& hotkeys, std::function<void(int id)> onHotkey);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const X11Hotkeys& hotkeys_;
    std::function<void(int)> onHotkey_;
};

}  // namespace grabwell::x11
