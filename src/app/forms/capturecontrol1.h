#pragma once
// TCapturecontrol1: the object picker. Over the frozen desktop a label beside the hand pointer
// shows the pointer's screen position; the first release of any button ends it (accepted) and
// leaves the screen point picked. It is hidden by then, so that whatever lies under the point can
// be looked up.
#include "app/forms/frozen_desktop.h"

class QLabel;

namespace grabwell {

class TCapturecontrol1 : public FrozenDesktop {
    Q_OBJECT
public:
    explicit TCapturecontrol1(ScreenSource& screen, QWidget* parent = nullptr);

    // The screen point of the release.
    Point PickPoint() const { return pickPoint_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FormMouseMove(Point at);
    void FormMouseUp(Point at);

    QLabel* StaticText1 = nullptr;
    Point pickPoint_;
};

}  // namespace grabwell
