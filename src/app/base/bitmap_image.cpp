#include "app/base/bitmap_image.h"

#include <cstring>
#include <vector>

namespace grabwell {

QImage BitmapToImage(const Bitmap& bitmap) {
    if (bitmap.empty()) return {};
    const int w = bitmap.width(), h = bitmap.height();
    if (bitmap.storageFormat() == PixelFormat::Bits32) {
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) std::memcpy(image.scanLine(y), bitmap.row(y), std::size_t(w) * 4);
        return image;
    }
    QImage image(w, h, QImage::Format_BGR888);
    if (bitmap.storageFormat() == PixelFormat::Bits24) {
        for (int y = 0; y < h; ++y) std::memcpy(image.scanLine(y), bitmap.row(y), std::size_t(w) * 3);
    } else {
        for (int y = 0; y < h; ++y) bitmap.readRowBgr24(y, image.scanLine(y));
    }
    return image;
}

QImage BitmapPixelsAsImage(const Bitmap& bitmap) {
    if (bitmap.empty()) return {};
    QImage::Format format = QImage::Format_Invalid;
    switch (bitmap.storageFormat()) {
    case PixelFormat::Bits32: format = QImage::Format_RGB32; break;
    case PixelFormat::Bits24: format = QImage::Format_BGR888; break;
    case PixelFormat::Bits16: format = QImage::Format_RGB16; break;
    case PixelFormat::Bits15: format = QImage::Format_RGB555; break;
    default: return {};
    }
    return QImage(bitmap.bits(), bitmap.width(), bitmap.height(), bitmap.stride(), format);
}

Bitmap ImageToBitmap(const QImage& source) {
    if (source.isNull()) return {};
    const QImage image = source.convertToFormat(QImage::Format_BGR888);
    Bitmap bitmap(image.width(), image.height(), PixelFormat::Bits24);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(bitmap.row(y), image.constScanLine(y), std::size_t(image.width()) * 3);
    return bitmap;
}

}  // namespace grabwell
