#include "capture/custom_size.h"

#include <charconv>
#include <cstdint>

namespace grabwell {
namespace {

constexpr int kSmallestSide = 16;
constexpr int kEdgeMargin = 10;

SizeQuestion question(const char* caption, const char* what, int largest) {
    return {caption,
            std::string("Enter the ") + what + " ( " + std::to_string(kSmallestSide) + " - " + std::to_string(largest) +
                " )",
            largest};
}

// An integer as the input query takes it: blanks before it, a sign, decimal digits, nothing after.
std::optional<std::int64_t> integerOf(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return std::nullopt;
    if (text[i] == '+') ++i;
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + i, end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

SizeQuestion WidthQuestion(const Rect& captureBounds) {
    return question("Customized Rectangle Width", "Width", captureBounds.right - kEdgeMargin);
}

SizeQuestion HeightQuestion(const Rect& captureBounds) {
    return question("Customized Rectangle Height", "Height", captureBounds.bottom - kEdgeMargin);
}

std::optional<int> AcceptedSide(const std::string& answer, const SizeQuestion& q) {
    const auto value = integerOf(answer);
    if (!value || *value < kSmallestSide || *value > q.largest) return std::nullopt;
    return int(*value);
}

std::optional<int> AskSide(const AskText& ask, const SizeQuestion& q, int current) {
    std::string text = std::to_string(current);
    for (;;) {
        const auto answer = ask(q, text);
        if (!answer) return std::nullopt;
        if (const auto side = AcceptedSide(*answer, q)) return side;
        text = *answer;
    }
}

bool AskCustomSize(const AskText& ask, const Rect& captureBounds, RectangleMemory& memory, int& customWidth,
                   int& customHeight) {
    const auto width = AskSide(ask, WidthQuestion(captureBounds), customWidth);
    if (!width) return false;
    memory.FixedWidth = customWidth = *width;
    const auto height = AskSide(ask, HeightQuestion(captureBounds), customHeight);
    if (!height) return false;
    memory.FixedHeight = customHeight = *height;
    return true;
}

}  // namespace grabwell
