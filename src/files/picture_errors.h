#pragma once
// The errors of the picture files.
#include <stdexcept>
#include <string>

#include "base/decode_error.h"
#include "base/picture_limits.h"

namespace grabwell {

// A picture file could not be read: names the file and the fault. GIF files keep the GIF codec's
// own GIFException instead, with its fixed messages.
class PictureFileError : public std::runtime_error {
public:
    PictureFileError(const std::string& path, const std::string& fault)
        : std::runtime_error("Can not read the picture " + path + ": " + fault), path_(path), fault_(fault) {}
    const std::string& path() const { return path_; }
    const std::string& fault() const { return fault_; }

private:
    std::string path_, fault_;
};

// The file's extension is none of those the loader knows; what() is the system's message.
class PictureTypeError : public std::runtime_error {
public:
    explicit PictureTypeError(const std::string& path) : std::runtime_error("Can Not read Picture type"), path_(path) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The pixel limit the loaders apply: kMaxPicturePixels unless lowered. The fuzz targets lower it
// to keep each run small.
long long MaxPicturePixels();
void SetMaxPicturePixels(long long pixels);

// Throws a DecodeError when width × height is not a picture we take.
void CheckPictureSize(long long width, long long height, const char* format);

}  // namespace grabwell
