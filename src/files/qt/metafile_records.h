#pragma once
// The record interpreters of the two metafile kinds, over a GdiCanvas.
#include <QImage>
#include <QSize>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <span>

#include "files/dib.h"
#include "files/metafile_format.h"

namespace grabwell {

class GdiCanvas;

// A device-independent bitmap of a record: its header (with the colour table) and its pixels as
// an image, null when damaged.
struct RecordBitmap {
    DibHeader header;
    QImage image;
};

// The pixels under their parsed header as an image; null when damaged.
QImage DibToImage(const DibHeader& header, std::span<const std::uint8_t> bits);

// Text of an 8-bit string in the font's character set.
QString DecodeAnsiText(std::span<const std::uint8_t> bytes, int charset);

// The enhanced metafile's device units onto a target of the given size: its picture frame
// fills the target.
QTransform EmfDeviceToTarget(const MetafileInfo& info, QSize target);

// Plays every record; a damaged record is skipped, an impossible record size ends the play.
void PlayEmfRecords(std::span<const std::uint8_t> file, const MetafileInfo& info, GdiCanvas& canvas);
void PlayWmfRecords(std::span<const std::uint8_t> file, const MetafileInfo& info, GdiCanvas& canvas);

}  // namespace grabwell
