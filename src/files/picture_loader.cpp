#include "files/picture_loader.h"

#include "files/bmp_file.h"
#include "files/gif_bridge.h"
#include "files/ico_file.h"
#include "files/jpeg_codec.h"
#include "files/metafile_format.h"
#include "files/metafile_player.h"
#include "files/picture_errors.h"
#include "files/picture_names.h"
#include "files/whole_file.h"

namespace grabwell {

namespace {

Bitmap loadMetafile(std::span<const std::uint8_t> bytes, MetafileKind kind) {
    const MetafileInfo info = ProbeMetafile(bytes, kind);
    MetafilePlayer* player = CurrentMetafilePlayer();
    if (!player) throw DecodeError("metafiles can not be drawn here (no metafile player is installed)");
    const auto [w, h] = FitMetafileSize(info.width, info.height);
    Bitmap target(w, h, PixelFormat::Device);
    player->play(bytes, info, target);
    return target;
}

}  // namespace

Bitmap LoadPictureFile(const std::string& path) {
    const std::string x = LowerAscii(ExtensionOf(path));
    const bool known = x == ".bmp" || x == ".gif" || x == ".jpg" || x == ".jpeg" || x == ".ico" || x == ".emf" ||
                       x == ".wmf";
    if (!known) throw PictureTypeError(path);
    if (x == ".gif") return LoadGifFile(path);  // the codec's own errors, unchanged
    try {
        if (x == ".bmp") return ReadBmpFile(path);
        const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
        if (x == ".jpg" || x == ".jpeg") return DecodeJpeg(bytes, screenBitsPerPixel() <= 8);
        if (x == ".ico") return DecodeIco(bytes);
        return loadMetafile(bytes, x == ".emf" ? MetafileKind::Enhanced : MetafileKind::Windows);
    } catch (const DecodeError& e) {
        throw PictureFileError(path, e.what());
    } catch (const std::bad_alloc&) {
        throw PictureFileError(path, "not enough memory for the picture");
    }
}

}  // namespace grabwell
