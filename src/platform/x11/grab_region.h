#pragma once
// GrabRegion: the one copying routine behind every grab. It copies a rectangle of a source (the
// live screen or a frozen snapshot of it) into a new picture in the screen's format, after a
// fixed pause that lets menus and the hotkey's own effects leave the screen.
#include <chrono>

#include "platform/bitmap.h"
#include "platform/x11/screen_types.h"

namespace grabwell::x11 {

// Where a grab copies from.
class GrabSource {
public:
    virtual ~GrabSource() = default;
    // Fills `into` (already sized, its pixels not yet set) with the pixels whose top-left is
    // (left, top) in the source's coordinates; pixels the source does not have come out black.
    // Every pixel is written.
    virtual void copyTo(int left, int top, Bitmap& into) = 0;
};

// A snapshot of the desktop as a source; its coordinates are the snapshot's own.
class BitmapGrabSource : public GrabSource {
public:
    explicit BitmapGrabSource(const Bitmap& snapshot) : snapshot_(snapshot) {}
    void copyTo(int left, int top, Bitmap& into) override;

private:
    const Bitmap& snapshot_;
};

constexpr std::chrono::milliseconds kGrabPause{50};

// Replaces `sourcePicture` with the rectangle's pixels. A side that is not positive takes its two
// edges from `captureBounds`, each axis on its own. `pause` is there for measuring without it.
void GrabRegion(Rect rect, GrabSource& source, const Rect& captureBounds, Bitmap& sourcePicture,
                std::chrono::milliseconds pause = kGrabPause);

}  // namespace grabwell::x11
