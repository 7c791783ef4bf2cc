// Both programs run as a user runs them: --help, --version, a wrong command line, grabwell without
// an X display, and grabwell --autostart switching the session's entry.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/temp_folder.h"

namespace grabwell {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string out, err;
};

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }
int lines(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

// Runs the command line through the shell (the environment settings in front of it included).
Outcome run(const std::string& commandLine) {
    TempFolder dir;
    const fs::path out = dir.path() / "out", err = dir.path() / "err";
    const int rc = std::system((commandLine + " >" + out.string() + " 2>" + err.string()).c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, readWholeFile(out), readWholeFile(err)};
}

const std::string kGrabwell = GRABWELL_PROGRAM;
const std::string kCli = GRABWELL_CLI;

TEST(CommandLine, HelpVersionAndWrongOptionsOfBothPrograms) {
    struct Case {
        std::string commandLine;
        int status;
        std::string out;  // the first line of stdout
        std::string err;  // all of stderr
    };
    const Case cases[] = {
        {kGrabwell + " --help", 0, "Usage: grabwell [OPTION]", ""},
        {kGrabwell + " --version", 0, "grabwell (Grabwell) " GRABWELL_VERSION, ""},
        {kGrabwell + " --bogus", 2, "", "grabwell: unknown option: --bogus\n"},
        {kGrabwell + " --autostart", 2, "", "grabwell: --autostart needs on or off\n"},
        {kGrabwell + " --autostart maybe", 2, "", "grabwell: --autostart takes on or off, not 'maybe'\n"},
        {kGrabwell + " picture.bmp", 2, "", "grabwell: unexpected argument: picture.bmp\n"},
        {kCli + " --help", 0, "Usage: grabwell-cli render IN OUT [OPTION]...", ""},
        {kCli + " --version", 0, "grabwell-cli (Grabwell) " GRABWELL_VERSION, ""},
        {kCli + " --bogus", 2, "", "grabwell-cli: unknown option: --bogus\n"},
        {kCli + " render in.bmp out.bmp --bogus", 2, "", "grabwell-cli: unknown option: --bogus\n"},
    };
    for (const auto& c : cases) {
        const Outcome r = run(c.commandLine);
        EXPECT_EQ(r.status, c.status) << c.commandLine;
        EXPECT_EQ(firstLine(r.out), c.out) << c.commandLine;
        EXPECT_EQ(r.err, c.err) << c.commandLine;
    }
    // The help ends with the exit statuses and a pointer to the other program.
    for (const auto& [program, other] : {std::pair{kGrabwell, "grabwell-cli(1)"}, std::pair{kCli, "grabwell(1)"}}) {
        const Outcome r = run(program + " --help");
        EXPECT_NE(r.out.find("\nExit status:\n 0  if OK,\n"), std::string::npos) << program;
        EXPECT_NE(r.out.find(other), std::string::npos) << program;
    }
}

TEST(CommandLine, WithoutAnXDisplayGrabwellEndsWithAMessage) {
    for (const char* wayland : {"", "WAYLAND_DISPLAY=wayland-0 "}) {
        const Outcome r = run(std::string("env -u DISPLAY ") + wayland + kGrabwell);
        EXPECT_EQ(r.status, 1) << wayland;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(lines(r.err), 1) << r.err;
        EXPECT_EQ(r.err.rfind("grabwell: no X display: DISPLAY is not set", 0), 0u) << r.err;
    }
}

TEST(CommandLine, AutostartWritesAndRemovesTheSessionsEntryAndNothingElse) {
    TempFolder dir;
    const fs::path home = dir.path() / "home", config = dir.path() / "config";
    fs::create_directories(home);
    const std::string env = "HOME=" + home.string() + " XDG_CONFIG_HOME=" + config.string() + " ";
    const fs::path entry = config / "autostart" / "grabwell.desktop";

    Outcome r = run(env + kGrabwell + " --autostart on");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out + r.err, "");
    const std::string text = readWholeFile(entry);
    EXPECT_NE(text.find("\nExec=" + fs::canonical(kGrabwell).string() + "\n"), std::string::npos) << text;
    EXPECT_EQ(run("desktop-file-validate " + entry.string()).status, 0);
    // Only the entry: no settings, no other file, nothing in the home folder.
    EXPECT_EQ(run("cd " + dir.path().string() + " && find . -type f").out, "./config/autostart/grabwell.desktop\n");

    r = run(env + kGrabwell + " --autostart=off");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_EQ(run("cd " + dir.path().string() + " && find . -type f").out, "");
    // Off again: nothing to remove, still fine.
    EXPECT_EQ(run(env + kGrabwell + " --autostart off").status, 0);

    // A folder in the entry's place: one line, status 1, the folder stays.
    fs::create_directories(entry);
    r = run(env + kGrabwell + " --autostart on");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(lines(r.err), 1) << r.err;
    EXPECT_TRUE(fs::is_directory(entry));
}

}  // namespace
}  // namespace grabwell
