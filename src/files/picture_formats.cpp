#include "files/picture_formats.h"

#include <new>

#include "files/bmp_file.h"
#include "files/gif_bridge.h"
#include "files/ico_file.h"
#include "files/jpeg_codec.h"
#include "files/metafile_format.h"
#include "files/metafile_player.h"
#include "files/picture_errors.h"
#include "files/png_codec.h"
#include "files/replace_file.h"
#include "files/whole_file.h"

namespace grabwell {

namespace {

// ---- loading ------------------------------------------------------------------------------------

// A file that can not be read or decoded is named in the error. The GIF codec's errors instead
// reach the caller unchanged.
template <Bitmap (*Decode)(const std::string&)>
Bitmap namingTheFile(const std::string& path) {
    try {
        return Decode(path);
    } catch (const DecodeError& e) {
        throw PictureFileError(path, e.what());
    } catch (const std::bad_alloc&) {
        throw PictureFileError(path, "not enough memory for the picture");
    }
}

// In 24 bits, or 8 bits quantised to 236 colours when the screen has 8 bits per pixel or fewer.
Bitmap decodeJpegFile(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    return DecodeJpeg(bytes, screenBitsPerPixel() <= 8);
}

Bitmap decodeIcoFile(const std::string& path) { return DecodeIco(ReadWholeFile(path)); }

Bitmap decodePngFile(const std::string& path) { return DecodePng(ReadWholeFile(path)); }

// Played onto a white bitmap of the fitted size.
template <MetafileKind Kind>
Bitmap playMetafile(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    const MetafileInfo info = ProbeMetafile(bytes, Kind);
    MetafilePlayer* player = CurrentMetafilePlayer();
    if (!player) throw DecodeError("metafiles can not be drawn here (no metafile player is installed)");
    const auto [w, h] = FitMetafileSize(info.width, info.height);
    Bitmap target(w, h, PixelFormat::Device);
    player->play(bytes, info, target);
    return target;
}

// ---- writing ------------------------------------------------------------------------------------

// The file's pixels go straight from the picture, whose rows already have the file's padding.
void writeHeadRowsTail(const std::string& n, std::span<const std::uint8_t> head, const Bitmap& rows,
                       std::span<const std::uint8_t> tail = {}) {
    ByteSpans spans{head};
    const std::size_t stride = std::size_t(rows.stride());
    for (int y = rows.height() - 1; y >= 0; --y) spans.emplace_back(rows.row(y), stride);
    spans.emplace_back(tail);
    WriteFileReplacing(n, spans);
}

// Octree colours; with transparent, pure white is transparent.
void writeGif(const std::string& n, Bitmap& displayed, bool transparent) {
    WriteFileReplacing(n, EncodeGif(displayed, transparent));
}

void writeJpeg(const std::string& n, Bitmap& displayed, bool) { WriteFileReplacing(n, EncodeJpeg(displayed, 100)); }

// A palette PNG for pictures of up to 8 bits per pixel, RGB for the others. The transparent mark
// is the GIF's alone, as the save defaults say.
void writePng(const std::string& n, Bitmap& displayed, bool) { WriteFileReplacing(n, EncodePng(displayed)); }

// In the picture's own pixel format; a Device picture is itself turned into 24 bits first, as the
// GIF codec turns any picture of more than 8 bits into 24 bits.
void writeBmp(const std::string& n, Bitmap& displayed, bool) {
    if (displayed.pixelFormat() == PixelFormat::Device) displayed.setPixelFormat(PixelFormat::Bits24);
    writeHeadRowsTail(n, EncodeBmpHead(displayed), displayed);
}

// A metafile holding the bitmap.
template <MetafilePieces (*Pieces)(const Bitmap&)>
void writeMetafile(const std::string& n, Bitmap& displayed, bool) {
    const MetafilePieces pieces = Pieces(displayed);
    writeHeadRowsTail(n, pieces.head, pieces.Rows(displayed), pieces.tail);
}

constexpr PictureFormat Formats[] = {
    {".gif", "GIF Image", "GIF 图象", LoadGifFile, writeGif},
    {".jpg", "JPEG Image File", "JPEG 图象文件", namingTheFile<decodeJpegFile>, writeJpeg},
    {".jpeg", "JPEG Image File", "JPEG 图象文件", namingTheFile<decodeJpegFile>, writeJpeg},
    {".bmp", "Bitmaps", "位图", namingTheFile<ReadBmpFile>, writeBmp},
    {".ico", "Icons", "图标", namingTheFile<decodeIcoFile>, nullptr},
    {".emf", "Enhanced Metafiles", "增强图元文件", namingTheFile<playMetafile<MetafileKind::Enhanced>>,
     writeMetafile<EmfPieces>},
    {".wmf", "Metafiles", "图元文件", namingTheFile<playMetafile<MetafileKind::Windows>>,
     writeMetafile<PlaceableWmfPieces>},
    // Ours, after the system's eight filter entries so that stored filter indices keep their meaning.
    {".png", "PNG Image", "PNG 图象", namingTheFile<decodePngFile>, writePng},
};

}  // namespace

std::span<const PictureFormat> PictureFormats() { return Formats; }

const PictureFormat* PictureFormatOf(std::string_view extension) {
    for (const PictureFormat& f : Formats)
        if (extension == f.extension) return &f;
    return nullptr;
}

}  // namespace grabwell
