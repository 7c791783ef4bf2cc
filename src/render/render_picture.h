#pragma once
// The render pipeline: makes the displayed picture from the unchanged source picture with the
// picture options. The window wraps it with what only a window does (print button, cursor,
// clipboard, repaint).
#include "platform/bitmap.h"
#include "render/picture_options.h"
#include "render/rotation_snap.h"

namespace grabwell {

// Displayed pictures larger than this come from the source size instead.
constexpr long long kDisplayedPixelLimit = 4'200'000;

struct RenderResult {
    // Position the rotation scroll bar must show after the render: the angle snapped to a
    // quarter or half turn when it was within 10 degrees of one.
    int rotation = 0;
};

struct DisplayedSize {
    int width = 0, height = 0;  // the whole displayed picture, frame included
    int frame = 0;              // frame width; the picture area starts at (frame, frame)
};

// Size of the displayed picture for a render of `source`: width and height are the size before
// the percentage (explicitSize false) or the picture area itself (explicitSize true).
DisplayedSize displayedSizeFor(const Bitmap& source, const PictureOptions& options, bool explicitSize, int width,
                               int height);

// Renders `source` into `displayed`. If any step fails (for example memory for a buffer cannot be
// had) the exception propagates and `displayed` keeps the previous picture; `source` is never
// changed.
RenderResult RenderPicture(const Bitmap& source, const PictureOptions& options, bool explicitSize, int width,
                           int height, Bitmap& displayed);
// The same for a caller done with `source`: its memory may serve the render (a picture whose
// rows would be copied as they are becomes the displayed one), and it is left empty once the
// render has worked (empty or as it was when a step failed).
RenderResult RenderPicture(Bitmap&& source, const PictureOptions& options, bool explicitSize, int width, int height,
                           Bitmap& displayed);

}  // namespace grabwell
