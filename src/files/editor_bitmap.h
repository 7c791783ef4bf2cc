#pragma once
// The bitmap file handed to the external editor.
#include <string>

#include "platform/bitmap.h"

namespace grabwell {

extern const char* const kEditorBitmapName;  // "~MyBitmap.Bmp"

// Writes displayed (a Device picture is turned into 24 bits first) as a bitmap file named
// kEditorBitmapName in tempFolder (which ends in "/") and returns its path. The folder is
// shared with other users: a symbolic link or another user's file at that name is never written
// through or replaced; that, like any write failure, throws FileWriteError.
std::string WriteEditorBitmap(Bitmap& displayed, const std::string& tempFolder);

}  // namespace grabwell
