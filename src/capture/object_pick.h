#pragma once
// The object picker's rules without its window: the coordinates label beside the pointer and the
// point a release picks. The picker's window lies over the whole virtual desktop, so its points
// are the desktop's less the desktop's top-left corner, as are the snapshot's.
#include <string>

#include "base/geometry.h"

namespace grabwell {

struct PickerLabel {
    std::string text;
    Point position;
    friend bool operator==(const PickerLabel&, const PickerLabel&) = default;
};

// Before the pointer first moves.
PickerLabel FirstPickerLabel();
// The screen position of the pointer, below and to the right of it.
PickerLabel PickerLabelAt(Point inWindow, const Rect& virtualDesktop);
// The screen point a release at this window point picks.
Point PickPointAt(Point inWindow, const Rect& virtualDesktop);
// A rectangle on the screen as the snapshot's pixels.
Rect ScreenToSnapshot(const Rect& onScreen, const Rect& virtualDesktop);

}  // namespace grabwell
