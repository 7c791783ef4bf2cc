#include "base/utf8.h"

#include <gtest/gtest.h>

namespace grabwell {
namespace {

TEST(TextCut, IsUtf8) {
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

TEST(TextCut, CutsWholeCharacters) {
    EXPECT_EQ(firstCharacters("星期六", 2), "星期");
    EXPECT_EQ(characterCount("星期六"), 3u);
    // A stray byte counts as one character and is kept as it is.
    EXPECT_EQ(firstCharacters("a\xFF" "b", 2), "a\xFF");
    EXPECT_EQ(firstCharacters("ab", 5), "ab");
}

}  // namespace
}  // namespace grabwell
