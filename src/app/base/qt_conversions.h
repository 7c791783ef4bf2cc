#pragma once
// Between the program's own types and Qt's: texts (UTF-8 in std::string), points and rectangles
// (right and bottom exclusive in Rect, as in QRect's width and height), colours (0x00BBGGRR in
// TColor).
#include <string>

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include "base/geometry.h"
#include "platform/color.h"

namespace grabwell {

inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }
inline std::string ToStdString(const QString& text) { return text.toStdString(); }

inline QPoint ToQPoint(Point p) { return {p.x, p.y}; }
inline Point ToPoint(const QPoint& p) { return {p.x(), p.y()}; }

inline QRect ToQRect(const Rect& r) { return {r.left, r.top, r.width(), r.height()}; }
inline Rect ToRect(const QRect& r) { return Rect::FromSize(r.left(), r.top(), r.width(), r.height()); }

inline QColor ToQColor(TColor c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }
inline TColor ToTColor(const QColor& c) {
    return rgbToColor(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
}

}  // namespace grabwell
