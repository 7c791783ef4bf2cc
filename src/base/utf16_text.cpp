#include "base/utf16_text.h"

#include "base/byte_order.h"
#include "base/utf8.h"

namespace grabwell {
namespace {

constexpr char32_t kEscapedByteBase = 0xDC00;

}  // namespace

std::vector<std::uint8_t> utf16leFromUtf8(std::string_view text) {
    std::vector<std::uint8_t> out;
    ByteWriter units(out);
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = decodeUtf8(text, i);
        if (c.length == 0) {
            units.u16(std::uint16_t(kEscapedByteBase + static_cast<unsigned char>(text[i])));
            ++i;
            continue;
        }
        if (c.codePoint >= 0x10000) {
            const char32_t v = c.codePoint - 0x10000;
            units.u16(std::uint16_t(0xD800 + (v >> 10)));
            units.u16(std::uint16_t(0xDC00 + (v & 0x3FF)));
        } else {
            units.u16(std::uint16_t(c.codePoint));
        }
        i += c.length;
    }
    units.u16(0);
    return out;
}

std::string utf8FromUtf16le(std::span<const std::uint8_t> bytes) {
    std::string out;
    const std::size_t units = bytes.size() / 2;
    auto unit = [&](std::size_t k) -> char32_t { return readU16(bytes.data() + 2 * k); };
    for (std::size_t k = 0; k < units; ++k) {
        const char32_t u = unit(k);
        if (u == 0) break;
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units && unit(k + 1) >= 0xDC00 && unit(k + 1) <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(k + 1) - 0xDC00));
            ++k;
        } else if (u >= kEscapedByteBase + 0x80 && u <= kEscapedByteBase + 0xFF) {
            out += char(u - kEscapedByteBase);
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

}  // namespace grabwell
