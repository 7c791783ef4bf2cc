#include "base/utf8.h"

namespace grabwell {
namespace {

// The lead byte at text[at] with all its continuation bytes: its length and the code point its
// bits spell, or length 0 when the sequence is not complete. Says nothing about overlong forms,
// surrogates or code points beyond U+10FFFF.
Utf8Char sequenceAt(std::string_view text, std::size_t at) {
    const auto b0 = static_cast<unsigned char>(text[at]);
    Utf8Char c;
    if (b0 < 0x80) return {b0, 1};
    if ((b0 & 0xE0) == 0xC0) {
        c = {char32_t(b0 & 0x1F), 2};
    } else if ((b0 & 0xF0) == 0xE0) {
        c = {char32_t(b0 & 0x0F), 3};
    } else if ((b0 & 0xF8) == 0xF0) {
        c = {char32_t(b0 & 0x07), 4};
    } else {
        return {};
    }
    if (at + c.length > text.size()) return {};
    for (std::size_t k = 1; k < c.length; ++k) {
        const auto b = static_cast<unsigned char>(text[at + k]);
        if ((b & 0xC0) != 0x80) return {};
        c.codePoint = (c.codePoint << 6) | (b & 0x3F);
    }
    return c;
}

}  // namespace

Utf8Char decodeUtf8(std::string_view text, std::size_t at) {
    const Utf8Char c = sequenceAt(text, at);
    // The smallest code point each length may carry; anything below is an overlong form.
    constexpr char32_t kShortest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c.length == 0 || c.codePoint < kShortest[c.length] || c.codePoint > 0x10FFFF ||
        (c.codePoint >= 0xD800 && c.codePoint <= 0xDFFF))
        return {};
    return c;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::size_t characterLength(std::string_view text, std::size_t at) {
    const std::size_t length = sequenceAt(text, at).length;
    return length == 0 ? 1 : length;
}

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

std::string_view firstWholeBytes(std::string_view text, std::size_t maxBytes) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t next = i + characterLength(text, i);
        if (next > maxBytes) break;
        i = next;
    }
    return text.substr(0, i);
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
