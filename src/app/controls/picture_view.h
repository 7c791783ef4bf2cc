#pragma once
// The workbench's picture view: shows the displayed picture, which it owns, at its natural size.
#include <QImage>
#include <QWidget>

#include "platform/bitmap.h"

namespace grabwell {

class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    // The displayed picture. After changing it in place, call PictureChanged().
    Bitmap& Picture() { return picture_; }
    const Bitmap& Picture() const { return picture_; }
    void SetPicture(Bitmap picture);
    // Takes the picture's new pixels and size into the view.
    void PictureChanged();

    QSize sizeHint() const override;

signals:
    // A mouse button was released over the picture (position in picture coordinates).
    void MouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Bitmap picture_;
    QImage image_;             // a picture of another layout as painted, made when first painted after a change
    bool imageStale_ = false;
};

}  // namespace grabwell
