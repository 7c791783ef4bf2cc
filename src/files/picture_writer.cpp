#include "files/picture_writer.h"

#include "gif/gif_image.h"

#include <exception>

#include "files/bmp_file.h"
#include "files/gif_bridge.h"
#include "files/jpeg_codec.h"
#include "files/metafile_format.h"
#include "files/picture_names.h"
#include "files/replace_file.h"

namespace grabwell {

const char* const kInvalidPictureType = "Invalid Picture Type";

namespace {

// The file's pixels go straight from the picture, whose rows already have the file's padding.
void writeHeadRowsTail(const std::string& n, std::span<const std::uint8_t> head, const Bitmap& rows,
                       std::span<const std::uint8_t> tail = {}) {
    ByteSpans spans{head};
    const std::size_t stride = std::size_t(rows.stride());
    for (int y = rows.height() - 1; y >= 0; --y) spans.emplace_back(rows.row(y), stride);
    spans.emplace_back(tail);
    WriteFileReplacing(n, spans);
}

void writeBmp(const std::string& n, Bitmap& displayed) {
    if (displayed.pixelFormat() == PixelFormat::Device) displayed.setPixelFormat(PixelFormat::Bits24);
    writeHeadRowsTail(n, EncodeBmpHead(displayed), displayed);
}

void writeMetafile(const std::string& n, const Bitmap& displayed, const MetafilePieces& pieces) {
    writeHeadRowsTail(n, pieces.head, pieces.Rows(displayed), pieces.tail);
}

}  // namespace

PictureWriteResult WritePictureFile(const std::string& name, Bitmap& displayed, bool transparent) {
    PictureWriteResult result;
    const std::string n = WithLowerExtension(name);
    const std::string x = LowerAscii(ExtensionOf(name));
    result.fileName = n;
    try {
        if (x == ".gif") {
            WriteFileReplacing(n, EncodeGif(displayed, transparent));
        } else if (x == ".jpg" || x == ".jpeg") {
            WriteFileReplacing(n, EncodeJpeg(displayed, 100));
        } else if (x == ".bmp") {
            writeBmp(n, displayed);
        } else if (x == ".emf") {
            writeMetafile(n, displayed, EmfPieces(displayed));
        } else if (x == ".wmf") {
            writeMetafile(n, displayed, PlaceableWmfPieces(displayed));
        } else {
            // No writer for this extension (".ico" among them): refused rather than reported as saved.
            result.message = kInvalidPictureType;
            result.detail = "no picture format is written for the extension \"" + x + "\"";
            return result;
        }
        result.ok = true;
    } catch (const GIFException& e) {
        result.message = kInvalidPictureType;
        result.detail = e.what();
        result.gifError = true;
    } catch (const std::exception& e) {
        result.message = kInvalidPictureType;
        result.detail = e.what();
    } catch (...) {
        result.message = kInvalidPictureType;
        result.detail = "unknown failure";
    }
    return result;
}

}  // namespace grabwell
