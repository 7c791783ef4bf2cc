#include "files/editor_bitmap.h"

#include <cstdlib>

#include "files/bmp_file.h"
#include "files/replace_file.h"

namespace grabwell {

const char* const kEditorBitmapName = "~MyBitmap.Bmp";

std::string TemporaryFilesFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = (tmp && *tmp) ? tmp : "/tmp";
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::string WriteEditorBitmap(Bitmap& displayed, const std::string& tempFolder) {
    const std::string path = tempFolder + kEditorBitmapName;
    if (displayed.pixelFormat() == PixelFormat::Device) displayed.setPixelFormat(PixelFormat::Bits24);
    WriteOwnFileReplacing(path, EncodeBmp(displayed));
    return path;
}

}  // namespace grabwell
