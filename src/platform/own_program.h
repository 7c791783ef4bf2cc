#pragma once
// The file of the running program, as the kernel names it.
#include <filesystem>

namespace grabwell {

// This program's own file (absolute, links resolved); empty when the kernel does not say.
std::filesystem::path OwnProgramFile();

}  // namespace grabwell
