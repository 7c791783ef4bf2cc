#pragma once
// The colour-depth list: its item texts and the pixel format each item reduces the displayed
// picture to.
#include <array>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/pixel_format.h"

namespace grabwell {

constexpr int kColourDepthItemCount = 8;

// Item texts of ComboBox1, in index order (UTF-8; the inner spaces are part of the texts).
const std::array<std::string_view, kColourDepthItemCount>& colourDepthItems();

// The pixel format of an item index; an index outside 1..7 (no selection included) is "默认",
// the screen's own format.
PixelFormat colourDepthFormat(int index);

// Before the displayed picture is resized for a new rendering: back to full colour in the
// screen's format, whatever the previous choice was.
void prepareForRendering(Bitmap& displayed);

// After the rendered picture has been drawn: through the screen's format to the chosen one, so
// the reduction always starts from full colour and takes the platform's table for its depth.
void reduceColourDepth(Bitmap& displayed, int index);

}  // namespace grabwell
