#include "app/controls/picture_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/base/bitmap_image.h"

namespace grabwell {

PictureView::PictureView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent, false); }

void PictureView::SetPicture(Bitmap picture) {
    picture_ = std::move(picture);
    PictureChanged();
}

void PictureView::PictureChanged() {
    // The screen copy is made at the next paint: a capture saved while the workbench is hidden
    // never needs one, and a picture changed twice before a paint is copied once.
    image_ = QImage();
    imageStale_ = true;
    resize(picture_.width(), picture_.height());
    update();
}

QSize PictureView::sizeHint() const { return {picture_.width(), picture_.height()}; }

void PictureView::paintEvent(QPaintEvent* event) {
    // Most pictures are painted straight from their own pixels: a copy of a whole 4K picture
    // costs more than the few rows the view shows. The others are converted once per change.
    QImage shown = BitmapPixelsAsImage(picture_);
    if (shown.isNull()) {
        if (imageStale_) {
            image_ = BitmapToImage(picture_);
            imageStale_ = false;
        }
        shown = image_;
    }
    if (shown.isNull()) return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), shown);
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseReleased(event->button(), event->modifiers(), event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
}

}  // namespace grabwell
