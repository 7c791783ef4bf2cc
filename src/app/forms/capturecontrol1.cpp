#include "app/forms/capturecontrol1.h"

#include <QLabel>
#include <QMouseEvent>

#include "app/base/qt_conversions.h"
#include "capture/object_pick.h"

namespace grabwell {

TCapturecontrol1::TCapturecontrol1(ScreenSource& screen, QWidget* parent) : FrozenDesktop(screen, parent) {
    setObjectName(QStringLiteral("Capturecontrol1"));
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);  // the label follows the pointer with no button held
    StaticText1 = MakeLabel("StaticText1");
    const PickerLabel first = FirstPickerLabel();
    StaticText1->setText(ToQString(first.text));
    StaticText1->move(ToQPoint(first.position));
}

void TCapturecontrol1::mouseMoveEvent(QMouseEvent* event) { FormMouseMove(PixelAt(event->position())); }

void TCapturecontrol1::mouseReleaseEvent(QMouseEvent* event) { FormMouseUp(PixelAt(event->position())); }

void TCapturecontrol1::FormMouseMove(Point at) {
    const PickerLabel label = PickerLabelAt(at, VirtualDesktop());
    StaticText1->setText(ToQString(label.text));
    StaticText1->move(PlaceOf(label.position));
}

void TCapturecontrol1::FormMouseUp(Point at) {
    pickPoint_ = PickPointAt(at, VirtualDesktop());
    accept();
}

}  // namespace grabwell
