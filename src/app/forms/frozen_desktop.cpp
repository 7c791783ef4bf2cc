#include "app/forms/frozen_desktop.h"

#include <cmath>

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "app/base/bitmap_image.h"
#include "capture/screen_source.h"

namespace grabwell {

FrozenDesktop::FrozenDesktop(ScreenSource& screen, QWidget* parent)
    : QDialog(parent), screen_(screen), desktop_(screen.VirtualDesktop()) {
    // Not managed by the window manager: nothing moves, frames or covers it, and it lies over
    // every monitor at once.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
    // Opaque: painting draws the whole picture, nothing is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);

    // Qt places windows in its own units; the window covers the desktop's device pixels.
    winId();
    if (windowHandle()) ratio_ = windowHandle()->devicePixelRatio();
    const auto down = [this](int v) { return int(std::floor(v / ratio_)); };
    const auto up = [this](int v) { return int(std::ceil(v / ratio_)); };
    setGeometry(down(desktop_.left), down(desktop_.top), up(desktop_.width()), up(desktop_.height()));
    snapshot_ = screen_.TakeDesktopSnapshot(winId());
}

QImage& FrozenDesktop::Picture() {
    if (image_.isNull()) {
        Bitmap& pixels = snapshot_->Pixels();
        if (pixels.storageFormat() == PixelFormat::Bits32)
            // The snapshot's own pixels: the band drawn on the picture is drawn on them.
            image_ = QImage(pixels.bits(), pixels.width(), pixels.height(), pixels.stride(), QImage::Format_RGB32);
        else
            image_ = BitmapToImage(pixels);
        image_.setDevicePixelRatio(ratio_);
    }
    return image_;
}

Point FrozenDesktop::PixelAt(const QPointF& position) const {
    const Point scaled{int(std::floor(position.x() * ratio_ + 0.5)), int(std::floor(position.y() * ratio_ + 0.5))};
    if (ratio_ == 1) return scaled;
    const Point pointer = screen_.ReadPointer();
    const Point pixel{pointer.x - desktop_.left, pointer.y - desktop_.top};
    const auto near = [this](int devicePixel, qreal inUnits) {
        return std::abs(devicePixel / ratio_ - inUnits) <= 0.5;
    };
    return near(pixel.x, position.x()) && near(pixel.y, position.y()) ? pixel : scaled;
}

QPoint FrozenDesktop::PlaceOf(Point pixel) const {
    return {int(std::floor(pixel.x / ratio_)), int(std::floor(pixel.y / ratio_))};
}

void FrozenDesktop::InvertPixels(const std::vector<Point>& pixels, const std::vector<Rect>& covering) {
    QImage& picture = Picture();
    const QRect inside = picture.rect();
    if (picture.format() == QImage::Format_RGB32) {
        for (const Point& p : pixels)
            if (inside.contains(p.x, p.y)) reinterpret_cast<QRgb*>(picture.scanLine(p.y))[p.x] ^= 0x00FFFFFFu;
    } else {
        for (const Point& p : pixels)
            if (inside.contains(p.x, p.y)) picture.setPixel(p.x, p.y, picture.pixel(p.x, p.y) ^ 0x00FFFFFFu);
    }
    for (const Rect& r : covering) {
        const QPoint topLeft = PlaceOf(r.topLeft());
        const QPoint bottomRight = PlaceOf({r.right + int(std::ceil(ratio_)), r.bottom + int(std::ceil(ratio_))});
        update(QRect(topLeft, bottomRight));
    }
}

QLabel* FrozenDesktop::MakeLabel(const char* name) {
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setFixedSize(69, 17);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setBackgroundRole(QPalette::ToolTipBase);
    label->setForegroundRole(QPalette::ToolTipText);
    label->setAutoFillBackground(true);
    return label;
}

void FrozenDesktop::paintEvent(QPaintEvent* event) {
    const QImage& picture = Picture();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);  // a plain copy: the picture is opaque
    for (const QRect& r : event->region()) {
        const QRectF source(r.x() * ratio_, r.y() * ratio_, r.width() * ratio_, r.height() * ratio_);
        painter.drawImage(QRectF(r), picture, source);
    }
}

void FrozenDesktop::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    raise();
    activateWindow();
    // The window is mapped once this event is over; only a mapped window can take the keyboard.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) TakeKeys();
    });
}

void FrozenDesktop::hideEvent(QHideEvent* event) {
    ReleaseKeys();
    QDialog::hideEvent(event);
}

void FrozenDesktop::ReleaseKeys() {
    if (keyboardGrabber() == this) releaseKeyboard();
}

void FrozenDesktop::TakeKeys() { grabKeyboard(); }

}  // namespace grabwell
