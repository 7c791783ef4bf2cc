#pragma once
// Writing the displayed picture to a file whose format follows the name's extension.
#include <string>

#include "platform/bitmap.h"

namespace grabwell {

// The system's text for a failed save, in a warning box.
extern const char* const kInvalidPictureType;

struct PictureWriteResult {
    bool ok = false;
    std::string fileName;  // the name written: folder, name, extension in lower case
    std::string message;   // on failure kInvalidPictureType
    std::string detail;    // on failure the cause (for a log or the command line)
    bool gifError = false; // the failure came from the GIF codec
};

// Writes displayed to name (its extension lower-cased): ".gif" through the GIF codec (octree
// colours; with transparent, pure white is transparent), ".jpg"/".jpeg" by libjpeg at quality
// 100, ".bmp" in the picture's own pixel format (a Device picture is itself turned into 24 bits
// first, as the GIF codec turns any picture of more than 8 bits into 24 bits), ".emf" and ".wmf"
// as metafiles holding the bitmap, ".png" as EncodePng writes it (the transparent mark is the
// GIF's alone). Any other extension, ".ico" included, is refused. The file is
// replaced only by a complete new one: a failed write leaves the folder as it was.
// Never throws.
PictureWriteResult WritePictureFile(const std::string& name, Bitmap& displayed, bool transparent);

}  // namespace grabwell
