// The typed registry (keys, values, the reading rules) and its .reg text form.
#include <gtest/gtest.h>

#include "platform/registry.h"
#include "platform/registry_text.h"

namespace grabwell {
namespace {

constexpr const char* Key = "SOFTWARE\\Grabwell\\V5.10";
constexpr const char* FullKey = "HKEY_CURRENT_USER\\SOFTWARE\\Grabwell\\V5.10";

TEST(Registry, ReadsFollowTheTypeRules) {
    MemoryRegistryStore store;
    store.setValue(FullKey, "Int", RegValue::integer(-7));
    store.setValue(FullKey, "Text", RegValue::string("页脚"));
    store.setValue(FullKey, "Expand", RegValue::expandString("%TEMP%\\x"));
    store.setValue(FullKey, "Blob", RegValue::other(3, {1, 2}));
    Registry reg(store);
    ASSERT_TRUE(reg.OpenKey(Key, false));

    EXPECT_EQ(reg.ReadInteger("Int"), -7);
    EXPECT_EQ(reg.ReadInteger("int"), -7) << "names compare without case";
    EXPECT_TRUE(reg.ReadBool("Int")) << "any non-zero integer is on";
    EXPECT_THROW(reg.ReadInteger("Missing"), RegistryError);
    EXPECT_THROW(reg.ReadBool("Missing"), RegistryError);
    EXPECT_THROW(reg.ReadInteger("Text"), RegistryError);
    EXPECT_THROW(reg.ReadInteger("Blob"), RegistryError);

    EXPECT_EQ(reg.ReadString("Text"), "页脚");
    EXPECT_EQ(reg.ReadString("Expand"), "%TEMP%\\x") << "read as plain text, not expanded";
    EXPECT_EQ(reg.ReadString("Missing"), "");
    EXPECT_THROW(reg.ReadString("Int"), RegistryError);
    EXPECT_THROW(reg.ReadString("Blob"), RegistryError);
}

TEST(Registry, WritesFlagsAsZeroOrOne) {
    MemoryRegistryStore store;
    Registry reg(store);
    ASSERT_TRUE(reg.OpenKey(Key, true));
    reg.WriteBool("On", true);
    reg.WriteBool("Off", false);
    reg.WriteString("T", "a");
    EXPECT_EQ(*store.findValue(FullKey, "On"), RegValue::integer(1));
    EXPECT_EQ(*store.findValue(FullKey, "Off"), RegValue::integer(0));
    EXPECT_EQ(*store.findValue(FullKey, "T"), RegValue::string("a"));
}

TEST(Registry, OpenTestDeleteAndCloseKeys) {
    MemoryRegistryStore store;
    Registry reg(store);
    EXPECT_FALSE(reg.KeyExists(Key));
    EXPECT_FALSE(reg.OpenKey(Key, false));
    EXPECT_FALSE(reg.hasCurrentKey());
    EXPECT_THROW(reg.WriteInteger("x", 1), RegistryError) << "no key open";

    ASSERT_TRUE(reg.OpenKey(Key, true));
    reg.WriteInteger("x", 1);
    EXPECT_EQ(store.flushCount(), 0);
    reg.CloseKey();
    EXPECT_EQ(store.flushCount(), 1) << "closing writes at once";
    EXPECT_TRUE(reg.KeyExists(Key));
    EXPECT_TRUE(reg.KeyExists("SOFTWARE\\Grabwell")) << "a parent of a key exists";
    EXPECT_TRUE(reg.KeyExists("software\\grabwell\\v5.10"));

    store.setValue(std::string(FullKey) + "\\Sub", "y", RegValue::integer(2));
    store.setValue("HKEY_CURRENT_USER\\SOFTWARE\\Other", "z", RegValue::integer(3));
    EXPECT_TRUE(reg.DeleteKey(Key));
    EXPECT_EQ(store.flushCount(), 2) << "a deletion is written at once";
    EXPECT_FALSE(reg.KeyExists(Key));
    EXPECT_FALSE(reg.KeyExists(std::string(Key) + "\\Sub"));
    EXPECT_TRUE(reg.KeyExists("SOFTWARE\\Other"));
    EXPECT_FALSE(reg.DeleteKey(Key));

    reg.setRoot(RegRoot::LocalMachine);
    EXPECT_FALSE(reg.KeyExists("SOFTWARE\\Other")) << "roots are separate";
}

// ---- .reg text ------------------------------------------------------------------------------

RegistryData sampleData() {
    RegistryData d;
    d.setValue(FullKey, "HotKey0", RegValue::integer(44));
    d.setValue(FullKey, "Negative", RegValue::integer(-1));
    d.setValue(FullKey, "Footer", RegValue::string("Grabwell 页脚 \"引号\" C:\\temp\\"));
    d.setValue(FullKey, "Empty", RegValue::string(""));
    d.setValue(FullKey, "Lines", RegValue::string("one\r\ntwo\tthree"));
    d.setValue(FullKey, "NotUtf8", RegValue::string("bad\xFF\xC3(byte\x80"));
    d.setValue(FullKey, "Wide", RegValue::string("emoji \xF0\x9F\x98\x80"));
    d.setValue(FullKey, "Expand", RegValue::expandString("%TEMP%\\文件"));
    d.setValue(FullKey, "Blob", RegValue::other(3, std::vector<std::uint8_t>(60, 0xAB)));
    d.setValue(FullKey, "Qword", RegValue::other(11, {1, 0, 0, 0, 0, 0, 0, 0}));
    d.setValue(FullKey, "", RegValue::string("default value"));
    d.createKey("HKEY_CURRENT_USER\\SOFTWARE\\Empty");
    return d;
}

TEST(RegistryText, RoundTripKeepsEveryValueExactly) {
    RegistryData d = sampleData();
    std::string text = formatRegistryText(d);
    EXPECT_EQ(parseRegistryText(text), d) << text;
}

TEST(RegistryText, WritesTheWindowsForm) {
    RegistryData d;
    d.setValue(FullKey, "HotKey0", RegValue::integer(44));
    d.setValue(FullKey, "Neg", RegValue::integer(-2));
    d.setValue(FullKey, "Footer", RegValue::string("a\\b\"c 页"));
    d.setValue(FullKey, "Ex", RegValue::expandString("%A%"));
    EXPECT_EQ(formatRegistryText(d),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_CURRENT_USER\\SOFTWARE\\Grabwell\\V5.10]\n"
              "\"HotKey0\"=dword:0000002c\n"
              "\"Neg\"=dword:fffffffe\n"
              "\"Footer\"=\"a\\\\b\\\"c 页\"\n"
              "\"Ex\"=hex(2):25,00,41,00,25,00,00,00\n"
              "\n");
}

TEST(RegistryText, ReadsWhatRegeditWrites) {
    // CRLF line ends, a comment, a wrapped hex list, hex(1) and hex(4), a deleted value.
    std::string text =
        "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n"
        "; settings\r\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\Grabwell\\V5.10]\r\n"
        "\"A\"=dword:0000002C\r\n"
        "\"Path\"=hex(2):25,00,54,00,\\\r\n"
        "  45,00,25,00,00,00\r\n"
        "\"T\"=hex(1):61,00,62,00,00,00\r\n"
        "\"D\"=hex(4):2c,00,00,00\r\n"
        "\"Gone\"=dword:00000001\r\n"
        "\"Gone\"=-\r\n"
        "@=\"x\"\r\n";
    RegistryData d = parseRegistryText(text);
    EXPECT_EQ(*d.findValue(FullKey, "A"), RegValue::integer(44));
    EXPECT_EQ(*d.findValue(FullKey, "Path"), RegValue::expandString("%TE%"));
    EXPECT_EQ(*d.findValue(FullKey, "T"), RegValue::string("ab"));
    EXPECT_EQ(*d.findValue(FullKey, "D"), RegValue::integer(44));
    EXPECT_EQ(d.findValue(FullKey, "Gone"), nullptr);
    EXPECT_EQ(*d.findValue(FullKey, ""), RegValue::string("x"));
}

TEST(RegistryText, ReadsUtf16WithItsMark) {
    std::string utf8 = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n\"F\"=\"页\"\r\n";
    std::string utf16 = "\xFF\xFE";
    // Every character above is in the Basic Multilingual Plane; 页 is U+9875.
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c == 0xE9) {  // the three bytes of 页
            utf16 += "\x75\x98";
            i += 2;
        } else {
            utf16 += char(c);
            utf16 += '\0';
        }
    }
    RegistryData d = parseRegistryText(utf16);
    EXPECT_EQ(*d.findValue("HKEY_CURRENT_USER\\K", "F"), RegValue::string("页"));
}

