#include "files/qt/gdi_canvas.h"

#include <QFontMetricsF>
#include <QLineF>

#include <algorithm>
#include <cmath>

namespace grabwell {

namespace {

constexpr double kCoordinateLimit = double(1 << 22);  // beyond this the picture can not show it
constexpr double kMaxPenPixels = 4096;
constexpr double kMaxFontPixels = 2000;
constexpr std::size_t kMaxSavedStates = 1000;

bool finite(const QTransform& t) {
    return std::isfinite(t.m11()) && std::isfinite(t.m12()) && std::isfinite(t.m21()) && std::isfinite(t.m22()) &&
           std::isfinite(t.dx()) && std::isfinite(t.dy());
}

Qt::BrushStyle hatchStyle(std::uint32_t hatch) {
    switch (hatch) {
    case 0: return Qt::HorPattern;
    case 1: return Qt::VerPattern;
    case 2: return Qt::FDiagPattern;
    case 3: return Qt::BDiagPattern;
    case 4: return Qt::CrossPattern;
    default: return Qt::DiagCrossPattern;
    }
}

double angleOf(QPointF centre, QPointF p) {
    return std::atan2(-(p.y() - centre.y()), p.x() - centre.x()) * 180.0 / M_PI;
}

}  // namespace

QColor ColorFromColorRef(std::uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

GdiCanvas::GdiCanvas(QPainter& painter, QTransform deviceToTarget, double dpiX, double dpiY)
    : painter_(painter), deviceToTarget_(deviceToTarget), dpiX_(dpiX > 0 ? dpiX : 96), dpiY_(dpiY > 0 ? dpiY : 96) {}

void GdiCanvas::save() {
    if (saved_.size() < kMaxSavedStates) saved_.push_back(state_);
}

void GdiCanvas::restore(int which) {
    if (saved_.empty()) return;
    std::size_t index;
    if (which < 0) {
        if (std::size_t(-std::int64_t(which)) > saved_.size()) return;
        index = saved_.size() - std::size_t(-std::int64_t(which));
    } else {
        if (which == 0 || std::size_t(which) > saved_.size()) return;
        index = std::size_t(which) - 1;
    }
    state_ = saved_[index];
    saved_.resize(index);
}

void GdiCanvas::setObject(std::uint32_t index, GdiObject object) { objects_[index] = std::move(object); }
bool GdiCanvas::deleteObject(std::uint32_t index) { return objects_.erase(index) > 0; }

void GdiCanvas::selectObject(std::uint32_t index) {
    const auto it = objects_.find(index);
    if (it == objects_.end()) return;
    if (const auto* pen = std::get_if<GdiPen>(&it->second)) state_.pen = *pen;
    else if (const auto* brush = std::get_if<GdiBrush>(&it->second)) state_.brush = *brush;
    else if (const auto* font = std::get_if<GdiFont>(&it->second)) state_.font = *font;
}

void GdiCanvas::selectStock(std::uint32_t stock) {
    auto solidBrush = [&](int grey) {
        state_.brush = GdiBrush{};
        state_.brush.color = QColor(grey, grey, grey);
    };
    switch (stock) {
    case 0: solidBrush(255); break;
    case 1: solidBrush(192); break;
    case 2: solidBrush(128); break;
    case 3: solidBrush(64); break;
    case 4: solidBrush(0); break;
    case 5: state_.brush = GdiBrush{1, Qt::white, 0, {}}; break;
    case 6: state_.pen = GdiPen{0, 0, true, Qt::white}; break;
    case 7: state_.pen = GdiPen{0, 0, true, Qt::black}; break;
    case 8: state_.pen = GdiPen{5, 0, true, Qt::black}; break;
    case 18: solidBrush(255); break;
    case 19: state_.pen = GdiPen{0, 0, true, Qt::black}; break;
    default:
        if (stock >= 10 && stock <= 17) state_.font = GdiFont{};
        break;
    }
}

void GdiCanvas::setMapMode(int mode) {
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return;
    state_.mapMode = mode;
}

void GdiCanvas::setWindowExt(QSizeF ext) {
    if (ext.width() != 0 && ext.height() != 0) state_.windowExt = ext;
}

void GdiCanvas::setViewportExt(QSizeF ext) {
    if (ext.width() != 0 && ext.height() != 0) state_.viewportExt = ext;
}

QTransform GdiCanvas::pageTransform() const {
    double sx = 1, sy = 1;
    switch (state_.mapMode) {
    case MM_LOMETRIC: sx = dpiX_ / 254, sy = -dpiY_ / 254; break;
    case MM_HIMETRIC: sx = dpiX_ / 2540, sy = -dpiY_ / 2540; break;
    case MM_LOENGLISH: sx = dpiX_ / 100, sy = -dpiY_ / 100; break;
    case MM_HIENGLISH: sx = dpiX_ / 1000, sy = -dpiY_ / 1000; break;
    case MM_TWIPS: sx = dpiX_ / 1440, sy = -dpiY_ / 1440; break;
    case MM_ISOTROPIC:
    case MM_ANISOTROPIC:
        sx = state_.viewportExt.width() / state_.windowExt.width();
        sy = state_.viewportExt.height() / state_.windowExt.height();
        if (state_.mapMode == MM_ISOTROPIC) {
            const double m = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(m, sx), sy = std::copysign(m, sy);
        }
        break;
    default: break;
    }
    return QTransform(sx, 0, 0, sy, state_.viewportOrg.x() - state_.windowOrg.x() * sx,
                      state_.viewportOrg.y() - state_.windowOrg.y() * sy);
}

QTransform GdiCanvas::logicalToTarget() const { return state_.world * pageTransform() * deviceToTarget_; }

bool GdiCanvas::usable(const QTransform& t, const QRectF& logicalBounds) const {
    if (!finite(t) || !std::isfinite(t.determinant()) || t.determinant() == 0) return false;
    const QRectF r = t.mapRect(logicalBounds);
    return std::isfinite(r.left()) && std::isfinite(r.right()) && std::isfinite(r.top()) && std::isfinite(r.bottom()) &&
           std::abs(r.left()) < kCoordinateLimit && std::abs(r.right()) < kCoordinateLimit &&
           std::abs(r.top()) < kCoordinateLimit && std::abs(r.bottom()) < kCoordinateLimit;
}

QPen GdiCanvas::qtPen() const {
    const GdiPen& p = state_.pen;
    const std::uint32_t kind = p.style & 0xF;
    if (kind == 5) return Qt::NoPen;
    QPen pen(p.color);
    double width = p.cosmetic ? 0 : p.width;
    if (width > 0) {
        // The pen's widest extent on the target: a transform may stretch one axis far more
        // than the other, and a pen as wide as that costs Qt's stroker memory by its size.
        const QTransform t = logicalToTarget();
        const double scale = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
        if (width * scale > kMaxPenPixels) width = kMaxPenPixels / scale;
    }
    pen.setWidthF(width > 0 ? width : 0);
    pen.setCosmetic(width <= 0);
    switch (kind) {
    case 1: pen.setStyle(Qt::DashLine); break;
    case 2:
    case 8: pen.setStyle(Qt::DotLine); break;
    case 3: pen.setStyle(Qt::DashDotLine); break;
    case 4: pen.setStyle(Qt::DashDotDotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    const std::uint32_t cap = p.style & 0xF00, join = p.style & 0xF000;
    pen.setCapStyle(cap == 0x100 ? Qt::SquareCap : cap == 0x200 ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(join == 0x1000 ? Qt::BevelJoin : join == 0x2000 ? Qt::MiterJoin : Qt::RoundJoin);
    return pen;
}

QBrush GdiCanvas::qtBrush() const {
    const GdiBrush& b = state_.brush;
    switch (b.style) {
    case 0: return QBrush(b.color);
    case 1: return Qt::NoBrush;
    case 2: return QBrush(b.color, hatchStyle(b.hatch));
    default: return b.pattern.isNull() ? QBrush(b.color) : QBrush(b.pattern);
    }
}

void GdiCanvas::setRasterOp(std::uint32_t rop) {
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (rop) {
    case 0x00EE0086: mode = QPainter::RasterOp_SourceOrDestination; break;   // SRCPAINT
    case 0x008800C6: mode = QPainter::RasterOp_SourceAndDestination; break;  // SRCAND
    case 0x00660046: mode = QPainter::RasterOp_SourceXorDestination; break;  // SRCINVERT
    case 0x00330008: mode = QPainter::RasterOp_NotSource; break;             // NOTSRCCOPY
    case 0x00440328: mode = QPainter::RasterOp_SourceAndNotDestination; break;  // SRCERASE
    case 0x00BB0226: mode = QPainter::RasterOp_NotSourceOrDestination; break;   // MERGEPAINT
    default: break;
    }
    painter_.setCompositionMode(mode);
}

void GdiCanvas::draw(const QPainterPath& shape, bool fill, bool stroke) {
    if (path_) {
        path_->addPath(shape);
        return;
    }
    const QTransform t = logicalToTarget();
    if (!usable(t, shape.controlPointRect())) return;
    QPainterPath p = shape;
    p.setFillRule(state_.polyFillMode == 1 ? Qt::OddEvenFill : Qt::WindingFill);
    painter_.setTransform(t);
    switch (state_.rop2) {
    case 7: painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case 6: painter_.setCompositionMode(QPainter::RasterOp_NotDestination); break;
    case 15: painter_.setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
    case 9: painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
    case 11: return;  // R2_NOP
    default: painter_.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    }
    if (fill && state_.brush.style == 2 && state_.bkMode == 2) {
        // Hatches on an opaque background.
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(state_.bkColor);
        painter_.drawPath(p);
    }
    QPen pen = stroke ? qtPen() : QPen(Qt::NoPen);
    if (state_.rop2 == 1) pen.setColor(Qt::black);
    if (state_.rop2 == 16) pen.setColor(Qt::white);
    painter_.setPen(pen);
    painter_.setBrush(fill ? qtBrush() : QBrush(Qt::NoBrush));
    painter_.drawPath(p);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void GdiCanvas::moveTo(QPointF p) {
    state_.current = p;
    if (path_) path_->moveTo(p);
}

void GdiCanvas::lineTo(QPointF p) {
    if (path_) {
        if (path_->elementCount() == 0) path_->moveTo(state_.current);
        path_->lineTo(p);
    } else {
        QPainterPath line(state_.current);
        line.lineTo(p);
        draw(line, false, true);
    }
    state_.current = p;
}

void GdiCanvas::polyline(const QPolygonF& points) {
    if (points.size() < 2) return;
    QPainterPath p;
    p.addPolygon(points);
    draw(p, false, true);
}

void GdiCanvas::polylineTo(const QPolygonF& points) {
    for (const QPointF& p : points) lineTo(p);
}

void GdiCanvas::polyBezier(const QPolygonF& points) {
    if (points.size() < 4) return;
    QPainterPath p(points[0]);
    for (qsizetype i = 1; i + 2 < points.size(); i += 3) p.cubicTo(points[i], points[i + 1], points[i + 2]);
    draw(p, false, true);
}

void GdiCanvas::polyBezierTo(const QPolygonF& points) {
    QPainterPath p(state_.current);
    if (path_ && path_->elementCount() == 0) path_->moveTo(state_.current);
    for (qsizetype i = 0; i + 2 < points.size(); i += 3) {
        if (path_) path_->cubicTo(points[i], points[i + 1], points[i + 2]);
        else p.cubicTo(points[i], points[i + 1], points[i + 2]);
        state_.current = points[i + 2];
    }
    if (!path_) draw(p, false, true);
}

void GdiCanvas::polygon(const QPolygonF& points) {
    if (points.size() < 2) return;
    QPainterPath p;
    p.addPolygon(points);
    p.closeSubpath();
    draw(p, true, true);
}

void GdiCanvas::polyPolygon(const std::vector<QPolygonF>& polygons) {
    QPainterPath p;
    for (const auto& poly : polygons) {
        if (poly.size() < 2) continue;
        p.addPolygon(poly);
        p.closeSubpath();
    }
    draw(p, true, true);
}

void GdiCanvas::polyPolyline(const std::vector<QPolygonF>& lines) {
    QPainterPath p;
    for (const auto& line : lines)
        if (line.size() >= 2) p.addPolygon(line);
    draw(p, false, true);
}

void GdiCanvas::rectangle(QRectF r) {
    QPainterPath p;
    p.addRect(r.normalized());
    draw(p, true, true);
}

void GdiCanvas::roundRect(QRectF r, QSizeF corner) {
    QPainterPath p;
    p.addRoundedRect(r.normalized(), std::abs(corner.width()) / 2, std::abs(corner.height()) / 2);
    draw(p, true, true);
}

void GdiCanvas::ellipse(QRectF r) {
    QPainterPath p;
    p.addEllipse(r.normalized());
    draw(p, true, true);
}

void GdiCanvas::arc(QRectF box, QPointF start, QPointF end, ArcKind kind) {
    box = box.normalized();
    const QPointF centre = box.center();
    const double a0 = angleOf(centre, start);
    double sweep = angleOf(centre, end) - a0;
    while (sweep <= 0) sweep += 360;  // counter-clockwise; equal points draw the whole ellipse
    while (sweep > 360) sweep -= 360;
    QPainterPath p;
    if (kind == ArcKind::Pie) {
        p.moveTo(centre);
        p.arcTo(box, a0, sweep);
        p.closeSubpath();
    } else {
        p.arcMoveTo(box, a0);
        if (kind == ArcKind::ArcTo) {
            QPainterPath line(state_.current);
            line.lineTo(p.currentPosition());
            draw(line, false, true);
        }
        p.arcTo(box, a0, sweep);
        if (kind == ArcKind::Chord) p.closeSubpath();
    }
    if (kind == ArcKind::ArcTo) state_.current = p.currentPosition();
    draw(p, kind == ArcKind::Chord || kind == ArcKind::Pie, true);
}

void GdiCanvas::beginPath() {
    path_ = QPainterPath();
    finishedPath_.reset();
}

void GdiCanvas::endPath() {
    if (!path_) return;
    finishedPath_ = std::move(*path_);
    path_.reset();
}

void GdiCanvas::closeFigure() {
    if (path_) path_->closeSubpath();
}

void GdiCanvas::abortPath() {
    path_.reset();
    finishedPath_.reset();
}

// A finished path is drawn once, then gone.
void GdiCanvas::drawFinishedPath(bool fill, bool stroke) {
    if (!finishedPath_) return;
    const QPainterPath p = std::move(*finishedPath_);
    finishedPath_.reset();
    draw(p, fill, stroke);
}

void GdiCanvas::fillPath() { drawFinishedPath(true, false); }
void GdiCanvas::strokePath() { drawFinishedPath(false, true); }
void GdiCanvas::strokeAndFillPath() { drawFinishedPath(true, true); }

void GdiCanvas::text(QPointF reference, const QString& text, const std::vector<double>& dx,
                     std::optional<QRectF> opaqueRect) {
    const QTransform t = logicalToTarget();
    if (opaqueRect && usable(t, *opaqueRect)) {
        painter_.setTransform(t);
        painter_.fillRect(opaqueRect->normalized(), state_.bkColor);
    }
    const bool updateCp = state_.textAlign & 1;
    const QPointF at = updateCp ? state_.current : reference;
    if (text.isEmpty() || !usable(t, QRectF(at, QSizeF(1, 1)))) return;
    const double vscale = std::hypot(t.m12(), t.m22()), hscale = std::hypot(t.m11(), t.m21());

    QFont font;
    if (!state_.font.face.isEmpty()) font.setFamily(state_.font.face);
    double em;
    if (state_.font.height < 0) {
        em = -double(state_.font.height) * vscale;
    } else if (state_.font.height > 0) {
        // A cell height: the character height is the part of it without the internal leading.
        font.setPixelSize(100);
        const QFontMetricsF m(font);
        const double cell = m.ascent() + m.descent();
        em = double(state_.font.height) * vscale * (cell > 0 ? 100.0 / cell : 1.0);
    } else {
        em = 16 * std::hypot(deviceToTarget_.m12(), deviceToTarget_.m22());
    }
    font.setPixelSize(int(std::clamp(std::round(em), 1.0, kMaxFontPixels)));
    font.setWeight(QFont::Weight(std::clamp(state_.font.weight == 0 ? 400 : state_.font.weight, 100, 900)));
    font.setItalic(state_.font.italic);
    font.setUnderline(state_.font.underline);
    font.setStrikeOut(state_.font.strikeOut);
    const QFontMetricsF metrics(font);

    double width = 0;
    if (dx.empty()) width = metrics.horizontalAdvance(text);
    else
        for (double d : dx) width += d * hscale;
    const std::uint32_t horizontal = state_.textAlign & 6, vertical = state_.textAlign & 24;
    const double x0 = horizontal == 6 ? -width / 2 : horizontal == 2 ? -width : 0;
    const double baseline = vertical == 24 ? 0 : vertical == 8 ? -metrics.descent() : metrics.ascent();

    QTransform place;
    place.translate(t.map(at).x(), t.map(at).y());
    place.rotate(-state_.font.escapement / 10.0);
    painter_.setTransform(place);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (state_.bkMode == 2)
        painter_.fillRect(QRectF(x0, baseline - metrics.ascent(), width, metrics.ascent() + metrics.descent()),
                          state_.bkColor);
    painter_.setFont(font);
    painter_.setPen(state_.textColor);
    if (dx.empty()) {
        painter_.drawText(QPointF(x0, baseline), text);
    } else {
        double x = x0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            painter_.drawText(QPointF(x, baseline), QString(text[i]));
            if (std::size_t(i) < dx.size()) x += dx[std::size_t(i)] * hscale;
        }
    }
    if (updateCp) state_.current.rx() += hscale > 0 ? width / hscale : 0;
}

void GdiCanvas::bitmap(QRectF destination, const QImage& image, QRectF source, std::uint32_t rop) {
    const QTransform t = logicalToTarget();
    if (!usable(t, destination.normalized())) return;
    painter_.setTransform(t);
    if (image.isNull()) {
        // Operations without a source bitmap fill the rectangle.
        const QRectF r = destination.normalized();
        switch (rop) {
        case 0x00000042: painter_.fillRect(r, Qt::black); break;  // BLACKNESS
        case 0x00FF0062: painter_.fillRect(r, Qt::white); break;  // WHITENESS
        case 0x00550009:                                           // DSTINVERT
            painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
            painter_.fillRect(r, Qt::black);
            break;
        case 0x005A0049:                                           // PATINVERT
            painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter_.fillRect(r, qtBrush());
            break;
        default: painter_.fillRect(r, qtBrush()); break;          // PATCOPY and the rest
        }
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    const QRect part = source.normalized().toAlignedRect().intersected(image.rect());
    if (part.isEmpty() || destination.width() == 0 || destination.height() == 0) return;
    const QImage piece = part == image.rect() ? image : image.copy(part);
    const QTransform place(destination.width() / part.width(), 0, 0, destination.height() / part.height(),
                           destination.x(), destination.y());
    painter_.setTransform(place * t);
    setRasterOp(rop);
    painter_.drawImage(QPointF(0, 0), piece);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace grabwell
