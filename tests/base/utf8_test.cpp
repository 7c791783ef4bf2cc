#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace grabwell {
namespace {

TEST(Utf8, IsUtf8) {
    struct Case { const char* text; bool utf8; };
    const Case cases[] = {
        {"", true},
        {"Saturday", true},
        {"星期六", true},
        {"caf\xC3\xA9", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xE6\x98", false},          // cut short at the end
        {"\xE6\x98x", false},         // a lead byte without its continuation
        {"\x80", false},              // a lone continuation byte
        {"Sat\xFF", false},           // never a lead byte
        {"\xE9t\xE9", false},         // Latin-1
    };
    for (const Case& c : cases) EXPECT_EQ(isUtf8(c.text), c.utf8) << c.text;
}

TEST(Utf8, CutsWholeCharacters) {
    EXPECT_EQ(firstCharacters("星期六", 2), "星期");
    EXPECT_EQ(characterCount("星期六"), 3u);
    // A stray byte counts as one character and is kept as it is.
    EXPECT_EQ(firstCharacters("a\xFF" "b", 2), "a\xFF");
    EXPECT_EQ(firstCharacters("ab", 5), "ab");
}

// Counting and cutting are lenient: a complete sequence counts as one character even where
// decoding refuses it, so a cut never splits its bytes.
TEST(Utf8, CountsMalformedSequencesWhole) {
    EXPECT_EQ(characterCount("\xC0\x80x"), 2u);       // overlong NUL: one character, then x
    EXPECT_EQ(characterCount("\xED\xA0\x80"), 1u);    // an encoded surrogate
    EXPECT_EQ(characterCount("\xE6\x98"), 2u);         // cut short: two stray bytes
    EXPECT_EQ(firstCharacters("\xC0\x80x", 1), "\xC0\x80");
    EXPECT_TRUE(isUtf8("\xC0\x80"));
    EXPECT_EQ(characterLength("a\xF0\x9F\x98\x80", 1), 4u);
}

TEST(Utf8, FirstWholeBytesEndsBetweenCharacters) {
    struct Case { const char* text; std::size_t maxBytes; const char* cut; };
    const Case cases[] = {
        {"abc", 2, "ab"},
        {"abc", 9, "abc"},
        {"星期六", 8, "星期"},     // three bytes each: the second ends at 6
        {"星期六", 9, "星期六"},
        {"a星", 3, "a"},
        {"星", 0, ""},
        {"a\xFF" "b", 2, "a\xFF"},  // a stray byte is a character of its own
    };
    for (const Case& c : cases) EXPECT_EQ(firstWholeBytes(c.text, c.maxBytes), c.cut) << c.text << " " << c.maxBytes;
}

// Decoding is strict: only the shortest form of a code point that is not a surrogate and not
// beyond U+10FFFF, so what it accepts encodes back into the same bytes.
TEST(Utf8, DecodesOnlyWellFormedSequences) {
    struct Case { const char* text; char32_t codePoint; std::size_t length; };
    const Case cases[] = {
        {"A", U'A', 1},
        {"\xC3\xA9", U'\u00E9', 2},
        {"\xE6\x98\x9F", U'\u661F', 3},
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
        {"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
        {"\xC0\x80", 0, 0},            // overlong
        {"\xE0\x9F\xBF", 0, 0},        // overlong
        {"\xF0\x8F\xBF\xBF", 0, 0},    // overlong
        {"\xED\xA0\x80", 0, 0},        // surrogate
        {"\xF4\x90\x80\x80", 0, 0},    // beyond U+10FFFF
        {"\xE6\x98", 0, 0},            // cut short
        {"\x80", 0, 0},                // lone continuation
        {"\xFF", 0, 0},
    };
    for (const Case& c : cases) {
        const Utf8Char d = decodeUtf8(c.text, 0);
        EXPECT_EQ(d.length, c.length) << c.text;
        if (c.length == 0) continue;
        EXPECT_EQ(d.codePoint, c.codePoint) << c.text;
        std::string again;
        appendUtf8(again, d.codePoint);
        EXPECT_EQ(again, c.text);
    }
}

}  // namespace
}  // namespace grabwell
