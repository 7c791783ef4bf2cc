#include "files/picture_writer.h"

#include "gif/gif_image.h"

#include <exception>

#include "files/picture_formats.h"
#include "files/picture_names.h"

namespace grabwell {

const char* const kInvalidPictureType = "Invalid Picture Type";

PictureWriteResult WritePictureFile(const std::string& name, Bitmap& displayed, bool transparent) {
    PictureWriteResult result;
    const std::string n = WithLowerExtension(name);
    const std::string x = LowerAscii(ExtensionOf(name));
    result.fileName = n;
    const PictureFormat* format = PictureFormatOf(x);
    if (!format || !format->write) {
        // No writer for this extension (".ico" among them): refused rather than reported as saved.
        result.message = kInvalidPictureType;
        result.detail = "no picture format is written for the extension \"" + x + "\"";
        return result;
    }
    try {
        format->write(n, displayed, transparent);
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
