#pragma once
// Cutting texts to a number of characters. Texts are UTF-8; a character is one code point, and a
// byte that is not part of a valid sequence counts as one character, so a cut never splits a
// sequence and never fails.
#include <cstddef>
#include <string>
#include <string_view>

namespace grabwell {

std::size_t characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, std::size_t count);
// True when no byte stands outside a valid sequence.
bool isUtf8(std::string_view text);

}  // namespace grabwell
