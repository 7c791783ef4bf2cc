#pragma once
// The overlays' common window: borderless, above every other window and exactly over the whole
// virtual desktop, it shows the still picture of the desktop taken when it was made, pixel for
// pixel whatever Qt's scale factor, and tells pointer positions in those pixels. Where the window
// system keeps the picture, it paints it as the window's background the moment the window is
// mapped; the window reads the pixels only for its own first paint. It takes the keyboard while
// it is shown. Run with exec(): the overlay accepts by its own rule; Esc and a close reject it.
#include <memory>
#include <vector>

#include <QDialog>
#include <QImage>

#include "base/geometry.h"
#include "capture/desktop_snapshot.h"
#include "platform/bitmap.h"

class QLabel;

namespace grabwell {

class ScreenSource;

class FrozenDesktop : public QDialog {
    Q_OBJECT
public:
    // Takes the still picture now.
    explicit FrozenDesktop(ScreenSource& screen, QWidget* parent = nullptr);

    const Bitmap& Snapshot() { return snapshot_->Pixels(); }
    // The virtual desktop in screen coordinates; the snapshot's (0, 0) is its top-left.
    const Rect& VirtualDesktop() const { return desktop_; }

protected:
    // The pixel of the snapshot under the mouse event's position. Qt rounds positions to its
    // units; where these are larger than pixels, the pointer's own position on the screen is
    // taken when it still lies at the event's position.
    Point PixelAt(const QPointF& position) const;
    // Where in the window a pixel of the snapshot lies, in Qt's units (for placing controls).
    QPoint PlaceOf(Point pixel) const;
    // Inverts these pixels of the picture shown (twice restores it) and repaints them, the
    // rectangles given covering them all.
    void InvertPixels(const std::vector<Point>& pixels, const std::vector<Rect>& covering);
    // The overlays' small label: 69 x 17, its text centred, a single border, the info-tip colours.
    QLabel* MakeLabel(const char* name);
    // The keyboard goes to a dialog of the overlay and comes back.
    void ReleaseKeys();
    void TakeKeys();

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The snapshot as painted: the snapshot's own pixels where Qt has their layout, else a copy;
    // made at the first call.
    QImage& Picture();

    ScreenSource& screen_;
    Rect desktop_;
    std::unique_ptr<DesktopSnapshot> snapshot_;
    QImage image_;
    qreal ratio_ = 1;  // device pixels per unit of Qt's
};

}  // namespace grabwell
