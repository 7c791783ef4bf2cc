// The window-system services through Qt alone, for desktops where the X11 services cannot run.
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "app/base/bitmap_image.h"
#include "app/base/qt_conversions.h"
#include "app/platform/platform_services.h"
#include "base/awake_pause.h"
#include "platform/x11/grab_region.h"

namespace grabwell {

namespace {

class QtPlatform : public PlatformServices {
public:
    Rect VirtualDesktop() const override {
        QScreen* s = QGuiApplication::primaryScreen();
        return s ? ToRect(s->virtualGeometry()) : Rect{};
    }
    std::vector<Rect> Monitors() const override {
        std::vector<Rect> out;
        for (QScreen* s : QGuiApplication::screens()) out.push_back(ToRect(s->geometry()));
        return out;
    }
    bool RegisterHotkey(int, int, int) override { return false; }
    void UnregisterHotkey(int) override {}
    void GrabScreen(const Rect& rect, const Rect& bounds, Bitmap& picture) override {
        AwakePause(x11::kGrabPause);  // the same pause as the X11 grabs
        Rect r = rect;
        if (r.width() <= 0) r.left = bounds.left, r.right = bounds.right;
        if (r.height() <= 0) r.top = bounds.top, r.bottom = bounds.bottom;
        QScreen* s = QGuiApplication::primaryScreen();
        const QPixmap shot = s ? s->grabWindow(0, r.left, r.top, r.width(), r.height()) : QPixmap();
        picture = Bitmap(r.width(), r.height(), PixelFormat::Device);
        picture.fill(clBlack);
        if (!shot.isNull()) picture.draw(0, 0, ImageToBitmap(shot.toImage()));
    }
    Rect ForegroundRect(bool, const Rect& fallback) const override {
        if (QWidget* w = QApplication::activeWindow()) return ToRect(w->frameGeometry());
        return fallback;
    }
    Point PointerPosition() const override { return ToPoint(QCursor::pos()); }
    std::unique_ptr<DesktopSnapshot> GrabDesktopSnapshot(std::uintptr_t) override {
        const Rect desktop = VirtualDesktop();
        QScreen* s = QGuiApplication::primaryScreen();
        const QPixmap shot =
            s ? s->grabWindow(0, desktop.left, desktop.top, desktop.width(), desktop.height()) : QPixmap();
        Bitmap snapshot(desktop.width(), desktop.height(), PixelFormat::Device);
        snapshot.fill(clBlack);
        if (!shot.isNull()) snapshot.draw(0, 0, ImageToBitmap(shot.toImage()));
        return std::make_unique<HeldSnapshot>(std::move(snapshot));
    }
    // Qt knows no other program's windows: the whole desktop.
    Rect ObjectRectAt(Point) const override { return VirtualDesktop(); }
    void DrawArrow(Bitmap&, Point) override {}
    void PlayCaptureSound() override { QApplication::beep(); }
    // Only our own windows can be reached here.
    void RefreshDesktop() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->update();
    }
};

}  // namespace

std::unique_ptr<PlatformServices> CreateQtPlatform() { return std::make_unique<QtPlatform>(); }

}  // namespace grabwell
