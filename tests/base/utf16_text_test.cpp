#include "base/utf16_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace grabwell {
namespace {

TEST(Utf16Text, EncodesUnitsLittleEndianWithTheEndingZero) {
    // A, é, 星, 😀 (a surrogate pair), then the terminating zero unit.
    const std::vector<std::uint8_t> expected = {0x41, 0x00, 0xE9, 0x00, 0x1F, 0x66, 0x3D, 0xD8, 0x00, 0xDE, 0x00, 0x00};
    EXPECT_EQ(utf16leFromUtf8("A\xC3\xA9\xE6\x98\x9F\xF0\x9F\x98\x80"), expected);
    EXPECT_EQ(utf16leFromUtf8(""), (std::vector<std::uint8_t>{0, 0}));
}

// Bytes that are not UTF-8 go out as U+DC80..U+DCFF and come back as the same bytes, so any
// text survives the round trip exactly.
TEST(Utf16Text, BytesThatAreNotUtf8ComeBackExactly) {
    EXPECT_EQ(utf16leFromUtf8("\xE9t"), (std::vector<std::uint8_t>{0xE9, 0xDC, 't', 0, 0, 0}));
    const std::string texts[] = {
        "caf\xC3\xA9 / \xE6\x98\x9F\xE6\x9C\x9F",
        "Latin-1 caf\xE9",
        "\xC0\x80 overlong, \xED\xA0\x80 surrogate, \xF4\x90\x80\x80 beyond",
        "cut short \xE6\x98",
        "\x80\xFF\xFE",
        "\xF0\x9F\x98\x80",
    };
    for (const std::string& text : texts) EXPECT_EQ(utf8FromUtf16le(utf16leFromUtf8(text)), text) << text;
}

TEST(Utf16Text, DecodingStopsAtTheFirstZeroAndMendsLoneSurrogates) {
    auto decode = [](std::vector<std::uint8_t> bytes) { return utf8FromUtf16le(bytes); };
    EXPECT_EQ(decode({'a', 0, 0, 0, 'b', 0}), "a");
    EXPECT_EQ(decode({'a', 0, 'b'}), "a");                          // an odd last byte is ignored
    EXPECT_EQ(decode({0x3D, 0xD8, 'x', 0}), "\xEF\xBF\xBD" "x");     // high surrogate alone
    EXPECT_EQ(decode({0x00, 0xDE}), "\xEF\xBF\xBD");                // low surrogate outside the escapes
    EXPECT_EQ(decode({0x7F, 0xDC}), "\xEF\xBF\xBD");                // U+DC7F is no escaped byte
}

}  // namespace
}  // namespace grabwell
