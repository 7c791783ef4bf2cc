#pragma once
// The picture formats by file extension: what loads each one, what writes it, and the names the
// file dialogs' filters give it.
#include <span>
#include <string>
#include <string_view>

#include "platform/bitmap.h"

namespace grabwell {

struct PictureFormat {
    const char* extension;  // lower case, dot included
    const char* saveName;   // in the save dialog's filter
    const char* loadName;   // in the load dialog's filter
    // Decodes the file at the path; throws as LoadPictureFile says.
    Bitmap (*load)(const std::string& path);
    // Writes the displayed picture to the name, replacing the file only by a complete new one;
    // throws on failure. Null for a format that is only read.
    void (*write)(const std::string& name, Bitmap& displayed, bool transparent);
};

// Every format, in the order of the dialogs' filters: ".gif", ".jpg", ".jpeg", ".bmp", ".ico",
// ".emf", ".wmf", ".png".
std::span<const PictureFormat> PictureFormats();

// The format of a lower-case extension; null when there is none.
const PictureFormat* PictureFormatOf(std::string_view extension);

}  // namespace grabwell
