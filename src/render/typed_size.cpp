#include "render/typed_size.h"

#include <charconv>

namespace grabwell {

std::optional<int> ParseTypedSide(std::string_view text, ValueRange range) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!range.contains(value)) return std::nullopt;
    return value;
}

}  // namespace grabwell
