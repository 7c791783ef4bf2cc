#pragma once
// Loading a picture file by its extension into a new source picture.
#include <string>

#include "platform/bitmap.h"

namespace grabwell {

// Decodes the file at path by the lower-case extension: ".bmp" in the file's own pixel format,
// ".gif" through the GIF codec, ".jpg"/".jpeg" in 24 bits (8 bits quantised to 236 colours when
// the screen has 8 bits per pixel or fewer), ".ico" onto a white bitmap of the icon's size,
// ".emf"/".wmf" played onto a white bitmap of the fitted size, ".png" as DecodePng reads it.
// Throws PictureTypeError ("Can Not read Picture type") for any other extension,
// GIFException for a GIF file the codec refuses, PictureFileError (naming the file and the
// fault) for every other file that can not be read.
Bitmap LoadPictureFile(const std::string& path);

}  // namespace grabwell
