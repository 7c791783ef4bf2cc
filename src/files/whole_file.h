#pragma once
// Reading a whole file into memory.
#include <cstdint>
#include <string>
#include <vector>

namespace grabwell {

// Throws DecodeError naming the system's reason (missing file, no permission, a folder...).
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

}  // namespace grabwell
