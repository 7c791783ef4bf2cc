#include "files/picture_errors.h"

#include <atomic>

namespace grabwell {

namespace {
std::atomic<long long> g_maxPixels{kMaxPicturePixels};
}

long long MaxPicturePixels() { return g_maxPixels.load(); }
void SetMaxPicturePixels(long long pixels) { g_maxPixels.store(pixels); }

void CheckPictureSize(long long width, long long height, const char* format) {
    if (width <= 0 || height <= 0)
        throw DecodeError(std::string("the ") + format + " has no picture size (" + std::to_string(width) + " by " +
                          std::to_string(height) + ")");
    if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > MaxPicturePixels())
        throw DecodeError(std::string("the ") + format + " is too large (" + std::to_string(width) + " by " +
                          std::to_string(height) + " pixels)");
}

}  // namespace grabwell
