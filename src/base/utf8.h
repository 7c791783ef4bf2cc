#pragma once
// UTF-8 texts: decoding and encoding code points, and counting and cutting by characters.
//
// Two readings of the bytes, for two jobs:
// - decodeUtf8 is strict (shortest form, no surrogate, at most U+10FFFF): what it accepts can be
//   re-encoded into the same bytes, which the registry's texts rely on.
// - characters, for counting and cutting, are lenient: a lead byte with all its continuation
//   bytes is one character even when decodeUtf8 would refuse it (an overlong form, say), and a
//   byte outside any such sequence counts as one character of its own. So a cut never splits a
//   sequence and never fails.
#include <cstddef>
#include <string>
#include <string_view>

namespace grabwell {

struct Utf8Char {
    char32_t codePoint = 0;
    std::size_t length = 0;  // bytes; 0 when the bytes are not well-formed UTF-8
};

// The code point that starts at text[at] (at < text.size()).
Utf8Char decodeUtf8(std::string_view text, std::size_t at);
// Appends the UTF-8 bytes of a code point (at most U+10FFFF).
void appendUtf8(std::string& out, char32_t codePoint);

// Bytes of the character that starts at text[at] (at < text.size()).
std::size_t characterLength(std::string_view text, std::size_t at);
std::size_t characterCount(std::string_view text);
// The first `count` characters.
std::string firstCharacters(std::string_view text, std::size_t count);
// The longest start of text of at most maxBytes bytes that ends between two characters.
std::string_view firstWholeBytes(std::string_view text, std::size_t maxBytes);
// True when no byte stands outside a lead-and-continuation sequence.
bool isUtf8(std::string_view text);

}  // namespace grabwell
