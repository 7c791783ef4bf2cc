#pragma once
// Texts kept as UTF-16LE (the registry stores its texts so), carried from and to our UTF-8
// texts without loss. A byte that is not part of well-formed UTF-8 (a file name in another code
// set, say) travels as the lone surrogate U+DC00 + byte, that is U+DC80..U+DCFF, and comes back
// as the same byte; so a text made of arbitrary bytes returns exactly as it went out.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace grabwell {

// UTF-16LE with the terminating zero unit.
std::vector<std::uint8_t> utf16leFromUtf8(std::string_view text);

// The text up to the first zero unit (or the end; an odd last byte is ignored). Escaped bytes
// come back as themselves, pairs as their code point, any other lone surrogate as U+FFFD.
std::string utf8FromUtf16le(std::span<const std::uint8_t> bytes);

}  // namespace grabwell
