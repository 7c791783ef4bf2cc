#include "files/editor_bitmap.h"

#include "files/bmp_file.h"
#include "files/replace_file.h"

namespace grabwell {

const char* const kEditorBitmapName = "~MyBitmap.Bmp";

std::string WriteEditorBitmap(Bitmap& displayed, const std::string& tempFolder) {
    const std::string path = tempFolder + kEditorBitmapName;
    if (displayed.pixelFormat() == PixelFormat::Device) displayed.setPixelFormat(PixelFormat::Bits24);
    WriteOwnFileReplacing(path, EncodeBmp(displayed));
    return path;
}

}  // namespace grabwell
