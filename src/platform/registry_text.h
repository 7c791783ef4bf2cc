#pragma once
// The registry's keys and values as Windows .reg text ("Windows Registry Editor Version 5.00"),
// encoded in UTF-8, so the file can be read and mended with any text editor.
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/registry.h"

namespace grabwell {

constexpr std::string_view RegFileHeader = "Windows Registry Editor Version 5.00";

class RegistryFormatError : public std::runtime_error {
public:
    RegistryFormatError(int line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// Reads a whole .reg text (UTF-8, with or without a byte-order mark; UTF-16LE with its mark is
// accepted too). Anything that is not well-formed fails with RegistryFormatError: a file cut off
// in the middle of a value must never be taken for a good one.
RegistryData parseRegistryText(std::string_view text);

// Writes every key and value. Texts go out quoted, with \\ and \" escaped; a text that a quoted
// line cannot carry (line breaks, control characters, bytes that are not UTF-8) goes out as
// hex(1) in UTF-16LE, which keeps it exactly.
std::string formatRegistryText(const RegistryData& data);

}  // namespace grabwell
