#include <functional>
#include <queue>

#include "base/byte_order.h"
#include "files/dib.h"
#include "files/picture_errors.h"
#include "files/qt/gdi_canvas.h"
#include "files/qt/metafile_records.h"

namespace grabwell {

namespace {

constexpr std::uint32_t kMaxObjects = 65535;

// Windows metafiles put each new object into the lowest free slot of their object table.
class SlotTable {
public:
    std::optional<std::uint32_t> take() {
        if (!freed_.empty()) {
            const std::uint32_t slot = freed_.top();
            freed_.pop();
            return slot;
        }
        if (next_ >= kMaxObjects) return std::nullopt;
        return next_++;
    }
    void release(std::uint32_t slot) { freed_.push(slot); }

private:
    std::priority_queue<std::uint32_t, std::vector<std::uint32_t>, std::greater<>> freed_;
    std::uint32_t next_ = 0;
};

double s16(ByteReader& in) { return in.i16("record"); }

// Points of 16-bit x, y pairs.
QPolygonF points(ByteReader& in, std::size_t count) {
    if (count * 4 > in.remaining()) throw DecodeError("points beyond the record");
    QPolygonF poly;
    poly.reserve(qsizetype(count));
    for (std::size_t i = 0; i < count; ++i) {
        const double x = s16(in), y = s16(in);
        poly << QPointF(x, y);
    }
    return poly;
}

// Rectangles are stored bottom, right, top, left.
QRectF reversedRect(ByteReader& in) {
    const double b = s16(in), r = s16(in), t = s16(in), l = s16(in);
    return QRectF(QPointF(l, t), QPointF(r, b));
}

// The bitmap that fills the rest of the record; a header that can not be read throws DecodeError.
RecordBitmap dibAt(ByteReader& in) {
    const auto rest = in.bytes(in.remaining(), "bitmap");
    const DibHeader header = ParseDibHeader(rest);
    return {header, DibToImage(header, rest.subspan(header.size))};
}

// Source rectangles of the device-independent calls count rows from the bottom of bitmaps that an
// information header (40 bytes or more) says are bottom-up.
QRectF dibSource(const RecordBitmap& b, double x, double y, double w, double h) {
    const bool bottomUp = b.header.headerSize >= 40 && !b.header.topDown;
    if (bottomUp) y = b.image.height() - y - h;
    return QRectF(x, y, w, h);
}

struct WmfPlayer {
    GdiCanvas& canvas;
    SlotTable objectSlots;

    void create(GdiObject object) {
        if (const auto slot = objectSlots.take()) canvas.setObject(*slot, std::move(object));
    }