// A continued byte list whose next line is blank is an empty list, read without looking
// before the start of the text.
TEST(RegistryText, BlankContinuationLineEndsAnEmptyByteList) {
    const RegistryData d = parseRegistryText(
        "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\K]\n\"A\"=hex: \\\n\n\"B\"=dword:00000002\n");
    EXPECT_EQ(*d.findValue("HKEY_CURRENT_USER\\K", "A"), RegValue::other(std::uint32_t(RegType::Binary), {}));
    EXPECT_EQ(d.findValue("HKEY_CURRENT_USER\\K", "B")->dword, 2);
}

// A zero inside a quoted text ends it, as it ends a hex(1) text: what is read is what the next
// save writes and the next read gives back.
TEST(RegistryText, QuotedTextEndsAtItsFirstZero) {
    const std::string zero(1, '\0');
    const RegistryData d = parseRegistryText("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\K]\n"
                                             "\"A\"=\"ab" + zero + "cd\"\n");
    EXPECT_EQ(*d.findValue("HKEY_CURRENT_USER\\K", "A"), RegValue::string("ab"));
    EXPECT_EQ(parseRegistryText(formatRegistryText(d)), d);
}

struct BadText {
    const char* what;
    std::string text;
    friend void PrintTo(const BadText& b, std::ostream* os) { *os << b.what; }
};

