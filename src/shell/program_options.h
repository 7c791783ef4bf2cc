#pragma once
// The command line of the resident program `grabwell`: no argument starts it; the options only
// answer a question or switch the autostart entry, and end the program at once.
#include <string>
#include <vector>

namespace grabwell {

struct ProgramOptions {
    enum class Action { Run, Help, Version, AutostartOn, AutostartOff, BadUsage };
    Action action = Action::Run;
    std::string problem;  // BadUsage: the one line for stderr, without the program's name
};

// Reads the arguments after the program's name: --help, --version, --autostart on|off (also
// --autostart=on|off); one option at most.
ProgramOptions ParseProgramOptions(const std::vector<std::string>& args);

// The texts of --help and --version.
std::string ProgramHelpText();
std::string ProgramVersionText();

// Exit statuses: a refused command line, and anything else that keeps the program from starting
// or an option from doing its work.
inline constexpr int kExitBadUsage = 2;
inline constexpr int kExitFailure = 1;

}  // namespace grabwell
