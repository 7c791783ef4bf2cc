#pragma once
// Conversions between the platform bitmap and Qt's image, for showing and for the clipboard.
#include <QImage>

#include "platform/bitmap.h"

namespace grabwell {

// A copy of the bitmap's pixels as a Qt image (32-bit pictures without alpha, 24-bit as B,G,R;
// every other format through its 24-bit rows).
QImage BitmapToImage(const Bitmap& bitmap);

// A 24-bit bitmap with the image's colours (alpha dropped).
Bitmap ImageToBitmap(const QImage& image);

}  // namespace grabwell