class RegistryTextDamaged : public ::testing::TestWithParam<BadText> {};

TEST_P(RegistryTextDamaged, IsRefused) {
    EXPECT_THROW(parseRegistryText(GetParam().text), RegistryFormatError) << GetParam().what;
}

const std::string H = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\K]\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryTextDamaged,
    ::testing::Values(BadText{"empty", ""}, BadText{"no header", "[HKEY_CURRENT_USER\\K]\n"},
                      BadText{"old header", "REGEDIT4\n"},
                      BadText{"cut in a text", H + "\"Footer\"=\"Grabwell Ver"},
                      BadText{"cut in a name", H + "\"Foo"},
                      BadText{"cut after =", H + "\"A\"="},
                      BadText{"cut in a dword", H + "\"A\"=dword:0000"},
                      BadText{"cut in a key line", H + "[HKEY_CURRENT_USER\\So"},
                      BadText{"cut after a continued hex line", H + "\"A\"=hex:01,02,\\\n"},
                      BadText{"hex ending in a comma", H + "\"A\"=hex:01,02,"},
                      BadText{"bad hex byte", H + "\"A\"=hex:01,zz"},
                      BadText{"odd text bytes", H + "\"A\"=hex(1):61,00,62"},
                      BadText{"value outside a key",
                              "Windows Registry Editor Version 5.00\n\"A\"=dword:00000001\n"},
                      BadText{"key outside the roots", "Windows Registry Editor Version 5.00\n[Foo]\n"},
                      BadText{"text after the quote", H + "\"A\"=\"x\" y"},
                      BadText{"unknown type", H + "\"A\"=qword:1"},
                      BadText{"stray text", H + "hello\n"}));

}  // namespace
}  // namespace grabwell
