#pragma once
// One printed page on the printer object: where the picture and the footer lines go, worked out
// from the printer's resolution and printable area, the screen's resolution and the footer font,
// and the drawing itself.
#include <string>

#include <QFont>
#include <QImage>
#include <QSize>

#include "print/page_layout.h"

class QPainter;
class QPrinter;

namespace grabwell {

// The printer options that shape the page.
struct PageOptions {
    FooterSwitches footer;
    bool keepProportion = true;
    SizingMode sizing = SizingMode::PicturePercent;
    int picturePercent = 100;
    int pagePercent = 100;
    int alignment = 0;
    int footerPoints = 8;
};

// The footer lines' texts.
struct FooterTexts {
    std::string dateTime, userInfo, footerText;
};

// "Arial" at the given size in points.
QFont FooterFont(int points);

// The screen's pixels per inch, across and down.
QSize ScreenDpi();

// The layout for a picture of the given size on the printer's current page (orientation set):
// the printer's resolution and printable area, the height of "X" in the footer font there.
PageLayout LayoutPage(const QPrinter& printer, QSize picture, QSize screenDpi, const PageOptions& options);

// The picture as the screen holds it: its colours reduced to the screen's depth.
QImage InScreenFormat(const QImage& picture, int screenDepth);

// Draws the picture stretched into its place, smoothly, and the footer lines (a line's top-left
// corner at its place) on the painter that is printing the page.
void DrawPicture(QPainter& painter, const PageLayout& layout, const QImage& picture);
void DrawFooter(QPainter& painter, const PageLayout& layout, const QFont& font, const FooterTexts& texts);

}  // namespace grabwell