    void play(std::uint16_t function, std::uint32_t words, ByteReader& in) {
        GdiState& st = canvas.state();
        switch (function) {
        case META_SETBKCOLOR: st.bkColor = ColorFromColorRef(in.u32("record")); break;
        case META_SETTEXTCOLOR: st.textColor = ColorFromColorRef(in.u32("record")); break;
        case META_SETBKMODE: st.bkMode = in.u16("record"); break;
        case META_SETROP2: st.rop2 = in.u16("record"); break;
        case META_SETPOLYFILLMODE: st.polyFillMode = in.u16("record"); break;
        case META_SETTEXTALIGN: st.textAlign = in.u16("record"); break;
        case META_SETWINDOWORG: {
            const double y = s16(in), x = s16(in);
            st.windowOrg = {x, y};
            break;
        }
        case META_SETWINDOWEXT: {
            const double y = s16(in), x = s16(in);
            canvas.setWindowExt({x, y});
            break;
        }
        // The player owns the viewport (the target picture) and the mapping mode.
        case META_SETMAPMODE: case META_SETVIEWPORTORG: case META_SETVIEWPORTEXT: break;
        case META_SAVEDC: canvas.save(); break;
        case META_RESTOREDC: canvas.restore(in.i16("record")); break;
        case META_MOVETO: {
            const double y = s16(in), x = s16(in);
            canvas.moveTo({x, y});
            break;
        }
        case META_LINETO: {
            const double y = s16(in), x = s16(in);
            canvas.lineTo({x, y});
            break;
        }
        case META_RECTANGLE: canvas.rectangle(reversedRect(in)); break;
        case META_ELLIPSE: canvas.ellipse(reversedRect(in)); break;
        case META_ROUNDRECT: {
            const double h = s16(in), w = s16(in);
            canvas.roundRect(reversedRect(in), {w, h});
            break;
        }
        case META_ARC: case META_PIE: case META_CHORD: {
            const double ye = s16(in), xe = s16(in), ys = s16(in), xs = s16(in);
            const QRectF r = reversedRect(in);
            const auto kind = function == META_ARC ? GdiCanvas::ArcKind::Arc
                              : function == META_PIE ? GdiCanvas::ArcKind::Pie
                                                     : GdiCanvas::ArcKind::Chord;
            canvas.arc(r, {xs, ys}, {xe, ye}, kind);
            break;
        }
        case META_POLYGON: canvas.polygon(points(in, std::size_t(std::max(0, int(in.i16("record")))))); break;
        case META_POLYLINE: canvas.polyline(points(in, std::size_t(std::max(0, int(in.i16("record")))))); break;
        case META_POLYPOLYGON: {
            const std::size_t n = in.u16("record");
            if (n * 2 > in.remaining()) throw DecodeError("counts beyond the record");
            std::vector<std::size_t> counts(n);
            for (auto& c : counts) c = in.u16("record");
            std::vector<QPolygonF> polys;
            for (auto c : counts) polys.push_back(points(in, c));
            canvas.polyPolygon(polys);
            break;
        }
        case META_TEXTOUT: {
            const std::size_t length = std::size_t(std::max(0, int(in.i16("record"))));
            const auto bytes = in.bytes(length, "text");
            if (length & 1) in.skip(1, "text");
            const double y = s16(in), x = s16(in);
            canvas.text({x, y}, DecodeAnsiText(bytes, st.font.charset), {}, std::nullopt);
            break;
        }
        case META_EXTTEXTOUT: {
            const double y = s16(in), x = s16(in);
            const std::size_t length = std::size_t(std::max(0, int(in.i16("record"))));
            const std::uint16_t options = in.u16("record");
            std::optional<QRectF> opaque;
            if (options & 6) {
                const double l = s16(in), t = s16(in), r = s16(in), b = s16(in);
                if (options & 2) opaque = QRectF(QPointF(l, t), QPointF(r, b));
            }
            const auto bytes = in.bytes(length, "text");
            if ((length & 1) && in.has(1)) in.skip(1, "text");
            const QString s = DecodeAnsiText(bytes, st.font.charset);
            std::vector<double> dx;
            if (in.remaining() >= length * 2 && std::size_t(s.size()) == length)
                for (std::size_t i = 0; i < length; ++i) dx.push_back(s16(in));
            canvas.text({x, y}, s, dx, opaque);
            break;
        }
        case META_CREATEPENINDIRECT: {
            GdiPen pen;
            pen.style = in.u16("record");
            pen.width = s16(in);
            s16(in);
            pen.color = ColorFromColorRef(in.u32("record"));
            pen.cosmetic = pen.width <= 0;
            create(pen);
            break;
        }
        case META_CREATEBRUSHINDIRECT: {
            GdiBrush brush;
            brush.style = in.u16("record");
            brush.color = ColorFromColorRef(in.u32("record"));
            brush.hatch = in.u16("record");
            create(brush);
            break;
        }
        case META_CREATEFONTINDIRECT: {
            GdiFont font;
            font.height = in.i16("record");
            in.i16("record");
            font.escapement = in.i16("record");
            in.i16("record");
            font.weight = in.i16("record");
            font.italic = in.u8("record"), font.underline = in.u8("record"), font.strikeOut = in.u8("record");
            font.charset = in.u8("record");
            in.skip(4, "record");
            const auto face = in.bytes(std::min<std::size_t>(32, in.remaining()), "record");
            std::size_t n = 0;
            while (n < face.size() && face[n]) ++n;
            font.face = DecodeAnsiText(face.first(n), font.charset);
            create(font);
            break;
        }
        case META_DIBCREATEPATTERNBRUSH: {
            in.u16("record"), in.u16("record");
            GdiBrush brush;
            brush.style = 5;
            brush.color = Qt::black;
            try {
                brush.pattern = dibAt(in).image;
            } catch (const DecodeError&) {
            }
            create(brush);  // the slot is taken even when the pattern is damaged
            break;
        }
        case META_CREATEPALETTE: case META_CREATEREGION: case META_CREATEPATTERNBRUSH: create(GdiOther{}); break;
        case META_SELECTOBJECT: canvas.selectObject(in.u16("record")); break;
        case META_DELETEOBJECT: {
            const std::uint16_t index = in.u16("record");
            if (canvas.deleteObject(index)) objectSlots.release(index);
            break;
        }
        case META_DIBBITBLT: case META_DIBSTRETCHBLT: {
            const bool stretch = function == META_DIBSTRETCHBLT;
            const bool withBitmap = words != std::uint32_t((function >> 8) + 3);
            const std::uint32_t rop = in.u32("record");
            double srcH = 0, srcW = 0;
            if (stretch) srcH = s16(in), srcW = s16(in);
            const double ySrc = s16(in), xSrc = s16(in);
            if (!withBitmap) in.skip(2, "record");
            const double h = s16(in), w = s16(in), y = s16(in), x = s16(in);
            if (!stretch) srcH = h, srcW = w;
            if (!withBitmap) {
                canvas.bitmap(QRectF(x, y, w, h), QImage(), {}, rop);
            } else {
                const QImage image = dibAt(in).image;
                if (!image.isNull()) canvas.bitmap(QRectF(x, y, w, h), image, QRectF(xSrc, ySrc, srcW, srcH), rop);
            }
            break;
        }
        case META_STRETCHDIB: {
            const std::uint32_t rop = in.u32("record");
            in.u16("record");  // usage
            const double srcH = s16(in), srcW = s16(in), ySrc = s16(in), xSrc = s16(in);
            const double h = s16(in), w = s16(in), y = s16(in), x = s16(in);
            const RecordBitmap bitmap = dibAt(in);
            if (!bitmap.image.isNull())
                canvas.bitmap(QRectF(x, y, w, h), bitmap.image, dibSource(bitmap, xSrc, ySrc, srcW, srcH), rop);
            break;
        }
        case META_SETDIBTODEV: {
            in.u16("record");
            in.u16("record"), in.u16("record");  // scans
            const double yDib = s16(in), xDib = s16(in), h = s16(in), w = s16(in), y = s16(in), x = s16(in);
            const RecordBitmap bitmap = dibAt(in);
            if (!bitmap.image.isNull())
                canvas.bitmap(QRectF(x, y, w, h), bitmap.image, dibSource(bitmap, xDib, yDib, w, h), 0x00CC0020);
            break;
        }
        default: break;  // clipping, palettes, escapes and the rarer records draw nothing here
        }
    }
};

}  // namespace

void PlayWmfRecords(std::span<const std::uint8_t> file, const MetafileInfo& info, GdiCanvas& canvas) {
    WmfPlayer player{canvas, {}};
    std::size_t pos = info.recordsOffset;
    while (pos <= file.size() && file.size() - pos >= 6) {
        const std::uint32_t words = readU32(file.data() + pos);
        const std::uint16_t function = readU16(file.data() + pos + 4);
        if (words < 3 || std::uint64_t(words) * 2 > file.size() - pos) break;
        if (function == META_EOF) break;
        ByteReader in(file.subspan(pos + 6, std::size_t(words) * 2 - 6));
        try {
            player.play(function, words, in);
        } catch (const DecodeError&) {
            // A damaged record draws nothing; the rest of the picture still does.
        }
        pos += std::size_t(words) * 2;
    }
}

}  // namespace grabwell
