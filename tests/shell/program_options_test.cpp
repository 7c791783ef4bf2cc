#include "shell/program_options.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace grabwell {
namespace {

using Action = ProgramOptions::Action;

TEST(ProgramOptions, EachCommandLine) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        const char* problem;
    };
    const Case cases[] = {
        {{}, Action::Run, ""},
        {{"--help"}, Action::Help, ""},
        {{"--version"}, Action::Version, ""},
        {{"--autostart", "on"}, Action::AutostartOn, ""},
        {{"--autostart", "off"}, Action::AutostartOff, ""},
        {{"--autostart=on"}, Action::AutostartOn, ""},
        {{"--autostart=off"}, Action::AutostartOff, ""},
        {{"--autostart"}, Action::BadUsage, "--autostart needs on or off"},
        {{"--autostart", "yes"}, Action::BadUsage, "--autostart takes on or off, not 'yes'"},
        {{"--autostart="}, Action::BadUsage, "--autostart takes on or off, not ''"},
        {{"--autostart", "on", "now"}, Action::BadUsage, "unexpected argument: now"},
        {{"--help", "--version"}, Action::BadUsage, "unexpected argument: --version"},
        {{"--frobnicate"}, Action::BadUsage, "unknown option: --frobnicate"},
        {{"-h"}, Action::BadUsage, "unknown option: -h"},
        {{"picture.bmp"}, Action::BadUsage, "unexpected argument: picture.bmp"},
    };
    for (const auto& c : cases) {
        const ProgramOptions o = ParseProgramOptions(c.args);
        const std::string line = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(o.action, c.action) << line;
        EXPECT_EQ(o.problem, c.problem) << line;
    }
}

TEST(ProgramOptions, HelpAndVersionTexts) {
    const std::string help = ProgramHelpText();
    EXPECT_EQ(help.substr(0, help.find('\n')), "Usage: grabwell [OPTION]");
    for (const char* option : {"--autostart on|off", "--help", "--version", "Exit status:"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_EQ(ProgramVersionText(), "grabwell (Grabwell) " GRABWELL_VERSION "\n");
}

}  // namespace
}  // namespace grabwell
