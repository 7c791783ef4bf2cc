#pragma once
// Length limits on user texts count characters, not bytes: a cut never splits a UTF-8 sequence.
#include <cstddef>
#include <string>
#include <string_view>

namespace grabwell {

// The first `count` characters of a UTF-8 text. Every byte that is not a continuation byte
// starts a character; stray continuation bytes stay with the character before them.
std::string CutToCharacters(std::string_view text, std::size_t count);

}  // namespace grabwell
