#pragma once
// The custom size of the rectangle overlay's fixed rectangle (its menu item "自定义矩形"): a width,
// then a height, each asked until the answer is an integer within its bounds or the question is
// cancelled. A value counts once it is accepted; a cancelled question keeps what was in force.
#include <functional>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "capture/rectangle_selection.h"

namespace grabwell {

struct SizeQuestion {
    std::string caption, prompt;
    int largest = 0;  // the smallest is always 16
};

// The bounds follow the capture area's right and bottom edges, less 10.
SizeQuestion WidthQuestion(const Rect& captureBounds);
SizeQuestion HeightQuestion(const Rect& captureBounds);

// The answer as an accepted side, or nullopt when it is to be asked again: not an integer, or
// outside 16 .. the question's largest.
std::optional<int> AcceptedSide(const std::string& answer, const SizeQuestion& question);

// Shows the question with the text in its field; nullopt when cancelled.
using AskText = std::function<std::optional<std::string>(const SizeQuestion&, const std::string& text)>;

// Asks for a side until it is accepted, the field showing `current` first and then the answer just
// refused; nullopt when cancelled.
std::optional<int> AskSide(const AskText& ask, const SizeQuestion& question, int current);

// The whole dialog. An accepted width becomes the fixed and the custom width at once, also when
// the height is cancelled afterwards; likewise the height. True when both were accepted.
bool AskCustomSize(const AskText& ask, const Rect& captureBounds, RectangleMemory& memory, int& customWidth,
                   int& customHeight);

}  // namespace grabwell
