#pragma once
// Reading and writing the pictures grabwell-cli works on. Failures carry the message to show and
// the exit status the tool ends with.
#include <stdexcept>
#include <string>

#include "platform/bitmap.h"

namespace grabwell::cli {

class PictureIoError : public std::runtime_error {
public:
    explicit PictureIoError(const std::string& message, int status = 2)
        : std::runtime_error(message), status_(status) {}
    int status() const { return status_; }

private:
    int status_;
};

// Loads a picture file; throws PictureIoError when it cannot be read.
Bitmap loadPicture(const std::string& path);

// Writes the picture to path (through a temporary file, so a failure leaves any old file as it
// was); `transparent` asks for the transparent mark where the format has one. The picture is
// taken by value because the writer may change its format: callers that are done with theirs
// move it in, which spares a copy of a whole screen.
void savePicture(const std::string& path, Bitmap picture, bool transparent);

// Writes the picture to standard output as a file of that extension (".png", ".bmp") would hold
// it: the picture writer writes it into a private temporary folder, whose file is then copied
// out and removed.
void writePictureToStandardOutput(const std::string& extension, Bitmap picture, bool transparent);

}  // namespace grabwell::cli
