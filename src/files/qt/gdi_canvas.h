#pragma once
// The drawing state of a metafile's device context (pens, brushes, fonts, mapping, current
// position, path) over a QPainter on the target picture. The enhanced and the Windows metafile
// players translate their records into these calls; all coordinates are logical.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace grabwell {

QColor ColorFromColorRef(std::uint32_t colorRef);

struct GdiPen {
    std::uint32_t style = 0;   // PS_* with end cap and join bits
    double width = 0;          // logical units; 0 draws one pixel
    bool cosmetic = true;
    QColor color = Qt::black;
};

struct GdiBrush {
    std::uint32_t style = 0;   // BS_SOLID 0, BS_NULL 1, BS_HATCHED 2, BS_PATTERN 3, BS_DIBPATTERN 5
    QColor color = Qt::white;
    std::uint32_t hatch = 0;
    QImage pattern;
};

struct GdiFont {
    int height = 0;            // logical units; negative: character height, positive: cell height
    int escapement = 0;        // tenths of a degree
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    int charset = 0;
    QString face;
};

struct GdiOther {};  // palettes, regions: they take a slot but draw nothing here
using GdiObject = std::variant<GdiPen, GdiBrush, GdiFont, GdiOther>;

enum MapMode { MM_TEXT = 1, MM_LOMETRIC, MM_HIMETRIC, MM_LOENGLISH, MM_HIENGLISH, MM_TWIPS, MM_ISOTROPIC, MM_ANISOTROPIC };

struct GdiState {
    int mapMode = MM_TEXT;
    QPointF windowOrg{0, 0}, viewportOrg{0, 0};
    QSizeF windowExt{1, 1}, viewportExt{1, 1};
    QTransform world;
    GdiPen pen;
    GdiBrush brush;
    GdiFont font;
    QColor textColor = Qt::black, bkColor = Qt::white;
    int bkMode = 2;            // OPAQUE
    int polyFillMode = 1;      // ALTERNATE
    std::uint32_t textAlign = 0;
    int rop2 = 13;             // R2_COPYPEN
    QPointF current{0, 0};
};

class GdiCanvas {
public:
    // deviceToTarget maps the metafile's device units onto the picture; dpi is that device's.
    GdiCanvas(QPainter& painter, QTransform deviceToTarget, double dpiX, double dpiY);

    GdiState& state() { return state_; }
    void save();
    void restore(int which);   // negative: relative to the top of the stack

    // Objects by index; stock objects by their number.
    void setObject(std::uint32_t index, GdiObject object);
    bool deleteObject(std::uint32_t index);  // false when there was no such object
    void selectObject(std::uint32_t index);
    void selectStock(std::uint32_t stock);

    void setMapMode(int mode);
    void setWindowExt(QSizeF ext);
    void setViewportExt(QSizeF ext);

    void moveTo(QPointF p);
    void lineTo(QPointF p);
    void polyline(const QPolygonF& points);
    void polylineTo(const QPolygonF& points);
    void polyBezier(const QPolygonF& points);
    void polyBezierTo(const QPolygonF& points);
    void polygon(const QPolygonF& points);
    void polyPolygon(const std::vector<QPolygonF>& polygons);
    void polyPolyline(const std::vector<QPolygonF>& lines);
    void rectangle(QRectF r);
    void roundRect(QRectF r, QSizeF corner);
    void ellipse(QRectF r);
    enum class ArcKind { Arc, Chord, Pie, ArcTo };
    void arc(QRectF box, QPointF start, QPointF end, ArcKind kind);

    void beginPath();
    void endPath();
    void closeFigure();
    void abortPath();
    void fillPath();
    void strokePath();
    void strokeAndFillPath();

    // Text at a reference point; dx: advances in logical units (empty: the font's own).
    // opaqueRect: ETO_OPAQUE's rectangle.
    void text(QPointF reference, const QString& text, const std::vector<double>& dx, std::optional<QRectF> opaqueRect);

    // A bitmap stretched over a logical rectangle (negative sides mirror) with a raster
    // operation; a null image with a pattern operation fills with the brush.
    void bitmap(QRectF destination, const QImage& image, QRectF source, std::uint32_t rop);

private:
    QTransform pageTransform() const;
    QTransform logicalToTarget() const;
    bool usable(const QTransform& t, const QRectF& logicalBounds) const;
    QPen qtPen() const;
    QBrush qtBrush() const;
    void draw(const QPainterPath& path, bool fill, bool stroke);
    void drawFinishedPath(bool fill, bool stroke);
    void setRasterOp(std::uint32_t rop);

    QPainter& painter_;
    QTransform deviceToTarget_;
    double dpiX_, dpiY_;
    GdiState state_;
    std::vector<GdiState> saved_;
    std::map<std::uint32_t, GdiObject> objects_;
    std::optional<QPainterPath> path_;       // a path being recorded
    std::optional<QPainterPath> finishedPath_;
};

}  // namespace grabwell
