#include "files/picture_loader.h"

#include "files/picture_errors.h"
#include "files/picture_formats.h"
#include "files/picture_names.h"

namespace grabwell {

Bitmap LoadPictureFile(const std::string& path) {
    const PictureFormat* format = PictureFormatOf(LowerAscii(ExtensionOf(path)));
    if (!format) throw PictureTypeError(path);
    return format->load(path);
}

}  // namespace grabwell
