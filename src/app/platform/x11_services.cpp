// The window-system services on an X11 desktop: grabs of the root window, the overlays' snapshot
// held on the server, passive key grabs, RandR monitors, the active window by the window
// manager's word, and the built-in sound.
#include <QCoreApplication>

#include "app/platform/platform_services.h"
#include "platform/x11/arrow_cursor.h"
#include "platform/x11/grab_region.h"
#include "platform/x11/qt/hotkey_event_filter.h"
#include "platform/x11/qt/qt_x11_connection.h"
#include "platform/x11/refresh_desktop.h"
#include "platform/x11/x11_platform.h"

namespace grabwell {

namespace {

// A snapshot the server keeps and shows; its pixels come over when first asked for.
class ServerSnapshot final : public DesktopSnapshot {
public:
    explicit ServerSnapshot(std::unique_ptr<x11::ScreenPixmap::Snapshot> held) : held_(std::move(held)) {}
    Bitmap& Pixels() override { return held_->pixels(); }

private:
    std::unique_ptr<x11::ScreenPixmap::Snapshot> held_;
};

class X11Services : public PlatformServices {
public:
    explicit X11Services(std::unique_ptr<x11::X11Platform> x)
        : x_(std::move(x)), filter_(x_->hotkeys(), [this](int id) {
              if (OnHotkey) OnHotkey(id);
          }) {
        QCoreApplication::instance()->installNativeEventFilter(&filter_);
    }
    ~X11Services() override {
        QCoreApplication::instance()->removeNativeEventFilter(&filter_);
        x_->hotkeys().unregisterAll();
    }

    Rect VirtualDesktop() const override { return x_->desktop().virtualDesktop(); }
    std::vector<Rect> Monitors() const override {
        std::vector<Rect> out;
        for (const x11::Monitor& m : x_->desktop().monitors()) out.push_back(m.bounds);
        return out;
    }
    bool RegisterHotkey(int id, int modifier, int virtualKey) override {
        return x_->hotkeys().registerHotkey({id, virtualKey, modifier});
    }
    void UnregisterHotkey(int id) override { x_->hotkeys().unregisterHotkey(id); }
    bool KeyHeldElsewhere(int modifier, int virtualKey) override {
        return x_->hotkeys().heldElsewhere(virtualKey, modifier);
    }
    void GrabScreen(const Rect& rect, const Rect& bounds, Bitmap& picture) override {
        x11::GrabRegion(rect, x_->screen(), bounds, picture);
    }
    Rect ForegroundRect(bool clientAreaOnly, const Rect& fallback) const override {
        return x_->desktop().foregroundRect(clientAreaOnly, fallback);
    }
    Point PointerPosition() const override { return x_->desktop().pointerPosition(); }
    std::unique_ptr<DesktopSnapshot> GrabDesktopSnapshot(std::uintptr_t shownIn) override {
        const Rect desktop = x_->desktop().virtualDesktop();
        if (shownIn)
            if (auto held = x_->screenPixmap().take(desktop, xcb_window_t(shownIn)))
                return std::make_unique<ServerSnapshot>(std::move(held));
        Bitmap snapshot;
        x11::GrabRegion(desktop, x_->screen(), desktop, snapshot, std::chrono::milliseconds(0));
        return std::make_unique<HeldSnapshot>(std::move(snapshot));
    }
    // The deepest part of the application's window that the accessibility bus describes there,
    // else the deepest X window (the whole window with its frame for an application's window).
    Rect ObjectRectAt(Point point) const override {
        if (const auto app = x_->desktop().applicationAt(point))
            if (const auto component = x_->accessible().componentAt(point, app->processId, app->client))
                return *component;
        return x_->desktop().objectRect(point);
    }
    void DrawArrow(Bitmap& picture, Point tip) override { x11::DrawArrowCursor(picture, tip.x, tip.y); }
    void PlayCaptureSound() override { x_->captureSound().play(); }
    void RefreshDesktop() override { x11::RefreshDesktop(x_->connection()); }

private:
    std::unique_ptr<x11::X11Platform> x_;
    x11::HotkeyEventFilter filter_;
};

}  // namespace

std::unique_ptr<PlatformServices> CreatePlatform() {
    if (auto x = x11::X11Platform::on(x11::QtX11Connection())) return std::make_unique<X11Services>(std::move(x));
    return CreateQtPlatform();
}

}  // namespace grabwell
