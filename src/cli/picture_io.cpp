// The command line reads and writes pictures exactly as the workbench does: by extension,
// through the picture loader and the picture writer.
#include "cli/picture_io.h"

#include "files/picture_errors.h"
#include "files/picture_loader.h"
#include "files/picture_writer.h"
#include "gif/gif_image.h"

namespace grabwell::cli {

namespace {
// GIF codec errors end the tool with their own status, so scripts can tell them apart.
constexpr int kGifErrorStatus = 3;
}  // namespace

Bitmap loadPicture(const std::string& path) {
    try {
        return LoadPictureFile(path);
    } catch (const GIFException& e) {
        throw PictureIoError(path + ": " + e.what(), kGifErrorStatus);
    } catch (const PictureTypeError& e) {
        throw PictureIoError(path + ": " + e.what());
    } catch (const PictureFileError& e) {
        throw PictureIoError(e.what());
    }
}

void savePicture(const std::string& path, const Bitmap& picture, bool transparent) {
    Bitmap displayed = picture;  // the writer may change the picture's format on the way
    const PictureWriteResult result = WritePictureFile(path, displayed, transparent);
    if (!result.ok)
        throw PictureIoError(path + ": " + result.message + (result.detail.empty() ? "" : " (" + result.detail + ")"),
                             result.gifError ? kGifErrorStatus : 2);
}

}  // namespace grabwell::cli
