#include "platform/registry_text.h"

#include <algorithm>
#include <cstdio>

#include "base/byte_order.h"
#include "base/utf16_text.h"
#include "base/utf8.h"

namespace grabwell {
namespace {

// ---- Text encodings -------------------------------------------------------------------------

// A text a quoted line can carry: well-formed UTF-8 without control characters.
bool isPlainUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const Utf8Char c = decodeUtf8(s, i);
        if (c.length == 0 || c.codePoint < 0x20) return false;
        i += c.length;
    }
    return true;
}

// ---- Reading ---------------------------------------------------------------------------------

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::string_view trimLeft(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class RegTextReader {
public:
    explicit RegTextReader(std::string_view text) : text_(text) {}

    RegistryData read() {
        bool sawHeader = false;
        while (nextLine()) {
            std::string_view line = trimRight(line_);
            if (trimLeft(line).empty() || line.front() == ';') continue;
            if (!sawHeader) {
                if (line != RegFileHeader) fail("not a registry file (header missing)");
                sawHeader = true;
                continue;
            }
            if (line.front() == '[') {
                readKeyLine(line);
            } else if (line.front() == '"' || line.front() == '@') {
                readValueLine(line);
            } else {
                fail("unexpected text");
            }
        }
        if (!sawHeader) fail("not a registry file (empty)");
        return std::move(data_);
    }

private:
    [[noreturn]] void fail(const std::string& what) const { throw RegistryFormatError(lineNo_, what); }

    bool nextLine() {
        if (pos_ >= text_.size()) return false;
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        line_ = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        ++lineNo_;
        return true;
    }

    void readKeyLine(std::string_view line) {
        if (line.back() != ']' || line.size() < 3) fail("key line without its closing ]");
        std::string_view path = line.substr(1, line.size() - 2);
        bool remove = path.front() == '-';
        if (remove) path.remove_prefix(1);
        if (path.substr(0, 5) != "HKEY_") fail("key outside the registry's roots");
        if (remove) {
            data_.deleteKey(path);
            key_.clear();
        } else {
            data_.createKey(path);
            key_ = path;
        }
    }

    // A quoted string starting at s[0] == '"'; returns the rest after the closing quote.
    std::string_view readQuoted(std::string_view s, std::string& out) {
        for (std::size_t i = 1; i < s.size(); ++i) {
            char c = s[i];
            if (c == '"') return s.substr(i + 1);
            if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) {
                out += s[++i];
            } else {
                out += c;
            }
        }
        fail("text without its closing quote");
    }

    void readValueLine(std::string_view line) {
        if (key_.empty()) fail("value outside a key");
        std::string name;
        std::string_view rest;
        if (line.front() == '@') {
            rest = line.substr(1);
        } else {
            rest = readQuoted(line, name);
        }
        rest = trimLeft(rest);
        if (rest.empty() || rest.front() != '=') fail("value without =");
        rest = trimLeft(rest.substr(1));

        if (rest == "-") {
            data_.deleteValue(key_, name);
        } else if (!rest.empty() && rest.front() == '"') {
            std::string text;
            if (!trimLeft(readQuoted(rest, text)).empty()) fail("text after the closing quote");
            // A text ends at its first zero, as every text of the registry does (hex(1) too).
            text.resize(std::min(text.size(), text.find('\0')));
            data_.setValue(key_, name, RegValue::string(std::move(text)));
        } else if (rest.substr(0, 6) == "dword:") {
            data_.setValue(key_, name, RegValue::integer(readDword(rest.substr(6))));
        } else if (rest.substr(0, 3) == "hex") {
            readHexValue(name, std::string(rest.substr(3)));
        } else {
            fail("unknown value type");
        }
    }

    std::int32_t readDword(std::string_view digits) {
        if (digits.size() != 8) fail("dword without its eight hex digits");
        std::uint32_t v = 0;
        for (char c : digits) {
            int d = hexDigit(c);
            if (d < 0) fail("dword with a non-hex digit");
            v = (v << 4) | std::uint32_t(d);
        }
        return std::int32_t(v);
    }

    void readHexValue(const std::string& name, std::string rest) {
        std::uint32_t type = std::uint32_t(RegType::Binary);
        if (!rest.empty() && rest.front() == '(') {
            std::size_t close = rest.find(')');
            if (close == std::string::npos || close == 1 || close > 9) fail("hex type without its )");
            type = 0;
            for (std::size_t i = 1; i < close; ++i) {
                int d = hexDigit(rest[i]);
                if (d < 0) fail("hex type with a non-hex digit");
                type = (type << 4) | std::uint32_t(d);
            }
            rest.erase(0, close + 1);
        }
        if (rest.empty() || rest.front() != ':') fail("hex value without :");
        rest.erase(0, 1);
        // Long byte lists continue on the next line after a trailing backslash; a list that is
        // all blanks (a blank line after the backslash) ends there.
        while (!trimRight(rest).empty() && trimRight(rest).back() == '\\') {
            rest = std::string(trimRight(rest));
            rest.pop_back();
            if (!nextLine()) fail("byte list cut off");
            rest += trimLeft(trimRight(line_));
        }
        std::vector<std::uint8_t> bytes = readBytes(trimRight(rest));
        RegValue v;
        if (type == std::uint32_t(RegType::Sz) || type == std::uint32_t(RegType::ExpandSz)) {
            if (bytes.size() % 2 != 0) fail("text of an odd number of bytes");
            std::string text = utf8FromUtf16le(bytes);
            v = type == std::uint32_t(RegType::Sz) ? RegValue::string(std::move(text))
                                                    : RegValue::expandString(std::move(text));
        } else if (type == std::uint32_t(RegType::Dword)) {
            if (bytes.size() != 4) fail("dword of other than four bytes");
            v = RegValue::integer(std::int32_t(readU32(bytes.data())));
        } else {
            v = RegValue::other(type, std::move(bytes));
        }
        data_.setValue(key_, name, std::move(v));
    }

    std::vector<std::uint8_t> readBytes(std::string_view list) {
        std::vector<std::uint8_t> bytes;
        if (list.empty()) return bytes;
        std::size_t i = 0;
        while (true) {
            std::string_view item = list.substr(i, list.find(',', i) - i);
            item = trimLeft(trimRight(item));
            if (item.empty() || item.size() > 2) fail("bad byte in a hex list");
            int v = 0;
            for (char c : item) {
                int d = hexDigit(c);
                if (d < 0) fail("bad byte in a hex list");
                v = v * 16 + d;
            }
            bytes.push_back(std::uint8_t(v));
            std::size_t comma = list.find(',', i);
            if (comma == std::string_view::npos) break;
            i = comma + 1;
        }
        return bytes;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string_view line_;
    int lineNo_ = 0;
    std::string key_;
    RegistryData data_;
};

// ---- Writing ---------------------------------------------------------------------------------

void appendQuoted(std::string& out, std::string_view s) {
    out += '"';
    for (char c : s) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    out += '"';
}

void appendHex(std::string& out, std::string_view prefix, const std::vector<std::uint8_t>& bytes,
               std::size_t lineStart) {
    out += prefix;
    char buf[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (out.size() - lineStart > 76) {
            out += "\\\n  ";
            lineStart = out.size() - 2;
        }
        std::snprintf(buf, sizeof buf, "%02x", bytes[i]);
        out += buf;
        if (i + 1 < bytes.size()) out += ',';
    }
}

void appendValue(std::string& out, const std::string& name, const RegValue& v) {
    std::size_t lineStart = out.size();
    if (name.empty()) {
        out += '@';
    } else {
        appendQuoted(out, name);
    }
    out += '=';
    if (v.is(RegType::Dword)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "dword:%08x", std::uint32_t(v.dword));
        out += buf;
    } else if (v.is(RegType::Sz) && isPlainUtf8(v.text)) {
        appendQuoted(out, v.text);
    } else if (v.is(RegType::Sz)) {
        appendHex(out, "hex(1):", utf16leFromUtf8(v.text), lineStart);
    } else if (v.is(RegType::ExpandSz)) {
        appendHex(out, "hex(2):", utf16leFromUtf8(v.text), lineStart);
    } else if (v.is(RegType::Binary)) {
        appendHex(out, "hex:", v.raw, lineStart);
    } else {
        char buf[24];
        std::snprintf(buf, sizeof buf, "hex(%x):", v.type);
        appendHex(out, buf, v.raw, lineStart);
    }
    out += '\n';
}

}  // namespace

RegistryData parseRegistryText(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") return RegTextReader(text.substr(3)).read();
    if (text.substr(0, 2) == "\xFF\xFE") {
        if (text.size() % 2 != 0) throw RegistryFormatError(0, "UTF-16 text of an odd number of bytes");
        const std::string_view units = text.substr(2);
        std::string utf8 = utf8FromUtf16le({reinterpret_cast<const std::uint8_t*>(units.data()), units.size()});
        return RegTextReader(utf8).read();
    }
    return RegTextReader(text).read();
}

std::string formatRegistryText(const RegistryData& data) {
    std::string out(RegFileHeader);
    out += "\n\n";
    for (const RegKeyData& key : data.keys()) {
        out += '[';
        out += key.path;
        out += "]\n";
        for (const auto& [name, value] : key.values) appendValue(out, name, value);
        out += '\n';
    }
    return out;
}

}  // namespace grabwell
