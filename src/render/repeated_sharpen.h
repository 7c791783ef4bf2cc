#pragma once
// The repeated-sharpen button: one more sharpening pass over the displayed picture as it is.
#include "platform/bitmap.h"

namespace grabwell {

// Sharpens the displayed picture (frame and colour depth included) once more, in place: its size
// and pixel format stay. The next render from the source picture discards every such pass.
void SharpenDisplayedPicture(Bitmap& displayed);

}  // namespace grabwell
