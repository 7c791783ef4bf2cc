#pragma once
// The largest picture the readers take. Sizes in a header are checked against these before any
// memory is claimed, so a forged header cannot make the program allocate without bound.
#include <cstdint>

namespace grabwell {

// 128 Mi pixels: 11585 × 11585, or four 8K screens side by side.
constexpr std::int64_t kMaxPicturePixels = std::int64_t(1) << 27;
// Either side of a picture, whatever its pixel count.
constexpr int kMaxPictureSide = 1 << 16;

}  // namespace grabwell
