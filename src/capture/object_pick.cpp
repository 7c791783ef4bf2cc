#include "capture/object_pick.h"

namespace grabwell {

PickerLabel FirstPickerLabel() { return {"1024 x 1024", {24, 28}}; }

PickerLabel PickerLabelAt(Point inWindow, const Rect& virtualDesktop) {
    const Point onScreen = PickPointAt(inWindow, virtualDesktop);
    return {std::to_string(onScreen.x) + " , " + std::to_string(onScreen.y), {inWindow.x + 4, inWindow.y + 26}};
}

Point PickPointAt(Point inWindow, const Rect& virtualDesktop) {
    return {inWindow.x + virtualDesktop.left, inWindow.y + virtualDesktop.top};
}

Rect ScreenToSnapshot(const Rect& onScreen, const Rect& virtualDesktop) {
    return {onScreen.left - virtualDesktop.left, onScreen.top - virtualDesktop.top,
            onScreen.right - virtualDesktop.left, onScreen.bottom - virtualDesktop.top};
}

}  // namespace grabwell
