#include "app/print/print_page.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>

#include "app/base/qt_conversions.h"
#include "print/print_job.h"

namespace grabwell {

QFont FooterFont(int points) {
    QFont font(QString::fromLatin1(kFooterFontFace));
    font.setPointSize(points);
    return font;
}

QSize ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {0, 0};  // no screen: the layout reports an unknown resolution
    return {qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY())};
}

PageLayout LayoutPage(const QPrinter& printer, QSize picture, QSize screenDpi, const PageOptions& options) {
    PageLayoutInput in;
    in.pictureWidth = picture.width();
    in.pictureHeight = picture.height();
    in.Rx = printer.logicalDpiX();
    in.Ry = printer.logicalDpiY();
    in.Sx = screenDpi.width();
    in.Sy = screenDpi.height();
    // The printable area: the painter's origin is its top-left corner.
    in.PW = printer.width();
    in.PH = printer.height();
    in.TH = QFontMetrics(FooterFont(options.footerPoints), &printer).height();
    in.footer = options.footer;
    in.keepProportion = options.keepProportion;
    in.sizing = options.sizing;
    in.picturePercent = options.picturePercent;
    in.pagePercent = options.pagePercent;
    in.alignment = options.alignment;
    return ComputePageLayout(in);
}

QImage InScreenFormat(const QImage& picture, int screenDepth) {
    switch (screenDepth) {
    case 15: return picture.convertToFormat(QImage::Format_RGB555);
    case 16: return picture.convertToFormat(QImage::Format_RGB16);
    case 8: return picture.convertToFormat(QImage::Format_Indexed8);
    default: return picture.convertToFormat(QImage::Format_RGB32);
    }
}

void DrawPicture(QPainter& painter, const PageLayout& layout, const QImage& picture) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The page carries the picture's own pixels, not a lossy copy of them.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QRect(layout.L, layout.T, layout.W, layout.H), picture);
}

void DrawFooter(QPainter& painter, const PageLayout& layout, const QFont& font, const FooterTexts& texts) {
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font, painter.device());
    for (const FooterLinePlacement& line : layout.footerLines) {
        const std::string& text = line.line == FooterLine::DateTime   ? texts.dateTime
                                  : line.line == FooterLine::UserInfo ? texts.userInfo
                                                                      : texts.footerText;
        // The place is the line's top-left corner; Qt draws from the baseline.
        painter.drawText(QPoint(line.left, line.top + metrics.ascent()), ToQString(text));
    }
}

}  // namespace grabwell
