#include "base/utf8.h"

namespace grabwell {
namespace {

// Length of the character that starts at text[i].
std::size_t characterLength(std::string_view text, std::size_t i) {
    auto b0 = static_cast<unsigned char>(text[i]);
    std::size_t len = b0 < 0x80 ? 1 : (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 1;
    if (len == 1 || i + len > text.size()) return 1;
    for (std::size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return len;
}

}  // namespace

std::size_t characterCount(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += characterLength(text, i)) ++n;
    return n;
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < text.size(); ++n) i += characterLength(text, i);
    return std::string(text.substr(0, i));
}

bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = characterLength(text, i);
        if (len == 1 && static_cast<unsigned char>(text[i]) >= 0x80) return false;
        i += len;
    }
    return true;
}

}  // namespace grabwell
