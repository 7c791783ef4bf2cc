#include "files/qt/qt_metafile_player.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <vector>

#include "files/dib.h"
#include "files/metafile_player.h"
#include "files/picture_errors.h"
#include "files/qt/gdi_canvas.h"
#include "files/qt/metafile_records.h"

namespace grabwell {

namespace {

void ensureGuiApplication() {
    if (QCoreApplication::instance()) return;
    // Fonts need a Gui application; off screen, since playing needs no display.
    static int argc = 3;
    static char arg0[] = "grabwell", arg1[] = "-platform", arg2[] = "offscreen";
    static char* argv[] = {arg0, arg1, arg2, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

class QtMetafilePlayer : public MetafilePlayer {
public:
    void play(std::span<const std::uint8_t> file, const MetafileInfo& info, Bitmap& target) override {
        const QImage image = PlayMetafileImage(file, info, target.width(), target.height());
        WriteBgrxRows(target, image.constBits(), std::size_t(image.bytesPerLine()));
    }
};

}  // namespace

QImage PlayMetafileImage(std::span<const std::uint8_t> file, const MetafileInfo& info, int width, int height) {
    ensureGuiApplication();
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) throw DecodeError("not enough memory to draw the metafile");
    image.fill(Qt::white);
    QPainter painter(&image);
    if (info.kind == MetafileKind::Enhanced) {
        const double dpiX = info.millimetresWidth > 0 ? info.deviceWidth * 25.4 / info.millimetresWidth : 96;
        const double dpiY = info.millimetresHeight > 0 ? info.deviceHeight * 25.4 / info.millimetresHeight : 96;
        GdiCanvas canvas(painter, EmfDeviceToTarget(info, image.size()), dpiX, dpiY);
        PlayEmfRecords(file, info, canvas);
    } else {
        // The picture's box is the window; the target is the viewport.
        GdiCanvas canvas(painter, QTransform(), 96, 96);
        GdiState& st = canvas.state();
        st.mapMode = MM_ANISOTROPIC;
        st.viewportExt = QSizeF(image.width(), image.height());
        st.windowOrg = QPointF(info.box.left, info.box.top);
        canvas.setWindowExt(QSizeF(info.box.right - info.box.left, info.box.bottom - info.box.top));
        PlayWmfRecords(file, info, canvas);
    }
    painter.end();
    return image;
}

QImage DibToImage(const DibHeader& header, std::span<const std::uint8_t> bits) {
    try {
        const Bitmap bitmap = DecodeDibPixels(header, bits);
        QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
        if (image.isNull()) return {};
        std::vector<std::uint8_t> line(std::size_t(bitmap.width()) * 3);
        for (int y = 0; y < bitmap.height(); ++y) {
            bitmap.readRowBgr24(y, line.data());
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < bitmap.width(); ++x) out[x] = qRgb(line[3 * x + 2], line[3 * x + 1], line[3 * x]);
        }
        return image;
    } catch (const DecodeError&) {
        return {};
    }
}

void InstallQtMetafilePlayer() {
    static QtMetafilePlayer player;
    SetMetafilePlayer(&player);
}

}  // namespace grabwell
