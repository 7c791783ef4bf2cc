#include <QStringDecoder>

#include <cmath>
#include <cstring>

#include "base/byte_order.h"
#include "files/dib.h"
#include "files/picture_errors.h"
#include "files/qt/gdi_canvas.h"
#include "files/qt/metafile_records.h"

namespace grabwell {

namespace {

QPointF point32(ByteReader& in) {
    const double x = in.i32("record"), y = in.i32("record");
    return {x, y};
}

QPointF point16(ByteReader& in) {
    const double x = in.i16("record"), y = in.i16("record");
    return {x, y};
}

QRectF rect32(ByteReader& in) {
    const double l = in.i32("record"), t = in.i32("record"), r = in.i32("record"), b = in.i32("record");
    return QRectF(QPointF(l, t), QPointF(r, b));
}

float float32(ByteReader& in) {
    const std::uint32_t bits = in.u32("record");
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

QTransform xform(ByteReader& in) {
    const double m11 = float32(in), m12 = float32(in), m21 = float32(in), m22 = float32(in);
    const double dx = float32(in), dy = float32(in);
    return QTransform(m11, m12, m21, m22, dx, dy);
}

QPolygonF points(ByteReader& in, std::uint32_t count, bool sixteen) {
    if (std::uint64_t(count) * (sixteen ? 4 : 8) > in.remaining()) throw DecodeError("points beyond the record");
    QPolygonF poly;
    poly.reserve(qsizetype(count));
    for (std::uint32_t i = 0; i < count; ++i) poly << (sixteen ? point16(in) : point32(in));
    return poly;
}

std::vector<QPolygonF> polyPoints(ByteReader& in, bool sixteen) {
    in.skip(16, "record");
    const std::uint32_t polys = in.u32("record"), total = in.u32("record");
    if (std::uint64_t(polys) * 4 > in.remaining()) throw DecodeError("counts beyond the record");
    std::vector<std::uint32_t> counts(polys);
    std::uint64_t sum = 0;
    for (auto& c : counts) sum += (c = in.u32("record"));
    if (sum != total) throw DecodeError("point counts do not add up");
    std::vector<QPolygonF> result;
    result.reserve(polys);
    for (auto c : counts) result.push_back(points(in, c, sixteen));
    return result;
}

// The bitmap of a bit-block record: header and pixels at offsets from the record's start; a null
// image when they lie outside the record or are damaged.
RecordBitmap recordBitmap(std::span<const std::uint8_t> record, std::uint32_t offBmi, std::uint32_t cbBmi,
                          std::uint32_t offBits, std::uint32_t cbBits) {
    if (cbBmi == 0 || offBmi > record.size() || cbBmi > record.size() - offBmi || offBits > record.size() ||
        cbBits > record.size() - offBits)
        return {};
    try {
        const DibHeader header = ParseDibHeader(record.subspan(offBmi, cbBmi));
        return {header, DibToImage(header, record.subspan(offBits, cbBits))};
    } catch (const DecodeError&) {
        return {};
    }
}

// Source rectangles of the device-independent calls count rows from the bottom of bottom-up
// bitmaps; only an information header (40 bytes or more) can say that its rows run top-down.
QRectF dibSource(const RecordBitmap& b, double x, double y, double w, double h) {
    const bool bottomUp = b.header.headerSize < 40 || !b.header.topDown;
    if (bottomUp) y = b.image.height() - y - h;
    return QRectF(x, y, w, h);
}

GdiFont logFont(ByteReader& in, bool wide) {
    GdiFont f;
    f.height = in.i32("font");
    in.i32("font");  // width
    f.escapement = in.i32("font");
    in.i32("font");  // orientation
    f.weight = in.i32("font");
    f.italic = in.u8("font"), f.underline = in.u8("font"), f.strikeOut = in.u8("font");
    f.charset = in.u8("font");
    in.skip(4, "font");
    if (wide) {
        const std::size_t n = std::min<std::size_t>(32, in.remaining() / 2);
        QString face;
        for (std::size_t i = 0; i < n; ++i) {
            const char16_t c = in.u16("font");
            if (!c) break;
            face.append(QChar(c));
        }
        f.face = face;
    }
    return f;
}

void text(std::span<const std::uint8_t> record, ByteReader& in, GdiCanvas& canvas, bool wide) {
    in.skip(16, "text");  // bounds
    in.u32("text");       // graphics mode
    float32(in), float32(in);
    const QPointF reference = point32(in);
    const std::uint32_t chars = in.u32("text"), offString = in.u32("text"), options = in.u32("text");
    const QRectF rect = rect32(in);
    const std::uint32_t offDx = in.u32("text");
    const std::size_t bytes = std::size_t(chars) * (wide ? 2 : 1);
    if (offString > record.size() || bytes > record.size() - offString) throw DecodeError("text beyond the record");
    QString s;
    if (wide) {
        s.reserve(qsizetype(chars));
        for (std::uint32_t i = 0; i < chars; ++i) s.append(QChar(char16_t(readU16(record.data() + offString + 2 * i))));
    } else {
        s = DecodeAnsiText(record.subspan(offString, bytes), canvas.state().font.charset);
    }
    std::vector<double> dx;
    const int step = (options & 0x2000) ? 2 : 1;  // ETO_PDY: x and y advances
    if (offDx && offDx <= record.size() && std::uint64_t(chars) * 4 * step <= record.size() - offDx)
        for (std::uint32_t i = 0; i < chars; ++i)
            dx.push_back(std::int32_t(readU32(record.data() + offDx + 4 * step * i)));
    if (!wide && std::size_t(s.size()) != dx.size()) dx.clear();  // multibyte text: the font's own advances
    canvas.text(reference, s, dx, (options & 2) ? std::optional<QRectF>(rect) : std::nullopt);
}

void playRecord(std::uint32_t type, std::span<const std::uint8_t> record, GdiCanvas& canvas) {
    ByteReader in(record);
    in.skip(8, "record");
    GdiState& st = canvas.state();
    switch (type) {
    case EMR_POLYBEZIER: case EMR_POLYGON: case EMR_POLYLINE: case EMR_POLYBEZIERTO: case EMR_POLYLINETO:
    case EMR_POLYBEZIER16: case EMR_POLYGON16: case EMR_POLYLINE16: case EMR_POLYBEZIERTO16: case EMR_POLYLINETO16: {
        const bool sixteen = type >= EMR_POLYBEZIER16;
        in.skip(16, "record");
        const QPolygonF p = points(in, in.u32("record"), sixteen);
        switch (sixteen ? type - EMR_POLYBEZIER16 + EMR_POLYBEZIER : type) {
        case EMR_POLYBEZIER: canvas.polyBezier(p); break;
        case EMR_POLYGON: canvas.polygon(p); break;
        case EMR_POLYLINE: canvas.polyline(p); break;
        case EMR_POLYBEZIERTO: canvas.polyBezierTo(p); break;
        default: canvas.polylineTo(p); break;
        }
        break;
    }
    case EMR_POLYPOLYLINE: canvas.polyPolyline(polyPoints(in, false)); break;
    case EMR_POLYPOLYGON: canvas.polyPolygon(polyPoints(in, false)); break;
    case EMR_POLYPOLYLINE16: canvas.polyPolyline(polyPoints(in, true)); break;
    case EMR_POLYPOLYGON16: canvas.polyPolygon(polyPoints(in, true)); break;
    case EMR_SETWINDOWEXTEX: {
        const double cx = in.i32("record"), cy = in.i32("record");
        canvas.setWindowExt({cx, cy});
        break;
    }
    case EMR_SETWINDOWORGEX: st.windowOrg = point32(in); break;
    case EMR_SETVIEWPORTEXTEX: {
        const double cx = in.i32("record"), cy = in.i32("record");
        canvas.setViewportExt({cx, cy});
        break;
    }
    case EMR_SETVIEWPORTORGEX: st.viewportOrg = point32(in); break;
    case EMR_SETMAPMODE: canvas.setMapMode(int(in.u32("record"))); break;
    case EMR_SETBKMODE: st.bkMode = int(in.u32("record")); break;
    case EMR_SETPOLYFILLMODE: st.polyFillMode = int(in.u32("record")); break;
    case EMR_SETROP2: st.rop2 = int(in.u32("record")); break;
    case EMR_SETTEXTALIGN: st.textAlign = in.u32("record"); break;
    case EMR_SETTEXTCOLOR: st.textColor = ColorFromColorRef(in.u32("record")); break;
    case EMR_SETBKCOLOR: st.bkColor = ColorFromColorRef(in.u32("record")); break;
    case EMR_MOVETOEX: canvas.moveTo(point32(in)); break;
    case EMR_LINETO: canvas.lineTo(point32(in)); break;
    case EMR_SAVEDC: canvas.save(); break;
    case EMR_RESTOREDC: canvas.restore(in.i32("record")); break;
    case EMR_SETWORLDTRANSFORM: st.world = xform(in); break;
    case EMR_MODIFYWORLDTRANSFORM: {
        const QTransform x = xform(in);
        switch (in.u32("record")) {
        case 1: st.world = QTransform(); break;
        case 2: st.world = x * st.world; break;
        case 3: st.world = st.world * x; break;
        case 4: st.world = x; break;
        default: break;
        }
        break;
    }
    case EMR_SELECTOBJECT: {
        const std::uint32_t index = in.u32("record");
        if (index & 0x80000000u) canvas.selectStock(index & 0x7FFFFFFFu);
        else canvas.selectObject(index);
        break;
    }
    case EMR_DELETEOBJECT: canvas.deleteObject(in.u32("record")); break;
    case EMR_CREATEPEN: {
        const std::uint32_t index = in.u32("record");
        GdiPen pen;
        pen.style = in.u32("record");
        pen.width = in.i32("record");
        in.i32("record");
        pen.color = ColorFromColorRef(in.u32("record"));
        pen.cosmetic = pen.width <= 0;
        canvas.setObject(index, pen);
        break;
    }
    case EMR_EXTCREATEPEN: {
        const std::uint32_t index = in.u32("record");
        in.skip(16, "record");
        GdiPen pen;
        pen.style = in.u32("record");
        pen.width = in.u32("record");
        in.u32("record");  // brush style
        pen.color = ColorFromColorRef(in.u32("record"));
        pen.cosmetic = !(pen.style & 0x10000) || pen.width <= 0;
        canvas.setObject(index, pen);
        break;
    }
    case EMR_CREATEBRUSHINDIRECT: {
        const std::uint32_t index = in.u32("record");
        GdiBrush brush;
        brush.style = in.u32("record");
        brush.color = ColorFromColorRef(in.u32("record"));
        brush.hatch = in.u32("record");
        canvas.setObject(index, brush);
        break;
    }
    case EMR_CREATEDIBPATTERNBRUSHPT: {
        const std::uint32_t index = in.u32("record");
        in.u32("record");
        const std::uint32_t offBmi = in.u32("record"), cbBmi = in.u32("record");
        const std::uint32_t offBits = in.u32("record"), cbBits = in.u32("record");
        GdiBrush brush;
        brush.style = 5;
        brush.pattern = recordBitmap(record, offBmi, cbBmi, offBits, cbBits).image;
        brush.color = Qt::black;
        canvas.setObject(index, brush);
        break;
    }
    case EMR_EXTCREATEFONTINDIRECTW: {
        const std::uint32_t index = in.u32("record");
        canvas.setObject(index, logFont(in, true));
        break;
    }
    case EMR_ELLIPSE: canvas.ellipse(rect32(in)); break;
    case EMR_RECTANGLE: canvas.rectangle(rect32(in)); break;
    case EMR_ROUNDRECT: {
        const QRectF r = rect32(in);
        const double cx = in.i32("record"), cy = in.i32("record");
        canvas.roundRect(r, {cx, cy});
        break;
    }
    case EMR_ARC: case EMR_CHORD: case EMR_PIE: case EMR_ARCTO: {
        const QRectF r = rect32(in);
        const QPointF start = point32(in), end = point32(in);
        const auto kind = type == EMR_ARC     ? GdiCanvas::ArcKind::Arc
                          : type == EMR_CHORD ? GdiCanvas::ArcKind::Chord
                          : type == EMR_PIE   ? GdiCanvas::ArcKind::Pie
                                              : GdiCanvas::ArcKind::ArcTo;
        canvas.arc(r, start, end, kind);
        break;
    }
    case EMR_BEGINPATH: canvas.beginPath(); break;
    case EMR_ENDPATH: canvas.endPath(); break;
    case EMR_CLOSEFIGURE: canvas.closeFigure(); break;
    case EMR_ABORTPATH: canvas.abortPath(); break;
    case EMR_FILLPATH: canvas.fillPath(); break;
    case EMR_STROKEPATH: canvas.strokePath(); break;
    case EMR_STROKEANDFILLPATH: canvas.strokeAndFillPath(); break;
    case EMR_BITBLT: case EMR_STRETCHBLT: {
        in.skip(16, "record");
        const double x = in.i32("record"), y = in.i32("record"), cx = in.i32("record"), cy = in.i32("record");
        const std::uint32_t rop = in.u32("record");
        const double xSrc = in.i32("record"), ySrc = in.i32("record");
        in.skip(24 + 4 + 4, "record");  // source transform, background colour, usage
        const std::uint32_t offBmi = in.u32("record"), cbBmi = in.u32("record");
        const std::uint32_t offBits = in.u32("record"), cbBits = in.u32("record");
        double cxSrc = cx, cySrc = cy;
        if (type == EMR_STRETCHBLT) cxSrc = in.i32("record"), cySrc = in.i32("record");
        const QImage image = recordBitmap(record, offBmi, cbBmi, offBits, cbBits).image;
        if (cbBmi == 0) canvas.bitmap(QRectF(x, y, cx, cy), QImage(), {}, rop);
        else if (!image.isNull()) canvas.bitmap(QRectF(x, y, cx, cy), image, QRectF(xSrc, ySrc, cxSrc, cySrc), rop);
        break;
    }
    case EMR_STRETCHDIBITS: case EMR_SETDIBITSTODEVICE: {
        in.skip(16, "record");
        const double x = in.i32("record"), y = in.i32("record");
        const double xSrc = in.i32("record"), ySrc = in.i32("record");
        const double cxSrc = in.i32("record"), cySrc = in.i32("record");
        const std::uint32_t offBmi = in.u32("record"), cbBmi = in.u32("record");
        const std::uint32_t offBits = in.u32("record"), cbBits = in.u32("record");
        in.u32("record");  // usage
        std::uint32_t rop = 0x00CC0020;
        double cx = cxSrc, cy = cySrc;
        if (type == EMR_STRETCHDIBITS) {
            rop = in.u32("record");
            cx = in.i32("record"), cy = in.i32("record");
        }
        const RecordBitmap bitmap = recordBitmap(record, offBmi, cbBmi, offBits, cbBits);
        if (!bitmap.image.isNull())
            canvas.bitmap(QRectF(x, y, cx, cy), bitmap.image, dibSource(bitmap, xSrc, ySrc, cxSrc, cySrc), rop);
        break;
    }
    case EMR_EXTTEXTOUTW: text(record, in, canvas, true); break;
    case EMR_EXTTEXTOUTA: text(record, in, canvas, false); break;
    default: break;  // clipping, palettes, comments and the rarer records draw nothing here
    }
}

}  // namespace

QTransform EmfDeviceToTarget(const MetafileInfo& info, QSize target) {
    double x0, y0, x1, y1;
    const bool frameUsable = info.frame.right != info.frame.left && info.frame.bottom != info.frame.top &&
                             info.deviceWidth > 0 && info.deviceHeight > 0 && info.millimetresWidth > 0 &&
                             info.millimetresHeight > 0;
    if (frameUsable) {
        const double kx = double(info.deviceWidth) / (info.millimetresWidth * 100.0);
        const double ky = double(info.deviceHeight) / (info.millimetresHeight * 100.0);
        x0 = info.frame.left * kx, x1 = info.frame.right * kx;
        y0 = info.frame.top * ky, y1 = info.frame.bottom * ky;
    } else {
        x0 = info.bounds.left, x1 = info.bounds.right + 1.0;
        y0 = info.bounds.top, y1 = info.bounds.bottom + 1.0;
    }
    // A frame that is a whole number of device pixels but for rounding maps pixels 1:1.
    auto snap = [](double v) { return std::abs(v - std::round(v)) < 0.05 ? std::round(v) : v; };
    const double w = snap(x1 - x0), h = snap(y1 - y0);
    if (w == 0 || h == 0) return QTransform();
    const double sx = target.width() / w, sy = target.height() / h;
    return QTransform(sx, 0, 0, sy, -snap(x0) * sx, -snap(y0) * sy);
}

QString DecodeAnsiText(std::span<const std::uint8_t> bytes, int charset) {
    const char* name = charset == 134 ? "GB18030" : charset == 136 ? "Big5" : charset == 128 ? "Shift_JIS" : nullptr;
    const QByteArray raw(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    if (name) {
        QStringDecoder decoder(name);
        if (decoder.isValid()) return decoder.decode(raw);
    }
    return QString::fromLatin1(raw);
}

void PlayEmfRecords(std::span<const std::uint8_t> file, const MetafileInfo& info, GdiCanvas& canvas) {
    std::size_t pos = 0;
    while (file.size() - pos >= 8) {
        const std::uint32_t type = readU32(file.data() + pos), size = readU32(file.data() + pos + 4);
        if (size < 8 || size > file.size() - pos) break;
        try {
            playRecord(type, file.subspan(pos, size), canvas);
        } catch (const DecodeError&) {
            // A damaged record draws nothing; the rest of the picture still does.
        }
        if (type == EMR_EOF) break;
        pos += size;
    }
}

}  // namespace grabwell
