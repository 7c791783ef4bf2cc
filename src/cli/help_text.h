#pragma once
// What `grabwell-cli --help` and `grabwell-cli --version` print.
#include <string>

namespace grabwell::cli {

std::string HelpText();
std::string VersionText();

// The answer to an option that only asks about the program (--help, --version), or empty when
// the argument is not one of them.
std::string InfoOptionText(const std::string& argument);

}  // namespace grabwell::cli
