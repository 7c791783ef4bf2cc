#pragma once
// Conversions between the platform bitmap and Qt's image, for showing and for the clipboard.
#include <QImage>

#include "platform/bitmap.h"

namespace grabwell {

// A copy of the bitmap's pixels as a Qt image (32-bit pictures without alpha, 24-bit as B,G,R;
// every other format through its 24-bit rows).
QImage BitmapToImage(const Bitmap& bitmap);

// The bitmap's own pixels seen as a Qt image, without a copy, where Qt has the same layout (32 bits
// without alpha, 24 bits as B,G,R, 16 bits as 5-6-5, 15 bits as 5-5-5); a null image for every
// other format. Valid while the bitmap keeps its pixels.
QImage BitmapPixelsAsImage(const Bitmap& bitmap);

// A 24-bit bitmap with the image's colours (alpha dropped).
Bitmap ImageToBitmap(const QImage& image);

}  // namespace grabwell
