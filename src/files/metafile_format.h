#pragma once
// Enhanced and Windows metafiles: record numbers, the headers and the picture size a metafile
// asks for, and the two files our writer makes (one bitmap record between header and end).
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "platform/bitmap.h"

namespace grabwell {

enum class MetafileKind { Enhanced, Windows };

constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr int kScreenPixelsPerInch = 96;

// Enhanced metafile record types.
enum EmfRecord : std::uint32_t {
    EMR_HEADER = 1, EMR_POLYBEZIER = 2, EMR_POLYGON = 3, EMR_POLYLINE = 4, EMR_POLYBEZIERTO = 5,
    EMR_POLYLINETO = 6, EMR_POLYPOLYLINE = 7, EMR_POLYPOLYGON = 8, EMR_SETWINDOWEXTEX = 9,
    EMR_SETWINDOWORGEX = 10, EMR_SETVIEWPORTEXTEX = 11, EMR_SETVIEWPORTORGEX = 12, EMR_EOF = 14,
    EMR_SETMAPMODE = 17, EMR_SETBKMODE = 18, EMR_SETPOLYFILLMODE = 19, EMR_SETROP2 = 20,
    EMR_SETSTRETCHBLTMODE = 21, EMR_SETTEXTALIGN = 22, EMR_SETTEXTCOLOR = 24, EMR_SETBKCOLOR = 25,
    EMR_MOVETOEX = 27, EMR_SAVEDC = 33, EMR_RESTOREDC = 34, EMR_SETWORLDTRANSFORM = 35,
    EMR_MODIFYWORLDTRANSFORM = 36, EMR_SELECTOBJECT = 37, EMR_CREATEPEN = 38, EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40, EMR_ELLIPSE = 42, EMR_RECTANGLE = 43, EMR_ROUNDRECT = 44, EMR_ARC = 45,
    EMR_CHORD = 46, EMR_PIE = 47, EMR_LINETO = 54, EMR_ARCTO = 55, EMR_BEGINPATH = 59, EMR_ENDPATH = 60,
    EMR_CLOSEFIGURE = 61, EMR_FILLPATH = 62, EMR_STROKEANDFILLPATH = 63, EMR_STROKEPATH = 64,
    EMR_ABORTPATH = 68, EMR_BITBLT = 76, EMR_STRETCHBLT = 77, EMR_SETDIBITSTODEVICE = 80,
    EMR_STRETCHDIBITS = 81, EMR_EXTCREATEFONTINDIRECTW = 82, EMR_EXTTEXTOUTA = 83, EMR_EXTTEXTOUTW = 84,
    EMR_POLYBEZIER16 = 85, EMR_POLYGON16 = 86, EMR_POLYLINE16 = 87, EMR_POLYBEZIERTO16 = 88,
    EMR_POLYLINETO16 = 89, EMR_POLYPOLYLINE16 = 90, EMR_POLYPOLYGON16 = 91, EMR_CREATEDIBPATTERNBRUSHPT = 94,
    EMR_EXTCREATEPEN = 95,
};

// Windows metafile record functions.
enum WmfRecord : std::uint16_t {
    META_EOF = 0x0000, META_SAVEDC = 0x001E, META_REALIZEPALETTE = 0x0035, META_CREATEPALETTE = 0x00F7,
    META_SETBKMODE = 0x0102, META_SETMAPMODE = 0x0103, META_SETROP2 = 0x0104, META_SETPOLYFILLMODE = 0x0106,
    META_SETSTRETCHBLTMODE = 0x0107, META_RESTOREDC = 0x0127, META_SELECTOBJECT = 0x012D,
    META_SETTEXTALIGN = 0x012E, META_DIBCREATEPATTERNBRUSH = 0x0142, META_DELETEOBJECT = 0x01F0,
    META_CREATEPATTERNBRUSH = 0x01F9, META_SETBKCOLOR = 0x0201, META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B, META_SETWINDOWEXT = 0x020C, META_SETVIEWPORTORG = 0x020D,
    META_SETVIEWPORTEXT = 0x020E, META_LINETO = 0x0213, META_MOVETO = 0x0214, META_SELECTPALETTE = 0x0234,
    META_CREATEPENINDIRECT = 0x02FA, META_CREATEFONTINDIRECT = 0x02FB, META_CREATEBRUSHINDIRECT = 0x02FC,
    META_POLYGON = 0x0324, META_POLYLINE = 0x0325, META_ELLIPSE = 0x0418, META_RECTANGLE = 0x041B,
    META_TEXTOUT = 0x0521, META_POLYPOLYGON = 0x0538, META_ROUNDRECT = 0x061C, META_CREATEREGION = 0x06FF,
    META_ARC = 0x0817, META_PIE = 0x081A, META_CHORD = 0x0830, META_BITBLT = 0x0922, META_DIBBITBLT = 0x0940,
    META_EXTTEXTOUT = 0x0A32, META_STRETCHBLT = 0x0B23, META_DIBSTRETCHBLT = 0x0B41, META_SETDIBTODEV = 0x0D33,
    META_STRETCHDIB = 0x0F43,
};

// What the headers of a metafile say. The rectangles hold the four edges as the file gives them,
// in the file's units; the bounds' right and bottom edges are inclusive there.
struct MetafileInfo {
    MetafileKind kind = MetafileKind::Enhanced;
    int width = 0, height = 0;    // the picture's size in screen pixels (96 per inch)
    // Enhanced: the picture frame in 0.01 mm, the bounds and the reference device.
    Rect frame, bounds;
    std::int32_t deviceWidth = 0, deviceHeight = 0, millimetresWidth = 0, millimetresHeight = 0;
    // Windows: the placeable bounding box in logical units (when placeable) and where the records start.
    bool placeable = false;
    Rect box;
    int unitsPerInch = 0;
    std::size_t recordsOffset = 0;   // first record after the headers
};

// Reads the headers. Throws DecodeError.
MetafileInfo ProbeMetafile(std::span<const std::uint8_t> file, MetafileKind kind);

// The size a metafile is played at: while w × h is above 2 000 000, both sides shrink by 10
// (but not below 10).
std::pair<int, int> FitMetafileSize(long long width, long long height);

// Our own metafiles of a picture: the header, one record with the bitmap, the end record.
std::vector<std::uint8_t> EncodeEmf(const Bitmap& bitmap);
// Placeable: the 22-byte header, then in the anisotropic mapping mode the window and the bitmap.
// Sides above 32767 pixels do not fit its 16-bit numbers: DecodeError.
std::vector<std::uint8_t> EncodePlaceableWmf(const Bitmap& bitmap);

// The same files in three pieces, so the pixels can be written without copying them: head,
// then the rows of Rows(picture) from the bottom up, then tail.
struct MetafilePieces {
    std::vector<std::uint8_t> head, tail;
    Bitmap converted;            // the picture as carried, when it is not carried as it is
    bool useConverted = false;
    const Bitmap& Rows(const Bitmap& picture) const { return useConverted ? converted : picture; }
};
MetafilePieces EmfPieces(const Bitmap& bitmap);
MetafilePieces PlaceableWmfPieces(const Bitmap& bitmap);

}  // namespace grabwell
