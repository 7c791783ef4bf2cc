#pragma once
// The size typed into the resize boxes beside the resize button.
#include <optional>
#include <string_view>

#include "render/picture_options.h"

namespace grabwell {

constexpr ValueRange kTypedWidthRange{16, 1280};   // Edit1
constexpr ValueRange kTypedHeightRange{16, 1024};  // Edit2

// The typed text as a side length: a decimal integer (an optional sign, then digits only) inside
// the range; nothing for any other text, which the box then replaces by the displayed side.
std::optional<int> ParseTypedSide(std::string_view text, ValueRange range);

}  // namespace grabwell
