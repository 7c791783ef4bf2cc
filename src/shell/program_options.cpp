#include "shell/program_options.h"

namespace grabwell {

namespace {

ProgramOptions badUsage(const std::string& problem) { return {ProgramOptions::Action::BadUsage, problem}; }

ProgramOptions autostart(const std::string& value) {
    if (value == "on") return {ProgramOptions::Action::AutostartOn, {}};
    if (value == "off") return {ProgramOptions::Action::AutostartOff, {}};
    return badUsage("--autostart takes on or off, not '" + value + "'");
}

}  // namespace

ProgramOptions ParseProgramOptions(const std::vector<std::string>& args) {
    if (args.empty()) return {};
    const std::string& first = args[0];
    std::size_t used = 1;
    ProgramOptions options;
    if (first == "--help") {
        options.action = ProgramOptions::Action::Help;
    } else if (first == "--version") {
        options.action = ProgramOptions::Action::Version;
    } else if (first == "--autostart") {
        if (args.size() < 2) return badUsage("--autostart needs on or off");
        options = autostart(args[1]);
        used = 2;
    } else if (first.rfind("--autostart=", 0) == 0) {
        options = autostart(first.substr(12));
    } else if (first.size() > 1 && first[0] == '-') {
        return badUsage("unknown option: " + first);
    } else {
        return badUsage("unexpected argument: " + first);
    }
    if (options.action != ProgramOptions::Action::BadUsage && args.size() > used)
        return badUsage("unexpected argument: " + args[used]);
    return options;
}

std::string ProgramHelpText() {
    return "Usage: grabwell [OPTION]\n"
           "Resident screen capture and picture printing for the X11 desktop.\n"
           "Without an option Grabwell starts hidden, puts its icon into the notification area\n"
           "and waits for its hotkeys (by default Print Screen for the desktop and Alt+Print Screen\n"
           "for the active window). A second start ends at once.\n"
           "\n"
           "      --autostart on|off  start Grabwell with the desktop session, or no longer: writes\n"
           "                          or removes $XDG_CONFIG_HOME/autostart/grabwell.desktop\n"
           "                          (~/.config when XDG_CONFIG_HOME is not set), then exits\n"
           "      --help              display this help and exit\n"
           "      --version           output version information and exit\n"
           "\n"
           "In a Wayland session Grabwell runs through XWayland: its hotkeys and grabs reach only\n"
           "the X11 windows there. It needs DISPLAY to name an X server.\n"
           "\n"
           "Exit status:\n"
           " 0  if OK,\n"
           " 1  if there is no X display, or the autostart entry cannot be written or removed,\n"
           " 2  if the command line is wrong.\n"
           "\n"
           "Pictures are rendered, converted and written from scripts by grabwell-cli(1).\n";
}

std::string ProgramVersionText() { return "grabwell (Grabwell) " GRABWELL_VERSION "\n"; }

}  // namespace grabwell
