// The window-system services through Qt alone, for desktops where the X11 services cannot run.
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include "app/bitmap_image.h"
#include "app/platform_services.h"

namespace grabwell {

namespace {

TCaptureRect toRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

class TQtPlatform : public TPlatform {
public:
    TCaptureRect VirtualDesktop() const override {
        QScreen* s = QGuiApplication::primaryScreen();
        return s ? toRect(s->virtualGeometry()) : TCaptureRect{};
    }
    std::vector<TCaptureRect> Monitors() const override {
        std::vector<TCaptureRect> out;
        for (QScreen* s : QGuiApplication::screens()) out.push_back(toRect(s->geometry()));
        return out;
    }
    bool RegisterHotkey(int, int, int) override { return false; }
    void UnregisterHotkey(int) override {}
    void GrabScreen(const TCaptureRect& rect, const TCaptureRect& bounds, Bitmap& picture) override {
        QThread::msleep(50);
        TCaptureRect r = rect;
        if (r.width() <= 0) r.Left = bounds.Left, r.Right = bounds.Right;
        if (r.height() <= 0) r.Top = bounds.Top, r.Bottom = bounds.Bottom;
        QScreen* s = QGuiApplication::primaryScreen();
        const QPixmap shot = s ? s->grabWindow(0, r.Left, r.Top, r.width(), r.height()) : QPixmap();
        picture = Bitmap(r.width(), r.height(), PixelFormat::Device);
        picture.fill(clBlack);
        if (!shot.isNull()) picture.draw(0, 0, ImageToBitmap(shot.toImage()));
    }
    TCaptureRect ForegroundRect(bool, const TCaptureRect& fallback) const override {
        if (QWidget* w = QApplication::activeWindow()) return toRect(w->frameGeometry());
        return fallback;
    }
    QPoint PointerPosition() const override { return QCursor::pos(); }
    void DrawArrow(Bitmap&, int, int) override {}
    void PlayCaptureSound() override { QApplication::beep(); }
};

}  // namespace

std::unique_ptr<TPlatform> CreateQtPlatform() { return std::make_unique<TQtPlatform>(); }

}  // namespace grabwell
